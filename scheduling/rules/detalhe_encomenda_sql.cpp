#include "scheduling/rules/detalhe_encomenda_sql.h"

namespace pp::detalhe_encomenda_sql {

// Cancelled boxes were not produced.
const char* const ProducaoEncomenda =
    "select /*PRG# 7173*/ x.id_tabela_pcp, x.codigo_produto, x.descricao, x.data_programacao,\n"
    "       x.quantidade_produzir, x.quantidade_produzida,\n"
    "       case when coalesce(x.quantidade_produzir, 0) <> 0\n"
    "            then round(x.quantidade_produzida / x.quantidade_produzir * 100, 2) end percentual_produzido\n"
    "  from (select t.id_tabela_pcp, p.codigo_produto, p.descricao, t.data_programacao, i.quantidade_produzir,\n"
    "               coalesce(i.quantidade_produzida, le.produzido, 0) quantidade_produzida, i.id_item_tabela_pcp\n"
    "          from norda_pcp.item_tabela_pcp i\n"
    "          join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "          left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "          left join lateral (select case when i.tipo_unidade_medida = 'U' then count(*)\n"
    "                                         else sum(l.peso) end produzido\n"
    "                               from norda_pcp.lote_entrada l\n"
    "                              where l.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
    "                                and l.producao = 1 and l.cancelado = 0) le on true\n"
    "         where i.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS bigint)) x\n"
    " order by x.data_programacao, x.id_tabela_pcp, x.codigo_produto, x.id_item_tabela_pcp";

}  // namespace pp::detalhe_encomenda_sql
