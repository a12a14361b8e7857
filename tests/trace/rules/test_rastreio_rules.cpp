// The trace on a small fixture (codes 88900-88999, slaughtered on
// 03/02/2001 so that no demo lot shares the period):
//   slaughter lot 88901 is the raw material of orders A (its own row, with
//   reception 88901) and B (an attached lot); A's boxes 88911 and 88912
//   (product lot "R-88901", box 88911 made for customer order 88901) carry
//   the lot; C weighed box 88912 into its raw material and made box 88913
//   for customer order 88902.
//   D and E, children of mother 88901, each consumed a box of the other.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "platform/connection.h"
#include "support/test_database.h"
#include "trace/rules/rastreio_rules.h"

namespace pp::rastreio {
namespace {

// Parents are inserted first: lot, reception and mother, then the orders, their attached lots,
// items, customer orders, boxes and weighings. The tabela_pcp and ordem_producao rows of A to E
// carry the same ids, 88901 to 88905 in that order, so one number names an order in both tables.
// 88901 is also the number of the lot, the reception, the mother and a customer order, so the
// tests look a node up by its kind and number together.
const char* const Fixture = R"(
INSERT INTO norda_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, data_abate, sequencia, quantidade_cabecas)
VALUES (88901, 1, 88901, DATE '2001-02-03', 1, 12);
INSERT INTO norda_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, data_recepcao)
VALUES (88901, 1, 7, TIMESTAMP '2001-02-04 08:00');
INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao)
VALUES (88901, 1, 'Mãe Rastreio', 1);
INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, data_programacao,
  id_tabela_pcp_mae)
VALUES (88901, 1, 'Rastreio A', 1, DATE '2001-02-05', NULL), (88902, 1, 'Rastreio B', 1, DATE '2001-02-05', NULL),
       (88903, 1, 'Rastreio C', 1, DATE '2001-02-06', NULL), (88904, 1, 'Rastreio D', 1, DATE '2001-02-07', 88901),
       (88905, 1, 'Rastreio E', 1, DATE '2001-02-07', 88901);
INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_lote_abate,
  id_recepcao_produto)
VALUES (88901, 88901, 1, 88901, 88901), (88902, 88902, 1, NULL, NULL), (88903, 88903, 1, NULL, NULL),
       (88904, 88904, 1, NULL, NULL), (88905, 88905, 1, NULL, NULL);
INSERT INTO norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate)
VALUES (88902, 88902, 88901);
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
  rastreabilidade)
VALUES (88901, 88901, 1, 12001, 'R-88901'), (88903, 88903, 1, 12002, NULL), (88904, 88904, 1, 12001, NULL),
       (88905, 88905, 1, 12001, NULL);
INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, data_entrega)
VALUES (88901, 1, 1001, 'A', DATE '2001-03-01'), (88902, 1, 1004, 'A', DATE '2001-03-02');
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, data_producao, peso, sequencial_pedido)
VALUES (88911, 1, 88901, 88901, 12001, DATE '2001-02-05', 20.5, 88901),
       (88912, 1, 88901, 88901, 12001, DATE '2001-02-05', 19.5, NULL),
       (88913, 1, 88903, 88903, 12002, DATE '2001-02-06', 10, 88902),
       (88914, 1, 88904, 88904, 12001, DATE '2001-02-07', 5, NULL),
       (88915, 1, 88905, 88905, 12001, DATE '2001-02-07', 6, NULL);
INSERT INTO norda_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate) VALUES (88911, 88901), (88912, 88901);
INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, id_lote_entrada,
  etiqueta_rastreabilidade)
VALUES (88912, 88903, 19.5, 88912, 'ETQ-88912'),
       (88914, 88905, 5, 88914, NULL),  -- E consumed D's box
       (88915, 88904, 6, 88915, NULL);  -- D consumed E's box
)";

// GoogleTest builds a new object of this class for each test, so each one has its own TestDb with
// the fixture rows loaded. The rows go in over the admin connection, and the functions under test
// read them over a separate session.
class RastreioTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.admin()->execScript(QString::fromUtf8(Fixture));
        session = db.connect();
    }
    test::TestDb db;
    // Declared after db, so it is destroyed before it: the test's hold on the connection ends
    // while the TestDb still exists.
    db::ConnectionPtr session;
};

