// The demo plant has what the copy, the mother orders and the customer-order
// detail need to be tried by hand.
#include <gtest/gtest.h>

#include "order/rules/ordem_form_sql.h"
#include "platform/result.h"
#include "scheduling/lista_fixture.h"
#include "scheduling/rules/copia_ordem_rules.h"
#include "scheduling/rules/detalhe_encomenda_sql.h"

namespace pp::test {
namespace {

class DemoCopiaMaeTest : public ListaOrdensFixture {
protected:
    // Orders are found by description instead of a fixed id, so the demo data and the literals in
    // the test must match character for character, accents included.
    long long ordem(const char* descricao) const {
        return dbValue("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = :d", {{"d", descricao}})
            .toLongLong();
    }
    // The count goes to produtosForaDaFamilia together with the order, whose result has to tell
    // none, some and all apart.
    long long itens(long long op) const {
        return dbValue("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :t", {{"t", op}})
            .toLongLong();
    }
};

TEST_F(DemoCopiaMaeTest, OrdersToCopyMothersAndCustomerOrders) {
    const long long repetido = ordem("Desossa com produto repetido");
    // The demo order must repeat exactly one product; a second repeated one would fail here too.
    EXPECT_EQ(copia_ordem::produtosRepetidos(*session, repetido).size(), 1);
    const long long fora = ordem("Desossa fora da família de rendimento");
    EXPECT_TRUE(copia_ordem::produtosForaDaFamilia(*session, fora, itens(fora), true).todos());
    const long long parte = ordem("Desossa parcialmente fora da família");
    // Being neither none nor all proves the mixed case, which the order before it, wholly outside
    // the family, cannot show.
    const auto p = copia_ordem::produtosForaDaFamilia(*session, parte, itens(parte), true);
    EXPECT_FALSE(p.nenhum());
    EXPECT_FALSE(p.todos());

    // The offal mother: two orders, one more that may join, slaughter lots.
    const db::Result m = db.admin()->exec(
        "SELECT m.id_tabela_pcp_mae, m.data_programacao::date dia, m.codigo_empresa, m.id_familia,"
        "       (SELECT count(*) FROM norda_pcp.tabela_pcp t WHERE t.id_tabela_pcp_mae = m.id_tabela_pcp_mae) filhas,"
        "       (SELECT count(*) FROM norda_pcp.tabela_pcp t WHERE t.id_tabela_pcp_mae IS NULL"
        "          AND t.id_linha_producao = m.id_linha_producao AND t.id_familia = m.id_familia"
        "          AND t.data_programacao::date = m.data_programacao::date) livres"
        "  FROM norda_pcp.tabela_pcp_mae m WHERE m.id_linha_producao = 2");
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, "filhas").toLongLong(), 2);
    // Free orders have no mother yet but share her line, family and day. One is enough, so further
    // demo orders do not break the test.
    EXPECT_GE(m.value(0, "livres").toLongLong(), 1);
    // The mother's own day, company and family are the parameters, so slaughter lots must exist
    // for exactly that combination.
    EXPECT_GT(
        session
            ->exec(QString::fromUtf8(ordem_form_sql::EscalaAbate), {{"DATA_ABATE", m.value(0, "dia")},
                                                                    {"CODIGO_EMPRESA", m.value(0, "codigo_empresa")},
                                                                    {"ID_FAMILIA", m.value(0, "id_familia")}})
            .rowCount(),
        0);
    // The same condition for joining, applied to mother 901 by id. She is fixed in the join, so
    // the count is of free orders.
    EXPECT_GE(dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp t JOIN norda_pcp.tabela_pcp_mae m"
                      "  ON m.id_tabela_pcp_mae = 901 AND t.id_tabela_pcp_mae IS NULL"
                      " AND t.id_linha_producao = m.id_linha_producao AND t.id_familia = m.id_familia"
                      " AND t.data_programacao::date = m.data_programacao::date")
                  .toLongLong(),
              1);

    for (long long pedido : {7003, 7004}) {
        SCOPED_TRACE(pedido);
        const db::Result d =
            session->exec(QString::fromUtf8(detalhe_encomenda_sql::ProducaoEncomenda), {{"SEQUENCIAL_PEDIDO", pedido}});
        // Without rows the loop below would leave the flag false and hide the real cause; this
        // stops the whole test, including the second customer order.
        ASSERT_GT(d.rowCount(), 0);
        bool produziu = false;
        // One row with a produced quantity is enough, as a customer order may also have lines not
        // yet produced.
        for (int r = 0; r < d.rowCount(); ++r) produziu = produziu || d.value(r, "quantidade_produzida").toDouble() > 0;
        EXPECT_TRUE(produziu);
        EXPECT_EQ(
            dbValue("SELECT situacao_producao FROM norda_ven.pedido WHERE sequencial_pedido = :p", {{"p", pedido}})
                .toString(),
            "PR");
    }
}

}  // namespace
}  // namespace pp::test
