/*
 * Works out where the planner's calendar starts and scrolls to, and which colour a row of the
 * generic view gets.
 */
#include "scheduling/rules/lista_ordens_rules.h"

#include <QDate>
#include <QString>

#include "data/codigos.h"


namespace pp {

// Weekday offset plus days, counted from 0. With a first day on Wednesday (4), 30 days and base
// day 10: 30 + 10 + 4 - 3 = 41, that is 2 blank cells, 30 days and 9 more. Sunday comes last in a
// Monday week, so it needs its own case with 6 blanks.
int primeiraColunaVisivel(int diaSemana, int ultimoDia, int dia) {
    if (diaSemana == 1) return ultimoDia + dia + 4 + diaSemana;
    if (diaSemana == 2) return ultimoDia + dia - 1;
    return ultimoDia + dia + diaSemana - 3;
}

QDate inicioDaGrade(int mes, int ano) {
    const QDate primeiro(ano, mes, 1);
    // A first day on Wednesday (3) goes back 2 days, on Monday 0, on Sunday 6.
    return primeiro.addDays(1 - primeiro.dayOfWeek());  // Qt: Monday = 1
}

QColor corSituacaoGenerica(const QString& situacao) {
    if (data::ehCodigo(situacao, data::SituacaoOrdem::Ativa)) return QColor(Qt::blue);
    if (data::ehCodigo(situacao, data::SituacaoOrdem::Concluida)) return QColor(Qt::black);
    return QColor(Qt::red);
}

}  // namespace pp
