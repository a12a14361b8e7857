// Inputs of an order without widgets: the recomputation from the technical
// sheets (the server routines and the choice the service makes), the checks
// of a save, the delete rule and the grid colours, on a copy of the demo
// plant.
#include <gtest/gtest.h>

#include <QMap>
#include <functional>

#include "order/rules/insumos_rules.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

using insumos::Recalculo;

// Tests build orders, items, closures and inputs straight in the tables through admin, then call
// the insumos functions on a planner's connection and read the tables back. The helpers work
// together: ordem creates an order with its first item, encerramento adds a closure to it, and
// insumo adds an input row that may be attached to that closure. The readers linhas and tabela
// then show the result, the first as short texts per material and the second as whole rows. Line
// and product codes come from the demo plant, so the expected numbers depend on its technical
// sheets.
class InsumosRulesTest : public ::testing::Test {
protected:
    // The code under test runs with the planner's rights in company 1, while the test data is
    // written by admin.
    void SetUp() override { con = db.connect(QStringLiteral("PLANEJADOR"), 1); }

    // An order of a demo line with one item of the product (code) to produce.
    long long ordem(long long linha, long long produto, double quantidade, const QString& operacao = "P") {
        // Ids are counted up from 900001 within a test instead of being taken from the sequence.
        const long long id = ++proxima;
        // Company and joint production are copied from the line. With an unknown line the SELECT
        // finds nothing and no order is inserted, without an error.
        db.admin()->exec("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao,"
                         " data_programacao, id_linha_producao, descricao, producao_conjunta)"
                         " SELECT :id, l.codigo_empresa, 'A', 'I', :op, current_date, l.id_linha_producao, 'teste',"
                         "        l.producao_conjunta FROM norda_pcp.linha_producao l WHERE l.id_linha_producao = :l",
                         {{"id", id}, {"op", operacao}, {"l", linha}});
        item(id, produto, quantidade);
        return id;
    }
    void item(long long ordem, long long produto, double quantidade) {
        // The item stores the product's internal sequence and not its code: 2301 becomes 12301. An
        // unknown code inserts no row.
        db.admin()->exec("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                         " sequencial_produto, quantidade_produzir)"
                         " SELECT nextval('norda_pcp.sq_item_tabela_pcp'), :o, 1, p.sequencial_produto, :q"
                         "   FROM norda_ven.produto p WHERE p.codigo_produto = :p",
                         {{"o", ordem}, {"p", produto}, {"q", quantidade}});
    }
    long long encerramento(long long ordem, const QString& tipo = "E") {
        return db.admin()
            ->scalar("INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
                     " data_encerramento, usuario_encerramento, tipo_encerramento)"
                     " VALUES (nextval('norda_pcp.sq_tabela_pcp_encerramento'), :o, localtimestamp(0), 'PLANEJADOR',"
                     " :t) RETURNING id_tabela_pcp_encerramento",
                     {{"o", ordem}, {"t", tipo}})
            .toLongLong();
    }
    void insumo(long long ordem, long long material, const QString& origem, const QVariant& encerramento = QVariant(),
                int descartar = 0, long long produto = 2301) {
        // The consumptions 999 and 7 are markers. A row that still shows 999 was not recomputed,
        // and one that shows a sheet's number was.
        db.admin()->exec("INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
                         " codigo_material, origem, descartar, especie, consumo_previsto, consumo_real,"
                         " sequencial_produto, id_tabela_pcp_encerramento)"
                         " VALUES (nextval('norda_pcp.sq_item_tabela_pcp_insumo'), :o, :m, :org, :d, 'I', 999, 7,"
                         " (SELECT sequencial_produto FROM norda_ven.produto WHERE codigo_produto = :p), :e)",
                         {{"o", ordem}, {"m", material}, {"org", origem}, {"d", descartar}, {"p", produto},
                          {"e", encerramento}});
    }
    // Material -> "origin planned/theoretical discard species permission" of
    // the rows of one closure (null: the rows attached to none).
    QMap<long long, QString> linhas(long long ordem, const QVariant& enc = QVariant()) {
        // IS NOT DISTINCT FROM treats two nulls as equal, so a null closure finds the rows
        // attached to none; a plain = would find nothing. The cast to float8 drops trailing zeros,
        // and a null permission reads -1.
        const db::Result r = db.admin()->exec(
            "SELECT codigo_material, origem || ' ' || consumo_previsto::float8 || '/' || consumo_teorico::float8"
            "       || ' ' || descartar || ' ' || especie || ' ' || coalesce(permite_alteracao, -1)"
            "  FROM norda_pcp.item_tabela_pcp_insumo"
            " WHERE id_tabela_pcp = :o AND id_tabela_pcp_encerramento IS NOT DISTINCT FROM CAST(:e AS bigint)",
            {{"o", ordem}, {"e", enc}});
        QMap<long long, QString> m;
        // The map is keyed by material, so of several rows with the same material only one is
        // kept.
        for (int i = 0; i < r.rowCount(); ++i) m[r.value(i, 0).toLongLong()] = r.value(i, 1).toString();
        return m;
    }
    QString tabela(long long ordem) {
        // The text holds every column including the id, so even a row deleted and inserted again
        // with the same values would show as a difference.
        return db.admin()
            ->scalar("SELECT string_agg(i::text, ';' ORDER BY i.id_item_tabela_pcp_insumo)"
                     "  FROM norda_pcp.item_tabela_pcp_insumo i WHERE i.id_tabela_pcp = :o",
                     {{"o", ordem}})
            .toString();
    }

    TestDb db;
    db::ConnectionPtr con;
    long long proxima = 900000;
};

