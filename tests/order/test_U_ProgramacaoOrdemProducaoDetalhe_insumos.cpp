// The order form's inputs tabs and manual weighings, opened from the
// scheduling list on a copy of the demo plant as a planner opens them: the
// closure filter, adding through the inputs dialog, delete, refresh, the
// cells the sheet locks, and manual weighings by weight + Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "core/dataset.h"
#include "core/field.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheInsumos.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/field_exit.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/U_ProgramacaoOrdemProducaoInsumosSemEstoque.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "scheduling/lista_fixture.h"

namespace pp::test {
namespace {

// Each test queues its actions before the click that runs them: abreOrdem puts a handler in
// msgs.dialogs for the order form, and inside that handler noDialogoInsumos queues another for the
// inputs dialog. Grid checks run while the form is showing, and most checks on stored rows follow
// once abreOrdem has returned.
class InsumosFormTest : public ListaOrdensFixture {
protected:
    // An order of the line programmed for today with one item.
    long long criaOrdem(long long linha, long long produto, double quantidade) {
        // The id is 100000 above the highest stored one, so a second order in the same test gets
        // its own: with a maximum of 250 the first is 100250 and the next 200250.
        const long long id = dbValue("SELECT coalesce(max(id_tabela_pcp), 0) + 100000 FROM norda_pcp.tabela_pcp")
                                 .toLongLong();
        db.admin()->exec("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade,"
                         " origem, descricao, operacao, data_programacao, id_familia, quantidade, id_linha_producao,"
                         " producao_conjunta)"
                         " SELECT :id, l.codigo_empresa, 'A', 1, CASE l.tipo_processo WHEN 'D' THEN 'P'"
                         " ELSE l.tipo_processo END, 'Ordem de teste', 'P', current_date,"
                         " CASE l.id_linha_producao WHEN 3 THEN 4 WHEN 6 THEN 7 ELSE 6 END, 10, l.id_linha_producao,"
                         " l.producao_conjunta FROM norda_pcp.linha_producao l WHERE l.id_linha_producao = :l",
                         {{"id", id}, {"l", linha}});
        // A product of 0 leaves the order without items. The item is stored by sequence, which is
        // the product code plus 10000, so 2401 becomes 12401.
        if (produto)
            db.admin()->exec("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                             " sequencial_produto, quantidade_produzir)"
                             " VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :o, 1, 10000 + :p, :q)",
                             {{"o", id}, {"p", produto}, {"q", quantidade}});
        return id;
    }
    // By default the row is tied to no closure and no product and may be changed in production.
    // Origin 'M' marks a row added by hand and 'A' one that came from the sheet; the delete and
    // recompute tests depend on that difference.
    void insumo(long long ordem, long long material, const QString& origem, const QVariant& encerramento = QVariant(),
                long long produto = 0, int permite = 1) {
        // nullif turns a product of 0 into NULL, because 10000 + 0 equals 10000, while 2301 is
        // stored as 12301. Planned consumption is not set here, so a value found there later was
        // computed by the program.
        db.admin()->exec("INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
                         " codigo_material, origem, especie, consumo_real, sequencial_produto, permite_alteracao,"
                         " id_tabela_pcp_encerramento, codigo_almoxarifado)"
                         " VALUES (nextval('norda_pcp.sq_item_tabela_pcp_insumo'), :o, :m, :org, 'I', 1,"
                         " nullif(10000 + :p, 10000), :pa, :e, 102)",
                         {{"o", ordem}, {"m", material}, {"org", origem}, {"p", produto}, {"pa", permite},
                          {"e", encerramento}});
    }
    // Returns the generated id so that insumo can attach rows to this closure. Type 'E' is listed
    // in the filter as "Produção em Elaboração" and type 'F' as "Produção Finalizada".
    long long encerramento(long long ordem, const QString& tipo) {
        return dbValue("INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
                       " data_encerramento, usuario_encerramento, tipo_encerramento)"
                       " VALUES (nextval('norda_pcp.sq_tabela_pcp_encerramento'), :o, localtimestamp(0),"
                       " 'PLANEJADOR', :t) RETURNING id_tabela_pcp_encerramento",
                       {{"o", ordem}, {"t", tipo}})
            .toLongLong();
    }

