// The input consumption screens on the demo plant: the search's refusals,
// the inputs grid (groups, colours, what can be typed), typed warehouses
// stored at once, "< Todas >" with another company's order, and the two
// callers (the list's "Insumos", the order form's "Consumo Insumos").
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "consumption/U_ConsumoInsumosOrdemProducao.h"
#include "consumption/U_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "consumption/rules/consumo_fixture.h"
#include "core/dataset.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/dataset_model.h"
#include "framework/grouped_grid_view.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"

namespace pp::test {
namespace {

using Detalhe = TF_ConsumoInsumosOrdemProducaoDetalhe;

// Cells are addressed by input id and field name instead of by position, because the grouped grid
// puts headers, footers and a total among the inputs, so the same input can sit on different rows
// from one test to the next. The order and input builders, the database and the message recorder
// come from the base fixture.
class ConsumoForms : public ConsumoFixture {
protected:
    // The next detail shown gets `acoes` instead of a user.
    void noDetalhe(std::function<void(Detalhe&)> acoes) {
        // The handler is queued here and runs later, when a dialog opens, so this must be called
        // before the click that opens it. The actions are moved into the handler for the same
        // reason. Callers capture their locals by reference, so those must still be alive at that
        // click.
        msgs.dialogs.push_back([acoes = std::move(acoes)](QDialog* d) {
            // The cast gives null when some other dialog opens. The test then fails with that
            // dialog's title, and the actions are skipped instead of run through a null pointer.
            auto* detalhe = qobject_cast<Detalhe*>(d);
            EXPECT_NE(detalhe, nullptr) << d->windowTitle().toStdString();
            if (detalhe) acoes(*detalhe);
            return int(QDialog::Accepted);
        });
    }
    // The grouped model's row of an input and the column of a field.
    static int linha(Detalhe& d, long long insumo) {
        // Two steps: the dataset row is found by key, then translated to the model's row. With one
        // product group the header takes model row 0, so dataset row 0 is shown at row 1. The id
        // is expected to be listed, since a negative result is not checked here.
        const int r = d.Q_Insumos->findRow("ID_ITEM_TABELA_PCP_INSUMO", {insumo});
        return d.grdInsumosDBTableView1->rowOfSource(r);
    }
    // The dataset model's column number is used unchanged on the grouped model, so both must keep
    // the same column order.
    static int coluna(Detalhe& d, const char* campo) { return d.DS_Insumos->columnOf(campo); }
    static bool editavel(Detalhe& d, long long insumo, const char* campo) {
        auto* m = d.grdInsumosDBTableView1;
        // The answer belongs to the cell, not just the column: the same field can be open on one
        // input and locked on another.
        return m->flags(m->index(linha(d, insumo), coluna(d, campo))) & Qt::ItemIsEditable;
    }
    static QVariant mostrado(Detalhe& d, long long insumo, const char* campo, int role = Qt::DisplayRole) {
        auto* m = d.grdInsumosDBTableView1;
        return m->data(m->index(linha(d, insumo), coluna(d, campo)), role);
    }
    QVariant almoxarifado(long long insumo) {
        // Reads the table, not the form's dataset, so a test can tell a stored warehouse from one
        // that is merely shown in the grid.
        return valor("SELECT codigo_almoxarifado FROM norda_pcp.item_tabela_pcp_insumo"
                     " WHERE id_item_tabela_pcp_insumo = :i",
                     {{"i", insumo}});
    }
};

TEST_F(ConsumoForms, SearchRefusalsLeaveTheListAsItWas) {
    const long long ordem = criaOrdem(kLinhaEmbutidos);
    TF_ConsumoInsumosOrdemProducao f;
    f.FormShow();
    // The trailing space is part of the item's text, and the entry is expected last, which is why
    // the tests select it by count() - 1.
    EXPECT_EQ(f.cmbLinha->itemText(f.cmbLinha->count() - 1), "< Todas > ");
    EXPECT_TRUE(f.cbxPendente->isChecked() && f.cbxFinalizado->isChecked());
    EXPECT_FALSE(f.Q_OrdemProducao->active()) << "no search on show";
    f.cmbLinha->setCurrentIndex(f.cmbLinha->count() - 1);
    // Starting yesterday leaves room for the cases below: an end date of today is valid, and one
    // two days back falls before the start.
    f.edtPeriodoIni->setDate(QDate::currentDate().addDays(-1));
    f.B_ExecutarClick();
    // Must hold before going on: comparing record counts after a refusal would prove little if the
    // order had not been found first.
    ASSERT_GE(f.Q_OrdemProducao->findRow("ID_TABELA_PCP", {ordem}), 0);
    const int antes = f.Q_OrdemProducao->recordCount();
    struct Caso {
        std::function<void()> prepara;
        const char* texto;
    };
    // Each case spoils one part of a valid filter. The minimum date of the first case also lies
    // before the start date, yet just the first message is expected, so the missing end date has
    // to be tested before the order of the dates.
    const QList<Caso> casos{
        {[&] { f.edtPeriodoFin->setDate(f.edtPeriodoFin->minimumDate()); },
         "O período de encerramento deve ser informado corretamente!"},
        {[&] { f.edtPeriodoFin->setDate(QDate::currentDate().addDays(-2)); },
         "A data final deve ser maior que a data inicial!"},
        {[&] {
             // Both boxes have to be cleared, as one ticked situation is enough for a search.
             f.cbxPendente->setChecked(false);
             f.cbxFinalizado->setChecked(false);
         },
         "É Necessário Informar uma Situação!"},
    };
    for (const Caso& c : casos) {
        // Puts back a valid filter, otherwise the fault of the previous case would remain and its
        // message would come up in place of the expected one.
        f.edtPeriodoFin->setDate(QDate::currentDate());
        f.cbxPendente->setChecked(true);
        f.cbxFinalizado->setChecked(true);
        c.prepara();
        msgs.clear();
        f.B_ExecutarClick();
        // Comparing the whole list also proves that a refusal stops at its first message.
        EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(c.texto)});
        EXPECT_EQ(f.Q_OrdemProducao->recordCount(), antes);
    }
}

