/*
 * Wraps a libpq connection: opens or adopts the handle, runs statements with named parameters and
 * turns failures into DbError. exec is the central path: names are translated to positions, values
 * are bound as typed buffers, and the libpq result is handed to a Result. Transaction commands and
 * scalar go through it too, while execScript uses the plain protocol. Actions queued during a
 * transaction scope wait until transactionEnded runs one list and discards the other.
 */
#include "platform/connection.h"

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <charconv>
#include <string>
#include <vector>

#include "platform/db_error.h"

namespace pp::db {

namespace {

// PostgreSQL's fixed type identifiers. Sending kUnknown leaves the server to infer the parameter's
// type from the statement, which is why null parameters often need a CAST in the SQL.
enum : Oid { kUnknown = 0, kBytea = 17, kInt8 = 20, kDate = 1082, kTimestamp = 1114, kTime = 1083, kNumeric = 1700 };

struct BoundValue {
    Oid type = kUnknown;
    bool null = true;
    bool binary = false;
    std::string data;
};

std::string shortestDouble(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Oracle keeps '' as NULL; binding an empty text as NULL keeps rules written
// for that working. Whole numbers go as int8, decimals as numeric (so that a
// numeric key column still uses its index), dates as date/timestamp.
BoundValue bind(const QVariant& v) {
    BoundValue b;
    if (!v.isValid() || v.isNull()) return b;
    b.null = false;
    switch (v.metaType().id()) {
        case QMetaType::Bool:
            b.type = kInt8;
            b.data = v.toBool() ? "1" : "0";
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::UChar:
            b.type = kInt8;
            b.data = std::to_string(v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            b.type = kNumeric;
            b.data = shortestDouble(v.toDouble());
            break;
        case QMetaType::QDate:
            b.type = kDate;
            b.data = v.toDate().toString(Qt::ISODate).toStdString();
            break;
        case QMetaType::QDateTime:
            b.type = kTimestamp;
            // Sends the clock reading the value holds, to the millisecond and without an offset,
            // since the target type has no time zone.
            b.data = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
            break;
        case QMetaType::QTime:
            b.type = kTime;
            b.data = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
            break;
        case QMetaType::QByteArray:
            b.type = kBytea;
            // Binary format carries the bytes unescaped, zero bytes included. An empty array stays
            // an empty value and doesn't become NULL like an empty text.
            b.binary = true;
            b.data = v.toByteArray().toStdString();
            break;
        default: {
            const QString s = v.toString();
            // A variant holding an empty string can pass the null test at the top, so the text
            // itself is checked here.
            if (s.isEmpty()) {
                b.null = true;
                return b;
            }
            b.data = s.toStdString();
        }
    }
    return b;
}

// Takes over res and clears it, so callers must not touch it afterwards. The texts are copied into
// QStrings first because libpq frees them with the result. Without a result, the connection's last
// error is used.
[[noreturn]] void throwResultError(pg_result* res, pg_conn* conn, const QString& statement) {
    QString raw, state, message;
    if (res) {
        char* verbose = PQresultVerboseErrorMessage(res, PQERRORS_VERBOSE, PQSHOW_CONTEXT_ERRORS);
        raw = QString::fromUtf8(verbose ? verbose : "").trimmed();
        if (verbose) PQfreemem(verbose);
        state = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        message = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        PQclear(res);
    }
    if (raw.isEmpty()) raw = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (message.isEmpty()) message = raw;
    throw DbError(raw, state, message, statement);
}

}  // namespace

// Splits from the right: the database is cut off at the last slash, then the port at the last
// colon. "name:5433/base" gives base, then 5433, then name; a part that is absent stays empty.
ServerAddress parseServerName(const QString& server) {
    ServerAddress a;
    QString rest = server.trimmed();
    const int slash = rest.lastIndexOf(u'/');
    if (slash >= 0) {
        a.database = rest.mid(slash + 1);
        rest = rest.left(slash);
    }
    const int colon = rest.lastIndexOf(u':');
    if (colon >= 0) {
        a.port = rest.mid(colon + 1);
        rest = rest.left(colon);
    }
    a.host = rest;
    return a;
}

std::shared_ptr<Connection> Connection::adopt(pg_conn* handle) {
    return std::shared_ptr<Connection>(new Connection(handle, false));
}

std::shared_ptr<Connection> Connection::open(const ConnectionParams& p) {
    const ServerAddress address = parseServerName(p.server);
    // Separate keyword values: nothing typed by a user is parsed as a
    // connection string.
    const std::string host = address.host.toStdString(), port = address.port.toStdString(),
                      dbname = address.database.toStdString(), user = p.user.toStdString(),
                      password = p.password.toStdString(),
                      timeout = std::to_string(p.connectTimeoutSeconds > 0 ? p.connectTimeoutSeconds : 10),
                      app = p.applicationName.toStdString();
    // These vectors hold pointers into the strings above, which must therefore outlive the connect
    // call.
    std::vector<const char*> keys, values;
    auto add = [&](const char* k, const std::string& v) {
        // Leaving an empty setting out lets libpq apply its own default or environment variable.
        if (v.empty()) return;
        keys.push_back(k);
        values.push_back(v.c_str());
    };
    add("host", host);
    add("port", port);
    add("dbname", dbname);
    add("user", user);
    add("password", password);
    add("connect_timeout", timeout);
    add("application_name", app);
    const std::string options =
        p.lockTimeoutSeconds > 0 ? "-c lock_timeout=" + std::to_string(p.lockTimeoutSeconds) + "s" : std::string();
    add("options", options);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The final 0 stops libpq from expanding the database name as a connection string.
    pg_conn* conn = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        const QString text = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("out of memory");
        // A failed attempt still returns a handle that must be finished, and its error text
        // belongs to it, so the text is copied first.
        if (conn) PQfinish(conn);
        throw DbError(text, QStringLiteral("08001"), text, QString());
    }
    PQsetClientEncoding(conn, "UTF8");
    // From here the shared pointer owns the handle, so an exception from enableSessionRole closes
    // the connection.
    auto connection = std::shared_ptr<Connection>(new Connection(conn, true));
    // A null password skips the role altogether; an empty one still enables it.
    if (!p.rolePassword.isNull()) enableSessionRole(*connection, p.rolePassword);
    return connection;
}

Connection::~Connection() {
    // An adopted handle remains its provider's to close.
    if (owned_ && handle_) PQfinish(handle_);
}

Result Connection::exec(const QString& sql, const Params& params) const {
    const TranslatedSql t = translateNamedParams(sql);
    std::vector<BoundValue> bound;
    bound.reserve(t.names.size());
    for (const QString& name : t.names) bound.push_back(bind(params.value(name)));
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    // values points into bound, so bound must not be resized or destroyed before PQexecParams
    // returns.
    for (const BoundValue& b : bound) {
        types.push_back(b.type);
        values.push_back(b.null ? nullptr : b.data.data());
        lengths.push_back(static_cast<int>(b.data.size()));
        formats.push_back(b.binary ? 1 : 0);
    }
    const QByteArray text = t.sql.toUtf8();
    // The last 0 asks for results in text format. This call accepts one command only; several in
    // one text need execScript.
    pg_result* res = PQexecParams(handle_, text.constData(), static_cast<int>(bound.size()), types.data(),
                                  values.data(), lengths.data(), formats.data(), 0);
    const ExecStatusType status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throwResultError(res, handle_, sql);
    return Result(res);
}

void Connection::execScript(const QString& sql) const {
    pg_result* res = PQexec(handle_, sql.toUtf8().constData());
    const ExecStatusType status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throwResultError(res, handle_, sql);
    PQclear(res);
    // PQexec returns only the last result; earlier ones were consumed by libpq
}

QVariant Connection::scalar(const QString& sql, const Params& params) const {
    const Result r = exec(sql, params);
    return r.rowCount() > 0 && r.columnCount() > 0 ? r.value(0, 0) : QVariant();
}

bool Connection::inTransaction() const {
    // A failed transaction counts as open because it still needs a rollback. A broken connection
    // reports an unknown state and so gives false.
    const PGTransactionStatusType s = PQtransactionStatus(handle_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

// The server answers COMMIT on a failed transaction with a rollback and no error, so this state
// must be asked for before committing.
bool Connection::transactionFailed() const { return PQtransactionStatus(handle_) == PQTRANS_INERROR; }

void Connection::begin() const { exec(QStringLiteral("BEGIN")); }
void Connection::commit() const { exec(QStringLiteral("COMMIT")); }
void Connection::rollback() const { exec(QStringLiteral("ROLLBACK")); }

void enableSessionRole(const Connection& connection, const QString& rolePassword) {
    // Inside a caller's transaction, ending it or rolling it back is left to the caller.
    const bool own = !connection.inTransaction();
    if (own) connection.begin();
    try {
        connection.exec(
            QStringLiteral("SELECT norda.habilita_papel(:senha)"),
            {{QStringLiteral("senha"), rolePassword.isEmpty() ? QVariant(QString()) : QVariant(rolePassword)}});
        connection.exec(QStringLiteral("SET ROLE norda_user"));
        if (own) connection.commit();
    } catch (...) {
        // A failure of the rollback is swallowed so that the original exception is the one
        // rethrown.
        if (own && connection.inTransaction()) {
            try {
                connection.rollback();
            } catch (...) {
            }
        }
        throw;
    }
    connection.exec(QStringLiteral("SELECT norda.set_nls_parameters()"));
}

// Without an open scope there is no commit to wait for, so the action runs at once and its
// exceptions reach the caller.
void Connection::afterCommit(std::function<void()> action) {
    if (scopeDepth_ > 0)
        afterCommit_.push_back(std::move(action));
    else
        action();
}

void Connection::afterRollback(std::function<void()> action) {
    // Outside a scope nothing can be rolled back, so the action is dropped.
    if (scopeDepth_ > 0) afterRollback_.push_back(std::move(action));
}

void Connection::transactionEnded(bool committed) {
    std::vector<std::function<void()>> run;
    // Emptying the member list before running lets an action register new ones without disturbing
    // this loop.
    run.swap(committed ? afterCommit_ : afterRollback_);
    (committed ? afterRollback_ : afterCommit_).clear();
    for (auto& action : run) {
        try {
            action();
        } catch (...) {
            // an action reports its own failures; the transaction has ended
        }
    }
}

}  // namespace pp::db
