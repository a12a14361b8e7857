/*
 * Turns each change into text values and inserts it as one history row through a single
 * parameterised statement. No transaction is begun or ended here, so when one insert throws, the
 * rows before it stand or fall with the caller's transaction.
 */
#include "session/historico_alteracao.h"

#include <QDate>
#include <QDateTime>

#include "platform/connection.h"

namespace pp {

namespace {
// The casts give the old value, new value and reason a fixed type, whatever the parameter holds,
// null included.
const char* const InsereHistorico =
    "insert into norda_pcp.historico_alteracao_pcp\n"
    "  (id_tabela_pcp, campo, valor_anterior, valor_novo, acao, motivo)\n"
    "values (:ID_TABELA_PCP, :CAMPO, CAST(:VALOR_ANTERIOR AS varchar), CAST(:VALOR_NOVO AS varchar), :ACAO,\n"
    "        CAST(:MOTIVO AS varchar))";
}  // namespace

QVariant textoHistorico(const QVariant& valor) {
    if (valor.isNull() || !valor.isValid()) return QVariant();
    switch (valor.metaType().id()) {
        // A date with time keeps its seconds, so midnight is written as 00:00:00, while a plain
        // date has no time part.
        case QMetaType::QDateTime:
            return valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case QMetaType::QDate:
            return valor.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        default:
            return valor.toString();
    }
}

// An empty list writes nothing. A reason made only of blanks is stored as null; any other keeps
// its surrounding blanks.
void GravaHistoricoAlteracao(db::Connection& connection, const QList<AlteracaoOrdem>& alteracoes) {
    for (const AlteracaoOrdem& a : alteracoes)
        connection.exec(QString::fromUtf8(InsereHistorico),
                        {{QStringLiteral("ID_TABELA_PCP"), a.idTabelaPcp},
                         {QStringLiteral("CAMPO"), a.campo},
                         {QStringLiteral("VALOR_ANTERIOR"), textoHistorico(a.valorAnterior)},
                         {QStringLiteral("VALOR_NOVO"), textoHistorico(a.valorNovo)},
                         {QStringLiteral("ACAO"), a.acao},
                         {QStringLiteral("MOTIVO"), a.motivo.trimmed().isEmpty() ? QVariant() : QVariant(a.motivo)}});
}

}  // namespace pp
