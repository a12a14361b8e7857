/*
 * Holds the SQL text for reading, saving, checking and recomputing the inputs of one order. The
 * inputs query is put together at compile time: one selection macro is expanded four times, for
 * orders with and without joint production and for rows attached or not attached to a closure, and
 * the four parts are joined by union all and then grouped. The smaller macros supply the columns
 * and conditions that differ between the four, and all of them are undefined once the query is
 * built. The other statements stand alone and take named parameters. They share conventions with
 * the inputs query, above all that closure 0 stands for every closure when reading and for no
 * closure when inserting.
 */
#include "order/rules/insumos_sql.h"

namespace pp::insumos_sql {

// The columns of one selection of the inputs query; `produto` and `processo`
// are the product and process columns (empty ones for joint production),
// `id` the row id (0 for the rows of closures, which are summed).
#define PP_INSUMOS_SELECAO(produto, processo, sequencial, id, onde)                                          \
    "select " produto ", substr(m.codigo_material || ' - ' || m.nome, 1, 255) descricao_material,\n"    \
    "       m.nome material, " sequencial " sequencial_produto, " processo ",\n"                        \
    "       i.id_linha_producao, i.id_tabela_pcp, i.codigo_material, i.codigo_unidade_medida,\n"        \
    "       i.descartar, i.requisicao, i.consumo_previsto, i.consumo_teorico, i.consumo_real,\n"        \
    "       i.codigo_almoxarifado, i.codigo_conta_contabil, i.codigo_objeto_custo,\n"                   \
    "       i.codigo_almoxarifado_anterior, i.codigo_objeto_custo_anterior, i.origem, i.usuario,\n"     \
    "       i.data_criacao, i.especie, i.permite_alteracao, coalesce(i.insumo_rastreado, 0) insumo_rastreado,\n" \
    "       " id " id_item_tabela_pcp_insumo\n"                                                          \
    "  from i\n"                                                                                           \
    "  join norda_mat.material m on m.codigo_material = i.codigo_material\n"                              \
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"                    \
    "  left join lateral (select it.id_processo from norda_pcp.item_tabela_pcp it\n"                      \
    "                      where it.id_tabela_pcp = i.id_tabela_pcp\n"                                    \
    "                        and it.sequencial_produto = i.sequencial_produto\n"                          \
    "                      order by it.id_item_tabela_pcp limit 1) it on true\n"                          \
    "  left join norda_pcp.processo pr on pr.id_processo = it.id_processo\n"                              \
    "  left join norda_pcp.linha_producao_processo lp\n"                                                  \
    "    on lp.id_linha_producao = i.id_linha_producao and lp.id_processo = it.id_processo\n"             \
    " where " onde "\n"

// Three columns that take the first place in a selection. The product is left joined, so an input
// without a product keeps its row and gets nulls here. The joined text is null as soon as code or
// description is null, because || with null yields null.
#define PP_COM_PRODUTO                                                                                      \
    "substr(p.codigo_produto || ' - ' || p.descricao, 1, 255) descricao_produto, p.codigo_produto,\n"   \
    "       p.descricao produto"
// Must give the same columns, in the same order and with the same types, as PP_COM_PRODUTO: union
// all matches columns by position, and the names come from the first selection. The casts give the
// nulls a definite type.
#define PP_SEM_PRODUTO "null::varchar descricao_produto, null::bigint codigo_produto, null::varchar produto"
// The process comes from the order item with the lowest id for the input's product, so a product
// on several items still yields one row. With sequence 2 and description 'Corte' the last column
// reads '2 - Corte'; if the process is not set up on the order's line, sequence is null and so is
// that column.
#define PP_COM_PROCESSO                                                                                     \
    "it.id_processo, pr.descricao descricao_processo,\n"                                                 \
    "       case when it.id_processo is not null then lp.sequencia || ' - ' || pr.descricao end processo"
// Counterpart of PP_COM_PROCESSO for joint production. A column added to one has to be added to
// the other at the same position.
#define PP_SEM_PROCESSO "null::bigint id_processo, null::varchar descricao_processo, null::varchar processo"
// Does not look at the chosen closure, so rows attached to none are listed whichever closure is
// picked.
#define PP_SOLTAS "i.id_tabela_pcp_encerramento is null"
// Excludes what PP_SOLTAS accepts, so no row enters the union twice. With parameter 0 rows of
// every closure pass; with 7 only those of closure 7; with null no attached row does. These rows
// get id 0, so the final group by merges them when their other grouping columns agree: two with
// real consumption 10 and 15 become one of 25. The inner parentheses keep the "or" from escaping
// the conjunta test that is put in front.
#define PP_DO_ENCERRAMENTO                                                        \
    "i.id_tabela_pcp_encerramento is not null\n"                                 \
    "   and (CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint) = 0\n"                    \
    "        or i.id_tabela_pcp_encerramento = CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint))"

// Orders without joint production list product and process; rows attached
// to a closure are summed (id 0), those attached to none keep their id.
const char* const Insumos =
    "with i as (\n"
    "  select /*PRG# 7173*/ ins.*, t.id_linha_producao, coalesce(t.producao_conjunta, 0) conjunta\n"
    "    from norda_pcp.item_tabela_pcp_insumo ins\n"
    "    join norda_pcp.tabela_pcp t on t.id_tabela_pcp = ins.id_tabela_pcp\n"
    "   where ins.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "), linhas as (\n" PP_INSUMOS_SELECAO(PP_COM_PRODUTO, PP_COM_PROCESSO, "i.sequencial_produto",
                                          "i.id_item_tabela_pcp_insumo",
                                          "i.conjunta = 0 and " PP_SOLTAS) "union all\n" PP_INSUMOS_SELECAO(
        PP_COM_PRODUTO, PP_COM_PROCESSO, "i.sequencial_produto", "0::bigint",
        "i.conjunta = 0 and " PP_DO_ENCERRAMENTO) "union all\n" PP_INSUMOS_SELECAO(PP_SEM_PRODUTO, PP_SEM_PROCESSO,
                                                                                 "i.sequencial_produto",
                                                                                 "i.id_item_tabela_pcp_insumo",
                                                                                 "i.conjunta = 1 and " PP_SOLTAS)
        "union all\n" PP_INSUMOS_SELECAO(PP_SEM_PRODUTO, PP_SEM_PROCESSO, "null::bigint", "0::bigint",
                                         "i.conjunta = 1 and " PP_DO_ENCERRAMENTO)
    ")\n"
    "select descricao_produto, descricao_material, codigo_produto, produto, material, sequencial_produto,\n"
    "       id_processo, descricao_processo, processo, id_linha_producao, id_tabela_pcp, codigo_material,\n"
    "       codigo_unidade_medida, descartar, requisicao, sum(consumo_previsto) consumo_previsto,\n"
    "       sum(consumo_teorico) consumo_teorico, sum(consumo_real) consumo_real, codigo_almoxarifado,\n"
    "       max(codigo_conta_contabil) codigo_conta_contabil, max(codigo_objeto_custo) codigo_objeto_custo,\n"
    "       codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, origem, max(usuario) usuario,\n"
    "       max(data_criacao) data_criacao, especie, permite_alteracao, insumo_rastreado,\n"
    "       id_item_tabela_pcp_insumo, 0::bigint id_tabela_pcp_encerramento\n"
    "  from linhas\n"
    " group by descricao_produto, descricao_material, codigo_produto, produto, material, sequencial_produto,\n"
    "          id_processo, descricao_processo, processo, id_linha_producao, id_tabela_pcp, codigo_material,\n"
    "          codigo_unidade_medida, descartar, requisicao, codigo_almoxarifado, codigo_almoxarifado_anterior,\n"
    "          codigo_objeto_custo_anterior, origem, especie, permite_alteracao, insumo_rastreado,\n"
    "          id_item_tabela_pcp_insumo\n"
    " order by consumo_real desc nulls last, descricao_material, id_item_tabela_pcp_insumo";

