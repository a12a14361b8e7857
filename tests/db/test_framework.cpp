// Framework objects of the host database: per-session scratch rows keyed by
// the session (not by the reusable backend pid), hand-over secrets kept out
// of every table, and the append-only audit log.
#include <gtest/gtest.h>

#include "platform/connection.h"
#include "platform/db_error.h"
#include "support/test_database.h"

using namespace pp;

namespace {
// Plants and reads rows in the per-session tables and the audit log, looking at them from two
// sides: the sessions go through the views, the administrator through the base tables. Each pair
// holds the base table first and its view second, and the tests loop over the pairs so that the
// three tables get the same checks. linhasDeOutraSessao needs an administrator connection, as it
// writes pid and session key itself. The tests open sessions in a deliberate order, because
// starting one purges the rows of ended sessions.
const char* const kVisaoPorTabela[][2] = {
    {"norda.clausula_in_dados", "norda.clausula_in"},
    {"norda.norda_session_dados", "norda.norda_session"},
    {"norda_pcp.temp_item_consumo_sem_estoque_dados", "norda_pcp.temp_item_consumo_sem_estoque"},
};

// A row of each per-session table left by an earlier session with `pid`.
void linhasDeOutraSessao(const db::Connection& admin, long long pid) {
    // The key 'antiga' belongs to no running session, so the row can match a new session by pid
    // but not by session key.
    admin.exec("INSERT INTO norda.clausula_in_dados (pid, sessao, chave, numero) VALUES (:p, 'antiga', 7, 1)",
               {{"p", pid}});
    admin.exec(
        "INSERT INTO norda.norda_session_dados (pid, sessao, name, c_value, n_value)"
        " VALUES (:p, 'antiga', '*BDE*USER NAME', 'SUPERVISOR', 1)",
        {{"p", pid}});
    admin.exec(
        "INSERT INTO norda_pcp.temp_item_consumo_sem_estoque_dados (pid, sessao, codigo_material, qtde)"
        " VALUES (:p, 'antiga', 10, 1)",
        {{"p", pid}});
}
}  // namespace

TEST(SessaoTest, ANewSessionThatReusesAPidSeesNothingOfTheOldOne) {
    test::TestDb db;
    auto sessao = db.connect();
    const long long pid = sessao->scalar("SELECT pg_backend_pid()").toLongLong();
    // Planted after the session has started: its pid is not known earlier, and its own start would
    // be free to purge the rows.
    linhasDeOutraSessao(*db.admin(), pid);
    for (const auto& [tabela, visao] : kVisaoPorTabela)
        EXPECT_EQ(sessao->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(visao))).toLongLong(), 0) << visao;

    // its own rows it sees, and only them
    sessao->exec("INSERT INTO norda.clausula_in (chave, numero) VALUES (7, 2)");
    // The planted row has the same pid and the same chave 7, so a view that filtered by pid alone
    // would count 2 here.
    EXPECT_EQ(sessao->scalar("SELECT count(*) FROM norda.clausula_in").toLongLong(), 1);
    auto outra = db.connect();
    EXPECT_EQ(outra->scalar("SELECT count(*) FROM norda.clausula_in").toLongLong(), 0);
}