    // The order form on the order, with `acoes` run while it shows.
    void abreOrdem(long long linha, long long id, std::function<void()> acoes) {
        // Messages of an earlier opening in the same test are dropped, so checks on msgs.shown
        // cover this opening only.
        msgs.clear();
        // Opening a second order replaces the list and destroys the previous one, so form must be
        // read again from the new list, as is done below.
        lista = abreLista();
        selecionaLinha(*lista, linha);
        lista->PageControl1->setCurrentWidget(lista->TabProgramada);
        lista->B_LocalizaClick();
        // A failed ASSERT leaves only this helper, not the calling test: the handler is then never
        // queued and `acoes` does not run.
        ASSERT_TRUE(lista->MainTable->locate("ID_TABELA_PCP", id)) << id;
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        // The handler must be queued before the click below, which is what brings the form up. It
        // runs `acoes` only when the dialog is the order form; another dialog that took this
        // handler would just be shown and hidden.
        msgs.dialogs.push_back([this, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            if (d == form) acoes();
            // The actions may already have closed the dialog through its own buttons, so it is
            // hidden only if it is still up.
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
        // The actions run inside this call. That is why the tests can capture their locals by
        // reference and check the database as soon as abreOrdem returns.
        lista->B_AlteraClick();
    }
    // The inputs tab in front.
    void abaInsumos(bool conjunta = false) {
        // Joint production has an inputs tab of its own, but both tabs are read through the same
        // Q_Insumos. Events are processed so that what the tab change sets off is done before the
        // grid is checked.
        form->PageControl1->setCurrentWidget(conjunta ? form->tbOutrosInsumosConjunto : form->tbInsumos);
        QApplication::processEvents();
    }
    // Materials listed, in the grid's order.
    QList<long long> materiais() {
        QList<long long> l;
        for (int r = 0; r < form->Q_Insumos->recordCount(); ++r)
            l << form->Q_Insumos->valueAt(r, "CODIGO_MATERIAL").toLongLong();
        // Sorted by code, so expected lists are written in ascending order whatever order the rows
        // have in the dataset. Duplicates stay in, which is how the add test can count material
        // 3007 twice.
        std::sort(l.begin(), l.end());
        return l;
    }
    // Counts rows in the table, not in the form's dataset. `onde` is pasted into the SQL as a
    // condition, and its default "true" counts all inputs of the order.
    long long contaInsumos(long long ordem, const QString& onde = "true") {
        return dbValue("SELECT count(*) FROM norda_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = :o AND " + onde,
                       {{"o", ordem}})
            .toLongLong();
    }
    // The next inputs dialog: `acoes` run on it.
    void noDialogoInsumos(std::function<void(TF_ProgramacaoOrdemProducaoDetalheInsumos&)> acoes) {
        // The cast is unchecked, so this has to be queued right before the action that opens the
        // inputs dialog. `acoes` is moved into the handler because it runs after this helper has
        // returned.
        msgs.dialogs.push_back([acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            acoes(*static_cast<TF_ProgramacaoOrdemProducaoDetalheInsumos*>(d));
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
    }
    // Sends real key events, unlike informa. Selecting the whole text first makes the typing
    // replace it: a field holding "100" ends as "99,5" and not as "10099,5".
    static void digita(QLineEdit* e, const QString& texto) {
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
    // A code given as a search gives it: written into the field, its exit
    // check run (a refusal propagates).
    static void informa(QLineEdit* e, const QString& texto) {
        escreveNoCampo(e, texto);
        executaSaida(e);
    }
    // Turns the EAbort with which the form stops an operation into true. Any other exception
    // passes through and fails the test, so a database error is not mistaken for a refusal.
    static bool recusa(const std::function<void()>& f) {
        try {
            f();
        } catch (const EAbort&) {
            return true;
        }
        return false;
    }
    // Replaces the selection instead of adding to it. Rows are matched by material code, so all
    // rows sharing a code are selected and a code that is not listed is ignored.
    void seleciona(const QList<long long>& materiaisEscolhidos) {
        Dataset& q = *form->Q_Insumos;
        q.clearSelection();
        for (int r = 0; r < q.recordCount(); ++r)
            if (materiaisEscolhidos.contains(q.valueAt(r, "CODIGO_MATERIAL").toLongLong())) q.selectRow(q.bookmarkAt(r));
    }

    // The list is owned here, while form is a plain pointer taken from it: null until abreOrdem
    // has run, and to be used only while this list exists.
    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
};

// One input in each situation: 3004 on the closure in progress, 3005 on the finished one and 3006
// on none. Each filter position can then be told apart by the materials it lists.
TEST_F(InsumosFormTest, ClosureFilter) {
    // Line 5 closes during production.
    const long long o = criaOrdem(5, 2401, 110);
    const long long e1 = encerramento(o, "E");
    const long long e2 = encerramento(o, "F");
    insumo(o, 3004, "A", e1, 2401);
    insumo(o, 3005, "A", e2, 2401);
    insumo(o, 3006, "M", QVariant(), 2401);
    abreOrdem(5, o, [&] {
        abaInsumos();
        ASSERT_TRUE(form->cmbSituacaoParcial->isVisible());
        ASSERT_EQ(form->cmbSituacaoParcial->count(), 3);
        EXPECT_EQ(form->cmbSituacaoParcial->itemText(0), "<Todos>");
        const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
        EXPECT_EQ(form->cmbSituacaoParcial->itemText(1), hoje + " - Produção em Elaboração");
        EXPECT_EQ(form->cmbSituacaoParcial->itemText(2), hoje + " - Produção Finalizada");
        EXPECT_EQ(materiais(), (QList<long long>{3004, 3005, 3006})) << "<Todos>: every closure";
        // With every closure shown, a line of the grid may stand for several stored rows, so it
        // has no single row id and gives 0.
        EXPECT_EQ(form->Q_Insumos->lookup("CODIGO_MATERIAL", {3004}, "ID_ITEM_TABELA_PCP_INSUMO").toLongLong(), 0)
            << "closure rows are summed";

        form->cmbSituacaoParcial->setCurrentIndex(1);
        // Setting the index from code does not count as leaving the combo, so the exit handler is
        // called by hand to apply the filter.
        form->cmbSituacaoParcialExit(form->cmbSituacaoParcial);
        // 3005 drops out because it belongs to the other closure; 3006 has no closure and stays
        // under this filter too.
        EXPECT_EQ(materiais(), (QList<long long>{3004, 3006})) << "that closure's rows and the unattached ones";
        // A closure row is read-only.
        const int r = form->Q_Insumos->findRow("CODIGO_MATERIAL", {3004});
        const int descartar = form->cxGridInsumosDBTableView1->columnOf("DESCARTAR");
        EXPECT_FALSE(form->cxGridInsumosDBTableView1->flags(form->cxGridInsumosDBTableView1->index(r, descartar)) &
                     Qt::ItemIsUserCheckable);

        // Entering the tab again goes back to every closure.
        form->PageControl1->setCurrentWidget(form->TabItensProduzir);
        abaInsumos();
        EXPECT_EQ(form->cmbSituacaoParcial->currentData().toLongLong(), 0);
        EXPECT_EQ(materiais(), (QList<long long>{3004, 3005, 3006}));
    });
    // Filtering and switching tabs must not raise a single message, not even one that the checks
    // above would have missed.
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

TEST_F(InsumosFormTest, JointProductionTabHasNoProductAndLocksIt) {
    const long long o = criaOrdem(6, 2501, 100);
    insumo(o, 3004, "A", QVariant(), 2501);
    abreOrdem(6, o, [&] {
        EXPECT_FALSE(form->PageControl1->isTabVisible(form->PageControl1->indexOf(form->tbInsumos)));
        abaInsumos(true);
        ASSERT_EQ(materiais(), (QList<long long>{3004}));
        EXPECT_TRUE(form->Q_Insumos->value("CODIGO_PRODUTO").isNull()) << "joint production lists no product";
        noDialogoInsumos([&](TF_ProgramacaoOrdemProducaoDetalheInsumos& d) {
            EXPECT_FALSE(d.edtCodigoProduto->isEnabled()) << "the product cannot be chosen";
            informa(d.edtCodigoMaterial, "3005");
            d.B_GravaClick();
        });
        form->btnAddInsumosProdConjunta->click();
    });
    // The row added through the dialog is stored without a product. The seeded row has origin 'A'
    // and another material, so it cannot satisfy this count.
    EXPECT_EQ(contaInsumos(o, "origem = 'M' AND codigo_material = 3005 AND sequencial_produto IS NULL"), 1)
        << msgs.texts().join("; ").toStdString();
}

// Walks one dialog through its refusals in turn and then saves, so each refusal must leave the
// dialog usable. The order needs two products, because the same material may be listed once for
// each of them.
TEST_F(InsumosFormTest, AddThroughTheDialogSavesAndRecomputesOnce) {
    // Line 4: no closures, inputs from the sheets.
    const long long o = criaOrdem(4, 2301, 100);
    // criaOrdem adds a single item, so product 2302 is added here under its sequence, 12302.
    db.admin()->exec("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                     " sequencial_produto, quantidade_produzir) VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :o, 1,"
                     " 12302, 10)",
                     {{"o", o}});
    insumo(o, 3007, "M", QVariant(), 2301);
    abreOrdem(4, o, [&] {
        abaInsumos();
        // Duplicate of the same product refused at the material's exit.
        noDialogoInsumos([&](TF_ProgramacaoOrdemProducaoDetalheInsumos& d) {
            informa(d.edtCodigoProduto, "2301");
            // Material 3007 is also blocked at this point, as the later step with product 2302
            // shows. The duplicate message coming up here means that this check is made before the
            // one for blocked materials.
            EXPECT_TRUE(recusa([&] { informa(d.edtCodigoMaterial, "3007"); }));
            EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("ATENÇÃO! Material já relacionado como insumo para o produto 2301-Linguiça Toscana"))
                << msgs.texts().join(" | ").toStdString();
            // Not wrapped in recusa: an empty code must pass the exit check, otherwise the EAbort
            // would escape from the handler.
            informa(d.edtCodigoMaterial, "");
            // A product outside the order.
            EXPECT_TRUE(recusa([&] { informa(d.edtCodigoProduto, "2303"); }));
            // The order holds only 2301 and 2302, so 2303 is refused at the product's own exit,
            // before a material is asked for.
            EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\"."));
            EXPECT_EQ(msgs.shown.last().icon, MsgIcon::Information);
            // A blocked material.
            informa(d.edtCodigoProduto, "2302");
            EXPECT_TRUE(recusa([&] { informa(d.edtCodigoMaterial, "3007"); }));
            EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("Material não cadastrado ou bloqueado!"));
            // The same material for another product is accepted... once unblocked.
            db.admin()->exec("INSERT INTO norda_mat.historico_bloqueio_material (codigo_material, tipo) VALUES (3007, 'D')");
            // The history row of type 'D' lifts the block, and the same open dialog accepts the
            // code, so the block is looked up again at each exit.
            informa(d.edtCodigoMaterial, "3007");
            EXPECT_EQ(d.txtMaterial->text(), "Condimento Antigo (bloqueado)");
            d.B_GravaClick();
            EXPECT_FALSE(d.isVisible());
        });
        form->b_adicionarInsumo->click();
        // One row belongs to 2301 and the new one to 2302. The exact number is checked on the
        // table after the form has closed.
        EXPECT_GE(materiais().count(3007), 2) << "listed again after the commit";
    });
    EXPECT_EQ(contaInsumos(o, "origem = 'M' AND codigo_material = 3007"), 2);
    // Only product and material were entered in the dialog; the account 3101 and the warehouse 102
    // were filled in by the program.
    EXPECT_EQ(contaInsumos(o, "origem = 'M' AND codigo_material = 3007 AND sequencial_produto = 12302"
                              " AND codigo_conta_contabil = 3101 AND codigo_almoxarifado = 102"),
              1);
    // No row of origin 'A' was seeded, so all six come from the recompute that goes with the save.
    EXPECT_EQ(contaInsumos(o, "origem = 'A'"), 6) << "recomputed with the save: sheet 3 gives six inputs";

    // A cancelled add recomputes all the same.
    db.admin()->exec("DELETE FROM norda_pcp.item_tabela_pcp_insumo WHERE origem = 'A' AND id_tabela_pcp = :o",
                     {{"o", o}});
    msgs.clear();
    abreOrdem(4, o, [&] {
        abaInsumos();
        // Leaves the dialog without entering anything. With the sheet rows deleted just before,
        // the six found afterwards can only come from a recompute.
        noDialogoInsumos([](TF_ProgramacaoOrdemProducaoDetalheInsumos& d) { d.B_SairClick(); });
        form->b_adicionarInsumo->click();
    });
    EXPECT_EQ(contaInsumos(o, "origem = 'A'"), 6);
    // The recompute replaces sheet rows only: both rows added by hand are still there, and the
    // cancelled dialog added none.
    EXPECT_EQ(contaInsumos(o, "origem = 'M'"), 2);
}

// The refusal comes at the save and not at a field's exit, since both codes are valid and it is
// the line that lacks its warehouse.
TEST_F(InsumosFormTest, SaveChecksThatDropTheRowLetTheUserStartAgain) {
    const long long o = criaOrdem(4, 2301, 100);
    // Check 8: the line has no inputs warehouse.
    db.admin()->exec("UPDATE norda_pcp.linha_producao SET codigo_almoxarifado_insumo = NULL WHERE id_linha_producao = 4");
    abreOrdem(4, o, [&] {
        abaInsumos();
        noDialogoInsumos([&](TF_ProgramacaoOrdemProducaoDetalheInsumos& d) {
            informa(d.edtCodigoProduto, "2301");
            informa(d.edtCodigoMaterial, "3004");
            EXPECT_TRUE(recusa([&] { d.B_GravaClick(); }));
            EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("Almoxarifado de Insumos não preenchido na Linha Produção: 4 - Embutidos. Por favor Verifique!"));
            EXPECT_EQ(msgs.shown.last().icon, MsgIcon::Warning);
            EXPECT_TRUE(d.isVisible());
            // The dialog works directly on the form's Q_Insumos. After the refusal the dataset is
            // in Insert again with the material empty, so the user has to enter the codes once
            // more.
            EXPECT_EQ(form->Q_Insumos->state(), DatasetState::Insert) << "a new row to start again";
            EXPECT_TRUE(form->Q_Insumos->value("CODIGO_MATERIAL").isNull());
            d.B_SairClick();
        });
        form->b_adicionarInsumo->click();
    });
    // Leaving the dialog must also discard the fresh row that the refused save had opened.
    EXPECT_EQ(contaInsumos(o, "origem = 'M'"), 0);
}

// Two rows added by hand and one from the sheet, so that a selection can be made all deletable or
// mixed.
TEST_F(InsumosFormTest, DeleteTakesTheSelectedHandRowsOrNothing) {
    const long long o = criaOrdem(4, 2301, 10);
    insumo(o, 3004, "M", QVariant(), 2301);
    insumo(o, 3005, "M", QVariant(), 2301);
    insumo(o, 3006, "A", QVariant(), 2301);
    abreOrdem(4, o, [&] {
        abaInsumos();
        form->Q_Insumos->clearSelection();
        EXPECT_TRUE(recusa([&] { form->b_excluirInsumoClick(); }));
        EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!"));

        seleciona({3004, 3006});
        msgs.answers = {MsgResult::Yes};
        // Even with Yes as the queued answer, the sheet row 3006 stops the delete, and the hand
        // row 3004 selected with it has to stay.
        EXPECT_TRUE(recusa([&] { form->b_excluirInsumoClick(); }));
        EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("Não é permitido excluir um insumo inserido pela Ficha Técnica!"));
        EXPECT_EQ(contaInsumos(o), 3) << "a mixed selection deletes nothing";

        seleciona({3004, 3005});
        msgs.answers = {MsgResult::No};
        // Called without recusa, because a No must end the operation quietly and not with an
        // EAbort.
        form->b_excluirInsumoClick();
        EXPECT_EQ(contaInsumos(o), 3) << "answered No";
        seleciona({3004, 3005});
        msgs.answers = {MsgResult::Yes};
        form->b_excluirInsumoClick();
        EXPECT_EQ(materiais(), (QList<long long>{3006}));
    });
    EXPECT_EQ(contaInsumos(o), 1);

