#pragma once
// What the history of an order follows, and the rows a command writes for
// it: the command reads the followed values of its orders before it
// changes them and again after, inside its own transaction, and writes one
// row per order and value that changed. A command that changes none writes
// none; a command rolled back takes its rows with it.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "session/historico_alteracao.h"

namespace pp::db {
class Connection;
}

namespace pp::historico_ordem {

// The followed values, in the order of campos().
using Valores = QList<QVariant>;
using Estado = QHash<long long, Valores>;

// The fields the history follows, as their rows name them
// ("DATA_PROGRAMACAO", ..., "ENCERRAMENTO_PARCIAL", "FECHAMENTO_PARCIAL").
const QList<QString>& campos();

// The followed values of the orders as stored (one statement); orders that
// do not exist are absent.
Estado le(db::Connection& con, const QList<long long>& ids);

// The rows between two states: one per order of `depois` and field whose
// value changed (null, '' and 0 count as the same). An order absent from
// `antes` is new: its rows start from nothing.
QList<AlteracaoOrdem> alteracoes(const Estado& antes, const Estado& depois, const QString& acao,
                                 const QString& motivo = {});

// Reads the orders when made; grava() reads them again and writes the rows
// of what changed, on the same connection (inside the command's
// transaction).
class Registro {
public:
    Registro(db::Connection& con, QList<long long> ids);
    // Adds an order made by the command (a copy): read only afterwards.
    void acrescenta(long long id) { ids_.append(id); }
    // Writes the rows of what changed since it was made (or since the last
    // grava()); returns how many.
    int grava(const QString& acao, const QString& motivo = {});

private:
    db::Connection& con_;
    QList<long long> ids_;
    Estado antes_;
};

// The orders a command makes (copies): the greatest number stored before
// it makes them, then the orders the transaction made above it.
long long maiorNumero(db::Connection& con);
QList<long long> criadasNaTransacao(db::Connection& con, long long limite);
// Writes the rows of orders the transaction made above `limite` (from
// nothing to their values); returns how many.
int gravaCriadas(db::Connection& con, long long limite, const QString& acao);

// ---- the "Histórico" tab ---------------------------------------------------

// One row as the tab shows it: the values in the user's terms.
struct Linha {
    QDateTime dataHora;
    QString usuario;
    QString campo;     // rotuloCampo()
    QString anterior;  // textoValor()
    QString novo;
    QString acao;  // rotuloAcao()
    QString motivo;
};

// The order's history, newest first (one statement).
QList<Linha> linhas(db::Connection& con, long long idTabelaPcp);

// "Data de Programação", "Linha", ...; an unknown field as it is stored.
QString rotuloCampo(const QString& campo);
// "Movimento no Plano", "Gravação", ...; an unknown action as it is stored.
QString rotuloAcao(const QString& acao);
// A stored value in the user's terms: dates as dd/MM/yyyy (with the time
// when it has one), the situation and production states by name, the
// release as "Sim"/"Não"; null as empty.
QString textoValor(const QString& campo, const QVariant& valor);

}  // namespace pp::historico_ordem
