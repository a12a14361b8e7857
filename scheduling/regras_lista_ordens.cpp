/*
 * Computes planner positions and translates codes into header and card texts, with no state kept
 * between calls.
 */
#include "scheduling/regras_lista_ordens.h"

#include <QDate>

#include "data/codigos.h"

namespace pp {

// The result counts from 0. A 30-day month starting on Wednesday (4) with base day 10 gives 30 +
// 10 + 4 - 3 = 41. Sunday needs its own case: it is numbered 1 but closes a Monday-based week, six
// cells in, giving 45.
int primeiraColunaVisivel(int diaSemana, int ultimoDia, int dia) {
    if (diaSemana == 1) return ultimoDia + dia + 4 + diaSemana;
    if (diaSemana == 2) return ultimoDia + dia - 1;
    return ultimoDia + dia + diaSemana - 3;
}

QDate inicioDaGrade(int mes, int ano) {
    const QDate primeiro(ano, mes, 1);
    // A Monday moves 0 days; a Sunday (7) moves back 6.
    return primeiro.addDays(1 - primeiro.dayOfWeek());  // Qt: Monday = 1
}

QString descricaoTipoProcesso(const QString& tipoProcesso) {
    const auto tipo = data::deCodigo<data::TipoProcesso>(tipoProcesso);
    return tipo ? data::texto(*tipo) : QString();
}

QString descricaoSituacaoCabecalho(const QString& situacao) {
    if (situacao == QLatin1String("A")) return QStringLiteral("Ativa");
    if (situacao == QLatin1String("C")) return QStringLiteral("Concluida");
    if (situacao == QLatin1String("P")) return QStringLiteral("Pausa");
    if (situacao == QLatin1String("W")) return QStringLiteral("Ag.Aprovação");
    if (situacao == QLatin1String("X")) return QStringLiteral("Cancelado");
    return QString();
}

QString origemPorTipoProcesso(const QString& tipoProcesso) {
    // Letters other than "D" pass unchanged, even an empty one.
    return tipoProcesso == QLatin1String("D") ? QStringLiteral("P") : tipoProcesso;
}

QString numeroDescricaoOp(const QString& numero, const QString& processo, const QString& descricao) {
    return QStringLiteral("OP: ") + numero + u'\n' + QStringLiteral("Processo: ") + processo + QStringLiteral("\n\n") +
           descricao;
}

}  // namespace pp
