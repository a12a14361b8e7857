// The production order sheet read from its display list: the order of a
// fresh demo database with raw material and items made for each case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "core/dataset.h"
#include "core/display_format.h"
#include "framework/U_Preview.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/rules/ficha_ordem_report.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include "scheduling/lista_fixture.h"

using namespace pp;

namespace {

// Used by novaOrdem, materia and item alike, so rows from the three helpers always belong
// together. The case of a deleted order asks for this id without inserting it, so the number must
// stay free of demo orders.
constexpr long long Ordem = 990001;

// Base of the sheet cases. Rows are written through the admin connection, while the sheet is
// opened after the user session has been attached to the database object. Members are destroyed in
// reverse order, so the sheet and the connections go before the test database they depend on.
class FichaOrdemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name given here is the one the footer check expects under NomeUsuario.
        session = db.connect(QStringLiteral("PLANEJADOR"), 1);
        // Attached before a case can call abre, because the fixture hands the sheet no connection
        // of its own.
        database.attach(session);
        admin = db.admin();
    }

    // An order of the deboning line (or another origin) with no lines yet.
    void novaOrdem(const QString& origem = QStringLiteral("P"), const QVariant& ordemVenda = QVariant()) {
        admin->exec(
            "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, origem, id_linha_producao, id_familia,"
            " data_programacao, descricao, id_ordem_venda)"
            " VALUES (:id, 1, :o, 1, 1, DATE '2026-03-14', 'OP de teste', :ov)",
            {{"id", Ordem}, {"o", origem}, {"ov", ordemVenda}});
    }
    // A raw material row; `lote` is a slaughter lot of the demo (numero_lote).
    void materia(long long id, double quantidade, long long produto = 11001, int procedencia = 1,
                 const QVariant& lote = QVariant(), int sobra = 0, const QString& placa = QStringLiteral("ABC1234")) {
        // The lot number is turned into its id inside the insert. min() keeps the subquery to one
        // value if several lots share the number, and an empty number matches nothing, so
        // id_lote_abate becomes NULL and the row is still stored.
        admin->exec(
            "INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia,"
            " quantidade, placa, data, sequencial_produto, id_lote_abate, sobra)"
            " VALUES (:id, :t, 1, :p, :q, :placa, DATE '2026-03-14', :s,"
            "  (SELECT min(id_lote_abate) FROM norda_pec.lote_abate WHERE numero_lote = :l AND codigo_empresa = 1), "
            ":sb)",
            {{"id", id},
             {"t", Ordem},
             {"p", procedencia},
             {"q", quantidade},
             {"s", produto},
             {"l", lote},
             {"sb", sobra},
             {"placa", placa}});
    }
    void item(long long id, double quantidade, long long produto = 12001, const QString& unidade = QStringLiteral("P"),
              const QVariant& ordemVenda = QVariant()) {
        // Label date, note, label record and traceability are the same for every item, and the
        // first case reads them back from the printed columns. The unit "P" is printed as Kg and
        // "U" as Cx.
        admin->exec(
            "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " id_parametro_lote, id_layout_exp, sequencial_produto, quantidade_produzir, tipo_unidade_medida,"
            " id_ordem_venda, data_etiqueta, observacao, registro_rotulo, rastreabilidade)"
            " VALUES (:id, :t, 1, 1, 1, :s, :q, :u, :ov, DATE '2026-03-15', 'obs', 'RR-1', 'R1')",
            {{"id", id}, {"t", Ordem}, {"s", produto}, {"q", quantidade}, {"u", unidade}, {"ov", ordemVenda}});
    }
    void pesoLiquido(long long produto, const QVariant& peso) {
        // Changes the product itself, so every item of that product in the case gets the new
        // weight. It has to run before gera to show in the estimated boxes.
        admin->exec("UPDATE norda_ven.produto SET peso_liquido = :p WHERE sequencial_produto = :s",
                    {{"p", peso}, {"s", produto}});
    }

    // The sheet of the order, laid out.
    void gera(long long ordem = Ordem) {
        // abre loads the order and generate builds the pages, so pages may only be read after
        // both. A case that changes rows after a first gera calls fecha before the next one.
        ficha.abre(ordem);
        ficha.generate();
    }
    QStringList coluna(const QString& nome, int pagina = 0) const { return ficha.page(pagina).textsOf(nome); }

    // Declared first so that it outlives the connections and the sheet declared below it.
    test::TestDb db;
    db::ConnectionPtr session;
    db::ConnectionPtr admin;
    db::Database database{QStringLiteral("Data_Base")};
    FichaOrdemProducao ficha;
};

}  // namespace