#undef PP_INSUMOS_SELECAO
#undef PP_COM_PRODUTO
#undef PP_SEM_PRODUTO
#undef PP_COM_PROCESSO
#undef PP_SEM_PROCESSO
#undef PP_SOLTAS
#undef PP_DO_ENCERRAMENTO

// The row id is supplied by the caller. nullif stores closure 0 as null, which matters because the
// inputs query returns 0 in that column for its rows: stored as 0, the input would no longer
// satisfy "is null" and would count as attached to a closure, both in that query and in
// ExcluiInsumo.
const char* const InsumosInsert =
    "insert into norda_pcp.item_tabela_pcp_insumo\n"
    "  (id_item_tabela_pcp_insumo, codigo_material, codigo_unidade_medida, descartar, requisicao,\n"
    "   consumo_previsto, consumo_teorico, consumo_real, codigo_almoxarifado, codigo_conta_contabil,\n"
    "   codigo_objeto_custo, origem, usuario, data_criacao, especie, id_tabela_pcp, permite_alteracao,\n"
    "   sequencial_produto, id_tabela_pcp_encerramento)\n"
    "values\n"
    "  (:ID_ITEM_TABELA_PCP_INSUMO, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA, :DESCARTAR, :REQUISICAO,\n"
    "   :CONSUMO_PREVISTO, :CONSUMO_TEORICO, :CONSUMO_REAL, :CODIGO_ALMOXARIFADO, :CODIGO_CONTA_CONTABIL,\n"
    "   :CODIGO_OBJETO_CUSTO, :ORIGEM, :USUARIO, :DATA_CRIACAO, :ESPECIE, :ID_TABELA_PCP, :PERMITE_ALTERACAO,\n"
    "   :SEQUENCIAL_PRODUTO, nullif(CAST(:ID_TABELA_PCP_ENCERRAMENTO AS bigint), 0))";

