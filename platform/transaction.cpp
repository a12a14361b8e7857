/*
 * Ends one transaction for nested scopes by counting depth on the Connection, and shields single
 * statements with savepoints. The outermost scope alone begins, commits or rolls back, then
 * reports the outcome through transactionEnded().
 */
#include "platform/transaction.h"

#include "platform/db_error.h"
#include "platform/installation_settings.h"

namespace pp::db {

TransactionScope::TransactionScope(Connection& connection)
    : connection_(connection), outermost_(connection.scopeDepth() == 0) {
    // SET LOCAL lasts only until this transaction ends. A setting of 0 or less becomes 10 seconds,
    // since PostgreSQL reads 0 as waiting without limit.
    if (outermost_ && !connection_.inTransaction()) {
        const int seconds = InstallationSettings::get().lockTimeoutSeconds;
        connection_.execScript(QStringLiteral("BEGIN; SET LOCAL lock_timeout = '%1s'").arg(seconds > 0 ? seconds : 10));
    }
    // Raised after BEGIN: if that throws, the destructor does not run and the depth stays right.
    ++connection_.scopeDepth();
}

TransactionScope::~TransactionScope() {
    --connection_.scopeDepth();
    if (outermost_ && !done_) {
        if (connection_.inTransaction()) {
            try {
                connection_.rollback();
            } catch (...) {
                // the connection is gone; nothing left to undo
            }
        }
        connection_.transactionEnded(false);
    }
}

void TransactionScope::commit() {
    // Set first so that a failing commit, which already reports its end below, is not reported
    // again by the destructor.
    done_ = true;
    if (!outermost_) return;
    try {
        if (connection_.transactionFailed()) {
            // COMMIT would end it as a rollback and answer as if all went well
            connection_.rollback();
            throw AppError(QStringLiteral("A transação falhou e foi desfeita; nada foi gravado."));
        }
        if (connection_.inTransaction()) connection_.commit();
    } catch (...) {
        // a failed COMMIT ends the transaction without its work
        connection_.transactionEnded(false);
        throw;
    }
    connection_.transactionEnded(true);
}

}  // namespace pp::db

namespace pp::db {

Savepoint::Savepoint(Connection& connection) : connection_(connection), active_(connection.inTransaction()) {
    static int counter = 0;
    if (active_) {
        name_ = QStringLiteral("pp_sp_%1").arg(++counter);
        connection_.exec(QStringLiteral("SAVEPOINT ") + name_);
    }
}

Savepoint::~Savepoint() {
    if (!active_) return;
    try {
        connection_.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name_);
        // ROLLBACK TO keeps the savepoint defined, so it is released too.
        connection_.exec(QStringLiteral("RELEASE SAVEPOINT ") + name_);
    } catch (...) {
    }
}

void Savepoint::release() {
    if (!active_) return;
    // Cleared before the statement so that a failing RELEASE is not followed by a rollback in the
    // destructor.
    active_ = false;
    connection_.exec(QStringLiteral("RELEASE SAVEPOINT ") + name_);
}

}  // namespace pp::db