TEST_F(FichaOrdemTest, HeaderGroupAndFooterOfADeboningOrder) {
    novaOrdem();
    materia(1, 500);
    item(1, 1000);
    gera();
    // Fatal on purpose, since the reference to page 0 is taken on the next line.
    ASSERT_EQ(ficha.pageCount(), 1);
    const ReportPage& p = ficha.page(0);
    // textsOf returns every text printed under an item name, so comparing with a one-element list
    // also proves that the title is printed once on the page.
    EXPECT_EQ(p.textsOf("Titulo"), QStringList{"Programação Produção"});
    EXPECT_NE(p.find("Logotipo"), nullptr) << "the demo company has a logo";
    EXPECT_EQ(p.textsOf("Linha"), QStringList{"Desossa Bovinos"});
    EXPECT_EQ(p.textsOf("Ordem"), QStringList{"990001"});
    EXPECT_EQ(p.textsOf("DataProgramacao"), QStringList{"14/03/2026"});
    EXPECT_EQ(p.textsOf("Familia").size(), 1);
    for (const char* rotulo : {"Linha Produção:", "Ordem Produção:", "Família:", "Data Programação:", "Emissão:",
                               "Pag.:", "Matéria-Prima", "Produtos a Produzir", "Total"})
        EXPECT_TRUE(p.containsText(QString::fromUtf8(rotulo))) << rotulo;
    EXPECT_EQ(p.textsOf("Sistema"), QStringList{"NORDA - Sistema de Gestão Empresarial"});
    EXPECT_EQ(p.textsOf("NomeUsuario"), QStringList{"PLANEJADOR"});
    EXPECT_EQ(p.textsOf("Emissao"), QStringList{QDate::currentDate().toString("dd/MM/yyyy")});
    EXPECT_EQ(p.textsOf("Pagina"), QStringList{"1"});
    EXPECT_EQ(p.textsOf("Materia:Titulo"), (QStringList{"Quantidade", "Placa", "Observação", "Procedência", "Produto",
                                                        "Data Abate", "Lote Abate", "SIF", "Certificado", "Recepção",
                                                        "Linha Abate", "Sobra", "Ignorar Pesagem", "Ignorar Leitura"}));
    // The paging case counts these same 15 headings on each page with product rows, so a column
    // added or removed here changes that number too.
    EXPECT_EQ(
        p.textsOf("Produtos:Titulo"),
        (QStringList{"Produto", "Descrição", "Quantidade", "Destino", "Ordem Venda", "Observações", "Lote", "Etiqueta",
                     "Layout", "Data", "Validade", "Und.", "Estimat. Cx", "Rotulo", "Rastreabilidade"}));
    // the columns of each part fit the landscape page
    for (const QString& parte : {QStringLiteral("Materia:Titulo"), QStringLiteral("Produtos:Titulo")})
        for (const PageItem* i : p.findAll(parte))
            EXPECT_LE(i->rect.right(), ficha.printableRect().width()) << parte.toStdString();
    // The item stores only layout id 1, and the sheet prints the id together with the layout's
    // description.
    EXPECT_EQ(coluna("Produtos:Layout"), QStringList{"1 - Etiqueta Testeira Padrão"});
    EXPECT_EQ(coluna("Produtos:Data"), QStringList{"15/03/2026"});
    EXPECT_EQ(coluna("Produtos:Observacoes"), QStringList{"obs"});
    EXPECT_EQ(coluna("Produtos:Rotulo"), QStringList{"RR-1"});
    EXPECT_EQ(coluna("Produtos:Rastreabilidade"), QStringList{"R1"});
    // Procedência 1 and sobra 0 are the helper's defaults. The sheet prints them as a description
    // and as Não.
    EXPECT_EQ(coluna("Materia:Procedencia"), QStringList{"Abate Próprio do Dia"});
    EXPECT_EQ(coluna("Materia:Sobra"), QStringList{"Não"});
}