    // A closure row is refused.
    const long long p = criaOrdem(5, 2401, 10);
    // The row has origin 'M', which could otherwise be deleted, so the closure alone is the reason
    // for the refusal.
    insumo(p, 3004, "M", encerramento(p, "E"), 2401);
    abreOrdem(5, p, [&] {
        abaInsumos();
        seleciona({3004});
        msgs.answers = {MsgResult::Yes};
        EXPECT_TRUE(recusa([&] { form->b_excluirInsumoClick(); }));
        EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("Operação não permitida! Insumo vinculado a um encerramento."));
    });
    EXPECT_EQ(contaInsumos(p), 1);
}

// Two orders show both outcomes: products without a sheet get an explanation in place of the grid,
// products with one get their inputs computed again.
TEST_F(InsumosFormTest, RefreshShowsMissingSheetsOrRecomputes) {
    // Line 2's products have no sheet.
    const long long o = criaOrdem(2, 2101, 10);
    insumo(o, 3004, "A", QVariant(), 2101);
    abreOrdem(2, o, [&] {
        abaInsumos();
        msgs.answers = {MsgResult::Yes};
        form->b_AtualizaInsumosClick();
        // The question is still the last message shown, so the missing sheet is reported by the
        // label on the tab and not by a further message box.
        EXPECT_EQ(msgs.shown.last().text, "Deseja Atualizar os Insumos?");
        EXPECT_FALSE(form->cxGridInsumos->isVisible());
        EXPECT_TRUE(form->lblMensagemInsumos->isVisible());
        EXPECT_EQ(form->lblMensagemInsumos->text(), QString::fromUtf8("Não foi Possível gerar os Insumos pois o(s) Produto(s) \r2101\r não possuem Ficha Técnica."));
    });
    EXPECT_EQ(contaInsumos(o), 1) << "nothing recomputed";

    const long long p = criaOrdem(4, 2301, 100);
    insumo(p, 3004, "A", QVariant(), 2301);
    // Marks the sheet row as discarded before the recompute, to see whether the user's choice is
    // carried over to the computed row.
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp_insumo SET descartar = 1 WHERE id_tabela_pcp = :p", {{"p", p}});
    abreOrdem(4, p, [&] {
        abaInsumos();
        EXPECT_TRUE(form->cxGridInsumos->isVisible()) << "a new show puts the grid back";
        msgs.answers = {MsgResult::No};
        form->b_AtualizaInsumosClick();
        EXPECT_EQ(materiais(), (QList<long long>{3004}));
        msgs.answers = {MsgResult::Yes};
        form->b_AtualizaInsumosClick();
        EXPECT_EQ(materiais(), (QList<long long>{3001, 3002, 3003, 3004, 3005, 3006}));
    });
    // insumo stores no planned consumption, so the 2 proves that the row was recomputed, while
    // descartar = 1 proves that the flag was kept.
    EXPECT_EQ(contaInsumos(p, "codigo_material = 3004 AND descartar = 1 AND consumo_previsto = 2"), 1)
        << "the discard flag survives";
}

