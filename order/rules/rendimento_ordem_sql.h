#pragma once
// Statements of an order's planned against actual yield. Raw material in is
// the sum of the deboning weighings of the order's raw material (leftover
// rows excluded); products out the produced lots (not cancelled, production
// species, not leftovers). The expected yield comes from the order's cut
// mixes (products' factors over raw materials' factors, weighted by the
// programmed quantities), else from the technical sheets of its items
// (programmed quantity over the raw material the sheets need for it), else
// from its yield family's total yield. Only orders of deboning, offal and
// hanging-carcass lines have a yield.

// A lateral join giving, for the order aliased T (columns id_tabela_pcp,
// id_familia, id_linha_producao), the columns entrada_rendimento (null
// without weighings), saida_rendimento, rendimento_pct, esperado_rendimento
// and variacao_rendimento (percentage points). No row (all null) for orders
// of other lines, or when the SQL condition COND is false.
#define PP_RENDIMENTO_ORDEM_LATERAL(T, COND)                                                                             \
    "  left join lateral (\n"                                                                                        \
    "    select b.entrada entrada_rendimento, b.saida saida_rendimento,\n"                                          \
    "           round(100 * b.saida / nullif(b.entrada, 0), 3) rendimento_pct,\n"                                   \
    "           round(b.esperado, 3) esperado_rendimento,\n"                                                         \
    "           round(100 * b.saida / nullif(b.entrada, 0), 3) - round(b.esperado, 3) variacao_rendimento\n"        \
    "      from (select (select sum(pd.peso) from norda_pcp.ordem_producao op\n"                                     \
    "                      join norda_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao\n"       \
    "                     where op.id_tabela_pcp = " T ".id_tabela_pcp and coalesce(op.sobra, 0) = 0) entrada,\n"    \
    "                   coalesce((select sum(le.peso) from norda_pcp.lote_entrada le\n"                              \
    "                              where le.id_tabela_pcp = " T ".id_tabela_pcp and le.cancelado = 0\n"              \
    "                                and le.especie_movimento = 'PRD' and coalesce(le.sobra, 0) = 0), 0) saida,\n"   \
    "                   coalesce(\n"                                                                                 \
    "                     (select 100 * sum(m.quantidade_programada * c.p) / nullif(sum(m.quantidade_programada * c.m), 0)\n" \
    "                        from norda_pcp.item_tabela_pcp_mix m\n"                                                 \
    "                        cross join lateral (select sum(ci.fator) filter (where ci.tipo = 'P') p,\n"             \
    "                                                   sum(ci.fator) filter (where ci.tipo = 'M') m\n"              \
    "                                              from norda_pcp.mix_corte_item ci\n"                               \
    "                                             where ci.id_mix_corte = m.id_mix_corte) c\n"                       \
    "                       where m.id_tabela_pcp = " T ".id_tabela_pcp),\n"                                         \
    "                     (select 100 * sum(i.quantidade_produzir) / nullif(sum(i.quantidade_produzir * r.razao), 0)\n" \
    "                        from norda_pcp.item_tabela_pcp i\n"                                                     \
    "                        join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"              \
    "                        cross join lateral (select sum(x.quantidade) / nullif(max(coalesce(f.fator, 1)), 0) razao\n" \
    "                                              from norda_pcp.ficha_tecnica f\n"                                 \
    "                                              join norda_pcp.ficha_tecnica_item x\n"                            \
    "                                                on x.id_ficha_tecnica = f.id_ficha_tecnica and x.especie = 'M'\n" \
    "                                             where f.id_ficha_tecnica = p.id_ficha_tecnica) r\n"                \
    "                       where i.id_tabela_pcp = " T ".id_tabela_pcp and i.quantidade_produzir > 0\n"             \
    "                         and r.razao > 0),\n"                                                                   \
    "                     (select fa.rendimento_total from norda_pcp.familia fa\n"                                   \
    "                       where fa.id_familia = " T ".id_familia)) esperado\n"                                    \
    "             where " COND " and exists (select 1 from norda_pcp.linha_producao lr\n"                                         \
    "                            where lr.id_linha_producao = " T ".id_linha_producao\n"                             \
    "                              and lr.tipo_processo in ('D', 'M', 'T'))) b) rdt on true\n"

namespace pp::rendimento_ordem_sql {

// One order (:ID_TABELA_PCP): one row per item (one row without items),
// with the order's figures, its line's process type and tolerance, and per
// item the programmed quantity and the weight of its produced lots.
extern const char* const RendimentoOrdem;

}  // namespace pp::rendimento_ordem_sql