TEST_F(FichaOrdemTest, AnOrderOfAnotherOriginHasNoRawMaterialPart) {
    novaOrdem(QStringLiteral("M"));
    // A raw material row is stored even so, which makes the origin "M", and not a lack of rows,
    // the reason the part is missing.
    materia(1, 500);
    item(1, 1000);
    gera();
    const ReportPage& p = ficha.page(0);
    EXPECT_FALSE(p.containsText("Matéria-Prima"));
    EXPECT_TRUE(p.findAll("Materia:Quantidade").isEmpty());
    EXPECT_TRUE(p.find("Materia:Total") == nullptr);
    // The product part does not depend on the origin. The column shows the product's code, 2001,
    // and not its sequencial_produto, 12001.
    EXPECT_EQ(coluna("Produtos:Produto"), QStringList{"2001"});
}

TEST_F(FichaOrdemTest, RawMaterialRowsAlikeAreSummedAndTotalled) {
    novaOrdem();
    // The decimals show that rows are summed before rounding: 1200.4 + 800.2 = 2000.6, printed as
    // 2.001. Rounding each row first would give 1200 + 800 = 2.000.
    materia(1, 1200.4, 11001, 1, 1);
    materia(2, 800.2, 11001, 1, 1);  // same product and lot: one row
    materia(3, 1500, 11001, 1, 2);   // another lot
    // Differs from the others in product, origin and leftover flag, and has no lot, so it stays a
    // row of its own with an empty lot column.
    materia(4, 1, 11002, 4, QVariant(), 1);
    gera();
    EXPECT_EQ(coluna("Materia:Quantidade"), (QStringList{"2.001", "1.500", "1"}));
    EXPECT_EQ(coluna("Materia:LoteAbate"), (QStringList{"1", "2", ""}));
    EXPECT_EQ(coluna("Materia:Sobra"), (QStringList{"Não", "Não", "Sim"}));
    EXPECT_EQ(coluna("Materia:Procedencia"),
              (QStringList{"Abate Próprio do Dia", "Abate Próprio do Dia", "Estoque Próprio"}));
    // The total is 2000.6 + 1500 + 1 = 3501.6, printed as 3.502.
    EXPECT_EQ(coluna("Materia:Total"), QStringList{"3.502"});
    EXPECT_TRUE(coluna("Materia:Produto")[0].startsWith("1001 - "));
}

