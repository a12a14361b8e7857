#pragma once
// Rules of the scheduling list that need no widget.
#include <QString>

class QDate;

namespace pp {

// The planner's first visible column for a base date, counted from the first
// column of the month shown (the month before the base date, laid out in
// weeks from Monday): `diaSemana` is the weekday of that month's first day
// as the server numbers it (1 Sunday .. 7 Saturday), `ultimoDia` that
// month's last day, `dia` the base date's day of month.
int primeiraColunaVisivel(int diaSemana, int ultimoDia, int dia);

// The first day the planner shows for a month: the Monday on or before its
// first day.
QDate inicioDaGrade(int mes, int ano);

// Header texts a post writes into the row.
// "Desossa", "Miúdos", "Tendal", "Embutidos", "Industrializado"; empty for
// other letters.
QString descricaoTipoProcesso(const QString& tipoProcesso);
// "Ativa", "Concluida", "Pausa", "Ag.Aprovação", "Cancelado" (the header's own
// spelling); empty for other codes.
QString descricaoSituacaoCabecalho(const QString& situacao);
// Origin of an order of a line: "P" for deboning lines, else the line's
// process letter.
QString origemPorTipoProcesso(const QString& tipoProcesso);
// The planner card text: "OP: n", "Processo: x", a blank line, the description.
QString numeroDescricaoOp(const QString& numero, const QString& processo, const QString& descricao);

}  // namespace pp
