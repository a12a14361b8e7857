#pragma once
// Statements of an order's cut mixes: the order form's mix list and its
// update statements, the inclusion dialog's list of every mix, the lot and
// origin searches and the derivation of items and raw material.

namespace pp::mix_corte_sql {

// The order's mix rows with the mix, origin and lot descriptions (rows
// whose origin or lot is missing stay listed). :ID_TABELA_PCP.
extern const char* const MixCorte;
extern const char* const MixCorteInsert;
extern const char* const MixCorteModify;
extern const char* const MixCorteDelete;

// The inclusion dialog: the order's own rows and every mix the order does
// not have (quantity 0, no origin, lot or date). :ID_TABELA_PCP.
// The header: one row, the order's own first.
extern const char* const MixCorteCabecalho;
// The list: every row, by mix.
extern const char* const MixCorteItens;

// Every origin, for the origin search.
extern const char* const PesquisaProcedencias;

// Brings the order's items and raw material into line with its mix rows
// (:P_ID_TABELA_PCP).
extern const char* const AtualizarProdutosMix;

}  // namespace pp::mix_corte_sql
