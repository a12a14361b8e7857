#pragma once
// Statements of the trace: an order backward (slaughter lots, receptions,
// origins, the orders whose boxes it consumed) and forward (product lots
// and labels, the orders that consumed its boxes, customer orders, mother
// and sibling orders), the search of a lot or label and the recall report
// of a slaughter period. The walks over orders are recursive; each keeps
// one row per link (UNION), so a cycle of links ends.

namespace pp::rastreio_sql {

// The order, its line and its mother (:ID_TABELA_PCP).
extern const char* const Ordem;
// Backward: one row per slaughter lot ('A'), reception ('R'), traced
// received lot ('T'), origin ('P') and slaughter destination ('D') of the
// raw material of :ID_TABELA_PCP.
extern const char* const Origens;
// Items of :ID_TABELA_PCP with their product lot (traceability code) and
// their boxes counted and weighed.
extern const char* const LotesProduto;
// Boxes (labels) of :ID_TABELA_PCP, by item.
extern const char* const Etiquetas;
// Every order reached from :ID_TABELA_PCP by consumption of boxes, with
// the order it consumed from (forward) ...
extern const char* const OrdensConsumidoras;
// ... and every order whose boxes it consumed, directly or not (backward).
extern const char* const OrdensFornecedoras;
// Customer orders ('V') and sales orders ('S') served by :ID_TABELA_PCP and
// by every order that consumed its boxes, per order.
extern const char* const Pedidos;
// The other orders of the mother of :ID_TABELA_PCP.
extern const char* const OrdensIrmas;
// What a typed code names (:EMPRESA, :NUMERO a whole number or null,
// :TEXTO) and every order that used or made it, then the orders that
// consumed their boxes, with the customer orders each served.
extern const char* const Pesquisa;
// The same from every slaughter lot of :EMPRESA slaughtered between :DE and
// :ATE (the recall report).
extern const char* const Recall;

}  // namespace pp::rastreio_sql
