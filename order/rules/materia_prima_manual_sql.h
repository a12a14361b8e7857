#pragma once
// Statements of the manual deboning weighings of an order's raw material:
// the weighings query and its update statements, the numbering, the lot
// and product lookups and the searches of the manual raw material dialog.

namespace pp::materia_prima_manual_sql {

extern const char* const MateriaPrimaManual;  // :ID_TABELA_PCP
extern const char* const MateriaPrimaManualInsert;
extern const char* const MateriaPrimaManualModify;  // the weight only
extern const char* const MateriaPrimaManualDelete;

// The highest number of the weighings of a raw material row (:ID_ORDEM_PRODUCAO).
extern const char* const NumeroPesagem;
// The order's raw material row of a product (:ID_TABELA_PCP, :CODIGO_PRODUTO,
// :ID_FAMILIA or null), the first in the raw material tab's order, with the
// manual weighings of that product in the order.
extern const char* const MateriaPrimaDoProduto;
// A lot of the company the session's user may use (:NUMERO_LOTE,
// :CODIGO_EMPRESA), and whether it belongs to the family (:ID_FAMILIA).
extern const char* const LoteDoUsuario;

// Searches (:CODIGO_EMPRESA, :ID_FAMILIA or null; :ID_TABELA_PCP).
extern const char* const PesquisaLotes;
extern const char* const PesquisaProdutos;

}  // namespace pp::materia_prima_manual_sql
