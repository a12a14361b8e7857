/*
 * Holds the statement texts behind the made-to-order lists and their writes. The two lists of
 * orders in production share one row source and one percentage expression, both macros of string
 * literals that the compiler joins into the surrounding text, so a change there reaches both
 * lists. The lists read the states that the two updates write, which is how a released order
 * leaves them. Parameters are bound by name.
 */
#include "scheduling/rules/producao_encomenda_sql.h"

// Produced per item: its own figure, else what its production lots say
// (boxes for unit items, weight otherwise; cancelled lots do not count).

namespace pp::producao_encomenda_sql {

// The quantity shown is what is still open: 100 ordered with 60 programmed gives 40, and with 100
// programmed the row drops out. The lateral sum yields exactly one row per item, null when nothing
// is programmed, hence the coalesce in both places. Group and family are left joins, so a product
// without them stays listed with a null id_familia.
const char* const AProgramar =
    "select /*PRG# 7173*/ p.sequencial_pedido, p.codigo_cliente,\n"
    "       c.razao_social razao_social_cliente, p.data_emissao, p.data_entrega, f.id_familia,\n"
    "       ip.sequencial_item_pedido, f.codigo_familia || ' - ' || f.descricao descricao_familia,\n"
    "       ip.sequencial_produto, pr.codigo_produto || ' - ' || pr.descricao descricao_produto,\n"
    "       ip.quantidade - coalesce(pg.programado, 0) quantidade,\n"
    "       case when ip.tipo_unidade = 'U' then 'UN' else 'KG' end unidade_medida\n"
    "  from norda_ven.pedido p\n"
    "  join norda_ven.item_pedido ip on ip.sequencial_pedido = p.sequencial_pedido\n"
    "  join norda_ven.produto pr on pr.sequencial_produto = ip.sequencial_produto\n"
    "  left join norda_pcp.grupo g on g.id_grupo = pr.id_grupo\n"
    "  left join norda_pcp.familia f on f.id_familia = g.id_familia\n"
    "  left join norda_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"
    "  left join lateral (select sum(i.quantidade_produzir) programado from norda_pcp.item_tabela_pcp i\n"
    "                      where i.sequencial_pedido = p.sequencial_pedido\n"
    "                        and i.sequencial_produto = ip.sequencial_produto) pg on true\n"
    " where p.situacao = 'A' and p.situacao_producao in ('PL', 'PR')\n"
    "   and p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "   and ip.produto_encomenda = 1\n"
    "   and ip.quantidade > coalesce(pg.programado, 0)\n"
    " order by p.data_entrega, p.sequencial_pedido, ip.sequencial_item_pedido";

// One row per programmed item, pasted as a derived table into the two lists below, so it must stay
// without a closing semicolon. A stored quantidade_produzida of 0 still wins over the lots,
// because coalesce passes on null alone. For an item without lots the weight sum is null and the
// final 0 applies.
#define PP_ITENS_EM_PRODUCAO                                                                                          \
    "select p.sequencial_pedido, p.codigo_cliente, c.razao_social razao_social_cliente,\n"                            \
    "       p.data_emissao, p.data_entrega, f.codigo_familia, f.codigo_familia || ' - ' || f.descricao "              \
    "descricao_familia,\n"                                                                                            \
    "       i.sequencial_produto, pr.codigo_produto, pr.codigo_produto || ' - ' || pr.descricao descricao_produto,\n" \
    "       case when i.tipo_unidade_medida = 'U' then 'UN' else 'KG' end unidade_medida,\n"                          \
    "       t.id_tabela_pcp, t.data_programacao, coalesce(i.quantidade_produzir, 0) quantidade_produzir,\n"           \
    "       coalesce(i.quantidade_produzida, le.produzido, 0) quantidade_produzida\n"                                 \
    "  from norda_ven.pedido p\n"                                                                                     \
    "  join norda_pcp.item_tabela_pcp i on i.sequencial_pedido = p.sequencial_pedido\n"                               \
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"                                            \
    "  left join norda_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"                              \
    "  left join norda_pcp.grupo g on g.id_grupo = pr.id_grupo\n"                                                     \
    "  left join norda_pcp.familia f on f.id_familia = g.id_familia\n"                                                \
    "  left join norda_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"                                        \
    "  left join lateral (select case when i.tipo_unidade_medida = 'U' then count(*)\n"                               \
    "                                 else sum(l.peso) end produzido\n"                                               \
    "                       from norda_pcp.lote_entrada l\n"                                                          \
    "                      where l.id_item_tabela_pcp = i.id_item_tabela_pcp\n"                                       \
    "                        and l.producao = 1 and l.cancelado = 0) le on true\n"                                    \
    " where p.situacao_producao = 'PR' and p.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)"

// Both arguments must be string literals, since they are joined to the text around them, and they
// are pasted without parentheses, so each should be a single operand. The cast keeps integer
// counts from dividing as integers and gives round the numeric it needs for two decimals: 1 of 3
// gives 33.33. A zero divisor gives 0.
#define PP_PERCENTUAL(produzida, produzir) \
    "case when " produzir " <> 0 then round(CAST(" produzida " AS numeric) / " produzir " * 100, 2) else 0 end"

