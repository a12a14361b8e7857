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
// Its update statements are the order header's (order/rules/cabecalho_ordem_sql.h).
// A card moved on the planner writes its programming date only, so a move
// never writes back what another user changed in the order meanwhile.
extern const char* const MoveCartaoModify;

// One mother order (:ID_TABELA_PCP_MAE) with its line and family.
extern const char* const TabelaMae;
extern const char* const TabelaMaeInsert;
extern const char* const TabelaMaeModify;
extern const char* const TabelaMaeDelete;
// Releases the orders of a mother before it goes.
extern const char* const LiberaOrdensDaMae;

// Calendar position of the planner for :DATA_BASE.
extern const char* const PosicaoCalendario;
// Shift numbers that exist.
extern const char* const TurnosProducao;

}  // namespace pp::lista_ordens_sql
