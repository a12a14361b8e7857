#pragma once
// Statements of the order header shared by the scheduling list and the order
// form: its update statements and those its save rules read.

namespace pp::cabecalho_ordem_sql {

// Update statements of the order header (the list's and the form's row).
extern const char* const MainTableInsert;
extern const char* const MainTableModify;
extern const char* const MainTableDelete;

extern const char* const ProximaPrioridade;  // :id_linha_producao
extern const char* const OrdensNaData;       // :DATA_PROGRAMACAO, :ID_TABELA_PCP (excluded)
extern const char* const LinhaDaOrdem;       // :ID_LINHA_PRODUCAO
extern const char* const LotesAbateDaOrdem;  // :ID_TABELA_PCP
extern const char* const SituacaoDaOrdem;    // :ID_TABELA_PCP
extern const char* const RecepcaoDaOrdem;    // :CODIGO_EMPRESA, :ID_RECEPCAO_PRODUTO

// The latest closure of an order (:ID_TABELA_PCP).
extern const char* const StatusEncerramentoParcial;

}  // namespace pp::cabecalho_ordem_sql
