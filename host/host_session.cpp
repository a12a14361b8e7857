#include "host/host_session.h"

#include <libpq-fe.h>

#include <QSettings>
#include <QString>

HostSettings HostSettings::read(const QString& iniPath) {
    QSettings ini(iniPath, QSettings::IniFormat);
    HostSettings s;
    s.server = ini.value(QStringLiteral("database/server")).toString();
    s.user = ini.value(QStringLiteral("database/user")).toString();
    s.password = ini.value(QStringLiteral("database/password")).toString();
    s.rolePassword = ini.value(QStringLiteral("database/role_password")).toString();
    s.company = ini.value(QStringLiteral("database/company"), 1).toInt();
    s.language = ini.value(QStringLiteral("database/language"), 1).toInt();
    return s;
}

HostSession::~HostSession() {
    if (conn_) PQfinish(conn_);
}

bool HostSession::exec(const char* sql, int nParams, const char* const* values) {
    PGresult* r = PQexecParams(conn_, sql, nParams, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) error_ = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    return ok;
}

bool HostSession::open(const HostSettings& s) {
    QString rest = s.server;
    QString host, port, db;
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
        error_ = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        return false;
    }
    PQsetClientEncoding(conn_, "UTF8");
    const QByteArray role = s.rolePassword.toUtf8(), company = QByteArray::number(s.company),
                     screen = s.screen.toUtf8();
    const char* roleArgs[] = {role.constData()};
    const char* companyArgs[] = {company.constData()};
    const char* screenArgs[] = {screen.constData()};
    return exec("SELECT norda.habilita_papel($1)", 1, roleArgs) && exec("SET ROLE norda_user") &&
           exec("SELECT norda.set_nls_parameters()") &&
           exec("SELECT pkg_norda.set_empresa($1::numeric)", 1, companyArgs) &&
           exec("SELECT pkg_norda.set_tela($1)", 1, screenArgs);
}

bool HostSession::beginHandOver(const HostSettings& s) {
    if (!exec("BEGIN")) return false;
    const QByteArray language = QByteArray::number(s.language), server = s.server.toUtf8(), user = s.user.toUtf8(),
                     password = s.password.toUtf8(), company = QByteArray::number(s.company);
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
