/*
 * Gives each TestDb its own database, copied from a template on creation and dropped on
 * destruction, and opens sessions on it. Connection details come from one settings file, read on
 * first use and shared by the whole process. Creating and dropping go through an administrator
 * session on the "postgres" database, because PostgreSQL cannot drop the database a session is
 * connected to. User sessions log in first, then get their role and company.
 */
#include "support/test_database.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <QSettings>
#include <atomic>
#include <stdexcept>

#include "platform/db_error.h"

namespace pp::test {

const ClusterSettings& ClusterSettings::get() {
    // Initialised once, even with several threads; if the lambda throws, the next call tries
    // again.
    static const ClusterSettings s = [] {
        ClusterSettings c;
        c.settingsFile = qEnvironmentVariable("PP_SETTINGS");
        if (c.settingsFile.isEmpty()) throw std::runtime_error("PP_SETTINGS is not set: run the tests through ctest");
        QSettings ini(c.settingsFile, QSettings::IniFormat);
        c.socketDir = ini.value("cluster/socket_dir").toString();
        c.port = ini.value("cluster/port").toString();
        c.templateName = ini.value("cluster/template").toString();
        c.rolePassword = ini.value("database/role_password").toString();
        return c;
    }();
    return s;
}

QString ClusterSettings::password(const QString& user) const {
    // Opens the file on each call; a user without an entry gets an empty password.
    QSettings ini(settingsFile, QSettings::IniFormat);
    return ini.value("passwords/" + user).toString();
}

namespace {
db::ConnectionPtr adminOn(const QString& database) {
    const auto& c = ClusterSettings::get();
    db::ConnectionParams p;
    // Folder, port and database in one string: "/tmp/pg", "5433" and "postgres" give
    // "/tmp/pg:5433/postgres".
    p.server = c.socketDir + ":" + c.port + "/" + database;
    p.user = QStringLiteral("postgres");
    return db::Connection::open(p);
}
}  // namespace

TestDb::TestDb() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test processes apart and the counter keeps databases within
    // one apart: process 4321 makes pp_t_4321_0, then pp_t_4321_1.
    name_ = QStringLiteral("pp_t_%1_%2").arg(getpid()).arg(counter++);
    auto admin = adminOn(QStringLiteral("postgres"));
    // An earlier process with the same id may have left a database of this name behind.
    admin->exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name_));
    admin->exec(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\" OWNER \"NORDA\"")
                    .arg(name_, ClusterSettings::get().templateName));
}

TestDb::~TestDb() {
    // An exception leaving a destructor would end the test program, so a failed drop just leaves
    // the database in place. FORCE disconnects sessions still open on it.
    try {
        adminOn(QStringLiteral("postgres"))
            ->exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name_));
    } catch (...) {
    }
}

QString TestDb::serverName() const {
    const auto& c = ClusterSettings::get();
    return c.socketDir + ":" + c.port + "/" + name_;
}

db::ConnectionPtr TestDb::connect(const QString& user, int company) const {
    db::ConnectionParams p;
    p.server = serverName();
    p.user = user;
    p.password = ClusterSettings::get().password(user);
    p.rolePassword = ClusterSettings::get().rolePassword;
    auto conn = db::Connection::open(p);
    conn->exec(QStringLiteral("SELECT pkg_norda.set_empresa(:e)"), {{"e", company}});
    return conn;
}

pg_conn* TestDb::connectRaw(const QString& user, int company) const {
    const auto& c = ClusterSettings::get();
    // These arrays own the bytes that values points to, so they must outlive the connect call.
    const QByteArray host = c.socketDir.toUtf8(), port = c.port.toUtf8(), db = name_.toUtf8(), u = user.toUtf8(),
                     pw = c.password(user).toUtf8();
    const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* values[] = {host.constData(), port.constData(), db.constData(), u.constData(), pw.constData(), nullptr};
    pg_conn* conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message belongs to the connection, so it is copied before PQfinish frees it; a
        // failed connection has to be finished too.
        const std::string err = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error(err);
    }
    auto adopted = db::Connection::adopt(conn);
    db::enableSessionRole(*adopted, c.rolePassword);
    adopted->exec(QStringLiteral("SELECT pkg_norda.set_empresa(:e)"), {{"e", company}});
    return conn;
}

db::ConnectionPtr TestDb::admin() const { return adminOn(name_); }

}  // namespace pp::test
