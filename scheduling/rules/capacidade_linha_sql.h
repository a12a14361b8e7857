#pragma once
// Statements of the week planning: the capacity of a line, its planned load
// per day, the checks before a move is undone, and the plan's prints.

namespace pp::capacidade_linha_sql {

// Per day of :DATA_INICIO..:DATA_FINAL of line :ID_LINHA_PRODUCAO: the
// planned quantity (orders of the day, cancelled ones left out), the
// capacity (the date's own row, else the weekday's; null = none) and its
// unit. One grouped statement for the whole range.
extern const char* const CargaPorDia;

// The quantity of the orders a copy takes: order :ORIGEM, or with 0 the
// orders of the session's list key 11.
extern const char* const QuantidadeDasOrigens;
// Locks the line (:ID_LINHA_PRODUCAO) while its capacity is saved.
extern const char* const TravaLinha;
// The weekday rows and the date rows of a line (:ID_LINHA_PRODUCAO).
extern const char* const CapacidadesDaLinha;
extern const char* const ApagaCapacidadesDaLinha;
extern const char* const InsereCapacidade;

// The orders of a move about to be undone (:IDS, an array text "{1,2}"),
// locked until the undo commits: what they hold now.
extern const char* const EstadoOrdensParaDesfazer;

// Orders of a line moved since its plan was last printed (or ever): one row
// per history row of the planner's moves and undos after the newest row the
// last print listed, newest first.
extern const char* const OrdensMovidasDesdeImpressao;
// The newest history row there is.
extern const char* const UltimoHistorico;
// The plan of a line was printed now, listing history rows up to
// :ID_HISTORICO_ALTERACAO_PCP.
extern const char* const RegistraImpressao;

}  // namespace pp::capacidade_linha_sql