TEST_F(InsumosRulesTest, RecomputationChoice) {
    struct Caso {
        const char* operacao;
        bool parcial;
        std::optional<long long> ultimo;
        Recalculo tipo;
        long long encerramento;
    };
    // The operation decides first: "C" gives no recomputation even with closure 7. Without partial
    // closures a closure id is ignored, so "R" with 7 still gives Consumido and closure 0.
    const Caso casos[] = {
        {"C", false, std::nullopt, Recalculo::Nenhum, 0},  // reclassification
        {"C", true, 7, Recalculo::Nenhum, 0},
        {"P", false, std::nullopt, Recalculo::Consumido, 0},  // no partial closures
        {"R", false, 7, Recalculo::Consumido, 0},
        {"P", true, 42, Recalculo::ConsumoParcial, 42},  // latest closure
        {"P", true, std::nullopt, Recalculo::Nenhum, 0},  // none yet
    };
    for (const Caso& c : casos) {
        const auto e = insumos::escolheRecalculo(c.operacao, c.parcial, c.ultimo);
        EXPECT_EQ(e.tipo, c.tipo) << c.operacao << c.parcial;
        EXPECT_EQ(e.encerramento, c.encerramento) << c.operacao << c.parcial;
    }
}

TEST_F(InsumosRulesTest, SheetsGivePlannedInputsAndARerunChangesNothing) {
    // Line 4 keeps no consumption account: the cost object's lowest gives it.
    const long long o = ordem(4, 2301, 100);
    // The three rows put in beforehand meet different fates: this one is recomputed but keeps its
    // flag, the next is deleted, and the manual one is not touched.
    insumo(o, 3004, "A", QVariant(), 1);  // the user flagged it for discard
    insumo(o, 1006, "A");                 // no sheet asks for it as an input
    insumo(o, 3007, "M");                 // entered by hand
    const QString manualAntes =
        db.admin()->scalar("SELECT i::text FROM norda_pcp.item_tabela_pcp_insumo i WHERE origem = 'M' AND id_tabela_pcp = :o",
                           {{"o", o}}).toString();

    EXPECT_EQ(insumos::recalculaInsumos(*con, o, 0).tipo, Recalculo::Consumido);
    const auto m = linhas(o);
    EXPECT_EQ(m.value(3002), "A 60/60 0 E 1");
    EXPECT_EQ(m.value(3003), "A 5/5 0 E 1");
    // The planned 999 became the sheet's 2, so the row was recomputed and not merely skipped.
    EXPECT_EQ(m.value(3004), "A 2/2 1 I 1") << "the discard flag survives";
    EXPECT_EQ(m.value(3005), "A 1.5/1.5 0 I 1") << "inside the sheet's group";
    EXPECT_EQ(m.value(3006), "A 50/50 0 I 1");
    EXPECT_EQ(m.value(3001), "A 5/5 0 E 0") << "the component sheet's box, 100 x 1 x 0.05";
    EXPECT_FALSE(m.contains(1006)) << "a sheet row no sheet asks for goes";
    // The marker 999 is still there, so the recomputation passed over the manual row.
    EXPECT_EQ(m.value(3007), "M 999/0 0 I 1");
    EXPECT_EQ(db.admin()->scalar("SELECT i::text FROM norda_pcp.item_tabela_pcp_insumo i WHERE origem = 'M'"
                                 " AND id_tabela_pcp = :o", {{"o", o}}).toString(), manualAntes);
    // DISTINCT leaves a single text only if all these rows share the same warehouse, cost object
    // and account. Material 3004 is left out because insumo() inserted it without any of the
    // three.
    EXPECT_EQ(db.admin()->scalar("SELECT string_agg(DISTINCT codigo_almoxarifado || '/' || codigo_objeto_custo || '/'"
                                 " || codigo_conta_contabil, ',') FROM norda_pcp.item_tabela_pcp_insumo"
                                 " WHERE id_tabela_pcp = :o AND origem = 'A' AND codigo_material <> 3004",
                                 {{"o", o}}).toString(), "102/504/3101");

    // Taken after the first run, since that run is expected to change the table.
    const QString depois = tabela(o);
    insumos::recalculaInsumos(*con, o, 0);
    EXPECT_EQ(tabela(o), depois) << "a rerun changes nothing";

    // Ending: the theoretical consumption follows what was produced.
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp SET quantidade_produzida = 50 WHERE id_tabela_pcp = :o",
                     {{"o", o}});
    insumos::recalculaInsumos(*con, o, 1);
    // Half of the 100 was produced, so the theoretical consumption is 50 x 50 / 100 = 25 while the
    // planned 50 stays.
    EXPECT_EQ(linhas(o).value(3006), "A 50/25 0 I 1");
}

