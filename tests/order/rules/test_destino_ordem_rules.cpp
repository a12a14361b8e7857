// Lot-size rule of a sales order's slaughter destination: the item being
// saved against its sales order, and every item of an order (release).
#include <gtest/gtest.h>

#include <functional>

#include "order/rules/destino_ordem_rules.h"
#include "platform/connection.h"
#include "support/ordens_teste.h"
#include "support/test_database.h"

namespace pp::destino_ordem {
namespace {

// Checks the lot-size rule first on plain values, then through the database. verificaItem judges
// one item against a given destination, while validaDestinoOP finds the destination from the sales
// order and judges either the item handed over or the stored items of an order. Both give back an
// optional Recusa, so an empty expected text in the case tables means that the item passes. The
// database cases write orders over `admin` and let the rule read them over `session`.
const QString kPorKg =
    QStringLiteral("Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG");
const QString kMaximo = QStringLiteral(
    "Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!");

// Fixes the limit as inclusive: 24000 passes and 24000.001 does not. The unit is tested before the
// size, so 99999 units get the message about KG and not the one about the maximum.
TEST(DestinoOrdemRules, ItemAgainstDestination) {
    struct Caso {
        const char* nome;
        Destino destino;
        ItemDestino item;
        QString mensagem;  // empty: passes
    };
    // Lot control is on with a largest lot of 24000. With the flag off the size is not looked at,
    // as the case with 999999999 units shows.
    const Destino controla{true, 24000};
    const Caso casos[] = {
        {"no lot control", {false, 0}, {{}, "U", 999999999}, {}},
        {"weight within the lot", controla, {{}, "P", 24000}, {}},
        {"weight above the lot", controla, {{}, "P", 24000.001}, kMaximo},
        {"units", controla, {{}, "U", 10}, kPorKg},
        {"units checked before the size", controla, {{}, "U", 99999}, kPorKg},
        {"no largest lot counts as 0", {true, 0}, {{}, "P", 1}, kMaximo},
        {"nothing to produce under a lot of 0", {true, 0}, {{}, "P", 0}, {}},
    };
    for (const Caso& c : casos) {
        // A missing refusal becomes an empty text, so accepted and refused cases go through the
        // same comparison.
        const std::optional<Recusa> r = verificaItem(c.destino, c.item);
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem) << c.nome;
    }
}

// Keeps one line of type "D" for the orders of a test. The sales orders themselves come with the
// test database, so the cases choose a destination by choosing a sales order id.
class DestinoOrdemTest : public ::testing::Test {
protected:
    void SetUp() override {
        admin = db.admin();
        session = db.connect();
        linha = test::criaLinhaTeste(*admin, QStringLiteral("D"));
    }
    // An order whose one item has `ovItem` and the header `ovCabecalho`
    // (0: none), in unit `tipo` with `quantidade` to produce.
    long long ordem(long long ovItem, long long ovCabecalho, const QString& tipo, double quantidade) {
        test::OrdemTeste o;
        o.linha = linha;
        o.liberado = false;
        const long long id = test::criaOrdemTeste(*admin, o);
        // nullif turns 0 into null, which lets the case tables write 0 for "no sales order". The
        // CAST gives the bound parameter a definite type.
        admin->exec(
            "UPDATE norda_pcp.tabela_pcp SET id_ordem_venda = nullif(CAST(:ov AS bigint), 0)"
            " WHERE id_tabela_pcp = :id",
            {{"ov", ovCabecalho}, {"id", id}});
        // Runs over all items of the order, of which there is one at this point. Items added
        // later, as in the test with several, keep their own values.
        admin->exec(
            "UPDATE norda_pcp.item_tabela_pcp SET id_ordem_venda = nullif(CAST(:ov AS bigint), 0),"
            " tipo_unidade_medida = :t, quantidade_produzir = :q WHERE id_tabela_pcp = :id",
            {{"ov", ovItem}, {"t", tipo}, {"q", quantidade}, {"id", id}});
        return id;
    }
    test::TestDb db;
    db::ConnectionPtr admin, session;
    long long linha = 0;
};

// Demo sales orders: 5003 goes to a destination that controls lots per
// order (largest lot 24,000 kg), 5001 to one that does not.
TEST_F(DestinoOrdemTest, EveryItemOfAnOrder) {
    struct Caso {
        const char* nome;
        long long ovItem, ovCabecalho;
        const char* tipo;
        double quantidade;
        QString mensagem;
    };
    const Caso casos[] = {
        {"item's own sales order, units", 5003, 0, "U", 100, kPorKg},
        {"header's sales order, units", 0, 5003, "U", 100, kPorKg},
        {"item's sales order wins over the header's", 5001, 5003, "U", 100, {}},
        {"above the largest lot", 5003, 0, "P", 30000, kMaximo},
        {"within the largest lot", 5003, 0, "P", 24000, {}},
        {"destination without lot control", 5001, 0, "U", 999999999, {}},
        {"no sales order", 0, 0, "U", 999999999, {}},
    };
    for (const Caso& c : casos) {
        const long long id = ordem(c.ovItem, c.ovCabecalho, QString::fromLatin1(c.tipo), c.quantidade);
        // With sales order 0, an empty item and an order id, the stored items are checked. The
        // other way of calling gives a sales order and an item.
        const std::optional<Recusa> r = validaDestinoOP(*session, 0, {}, double(id));
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem) << c.nome;
        if (r) {
            // The refusal also has to say which item failed. With a single item in the order, this
            // lookup gives exactly that one.
            const QVariant item = admin->scalar(
                "SELECT id_item_tabela_pcp FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}});
            EXPECT_EQ(r->idItemTabelaPcp.toLongLong(), item.toLongLong()) << c.nome;
        }
    }
}

TEST_F(DestinoOrdemTest, FirstFailingItemOfSeveral) {
    // The first item has 100 in unit "P", well under 24000, so it passes and the check has to go
    // on to the second one with 50000.
    const long long id = ordem(5003, 0, QStringLiteral("P"), 100);
    admin->exec(
        "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
        " sequencial_produto, id_ordem_venda, tipo_unidade_medida, quantidade_produzir)"
        " SELECT nextval('norda_pcp.sq_item_tabela_pcp'), id_tabela_pcp, 1, sequencial_produto, 5003, 'P', 50000"
        "   FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :id",
        {{"id", id}});
    // Ids come from a sequence, so the highest belongs to the item just inserted.
    const long long segundo = admin
                                  ->scalar(
                                      "SELECT max(id_item_tabela_pcp) FROM norda_pcp.item_tabela_pcp"
                                      " WHERE id_tabela_pcp = :id",
                                      {{"id", id}})
                                  .toLongLong();
    const std::optional<Recusa> r = validaDestinoOP(*session, 0, {}, double(id));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->mensagem, kMaximo);
    EXPECT_EQ(r->idItemTabelaPcp.toLongLong(), segundo);
}

TEST_F(DestinoOrdemTest, CurrentItemAgainstItsSalesOrder) {
    EXPECT_EQ(validaDestinoOP(*session, 5003, {{}, "U", 10})->mensagem, kPorKg);
    EXPECT_EQ(validaDestinoOP(*session, 5003, {{}, "P", 24001})->mensagem, kMaximo);
    EXPECT_FALSE(validaDestinoOP(*session, 5003, {{}, "P", 24000}));
    EXPECT_FALSE(validaDestinoOP(*session, 5001, {{}, "U", 10}));
    EXPECT_FALSE(validaDestinoOP(*session, 987654, {{}, "U", 10}));  // no such sales order
    // the current item is what is checked, not what is stored
    const long long id = ordem(5003, 0, QStringLiteral("U"), 100);
    // The stored item is in units and would be refused on its own. The item passed in is in "P"
    // with 10, and it decides even though the order id is given as well.
    EXPECT_FALSE(validaDestinoOP(*session, 5003, {{}, "P", 10}, double(id)));
}

}  // namespace
}  // namespace pp::destino_ordem
