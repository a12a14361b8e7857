/*
 * Holds the PostgreSQL statements behind the trace, assembled at compile time from adjacent string
 * literals and macros. One group describes a single order: its own row, its origins, items, boxes,
 * customer orders and sister orders. The other starts from found lots or labels, gathered in a CTE
 * named achados, and finds the orders around them. Both follow consumption from order to order
 * with recursive CTEs built on the same neighbour macros, so a change to what counts as
 * consumption reaches the trace, the search and the recall alike. The rules read the results by
 * column name and rely on the sort orders.
 */
#include "trace/rules/rastreio_sql.h"

namespace pp::rastreio_sql {

// A literal that is pasted between other literals, so it can stand wherever a statement needs the
// traced order, several times in one statement, while the caller binds the value once under
// ID_TABELA_PCP. The cast fixes the type: in the recursive walks the parameter is a column of the
// first term, and its type has to agree with the bigint that the recursive term puts in the same
// column. The neighbour macros take either this text or a column such as f.id_tabela_pcp as their
// argument, which is how one macro serves both the first step and the later ones.
#define PP_ORDEM "CAST(:ID_TABELA_PCP AS bigint)"

// The orders that consumed boxes (or automatically consumed items) of the
// order `ordem`: weighed into their raw material, quartered for them, or
// linked to one of their raw material rows. An order consuming its own
// boxes (leftovers reprocessed) is no link. Written for a LATERAL join, so
// that each order of a walk reaches its neighbours by index.
#define PP_CONSUMIDORAS(ordem)                                                                            \
    "      select op.id_tabela_pcp from norda_pcp.lote_entrada le\n"                                        \
    "        join norda_pec.pesagem_desossa pd on pd.id_lote_entrada = le.id_lote_entrada\n"               \
    "        join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"            \
    "       where le.id_tabela_pcp = " ordem " and le.cancelado = 0 and op.id_tabela_pcp <> le.id_tabela_pcp\n" \
    "      union\n"                                                                                     \
    "      select q.id_tabela_pcp from norda_pcp.lote_entrada le\n"                                     \
    "        join norda_pcp.quarteio q on q.id_lote_entrada = le.id_lote_entrada\n"                     \
    "       where le.id_tabela_pcp = " ordem " and le.cancelado = 0 and coalesce(q.estornado, 0) = 0\n"   \
    "         and q.id_tabela_pcp <> le.id_tabela_pcp\n"                                                \
    "      union\n"                                                                                     \
    "      select op.id_tabela_pcp from norda_pcp.item_tabela_pcp i\n"                                  \
    "        join norda_pcp.ordem_producao op on op.id_ordem_producao = i.id_ordem_producao_processo\n" \
    "       where i.id_tabela_pcp = " ordem " and op.id_tabela_pcp <> i.id_tabela_pcp\n"

// The orders whose boxes (or items) the order `ordem` consumed.
#define PP_FORNECEDORAS(ordem)                                                                            \
    "      select le.id_tabela_pcp from norda_pcp.ordem_producao op\n"                                  \
    "        join norda_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao\n"        \
    "        join norda_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada\n"               \
    "       where op.id_tabela_pcp = " ordem " and le.cancelado = 0 and le.id_tabela_pcp <> op.id_tabela_pcp\n" \
    "      union\n"                                                                                     \
    "      select le.id_tabela_pcp from norda_pcp.quarteio q\n"                                         \
    "        join norda_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada\n"                \
    "       where q.id_tabela_pcp = " ordem " and le.cancelado = 0 and coalesce(q.estornado, 0) = 0\n"   \
    "         and le.id_tabela_pcp <> q.id_tabela_pcp\n"                                                \
    "      union\n"                                                                                     \
    "      select i.id_tabela_pcp from norda_pcp.ordem_producao op\n"                                   \
    "        join norda_pcp.item_tabela_pcp i on i.id_ordem_producao_processo = op.id_ordem_producao\n" \
    "       where op.id_tabela_pcp = " ordem " and i.id_tabela_pcp <> op.id_tabela_pcp\n"


// The left joins keep the order's row when it has no production line or no mother, so an empty
// result means that the order does not exist; the rules end the trace on that. The mother's id is
// taken from the order itself and is null when there is none, which is what decides whether the
// mother's branch is built. The description, line description and scheduled date bear the same
// names as in PP_COLUNAS_ORDEM, so the root node is made by the same function as the nodes of the
// other orders.
const char* const Ordem =
    "select t.id_tabela_pcp, t.descricao, t.situacao, t.data_programacao, t.codigo_empresa,\n"
    "       l.descricao descricao_linha, l.tipo_processo, t.id_tabela_pcp_mae, m.descricao descricao_mae,\n"
    "       m.data_programacao data_programacao_mae\n"
    "  from norda_pcp.tabela_pcp t\n"
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join norda_pcp.tabela_pcp_mae m on m.id_tabela_pcp_mae = t.id_tabela_pcp_mae\n"
    " where t.id_tabela_pcp = " PP_ORDEM;

// Stacks five kinds of origin, tagged by letter: slaughter lots, receptions, traced lots,
// provenances and slaughter destinations. The sort is positional (type, date, name), so moving a
// column changes it, and 'R' must stay ahead of 'T' because the rules hang traced lots under
// receptions already read. Only 'T' fills chave_pai. Lots come from the production order's own
// column and from its list of lots; the union keeps a lot found in both from showing twice.
// concat_ws skips nulls but not empty texts, so nullif turns a blank document into null: the
// detail reads 'X' and not 'X · '.
const char* const Origens =
    "with mp as (select op.* from norda_pcp.ordem_producao op where op.id_tabela_pcp = " PP_ORDEM "),\n"
    "     lotes as (select mp.id_lote_abate from mp where mp.id_lote_abate is not null\n"
    "               union\n"
    "               select opl.id_lote_abate from mp\n"
    "                 join norda_pcp.ordem_producao_lote opl on opl.id_ordem_producao = mp.id_ordem_producao),\n"
    "     recepcoes as (select mp.id_recepcao_produto from mp where mp.id_recepcao_produto is not null\n"
    "                   union\n"
    "                   select t.id_recepcao_produto from norda_pcp.tabela_pcp t\n"
    "                    where t.id_tabela_pcp = " PP_ORDEM " and t.id_recepcao_produto is not null)\n"
    "select 'A'::text tipo, la.id_lote_abate chave, null::bigint chave_pai, la.numero_lote::text nome,\n"
    "       concat_ws(' · ', e.nome, pr.nome || coalesce(' (' || pr.municipio || ')', ''), da.descricao) detalhe,\n"
    "       la.data_abate::timestamp data, la.quantidade_cabecas::numeric quantidade\n"
    "  from lotes x\n"
    "  join norda_pec.lote_abate la on la.id_lote_abate = x.id_lote_abate\n"
    "  left join norda_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
    "  left join norda_pec.pecuarista pc on pc.id_pecuarista = oc.id_pecuarista\n"
    "  left join norda_ven.entidade e on e.id_entidade = pc.id_entidade\n"
    "  left join norda_pec.propriedade_rural pr on pr.id_propriedade_rural = oc.id_propriedade_rural\n"
    "  left join norda_pec.destino_abate da on da.id_destino_abate = la.id_destino_abate\n"
    "union all\n"
    "select 'R', rp.id_recepcao_produto, null::bigint, rp.id_recepcao_produto::text,\n"
    "       concat_ws(' · ', e.nome, nullif(concat_ws(' ', rp.tipo_certificado, rp.certificado_sanitario), '')),\n"
    "       rp.data_recepcao, null::numeric\n"
    "  from recepcoes x\n"
    "  join norda_ven.recepcao_produto rp on rp.id_recepcao_produto = x.id_recepcao_produto\n"
    "  left join norda_ven.entidade e on e.id_entidade = rp.id_entidade\n"
    "union all\n"
    "select distinct 'T', rir.id_recepcao_item_rastreado, rir.id_recepcao_produto, rir.lote::text,\n"
    "       concat_ws(' · ', 'SIF ' || rir.sif, nullif(concat_ws(' ', rir.tipo_documento, rir.documento), '')),\n"
    "       rir.data_producao::timestamp, null::numeric\n"
    "  from mp join norda_pcp.recepcao_item_rastreado rir on rir.id_recepcao_item_rastreado = "
    "mp.id_recepcao_item_rastreado\n"
    "union all\n"
    "select distinct 'P', p.id_procedencia, null::bigint, p.descricao::text, null::text, null::timestamp, null::numeric\n"
    "  from mp join norda_pcp.procedencia p on p.id_procedencia = mp.id_procedencia\n"
    "union all\n"
    "select distinct 'D', da.id_destino_abate, null::bigint, da.descricao::text, da.sigla::text, null::timestamp,\n"
    "       null::numeric\n"
    "  from mp join norda_pcp.ordem_producao_procedencia opp on opp.id_ordem_producao = mp.id_ordem_producao\n"
    "  join norda_pec.destino_abate da on da.id_destino_abate = opp.id_destino_abate\n"
    " order by 1, 6, 4";

// Boxes are counted and summed per item before the join, so an item stays one row however many
// boxes it has. Three boxes of 10, 12 and 8 that are not cancelled give caixas 3 and peso 30, and
// an item without boxes is kept by the left join with 0 and 0. Boxes without an item form a group
// with a null key, which equals no item and so adds to none; Etiquetas returns them, and the rules
// show them in a group of their own. The sort sets the order of the product lots in the tree.
const char* const LotesProduto =
    "select i.id_item_tabela_pcp, i.rastreabilidade, p.codigo_produto, p.descricao descricao_produto,\n"
    "       i.data_producao, coalesce(le.caixas, 0) caixas, coalesce(le.peso, 0) peso\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join (select id_item_tabela_pcp, count(*) caixas, sum(peso) peso from norda_pcp.lote_entrada\n"
    "              where id_tabela_pcp = " PP_ORDEM " and cancelado = 0 group by id_item_tabela_pcp) le\n"
    "         on le.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
    " where i.id_tabela_pcp = " PP_ORDEM "\n"
    " order by p.codigo_produto, i.id_item_tabela_pcp";

// One row for each box of the order that is not cancelled. The conditions on order and
// cancellation are the same as in the count of LotesProduto; keep them in step, or the labels
// listed under a product lot will no longer add up to its boxes and weight. The item is returned
// as it is, null included, because the rules use it to find the parent node and gather the boxes
// that match none. The sort by label number within an item is the order in which the labels are
// displayed.
const char* const Etiquetas =
    "select le.id_lote_entrada, le.id_item_tabela_pcp, le.data_producao, le.peso, le.pecas\n"
    "  from norda_pcp.lote_entrada le\n"
    " where le.id_tabela_pcp = " PP_ORDEM " and le.cancelado = 0\n"
    " order by le.id_item_tabela_pcp, le.id_lote_entrada";

// The orders' columns shown for every order a walk reaches.
#define PP_COLUNAS_ORDEM                                                                         \
    "t.descricao, t.situacao, t.data_programacao, l.descricao descricao_linha\n"                 \
    "  from norda_pcp.tabela_pcp t\n"                                                            \
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"

// Gives one row per link: an order and, in id_origem, the order it consumed from. The first term
// finds the direct consumers, with the traced order as origin, and the recursive term goes on from
// each order found. Plain union drops pairs already seen, and that ends a cycle: if 120 consumed
// from 100, 130 from 120 and 100 from 130, the rows are (120, 100), (130, 120) and (100, 130), and
// the next step only repeats the first. With union all it would not stop. PP_COLUNAS_ORDEM ends
// inside the from clause, so the join has to follow it directly.
const char* const OrdensConsumidoras =
    "with recursive frente(id_tabela_pcp, id_origem) as (\n"
    "  select c.id_tabela_pcp, " PP_ORDEM " from (\n" PP_CONSUMIDORAS(PP_ORDEM) "  ) c\n"
    "  union\n"
    "  select c.id_tabela_pcp, f.id_tabela_pcp\n"
    "    from frente f cross join lateral (\n" PP_CONSUMIDORAS("f.id_tabela_pcp") "  ) c)\n"
    "select f.id_tabela_pcp, f.id_origem, " PP_COLUNAS_ORDEM
    "  join frente f on f.id_tabela_pcp = t.id_tabela_pcp\n"
    " order by f.id_origem, f.id_tabela_pcp";

// The same walk in the opposite direction: each step goes from an order to those whose boxes or
// items it consumed. If 100 consumed boxes of 90 and 90 consumed boxes of 80, the rows are (90,
// 100) and (80, 90). The second column is the consuming order, yet it is returned as id_origem so
// that the rules can nest suppliers and consumers with the same code. Cancelled boxes and reversed
// quarterings make no link, and a null estornado counts as not reversed. The supplier and consumer
// macros must keep matching conditions, or a link would show from one side only.
const char* const OrdensFornecedoras =
    "with recursive tras(id_tabela_pcp, id_destino) as (\n"
    "  select c.id_tabela_pcp, " PP_ORDEM " from (\n" PP_FORNECEDORAS(PP_ORDEM) "  ) c\n"
    "  union\n"
    "  select c.id_tabela_pcp, f.id_tabela_pcp\n"
    "    from tras f cross join lateral (\n" PP_FORNECEDORAS("f.id_tabela_pcp") "  ) c)\n"
    "select f.id_tabela_pcp, f.id_destino id_origem, " PP_COLUNAS_ORDEM
    "  join tras f on f.id_tabela_pcp = t.id_tabela_pcp\n"
    " order by f.id_destino, f.id_tabela_pcp";

// Customer orders ('V') and sales orders ('S') of the orders in `ordens`
// (a CTE with the column id_tabela_pcp): by the items, the boxes made for
// them and the boxes booked on their items.
#define PP_PEDIDOS_DAS_ORDENS(ordens)                                                                       \
    "select o.id_tabela_pcp, x.tipo, x.chave, x.nome, x.data\n"                                             \
    "  from " ordens " o\n"                                                                                 \
    "  cross join lateral (\n"                                                                              \
    "    select 'V'::text tipo, p.sequencial_pedido chave, c.razao_social::text nome,\n"                    \
    "           p.data_entrega::timestamp data\n"                                                           \
    "      from norda_ven.pedido p left join norda_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"  \
    "     where p.sequencial_pedido in (\n"                                                                 \
    "             select i.sequencial_pedido from norda_pcp.item_tabela_pcp i\n"                            \
    "              where i.id_tabela_pcp = o.id_tabela_pcp and i.sequencial_pedido is not null\n"           \
    "             union\n"                                                                                  \
    "             select le.sequencial_pedido from norda_pcp.lote_entrada le\n"                             \
    "              where le.id_tabela_pcp = o.id_tabela_pcp and le.sequencial_pedido is not null\n"         \
    "                and le.cancelado = 0\n"                                                                \
    "             union\n"                                                                                  \
    "             select ip.sequencial_pedido from norda_pcp.lote_entrada le\n"                             \
    "               join norda_ven.item_pedido_lote ipl on ipl.id_lote_entrada = le.id_lote_entrada\n"      \
    "               join norda_ven.item_pedido ip on ip.sequencial_item_pedido = ipl.sequencial_item_pedido\n" \
    "              where le.id_tabela_pcp = o.id_tabela_pcp and le.cancelado = 0)\n"                        \
    "    union all\n"                                                                                       \
    "    select 'S', v.id_ordem_venda, v.descricao::text, v.data_emissao::timestamp\n"                      \
    "      from norda_ven.ordem_venda v\n"                                                                  \
    "     where v.id_ordem_venda in (\n"                                                                    \
    "             select t.id_ordem_venda from norda_pcp.tabela_pcp t where t.id_tabela_pcp = o.id_tabela_pcp\n" \
    "             union\n"                                                                                  \
    "             select i.id_ordem_venda from norda_pcp.item_tabela_pcp i\n"                               \
    "              where i.id_tabela_pcp = o.id_tabela_pcp)) x\n"

// This walk starts with the traced order itself and carries no origin, so each order enters it
// once, whatever the number of paths leading to it. The customer orders are then looked up for
// each of these orders, and the order's id is returned with them so that the rules can tell direct
// ones from those reached through a consumer. Within one order, a customer order found by item, by
// box and by booking is still a single row, because the lookup tests membership with in instead of
// joining. Descending type puts 'V' ahead of 'S'; the aliases o and x come from the macro.
const char* const Pedidos =
    "with recursive frente(id_tabela_pcp) as (\n"
    "  select " PP_ORDEM "\n"
    "  union\n"
    "  select c.id_tabela_pcp\n"
    "    from frente f cross join lateral (\n" PP_CONSUMIDORAS("f.id_tabela_pcp") "  ) c)\n"
    PP_PEDIDOS_DAS_ORDENS("frente")
    " order by o.id_tabela_pcp, x.tipo desc, x.chave";

// The subquery reads the mother of the traced order, and the outer query lists the orders that
// share it, the traced one included, by number. For an order without a mother the comparison is
// with null and returns nothing; the rules do not run the statement in that case. Since
// PP_COLUNAS_ORDEM brings the from clause and its join, only the id goes before it and the where
// after it.
const char* const OrdensIrmas =
    "select t.id_tabela_pcp, " PP_COLUNAS_ORDEM
    " where t.id_tabela_pcp_mae = (select id_tabela_pcp_mae from norda_pcp.tabela_pcp where id_tabela_pcp = "
    PP_ORDEM ")\n"
    " order by t.id_tabela_pcp";

// From the CTE `achados` (tipo, chave, nome, data): the orders that used
// ('U') or made ('P') each, the orders that consumed their boxes ('C', with
// the order they consumed from), each order's boxes and customer orders.
#define PP_ORDENS_DOS_ACHADOS                                                                                \
    "sementes(tipo, chave, id_tabela_pcp, relacao) as (\n"                                                   \
    "  select a.tipo, a.chave, op.id_tabela_pcp, 'U'::text from achados a\n"                                 \
    "    join norda_pcp.ordem_producao op on op.id_lote_abate = a.chave where a.tipo = 'A'\n"                \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, op.id_tabela_pcp, 'U' from achados a\n"                                       \
    "    join norda_pcp.ordem_producao_lote opl on opl.id_lote_abate = a.chave\n"                            \
    "    join norda_pcp.ordem_producao op on op.id_ordem_producao = opl.id_ordem_producao where a.tipo = 'A'\n" \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, le.id_tabela_pcp, 'P' from achados a\n"                                       \
    "    join norda_pcp.lote_entrada_lote_abate lla on lla.id_lote_abate = a.chave\n"                        \
    "    join norda_pcp.lote_entrada le on le.id_lote_entrada = lla.id_lote_entrada\n"                       \
    "   where a.tipo = 'A' and le.id_tabela_pcp is not null and le.cancelado = 0\n"                          \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, le.id_tabela_pcp, 'P' from achados a\n"                                       \
    "    join norda_pcp.lote_entrada le on le.id_lote_entrada = a.chave\n"                                   \
    "   where a.tipo = 'E' and le.id_tabela_pcp is not null\n"                                               \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, op.id_tabela_pcp, 'U' from achados a\n"                                       \
    "    join norda_pec.pesagem_desossa pd on pd.id_lote_entrada = a.chave\n"                                \
    "    join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao where a.tipo = 'E'\n" \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, q.id_tabela_pcp, 'U' from achados a\n"                                        \
    "    join norda_pcp.quarteio q on q.id_lote_entrada = a.chave\n"                                         \
    "   where a.tipo = 'E' and coalesce(q.estornado, 0) = 0 and q.id_tabela_pcp is not null\n"              \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, op.id_tabela_pcp, 'U' from achados a\n"                                       \
    "    join norda_pec.pesagem_desossa pd on pd.id_pesagem_desossa = a.chave\n"                             \
    "    join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao where a.tipo = 'G'\n" \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, i.id_tabela_pcp, 'P' from achados a\n"                                        \
    "    join norda_pcp.item_tabela_pcp i on i.rastreabilidade = a.nome\n"                                   \
    "   where a.tipo = 'L' and i.codigo_empresa = CAST(:EMPRESA AS integer)\n"                               \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, op.id_tabela_pcp, 'U' from achados a\n"                                       \
    "    join norda_pcp.ordem_producao op on op.id_recepcao_item_rastreado = a.chave where a.tipo = 'T'\n"   \
    "  union\n"                                                                                              \
    "  select a.tipo, a.chave, le.id_tabela_pcp, 'P' from achados a\n"                                       \
    "    join norda_pcp.lote_entrada le on le.id_rastreio_origem = a.chave\n"                                \
    "   where a.tipo = 'T' and le.id_tabela_pcp is not null and le.id_item_recepcao_produto is null\n"       \
    "     and le.cancelado = 0),\n"                                                                          \
    "frente(tipo, chave, id_tabela_pcp, id_origem, relacao) as (\n"                                          \
    "  select tipo, chave, id_tabela_pcp, null::bigint, relacao from sementes\n"                             \
    "  union\n"                                                                                              \
    "  select f.tipo, f.chave, c.id_tabela_pcp, f.id_tabela_pcp, 'C'\n"                                     \
    "    from frente f cross join lateral (\n" PP_CONSUMIDORAS("f.id_tabela_pcp") "  ) c)\n"              \
    "select a.tipo, a.chave, a.nome, a.data, f.id_tabela_pcp, f.id_origem, f.relacao,\n"                     \
    "       t.descricao, t.situacao, t.data_programacao, l.descricao descricao_linha,\n"                     \
    "       cx.caixas, cx.peso, pv.pedidos\n"                                                                \
    "  from achados a\n"                                                                                     \
    "  left join frente f on f.tipo = a.tipo and f.chave = a.chave\n"                                        \
    "  left join norda_pcp.tabela_pcp t on t.id_tabela_pcp = f.id_tabela_pcp\n"                              \
    "  left join norda_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"                  \
    "  left join lateral (select count(*) caixas, coalesce(sum(le.peso), 0) peso\n"                         \
    "                       from norda_pcp.lote_entrada le\n"                                                \
    "                      where le.id_tabela_pcp = f.id_tabela_pcp and le.cancelado = 0) cx on true\n"      \
    "  left join lateral (select string_agg(distinct coalesce(ip.nome, '') || '|' || ip.chave || '|' ||\n"   \
    "                                     coalesce(to_char(ip.data, 'YYYY-MM-DD'), '') || '|' || ip.tipo,\n" \
    "                                     E'\\n') pedidos\n"                                                 \
    "                       from (" PP_PEDIDOS_DAS_ORDENS("(select f.id_tabela_pcp)") ") ip) pv on true\n"  \
    " order by a.data, a.nome, a.tipo, a.chave, f.id_origem nulls first, f.id_tabela_pcp, f.relacao"

// Collects whatever the text may name, so one entry can give several roots: 81001 may be a
// slaughter lot, a label and a product lot code at once. Lots and labels compare NUMERO, which is
// null for other text and then matches nothing; the rest compare TEXTO exactly. Each branch is
// limited to the company, through the production order for weighings and the reception for traced
// lots. A product lot code may cover many items, so it is grouped into one row with key 0, and its
// orders are found by name. recursive is stated here for the walk inside the macro.
const char* const Pesquisa =
    "with recursive achados(tipo, chave, nome, data) as (\n"
    "  select 'A'::text, la.id_lote_abate, la.numero_lote::text, la.data_abate::timestamp\n"
    "    from norda_pec.lote_abate la\n"
    "   where la.codigo_empresa = CAST(:EMPRESA AS integer) and la.numero_lote = CAST(:NUMERO AS bigint)\n"
    "  union all\n"
    "  select 'E', le.id_lote_entrada, le.id_lote_entrada::text, le.data_producao\n"
    "    from norda_pcp.lote_entrada le\n"
    "   where le.id_lote_entrada = CAST(:NUMERO AS bigint) and le.codigo_empresa = CAST(:EMPRESA AS integer)\n"
    "  union all\n"
    "  select 'G', pd.id_pesagem_desossa, pd.etiqueta_rastreabilidade::text, pd.data_movimento\n"
    "    from norda_pec.pesagem_desossa pd\n"
    "    join norda_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao\n"
    "   where pd.etiqueta_rastreabilidade = CAST(:TEXTO AS text)\n"
    "     and op.codigo_empresa = CAST(:EMPRESA AS integer)\n"
    "  union all\n"
    "  select 'L', 0::bigint, i.rastreabilidade::text, min(i.data_producao)\n"
    "    from norda_pcp.item_tabela_pcp i\n"
    "   where i.rastreabilidade = CAST(:TEXTO AS text) and i.codigo_empresa = CAST(:EMPRESA AS integer)\n"
    "   group by i.rastreabilidade\n"
    "  union all\n"
    "  select 'T', rir.id_recepcao_item_rastreado, rir.lote::text, rir.data_producao::timestamp\n"
    "    from norda_pcp.recepcao_item_rastreado rir\n"
    "    join norda_ven.recepcao_produto rp on rp.id_recepcao_produto = rir.id_recepcao_produto\n"
    "   where rir.lote = CAST(:TEXTO AS text) and rp.codigo_empresa = CAST(:EMPRESA AS integer)),\n"
    PP_ORDENS_DOS_ACHADOS;

// Finds just slaughter lots, with both dates of the period included, and shares the rest with
// Pesquisa, so the same rules code reads both. EMPRESA serves the macro too and must be bound. The
// walk carries type and key along, so an order that used two lots appears under each. For a lot
// used and made by order 100, whose boxes 120 consumed, the rows are 100 with 'P', 100 with 'U'
// and 120 with 'C' and origin 100. A lot that no order touched keeps one row with a null order,
// thanks to the left join.
const char* const Recall =
    "with recursive achados(tipo, chave, nome, data) as (\n"
    "  select 'A'::text, la.id_lote_abate, la.numero_lote::text, la.data_abate::timestamp\n"
    "    from norda_pec.lote_abate la\n"
    "   where la.codigo_empresa = CAST(:EMPRESA AS integer)\n"
    "     and la.data_abate between CAST(:DE AS date) and CAST(:ATE AS date)),\n"
    PP_ORDENS_DOS_ACHADOS;

}  // namespace pp::rastreio_sql