// 3004 is seeded without permission to be altered and 3005 with it; otherwise the two rows are
// alike, so the permission alone explains the different results.
TEST_F(InsumosFormTest, DiscardAndSpeciesFollowTheSheetPermission) {
    const long long o = criaOrdem(4, 2301, 10);
    insumo(o, 3004, "A", QVariant(), 2301, 0);
    insumo(o, 3005, "A", QVariant(), 2301, 1);
    abreOrdem(4, o, [&] {
        abaInsumos();
        // The cells are changed through the model with setData, the call a grid's editors use, so
        // the checks made on an edit are run as well.
        DatasetModel* m = form->cxGridInsumosDBTableView1;
        const int descartar = m->columnOf("DESCARTAR");
        const int travada = form->Q_Insumos->findRow("CODIGO_MATERIAL", {3004});
        EXPECT_FALSE(m->setData(m->index(travada, descartar), Qt::Checked, Qt::CheckStateRole));
        EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu "
                  "cadastro da ficha técnica."));
        EXPECT_EQ(form->Q_Insumos->valueAt(travada, "DESCARTAR").toInt(), 0) << "set back";
        const int especie = m->columnOf("ESPECIE");
        // The species follows the same permission as the discard flag: the edit is rejected and
        // the cell keeps 'I'.
        EXPECT_FALSE(m->setData(m->index(travada, especie), QString("E")));
        EXPECT_EQ(form->Q_Insumos->valueAt(travada, "ESPECIE").toString(), "I");

        const int livre = form->Q_Insumos->findRow("CODIGO_MATERIAL", {3005});
        EXPECT_TRUE(m->setData(m->index(livre, descartar), Qt::Checked, Qt::CheckStateRole));
    });
    // Nothing was saved explicitly on the form, so the flag was written by the cell edit itself.
    EXPECT_EQ(contaInsumos(o, "codigo_material = 3005 AND descartar = 1"), 1) << "stored at once";
    EXPECT_EQ(contaInsumos(o, "codigo_material = 3004 AND descartar = 0 AND especie = 'I'"), 1);
}

