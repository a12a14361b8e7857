/*
 * Holds the query that returns an order's yield figures, repeated on each of its item rows.
 */
#include "order/rules/rendimento_ordem_sql.h"

namespace pp::rendimento_ordem_sql {

// The inner join on the production line means an order without one returns no row, while the left
// joins keep an order that has no items. Lot weights are summed in their own lateral subquery, so
// several lots don't multiply the item rows.
const char* const RendimentoOrdem =
    "select /*PRG# 7173*/ t.id_tabela_pcp, l.tipo_processo, l.tolerancia_rendimento,\n"
    "       rdt.entrada_rendimento, rdt.saida_rendimento, rdt.esperado_rendimento,\n"
    "       i.id_item_tabela_pcp, p.codigo_produto, p.descricao descricao_produto,\n"
    "       coalesce(i.quantidade_produzir, 0) quantidade_produzir, coalesce(li.peso, 0) saida_item\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    PP_RENDIMENTO_ORDEM_LATERAL("t", "true")
    "  left join norda_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp\n"
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join lateral (select sum(le.peso) peso from norda_pcp.lote_entrada le\n"
    "                      where le.id_tabela_pcp = t.id_tabela_pcp\n"
    "                        and le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.cancelado = 0\n"
    "                        and le.especie_movimento = 'PRD' and coalesce(le.sobra, 0) = 0) li on true\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by i.id_item_tabela_pcp";

}  // namespace pp::rendimento_ordem_sql
