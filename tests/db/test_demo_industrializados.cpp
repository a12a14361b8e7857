// The demo plant's industrialised orders of today: what production control
// on lines 5 (with shifts) and 6 (without) starts from.
#include <gtest/gtest.h>

#include "order/rules/controle_producao_service.h"
#include "support/test_database.h"

using namespace pp;

TEST(DemoIndustrializadosTest, TodayOnBothLinesEveryStartingStateAndAnAutomaticConsumption) {
    test::TestDb db;
    auto conn = db.connect();
    // Both lines go through the same query; only the expected counts differ.
    for (long long linha : {5, 6}) {
        SCOPED_TRACE(linha);
        // The filters count five states over the same rows in one pass. An aggregate without GROUP
        // BY returns one row even when nothing matches, so reading row 0 below is valid and absent
        // orders show up as zeros. The match on current_date means the demo data must be dated on
        // the day the test runs.
        const auto r = conn->exec(
            "SELECT count(*) FILTER (WHERE liberado = 1 AND data_encerramento IS NULL AND situacao = 'A'"
            "                          AND NOT EXISTS (SELECT 1 FROM norda_pcp.historico_horas_tabela_pcp h"
            "                                           WHERE h.id_tabela_pcp = t.id_tabela_pcp)) nunca_iniciadas,"
            "       count(*) FILTER (WHERE ativa_entrada = 1 AND data_encerramento IS NULL) entrada_ativa,"
            "       count(*) FILTER (WHERE liberado = 0 AND situacao = 'A') nao_liberadas,"
            "       count(*) FILTER (WHERE situacao = 'W') aguardando,"
            "       count(*) FILTER (WHERE data_encerramento IS NOT NULL) encerradas"
            "  FROM norda_pcp.tabela_pcp t"
            " WHERE id_linha_producao = :l AND origem = 'I' AND data_programacao = current_date"
            "   AND descricao LIKE '% - controle %'",
            {{"l", linha}});
        EXPECT_EQ(r.value(0, "nunca_iniciadas").toLongLong(), linha == 5 ? 4 : 3);
        EXPECT_EQ(r.value(0, "entrada_ativa").toLongLong(), linha == 5 ? 2 : 3);
        EXPECT_EQ(r.value(0, "nao_liberadas").toLongLong(), 1);
        EXPECT_EQ(r.value(0, "aguardando").toLongLong(), 1);
        EXPECT_EQ(r.value(0, "encerradas").toLongLong(), 1);
    }
    // the order of automatic consumption finds its one destination on line 6
    const double consome = conn->scalar(
                                   "SELECT i.id_tabela_pcp FROM norda_pcp.item_tabela_pcp i JOIN norda_pcp.tabela_pcp t"
                                   "    ON t.id_tabela_pcp = i.id_tabela_pcp"
                                   " WHERE i.gera_consumo_auto_op_destino = 1 AND i.id_linha_producao_destino = 6"
                                   "   AND t.data_programacao = current_date")
                               .toDouble();
    // The id is used to load the order next, so the test ends here if none was found.
    ASSERT_GT(consome, 0);
    controle_producao::Servico s(*conn);
    const auto ordens = s.ordens({consome}, 5);
    // One id in must give one order out; first() on an empty list would be invalid.
    ASSERT_EQ(ordens.size(), 1);
    // The service has to carry over the item setting that the query above filtered on.
    EXPECT_TRUE(ordens.first().consumoAutomaticoDestino);
    // Exactly one match is required, since two would leave the destination open. The count is of
    // joined rows, so a product listed twice in the same order would also fail. The cast drops any
    // time of day before comparing with today.
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM norda_pcp.tabela_pcp t JOIN norda_pcp.ordem_producao mp"
                           "    ON mp.id_tabela_pcp = t.id_tabela_pcp AND mp.id_processo = 10"
                           " JOIN norda_ven.produto p ON p.sequencial_produto = mp.sequencial_produto"
                           " WHERE t.id_linha_producao = 6 AND p.codigo_produto = 2401 AND t.ativa_entrada = 1"
                           "   AND CAST(mp.data AS date) = current_date")
                  .toLongLong(),
              1);
}
