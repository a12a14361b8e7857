/*
 * Holds the SQL text that ties orders to a mother order through id_tabela_pcp_mae and sums up what
 * those orders contain. The pick list and the link share their conditions through a macro, so both
 * accept the same orders. The summaries start from the mother's orders; the lateral subquery over
 * weighings gives one row per raw material row, so several weighings do not multiply its quantity.
 * Where :POR_PROCESSO is other than 1, the process column is null and rows that differ only by
 * process merge into one.
 */
#include "scheduling/rules/ordem_mae_sql.h"

namespace pp::ordem_mae_sql {

// The family is left joined so that an order without one is still listed, with a null
// descricao_familia. The mother's id is returned in every row because OpRelacionadasModify needs
// it as it was read, together with the order's id.
const char* const OpRelacionadas =
    "select /*PRG# 7173*/ t.id_tabela_pcp, t.descricao, t.data_programacao, f.descricao descricao_familia,\n"
    "       t.id_tabela_pcp_mae\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  left join norda_pcp.familia f on f.id_familia = t.id_familia\n"
    " where t.id_tabela_pcp_mae = CAST(:ID_TABELA_PCP_MAE AS bigint)\n"
    " order by t.id_tabela_pcp";

// The OLD_ parameters identify the row as it was read, while :ID_TABELA_PCP_MAE is the new value,
// null to release the order. An order read under mother 10 and since moved to mother 12 matches
// nothing and stays with 12. That shows only as zero rows updated, not as an error.
const char* const OpRelacionadasModify =
    "update norda_pcp.tabela_pcp set id_tabela_pcp_mae = CAST(:ID_TABELA_PCP_MAE AS bigint)\n"
    " where id_tabela_pcp = CAST(:OLD_ID_TABELA_PCP AS bigint)\n"
    "   and id_tabela_pcp_mae = CAST(:OLD_ID_TABELA_PCP_MAE AS bigint)";

// Each statement using these conditions must give tabela_pcp the alias t. The day is a half-open
// range: 2024-05-10 takes in everything from 00:00 of that day up to, but not including, 00:00 of
// 2024-05-11, so an order programmed at 23:30 counts. The cast to date drops a time of day in the
// parameter. A null parameter makes its comparison unknown and no order matches; an order with no
// date, family or line is left out for the same reason. The leading blanks keep the text apart
// from the word before it.
#define PP_SEM_MAE                                                      \
    "       t.id_tabela_pcp_mae is null\n"                              \
    "   and t.data_programacao >= CAST(:DATA_PROGRAMACAO AS date)\n"    \
    "   and t.data_programacao < CAST(:DATA_PROGRAMACAO AS date) + 1\n" \
    "   and t.id_familia = CAST(:ID_FAMILIA AS bigint)\n"               \
    "   and t.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"      \
    "   and t.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)"

// The quoted aliases become the column names of the result, accents and capitals included, so a
// reader that looks columns up by name depends on this spelling. There is no order by, so the rows
// come in no fixed order.
const char* const PesquisaOrdensSemMae =
    "select t.id_tabela_pcp \"Código\", t.descricao \"Descrição\"\n"
    "  from norda_pcp.tabela_pcp t\n"
    " where" PP_SEM_MAE;

// The conditions are tested by the update itself and not only when the list was read. If the order
// has meanwhile been given a mother or moved to another day, no row changes, and the caller can
// tell only by the number of rows updated. The alias t serves the macro; the column after set
// stays without it, as PostgreSQL requires.
const char* const VinculaOrdem =
    "update norda_pcp.tabela_pcp t set id_tabela_pcp_mae = CAST(:ID_TABELA_PCP_MAE AS bigint)\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and" PP_SEM_MAE;

#undef PP_SEM_MAE

// Optional filter: a null :TIPO_PROCESSO lets every family through, while a value also leaves out
// families whose own tipo_processo is null. The outer parentheses are needed because and binds
// tighter than or; without them FamiliaPorCodigo would return matches of the type under other
// codes. The cast in the null test gives the parameter a type that "is null" alone does not
// supply.
#define PP_TIPO_FAMILIA "(CAST(:TIPO_PROCESSO AS varchar) is null or f.tipo_processo = CAST(:TIPO_PROCESSO AS varchar))"

// Turns a family code into the id_familia that orders refer to. As the type filter applies here
// too, a code that belongs to another process type gives no row, just as the search would not list
// it.
const char* const FamiliaPorCodigo =
    "select f.id_familia, f.descricao\n"
    "  from norda_pcp.familia f\n"
    " where f.codigo_familia = CAST(:CODIGO_FAMILIA AS integer)\n"
    "   and " PP_TIPO_FAMILIA;

// Returns the family's code but not its id_familia, which FamiliaPorCodigo finds from that code
// under the same filter.
const char* const PesquisaFamilias =
    "select f.codigo_familia \"Código\", f.descricao \"Descrição\", f.rendimento_total \"Rendimento %\"\n"
    "  from norda_pcp.familia f\n"
    " where " PP_TIPO_FAMILIA;

#undef PP_TIPO_FAMILIA

// Consumed: the weighings of each raw material row.
const char* const MateriaPrima =
    "select /*PRG# 7173*/ case when CAST(:POR_PROCESSO AS integer) = 1 then concat(lp.sequencia, ' - ', pc.descricao) "
    "end processo,\n"
    "       p.codigo_produto,\n"
    "       p.descricao descricao_produto, o.codigo_unidade_medida, o.ignora_pesagem_conferencia,\n"
    "       o.ignora_leitura_etiqueta, pl.numero_lote, pr.descricao procedencia, o.data_abate, o.placa,\n"
    "       left(o.observacao, 250) observacao, o.id_recepcao_produto, ef.nome fornecedor,\n"
    "       ep.nome pecuarista,\n"
    "       sum(o.quantidade) quantidade, sum(coalesce(pd.peso, 0)) qtde_consumida\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp\n"
    "  left join norda_ven.produto p on p.sequencial_produto = o.sequencial_produto\n"
    "  left join norda_pcp.processo pc on pc.id_processo = o.id_processo\n"
    "  left join norda_pcp.linha_producao_processo lp\n"
    "         on lp.id_linha_producao = t.id_linha_producao and lp.id_processo = o.id_processo\n"
    "  left join norda_pcp.parametro_lote pl on pl.id_parametro_lote = o.id_parametro_lote\n"
    "  left join norda_pcp.procedencia pr on pr.id_procedencia = o.id_procedencia\n"
    "  left join norda_ven.recepcao_produto rp on rp.id_recepcao_produto = o.id_recepcao_produto\n"
    "  left join norda_ven.entidade ef on ef.id_entidade = rp.id_entidade\n"
    "  left join norda_pec.pecuarista pe on pe.id_pecuarista = rp.id_pecuarista\n"
    "  left join norda_ven.entidade ep on ep.id_entidade = pe.id_entidade\n"
    "  left join lateral (select sum(w.peso) peso from norda_pec.pesagem_desossa w\n"
    "                      where w.id_ordem_producao = o.id_ordem_producao) pd on true\n"
    " where t.id_tabela_pcp_mae = CAST(:ID_TABELA_PCP_MAE AS bigint)\n"
    "   and coalesce(o.sobra, 0) = CAST(:SOBRA AS smallint)\n"
    " group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14\n"
    " order by 1, 2";

// Allocated: what the orders of the sales order plan of the product;
// contract balance: the sales order's quantity less that.
const char* const ItensOP =
    "select /*PRG# 7173*/ case when CAST(:POR_PROCESSO AS integer) = 1 then concat(lp.sequencia, ' - ', pc.descricao) "
    "end processo,\n"
    "       p.codigo_produto,\n"
    "       p.descricao descricao_produto,\n"
    "       case i.tipo_unidade_medida when 'U' then 'CX' else 'KG' end unidade_medida,\n"
    "       coalesce(i.id_ordem_venda, t.id_ordem_venda) id_ordem_venda, i.sif,\n"
    "       i.turno1, i.turno2, i.turno3, i.turno4,\n"
    "       sum(coalesce(al.total_alocado, 0)) total_alocado,\n"
    "       sum(coalesce(ov.quantidade, 0) - coalesce(al.total_alocado, 0)) saldo_contrato,\n"
    "       sum(i.quantidade_produzir) quantidade_produzir,\n"
    "       sum(coalesce(i.quantidade_produzida, 0)) quantidade_produzida\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp\n"
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join norda_pcp.processo pc on pc.id_processo = i.id_processo\n"
    "  left join norda_pcp.linha_producao_processo lp\n"
    "         on lp.id_linha_producao = t.id_linha_producao and lp.id_processo = i.id_processo\n"
    "  left join lateral (select sum(x.quantidade) quantidade from norda_ven.ordem_venda_item x\n"
    "                      where x.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)\n"
    "                        and x.sequencial_produto = i.sequencial_produto) ov on true\n"
    "  left join lateral (select sum(a.quantidade_produzir) total_alocado\n"
    "                       from norda_pcp.item_tabela_pcp a\n"
    "                       join norda_pcp.tabela_pcp at on at.id_tabela_pcp = a.id_tabela_pcp\n"
    "                      where coalesce(a.id_ordem_venda, at.id_ordem_venda) = coalesce(i.id_ordem_venda, "
    "t.id_ordem_venda)\n"
    "                        and a.sequencial_produto = i.sequencial_produto) al on true\n"
    " where t.id_tabela_pcp_mae = CAST(:ID_TABELA_PCP_MAE AS bigint)\n"
    " group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\n"
    " order by 1, 2";

// The process of an input is that of the order's first item of its product.
const char* const Insumos =
    "select /*PRG# 7173*/ pi.processo, p.codigo_produto, p.descricao descricao_produto, x.codigo_material,\n"
    "       m.nome descricao_material, x.codigo_unidade_medida, x.especie, x.descartar, x.requisicao,\n"
    "       sum(x.consumo_previsto) consumo_previsto, sum(x.consumo_teorico) consumo_teorico,\n"
    "       sum(x.consumo_real) consumo_real\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_pcp.item_tabela_pcp_insumo x on x.id_tabela_pcp = t.id_tabela_pcp\n"
    "  join norda_mat.material m on m.codigo_material = x.codigo_material\n"
    "  left join norda_ven.produto p on p.sequencial_produto = x.sequencial_produto\n"
    "  left join lateral (select concat(lp.sequencia, ' - ', pc.descricao) processo\n"
    "                       from norda_pcp.item_tabela_pcp i\n"
    "                       join norda_pcp.processo pc on pc.id_processo = i.id_processo\n"
    "                       left join norda_pcp.linha_producao_processo lp\n"
    "                              on lp.id_linha_producao = t.id_linha_producao and lp.id_processo = i.id_processo\n"
    "                      where i.id_tabela_pcp = t.id_tabela_pcp and i.sequencial_produto = x.sequencial_produto\n"
    "                      order by i.id_item_tabela_pcp limit 1) pi on true\n"
    " where t.id_tabela_pcp_mae = CAST(:ID_TABELA_PCP_MAE AS bigint)\n"
    " group by pi.processo, p.codigo_produto, p.descricao, x.codigo_material, m.nome, x.codigo_unidade_medida,\n"
    "          x.especie, x.descartar, x.requisicao\n"
    " order by p.codigo_produto, x.codigo_material";

}  // namespace pp::ordem_mae_sql