// The inner query adds up the items per order and product; the windows then repeat one product
// percentage on each of that product's rows. It is weighted by quantity: orders with 90 of 100 and
// 10 of 300 give 25, not the mean of 90 and 3.33. The order id becomes text, so items in orders
// 1051 and 1060 show "1051(+)", while a single order shows its number alone.
const char* const EmProducao =
    "select /*PRG# 7173*/ x.*,\n"
    "       " PP_PERCENTUAL("x.quantidade_produzida", "x.quantidade_produzir") " percentual_produzido,\n"
    "       " PP_PERCENTUAL("sum(x.quantidade_produzida) over (partition by x.sequencial_produto)",
                            "sum(x.quantidade_produzir) over (partition by x.sequencial_produto)") " percentual_produzido_produto\n"
    "  from (select e.sequencial_pedido, e.codigo_cliente, e.razao_social_cliente, e.data_emissao, e.data_entrega,\n"
    "               e.codigo_familia, e.descricao_familia, e.sequencial_produto, e.descricao_produto,\n"
    "               e.unidade_medida,\n"
    "               min(e.id_tabela_pcp) || case when count(distinct e.id_tabela_pcp) > 1 then '(+)' else '' end\n"
    "                 id_tabela_pcp,\n"
    "               min(e.data_programacao) data_programacao, sum(e.quantidade_produzir) quantidade_produzir,\n"
    "               sum(e.quantidade_produzida) quantidade_produzida\n"
    "          from (" PP_ITENS_EM_PRODUCAO ") e\n"
    "         group by e.sequencial_pedido, e.codigo_cliente, e.razao_social_cliente, e.data_emissao,\n"
    "                  e.data_entrega, e.codigo_familia, e.descricao_familia, e.sequencial_produto,\n"
    "                  e.descricao_produto, e.unidade_medida) x\n"
    " order by x.codigo_familia, x.descricao_produto, x.data_programacao, x.sequencial_pedido";

// Grouping without family, product and unit leaves one row per customer order, adding up its
// items: 40 of 50 and 10 of 50 show as 50 percent. The empty window spans the whole result, so the
// general percentage is the same on each row.
const char* const LiberarExpedicao =
    "select /*PRG# 7173*/ x.*,\n"
    "       " PP_PERCENTUAL("x.quantidade_produzida", "x.quantidade_produzir") " percentual_produzido,\n"
    "       " PP_PERCENTUAL("sum(x.quantidade_produzida) over ()",
                            "sum(x.quantidade_produzir) over ()") " percentual_produzido_geral\n"
    "  from (select e.sequencial_pedido, e.codigo_cliente, e.razao_social_cliente, e.data_emissao, e.data_entrega,\n"
    "               min(e.id_tabela_pcp) || case when count(distinct e.id_tabela_pcp) > 1 then '(+)' else '' end\n"
    "                 id_tabela_pcp,\n"
    "               min(e.data_programacao) data_programacao, sum(e.quantidade_produzir) quantidade_produzir,\n"
    "               sum(e.quantidade_produzida) quantidade_produzida\n"
    "          from (" PP_ITENS_EM_PRODUCAO ") e\n"
    "         group by e.sequencial_pedido, e.codigo_cliente, e.razao_social_cliente, e.data_emissao,\n"
    "                  e.data_entrega) x\n"
    " order by x.data_programacao, x.sequencial_pedido";

#undef PP_PERCENTUAL
#undef PP_ITENS_EM_PRODUCAO

// The quoted aliases keep their capitals, spaces and accents as column names. The date is cut to
// the day for display, but the filter compares the stored value, so an order at any hour of :DATA
// is included. No row order is set.
const char* const PesquisaOrdens =
    "select /*PRG# 7173*/ t.id_tabela_pcp \"OP\", CAST(t.data_programacao AS date) \"Data Programação\",\n"
    "       t.descricao \"Descrição\"\n"
    "  from norda_pcp.tabela_pcp t\n"
    " where t.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)\n"
    "   and t.id_familia = CAST(:ID_FAMILIA AS bigint)\n"
    "   and t.data_programacao >= CAST(:DATA AS date)";

// Called through a select, once per item. The arguments go by name, so their order here is free,
// but the bind names must match those programaItens supplies.
const char* const GeraItemEncomenda =
    "select pkg_tabela_pcp.gera_item_encomenda(p_id_tabela_pcp_origem => :P_ID_TABELA_PCP_ORIGEM,\n"
    "                                          p_sequencial_item_pedido => :P_SEQUENCIAL_ITEM_PEDIDO)";

// With 'FI' the order no longer meets the situacao_producao filter of the three lists above, so it
// leaves them at their next read.
const char* const PedidoFinalizado =
    "UPDATE norda_ven.pedido SET situacao_producao = 'FI' WHERE sequencial_pedido = :sequencial_pedido";

// Reaches the customer order's items in whichever production orders they stand. It runs after the
// order's own update and in the same transaction.
const char* const ItensConcluidos =
    "UPDATE norda_pcp.item_tabela_pcp SET situacao = 'C' WHERE sequencial_pedido = :sequencial_pedido";

}  // namespace pp::producao_encomenda_sql
