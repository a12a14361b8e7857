#pragma once
// One command, one transaction: the outermost scope on a connection starts a
// transaction when none is open and commits it; scopes opened inside it join
// that transaction, so an inner step never commits half of an operation.
// A scope left without commit() (an exception) rolls back at the outermost
// level. Work that must wait for the real end of the transaction (a
// dataset's cache becomes "saved" only once the outermost commit went
// through) is queued with Connection::afterCommit/afterRollback and runs
// when the outermost scope ends.
//
// A transaction the scope begins waits at most the installation's
// lock_timeout for a row another session holds; the statement then fails
// with SQLSTATE 55P03 instead of freezing the screen.
#include "platform/connection.h"

namespace pp::db {

class TransactionScope {
public:
    explicit TransactionScope(Connection& connection);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Commits at the outermost level (also a transaction that was already
    // open when the scope began, as the ERP does); a no-op inside.
    void commit();
    bool outermost() const { return outermost_; }

private:
    Connection& connection_;
    bool outermost_;
    bool done_ = false;
};

}  // namespace pp::db

namespace pp::db {

// Lets one statement fail without spoiling an open transaction (PostgreSQL
// aborts the whole transaction on any error): inside a transaction the work
// runs under a savepoint that is rolled back on failure; outside one it
// runs as it is.
class Savepoint {
public:
    explicit Savepoint(Connection& connection);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void release();

private:
    Connection& connection_;
    bool active_;
    QString name_;
};

}  // namespace pp::db
