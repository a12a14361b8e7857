/*
 * Copies a shift flag from an order's header to its items and raw material. The list version
 * updates each header first and lets that result decide whether the rows below it are touched.
 */
#include "order/rules/turno_ordem_service.h"

#include "order/rules/controle_producao_sql.h"
#include "order/rules/ordem_form_sql.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/transaction.h"

namespace pp::turno_ordem {

namespace {
// The shift picks a statement from arrays at turno - 1, so this check must come before any lookup.
void validaTurno(int turno) {
    if (turno < 1 || turno > 4) throw AppError(QStringLiteral("Turno inválido: %1").arg(turno));
}
}  // namespace

void AtualizaTurnoItens(db::Connection& con, const QVariant& idTabelaPcp, int turno, int valor) {
    validaTurno(turno);
    const db::Params params{{QStringLiteral("VALOR"), valor}, {QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}};
    db::TransactionScope scope(con);
    con.exec(QString::fromUtf8(ordem_form_sql::TurnoItens[turno - 1]), params);
    con.exec(QString::fromUtf8(ordem_form_sql::TurnoMateriaPrima[turno - 1]), params);
    scope.commit();
}

QList<double> alteraTurnoOrdens(db::Connection& con, const QList<double>& ordens, int turno, int valor) {
    validaTurno(turno);
    QList<double> alteradas;
    if (ordens.isEmpty()) return alteradas;
    db::TransactionScope scope(con);
    for (double id : ordens) {
        // A repeated order is updated and reported once.
        if (alteradas.contains(id)) continue;
        const db::Result r = con.exec(QString::fromUtf8(controle_producao_sql::TurnoCabecalho[turno - 1]),
                                      {{QStringLiteral("VALOR"), valor}, {QStringLiteral("ID_TABELA_PCP"), id}});
        if (r.affectedRows() == 0) continue;  // ended (or gone): left alone
        // Its transaction scope nests in the one opened above, so the headers and their rows are
        // committed together by the outer commit.
        AtualizaTurnoItens(con, id, turno, valor);
        alteradas.append(id);
    }
    scope.commit();
    return alteradas;
}

}  // namespace pp::turno_ordem
