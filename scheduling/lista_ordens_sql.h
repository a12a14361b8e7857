#pragma once
// Statements of the scheduling list: its lines, the company parameters, the
// employee flag, the order list with its update statements, and the mother
// order it edits.

namespace pp::lista_ordens_sql {

// Production lines the session user may work on, the session company's
// first.
extern const char* const Empresa;
// The company's planning parameters (:CODIGO_EMPRESA).
extern const char* const Parametros;
// Whether the user may end orders.
extern const char* const Funcionario;

// The orders and mother orders of a line (:ID_LINHA_PRODUCAO, 0 = every
// line) for one view: :TIPO "G" generic orders of :SITUACAO, "P" programmed
// orders within :DATA_BASE plus or minus a month; industrialised orders and
// the mothers of industrialised lines within :DATA_INICIO..:DATA_FINAL.
extern const char* const MainTable;
// Update statements of the order header.
extern const char* const MainTableInsert;
extern const char* const MainTableModify;
extern const char* const MainTableDelete;

// One mother order (:ID_TABELA_PCP_MAE) with its line and family.
extern const char* const TabelaMae;
extern const char* const TabelaMaeInsert;
extern const char* const TabelaMaeModify;
extern const char* const TabelaMaeDelete;
// Releases the orders of a mother before it goes.
extern const char* const LiberaOrdensDaMae;

// Rules of the header post.
extern const char* const ProximaPrioridade;  // :id_linha_producao
extern const char* const OrdensNaData;       // :DATA_PROGRAMACAO, :ID_TABELA_PCP (excluded)
extern const char* const LinhaDaOrdem;       // :ID_LINHA_PRODUCAO
extern const char* const LotesAbateDaOrdem;  // :ID_TABELA_PCP
extern const char* const SituacaoDaOrdem;    // :ID_TABELA_PCP
extern const char* const RecepcaoDaOrdem;    // :CODIGO_EMPRESA, :ID_RECEPCAO_PRODUTO

// The latest closure of an order (:ID_TABELA_PCP).
extern const char* const StatusEncerramentoParcial;
// Calendar position of the planner for :DATA_BASE.
extern const char* const PosicaoCalendario;
// Shift numbers that exist.
extern const char* const TurnosProducao;

}  // namespace pp::lista_ordens_sql
