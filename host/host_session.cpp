/*
 * Reads the connection settings from an INI file and keeps one libpq connection that is set up for
 * the ERP user. HostSettings::read must succeed first; open then connects, enables the role and
 * sets language parameters, company and screen, stopping at the first failure. beginHandOver
 * starts a transaction and leaves it open, so the caller has to finish with commit or rollback on
 * the same connection. The SQL goes through exec, which leaves the first line of a server error in
 * error_ for the caller to print.
 */
#include "host/host_session.h"

#include <libpq-fe.h>

#include <QFileInfo>
#include <QSettings>
#include <QString>

bool HostSettings::read(const QString& iniPath, HostSettings& s, QString& error) {
    const QFileInfo file(iniPath);
    if (!file.exists()) {
        error = QStringLiteral("settings file %1 does not exist").arg(iniPath);
        return false;
    }
    if (!file.isFile() || !file.isReadable()) {
        error = QStringLiteral("settings file %1 cannot be read").arg(iniPath);
        return false;
    }
    QSettings ini(iniPath, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        error = QStringLiteral("settings file %1 is not a valid INI file").arg(iniPath);
        return false;
    }
    // Trimming is only for the emptiness test: a value of blanks is refused, but an accepted value
    // keeps its own spaces. The calls below are joined with &&, so the first missing key is the
    // one named in the error.
    auto required = [&](const char* key, QString& value) {
        value = ini.value(QLatin1String(key)).toString();
        if (value.trimmed().isEmpty()) {
            error = QStringLiteral("settings file %1 has no value for %2").arg(iniPath, QLatin1String(key));
            return false;
        }
        return true;
    };
    // A missing key takes the fallback, while a key that is present must hold an integer: no
    // "company" line gives 1, "company=12" gives 12, and an empty "company=" is an error.
    auto number = [&](const char* key, int fallback, int& value) {
        const QVariant v = ini.value(QLatin1String(key));
        if (!v.isValid()) {
            value = fallback;
            return true;
        }
        bool ok = false;
        value = v.toString().trimmed().toInt(&ok);
        if (!ok) error = QStringLiteral("settings file %1: %2 is not a number").arg(iniPath, QLatin1String(key));
        return ok;
    };
    return required("database/server", s.server) && required("database/user", s.user) &&
           required("database/password", s.password) && required("database/role_password", s.rolePassword) &&
           number("database/company", 1, s.company) && number("database/language", 1, s.language);
}

HostSession::~HostSession() {
    if (conn_) PQfinish(conn_);
}

bool HostSession::exec(const char* sql, int nParams, const char* const* values) {
    // No parameter types are given, so the server infers them, which is why the numeric arguments
    // carry a cast in the SQL. Values and results travel as text. A null result counts as a fatal
    // error in PQresultStatus, and PQclear accepts it.
    PGresult* r = PQexecParams(conn_, sql, nParams, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) error_ = QString::fromUtf8(PQresultErrorMessage(r)).trimmed().section(u'\n', 0, 0);
    PQclear(r);
    return ok;
}

bool HostSession::open(const HostSettings& s) {
    QString rest = s.server;
    QString host, port, db;
    // The text is cut from the right: "db1:5433/erp" gives database "erp", then port "5433", then
    // host "db1". A part that is absent stays empty, and libpq treats an empty value as not given
    // and uses its default.
    const int slash = rest.lastIndexOf(u'/');
    if (slash >= 0) {
        db = rest.mid(slash + 1);
        rest = rest.left(slash);
    }
    const int colon = rest.lastIndexOf(u':');
    if (colon >= 0) {
        port = rest.mid(colon + 1);
        rest = rest.left(colon);
    }
    host = rest;
    const QByteArray h = host.toUtf8(), p = port.toUtf8(), d = db.toUtf8(), u = s.user.toUtf8(),
                     pw = s.password.toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "password", "application_name", nullptr};
    const char* values[] = {h.constData(),  p.constData(), d.constData(), u.constData(),
                            pw.constData(), "erp-host",    nullptr};
    conn_ = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn_) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        if (text.contains(QLatin1String("password authentication failed")) ||
            text.contains(QLatin1String("no password supplied")))
            error_ = QStringLiteral("login refused for user %1: wrong password").arg(s.user);
        else if (text.contains(QLatin1String("does not exist")))
            error_ = QStringLiteral("login refused: %1").arg(text.section(u'\n', 0, 0).section(QLatin1String("FATAL:"), -1).trimmed());
        else
            error_ = QStringLiteral("cannot reach the database server %1: %2")
                         .arg(s.server, text.section(u'\n', 0, 0).section(QLatin1String("failed:"), -1).trimmed());
        return false;
    }
    PQsetClientEncoding(conn_, "UTF8");
    const QByteArray role = s.rolePassword.toUtf8(), company = QByteArray::number(s.company),
                     screen = s.screen.toUtf8();
    const char* roleArgs[] = {role.constData()};
    const char* companyArgs[] = {company.constData()};
    const char* screenArgs[] = {screen.constData()};
    // The membership in the rights role exists only inside the transaction
    // that checks the password, so SET ROLE goes in the same one.
    if (!exec("BEGIN")) return false;
    if (!exec("SELECT norda.habilita_papel($1)", 1, roleArgs) || !exec("SET ROLE norda_user") || !exec("COMMIT")) {
        // The cause is saved because a failing ROLLBACK would overwrite error_. The rollback also
        // takes back a SET ROLE made in this transaction.
        const QString cause = error_;
        exec("ROLLBACK");
        error_ = cause.contains(QLatin1String("NORDA_USER")) ? QStringLiteral("the role password was refused")
                                                              : QStringLiteral("cannot enable the role: ") + cause;
        return false;
    }
    if (!exec("SELECT norda.set_nls_parameters()")) return false;
    if (!exec("SELECT pkg_norda.set_empresa($1::numeric)", 1, companyArgs)) {
        error_ = QStringLiteral("company %1 refused: %2").arg(s.company).arg(error_);
        return false;
    }
    return exec("SELECT pkg_norda.set_tela($1)", 1, screenArgs);
}

bool HostSession::beginHandOver(const HostSettings& s) {
    if (!exec("BEGIN")) return false;
    const QByteArray language = QByteArray::number(s.language), server = s.server.toUtf8(), user = s.user.toUtf8(),
                     password = s.password.toUtf8(), company = QByteArray::number(s.company);
    // The rows hold references to the byte arrays above, which must outlive the loop. They are
    // numbered from 1 in the order listed, so the language row gets n_value 1 and the company row
    // 5. A failed INSERT returns with the transaction still open.
    const struct {
        const char* name;
        const QByteArray& value;
    } rows[] = {{"*BDE*LANGUAGE", language},
                {"*BDE*SERVER NAME", server},
                {"*BDE*USER NAME", user},
                {"*BDE*PASSWORD", password},
                {"*BDE*DEFAULT COMPANY", company}};
    int order = 1;
    for (const auto& row : rows) {
        const QByteArray n = QByteArray::number(order++);
        const char* args[] = {row.name, row.value.constData(), n.constData()};
        if (!exec("INSERT INTO norda.norda_session (name, c_value, n_value) VALUES ($1, $2, $3::numeric)", 3, args))
            return false;
    }
    return true;
}

bool HostSession::commit() { return exec("COMMIT"); }
bool HostSession::rollback() { return exec("ROLLBACK"); }
