#pragma once
// Readable texts for server errors that are not the system's own: integrity
// (foreign key, unique, check, not null), range and format, lock time-out,
// deadlock and serialisation conflicts, cancelled statements, missing rights
// and a lost connection, by SQLSTATE, in the session's language. The server's
// pkg_erro.mensagem_erro gives the same Portuguese texts; these need no round
// trip, so they also work when the connection is gone. The technical text
// stays with the error for the support line.
#include <QObject>
#include <QString>

namespace pp {

namespace db {
class DbError;
}

class ErroServidor : public QObject {
    Q_OBJECT
public:
    // The user's text, or an empty text for any other error (the system's
    // own raised errors are translated by the server).
    static QString mensagem(const db::DbError& erro);
};

}  // namespace pp
