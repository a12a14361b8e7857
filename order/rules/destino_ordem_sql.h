#pragma once
// Statements of the slaughter-destination lot rule of sales orders.

namespace pp::destino_ordem_sql {

// The lot rules of the slaughter destination of the sales order
// :ID_ORDEM_VENDA: controle_lote_por_op and qtde_maxima_kg_lote (null
// flags as 0); no row without a sales order or destination.
extern const char* const DestinoOrdemVenda;

// The items of the order :ID_TABELA_PCP that have a sales order (their own,
// else the header's), with that sales order's destination rules: item,
// unit type, quantity to produce, controle_lote_por_op,
// qtde_maxima_kg_lote; in item order.
extern const char* const ItensComDestino;

}  // namespace pp::destino_ordem_sql