// ---------------------------------------------------------------- manual weighings

class MateriaPrimaManualTest : public InsumosFormTest {
protected:
    // A hanging-carcass order with `pecas` pieces of carcass (product 1003)
    // to weigh by hand.
    long long ordemTendal(int pecas) {
        const long long o = criaOrdem(3, 2201, 10);
        // The production order is what allows weighing: sequence 11003 is product 1003, and its
        // quantity is the number of pieces that may be entered for it.
        db.admin()->exec("INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                         " quantidade, data, sequencial_produto, sobra)"
                         " VALUES (nextval('norda_pcp.sq_ordem_producao'), :o, 1, :q, current_date, 11003, 0)",
                         {{"o", o}, {"q", pecas}});
        db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET id_familia = 4 WHERE id_tabela_pcp = :o", {{"o", o}});
        return o;
    }
    // The counterpart of noDialogoInsumos for the weighing dialog, with the same unchecked cast:
    // queue it right before the action that opens that dialog.
    void noDialogoManual(std::function<void(TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual&)> acoes) {
        msgs.dialogs.push_back([acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            acoes(*static_cast<TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual*>(d));
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
    }
    static void pesaEnter(TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual& d, const QString& peso) {
        d.edtPeso->setFocus();
        QApplication::processEvents();
        d.edtPeso->selectAll();
        QTest::keyClicks(d.edtPeso, peso);
        // Return in the weight field is what saves the piece. A refusal does not come back from a
        // key event as an exception, so callers look at msgs.shown.
        QTest::keyClick(d.edtPeso, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(MateriaPrimaManualTest, PiecesByWeightAndEnterUpToTheRawMaterialQuantity) {
    const long long o = ordemTendal(3);
    abreOrdem(3, o, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        ASSERT_TRUE(form->gbMateriaPrimaManual->isVisible());
        EXPECT_EQ(form->gbMateriaPrimaManual->title(), QString::fromUtf8("Matéria-Prima"));
        noDialogoManual([&](TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual& d) {
            informa(d.edtLote, "30");
            informa(d.edtProduto, "1003");
            EXPECT_EQ(d.txtLote->text(), "Tendal");
            // The piece number is proposed once both lot and product have been accepted.
            EXPECT_EQ(d.edtNumero->text(), "0001");
            pesaEnter(d, "0");
            EXPECT_EQ(dbValue("SELECT count(*) FROM norda_pec.pesagem_desossa WHERE forma_entrada = 'M'"
                              " AND id_ordem_producao IN (SELECT id_ordem_producao FROM norda_pcp.ordem_producao"
                              " WHERE id_tabela_pcp = :o)", {{"o", o}}).toLongLong(), 0)
                << "a weight of 0 only moves on";
            // Typed with a decimal comma; the stored value is checked below as 120.5.
            pesaEnter(d, "120,5");
            EXPECT_EQ(d.edtNumero->text(), "0002") << "saved; the next piece keeps lot and product"
                                                    << msgs.texts().join("|").toStdString();
            EXPECT_EQ(d.edtLote->text(), "30");
            EXPECT_EQ(d.edtProduto->text(), "1003");
            pesaEnter(d, "118");
            pesaEnter(d, "121");
            // The next number is proposed even after the third of three pieces. The limit is
            // applied only when a fourth weight is entered.
            EXPECT_EQ(d.edtNumero->text(), "0004");
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("|").toStdString();
            pesaEnter(d, "119");
            ASSERT_FALSE(msgs.shown.isEmpty()) << "a fourth piece of three";
            EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima 1003."));
            EXPECT_EQ(msgs.shown.last().icon, MsgIcon::Error);
            d.B_SairClick();
        });
        form->btnAdicionaMateriaPrimaManual->click();
        EXPECT_EQ(form->Q_MateriaPrimaManual->recordCount(), 3);
    });
    // Joins the weighings into one text of number, weight, user and lot, ordered by number, so a
    // single comparison covers values, order and count. The cast to float8 drops trailing zeros,
    // giving 118 and not 118.000.
    const db::Result r = db.admin()->exec(
        "SELECT string_agg(pd.numero || ':' || pd.peso::float8 || ':' || pd.usuario || ':' || pl.numero_lote,"
        " ',' ORDER BY pd.numero) FROM norda_pec.pesagem_desossa pd"
        " JOIN norda_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao"
        " JOIN norda_pcp.parametro_lote pl ON pl.id_parametro_lote = pd.id_parametro_lote"
        " WHERE op.id_tabela_pcp = :o AND pd.forma_entrada = 'M'",
        {{"o", o}});
    EXPECT_EQ(r.value(0, 0).toString(), "1:120.5:PLANEJADOR:30,2:118:PLANEJADOR:30,3:121:PLANEJADOR:30");
}

TEST_F(MateriaPrimaManualTest, LotsOfAnotherFamilyOrUserAndEditingOnlyTheWeight) {
    const long long o = ordemTendal(5);
    db.admin()->exec("DELETE FROM norda_pcp.parametro_lote_usuario WHERE id_parametro_lote = 8 AND usuario = 'PLANEJADOR'");
    abreOrdem(3, o, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        noDialogoManual([&](TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual& d) {
            struct Caso {
                const char* lote;
                const char* mensagem;
            };
            // A lot the user may not use gets the same answer as one that does not exist; only the
            // lot of another family has a message of its own.
            const Caso casos[] = {{"1", "Este Lote não pertence à Família Carcaça Bovina!"},
                                  {"40", "Lote não Cadastrado!"},  // another user's
                                  {"77", "Lote não Cadastrado!"}};
            for (const Caso& c : casos) {
                EXPECT_TRUE(recusa([&] { informa(d.edtLote, c.lote); })) << c.lote;
                EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8(c.mensagem)) << c.lote;
            }
            informa(d.edtLote, "30");
            // A product that is not raw material of the order is reported without an EAbort, so no
            // recusa is needed here. The piece number staying empty shows that it was not
            // accepted.
            informa(d.edtProduto, "1002");
            EXPECT_EQ(msgs.shown.last().text, QString::fromUtf8("Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!"));
            EXPECT_TRUE(d.edtNumero->text().isEmpty());
            informa(d.edtProduto, "1003");
            digita(d.edtPeso, "100");
            d.B_GravaClick();
        });
        form->btnAdicionaMateriaPrimaManual->click();
        ASSERT_EQ(form->Q_MateriaPrimaManual->recordCount(), 1);
        noDialogoManual([&](TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual& d) {
            // Lot, product and number identify the piece and are locked on a change, the lot's
            // search button included, so only the weight can be corrected.
            EXPECT_TRUE(d.edtLote->isReadOnly());
            EXPECT_TRUE(d.edtProduto->isReadOnly());
            EXPECT_TRUE(d.edtNumero->isReadOnly());
            EXPECT_FALSE(d.btnLote->isEnabled());
            digita(d.edtPeso, "99,5");
            d.B_GravaClick();
        });
        form->F_MateriaPrimaManual->AlteraRegistro(*form->Q_MateriaPrimaManual);
    });
    // The number is still 1 and the weight went from 100 to 99.5, so the change was written to the
    // existing piece.
    EXPECT_EQ(dbValue("SELECT pd.peso::float8 || '/' || pd.numero FROM norda_pec.pesagem_desossa pd"
                      " JOIN norda_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao"
                      " WHERE op.id_tabela_pcp = :o", {{"o", o}}).toString(),
              "99.5/1");
}

TEST_F(InsumosFormTest, InputsWithoutStockListAndExport) {
    session->exec("INSERT INTO norda_pcp.temp_item_consumo_sem_estoque (codigo_material, descricao, qtde,"
                  " qtde_estoque, codigo_almoxarifado, codigo_unidade_medida)"
                  " VALUES (3005, 'Condimento Preparado', 12.5, 2, 102, 'KG')");
    TF_ProgramacaoOrdemProducaoInsumosSemEstoque f;
    EXPECT_EQ(f.windowTitle(), "Insumos Sem Estoque");
    ASSERT_TRUE(f.VerificaInsumosSemEstoque());
    // 12.5 needed less 2 in stock gives 10.5, shown with a decimal comma and five places.
    EXPECT_EQ(f.Q_InsumosSemEstoque->field("DIFERENCA").displayText(), "10,50000");
    // The process id in the name keeps test processes running side by side from overwriting or
    // deleting each other's file.
    const QString arquivo = QDir::temp().filePath(QStringLiteral("sem_estoque_%1.xlsx").arg(QCoreApplication::applicationPid()));
    msgs.savePaths = {arquivo};
    f.btnExportar->click();
    EXPECT_TRUE(QFile::exists(arquivo));
    QFile::remove(arquivo);
    session->exec("DELETE FROM norda_pcp.temp_item_consumo_sem_estoque");
    // The same form object is asked again: it must read the table anew and return false now that
    // it is empty.
    EXPECT_FALSE(f.VerificaInsumosSemEstoque());
}

}  // namespace
}  // namespace pp::test
