#pragma once
// Rules of the scheduling list that need no widget.

#include <QColor>

class QDate;
class QString;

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

// Text colour of a row of the generic view: active blue, concluded black,
// any other situation red.
QColor corSituacaoGenerica(const QString& situacao);

}  // namespace pp