TEST_F(InsumosRulesTest, ClosuresTakeTheRecomputationIntoTheLatest) {
    // Line 5 closes during production.
    const long long o = ordem(5, 2401, 110);
    // A line that closes in parts needs a closure to hold the inputs, so before the first one
    // nothing is written.
    EXPECT_EQ(insumos::recalculaInsumos(*con, o, 0).tipo, Recalculo::Nenhum) << "no closure yet";
    EXPECT_TRUE(linhas(o).isEmpty());
    EXPECT_EQ(insumos::encerramentoDeNovoInsumo(*con, o), std::nullopt);

    const long long e1 = encerramento(o);
    const long long e2 = encerramento(o);
    // This row belongs to the first closure and must survive the recomputation of the second.
    insumo(o, 3004, "A", e1, 0, 2401);
    const auto e = insumos::recalculaInsumos(*con, o, 0);
    EXPECT_EQ(e.tipo, Recalculo::ConsumoParcial);
    // With two closures the later one is chosen, and new inputs go to the same one.
    EXPECT_EQ(e.encerramento, e2);
    EXPECT_EQ(insumos::encerramentoDeNovoInsumo(*con, o), e2);
    // Sheet 4 (factor 1.1): 110 x 0.025 / 1.1 = 2.5 of salt.
    EXPECT_EQ(linhas(o, e2).value(3004), "A 2.5/2.5 0 I 1");
    EXPECT_EQ(linhas(o, e1).value(3004), "A 999/0 0 I 1") << "an earlier closure keeps its rows";
    EXPECT_TRUE(linhas(o).isEmpty()) << "nothing outside the closure";

    // This order has a closure too, so it is the operation "C" that prevents the recomputation and
    // not a missing closure.
    const long long reclassificacao = ordem(5, 2401, 10, "C");
    encerramento(reclassificacao);
    EXPECT_EQ(insumos::recalculaInsumos(*con, reclassificacao, 0).tipo, Recalculo::Nenhum);
    // The server routine is called directly because the service would choose not to run it for
    // this order. Closure e1 belongs to the first order, and the database must reject the pair.
    EXPECT_THROW(con->exec("SELECT pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(:o, 0, :e)",
                           {{"o", reclassificacao}, {"e", e1}}),
                 db::DbError)
        << "another order's closure";
}

