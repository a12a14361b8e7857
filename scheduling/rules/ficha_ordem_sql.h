#pragma once
// Statements of the printed production order sheet, each for one order
// (:ID_TABELA_PCP).

namespace pp::ficha_ordem_sql {

// The order with its company, line, family and programming date.
extern const char* const Relatorio;
// Its raw material, rows alike summed into one (deboning orders print it).
extern const char* const Desossa;
// The products to produce with their label settings and derived texts:
// quantity (" Ilimitado" from 999999999 up), unit, contract, destination,
// sales order reference, layout, validity, estimated boxes (numeric; null
// where the sheet prints "-").
extern const char* const ItemProducao;

}  // namespace pp::ficha_ordem_sql
