#pragma once
// One database session: either the host's own PGconn, adopted and never
// closed here, or a connection of our own opened from the session
// parameters (the integration and login connections).
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/result.h"
#include "platform/sql_params.h"

struct pg_conn;

namespace pp::db {

// Keyword values of a connection of our own. "SERVER NAME" is
// host[:port]/database, where host may be a socket folder.
struct ConnectionParams {
    QString server;
    QString user;
    QString password;
    QString rolePassword;  // enables norda_user after connecting, when set
    int connectTimeoutSeconds = 10;
    // Seconds a statement waits for a lock another session holds before it
    // fails (55P03) instead of freezing the screen; 0 keeps the server's.
    int lockTimeoutSeconds = 0;
    QString applicationName = QStringLiteral("programacao_producao");
};

struct ServerAddress {
    QString host;
    QString port;
    QString database;
};
ServerAddress parseServerName(const QString& server);

class Connection {
public:
    static std::shared_ptr<Connection> adopt(pg_conn* handle);
    static std::shared_ptr<Connection> open(const ConnectionParams& params);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // One statement with named parameters; throws DbError.
    Result exec(const QString& sql, const Params& params = {}) const;
    // Several statements without parameters, in one round trip.
    void execScript(const QString& sql) const;
    // First column of the first row, or null when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {}) const;

    bool inTransaction() const;  // a transaction is open (also when it failed)
    bool transactionFailed() const;  // open, and a statement in it failed
    void begin() const;
    void commit() const;
    void rollback() const;

    pg_conn* handle() const { return handle_; }
    bool ownsHandle() const { return owned_; }
    int& scopeDepth() { return scopeDepth_; }

    // Work that belongs to the end of the transaction the outermost
    // TransactionScope owns: run once after it commits, or after it rolls
    // back, then dropped. Outside any scope the transaction of the work
    // already ended: an after-commit action runs at once, an after-rollback
    // one is dropped.
    void afterCommit(std::function<void()> action);
    void afterRollback(std::function<void()> action);
    // Used by TransactionScope when the outermost scope ends.
    void transactionEnded(bool committed);

private:
    Connection(pg_conn* handle, bool owned) : handle_(handle), owned_(owned) {}
    pg_conn* handle_;
    bool owned_;
    int scopeDepth_ = 0;
    std::vector<std::function<void()>> afterCommit_;
    std::vector<std::function<void()>> afterRollback_;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// Server-side enabling of the rights role: check the role password and
// SET ROLE in one short transaction of their own (the membership in the
// role exists only inside it), then the session settings.
void enableSessionRole(const Connection& connection, const QString& rolePassword);

}  // namespace pp::db