// The first node whose text starts with `prefixo`, depth first.
const No* acha(const QList<No>& nos, const QString& prefixo) {
    // The loop variable must stay a reference: the address returned is that of the element inside
    // the caller's list, and a copy would leave it dangling. The pointer holds only while that
    // tree lives unchanged, so the tests keep each tree in a local variable.
    for (const No& n : nos) {
        if (n.texto.startsWith(prefixo)) return &n;
        if (const No* f = acha(n.filhos, prefixo)) return f;
    }
    // Null means that neither a node nor its descendants matched. In the recursion it sends the
    // search on to the next sibling; the tests check for it before they use the node.
    return nullptr;
}

// Reads one level only and keeps its order, so comparing the result with a list checks the number,
// the texts and the sequence of the siblings at once.
QStringList textos(const QList<No>& nos) {
    QStringList t;
    for (const No& n : nos) t << n.texto;
    return t;
}

// Unlike acha, this goes on below a node that matched, so it also counts repeats nested at other
// depths.
int conta(const QList<No>& nos, const QString& prefixo) {
    int c = 0;
    for (const No& n : nos) c += (n.texto.startsWith(prefixo) ? 1 : 0) + conta(n.filhos, prefixo);
    return c;
}

// Traces A both ways, then starts at C to see the same link from the other end. The "Origem" and
// "Destino" branches are searched separately, so a node hung on the wrong side is not found.
TEST_F(RastreioTest, AnOrderTracesBackToItsLotsAndForwardToItsBoxesOrdersAndCustomers) {
    const Arvore a = rastreiaOrdem(*session, 88901);
    ASSERT_EQ(a.raizes.size(), 1);
    const No& raiz = a.raizes.first();
    EXPECT_EQ(raiz.texto, QStringLiteral("OP 88901 - Rastreio A"));
    const No* origem = acha(raiz.filhos, QStringLiteral("Origem"));
    const No* destino = acha(raiz.filhos, QStringLiteral("Destino"));
    ASSERT_TRUE(origem && destino);
    // backward: the slaughter lot with its heads and date, the reception
    const No* lote = acha(origem->filhos, QStringLiteral("Lote Abate 88901"));
    ASSERT_TRUE(lote);
    // The row holds 2001-02-03, and day and month differ, so swapping them in the text would show
    // here.
    EXPECT_EQ(lote->data, QStringLiteral("03/02/2001"));
    EXPECT_EQ(lote->quantidade, QStringLiteral("12 cabeças"));
    EXPECT_TRUE(acha(origem->filhos, QStringLiteral("Recepção 88901")));
    // Neither fixture weighing of another order's box belongs to A, so the group must be left out
    // altogether, not shown empty.
    EXPECT_FALSE(acha(origem->filhos, QStringLiteral("OPs Fornecedoras")));
    // forward: the product lot with its two labels, C, and both customer
    // orders (the second through C)
    const No* produto = acha(destino->filhos, QStringLiteral("Lote Produto R-88901"));
    ASSERT_TRUE(produto);
    EXPECT_EQ(textos(produto->filhos), (QStringList{"Etiqueta 88911", "Etiqueta 88912"}));
    // The total of the two boxes, 20.5 + 19.5 = 40, written with three decimals and a decimal
    // comma.
    EXPECT_EQ(produto->quantidade, QStringLiteral("2 cx · 40,000 kg"));
    const No* consumidoras = acha(destino->filhos, QStringLiteral("OPs Consumidoras"));
    ASSERT_TRUE(consumidoras);
    // Weighing 88912 belongs to order 88903 and names box 88912, which A made; that row alone
    // makes C a consumer of A.
    EXPECT_EQ(textos(consumidoras->filhos), QStringList{"OP 88903 - Rastreio C"});
    const No* pedidos = acha(destino->filhos, QStringLiteral("Pedidos de Clientes"));
    ASSERT_TRUE(pedidos);
    EXPECT_EQ(textos(pedidos->filhos), (QStringList{"Pedido 88901", "Pedido 88902"}));
    // Customer order 88902 is set on box 88913, which C made, so A reaches it one step further on
    // and the node says through which order. Pedido 88901 is set on A's own box 88911.
    EXPECT_EQ(pedidos->filhos[1].quantidade, QStringLiteral("via OP 88903"));
    // A has no id_tabela_pcp_mae, so the node for the mother must be missing.
    EXPECT_FALSE(acha(raiz.filhos, QStringLiteral("OP Mãe")));

    // C traces back to A through the box it weighed
    const Arvore c = rastreiaOrdem(*session, 88903);
    const No* fornecedoras = acha(c.raizes, QStringLiteral("OPs Fornecedoras"));
    ASSERT_TRUE(fornecedoras);
    EXPECT_EQ(textos(fornecedoras->filhos), QStringList{"OP 88901 - Rastreio A"});

    // An id without an order gives an empty tree, not an exception.
    EXPECT_TRUE(rastreiaOrdem(*session, 999999999).vazia());
}