TEST_F(InsumosRulesTest, ItemsWithoutTechnicalSheet) {
    const long long o = ordem(2, 2101, 10);
    item(o, 2301, 10);
    item(o, 2103, 10);
    // 2301 has a sheet and is not listed.
    EXPECT_EQ(insumos::produtosSemFichaTecnica(*con, o), (QStringList{"2101", "2103"}));
    EXPECT_EQ(insumos::mensagemSemFichaTecnica({"2101", "2103"}),
              "Não foi Possível gerar os Insumos pois o(s) Produto(s) \r2101, 2103\r não possuem Ficha Técnica.");
    // A sales order's sheet serves its item.
    db.admin()->exec("UPDATE norda_ven.ordem_venda_item SET id_ficha_tecnica = 3 WHERE id_ordem_venda_item = 9");
    // The sheet is found through the sales order, so two links are needed: the item must point to
    // order 5005, and the sales order's item must be for the same product, which the next update
    // sets to 12103.
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp i SET id_ordem_venda = 5005 FROM norda_ven.produto p"
                     " WHERE p.sequencial_produto = i.sequencial_produto AND p.codigo_produto = 2103"
                     "   AND i.id_tabela_pcp = :o", {{"o", o}});
    db.admin()->exec("UPDATE norda_ven.ordem_venda_item SET sequencial_produto = 12103 WHERE id_ordem_venda_item = 9");
    // Product 2103 now has a sheet through its sales order; 2101 has none either way and stays.
    EXPECT_EQ(insumos::produtosSemFichaTecnica(*con, o), (QStringList{"2101"}));
}

