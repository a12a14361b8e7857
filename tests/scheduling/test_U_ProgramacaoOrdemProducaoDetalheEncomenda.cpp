// The customer-order detail: one row per item serving the customer order,
// produced from the item or its boxes, and the percentage produced.
#include <QLocale>
#include <QToolButton>

#include "core/dataset.h"
#include "core/field.h"
#include "scheduling/U_ProgramacaoOrdemProducaoDetalheEncomenda.h"
#include "scheduling/lista_fixture.h"

namespace pp {
namespace {

using test::ListaOrdensFixture;
using Detalhe = TF_ProgramacaoOrdemProducaoDetalheEncomenda;

// Display texts such as "40,00" depend on the default locale, so the fixture pins Brazilian
// Portuguese for each test and puts the earlier default back afterwards.
class DetalheEncomendaTest : public ListaOrdensFixture {
protected:
    void SetUp() override {
        ListaOrdensFixture::SetUp();
        // The default must be saved before it is replaced, because a default-constructed QLocale
        // reads whatever default is set at that moment.
        locale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override { QLocale::setDefault(locale_); }
    QLocale locale_;
};

TEST_F(DetalheEncomendaTest, ProducedFromTheItemOrItsBoxesAndThePercentage) {
    auto a = db.admin();
    // RETURNING hands back the key drawn from the sequence; the items and boxes below hang on it,
    // and the final loop expects it in each row.
    const long long op = a->scalar(
                              "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao,"
                              " id_linha_producao, data_programacao) VALUES (nextval('norda_pcp.sq_tabela_pcp'),"
                              " 1, 'Encomenda', 1, current_date) RETURNING id_tabela_pcp")
                             .toLongLong();
    // Weight item without a produced figure: two boxes (a third cancelled);
    // unit item: its boxes counted; an item with a figure; nothing to produce.
    struct Item {
        long long id;
        long long produto;
        const char* unidade;
        QVariant produzir;
        QVariant produzida;
    };
    // An empty QVariant is stored as null, which is how an item comes to have no produced figure.
    // That differs from the last item, whose quantity to produce is a real zero.
    const QList<Item> itens = {{900001, 12001, "P", 80, QVariant()},
                               {900002, 12303, "U", 4, QVariant()},
                               {900003, 12002, "P", 300, 100},
                               {900004, 12004, "P", 0, QVariant()}};
    // The items share customer order 7001 in sequencial_pedido, the value the form is later built
    // with.
    for (const Item& i : itens)
        a->exec(
            "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto, tipo_unidade_medida, quantidade_produzir, quantidade_produzida, sequencial_pedido)"
            " VALUES (:i, :t, 1, :p, :u, :q, :z, 7001)",
            {{"i", i.id}, {"t", op}, {"p", i.produto}, {"u", i.unidade}, {"q", i.produzir}, {"z", i.produzida}});
    // The last member of each tuple is the cancelled flag. The box of 50 would raise the first
    // item from 40 to 90, so counting it could not go unnoticed.
    for (const auto& [item, peso, cancelado] : QList<std::tuple<long long, double, int>>{
             {900001, 20.5, 0}, {900001, 19.5, 0}, {900001, 50, 1}, {900002, 10, 0}, {900002, 11, 0}, {900002, 12, 0}})
        a->exec(
            "INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
            " id_item_tabela_pcp, data_producao, peso, cancelado)"
            " VALUES (nextval('norda_pcp.sq_lote_entrada'), 1, :t, :i, current_date, :p, :c)",
            {{"t", op}, {"i", item}, {"p", peso}, {"c", cancelado}});

    Detalhe d(7001);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Produção Encomenda"));
    EXPECT_EQ(d.B_Sair->text(), QStringLiteral("&Sair"));
    Dataset& q = *d.Q_ProducaoEncomenda;
    ASSERT_EQ(q.recordCount(), 4);
    struct Esperado {
        long long produto;
        QString produzido;
        QString percentual;
    };
    // Item one sums 20.5 + 19.5 = 40 of 80, so 50%. Item two counts three boxes of 4, so 75%, and
    // ignores their weights. Item three takes its stored 100 of 300, so 33.33%. The last has
    // nothing to produce, and its percentage stays blank instead of dividing by zero.
    const QList<Esperado> esperados = {
        {2001, "40,00", "50,00"}, {2303, "3,00", "75,00"}, {2002, "100,00", "33,33"}, {2004, "0,00", ""}};
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.produto);
        // Rows are found by product code, so the test does not fix their order. The assertion
        // stops the test there, as the checks below read the located row.
        ASSERT_TRUE(q.locate("CODIGO_PRODUTO", e.produto));
        EXPECT_EQ(q.value("ID_TABELA_PCP").toLongLong(), op);
        EXPECT_EQ(q.field("QUANTIDADE_PRODUZIDA").displayText(), e.produzido);
        EXPECT_EQ(q.field("PERCENTUAL_PRODUZIDO").displayText(), e.percentual);
    }
    // A customer order nobody serves shows nothing.
    Detalhe vazio(7006);
    EXPECT_TRUE(vazio.Q_ProducaoEncomenda->isEmpty());
}

}  // namespace
}  // namespace pp
