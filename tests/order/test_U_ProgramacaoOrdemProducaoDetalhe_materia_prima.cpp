// The order form's raw material and leftovers tabs with the raw material
// dialog, opened from the scheduling list on a copy of the demo plant as a
// planner opens them: a save refused or accepted with the items' slaughter
// data, the reclassification refusal before the dialog, leftover mode and
// 'T' orders, weighings locking the row, the traced receipt, attached lots
// and permitted origins written at once, and generating from the sheets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/dataset.h"
#include "core/field.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "framework/C_PesquisaMultiplaSelecao5.h"
#include "framework/field_exit.h"
#include "framework/grouped_grid_view.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "scheduling/lista_fixture.h"

namespace pp::test {
namespace {

// Runs the raw material dialog inside the order form, which is itself opened from the scheduling
// list. abreOrdem queues a handler for the order form and clicks the list's edit button; the
// test's actions run in that handler, and there noDialogo queues a second handler for the raw
// material dialog just before the click that opens it. Screen checks therefore happen in nested
// lambdas while the dialogs are open, and most database checks after abreOrdem has returned.
// Orders come either from criaOrdem or from the demo data, found by description.
class MateriaPrimaFormTest : public ListaOrdensFixture {
protected:
    // Creates an open order with two items on the given line and returns its id. The order is
    // selected from the line's own row, so the line must exist, or no order is inserted.
    long long criaOrdem(long long linha, const QString& operacao = "P") {
        // The id lies 100000 above the highest one in use; an empty table gives 100000.
        const long long id =
            dbValue("SELECT coalesce(max(id_tabela_pcp), 0) + 100000 FROM norda_pcp.tabela_pcp").toLongLong();
        db.admin()->exec("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade,"
                         " origem, descricao, operacao, data_programacao, id_familia, quantidade, id_linha_producao)"
                         " SELECT :id, l.codigo_empresa, 'A', 1, CASE l.tipo_processo WHEN 'D' THEN 'P'"
                         " ELSE l.tipo_processo END, 'Ordem de teste', :op, current_date,"
                         " CASE l.id_linha_producao WHEN 3 THEN 4 ELSE 1 END, 10, l.id_linha_producao"
                         " FROM norda_pcp.linha_producao l WHERE l.id_linha_producao = :l",
                         {{"id", id}, {"l", linha}, {"op", operacao}});
        // The items are products 12001 and 12002, 100 each. Having two lets a test see that a save
        // reaches every item of the order and not just the first.
        for (int i = 0; i < 2; ++i)
            db.admin()->exec("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                             " sequencial_produto, quantidade_produzir, id_processo)"
                             " VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :o, 1, 12001 + :i, 100, 3)",
                             {{"o", id}, {"i", i}});
        return id;
    }
    // Create or change the order's data before calling this, as the list is loaded here. The
    // actions run inside B_AlteraClick, so locals they capture by reference are still alive.
    void abreOrdem(long long linha, long long id, std::function<void()> acoes) {
        msgs.clear();
        lista = abreLista();
        selecionaLinha(*lista, linha);
        lista->PageControl1->setCurrentWidget(lista->TabProgramada);
        lista->B_LocalizaClick();
        // A failed ASSERT leaves only this helper; the calling test goes on to its database
        // checks.
        ASSERT_TRUE(lista->MainTable->locate("ID_TABELA_PCP", id)) << id;
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        // Queued at the back of the queue; handlers that the actions add later wait behind it and
        // serve the dialogs opened from the form.
        msgs.dialogs.push_back([this, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            // If some other dialog opens first, it is shown and hidden and the actions do not run
            // on it.
            if (d == form) acoes();
            // An action may have closed the dialog already, for example through its own exit
            // button.
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
        lista->B_AlteraClick();
    }
    // The cast is unchecked, so the next dialog to open must be the raw material dialog. Queue
    // this right before the click that opens it.
    void noDialogo(std::function<void(TF_ProgramacaoOrdemProducaoDetalheMateria&)> acoes) {
        msgs.dialogs.push_back([acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            acoes(*static_cast<TF_ProgramacaoOrdemProducaoDetalheMateria*>(d));
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
    }
    // Writes the text and runs the field's exit, as leaving it by keyboard would. Setting a value
    // on the dataset skips the exit and whatever it looks up or fills in.
    static void informa(QLineEdit* e, const QString& texto) {
        escreveNoCampo(e, texto);
        executaSaida(e);
    }
    // Only EAbort counts as a refusal. Any other exception passes through and fails the test, so
    // an SQL error is not mistaken for a validation message.
    static bool recusa(const std::function<void()>& f) {
        try {
            f();
        } catch (const EAbort&) {
            return true;
        }
        return false;
    }
    // Items are joined in id order and a null is shown as '-', so two untouched items read "-,-".
    QString rastreabilidades(long long ordem) {
        return dbValue("SELECT string_agg(coalesce(rastreabilidade, '-'), ',' ORDER BY id_item_tabela_pcp)"
                       " FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o",
                       {{"o", ordem}})
            .toString();
    }
    // The query must name its parameter :k.
    long long conta(const QString& sql, long long chave) { return dbValue(sql, {{"k", chave}}).toLongLong(); }
    // The descriptions act as keys into the demo data, so renaming a demo order there breaks the
    // tests that look it up.
    long long demo(const char* descricao) {
        return dbValue("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = :d", {{"d", descricao}})
            .toLongLong();
    }

    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    // Taken from lista by each abreOrdem, so it is replaced along with the list when a test opens
    // a second order.
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
};

TEST_F(MateriaPrimaFormTest, SaveRefusedChangesNoItemAcceptedPassesSlaughterDataInItsTransaction) {
    const long long o = criaOrdem(1);
    abreOrdem(1, o, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        QApplication::processEvents();
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheMateria& d) {
            Dataset& mp = *d.MainTable;
            informa(d.DBEdit2, "3");  // slaughter of the day before: clears a date typed before it
            // The typed code 1001 ends up as product 11001, which the final count checks.
            informa(d.edtProduto, "1001");
            mp.setValue("QUANTIDADE", 10);
            mp.setValue("DATA_ABATE", QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
            mp.setValue("SIF", "12");
            informa(d.edtProcesso, "1");
            informa(d.edtLote, "1");
            mp.setValue("ID_PROCEDENCIA", QVariant());
            // the values above were given to the fields, not typed: save as the button does after the exits
            EXPECT_TRUE(recusa([&] { d.Grava(); }));
            EXPECT_TRUE(msgs.texts().contains(QString::fromUtf8("Operação não realizada! Procedência não foi informada.")))
                << msgs.texts().join("; ").toStdString();
            // Read while the dialog is still open, between the refused save and the accepted one.
            EXPECT_EQ(rastreabilidades(o), "-,-") << "a refused save changes no item";
            EXPECT_TRUE(mp.editing()) << "the row stays as typed";
            // Only the origin was missing; with it filled in, the same row is saved without typing
            // the rest again.
            mp.setValue("ID_PROCEDENCIA", 3);
            d.Grava();
        });
        form->b_addMateria->click();
    });
    // The text is built from the row just saved: SIF 12 padded to 0012, the slaughter date of 1
    // February 2024 as 010224, then four Ø. Both items get it.
    EXPECT_EQ(rastreabilidades(o), QString::fromUtf8("0012010224ØØØØ,0012010224ØØØØ"))
        << msgs.texts().join("; ").toStdString() << " / "
        << dbValue("SELECT string_agg(coalesce(data_abate::text, '-') || ' ' || coalesce(sif, '-'), ',')"
                   " FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :o", {{"o", o}}).toString().toStdString();
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :k AND sobra = 0"
                    " AND id_procedencia = 3 AND sequencial_produto = 11001",
                    o),
              1);
}

TEST_F(MateriaPrimaFormTest, ReclassificationRefusedBeforeTheDialogAndGroupsByProcess) {
    // Operation 'C' makes this a reclassification order, which may have a single source product.
    // The row inserted next uses up that place.
    const long long o = criaOrdem(1, "C");
    db.admin()->exec("INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                     " quantidade, sequencial_produto, id_processo) VALUES (nextval('norda_pcp.sq_ordem_producao'),"
                     " :o, 1, 5, 11001, 2)",
                     {{"o", o}});
    abreOrdem(1, o, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        QApplication::processEvents();
        EXPECT_EQ(form->cxGridMateriaPrimaAgrupado->rowKind(0), GroupedDatasetModel::RowKind::GroupHeader)
            << "a line with stages groups by process";
        // The row's process 2 is shown in the header by name.
        EXPECT_EQ(form->cxGridMateriaPrimaAgrupado->data(form->cxGridMateriaPrimaAgrupado->index(0, 0)).toString(),
                  "Processo: Desossa");
        // The order form is already counted in the titles, so the check compares with the count
        // before the click rather than with zero.
        const int dialogos = msgs.dialogTitles.size();
        form->b_addMateria->click();
        EXPECT_EQ(msgs.dialogTitles.size(), dialogos) << "no dialog opened";
        EXPECT_TRUE(msgs.texts().contains(QString::fromUtf8(
            "Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de "
            "Produção!")));
    });
    // Still only the row inserted by the test.
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :k", o), 1);
}

