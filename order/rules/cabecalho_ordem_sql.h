#pragma once
// Statements of the order header shared by the scheduling list and the order
// form: its update statements and those its save rules read.

// Where a card sits in its planner day: the orders of one line and day,
// mother orders first, then by priority and number. The list numbers its
// rows with this window (CAMPO_RESOURCE) and the save counts the orders
// before the saved one by the same order, so a saved card stays put.
#define PP_POSICAO_CARTAO                                                         \
    "partition by u.id_linha_producao, CAST(u.data_programacao AS date)"        \
    " order by u.tabela_mae desc, u.prioridade nulls last, u.id_tabela_pcp"

namespace pp::cabecalho_ordem_sql {

// Update statements of the order header (the list's and the form's row).
extern const char* const MainTableInsert;
extern const char* const MainTableModify;
extern const char* const MainTableDelete;

extern const char* const ProximaPrioridade;  // :id_linha_producao
// The orders before an order in its planner day: :ID_LINHA_PRODUCAO,
// :DATA_PROGRAMACAO, :PRIORIDADE, :ID_TABELA_PCP (see PP_POSICAO_CARTAO).
extern const char* const PosicaoNoDia;
extern const char* const LinhaDaOrdem;       // :ID_LINHA_PRODUCAO
extern const char* const LotesAbateDaOrdem;  // :ID_TABELA_PCP
extern const char* const SituacaoDaOrdem;    // :ID_TABELA_PCP
extern const char* const RecepcaoDaOrdem;    // :CODIGO_EMPRESA, :ID_RECEPCAO_PRODUTO

// The latest closure of an order (:ID_TABELA_PCP).
extern const char* const StatusEncerramentoParcial;

}  // namespace pp::cabecalho_ordem_sql
