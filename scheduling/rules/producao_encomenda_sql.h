#pragma once
// Statements of the list's tab "Produção por encomenda": customer orders
// made to order to programme, in production and ready for expedition, and
// what programming and releasing them write.

namespace pp::producao_encomenda_sql {

// Q_PEAProgramar (:CODIGO_EMPRESA): items made to order of open customer
// orders in "PL" or "PR" whose ordered quantity exceeds what items of
// production orders already programme for that customer order and product.
extern const char* const AProgramar;
// Q_PEEmProducao (:CODIGO_EMPRESA): customer orders in "PR" with their
// programmed items grouped by customer order, family, product and unit.
extern const char* const EmProducao;
// Q_PELiberarExpedicao (:CODIGO_EMPRESA): the same figures per customer order.
extern const char* const LiberarExpedicao;

// The orders of :ID_LINHA_PRODUCAO of family :ID_FAMILIA programmed on
// :DATA or later: "OP", "Data Programação", "Descrição".
extern const char* const PesquisaOrdens;
extern const char* const GeraItemEncomenda;

// The customer order :SEQUENCIAL_PEDIDO released for expedition, and the
// items serving it concluded.
extern const char* const PedidoFinalizado;
extern const char* const ItensConcluidos;

}  // namespace pp::producao_encomenda_sql