TEST_F(FichaOrdemTest, QuantitiesUnitsAndEstimatedBoxes) {
    // The estimate divides the quantity by the net weight, so the weights are set here rather than
    // taken from the demo: 1000 / 20 = 50 boxes, and 1000 / 1 = 1.000 where the weight is 0.
    pesoLiquido(12001, 20);
    pesoLiquido(12002, 0);
    pesoLiquido(12005, 20);
    novaOrdem();
    item(1, 1000, 12001);                     // 1,000 kg at 20 kg a box
    item(2, 1000, 12002);                     // net weight 0 counts as 1
    item(3, 30, 12004, QStringLiteral("U"));  // boxes
    item(4, 1010, 12005);                     // 50.5 boxes, shown whole
    // This quantity is the mark for no limit. It prints as Ilimitado with no estimate, while the
    // unit column still shows Kg.
    item(5, 999999999, 12006);                // unlimited
    gera();
    EXPECT_EQ(coluna("Produtos:Produto"), (QStringList{"2001", "2002", "2004", "2005", "2006"}));
    // Quantities are padded on the left to 14 characters, with three decimals and no thousands
    // separator, unlike the box estimate. The blanks are part of the expected text.
    EXPECT_EQ(coluna("Produtos:Quantidade"),
              (QStringList{"      1000.000", "      1000.000", "        30.000", "      1010.000", " Ilimitado"}));
    // The half box, 1010 / 20 = 50.5, is expected through formatNumber, so the case follows that
    // function's rounding instead of fixing its own. Items already counted in boxes and unlimited
    // ones print a dash.
    EXPECT_EQ(coluna("Produtos:EstimativaCaixas"), (QStringList{"50", "1.000", "-", formatNumber(50.5, ",0"), "-"}));
    EXPECT_EQ(coluna("Produtos:Unidade"), (QStringList{"Kg", "Kg", "Cx", "Kg", "Kg"}));
    // the session language's separators
    setDisplayLanguage(3);
    // Only the layout is repeated, without abre, so the separators must be picked up when the
    // pages are generated and not when the order is opened.
    ficha.generate();
    EXPECT_EQ(coluna("Produtos:EstimativaCaixas")[1], "1,000");
    // The language is not a member of the sheet and outlives this case. Others in the same process
    // expect the dot as thousands separator, so it is put back.
    setDisplayLanguage(1);
}

TEST_F(FichaOrdemTest, DestinationContractAndReferenceFollowTheSalesOrder) {
    novaOrdem();
    item(1, 100, 12001);             // no sales order: home market
    item(2, 100, 12003, "P", 5003);  // the item's sales order (China)
    gera();
    // The order has no sales order here, so each item's own one decides: none gives MI with empty
    // contract and reference, and 5003 gives the export destination with its texts.
    EXPECT_EQ(coluna("Produtos:Destino"), (QStringList{"MI", "ME - China"}));
    EXPECT_EQ(coluna("Produtos:OrdemVenda"), (QStringList{"", "OV 5003 - Exportação China"}));
    EXPECT_EQ(coluna("Produtos:Etiqueta"), (QStringList{"", "(BJ-2024-9) VV-EXP-03"}));

    // the order's sales order goes before the item's
    admin->exec("UPDATE norda_pcp.tabela_pcp SET id_ordem_venda = 5001 WHERE id_tabela_pcp = :id", {{"id", Ordem}});
    // Closes the queries of the first gera, so that abre starts afresh and reads the order with
    // its new sales order.
    ficha.fecha();
    gera();
    // Both rows change: the item that had no sales order takes the order's, and the one with 5003
    // loses China to it.
    EXPECT_EQ(coluna("Produtos:Destino"), (QStringList{"ME - Brasil", "ME - Brasil"}));
    EXPECT_EQ(coluna("Produtos:OrdemVenda")[1], "OV 5001 - Boa Compra Cortes");
}

TEST_F(FichaOrdemTest, ValidityIsTheItemsDaysElseTheProducts) {
    novaOrdem();
    item(1, 100, 12001);
    item(2, 100, 12002);
    // Only item 1 gets days of its own. Item 2 keeps none, so its 90 comes from product 12002.
    admin->exec("UPDATE norda_pcp.item_tabela_pcp SET dias_validade = 45 WHERE id_item_tabela_pcp = 1");
    admin->exec("UPDATE norda_ven.produto SET dias_validade = 90 WHERE sequencial_produto = 12002");
    gera();
    EXPECT_EQ(coluna("Produtos:Validade"), (QStringList{"45 Dias", "90 Dias"}));
}

TEST_F(FichaOrdemTest, WithoutALogoTheAreaStaysEmpty) {
    // Runs before gera, because the logo is looked up for the sheet being built. The title check
    // at the end shows that the rest of the header does not need it.
    admin->exec("UPDATE norda_fis.empresa SET logotipo = NULL WHERE codigo_empresa = 1");
    novaOrdem();
    item(1, 100);
    gera();
    EXPECT_EQ(ficha.page(0).find("Logotipo"), nullptr);
    EXPECT_TRUE(ficha.logotipo().isNull());
    EXPECT_EQ(ficha.page(0).textsOf("Titulo"), QStringList{"Programação Produção"});
}

