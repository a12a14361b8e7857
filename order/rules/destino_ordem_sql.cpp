/*
 * Holds the two read-only queries of the lot rule, one keyed by sales order and one by production
 * order.
 */
#include "order/rules/destino_ordem_sql.h"

namespace pp::destino_ordem_sql {

const char* const DestinoOrdemVenda =
    "select /*PRG# 7173*/ coalesce(d.controle_lote_por_op, 0) controle_lote_por_op,\n"
    "       coalesce(d.qtde_maxima_kg_lote, 0) qtde_maxima_kg_lote\n"
    "  from norda_ven.ordem_venda ov\n"
    "  join norda_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate\n"
    " where ov.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)";

// An id of 0 becomes null, so coalesce falls through to the header: item 0 with header 55 joins
// sales order 55, and 0 in both drops the item. The left join keeps an item without destination,
// with both rules as 0.
const char* const ItensComDestino =
    "select /*PRG# 7173*/ i.id_item_tabela_pcp, i.tipo_unidade_medida,\n"
    "       coalesce(i.quantidade_produzir, 0) quantidade_produzir,\n"
    "       coalesce(d.controle_lote_por_op, 0) controle_lote_por_op,\n"
    "       coalesce(d.qtde_maxima_kg_lote, 0) qtde_maxima_kg_lote\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  join norda_ven.ordem_venda ov\n"
    "    on ov.id_ordem_venda = coalesce(nullif(i.id_ordem_venda, 0), nullif(t.id_ordem_venda, 0))\n"
    "  left join norda_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by i.id_item_tabela_pcp";

}  // namespace pp::destino_ordem_sql