TEST(SessaoTest, RowsOfEndedSessionsArePurgedWhenASessionStarts) {
    test::TestDb db;
    auto admin = db.admin();
    linhasDeOutraSessao(*admin, -1);  // no backend has this pid
    auto viva = db.connect();
    // Written before the next session starts, so that its purge meets a row of a live session that
    // it has to spare.
    viva->exec("INSERT INTO norda.clausula_in (chave, numero) VALUES (3, 1)");
    db.connect();  // enabling the role purges
    // Counted in the base tables, since a view would hide the rows whether they were purged or
    // not.
    for (const auto& [tabela, visao] : kVisaoPorTabela)
        EXPECT_EQ(admin->scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE pid = -1").arg(QString::fromLatin1(tabela))).toLongLong(), 0)
            << tabela;
    EXPECT_EQ(viva->scalar("SELECT count(*) FROM norda.clausula_in").toLongLong(), 1) << "a live session keeps its rows";
}

TEST(SessaoTest, HandOverPasswordsNeverReachATable) {
    test::TestDb db;
    auto sessao = db.connect();
    sessao->begin();
    sessao->exec(
        "INSERT INTO norda.norda_session (name, c_value, n_value) VALUES ('*BDE*USER NAME', 'PLANEJADOR', 1),"
        " ('*BDE*PASSWORD', 'Segredo-123', 2), ('*BDE*LANGUAGE', '3', 3)");
    // n_value gives the order 1, 2, 3, which puts the password in row 1 of the result.
    const db::Result r = sessao->exec("SELECT name, c_value FROM norda.norda_session ORDER BY n_value");
    ASSERT_EQ(r.rowCount(), 3);
    EXPECT_EQ(r.value(1, 0).toString(), "*BDE*PASSWORD");
    EXPECT_EQ(r.value(1, 1).toString(), "Segredo-123");
    // written rows are visible to the administrator only for the other names
    EXPECT_EQ(sessao->scalar("SELECT count(*) FROM norda.norda_session WHERE name LIKE '%PASSWORD%'").toLongLong(), 1);
    // The delete has to reach the password too, although it is not stored with the other two rows.
    sessao->exec("DELETE FROM norda.norda_session WHERE name LIKE '*BDE*%'");
    EXPECT_EQ(sessao->scalar("SELECT count(*) FROM norda.norda_session").toLongLong(), 0);
    sessao->commit();
    // Read after the commit, as another connection cannot see uncommitted rows and would count 0
    // in any case.
    EXPECT_EQ(db.admin()->scalar("SELECT count(*) FROM norda.norda_session_dados").toLongLong(), 0);

    // a row of the hand-over written and kept: the password is in no table
    sessao->exec("INSERT INTO norda.norda_session (name, c_value, n_value) VALUES ('*BDE*PASSWORD', 'Segredo-123', 1)");
    EXPECT_EQ(db.admin()->scalar("SELECT count(*) FROM norda.norda_session_dados").toLongLong(), 0);
    EXPECT_EQ(sessao->scalar("SELECT c_value FROM norda.norda_session").toString(), "Segredo-123");
    EXPECT_EQ(db.connect()->scalar("SELECT count(*) FROM norda.norda_session").toLongLong(), 0);
}

TEST(LogAuditoriaTest, TheAuditLogIsAppendOnlyAndWrittenAsTheSessionUser) {
    test::TestDb db;
    auto sessao = db.connect("PLANEJADOR");
    sessao->exec("INSERT INTO norda.log_norda (data, form, action, observacao) VALUES (now(), 'F', 'A', 'o')");
    // The insert names no usuario, so the database filled in the login of the session.
    EXPECT_EQ(db.admin()->scalar("SELECT usuario FROM norda.log_norda").toString(), "PLANEJADOR");
    const char* const recusadas[] = {
        "UPDATE norda.log_norda SET observacao = 'outra'",
        "DELETE FROM norda.log_norda",
        "INSERT INTO norda.log_norda (usuario, data, form, action) VALUES ('SUPERVISOR', now(), 'F', 'A')",
    };
    // No transaction is open here, so one refused statement does not make the next fail merely
    // because the transaction was aborted.
    for (const char* sql : recusadas) EXPECT_THROW(sessao->exec(sql), db::DbError) << sql;
    // One row with its first text shows that none of the three refused statements left a trace.
    EXPECT_EQ(db.admin()->scalar("SELECT count(*) FROM norda.log_norda").toLongLong(), 1);
    EXPECT_EQ(db.admin()->scalar("SELECT observacao FROM norda.log_norda").toString(), "o");
}