TEST_F(MateriaPrimaFormTest, LeftoverModeAndTendalFlags) {
    const long long sobras = demo("MP: sobras");
    abreOrdem(1, sobras, [&] {
        form->PageControl1->setCurrentWidget(form->TabSobra);
        QApplication::processEvents();
        EXPECT_EQ(form->Q_MateriaPrima->recordCount(), 2) << "the two leftovers";
        // The dialog is opened by the leftovers tab's own button, which puts it in leftover mode:
        // the new row starts with SOBRA and IGNORA_PESAGEM_CONFERENCIA at 1, and the process panel
        // is hidden.
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheMateria& d) {
            EXPECT_TRUE(d.vSobra);
            EXPECT_FALSE(d.pnlProcesso->isVisible());
            EXPECT_FALSE(d.cbxSobra->isEnabled());
            EXPECT_EQ(d.MainTable->value("SOBRA").toInt(), 1);
            EXPECT_EQ(d.MainTable->value("IGNORA_PESAGEM_CONFERENCIA").toInt(), 1);
            // only leftover lots: lot 1 (production) is refused, lot 4 (leftover) taken
            EXPECT_TRUE(recusa([&] { informa(d.edtLote, "1"); }));
            // The refused lot does not block the field: another number can be typed and is taken
            // at once.
            informa(d.edtLote, "4");
            EXPECT_EQ(d.MainTable->value("ID_PARAMETRO_LOTE").toInt(), 4);
            informa(d.edtProduto, "1001");
            d.MainTable->setValue("QUANTIDADE", 3);
            informa(d.DBEdit2, "4");
            d.B_GravaClick();
        });
        form->btnAdicionaSobra->click();
    });
    // The process stays null because its panel is hidden in this mode.
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :k AND sobra = 1"
                    " AND ignora_pesagem_conferencia = 1 AND id_processo IS NULL AND sequencial_produto = 11001",
                    sobras),
              1)
        << msgs.texts().join("; ").toStdString();

    const long long tendal = demo("MP: tendal");
    abreOrdem(3, tendal, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        QApplication::processEvents();
        // This dialog edits an existing row instead of adding one. Both flags are locked here, and
        // the weighing flag is 0, unlike the 1 that leftover mode sets.
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheMateria& d) {
            EXPECT_FALSE(d.cbxSobra->isEnabled());
            EXPECT_FALSE(d.cbxIgnorar->isEnabled());
            EXPECT_EQ(d.MainTable->value("IGNORA_PESAGEM_CONFERENCIA").toInt(), 0);
            EXPECT_FALSE(d.pgLoteAbate->isTabVisible(d.pgLoteAbate->indexOf(d.tsLoteAbate)))
                << "a 'T' order without lots on labels has the single lot";
            EXPECT_TRUE(d.pnlLoteAbate->isVisible());
        });
        form->b_modificaMateria->click();
    });
}