TEST_F(ConsumoForms, InputsGridRowsColoursAndEditing) {
    const long long ordem = criaOrdem(kLinhaEmbutidos);
    // The two numbers are the theoretical and the real consumption. The totals further down depend
    // on them: 2 + 1 + 3 + 4 = 10 theoretical over the four listed inputs.
    const long long normal = criaInsumo(ordem, 3004, 2, 2.5);
    const long long manual = criaInsumo(ordem, 3005, 1, 1, "origem = 'M'");
    // The stored real consumption of 7 is there to be ignored: a discarded input must show 0.
    const long long descartado = criaInsumo(ordem, 3001, 3, 7, "descartar = 1");
    // The stored 99 is deliberately different from the lots inserted next, whose sum 1.5 + 2 = 3.5
    // is what the grid must show.
    const long long rastreado = criaInsumo(ordem, 3002, 4, 99, "insumo_rastreado = 1");
    db.admin()->exec("INSERT INTO norda_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumo, quantidade)"
                     " VALUES (:i, 1.5), (:i, 2)",
                     {{"i", rastreado}});
    // not listed: not requisitioned, or of a product that produced nothing
    criaInsumo(ordem, 3006, 1, 1, "requisicao = 0");
    criaInsumo(ordem, 3006, 1, 1, "sequencial_produto = 12302");

    Detalhe d(nullptr);
    // The order has to be set before FormShow, which loads the inputs of that order.
    d.vIdTabelaPCP = ordem;
    ASSERT_TRUE(d.FormShow());
    // Six inputs were created and four are listed; the last two fail the conditions noted above.
    EXPECT_EQ(d.Q_Insumos->recordCount(), 4);
    // The button's caption tells the state: "&Fechar" while consumption can still be typed,
    // "&Reabrir" once it is finalised.
    EXPECT_EQ(d.b_finalizar->text(), "&Fechar");
    auto* m = d.grdInsumosDBTableView1;
    // one product: header, four inputs, group footer, total
    EXPECT_EQ(m->rowCount(), 7);
    EXPECT_EQ(m->rowKind(0), GroupedDatasetModel::RowKind::GroupHeader);
    EXPECT_EQ(m->rowKind(5), GroupedDatasetModel::RowKind::GroupFooter);
    // The footer adds up the values shown, not those stored: 0 instead of 7 for the discarded
    // input and 3.5 instead of 99 for the traced one, 7 in all.
    EXPECT_DOUBLE_EQ(m->sum(5, coluna(d, "CONSUMO_REAL")), 2.5 + 1 + 0 + 3.5);
    // The discarded input's 3 still counts here, since discarding clears the real consumption but
    // not the theoretical one.
    EXPECT_EQ(m->data(m->index(6, coluna(d, "CONSUMO_TEORICO"))).toString(), "10,00000");

    EXPECT_EQ(mostrado(d, descartado, "CONSUMO_REAL").toString(), "0,00000");
    EXPECT_EQ(mostrado(d, rastreado, "CONSUMO_REAL").toString(), "3,50000");
    d.Q_Insumos->locate("ID_ITEM_TABELA_PCP_INSUMO", normal);  // the others are not focused
    // Text colours by kind: gray for a discarded input, blue for one whose origem is 'M', black
    // for a traced one. The focused row is told apart by its background, so the focus is moved to
    // the ordinary input first.
    EXPECT_EQ(mostrado(d, descartado, "DESCRICAO_MATERIAL", Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_EQ(mostrado(d, manual, "DESCRICAO_MATERIAL", Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(mostrado(d, rastreado, "DESCRICAO_MATERIAL", Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(mostrado(d, normal, "DESCRICAO_MATERIAL", Qt::BackgroundRole).value<QColor>(), QColor(10, 36, 106));

    // Discarding locks the three fields that can otherwise be typed.
    for (const char* campo : {"CONSUMO_REAL", "CODIGO_ALMOXARIFADO", "CODIGO_OBJETO_CUSTO"})
        EXPECT_FALSE(editavel(d, descartado, campo)) << campo;
    // A traced input's real consumption comes from its lots, so that cell is locked while its
    // warehouse stays open.
    EXPECT_FALSE(editavel(d, rastreado, "CONSUMO_REAL"));
    EXPECT_TRUE(editavel(d, rastreado, "CODIGO_ALMOXARIFADO"));
    EXPECT_TRUE(editavel(d, normal, "CONSUMO_REAL"));
    EXPECT_FALSE(editavel(d, normal, "CONSUMO_TEORICO"));

    // typing a real consumption stores it when the row is posted
    ASSERT_TRUE(m->setData(m->index(linha(d, normal), coluna(d, "CONSUMO_REAL")), "3,25"));
    // The typed text uses the decimal comma, so "3,25" must reach the table as 3.25, and it is the
    // post that sends it there.
    d.Q_Insumos->post();
    EXPECT_DOUBLE_EQ(valor("SELECT consumo_real FROM norda_pcp.item_tabela_pcp_insumo"
                           " WHERE id_item_tabela_pcp_insumo = :i",
                           {{"i", normal}})
                         .toDouble(),
                     3.25);
    // finalised: nothing is typed any more
    d.b_finalizarClick();
    // Finalising reports a refusal through a message, so an empty list means that it went through.
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    EXPECT_EQ(d.b_finalizar->text(), "&Reabrir");
    EXPECT_FALSE(editavel(d, normal, "CONSUMO_REAL"));
    EXPECT_FALSE(editavel(d, normal, "CODIGO_ALMOXARIFADO"));
    // Finalising also replaces the traced input's stored 99 with the sum of its lots, so the table
    // now agrees with what the grid showed.
    EXPECT_DOUBLE_EQ(valor("SELECT consumo_real FROM norda_pcp.item_tabela_pcp_insumo"
                           " WHERE id_item_tabela_pcp_insumo = :i",
                           {{"i", rastreado}})
                         .toDouble(),
                     3.5);
}

TEST_F(ConsumoForms, TypedWarehouseIsStoredAtOnceOrRefused) {
    const long long ordem = criaOrdem(kLinhaEmbutidos);
    // Starting from a null warehouse makes a refused value easy to see: the column must still be
    // null after each attempt.
    const long long insumo = criaInsumo(ordem, 3004, 2, 2, "codigo_almoxarifado = NULL");
    Detalhe d(nullptr);
    d.vIdTabelaPCP = ordem;
    ASSERT_TRUE(d.FormShow());
    auto* m = d.grdInsumosDBTableView1;
    const QModelIndex cel = m->index(linha(d, insumo), coluna(d, "CODIGO_ALMOXARIFADO"));
    // Three texts that must be refused: nothing, 999, and 202, a warehouse of company 2, which the
    // test with company 2's order accepts.
    for (const char* digitado : {"", "999", "202"}) {
        msgs.clear();
        // A refusal has three visible effects: setData returns false, one message is shown, and
        // the table is left alone.
        EXPECT_FALSE(m->setData(cel, QString::fromLatin1(digitado)));
        EXPECT_EQ(msgs.shown.size(), 1);
        EXPECT_TRUE(almoxarifado(insumo).isNull());
    }
    msgs.clear();
    EXPECT_TRUE(m->setData(cel, "103"));
    EXPECT_TRUE(msgs.shown.isEmpty());
    // No post is called before this read. A warehouse is written as soon as it is accepted, unlike
    // a real consumption, which waits for the post.
    EXPECT_EQ(almoxarifado(insumo).toLongLong(), 103) << "stored without leaving the row";
    // The accepted warehouse is written to the "anterior" column too, in the same step.
    EXPECT_EQ(valor("SELECT codigo_almoxarifado_anterior FROM norda_pcp.item_tabela_pcp_insumo"
                    " WHERE id_item_tabela_pcp_insumo = :i",
                    {{"i", insumo}})
                  .toLongLong(),
              103);
    // another user changed the row meanwhile: refused, the stored value shown
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp_insumo SET codigo_objeto_custo = 502"
                     " WHERE id_item_tabela_pcp_insumo = :i",
                     {{"i", insumo}});
    // The other user changed a different column, the cost object, and the warehouse is refused all
    // the same: the conflict concerns the whole row, not just the field being typed.
    EXPECT_FALSE(m->setData(m->index(linha(d, insumo), coluna(d, "CODIGO_ALMOXARIFADO")), "101"));
    EXPECT_EQ(almoxarifado(insumo).toLongLong(), 103);
    // The refusal also reloads the row, so the other user's 502 is now in the dataset.
    EXPECT_EQ(d.Q_Insumos->value("CODIGO_OBJETO_CUSTO").toLongLong(), 502);
}

TEST_F(ConsumoForms, SearchButtonsWriteTheChosenValue) {
    const long long ordem = criaOrdem(kLinhaEmbutidos);
    const long long insumo = criaInsumo(ordem, 3004, 2, 2, "codigo_almoxarifado = NULL, codigo_objeto_custo = NULL");
    Detalhe d(nullptr);
    d.vIdTabelaPCP = ordem;
    ASSERT_TRUE(d.FormShow());
    // Queues the answer to one search dialog, so it is called once before each button click.
    // Column and value are captured by copy because the handler runs after this call has returned.
    auto escolhe = [&](const char* coluna, long long valor) {
        msgs.dialogs.push_back([coluna, valor](QDialog* dlg) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(dlg);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            // Accepting the dialog takes its current row, so the wanted value is located first.
            // The column is named by its heading in the search, accents included.
            EXPECT_TRUE(p->Query->locate(QString::fromUtf8(coluna), valor)) << coluna << " " << valor;
            return int(QDialog::Accepted);
        });
    };
    // the line's company's stores only
    msgs.dialogs.push_back([](QDialog* dlg) {
        auto* p = qobject_cast<TF_PesquisaGlobal5*>(dlg);
        // A wrong dialog gives 0 here, which is not less than 0, so it fails the check as surely
        // as finding warehouse 202 would.
        EXPECT_LT(p ? p->Query->findRow(QString::fromUtf8("Código"), {202}) : 0, 0);
        return int(QDialog::Rejected);
    });
    // The queued handler rejects the dialog, so this click must leave the null warehouse as it
    // was.
    d.grdInsumosDBTVColumn6PropertiesButtonClick();
    EXPECT_TRUE(almoxarifado(insumo).isNull()) << "cancelled: nothing written";
    escolhe("Código", 103);
    d.grdInsumosDBTVColumn6PropertiesButtonClick();
    EXPECT_EQ(almoxarifado(insumo).toLongLong(), 103);
    escolhe("Objeto de Custo", 503);
    // Column 8 searches cost objects as column 6 searches warehouses. The value is again read from
    // the table, with no post in between.
    d.grdInsumosDBTVColumn8PropertiesButtonClick();
    EXPECT_EQ(valor("SELECT codigo_objeto_custo FROM norda_pcp.item_tabela_pcp_insumo"
                    " WHERE id_item_tabela_pcp_insumo = :i",
                    {{"i", insumo}})
                  .toLongLong(),
              503);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

TEST_F(ConsumoForms, JointProductionAndRowsOfOneClosure) {
    // line 6: joint production, no groups
    const long long conjunta = criaOrdem(6, "producao_conjunta = 1");
    criaInsumo(conjunta, 3004, 2, 2);
    // An input of a second product. It shares one flat list with the first, where an order with
    // groups would give each product a header and a footer.
    criaInsumo(conjunta, 3005, 1, 1, "sequencial_produto = 12501");
    Detalhe d(nullptr);
    d.vIdTabelaPCP = conjunta;
    ASSERT_TRUE(d.FormShow());
    EXPECT_EQ(d.Q_Insumos->recordCount(), 2) << "any product's entry lot lists the inputs";
    EXPECT_EQ(d.grdInsumosDBTableView1->rowCount(), 3);  // two inputs and the total
    EXPECT_EQ(d.grdInsumosDBTableView1->rowKind(0), GroupedDatasetModel::RowKind::Data);

    // The order itself stays open, without a closing date, while two closures are recorded under
    // it.
    const long long parcial = criaOrdem(kLinhaParcial, "data_encerramento = NULL, situacao = 'A'");
    const long long e1 = criaEncerramento(parcial, "E", "data_encerramento = current_date - 40");
    const long long e2 = criaEncerramento(parcial, "F");
    // Both closures use the same material, so the closure is what separates the two inputs.
    const long long doPrimeiro = criaInsumo(parcial, 3004, 2, 2, QString(), e1);
    const long long doSegundo = criaInsumo(parcial, 3004, 3, 3, QString(), e2);
    Detalhe p(nullptr);
    p.vIdTabelaPCP = parcial;
    // With a closure set beside the order, just that closure's inputs are listed. Both ids must be
    // in place before FormShow.
    p.vIdTabelaPCPEncerramento = e2;
    ASSERT_TRUE(p.FormShow());
    EXPECT_EQ(p.Q_Insumos->recordCount(), 1);
    EXPECT_GE(p.Q_Insumos->findRow("ID_ITEM_TABELA_PCP_INSUMO", {doSegundo}), 0);
    EXPECT_LT(p.Q_Insumos->findRow("ID_ITEM_TABELA_PCP_INSUMO", {doPrimeiro}), 0);
    // The label says finished although the order was created with situacao 'A' and no closing
    // date.
    EXPECT_EQ(p.lblElaboracao->text(), "Produçao Finalizada");
}

TEST_F(ConsumoForms, AllLinesTakeTheOrderCompanysWarehouse) {
    // company 2's line under "< Todas >", opened from the search's row
    const long long ordem = criaOrdem(8);
    // The warehouse starts null, so the 202 found at the end can only have been written through
    // the detail.
    const long long insumo = criaInsumo(ordem, 3004, 2, 2,
                                        "codigo_almoxarifado = NULL, codigo_conta_contabil = 4102, "
                                        "codigo_objeto_custo = 602");
    TF_ConsumoInsumosOrdemProducao f;
    f.FormShow();
    f.cmbLinha->setCurrentIndex(f.cmbLinha->count() - 1);
    f.edtPeriodoIni->setDate(QDate::currentDate().addDays(-1));
    f.B_ExecutarClick();
    // The detail opens for the search's current row, so the right order has to be located before
    // the click.
    ASSERT_TRUE(f.Q_OrdemProducao->locate("ID_TABELA_PCP", ordem));
    noDetalhe([&](Detalhe& d) {
        // 202 belongs to the order's company and 102 does not. The line filter is on all lines
        // here, so the company must come from the order and not from the filter.
        EXPECT_TRUE(d.grdInsumosDBTVColumn6PropertiesValidate("202"));
        EXPECT_FALSE(d.grdInsumosDBTVColumn6PropertiesValidate("102"));
    });
    f.B_DetalhesClick();
    // The refused 102 came second and must not have disturbed the 202 already stored.
    EXPECT_EQ(almoxarifado(insumo).toLongLong(), 202);
    EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(
                                "Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.")});
}

TEST_F(ConsumoForms, ListInsumosFinalisesAndShowsTheStoredDate) {
    const long long ordem = criaOrdem(kLinhaEmbutidos);
    criaInsumo(ordem, 3004, 2, 2);
    TF_ProgramacaoOrdemProducao lista;
    lista.FormShow();
    const int i = lista.Q_Empresa->findRow("ID_LINHA_PRODUCAO", {kLinhaEmbutidos});
    ASSERT_GE(i, 0);
    // A combo box sends no change signal when its current index is set again, so in that case the
    // handler is called directly. Without this the line might not be taken over before the search.
    if (lista.DBLookupComboBox1->currentIndex() == i)
        lista.DBLookupComboBox1Change(i);
    else
        lista.DBLookupComboBox1->setCurrentIndex(i);
    lista.B_LocalizaClick();
    ASSERT_TRUE(lista.MainTable->locate("ID_TABELA_PCP", ordem));
    // These actions run inside B_InsumosClick, while the detail is open. The checks after that
    // click see what the list does once the detail has closed.
    noDetalhe([&](Detalhe& d) {
        EXPECT_EQ(d.lblOrdem->text(), QString::number(ordem));
        d.b_finalizarClick();
        EXPECT_TRUE(d.finalizado());
    });
    lista.B_InsumosClick();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    EXPECT_EQ(lista.MainTable->value("ID_TABELA_PCP").toLongLong(), ordem) << "back on the order";
    // The list's row carries the finalisation date without a new search by the test, so the list
    // must have read the order again.
    EXPECT_EQ(lista.MainTable->value("DATA_FINALIZACAO_CONSUMO").toDate(), QDate::currentDate());

    // shut meanwhile: the list refuses, the detail's reopening too
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET data_fechamento = now(), usuario_fechamento = 'SUPERVISOR'"
                     " WHERE id_tabela_pcp = :o",
                     {{"o", ordem}});
    // No dialog is queued this time: the shut order has to be refused before a detail is opened.
    lista.B_InsumosClick();
    EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8("Operação não permitida! A Ordem de Produção >> %1 << está "
                                                         "fechada.")
                                            .arg(ordem)});
    // Opening the detail directly goes round the list's check, so that the detail's own refusal is
    // reached.
    Detalhe d(nullptr);
    d.vIdTabelaPCP = ordem;
    ASSERT_TRUE(d.FormShow());
    msgs.clear();
    d.b_finalizarClick();
    EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8("ATENÇÃO: a finalização da digitação dos consumos não "
                                                         "poderá ser desfeita, pois a ordem de produção já foi "
                                                         "fechada.")});
    // The refused reopening leaves the order finalised, so the caption does not change.
    EXPECT_EQ(d.b_finalizar->text(), "&Reabrir");
}

