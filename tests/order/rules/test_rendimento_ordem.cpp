// Planned against actual yield of an order: raw material in from the
// weighings, products out from the produced lots (cancelled boxes and
// leftover raw material left out), the expected yield from the cut mix, the
// technical sheets or the family, "—" without weighings, and the tolerance.
#include <gtest/gtest.h>

#include <functional>

#include "core/display_format.h"
#include "order/rules/rendimento_ordem.h"
#include "support/rendimento_teste.h"
#include "support/test_database.h"

namespace pp::rendimento_ordem {
namespace {

// Checks the yield of an order by storing orders with known weights and comparing what calcula
// returns with figures worked out by hand. The fixture gives the database tests a connection and a
// production line; a test fills an OrdemRendimento, criaOrdemRendimento stores it, and calcula
// reads it back by the returned id. The last two tests need no database: one fills a Rendimento
// directly to try the tolerance, the other checks how the reason text is put together.
class RendimentoOrdemTest : public ::testing::Test {
protected:
    // The order of these members matters: they are initialised from top to bottom, so the database
    // must come before the connection and the connection before the line created through it.
    test::TestDb testDb;
    db::ConnectionPtr admin = testDb.admin();
    long long linha = test::criaLinhaRendimento(*admin, 2);
};

TEST_F(RendimentoOrdemTest, FiguresOfAFixtureOrder) {
    test::OrdemRendimento o;
    o.linha = linha;
    // An item holds the product, the programmed quantity, the weights of the produced boxes and,
    // optionally, those of the cancelled ones. 900 are programmed in total.
    o.itens = {{2002, 600, {400, 200}, {30}}, {2004, 300, {150}}};
    o.pesagens = {250, 250, 250, 250};
    const long long id = test::criaOrdemRendimento(*admin, o);
    // a leftover row's weighing is not raw material in
    admin->exec(
        "WITH m AS (INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sobra)"
        " VALUES (nextval('norda_pcp.sq_ordem_producao'), :id, 1, 1) RETURNING id_ordem_producao)"
        " INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso)"
        " SELECT nextval('norda_pec.sq_pesagem_desossa'), id_ordem_producao, 80 FROM m",
        {{"id", id}});

    const Rendimento r = calcula(*admin, static_cast<double>(id));
    ASSERT_TRUE(r.aplicavel);
    ASSERT_TRUE(r.temPesagem());
    // Four weighings of 250 make 1000; counting the leftover row as well would give 1080.
    EXPECT_DOUBLE_EQ(*r.entrada, 1000);
    EXPECT_DOUBLE_EQ(r.saida, 750);  // the cancelled 30 kg box does not count
    EXPECT_DOUBLE_EQ(*r.rendimento(), 75);
    EXPECT_DOUBLE_EQ(*r.esperado, 72);  // the family's total yield
    EXPECT_DOUBLE_EQ(*r.variacao(), 3);
    EXPECT_DOUBLE_EQ(*r.perda(), 250);
    EXPECT_DOUBLE_EQ(*r.tolerancia, 2);
    EXPECT_TRUE(r.excedeTolerancia());
    ASSERT_EQ(r.itens.size(), 2);
    EXPECT_DOUBLE_EQ(r.itens[0].saida, 600);
    // An item's yield is its output over the input of the whole order, 600 / 1000, so the yields
    // of the items add up to the order's 75.
    EXPECT_DOUBLE_EQ(*r.itens[0].rendimento, 60);
    EXPECT_DOUBLE_EQ(*r.itens[0].esperado, 48);  // 72 % x 600 / 900 programmed
    EXPECT_DOUBLE_EQ(*r.itens[0].variacao(), 12);
    EXPECT_DOUBLE_EQ(r.itens[1].saida, 150);
    EXPECT_DOUBLE_EQ(*r.itens[1].esperado, 24);

    // The texts depend on the display language, so it is set before they are compared; here the
    // comma is the decimal separator.
    setDisplayLanguage(1);
    EXPECT_EQ(textoPeso(r.entrada), QStringLiteral("1.000,000"));
    EXPECT_EQ(textoPercentual(r.rendimento()), QStringLiteral("75,00 %"));
    EXPECT_EQ(textoVariacao(r.variacao()), QStringLiteral("+3,00"));
    // 150 / 1000 gives the second item 15 %, which is 9 points below its expected 24.
    EXPECT_EQ(textoVariacao(r.itens[1].variacao()), QStringLiteral("-9,00"));
}

TEST_F(RendimentoOrdemTest, WithoutWeighingsTheYieldReadsADashNotZero) {
    test::OrdemRendimento o;
    o.linha = linha;
    o.itens = {{2002, 100, {40}}};
    // The item has 40 kg produced but no weighings were given, so there is an output and no input
    // to divide it by.
    const Rendimento r = calcula(*admin, static_cast<double>(test::criaOrdemRendimento(*admin, o)));
    ASSERT_TRUE(r.aplicavel);
    EXPECT_FALSE(r.temPesagem());
    EXPECT_FALSE(r.rendimento().has_value());
    EXPECT_FALSE(r.variacao().has_value());
    EXPECT_FALSE(r.perda().has_value());
    EXPECT_FALSE(r.itens[0].rendimento.has_value());
    EXPECT_FALSE(r.excedeTolerancia());  // nothing to compare: ending asks nothing
    EXPECT_EQ(textoPercentual(r.rendimento()), QStringLiteral("\u2014"));
    EXPECT_EQ(textoPeso(r.entrada), QStringLiteral("\u2014"));
    EXPECT_EQ(textoVariacao(r.variacao()), QStringLiteral("\u2014"));
}

TEST_F(RendimentoOrdemTest, ExpectedYieldFromCutMixElseTechnicalSheetsElseFamily) {
    struct Caso {
        const char* nome;
        QList<test::ItemRendimento> itens;
        // Runs after the order is stored, because the cut mix row needs the order's id.
        std::function<void(long long id)> prepara;
        std::optional<double> esperado;
    };
    const std::vector<Caso> casos = {
        {"family only", {{2002, 100, {70}}}, [](long long) {}, 72.0},
        // Picanha's sheet takes 1,35 kg of hindquarter per kg: 100 / 135
        {"technical sheet", {{2001, 100, {70}}, {2002, 50, {10}}}, [](long long) {}, 74.074},
        {"cut mix",
         {{2002, 100, {70}}},
         [this](long long id) {
             admin->exec(
                 "INSERT INTO norda_pcp.mix_corte (id_mix_corte, descricao, codigo_empresa)"
                 " VALUES (88590, 'Mix teste', 1)");
             // The two 'P' factors add up to 0.5 + 0.3 = 0.8, hence the expected 80; the 'M'
             // factor of 1.0 is not part of that sum.
             admin->exec(
                 "INSERT INTO norda_pcp.mix_corte_item (id_mix_corte, tipo, sequencial_produto, fator) VALUES"
                 " (88590, 'P', 12002, 0.5), (88590, 'P', 12004, 0.3), (88590, 'M', 11001, 1.0)");
             admin->exec(
                 "INSERT INTO norda_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte,"
                 " quantidade_programada) VALUES (88590, :id, 88590, 1000)",
                 {{"id", id}});
         },
         80.0},
        {"no family, no sheet, no mix", {{2002, 100, {70}}}, [](long long) {}, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::OrdemRendimento o;
        o.linha = linha;
        o.itens = c.itens;
        o.pesagens = {100};
        // The cases that expect a sheet or a mix also get a family, so they show that either of
        // these wins over the family's 72.
        o.familia = c.esperado ? 1 : 0;
        const long long id = test::criaOrdemRendimento(*admin, o);
        c.prepara(id);
        const Rendimento r = calcula(*admin, static_cast<double>(id));
        ASSERT_EQ(r.esperado.has_value(), c.esperado.has_value());
        if (c.esperado) EXPECT_NEAR(*r.esperado, *c.esperado, 0.0005);
        if (!c.esperado) EXPECT_FALSE(r.excedeTolerancia());
    }
}

TEST_F(RendimentoOrdemTest, OrdersOfOtherLinesHaveNoYield) {
    test::OrdemRendimento o;
    // A line created with "I" has no yield, even though the order has both a lot and a weighing.
    o.linha = test::criaLinhaTeste(*admin, QStringLiteral("I"));
    o.itens = {{2401, 100, {90}}};
    o.pesagens = {100};
    const Rendimento r = calcula(*admin, static_cast<double>(test::criaOrdemRendimento(*admin, o)));
    EXPECT_FALSE(r.aplicavel);
    EXPECT_FALSE(r.excedeTolerancia());
    EXPECT_FALSE(calcula(*admin, 987654321).aplicavel);
}

TEST(RendimentoTolerancia, BeyondTheToleranceEitherWay) {
    struct Caso {
        // Empty means that there is no tolerance, which differs from 0: with 0 even a small
        // deviation counts, as 721 shows (72.1 against 72).
        std::optional<double> tolerancia;
        double saida;  // of 1000 kg in, expected 72 %
        bool excede;
    };
    const Caso casos[] = {
        {std::nullopt, 650, false},  // no tolerance: never asked
        {2.0, 650, true},            // -7 points
        {7.0, 650, false},           // exactly at the tolerance
        {2.0, 750, true},            // +3 points
        {2.0, 705, false},           // -1,5 points
        {0.0, 720, false},           // on target
        {0.0, 721, true},
    };
    for (const Caso& c : casos) {
        Rendimento r;
        r.aplicavel = true;
        r.entrada = 1000;
        r.saida = c.saida;
        r.esperado = 72;
        r.tolerancia = c.tolerancia;
        EXPECT_EQ(r.excedeTolerancia(), c.excede) << c.saida << " / " << c.tolerancia.value_or(-1);
    }
}

TEST(RendimentoMotivo, ChoiceAndTextMakeTheStoredReason) {
    const QStringList m = motivosPadrao();
    ASSERT_GE(m.size(), 2);
    EXPECT_EQ(montaMotivo(m[1], QString()), m[1]);
    // The text is trimmed before it is joined to the choice with a colon.
    EXPECT_EQ(montaMotivo(m[1], QStringLiteral(" balança 2 ")), m[1] + QStringLiteral(": balança 2"));
    EXPECT_EQ(montaMotivo(QString(), QStringLiteral("texto")), QString());  // a choice is required
    EXPECT_EQ(montaMotivo(m.last(), QString()), QString());                 // "Outro" needs its text
    // The stored reason is cut to 4000 characters, the choice included.
    EXPECT_EQ(montaMotivo(m.last(), QString(5000, u'x')).size(), 4000);
}

}  // namespace
}  // namespace pp::rendimento_ordem