// consumo_real and the closure are not in the set list, so an update leaves them as stored. The
// row is found by the id it had when read. A summed row of the inputs query carries 0 there
// instead of the ids of the rows behind it, so it gives no key to update them by.
const char* const InsumosModify =
    "update norda_pcp.item_tabela_pcp_insumo set\n"
    "   codigo_material = :CODIGO_MATERIAL, codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA,\n"
    "   descartar = :DESCARTAR, requisicao = :REQUISICAO, consumo_previsto = :CONSUMO_PREVISTO,\n"
    "   consumo_teorico = :CONSUMO_TEORICO, codigo_almoxarifado = :CODIGO_ALMOXARIFADO,\n"
    "   codigo_conta_contabil = :CODIGO_CONTA_CONTABIL, codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,\n"
    "   origem = :ORIGEM, usuario = :USUARIO, data_criacao = :DATA_CRIACAO, especie = :ESPECIE,\n"
    "   id_tabela_pcp = :ID_TABELA_PCP, permite_alteracao = :PERMITE_ALTERACAO,\n"
    "   sequencial_produto = :SEQUENCIAL_PRODUTO\n"
    " where id_item_tabela_pcp_insumo = :OLD_ID_ITEM_TABELA_PCP_INSUMO";

// The first row supplies the 0 that the inputs query takes as every closure, and sorting by the id
// puts it ahead of positive ids. A type other than 'F', null included, gets the second label. A
// closure without a date has a null description, since || passes the null on.
const char* const TabelaPcpEncerramento =
    "select 0::bigint id_tabela_pcp_encerramento, '<Todos>'::varchar descricao\n"
    "union all\n"
    "select id_tabela_pcp_encerramento,\n"
    "       to_char(data_encerramento, 'DD/MM/YYYY') || ' - ' ||\n"
    "       case when tipo_encerramento = 'F' then 'Produção Finalizada' else 'Produção em Elaboração' end\n"
    "  from norda_pcp.tabela_pcp_encerramento\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by 1";

// Returns one row even when nothing matches, so the caller tests the number and not the presence
// of a row. A null product compares as unknown and gives 0.
const char* const ProdutoNaOrdem =
    "select count(*) from norda_pcp.item_tabela_pcp\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)";

// Both sides turn a null product into 0, because null = null is not true in SQL: an input without
// product is thus compared with the other inputs without product. If the order has material 500
// with no product, asking for 500 with a null product gives 1, and asking with product 30 gives 0.
// No row id is excluded, so an input already stored counts itself.
const char* const MaterialNaOrdem =
    "select count(*) from norda_pcp.item_tabela_pcp_insumo i\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and coalesce(i.sequencial_produto, 0) = coalesce(CAST(:SEQUENCIAL_PRODUTO AS bigint), 0)\n"
    "   and i.codigo_material = CAST(:CODIGO_MATERIAL AS bigint)";

// The inner join means an order without a production line returns no row, unlike
// SituacaoRecalculo, which still returns the order. The company and the cost object read here bear
// the names of two parameters of ContaContabilInsumo.
const char* const LinhaDaOrdem =
    "select l.id_linha_producao, l.descricao, l.codigo_empresa, l.codigo_conta_contabil_consumo,\n"
    "       l.codigo_objeto_custo, coalesce(l.permite_fechar_op_elaboracao, 0) permite_fechar_op_elaboracao\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// The account is worked out by a database function, so its rules are changed there and not in this
// text. The parameters have no CAST, so the types they arrive with take part in how the server
// finds the function.
const char* const ContaContabilInsumo =
    "select pkg_tabela_pcp.conta_contabil_insumo(:CODIGO_MATERIAL, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPRESA)";

// Entry lots are recorded by product, so the join to the product is what leads to the material;
// lots of different products with the same material are counted together. A null cancelado counts
// as not cancelled: of three lots, one with cancelado 1 and one with null, the result is 2.
const char* const PesagensDoMaterial =
    "select count(*)\n"
    "  from norda_pcp.lote_entrada le\n"
    "  join norda_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    " where le.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and coalesce(le.cancelado, 0) = 0\n"
    "   and p.codigo_material = CAST(:CODIGO_MATERIAL AS bigint)";

