#pragma once
// Statements of the order form's external processing tab: the order's
// remittance and return links with their notes, the notes' item lines, the
// note searches and the re-reading of a chosen note.

namespace pp::beneficiamento_sql {

// Links with their notes (:codigo_empresa, :id_tabela_pcp); only notes of
// the order's company.
extern const char* const Remessa;
extern const char* const Retorno;
// Item lines of the order's notes (:id_tabela_pcp).
extern const char* const RemessaItens;
extern const char* const RetornoItens;

// Update statements of the links and of a return item line's cost type.
extern const char* const RemessaInsert;
extern const char* const RemessaModify;
extern const char* const RemessaDelete;
extern const char* const RetornoInsert;
extern const char* const RetornoModify;
extern const char* const RetornoDelete;
extern const char* const RetornoItensModify;
// Item lines of the order's return notes without a cost type get :tipo
// (:id_tabela_pcp).
extern const char* const RetornoItensTipoPadrao;

// One note read again with the columns of its link query
// (:sequencial_nota_saida / :sequencial_nota_entrada).
extern const char* const NotaSaida;
extern const char* const NotaEntrada;

// Searches: authorized outgoing notes of the party (:id_entidade) in an
// outside-processing category, of the company (:codigo_empresa); closed
// incoming notes of the party no order has linked yet, of the company.
extern const char* const PesquisaNotasSaida;
extern const char* const PesquisaNotasEntrada;

// Is this note linked to the order already? (:id_tabela_pcp, :sequencial_nota_saida)
extern const char* const RemessaJaLancada;

}  // namespace pp::beneficiamento_sql