TEST_F(ConsumoForms, OrderFormConsumoInsumosRereadsTheHeader) {
    const long long ordem = criaOrdem(kLinhaEmbutidos);
    criaInsumo(ordem, 3004, 2, 2);
    TF_ProgramacaoOrdemProducao lista;
    lista.FormShow();
    const int i = lista.Q_Empresa->findRow("ID_LINHA_PRODUCAO", {kLinhaEmbutidos});
    ASSERT_GE(i, 0);
    if (lista.DBLookupComboBox1->currentIndex() == i)
        lista.DBLookupComboBox1Change(i);
    else
        lista.DBLookupComboBox1->setCurrentIndex(i);
    lista.B_LocalizaClick();
    ASSERT_TRUE(lista.MainTable->locate("ID_TABELA_PCP", ordem));
    TF_ProgramacaoOrdemProducaoDetalhe* form = lista.F_ProgramacaoOrdemProducaoDetalhe;
    // Two dialogs are nested here: this handler plays the user of the order form, and from inside
    // it queues a second handler for the consumption detail that the form opens.
    msgs.dialogs.push_back([&](QDialog* dlg) {
        EXPECT_EQ(dlg, form);
        // The form is really shown and its pending events are delivered before the button is
        // pressed.
        dlg->show();
        QApplication::processEvents();
        noDetalhe([](Detalhe& d) { d.b_finalizarClick(); });
        form->SpeedButton2Click();
        // Read while the form is still open: the detail wrote the date, and the form must have
        // fetched its header again to show it.
        EXPECT_EQ(form->MainTable->value("DATA_FINALIZACAO_CONSUMO").toDate(), QDate::currentDate());
        dlg->hide();
        return int(QDialog::Accepted);
    });
    lista.B_AlteraClick();
    EXPECT_FALSE(finalizacaoOrdem(ordem).isNull());
}

