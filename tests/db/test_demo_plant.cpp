// The demo plant the template database carries: every state an order can
// be in, on live dates, with the set-up the screens need.
#include <gtest/gtest.h>

#include <QStringList>

#include "support/lista_ordens_consulta.h"
#include "support/test_database.h"

using namespace pp;

// Checks the demo data that a test database starts out with, in two tests that each open their own
// TestDb and change no table. The first one counts production orders by state and programming
// month in a single aggregate query, then looks for the display texts among the rows that
// listaOrdens returns. The second one connects under several user names, because the data under
// test is filtered by the login, and compares visible lines, screen flags and set-up rows. Minimum
// counts leave room for more demo data, while the checks for equality must be changed together
// with it.
TEST(DemoPlantTest, OrdersInEveryStateAroundToday) {
    test::TestDb db;
    auto conn = db.connect();
    // One aggregate gives a single row, read below by alias. The states overlap: an order with
    // situacao 'A', liberado 1 and a date in the current month counts as producing, released and
    // this_month. The programming dates do not overlap: generic, before, this_month and after add
    // up to total, because a null date fails the three comparisons.
    const auto r = conn->exec(R"(
      SELECT count(*) total,
             count(*) FILTER (WHERE situacao IN ('A', 'P') AND data_encerramento IS NULL) producing,
             count(*) FILTER (WHERE situacao = 'W') approval,
             count(*) FILTER (WHERE situacao = 'C' AND data_encerramento IS NOT NULL AND data_fechamento IS NULL
                                AND data_finalizacao_consumo IS NULL) ended,
             count(*) FILTER (WHERE data_finalizacao_consumo IS NOT NULL AND data_fechamento IS NULL) consumption_ended,
             count(*) FILTER (WHERE data_fechamento IS NOT NULL AND usuario_fechamento IS NOT NULL) closed,
             count(*) FILTER (WHERE situacao = 'X') cancelled,
             count(*) FILTER (WHERE liberado = 1) released,
             count(*) FILTER (WHERE liberado = 0 AND situacao = 'A') not_released,
             count(*) FILTER (WHERE data_programacao IS NULL) generic,
             count(*) FILTER (WHERE id_tabela_pcp_mae IS NOT NULL) in_mother,
             count(*) FILTER (WHERE data_programacao >= date_trunc('month', current_date)
                                AND data_programacao < date_trunc('month', current_date) + interval '1 month') this_month,
             count(*) FILTER (WHERE data_programacao < date_trunc('month', current_date)) before,
             count(*) FILTER (WHERE data_programacao >= date_trunc('month', current_date) + interval '1 month') after,
             (SELECT count(*) FROM norda_pcp.tabela_pcp_encerramento WHERE tipo_encerramento = 'E') partial_closures,
             (SELECT count(DISTINCT tipo_processo) FROM norda_pcp.linha_producao WHERE ativa = 1) process_types,
             (SELECT count(*) FROM norda_pcp.tabela_pcp_mae) mothers
        FROM norda_pcp.tabela_pcp)");
    EXPECT_GE(r.value(0, "total").toLongLong(), 250);
    // These names must match the aliases of the query. EXPECT_GT lets the loop go on, so one run
    // names all the empty states.
    for (const char* estado :
         {"producing", "approval", "ended", "consumption_ended", "closed", "cancelled", "released", "not_released",
          "generic", "in_mother", "this_month", "before", "after", "partial_closures", "mothers"})
        EXPECT_GT(r.value(0, estado).toLongLong(), 0) << estado;
    // Counts distinct types over active lines, so switching off the last active line of a type
    // breaks it too.
    EXPECT_EQ(r.value(0, "process_types").toLongLong(), 6);  // D, M, T, E, I and external processing (B)

    // the lists' display situations all occur on industrialised orders
    const auto s = test::listaOrdens(*conn);
    QStringList vistas;
    for (int i = 0; i < s.rowCount(); ++i)
        if (s.value(i, "origem").toString() == "I") vistas << s.value(i, "situacao_tabela_pcp").toString();
    for (const char* v : {"Ativa", "Desativada", "Programada", "Encerrada", "Fechada"})
        EXPECT_TRUE(vistas.contains(v)) << v;
}

TEST(DemoPlantTest, UsersSeeTheirLinesAndRights) {
    test::TestDb db;
    // Each call opens its own connection, since the query filters on session_user. current_user
    // would not do: once the role is enabled it is norda_user for any login. A line counts when it
    // is active, assigned to the user and of a permitted company.
    auto linhas = [&](const QString& usuario) {
        return db.connect(usuario)
            ->scalar(
                "SELECT count(*) FROM norda_pcp.linha_producao l"
                " JOIN norda_pcp.usuario_linha_producao u ON u.id_linha_producao = l.id_linha_producao"
                " WHERE l.ativa = 1 AND u.usuario = trim(session_user)"
                " AND l.codigo_empresa IN (SELECT codigo_empresa FROM norda.empresas_permitidas)")
            .toLongLong();
    };
    EXPECT_GE(linhas("PLANEJADOR"), 8);
    EXPECT_GE(linhas("SUPERVISOR"), 8);
    EXPECT_EQ(linhas("CONSULTA"), 0);

    auto consulta = db.connect("CONSULTA");
    // The screen is set on the same connection that reads the three flags afterwards.
    consulta->exec("SELECT pkg_norda.set_tela('7173')");
    const auto r = consulta->exec(
        "SELECT pkg_norda.get_no_insert() i, pkg_norda.get_no_update() u,"
        " pkg_norda.get_no_delete() d");
    EXPECT_EQ(r.value(0, "i").toInt(), 1);
    EXPECT_EQ(r.value(0, "u").toInt(), 1);
    EXPECT_EQ(r.value(0, "d").toInt(), 1);
    auto planejador = db.connect("PLANEJADOR");
    EXPECT_EQ(planejador->scalar("SELECT count(*) FROM norda.config_norda").toLongLong(), 1);
    EXPECT_EQ(planejador->scalar("SELECT count(*) FROM norda_pcp.parametros").toLongLong(), 2);
    // The employee row is found by its username being equal to the login name.
    EXPECT_EQ(planejador
                  ->scalar("SELECT encerrar_ordem_producao FROM norda_rh.funcionario"
                           " WHERE username = session_user")
                  .toInt(),
              1);
    EXPECT_EQ(planejador->scalar("SELECT count(*) FROM norda_fis.empresa WHERE logotipo IS NOT NULL").toLongLong(), 2);
}