TEST_F(MateriaPrimaFormTest, DeboningWeighingsLockAllButQuantity) {
    const long long o = demo("MP: lotes, terminais e procedências");
    // The weighing is attached through a select on the order's raw material. Its id is a constant,
    // so the demo order must have exactly one such row: two would be given the same id.
    db.admin()->exec("INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
                     " forma_entrada) SELECT 81000099, id_ordem_producao, 1, 10, 'M' FROM norda_pcp.ordem_producao"
                     " WHERE id_tabela_pcp = :o",
                     {{"o", o}});
    abreOrdem(1, o, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        QApplication::processEvents();
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheMateria& d) {
            // Quantity is the one field that must stay open once weighings exist; the product,
            // DBEdit2, the date and DBEdit3 are locked.
            EXPECT_TRUE(d.DBEdit1->isEnabled());
            // The casts give the braced list a single element type, which a range-for needs when
            // the widgets are of different classes.
            for (QWidget* w : {static_cast<QWidget*>(d.edtProduto), static_cast<QWidget*>(d.DBEdit2),
                               static_cast<QWidget*>(d.AdrockDBDateTimeEdit4), static_cast<QWidget*>(d.DBEdit3)})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        });
        form->b_modificaMateria->click();
        // the delete is refused before any write: lots come first
        form->b_excluiMateria->click();
        EXPECT_TRUE(msgs.texts().contains(
            QString::fromUtf8("É Necessário excluir os Lotes Vinculados a Matéria-Prima")));
    });
    // The refused delete has left the row in place.
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :k", o), 1);
}

