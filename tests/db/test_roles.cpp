// The rights role is reached only through the role password: an ERP login
// holds no standing membership in norda_user, and a session that enabled
// the role cannot hand itself another company or screen right.
#include <gtest/gtest.h>

#include "platform/connection.h"
#include "platform/db_error.h"
#include "support/test_database.h"

using namespace pp;

namespace {

// A plain login of an ERP user, as psql would open it: no password check.
db::ConnectionPtr loginSemPapel(const test::TestDb& db, const QString& user) {
    db::ConnectionParams p;
    p.server = db.serverName();
    p.user = user;
    p.password = test::ClusterSettings::get().password(user);
    return db::Connection::open(p);  // rolePassword null: the role is not enabled
}

QString sqlState(const db::Connection& c, const QString& sql) {
    try {
        c.exec(sql);
    } catch (const db::DbError& e) {
        return e.sqlState();
    }
    return QStringLiteral("ok");
}

long long membrosDoPapel(const test::TestDb& db) {
    return db.admin()
        ->scalar(
            "SELECT count(*) FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid AND g.rolname = 'norda_user'"
            " JOIN pg_roles u ON u.oid = m.member WHERE u.rolname IN ('PLANEJADOR','SUPERVISOR','OPERADOR','CONSULTA')")
        .toLongLong();
}

}  // namespace

TEST(PapelTest, ALoginThatSkipsThePasswordCheckReadsAndWritesNothing) {
    test::TestDb db;
    auto c = loginSemPapel(db, "CONSULTA");
    EXPECT_EQ(sqlState(*c, "SET ROLE norda_user"), "42501");
    const struct {
        const char* sql;
    } casos[] = {
        {"SELECT count(*) FROM norda_pcp.tabela_pcp"},
        {"UPDATE norda_pcp.tabela_pcp SET situacao = 'A' WHERE situacao = 'C'"},
        {"SELECT pkg_tabela_pcp.reabrir_ordem_producao(1, NULL)"},
        {"INSERT INTO norda.log_norda (usuario, data, form, action) VALUES ('SUPERVISOR', now(), 'x', 'y')"},
        {"SELECT senha FROM norda_mat.integracao_api"},
        {"SELECT codigo_empresa FROM norda.empresas_permitidas"},
        {"INSERT INTO norda.permissao_empresa VALUES ('CONSULTA', 2)"},
    };
    for (const auto& caso : casos) EXPECT_EQ(sqlState(*c, caso.sql), "42501") << caso.sql;

    // a wrong password enables nothing either
    c->begin();
    EXPECT_THROW(c->exec("SELECT norda.habilita_papel('errada')"), db::DbError);
    c->rollback();
    EXPECT_EQ(sqlState(*c, "SET ROLE norda_user"), "42501");
}

TEST(PapelTest, WithThePasswordTheSessionWorksAndNoMembershipIsLeftBehind) {
    test::TestDb db;
    auto c = db.connect("CONSULTA");
    EXPECT_EQ(c->scalar("SELECT current_user").toString(), "norda_user");
    EXPECT_GT(c->scalar("SELECT count(*) FROM norda_pcp.tabela_pcp").toLongLong(), 0);
    // still enabled after later transactions, commits and rollbacks
    c->begin();
    c->exec("SELECT 1");
    c->rollback();
    EXPECT_GT(c->scalar("SELECT count(*) FROM norda_pcp.tabela_pcp").toLongLong(), 0);
    // the grant lived only inside the enabling transaction
    EXPECT_EQ(membrosDoPapel(db), 0);
    EXPECT_EQ(db.admin()->scalar("SELECT count(*) FROM norda.papel_habilitado").toLongLong(), 0);
    auto outra = loginSemPapel(db, "CONSULTA");
    EXPECT_EQ(sqlState(*outra, "SET ROLE norda_user"), "42501");

    // habilita_papel outside a transaction of the caller's: the grant is
    // gone before SET ROLE, which fails
    auto semTransacao = loginSemPapel(db, "PLANEJADOR");
    semTransacao->exec("SELECT norda.habilita_papel(:s)", {{"s", test::ClusterSettings::get().rolePassword}});
    EXPECT_EQ(sqlState(*semTransacao, "SET ROLE norda_user"), "42501");
    EXPECT_EQ(membrosDoPapel(db), 0);
}

TEST(PapelTest, NoUserGivesItselfAnotherCompanyOrAScreenRight) {
    test::TestDb db;
    auto c = db.connect("OPERADOR");
    const long long antes = c->scalar("SELECT count(*) FROM norda.empresas_permitidas").toLongLong();
    EXPECT_EQ(sqlState(*c, "INSERT INTO norda.permissao_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 2)"),
              "42501");
    EXPECT_EQ(sqlState(*c, "UPDATE norda.permissao_empresa SET codigo_empresa = 2 WHERE usuario = 'OPERADOR'"),
              "42501");
    EXPECT_EQ(sqlState(*c, "DELETE FROM norda.direito_tela WHERE usuario = 'OPERADOR'"), "42501");
    EXPECT_EQ(sqlState(*c, "INSERT INTO norda.direito_tela (usuario, tela) VALUES ('OPERADOR', '9999')"), "42501");
    EXPECT_EQ(c->scalar("SELECT count(*) FROM norda.empresas_permitidas").toLongLong(), antes);
}
