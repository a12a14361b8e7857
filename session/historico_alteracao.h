#pragma once
// The change history of the orders: one row per order and field changed,
// written on the caller's connection inside the caller's transaction, so a
// change that rolls back leaves no row. The user and the time are the
// session user's and the server's.
#include <QList>
#include <QString>
#include <QVariant>

namespace pp::db {
class Connection;
}

namespace pp {

struct AlteracaoOrdem {
    long long idTabelaPcp = 0;
    QString campo;  // the column changed, upper case ("DATA_PROGRAMACAO")
    QVariant valorAnterior;
    QVariant valorNovo;
    QString acao;  // data::historico_alteracao::Acao...
    QString motivo;  // the reason the user gave; empty: none (kept as null)
};

// The text a value is kept as: dates and times in ISO form
// ("2026-03-02 00:00:00"), numbers and texts as they are, null as null.
QVariant textoHistorico(const QVariant& valor);

// Writes one row per change (one statement per row).
void GravaHistoricoAlteracao(db::Connection& connection, const QList<AlteracaoOrdem>& alteracoes);

}  // namespace pp