TEST_F(InsumosRulesTest, ChecksBeforeSaveInOrder) {
    const long long o = ordem(4, 2301, 100);
    const long long conjunta = ordem(6, 2501, 10);
    // A weighing of a product whose material is 3004 (a made-up product).
    db.admin()->exec("INSERT INTO norda_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)"
                     " VALUES (93004, 93004, 'Sal pesado', 3004)");
    // The weighing names product 93004 and not the material. The check has to get from the product
    // to its material 3004.
    db.admin()->exec("INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                     " sequencial_produto, data_producao) VALUES (990001, 1, :o, 93004, localtimestamp(0))",
                     {{"o", o}});
    // The row that makes a new input with material 3006 a duplicate.
    insumo(o, 3006, "M");
    const long long sequencial = 12301;
    // Builds an input that passes every check, so each case below changes only what it tests and
    // the refusal has a single cause.
    auto base = [&] {
        insumos::Insumo i;
        i.ordem = o;
        i.inserindo = true;
        i.codigoProduto = 2301;
        i.sequencialProduto = sequencial;
        i.descricaoProduto = "Linguiça Toscana";
        i.codigoMaterial = 3005;
        i.origem = "M";
        i.codigoObjetoCusto = 504;
        i.codigoAlmoxarifado = 102;
        return i;
    };
    struct Caso {
        const char* nome;
        std::function<void(insumos::Insumo&)> muda;
        // An empty text means the input is accepted.
        QString recusa;
        MsgIcon icone;
        bool cancela;
    };
    const QString semConta = "Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.";
    // The numbers in the names tell the checks apart. Checks 5 and 7 come after the loop because
    // they change the production line itself, which would alter the other cases.
    const Caso casos[] = {
        {"accepted", [](insumos::Insumo&) {}, "", MsgIcon::Information, false},
        {"1 product", [](insumos::Insumo& i) { i.codigoProduto = QVariant(); }, "ATENÇÃO! É necessário informar um produto.",
         MsgIcon::Information, false},
        {"2 material", [](insumos::Insumo& i) { i.codigoMaterial = 0; }, "ATENÇÃO! É necessário informar um material.",
         MsgIcon::Information, false},
        {"3 product outside the order",
         [](insumos::Insumo& i) {
             // Product 2302 is valid but is not an item of this order. Code and sequence are
             // changed together so that they still name one product.
             i.codigoProduto = 2302;
             i.sequencialProduto = 12302;
         },
         "ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\".", MsgIcon::Information,
         false},
        {"4 duplicate", [](insumos::Insumo& i) { i.codigoMaterial = 3006; },
         "ATENÇÃO! Material já relacionado como insumo para o produto 2301-Linguiça Toscana", MsgIcon::Information,
         false},
        {"4 an edit is no duplicate",
         [](insumos::Insumo& i) {
             i.codigoMaterial = 3006;
             // The same material as in the duplicate case, but on an existing row, which would
             // otherwise be refused as a duplicate of itself.
             i.inserindo = false;
         },
         "", MsgIcon::Information, false},
        {"6 weighed", [](insumos::Insumo& i) { i.codigoMaterial = 3004; },
         "\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!",
         MsgIcon::Warning, true},
        {"6 discarded goes", [](insumos::Insumo& i) {
             i.codigoMaterial = 3004;
             // The weighing of 3004 blocks the input only while it is kept; flagged for discard it
             // is accepted.
             i.descartar = 1;
         }, "", MsgIcon::Information, false},
        {"8 warehouse", [](insumos::Insumo& i) { i.codigoAlmoxarifado = 0; },
         "Almoxarifado de Insumos não preenchido na Linha Produção: 4 - Embutidos. Por favor Verifique!",
         MsgIcon::Warning, true},
        {"joint production needs no product",
         [&](insumos::Insumo& i) {
             // On a joint order the two product fields may both be null, although the same input
             // is refused by check 1 elsewhere.
             i.ordem = conjunta;
             i.producaoConjunta = true;
             i.codigoProduto = QVariant();
             i.sequencialProduto = QVariant();
         },
         "", MsgIcon::Information, false},
    };
    for (const Caso& c : casos) {
        insumos::Insumo i = base();
        c.muda(i);
        const insumos::Verificacao v = insumos::verificaInsumo(*con, i);
        EXPECT_EQ(v.recusa, c.recusa) << c.nome;
        // Icon and row cancelling are compared only for refusals; an accepted input must return
        // the consumption account instead.
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(v.icone, c.icone) << c.nome;
            EXPECT_EQ(v.cancelaLinha, c.cancela) << c.nome;
        } else {
            EXPECT_EQ(v.contaContabil.toLongLong(), 3101) << c.nome;
        }
    }
    // 5: a cost object without accounts and no account on the line.
    db.admin()->exec("UPDATE norda_pcp.linha_producao SET codigo_objeto_custo = 506 WHERE id_linha_producao = 4");
    // The input still names cost object 504, yet it is refused because the line has changed.
    const insumos::Verificacao v = insumos::verificaInsumo(*con, base());
    EXPECT_EQ(v.recusa, semConta);
    EXPECT_TRUE(v.cancelaLinha);
    // 7: cost object 0 is cleared; the line's own account wins.
    db.admin()->exec("UPDATE norda_pcp.linha_producao SET codigo_conta_contabil_consumo = 3102 WHERE id_linha_producao = 4");
    insumos::Insumo zero = base();
    zero.codigoObjetoCusto = 0;
    const insumos::Verificacao v7 = insumos::verificaInsumo(*con, zero);
    EXPECT_TRUE(v7.limpaObjetoCusto);
    // The line now has account 3102, so the missing cost object no longer leads to a refusal.
    EXPECT_EQ(v7.contaContabil.toLongLong(), 3102);
}

