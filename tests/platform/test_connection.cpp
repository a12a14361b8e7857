/*
 * Exercises the connection layer against a live PostgreSQL server, from login and parameter
 * binding to typed results, errors and transactions. Tests built on the fixture take their
 * sessions or server settings from its db member, send SQL through exec or scalar, and compare the
 * Qt values that come back. Server failures surface as db::DbError, so those tests call FAIL after
 * the statement that must throw. The final test only parses strings and needs no server.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>

#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/transaction.h"
#include "support/test_database.h"

using namespace pp;

class ConnectionTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so db is constructed afresh; the
    // transaction test relies on norda.log_norda starting with no rows.
    test::TestDb db;
};

TEST_F(ConnectionTest, ValuesAreTypedFromTheServerType) {
    auto c = db.connect();
    const auto r = c->exec(
        "select 42::bigint i, 1.5::numeric(10,2) n, 7::numeric(12) k, 'ã'::varchar t, "
        "date '2026-03-01' d, timestamp '2026-03-01 10:11:12' ts, '\\x0102'::bytea b, "
        "null::numeric z, true bo");
    EXPECT_EQ(r.value(0, "i").toLongLong(), 42);
    // The declared scale picks the type: numeric(10,2) arrives as Double, while numeric(12) has
    // scale 0 and arrives as LongLong.
    EXPECT_EQ(r.value(0, "n").metaType().id(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r.value(0, "n").toDouble(), 1.5);
    EXPECT_EQ(r.value(0, "k").metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(r.value(0, "t").toString(), QString::fromUtf8("ã"));
    EXPECT_EQ(r.value(0, "d").toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(r.value(0, "ts").toDateTime(), QDateTime(QDate(2026, 3, 1), QTime(10, 11, 12)));
    EXPECT_EQ(r.value(0, "b").toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_TRUE(r.value(0, "z").isNull());
    // The column type stays Float although the only value is null, so it can't be derived from the
    // value.
    EXPECT_EQ(r.columnType(r.columnIndex("z")), db::FieldType::Float);
    EXPECT_TRUE(r.value(0, "bo").toBool());
    EXPECT_EQ(r.columnIndex("TS"), 5) << "column lookup ignores case";
}

TEST_F(ConnectionTest, ParametersAreBoundTypedAndEmptyTextIsNull) {
    auto c = db.connect();
    // In :d::date the first colon starts a parameter and the double colon is a cast; both must
    // survive translation.
    const auto r = c->exec("select :a + 1 a, :d::date + 1 d, :t || '!' t, :e::text is null e, :n * 2 n, :dt dt, :q q",
                           {{"a", 41},
                            {"d", QDate(2026, 1, 31)},
                            {"t", "it's"},
                            {"e", QString("")},
                            {"n", 0.1},
                            {"dt", QDateTime(QDate(2026, 1, 1), QTime(8, 0))},
                            {"q", "a'); drop table x; --"}});
    EXPECT_EQ(r.value(0, "a").toLongLong(), 42);
    EXPECT_EQ(r.value(0, "d").toDate(), QDate(2026, 2, 1));
    EXPECT_EQ(r.value(0, "t").toString(), "it's!");
    // The empty QString is sent as null, so "is null" yields true.
    EXPECT_TRUE(r.value(0, "e").toBool());
    EXPECT_DOUBLE_EQ(r.value(0, "n").toDouble(), 0.2);
    EXPECT_EQ(r.value(0, "dt").toDateTime(), QDateTime(QDate(2026, 1, 1), QTime(8, 0)));
    // Quote and semicolon come back unchanged because the text is bound as a value, not spliced
    // into the statement.
    EXPECT_EQ(r.value(0, "q").toString(), "a'); drop table x; --");
}

TEST_F(ConnectionTest, ServerErrorsCarryMessageStateAndStatement) {
    auto c = db.connect();
    try {
        c->exec("select 1/0 from norda.config_norda union all select 1/0");
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.sqlState(), "22012");
        // The message has no severity prefix or state code; it matches only if the server reports
        // in English.
        EXPECT_EQ(e.message(), "division by zero");
        EXPECT_TRUE(e.rawText().contains("22012"));
        EXPECT_TRUE(e.statement().contains("1/0"));
    }
    // a raised error of our own server code is translated to its bare text
    try {
        c->exec("DO $$ BEGIN RAISE EXCEPTION 'Linha desativada!'; END $$");
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        // The raw text must keep enough detail for the server function to extract the bare
        // message. The session stays usable because the failed statement ran outside a transaction
        // block.
        EXPECT_EQ(c->scalar("select pkg_erro.mensagem_erro(:t)", {{"t", e.rawText()}}).toString(), "Linha desativada!");
        EXPECT_EQ(e.sqlState(), "P0001");
    }
}

TEST_F(ConnectionTest, WrongPasswordsAreRefusedWithoutShowingThem) {
    db::ConnectionParams p;
    p.server = db.serverName();
    p.user = "PLANEJADOR";
    p.password = "not-the-password-123";
    try {
        db::Connection::open(p);
        FAIL() << "connected with a wrong password";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.rawText().contains("not-the-password-123"));
    }
    // With the login password now right, only the role password can cause the refusal.
    p.password = test::ClusterSettings::get().password("PLANEJADOR");
    p.rolePassword = "wrong-role-password";
    EXPECT_THROW(db::Connection::open(p), db::DbError);
}

TEST_F(ConnectionTest, AdoptedHandleIsNeverClosed) {
    pg_conn* raw = db.connectRaw();
    {
        auto adopted = db::Connection::adopt(raw);
        EXPECT_EQ(adopted->scalar("select session_user").toString(), "PLANEJADOR");
    }
    // The wrapper is already destroyed here, yet the handle is still open, so the test must finish
    // it itself.
    EXPECT_EQ(PQstatus(raw), CONNECTION_OK);
    PQfinish(raw);
}

TEST_F(ConnectionTest, NestedScopesJoinTheOutermostTransaction) {
    auto c = db.connect();
    // A second session sees only committed rows, which makes it the witness for when the commit
    // really happens.
    auto other = db.connect();
    c->exec("create temp table t (x int)");
    {
        db::TransactionScope outer(*c);
        c->exec("insert into norda.log_norda (data) values (localtimestamp)");
        {
            db::TransactionScope inner(*c);
            c->exec("insert into norda.log_norda (data) values (localtimestamp)");
            inner.commit();  // joins: nothing committed yet
        }
        EXPECT_EQ(other->scalar("select count(*) from norda.log_norda").toLongLong(), 0);
        outer.commit();
    }
    EXPECT_EQ(other->scalar("select count(*) from norda.log_norda").toLongLong(), 2);
    try {
        db::TransactionScope outer(*c);
        c->exec("insert into norda.log_norda (data) values (localtimestamp)");
        // The error skips outer.commit(), and unwinding destroys the scope before the catch runs.
        // That rolls back the third insert, so the count stays at 2.
        c->exec("select 1/0");
        outer.commit();
    } catch (const db::DbError&) {
    }
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(other->scalar("select count(*) from norda.log_norda").toLongLong(), 2);
}

TEST(ServerName, SplitsHostPortAndDatabase) {
    // The host is itself a path with slashes, so the database name begins after the last slash,
    // not the first.
    const auto a = db::parseServerName("/tmp/pp-pg:5432/pp_demo");
    EXPECT_EQ(a.host, "/tmp/pp-pg");
    EXPECT_EQ(a.port, "5432");
    EXPECT_EQ(a.database, "pp_demo");
    const auto b = db::parseServerName("dbhost/erp");
    EXPECT_EQ(b.host, "dbhost");
    // A missing port is left empty rather than filled with a default.
    EXPECT_TRUE(b.port.isEmpty());
    EXPECT_EQ(b.database, "erp");
}
