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