TEST_F(InsumosRulesTest, DeleteRuleAndDelete) {
    MsgIcon icone = MsgIcon::None;
    using L = insumos::LinhaInsumo;
    // An empty selection is refused with its own text and an information icon, while a row tied to
    // a closure gives a warning.
    EXPECT_EQ(insumos::verificaExclusao({}, &icone), "É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!");
    EXPECT_EQ(icone, MsgIcon::Information);
    // The list holds both a row tied to a closure, the one with 0, and a sheet row. The closure
    // refusal comes first, so the user sees that text.
    EXPECT_EQ(insumos::verificaExclusao({L{5, "M"}, L{0, "M"}, L{6, "A"}}, &icone),
              "Operação não permitida! Insumo vinculado a um encerramento.");
    EXPECT_EQ(icone, MsgIcon::Warning);
    EXPECT_EQ(insumos::verificaExclusao({L{5, "M"}, L{6, "A"}}, &icone),
              "Não é permitido excluir um insumo inserido pela Ficha Técnica!");
    // An empty text means the deletion may go ahead.
    EXPECT_EQ(insumos::verificaExclusao({L{5, "M"}, L{6, "M"}}, &icone), "");

    const long long o = ordem(4, 2301, 10);
    insumo(o, 3004, "M");
    insumo(o, 3005, "M");
    insumo(o, 3006, "A");
    // The ids come from a sequence, so ordering by them gives the order of insertion: two manual
    // rows, then the sheet row.
    const db::Result r = db.admin()->exec(
        "SELECT id_item_tabela_pcp_insumo, origem FROM norda_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = :o"
        " ORDER BY 1", {{"o", o}});
    const long long m1 = r.value(0, 0).toLongLong(), m2 = r.value(1, 0).toLongLong(), a = r.value(2, 0).toLongLong();
    // m1 could be deleted on its own. Passing it together with the sheet row shows that the delete
    // is all or nothing.
    EXPECT_THROW(insumos::excluiInsumos(*con, o, {m1, a}), AppError) << "a sheet row fails the whole delete";
    EXPECT_EQ(linhas(o).size(), 3) << "nothing deleted";
    insumos::excluiInsumos(*con, o, {m1, m2});
    // Only the sheet row's material is left.
    EXPECT_EQ(linhas(o).keys(), (QList<long long>{3006}));
}

TEST_F(InsumosRulesTest, RowColours) {
    struct Caso {
        int descartar;
        const char* origem;
        int permite;
        QColor cor;
    };
    // The discard flag decides first: a discarded row is gray whatever its origin. A manual row is
    // blue even with permission 0. For the other origins shown, permission 1 gives dark green and
    // 0 gives black.
    const Caso casos[] = {{1, "M", 1, Qt::gray},      {1, "A", 0, Qt::gray},       {0, "M", 0, Qt::blue},
                          {0, "A", 1, Qt::darkGreen}, {0, "A", 0, Qt::black},       {0, "F", 1, Qt::darkGreen}};
    for (const Caso& c : casos)
        EXPECT_EQ(insumos::corInsumo(c.descartar, c.origem, c.permite), c.cor) << c.descartar << c.origem << c.permite;
}

}  // namespace
}  // namespace pp::test
