#pragma once
// A loaded library synchronised with a test database session, as the host
// leaves it after DBSync.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QStringList>

#include "bridge/library.h"
#include "platform/connection.h"
#include "platform/installation_settings.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"

namespace pp::test {

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallationSettings settings;
        settings.rolePassword = ClusterSettings::get().rolePassword;
        InstallationSettings::set(settings);
        LibraryLoad();
        handle = db.connectRaw();
        session = db::Connection::adopt(handle);
    }
    void TearDown() override {
        LibExit();
        setLocalClock({});
        session.reset();
        PQfinish(handle);
    }
    // Writes hand-over rows (name, value) in order, as the host does.
    void handOver(const QList<QPair<QString, QString>>& rows) {
        int order = 1;
        for (const auto& [name, value] : rows)
            session->exec("insert into norda.norda_session (name, c_value, n_value) values (:n, :v, :o)",
                          {{"n", name}, {"v", value}, {"o", order++}});
    }
    // The full hand-over of the ERP user PLANEJADOR on this database.
    void standardHandOver(const QString& language = "1") {
        handOver({{"*BDE*LANGUAGE", language},
                  {"*BDE*SERVER NAME", db.serverName()},
                  {"*BDE*USER NAME", "PLANEJADOR"},
                  {"*BDE*PASSWORD", ClusterSettings::get().password("PLANEJADOR")},
                  {"*BDE*DEFAULT COMPANY", "1"}});
    }

    TestDb db;
    ScriptedMessages messages;
    pg_conn* handle = nullptr;
    db::ConnectionPtr session;
};

}  // namespace pp::test