TEST_F(MateriaPrimaFormTest, AttachedLotsAndPermittedOriginsAreWrittenAtOnce) {
    const long long o = demo("MP: lotes, terminais e procedências");
    const long long mp = dbValue("SELECT id_ordem_producao FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :o",
                                 {{"o", o}})
                             .toLongLong();
    // Each call queries the table again, so a count taken while the dialog is open shows what was
    // written without a save.
    auto lotes = [&] {
        return conta("SELECT count(*) FROM norda_pcp.ordem_producao_lote WHERE id_ordem_producao = :k", mp);
    };
    auto origens = [&] {
        return conta("SELECT count(*) FROM norda_pcp.ordem_producao_procedencia WHERE id_ordem_producao = :k", mp);
    };
    // Set inside the dialog's handler and compared after the form has closed. A count is never -1,
    // so a handler that did not get that far is noticed.
    long long total = -1;
    // Select-all is expected to cover the active origins of type 'P', counted here from the table
    // rather than fixed as a number.
    const long long ativas =
        dbValue("SELECT count(*) FROM norda_pec.destino_abate WHERE tipo_destino = 'P' AND ativo = 1").toLongLong();
    abreOrdem(1, o, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        QApplication::processEvents();
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheMateria& d) {
            EXPECT_EQ(d.Q_LoteAbate->recordCount(), 2);
            EXPECT_TRUE(d.pgLoteAbate->isVisible());
            EXPECT_FALSE(d.pnlLoteAbate->isVisible()) << "lots on labels: the lot page, not the single lot";
            // the lot on a production label stays
            ASSERT_TRUE(d.Q_LoteAbate->locate("ID_LOTE_ABATE", 81001));
            // The removal is confirmed with Yes, and the labelled lot is still refused, so the
            // user's answer does not override the rule.
            msgs.answers.push_back(MsgResult::Yes);
            d.btnExcluiLoteAbate->click();
            EXPECT_TRUE(msgs.texts().contains(QString::fromUtf8(
                "Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!")));
            EXPECT_EQ(lotes(), 2);
            // the other goes
            ASSERT_TRUE(d.Q_LoteAbate->locate("ID_LOTE_ABATE", 81002));
            msgs.answers.push_back(MsgResult::Yes);
            d.btnExcluiLoteAbate->click();
            EXPECT_EQ(lotes(), 1);
            // every lot of the day in one choice (the one still attached is not offered)
            const long long oferecidos =
                dbValue("SELECT count(*) FROM norda_pec.lote_abate la JOIN norda_pec.ordem_compra_gado oc"
                        " ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado WHERE oc.id_linha_producao = 2"
                        " AND la.data_abate = current_date - 1 AND la.id_lote_abate <> 81001")
                    .toLongLong();
            // With fewer than two lots on offer, the multiple choice would prove no more than a
            // single one.
            ASSERT_GE(oferecidos, 2);
            d.edtLinhaAbate->setText("2");
            // The selection dialog opens during btnAdicionarLoteAbateClick, so its handler has to
            // be queued before that call.
            msgs.dialogs.push_back([](QDialog* s) {
                static_cast<TF_PesquisaMultiplaSelecao5*>(s)->B_SelecionaTudo->click();
                return int(QDialog::Accepted);
            });
            d.btnAdicionarLoteAbateClick();
            // The labelled lot was never removed, hence the 1. With three lots on offer the table
            // would then hold four.
            EXPECT_EQ(lotes(), 1 + oferecidos) << msgs.texts().join("; ").toStdString();
            total = lotes();
            // permitted origins: all, none, inverted
            d.B_SelecionarTodosClick();
            EXPECT_EQ(origens(), ativas);
            d.B_DesmarcarTodosClick();
            EXPECT_EQ(origens(), 0);
            // Inverting starts from none selected, so it has to give the full set again.
            d.B_InverterClick();
            EXPECT_EQ(origens(), ativas);
            // The dialog is left by its exit button with no call to save, yet the counts after the
            // form closes must match those taken here.
            d.B_SairClick();
        });
        form->b_modificaMateria->click();
    });
    EXPECT_EQ(lotes(), total) << "kept after leaving without saving";
    EXPECT_EQ(origens(), ativas);
}

