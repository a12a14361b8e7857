// The large-data generator's SQL still fits the schema: a small run on a
// fresh database gives consistent orders, items, raw material and history.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "support/test_database.h"

using namespace pp;

// Reads the generator script from the source tree, sets its size to 400 orders, runs it as
// administrator on a new test database and checks the totals it leaves. One query counts the
// generated orders and their dependent rows, telling them from the demo's by ids above 10000000.
TEST(PerfGeneratorTest, SmallRunLoadsConsistentOrders) {
    QFile f(QStringLiteral(PP_SOURCE_DIR "/db/perf/generate.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString sql = QString::fromUtf8(f.readAll());
    // Replaces :n but spares a cast such as ::numeric, thanks to the lookbehind, and a longer name
    // such as :nome, thanks to the word boundary.
    sql.replace(QRegularExpression(QStringLiteral("(?<!:):n\\b")), QStringLiteral("400"));  // the psql variable

    test::TestDb db;
    auto admin = db.admin();
    admin->execScript(sql);
    const auto r = admin->exec(R"(
      SELECT count(*) orders,
             count(DISTINCT id_linha_producao) lines,
             max(data_programacao)::date - min(data_programacao)::date days,
             count(*) FILTER (WHERE data_fechamento IS NOT NULL) closed,
             (SELECT count(*) FROM norda_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp > 10000000) items,
             (SELECT count(*) FROM norda_pcp.ordem_producao o WHERE o.id_tabela_pcp > 10000000) raw_material,
             (SELECT count(*) FROM norda_pcp.item_tabela_pcp i
                LEFT JOIN norda_ven.produto p ON p.sequencial_produto = i.sequencial_produto
               WHERE i.id_tabela_pcp > 10000000 AND p.sequencial_produto IS NULL) items_without_product,
             (SELECT count(*) FROM norda_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp > 10000000) history
        FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp > 10000000)");
    EXPECT_EQ(r.value(0, "orders").toLongLong(), 400);
    EXPECT_EQ(r.value(0, "lines").toLongLong(), 40);
    // At least 1815 days, five years less ten days of slack.
    EXPECT_GE(r.value(0, "days").toLongLong(), 5 * 365 - 10);
    EXPECT_GT(r.value(0, "closed").toLongLong(), 0);
    // Two items and one raw material row for an average order.
    EXPECT_EQ(r.value(0, "items").toLongLong(), 800);
    EXPECT_EQ(r.value(0, "raw_material").toLongLong(), 400);
    // The left join finds items whose product does not exist.
    EXPECT_EQ(r.value(0, "items_without_product").toLongLong(), 0);
    EXPECT_GT(r.value(0, "history").toLongLong(), 0);
    // the admin session is back to normal checks afterwards
    EXPECT_EQ(admin->scalar("SHOW session_replication_role").toString(), "origin");
}
