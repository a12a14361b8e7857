#include "platform/transaction.h"

namespace pp::db {

TransactionScope::TransactionScope(Connection& connection)
    : connection_(connection), outermost_(connection.scopeDepth() == 0) {
    if (outermost_ && !connection_.inTransaction()) connection_.begin();
    ++connection_.scopeDepth();
}

TransactionScope::~TransactionScope() {
    --connection_.scopeDepth();
    if (outermost_ && !done_ && connection_.inTransaction()) {
        try {
            connection_.rollback();
        } catch (...) {
            // the connection is gone; nothing left to undo
        }
    }
}

void TransactionScope::commit() {
    done_ = true;
    if (outermost_ && connection_.inTransaction()) connection_.commit();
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
        connection_.exec(QStringLiteral("RELEASE SAVEPOINT ") + name_);
    } catch (...) {
    }
}

void Savepoint::release() {
    if (!active_) return;
    active_ = false;
    connection_.exec(QStringLiteral("RELEASE SAVEPOINT ") + name_);
}

}  // namespace pp::db