TEST_F(MateriaPrimaFormTest, GeneratingFromTheSheets) {
    const long long sem = demo("MP: item sem ficha");
    // The first order has an item without a sheet, so generation stops with a message naming
    // product 2002 and writes no row.
    abreOrdem(1, sem, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        QApplication::processEvents();
        // isVisibleTo asks whether the button would show if the form did, which does not depend on
        // the form being on screen.
        ASSERT_TRUE(form->b_AtualizaMateriaPrima->isVisibleTo(form));
        msgs.answers.push_back(MsgResult::Yes);
        form->b_AtualizaMateriaPrima->click();
        EXPECT_TRUE(msgs.texts().contains(QString::fromUtf8(
            "Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) \r2002\r não possuem Ficha Técnica.")))
            << msgs.texts().join("; ").toStdString();
    });
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :k", sem), 0);

    const long long com = demo("MP: itens com ficha");
    // Opening the second order replaces the list and the form and clears the messages of the
    // first.
    abreOrdem(1, com, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        QApplication::processEvents();
        msgs.answers.push_back(MsgResult::Yes);
        form->b_AtualizaMateriaPrima->click();
        EXPECT_GT(form->Q_MateriaPrima->recordCount(), 0);
        // After generating, the header's quantity must equal the total of the raw material rows,
        // without the form being opened again.
        EXPECT_EQ(form->MainTable->value("QUANTIDADE").toDouble(),
                  form->Q_MateriaPrima->value("QTDE_TOTAL").toDouble());
    });
    // Confirms that the generated rows are in the table and not just in the form's dataset.
    EXPECT_GT(conta("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :k", com), 0);
}

TEST_F(MateriaPrimaFormTest, TracedReceiptListsBalancesAndCopiesTheChoice) {
    const long long o = demo("MP: rastreada");
    // The balance is the weight that came in on receipt items, less the weight taken by orders;
    // entries of a return lot are not subtracted. "Saldo" in quotes is the formatted text and
    // plain saldo the number, two different columns, and the filter for a balance above zero uses
    // the number. If 100 came in and 40 was used, the text is 60.00.
    const db::Result r = db.connect()->exec(
        "SELECT \"ID Rastreamento\", \"Saldo\" FROM (" +
            QString::fromUtf8(
                "select * from (select i.id_recepcao_item_rastreado \"ID Rastreamento\", to_char(s.saldo, "
                "'FM999999999999.00') \"Saldo\", s.saldo from norda_pcp.recepcao_item_rastreado i cross join lateral ("
                "select coalesce(sum(case when le.id_item_recepcao_produto is not null then le.peso end), 0) - "
                "coalesce(sum(case when le.id_item_recepcao_produto is null and le.id_tabela_pcp is not null and "
                "le.id_item_lote_devolucao is null then le.peso end), 0) saldo from norda_pcp.lote_entrada le where "
                "le.id_rastreio_origem = i.id_recepcao_item_rastreado) s where i.id_recepcao_produto = 81001) x "
                "where x.saldo > 0") +
            ") t",
        {});
    ASSERT_EQ(r.rowCount(), 1) << "the used-up item is not listed";
    EXPECT_EQ(r.value(0, 0).toLongLong(), 81001);
    EXPECT_EQ(r.value(0, 1).toString(), "60.00");
    // The same receipt item is now chosen through the form, where the choice must fill in the
    // row's tracing data.
    abreOrdem(1, o, [&] {
        form->PageControl1->setCurrentWidget(form->TabMateriaPrima);
        QApplication::processEvents();
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheMateria& d) {
            EXPECT_TRUE(d.gbProdutoRastreado->isVisible());
            EXPECT_FALSE(d.edtSif->isEnabled()) << "a traced receipt locks the SIF";
            EXPECT_TRUE(d.edtRastreamento->isEnabled());
            // Leaving the tracing field opens a further dialog; this handler accepts it and has to
            // be queued before informa runs the exit.
            msgs.dialogs.push_back([](QDialog*) { return int(QDialog::Accepted); });
            informa(d.edtRastreamento, "81001");
            // The SIF field is locked for typing, so its value can only come from the chosen
            // receipt item, as do the certificate, the lot and the expiry date.
            EXPECT_EQ(d.MainTable->value("SIF").toString(), "3333");
            EXPECT_EQ(d.MainTable->value("NUMERO_CERTIFICADO").toString(), "DOC-81001");
            EXPECT_EQ(d.MainTable->value("LOTE_RASTREADO").toString(), "L-81001");
            // The expected expiry is counted from today, so the demo data has to be dated relative
            // to the day of the run.
            EXPECT_EQ(d.MainTable->value("DATA_VALIDADE_RASTREADO").toDate(), QDate::currentDate().addDays(20));
        });
        form->b_modificaMateria->click();
    });
}

}  // namespace
}  // namespace pp::test