// The same links entered from a lot or a label. The direct children are the orders that used or
// made what was found, and what those orders lead to hangs below them.
TEST_F(RastreioTest, ASearchFindsEveryOrderThatUsedOrMadeALotOrLabel) {
    // Set to a known value first, so that the check after the search can tell whether the search
    // put it back.
    session->exec(QStringLiteral("SET jit = on"));
    // the shared slaughter lot: A used and made it, B used it, C consumed A's box
    Pesquisa p = pesquisaLote(*session, 1, QStringLiteral(" 88901 "));
    EXPECT_EQ(session->scalar(QStringLiteral("select current_setting('jit')")).toString(), QStringLiteral("on"))
        << "the session's setting comes back after the search";
    EXPECT_TRUE(p.mensagem.isEmpty());
    // The blanks around the typed text are ignored. The text must match whole: product lot
    // "R-88901" contains the same digits and is not among the roots.
    ASSERT_EQ(textos(p.arvore.raizes), QStringList{"Lote Abate 88901"});
    const No& lote = p.arvore.raizes.first();
    ASSERT_EQ(textos(lote.filhos), (QStringList{"OP 88901 - Rastreio A", "OP 88902 - Rastreio B"}));
    // A has both roles in one node: it used the lot through its own ordem_producao row and made
    // boxes 88911 and 88912, which carry it. B has the lot only through ordem_producao_lote, so
    // its text starts with "Usou".
    EXPECT_TRUE(lote.filhos[0].detalhe.contains(QStringLiteral("Usou")));
    EXPECT_TRUE(lote.filhos[0].detalhe.contains(QStringLiteral("Produziu")));
    EXPECT_TRUE(lote.filhos[1].detalhe.startsWith(QStringLiteral("Usou")));
    const No* c = acha(lote.filhos[0].filhos, QStringLiteral("OP 88903"));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->detalhe.startsWith(QStringLiteral("Consumiu produto da OP 88901")));
    EXPECT_TRUE(acha(c->filhos, QStringLiteral("Pedido 88902")));
    EXPECT_TRUE(acha(lote.filhos[0].filhos, QStringLiteral("Pedido 88901")));

    struct Caso {
        const char* texto;
        const char* achado;
        QStringList ordens;  // direct orders of the found node
    };
    // Box 88912 has two direct orders, A that made it and C that weighed it. "ETQ-88912" is
    // written on C's weighing, so it finds C alone. For the product lot C is no direct order,
    // since it only consumed one of the boxes.
    const Caso casos[] = {
        {"R-88901", "Lote Produto R-88901", {"OP 88901 - Rastreio A"}},
        {"88912", "Etiqueta 88912", {"OP 88901 - Rastreio A", "OP 88903 - Rastreio C"}},
        {"ETQ-88912", "Etiqueta Rastreabilidade ETQ-88912", {"OP 88903 - Rastreio C"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        // Assigning to p replaces the tree that lote and c point into, so neither may be used from
        // here on.
        p = pesquisaLote(*session, 1, QString::fromUtf8(k.texto));
        ASSERT_EQ(textos(p.arvore.raizes), QStringList{QString::fromUtf8(k.achado)});
        EXPECT_EQ(textos(p.arvore.raizes.first().filhos), k.ordens);
    }
    // another company sees nothing of it
    EXPECT_EQ(pesquisaLote(*session, 2, QStringLiteral("88901")).mensagem, textoNaoEncontrado());
}

// The four texts take different ways to the same result: one that is no number, a number without a
// match, an empty text and one of blanks only. The message is spelled out here, which pins its
// wording; the company check above compares with textoNaoEncontrado().
TEST_F(RastreioTest, UnknownLotOrLabelSaysSo) {
    for (const char* t : {"LOTE-INEXISTENTE", "987654321", "", "   "}) {
        SCOPED_TRACE(t);
        const Pesquisa p = pesquisaLote(*session, 1, QString::fromUtf8(t));
        EXPECT_EQ(p.mensagem, QStringLiteral("Lote ou etiqueta não encontrado."));
        EXPECT_TRUE(p.arvore.vazia());
    }
}

// Weighings 88914 and 88915 close a loop: E consumed D's box and D consumed E's, so following the
// links without remembering the orders already visited would go from D to E to D without end.
TEST_F(RastreioTest, ACycleOfLinksEnds) {
    // D and E consumed each other's boxes and share a mother
    const Arvore d = rastreiaOrdem(*session, 88904);
    ASSERT_EQ(d.raizes.size(), 1);
    const No* consumidoras = acha(d.raizes, QStringLiteral("OPs Consumidoras"));
    const No* fornecedoras = acha(d.raizes, QStringLiteral("OPs Fornecedoras"));
    ASSERT_TRUE(consumidoras && fornecedoras);
    EXPECT_EQ(textos(consumidoras->filhos), QStringList{"OP 88905 - Rastreio E"});
    EXPECT_TRUE(consumidoras->filhos.first().filhos.isEmpty()) << "D is not hung under E again";
    EXPECT_EQ(textos(fornecedoras->filhos), QStringList{"OP 88905 - Rastreio E"});
    const No* mae = acha(d.raizes, QStringLiteral("OP Mãe 88901"));
    ASSERT_TRUE(mae);
    EXPECT_EQ(mae->detalhe, QStringLiteral("Mãe Rastreio"));
    // The mother lists all its children, the traced order D included.
    EXPECT_EQ(textos(mae->filhos), (QStringList{"OP 88904 - Rastreio D", "OP 88905 - Rastreio E"}));

    // from D's box: D made it, E used it, and D again only once
    const Pesquisa p = pesquisaLote(*session, 1, QStringLiteral("88914"));
    ASSERT_EQ(p.arvore.raizes.size(), 1);
    // The count takes in all levels, so it would also catch a second D or E further down the tree.
    EXPECT_EQ(conta(p.arvore.raizes, QStringLiteral("OP 88904")), 1);
    EXPECT_EQ(conta(p.arvore.raizes, QStringLiteral("OP 88905")), 1);
}

// The lot was slaughtered on 03/02/2001, inside the period. The same tree then feeds the printed
// report, so its rows are checked against the tree's own texts.
TEST_F(RastreioTest, RecallReportOfAPeriod) {
    const Arvore a = relatorioRecall(*session, 1, QDate(2001, 2, 1), QDate(2001, 2, 28));
    EXPECT_EQ(a.titulo, QStringLiteral("Relatório de Recall"));
    EXPECT_EQ(a.subtitulo, QStringLiteral("Período: 01/02/2001 a 28/02/2001"));
    ASSERT_EQ(textos(a.raizes), QStringList{"Lote Abate 88901"});
    EXPECT_TRUE(acha(a.raizes, QStringLiteral("Pedido 88902")));
    RastreioReport com(a);
    com.generate();
    ASSERT_EQ(com.pageCount(), 1);
    EXPECT_TRUE(com.page(0).textsOf(QStringLiteral("Item")).contains(QStringLiteral("Lote Abate 88901")));

    // an empty period (and a reversed one) prints the header and nothing else
    for (const auto& [de, ate] :
         {std::pair{QDate(1990, 1, 1), QDate(1990, 1, 31)}, std::pair{QDate(2001, 2, 28), QDate(2001, 2, 1)}}) {
        // The reversed pair spans the lot's date if its ends are swapped, so an empty tree here
        // shows that the dates are taken as given.
        const Arvore vazia = relatorioRecall(*session, 1, de, ate);
        EXPECT_TRUE(vazia.vazia());
        RastreioReport r(vazia);
        r.generate();
        ASSERT_EQ(r.pageCount(), 1);
        const ReportPage& pg = r.page(0);
        EXPECT_EQ(pg.textsOf(QStringLiteral("Titulo")), QStringList{"Relatório de Recall"});
        // The column titles are printed even without rows, so an empty report still has its one
        // page.
        EXPECT_EQ(pg.textsOf(QStringLiteral("Coluna")), titulosColunas());
        EXPECT_TRUE(pg.textsOf(QStringLiteral("Item")).isEmpty());
    }
}

}  // namespace
}  // namespace pp::rastreio
