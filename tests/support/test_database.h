#pragma once
// Databases for tests: each TestDb is a fresh copy of the template database
// of the private cluster (tools/pgcluster.sh, db/load.sh), dropped when the
// TestDb goes away.
#include <QString>

#include "platform/connection.h"

struct pg_conn;

namespace pp::test {

struct ClusterSettings {
    QString socketDir;
    QString port;
    QString templateName;
    QString rolePassword;
    QString password(const QString& user) const;
    QString settingsFile;
    static const ClusterSettings& get();
};

class TestDb {
public:
    TestDb();
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    const QString& name() const { return name_; }
    // "SERVER NAME" of this database: socket folder:port/name
    QString serverName() const;

    // A session as an ERP user: logged in, role enabled, session settings
    // and company set, as the host hands it over.
    db::ConnectionPtr connect(const QString& user = QStringLiteral("PLANEJADOR"), int company = 1) const;
    // A raw libpq handle prepared like connect(); the caller finishes it.
    pg_conn* connectRaw(const QString& user = QStringLiteral("PLANEJADOR"), int company = 1) const;
    // The cluster's administrator on this database (fixtures, checks).
    db::ConnectionPtr admin() const;

private:
    QString name_;
};

}  // namespace pp::test