TEST_F(FichaOrdemTest, RowsThatDoNotFitGoOnToANewPageUnderTheirHeadings) {
    novaOrdem();
    // Each row has its own plate, PLC1 to PLC12, because rows alike are summed into one and the
    // count of 12 at the end would not hold. The origin runs through 1 to 5.
    for (int i = 1; i <= 12; ++i) materia(i, 10 * i, 11001, 1 + i % 5, QVariant(), 0, QStringLiteral("PLC%1").arg(i));
    // All 60 items share one product and still print as 60 rows: the product part does not sum
    // like the raw material part.
    for (int i = 1; i <= 60; ++i) item(i, 100 + i, 12001);
    gera();
    // Fatal because page 1 is read at the end of the case.
    ASSERT_GE(ficha.pageCount(), 2);
    int itens = 0, materias = 0;
    for (int p = 0; p < ficha.pageCount(); ++p) {
        SCOPED_TRACE(p);
        const ReportPage& page = ficha.page(p);
        EXPECT_EQ(page.textsOf("Titulo"), QStringList{"Programação Produção"});
        EXPECT_EQ(page.textsOf("Pagina"), QStringList{QString::number(p + 1)});
        const int n = page.findAll("Produtos:Produto").size();
        // A page holding only raw material has no product row and is left out of this check.
        if (n > 0) EXPECT_EQ(page.textsOf("Produtos:Titulo").size(), 15) << "headings repeated above the rows";
        itens += n;
        materias += page.findAll("Materia:Quantidade").size();
        // nothing runs into the footer
        const double rodape = ficha.printableRect().height() - FichaOrdemProducao::AlturaRodape;
        // Positions grow downwards from the top of the printable area, so a row is clear of the
        // footer when its bottom edge is at most the printable height less AlturaRodape.
        for (const PageItem& i : page.items)
            if (i.name.startsWith("Produtos:") || i.name.startsWith("Materia:")) EXPECT_LE(i.rect.bottom(), rodape);
    }
    // Summed over all pages, so a row lost or printed twice at a page break shows up here.
    EXPECT_EQ(itens, 60);
    EXPECT_EQ(materias, 12);
    EXPECT_EQ(ficha.page(0).textsOf("Linha").size(), 1);
    EXPECT_TRUE(ficha.page(1).textsOf("Linha").isEmpty()) << "the group header is printed once";
}

TEST_F(FichaOrdemTest, AnOrderDeletedMeanwhilePrintsHeaderAndFooterOnly) {
    // The order is not found, yet abre and generate complete without throwing, and a page is still
    // produced.
    gera(Ordem);  // no such order
    EXPECT_FALSE(ficha.ordemEncontrada());
    ASSERT_EQ(ficha.pageCount(), 1);
    const ReportPage& p = ficha.page(0);
    EXPECT_EQ(p.textsOf("Titulo"), QStringList{"Programação Produção"});
    EXPECT_EQ(p.textsOf("Pagina"), QStringList{"1"});
    EXPECT_TRUE(p.textsOf("Linha").isEmpty());
    EXPECT_FALSE(p.containsText("Produtos a Produzir"));
}

// ---- the sheet from the scheduling list

namespace {

// Adds nothing to the list fixture; it gives these cases a suite name of their own.
class FichaPelaListaTest : public test::ListaOrdensFixture {};

}  // namespace