TEST_F(ConsumoForms, DemoOrdersTypedUntilCompleteThenFinalised) {
    // 6901: the traced salt shows its lots' sum; the box is still to be typed
    Detalhe d(nullptr);
    d.vIdTabelaPCP = 6901;
    ASSERT_TRUE(d.FormShow());
    auto* m = d.grdInsumosDBTableView1;
    EXPECT_EQ(m->rowCount(), 2 + 6 + 2 + 1) << "two products: headers, inputs, footers, total";
    EXPECT_EQ(mostrado(d, 690111, "CONSUMO_REAL").toString(), "7,75000");
    // Finalising stops at the first thing missing. The steps below supply the real consumption,
    // the warehouse and the cost object in turn, and each correction brings up the next message.
    d.b_finalizarClick();
    EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(
                                "ATENÇÃO: O Consumo Real do Material Caixa de Papelão 20kg deve ser maior que zero!")});
    EXPECT_EQ(d.b_finalizar->text(), "&Fechar");

    // Enter goes from the real consumption to the next cell
    d.show();
    const QModelIndex real = m->index(linha(d, 690112), coluna(d, "CONSUMO_REAL"));
    // Moving the grid's current cell also moves the dataset's current row, which the next check
    // confirms before Enter is pressed.
    d.grdInsumos->setCurrentIndex(real);
    EXPECT_EQ(d.Q_Insumos->value("ID_ITEM_TABELA_PCP_INSUMO").toLongLong(), 690112);
    QTest::keyClick(d.grdInsumos, Qt::Key_Return);
    EXPECT_EQ(d.grdInsumos->currentIndex().column(), coluna(d, "CODIGO_ALMOXARIFADO"));
    d.hide();

    ASSERT_TRUE(m->setData(real, "19"));
    // The real consumption needs this post to be stored. The warehouse and cost object typed below
    // are not posted by the test.
    d.Q_Insumos->post();
    msgs.clear();
    d.b_finalizarClick();
    EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8(
                                "ATENÇÃO: É necessário informar o Almoxarifado do Material Caixa de Papelão 20kg")});
    ASSERT_TRUE(m->setData(m->index(linha(d, 690112), coluna(d, "CODIGO_ALMOXARIFADO")), "102"));
    msgs.clear();
    d.b_finalizarClick();
    EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8("ATENÇÃO: A Conta Contábil informada necessita de Objeto "
                                                         "de Custo para o Material Caixa de Papelão 20kg.")});
    ASSERT_TRUE(m->setData(m->index(linha(d, 690112), coluna(d, "CODIGO_OBJETO_CUSTO")), "501"));
    msgs.clear();
    d.b_finalizarClick();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    EXPECT_EQ(d.b_finalizar->text(), "&Reabrir");
    // The traced salt's 7.75 was shown as a sum from the start; finalising is what must leave it
    // in the table.
    EXPECT_DOUBLE_EQ(valor("SELECT consumo_real FROM norda_pcp.item_tabela_pcp_insumo"
                           " WHERE id_item_tabela_pcp_insumo = 690111")
                         .toDouble(),
                     7.75);
    // This order has not been shut, so the same button reopens it and clears the finalisation
    // date.
    d.b_finalizarClick();
    EXPECT_EQ(d.b_finalizar->text(), "&Fechar");
    EXPECT_TRUE(finalizacaoOrdem(6901).isNull());

    // 6902: its seasoning's substitute was used
    Detalhe s(nullptr);
    s.vIdTabelaPCP = 6902;
    ASSERT_TRUE(s.FormShow());
    // Nothing is typed for this order, so it must be complete as it stands in the demo data.
    s.b_finalizarClick();
    EXPECT_FALSE(finalizacaoOrdem(6902).isNull());

    // 6903: an account hidden from finance
    Detalhe c(nullptr);
    c.vIdTabelaPCP = 6903;
    ASSERT_TRUE(c.FormShow());
    msgs.clear();
    c.b_finalizarClick();
    // The account comes from the production line, so nothing typed on this form would remove the
    // refusal.
    EXPECT_EQ(msgs.texts(), QStringList{QString::fromUtf8("ATENÇÃO: Conta contábil cadastrada na Linha de Produção "
                                                         "não visível no módulo financeiro. Por favor, verifique !")});
}

}  // namespace
}  // namespace pp::test
