// Production for customer orders without widgets: the ticked items'
// family rule, programming items into an order (gera_item_encomenda), the
// search of orders, the three lists and the release for expedition, on the
// demo's customer orders 83001-83005.
#include <gtest/gtest.h>

#include <QDate>

#include "platform/connection.h"
#include "platform/result.h"
#include "scheduling/rules/producao_encomenda_rules.h"
#include "scheduling/rules/producao_encomenda_sql.h"
#include "support/test_database.h"

namespace pp::producao_encomenda {
namespace {

// Checks the selection rule and the message texts without a database. A refused selection carries
// a message and no programming; an accepted one has an empty message and the items to program.
TEST(ProducaoEncomendaRules, SelectionForProgramming) {
    // marcados holds pairs of family and item, so {6, 83002} is item 83002 of family 6. Exactly
    // one of recusa and itens is filled in each case.
    struct Caso {
        const char* nome;
        QList<ItemMarcado> marcados;
        QString recusa;
        QStringList itens;
    };
    const QString familias =
        QStringLiteral("Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes");
    const QString nenhum = QStringLiteral("Selecione pelo menos um item para programar na OP.");
    const Caso casos[] = {
        {"nothing ticked", {}, nenhum, {}},
        {"one family", {{1, 83001}, {1, 83003}}, {}, {"83001", "83003"}},
        {"an item ticked twice is programmed once", {{1, 83001}, {1, 83001}, {1, 83003}}, {}, {"83001", "83003"}},
        {"two families", {{1, 83001}, {6, 83002}}, familias, {}},
        {"a second family after repeats", {{1, 83001}, {1, 83001}, {6, 83002}}, familias, {}},
    };
    for (const Caso& c : casos) {
        const Selecao s = selecaoParaProgramar(c.marcados);
        EXPECT_EQ(s.recusa, c.recusa) << c.nome;
        // programacao is unset on a refusal, so it is tested before use and an empty list stands
        // for it.
        EXPECT_EQ(s.programacao ? s.programacao->itens : QStringList(), c.itens) << c.nome;
    }
    // The comma-separated form is also how programaItens receives its items further down.
    EXPECT_EQ(itensTexto({"83001", "83003"}), QStringLiteral("83001, 83003"));
    EXPECT_EQ(sucessoExpedicao({"83004", "83005"}),
              QStringLiteral("Pedido(s) 83004, 83005 liberado(s) para expedição com sucesso!"));
    EXPECT_EQ(
        perguntaIncompleta(83005),
        QStringLiteral("Atenção! Pedido 83005 está com produção incompleta. Confirma a Liberação para Expedição ?"));
    // The produced quantity comes first and the quantity to produce second. 50 of 200 is
    // incomplete, while reaching or passing the target, 200 or 210 of 200, is not.
    EXPECT_TRUE(producaoIncompleta(50, 200));
    EXPECT_FALSE(producaoIncompleta(200, 200));
    EXPECT_FALSE(producaoIncompleta(210, 200));
}

// The session runs the lists and rules as the application would, and the admin connection prepares
// rows and reads results back, so the checks do not go through the code being tested.
class ProducaoEncomendaTest : public ::testing::Test {
protected:
    void SetUp() override {
        admin = db.admin();
        session = db.connect();
    }
    QVariant valor(const char* sql, const db::Params& p = {}) { return admin->scalar(QString::fromUtf8(sql), p); }
    // Runs one of the list queries for company 1. The result is a snapshot: after a change the
    // list has to be run again.
    db::Result lista(const char* sql) {
        return session->exec(QString::fromUtf8(sql), {{QStringLiteral("CODIGO_EMPRESA"), 1}});
    }
    // Finds the first row with the value, or -1. Both sides are compared as text, so a plain
    // number matches whatever numeric type the column has. Callers test absence with a result
    // below 0.
    static int linhaDe(const db::Result& r, const char* coluna, const QVariant& v) {
        for (int i = 0; i < r.rowCount(); ++i)
            if (r.value(i, QString::fromLatin1(coluna)).toString() == v.toString()) return i;
        return -1;
    }
    // The demo's orders are found by the role at the end of their description, because their ids
    // are not fixed in these cases.
    long long alvo(const char* papel) {
        return valor("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = 'Encomendas - ' || :p",
                     {{"p", QString::fromLatin1(papel)}})
            .toLongLong();
    }
    test::TestDb db;
    db::ConnectionPtr admin, session;
};

TEST_F(ProducaoEncomendaTest, ProgrammingAddsWhatIsLeftOnce) {
    db::Result r = lista(producao_encomenda_sql::AProgramar);
    const int i = linhaDe(r, "sequencial_item_pedido", 83001);
    ASSERT_GE(i, 0);
    // The whole 400 kg are still to be programmed. The 150 kg stored below bring the rest down to
    // 250.
    EXPECT_EQ(r.value(i, "quantidade").toDouble(), 400.0);
    EXPECT_EQ(r.value(i, "unidade_medida").toString(), QStringLiteral("KG"));
    EXPECT_EQ(r.value(i, "descricao_familia").toString(), QStringLiteral("100 - Bovino Traseiro"));
    EXPECT_EQ(r.value(i, "descricao_produto").toString(), QStringLiteral("2001 - Picanha Bovina"));
    EXPECT_LT(linhaDe(r, "sequencial_item_pedido", 83004), 0) << "fully programmed";

    const long long ordem = alvo("alvo_traseiro");
    // someone programmed 150 kg of it already
    admin->exec(
        "UPDATE norda_pcp.item_tabela_pcp SET sequencial_pedido = 83001, sequencial_produto = 12001,"
        " quantidade_produzir = 150 WHERE id_tabela_pcp = :o",
        {{"o", ordem}});
    // The items go in as one text in a single call, so they are programmed together or not at all.
    programaItens(*session, double(ordem), QStringLiteral("83001, 83003"));
    // Ordering by item id puts the earlier 150 kg first and then the two new rows: 400 - 150 =
    // 250, and 300 for the other item. The leading number is the customer order, not the item,
    // which is why item 83003 appears under 83002.
    EXPECT_EQ(valor("SELECT string_agg(i.sequencial_pedido || ':' || p.codigo_produto || ':' || i.quantidade_produzir"
                    " || ':' || i.tipo_unidade_medida || ':' || i.situacao, ' ' ORDER BY i.id_item_tabela_pcp)"
                    " FROM norda_pcp.item_tabela_pcp i JOIN norda_ven.produto p USING (sequencial_produto)"
                    " WHERE i.id_tabela_pcp = :o",
                    {{"o", ordem}})
                  .toString(),
              QStringLiteral("83001:2001:150.000:P:A 83001:2001:250.000:P:A 83002:2003:300.000:P:A"));
    // the order's first item gives the label settings
    EXPECT_EQ(valor("SELECT count(DISTINCT id_idioma::text || formato_data_etiqueta) FROM norda_pcp.item_tabela_pcp"
                    " WHERE id_tabela_pcp = :o",
                    {{"o", ordem}})
                  .toLongLong(),
              1);
    // Items 83001 and 83003 have nothing left and drop out of the list, while 83002 was not part
    // of the call and stays.
    r = lista(producao_encomenda_sql::AProgramar);
    EXPECT_LT(linhaDe(r, "sequencial_item_pedido", 83001), 0);
    EXPECT_LT(linhaDe(r, "sequencial_item_pedido", 83003), 0);
    EXPECT_GE(linhaDe(r, "sequencial_item_pedido", 83002), 0);

    // nothing left: the server refuses and the whole call stores nothing
    const long long itens =
        valor("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o", {{"o", ordem}}).toLongLong();
    // 83002 comes first and still has a quantity to program, but 83001 has none. The unchanged
    // count below therefore shows that work done before the refusal is undone too.
    EXPECT_ANY_THROW(programaItens(*session, double(ordem), QStringLiteral("83002, 83001")));
    // The failed call must also end its transaction, or later statements on this session would run
    // inside it.
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(
        valor("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o", {{"o", ordem}}).toLongLong(),
        itens);
}

TEST_F(ProducaoEncomendaTest, SearchLimitedToTheLineTheFamilyAndTodayOn) {
    const long long hoje = alvo("alvo_traseiro");
    // an order of the same line and family programmed yesterday, and one of
    // another family
    const long long ontem = valor("SELECT nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
    admin->exec(
        "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao,"
        " operacao, data_programacao, id_familia, id_linha_producao) SELECT :n, 1, 'A', 'P', 'ontem', 'P',"
        " current_date - 1, 1, 1",
        {{"n", ontem}});
    const db::Result r = session->exec(QString::fromUtf8(producao_encomenda_sql::PesquisaOrdens),
                                       {{QStringLiteral("ID_LINHA_PRODUCAO"), 1},
                                        {QStringLiteral("ID_FAMILIA"), 1},
                                        {QStringLiteral("DATA"), QDate::currentDate()}});
    EXPECT_GE(linhaDe(r, "OP", hoje), 0);
    EXPECT_LT(linhaDe(r, "OP", ontem), 0);
    // Every row found is looked up again in the table itself. The cast to date drops the time of
    // day, so an order from earlier today still counts as today.
    for (int i = 0; i < r.rowCount(); ++i) {
        const QVariant op = r.value(i, "OP");
        EXPECT_EQ(valor("SELECT id_linha_producao || ':' || id_familia || ':' ||"
                        " CAST(CAST(data_programacao AS date) >= current_date AS text)"
                        " FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :o",
                        {{"o", op}})
                      .toString(),
                  QStringLiteral("1:1:true"));
    }
}

TEST_F(ProducaoEncomendaTest, InProductionFiguresAndExpedition) {
    // 83005 spread over a second order: "(+)"; its produced quantity from
    // the lots when the item has none
    const long long incompleta = alvo("incompleta");
    const long long segunda = valor("SELECT nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
    admin->exec(
        "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao,"
        " operacao, data_programacao, id_familia, id_linha_producao, liberado)"
        " SELECT :n, 1, 'A', 'I', 'segunda', 'P', current_date + 3, 6, 5, 1",
        {{"n", segunda}});
    // RETURNING hands back the new id, which the lots below need. The item gets no produced
    // quantity, so its figure has to come from their weights, 30 + 20 = 50.
    const long long item = valor(
                               "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                               " codigo_empresa, sequencial_produto, quantidade_produzir, tipo_unidade_medida,"
                               " sequencial_pedido) VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :n, 1, 12401,"
                               " 100, 'P', 83005) RETURNING id_item_tabela_pcp",
                               {{"n", segunda}})
                               .toLongLong();
    for (double peso : {30.0, 20.0})
        admin->exec(
            "INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
            " id_item_tabela_pcp, sequencial_produto, data_producao, peso) VALUES"
            " (nextval('norda_pcp.sq_lote_entrada'), 1, :n, :i, 12401, localtimestamp(0), :p)",
            {{"n", segunda}, {"i", item}, {"p", peso}});

    db::Result r = lista(producao_encomenda_sql::EmProducao);
    int i = linhaDe(r, "sequencial_pedido", 83005);
    ASSERT_GE(i, 0);
    // The number shown stays that of the first order, and the suffix marks that there are more.
    EXPECT_EQ(r.value(i, "id_tabela_pcp").toString(), QString::number(incompleta) + QStringLiteral("(+)"));
    // Quantities are added over both orders: 200 from the demo and the 100 inserted above.
    EXPECT_EQ(r.value(i, "quantidade_produzir").toDouble(), 300.0);
    EXPECT_EQ(r.value(i, "quantidade_produzida").toDouble(), 100.0);  // 50 + 30 + 20
    // 100 of 300 is 33.333..., which the query rounds to two decimals, so the comparison can be
    // exact.
    EXPECT_EQ(r.value(i, "percentual_produzido").toDouble(), 33.33);
    i = linhaDe(r, "sequencial_pedido", 83004);
    ASSERT_GE(i, 0);
    // A customer order made in a single production order has no suffix.
    EXPECT_EQ(r.value(i, "id_tabela_pcp").toString(), QString::number(alvo("completa")));
    EXPECT_EQ(r.value(i, "percentual_produzido").toDouble(), 100.0);

    r = lista(producao_encomenda_sql::LiberarExpedicao);
    // Fatal because the overall percentage is read from row 0, which must exist.
    ASSERT_GE(linhaDe(r, "sequencial_pedido", 83005), 0);
    const double geral = r.value(0, "percentual_produzido_geral").toDouble();
    EXPECT_GT(geral, 0);
    EXPECT_LT(geral, 100);

    // Only a third is produced, and still the release goes through without a question. Asking with
    // perguntaIncompleta is left to the caller.
    liberaParaExpedicao(*session, 83005);
    EXPECT_EQ(valor("SELECT situacao_producao FROM norda_ven.pedido WHERE sequencial_pedido = 83005").toString(),
              QStringLiteral("FI"));
    // DISTINCT folds the items of both production orders into one text, so a single "C" means none
    // of them kept another status.
    EXPECT_EQ(valor("SELECT string_agg(DISTINCT situacao, ',') FROM norda_pcp.item_tabela_pcp"
                    " WHERE sequencial_pedido = 83005")
                  .toString(),
              QStringLiteral("C"));
    // The other customer order on the list must not be touched by the release.
    EXPECT_EQ(valor("SELECT situacao_producao FROM norda_ven.pedido WHERE sequencial_pedido = 83004").toString(),
              QStringLiteral("PR"));
    r = lista(producao_encomenda_sql::LiberarExpedicao);
    EXPECT_LT(linhaDe(r, "sequencial_pedido", 83005), 0);
}

}  // namespace
}  // namespace pp::producao_encomenda