TEST_F(FichaPelaListaTest, PrintShowsTheCurrentOrdersSheetAndClosesItsQueries) {
    auto f = abreLista();
    selecionaLinha(*f, 1);
    Dataset& t = *f->MainTable;
    ASSERT_FALSE(t.isEmpty());
    // Takes the first row whose TABELA_MAE is 0. An empty value also converts to 0, so it counts
    // as well.
    int row = -1;
    for (int r = 0; r < t.recordCount() && row < 0; ++r)
        if (t.valueAt(r, "TABELA_MAE").toInt() == 0) row = r;
    ASSERT_GE(row, 0);
    t.setRecNo(row);
    const QString ordem = t.value("ID_TABELA_PCP").toString();
    ASSERT_TRUE(f->B_Print->isEnabled());

    // Filled in while the preview is open and checked after the click, since by then the queries
    // are closed and their state can no longer be seen.
    QStringList ordens;
    bool abertas = false;
    // Stands in for the user: the handler is called with the dialog about to be shown, and its
    // return value is used as the dialog's result.
    msgs.dialogs.push_back([&](QDialog* d) {
        auto* preview = qobject_cast<TF_Preview*>(d);
        EXPECT_NE(preview, nullptr);
        if (!preview) return int(QDialog::Rejected);
        abertas = f->ppReport1->Q_Relatorio->active() && f->ppReport1->Q_Desossa->active() &&
                  f->ppReport1->Q_ItemProducao->active();
        // The pages are built inside the dialog, while the queries are still open to read from.
        f->ppReport1->generate();
        ordens = f->ppReport1->page(0).textsOf("Ordem");
        return int(QDialog::Accepted);
    });
    f->B_Print->click();
    EXPECT_EQ(msgs.dialogTitles, QStringList{"Visualização"}) << "the sheet, no grid listing first";
    EXPECT_TRUE(abertas);
    EXPECT_EQ(ordens, QStringList{ordem});
    EXPECT_FALSE(f->ppReport1->Q_Relatorio->active());
    EXPECT_FALSE(f->ppReport1->Q_ItemProducao->active());

    // a failure while the sheet is shown still closes the queries
    msgs.clear();
    // The explicit int is needed because a lambda that only throws would be deduced as returning
    // void.
    msgs.dialogs.push_back([&](QDialog*) -> int { throw std::runtime_error("falha na visualização"); });
    // The click has to return normally. An exception reaching this point would fail the case
    // before the queries are checked.
    f->B_Print->click();
    EXPECT_FALSE(f->ppReport1->Q_Relatorio->active());
    EXPECT_FALSE(f->ppReport1->Q_Desossa->active());
}

TEST_F(FichaPelaListaTest, ThePdfOfTheCommandLineTakesOnlyOrdersOfTheUsersLines) {
    auto f = abreLista();
    QTemporaryDir dir;
    const long long ordem =
        dbValue("SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 1").toLongLong();
    const QString pdf = dir.filePath("ficha.pdf");
    // An empty string means the file was written; otherwise the result is the message for the
    // user.
    EXPECT_EQ(f->salvaFichaOrdemPdf(ordem, pdf), QString());
    EXPECT_GT(QFile(pdf).size(), 1000);
    EXPECT_FALSE(f->ppReport1->Q_Relatorio->active());

    EXPECT_TRUE(f->salvaFichaOrdemPdf(ordem, dir.filePath("no/such/dir/y.pdf")).startsWith("Não foi possível gravar"));
    // The order is refused before any output, so no file may be left under that name.
    EXPECT_EQ(f->salvaFichaOrdemPdf(987654321, dir.filePath("x.pdf")), "Ordem de produção 987654321 não encontrada.");
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
    // an order of a line the user does not work on is not found either
    db.admin()->exec(
        "DELETE FROM norda_pcp.usuario_linha_producao WHERE usuario = 'PLANEJADOR' AND id_linha_producao = 1");
    // A second list is opened after the permission is removed, so that it starts from the changed
    // lines of the user. The order itself still exists, and the answer has the same wording as for
    // an unknown number.
    auto g = abreLista();
    EXPECT_EQ(g->salvaFichaOrdemPdf(ordem, dir.filePath("y.pdf")),
              QStringLiteral("Ordem de produção %1 não encontrada.").arg(ordem));
}