// Items whose product has no technical sheet: the sales-order item's sheet
// for the item's sales order and product, else the product's.
const char* const ItensSemFichaTecnica =
    "select distinct p.codigo_produto\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and p.id_ficha_tecnica is null\n"
    "   and not exists (select 1 from norda_ven.ordem_venda_item v\n"
    "                    where v.id_ordem_venda = i.id_ordem_venda\n"
    "                      and v.sequencial_produto = i.sequencial_produto\n"
    "                      and v.id_ficha_tecnica is not null)\n"
    " order by 1";

// The conditions beyond the id are repeated in the statement itself, so they hold even if the row
// changed after the caller read it. A row of another order, of another origin or attached to a
// closure is left alone without an error; only the number of deleted rows tells the caller.
const char* const ExcluiInsumo =
    "delete from norda_pcp.item_tabela_pcp_insumo\n"
    " where id_item_tabela_pcp_insumo = CAST(:ID_ITEM_TABELA_PCP_INSUMO AS bigint)\n"
    "   and id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and origem = 'M' and id_tabela_pcp_encerramento is null";

// What the recomputation decides on: the order's operation, whether its line
// closes during production and its latest closure.
const char* const SituacaoRecalculo =
    "select t.operacao, coalesce(l.permite_fechar_op_elaboracao, 0) permite_fechar_op_elaboracao,\n"
    "       (select max(e.id_tabela_pcp_encerramento) from norda_pcp.tabela_pcp_encerramento e\n"
    "         where e.id_tabela_pcp = t.id_tabela_pcp) id_tabela_pcp_encerramento\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    " where t.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// Runs a database function through a select; what it computes or changes is decided in the
// database.
const char* const CalcConsumido = "select pkg_tabela_pcp.calc_ficha_tecnica_consumido(:ID_TABELA_PCP, :ENCERRANDO)";
// Takes one more argument than CalcConsumido, the id of a closure. SituacaoRecalculo yields the
// highest closure id of the order, or null when it has none, so the null case has to be settled
// before calling this.
const char* const CalcConsumParc =
    "select pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(:ID_TABELA_PCP, :ENCERRANDO, :ID_TABELA_PCP_ENCERRAMENTO)";

// distinct is needed because a product can be on several items of the order: two items of product
// 120 give one line. The quoted aliases become the column names of the result, accents and
// capitals included.
const char* const PesquisaProdutosDaOrdem =
    "select distinct p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// Materials not blocked (their latest history row is not a block) and not
// yet an input of the order (for the row's product, when it has one).
const char* const PesquisaMateriais =
    "select m.codigo_material \"Código\", m.nome \"Descrição\", m.codigo_unidade_medida \"Und\"\n"
    "  from norda_mat.material m\n"
    " where coalesce((select h.tipo from norda_mat.historico_bloqueio_material h\n"
    "                  where h.codigo_material = m.codigo_material\n"
    "                  order by h.id_historico_bloqueio_material desc limit 1), 'D') <> 'B'\n"
    "   and not exists (select 1 from norda_pcp.item_tabela_pcp_insumo i\n"
    "                    where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "                      and i.codigo_material = m.codigo_material\n"
    "                      and (CAST(:SEQUENCIAL_PRODUTO AS bigint) is null\n"
    "                           or i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)))";

// Turns a typed code into the sequencial_produto that the other statements take as their key. An
// unknown code gives no row.
const char* const ProdutoPorCodigo =
    "select sequencial_produto, descricao from norda_ven.produto\n"
    " where codigo_produto = CAST(:CODIGO_PRODUTO AS bigint)";

// Applies the same block test as PesquisaMateriais but returns it as a column, so the caller can
// tell a blocked material from an unknown one, which gives no row. The history row with the
// highest id decides: with row 10 'B' and row 14 'D' the material is not blocked. No history at
// all counts as 'D'. A change to the test belongs in both statements.
const char* const MaterialPorCodigo =
    "select m.nome, m.codigo_unidade_medida,\n"
    "       coalesce((select h.tipo from norda_mat.historico_bloqueio_material h\n"
    "                  where h.codigo_material = m.codigo_material\n"
    "                  order by h.id_historico_bloqueio_material desc limit 1), 'D') = 'B' bloqueado\n"
    "  from norda_mat.material m\n"
    " where m.codigo_material = CAST(:CODIGO_MATERIAL AS bigint)";

// Has neither parameter nor filter: it lists whatever the table holds for the reader, so the table
// must be filled beforehand. The difference is absolute and takes nulls as 0: quantity 12 with
// stock 5 gives 7, and with null stock 12.
const char* const InsumosSemEstoque =
    "select codigo_material, descricao, qtde, qtde_estoque, codigo_almoxarifado,\n"
    "       abs(coalesce(qtde, 0) - coalesce(qtde_estoque, 0)) diferenca, codigo_unidade_medida\n"
    "  from norda_pcp.temp_item_consumo_sem_estoque\n"
    " order by codigo_material, codigo_almoxarifado";

}  // namespace pp::insumos_sql
