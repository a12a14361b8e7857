// The industrialised view of the scheduling list: ticking orders, the
// selection buttons and the release caption, and the cells a row lets
// change.
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "scheduling/U_ControleProducaoMotivo.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/industrializados_fixture.h"

#include <QComboBox>

namespace pp {
namespace {

using test::IndustrializadosFixture;

// Drives the scheduling form through its grid model and its buttons, then compares three places
// that have to agree: the form's own selection lists, the dataset behind the grid, and the rows
// stored in the database. Each test creates its line and orders first and opens the form
// afterwards, then ticks rows, since the ticked orders decide which ones a later switch or shift
// change reaches. Dialogs and messages go through msgs, where a queued callback plays the user's
// part.
class IndustrializadosTest : public IndustrializadosFixture {
protected:
    // Ticks through the grid as a click would (the handler runs once the
    // event loop turns).
    static void clica(TF_ProgramacaoOrdemProducao& f, int row, const char* campo, bool marcado) {
        DatasetModel* m = f.cxGrid2DBBandedTableView1;
        const QModelIndex i = m->index(row, m->columnOf(QString::fromLatin1(campo)));
        // A fatal assertion returns only from this helper, so the calling test carries on after a
        // failed click. Asserting the flag first also matters because setData writes to the model
        // directly, whereas a real click is held back by a cell that is not checkable.
        ASSERT_TRUE(m->flags(i) & Qt::ItemIsUserCheckable) << campo << " not editable on row " << row;
        ASSERT_TRUE(m->setData(i, marcado ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
        QCoreApplication::processEvents();
    }
    // The form hands out its order numbers as doubles. Converting them lets a whole list be
    // compared with the long long ids, position by position.
    static QList<long long> comoInteiros(const QList<double>& l) {
        QList<long long> out;
        for (double d : l) out << static_cast<long long>(d);
        return out;
    }
};

TEST_F(IndustrializadosTest, TickingKeepsTheTickingOrderAndTheReleaseCaptionFollowsTheFirst) {
    criaLinha();
    const long long naoLiberada = criaOrdem({.liberado = false});
    const long long liberada = criaOrdem();
    const long long encerrada = criaOrdem({.encerrada = true});
    criaMae(liberada);  // a mother with the same number as an order
    auto f = abreNaLinha();
    // Three orders plus the mother row make four records.
    ASSERT_EQ(f->MainTable->recordCount(), 4);

    clica(*f, linhaDa(*f, liberada), "SELECIONADO", true);
    EXPECT_EQ(f->btnLiberarOP->text(), "&Desfazer Liberação");
    clica(*f, linhaDa(*f, naoLiberada), "SELECIONADO", true);
    clica(*f, linhaDa(*f, encerrada), "SELECIONADO", true);  // an ended order may be ticked
    EXPECT_EQ(comoInteiros(f->ordensSelecionadas()), QList<long long>({liberada, naoLiberada, encerrada}));
    // The captions run parallel to the ticked orders, one per order in ticking order, so an entry
    // must be added and removed in both lists together. The ended order was created with the
    // default release state and therefore adds the undo caption.
    EXPECT_EQ(f->legendasSelecionadas, QStringList({"&Desfazer Liberação", "&Liberar OP", "&Desfazer Liberação"}));
    // moving to another row keeps the first ticked order's caption
    f->MainTable->setRecNo(linhaDa(*f, naoLiberada));
    // The current row is now the unreleased order, whose own caption would be "&Liberar OP". The
    // button still follows the first ticked order, the released one.
    EXPECT_EQ(f->btnLiberarOP->text(), "&Desfazer Liberação");

    // Unticking the first order moves the second to the front: the list goes from liberada,
    // naoLiberada, encerrada to naoLiberada, encerrada, and the button changes to the caption of
    // naoLiberada.
    clica(*f, linhaDa(*f, liberada), "SELECIONADO", false);
    EXPECT_EQ(comoInteiros(f->ordensSelecionadas()), QList<long long>({naoLiberada, encerrada}));
    EXPECT_EQ(f->btnLiberarOP->text(), "&Liberar OP");
    clica(*f, linhaDa(*f, naoLiberada), "SELECIONADO", false);
    clica(*f, linhaDa(*f, encerrada), "SELECIONADO", false);
    EXPECT_TRUE(f->ordensSelecionadas().isEmpty());
    // none ticked: the caption of the current row again
    f->MainTable->setRecNo(linhaDa(*f, liberada));
    EXPECT_EQ(f->btnLiberarOP->text(), "&Desfazer Liberação");

    // a mother row cannot be ticked
    const int mae = f->MainTable->findRow("ID_TABELA_PCP;TABELA_MAE", {liberada, 1});
    // The search needs both key columns, because the mother shares its ID_TABELA_PCP with an order
    // and the number alone would match two rows.
    ASSERT_GE(mae, 0);
    DatasetModel* m = f->cxGrid2DBBandedTableView1;
    EXPECT_FALSE(m->flags(m->index(mae, m->columnOf("SELECIONADO"))) & Qt::ItemIsUserCheckable);
    // Calling the handler directly goes round the cell flag, so this checks that the handler
    // itself turns a mother row away.
    f->cxGrid2DBBandedTableView1SELECIONADOPropertiesEditValueChanged(mae, true);
    EXPECT_TRUE(f->ordensSelecionadas().isEmpty());

    EXPECT_FALSE(f->MainTable->updatesPending()) << "ticking is not a change of the order";
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

TEST_F(IndustrializadosTest, SelectAllNoneAndInvertSkipMotherRows) {
    criaLinha();
    const long long a = criaOrdem();
    const long long b = criaOrdem({.liberado = false});
    const long long c = criaOrdem();
    criaMae(b);
    auto f = abreNaLinha();
    ASSERT_EQ(f->MainTable->recordCount(), 4);
    const int mae = f->MainTable->findRow("ID_TABELA_PCP;TABELA_MAE", {b, 1});
    auto maeMarcada = [&] { return f->MainTable->valueAt(mae, "SELECIONADO").toLongLong() == 1; };

    // One order is ticked beforehand so that selecting all has to cope with an existing entry: c
    // must not appear twice, nor keep a place earned by being ticked first.
    clica(*f, linhaDa(*f, c), "SELECIONADO", true);
    f->b_SelecionarTodos->click();
    // every order once, in grid order (mother rows first, then priority)
    QList<long long> emOrdemDeGrade;
    for (int r = 0; r < f->MainTable->recordCount(); ++r)
        if (r != mae) emOrdemDeGrade << f->MainTable->valueAt(r, "ID_TABELA_PCP").toLongLong();
    EXPECT_EQ(comoInteiros(f->ordensSelecionadas()), emOrdemDeGrade);
    EXPECT_EQ(f->legendasSelecionadas.size(), 3);
    EXPECT_FALSE(maeMarcada());

    // With a unticked, b and c remain; inverting swaps the two groups and leaves a alone. Since a
    // is released, the button shows the undo caption.
    clica(*f, linhaDa(*f, a), "SELECIONADO", false);
    f->b_InverterSelecao->click();
    EXPECT_EQ(comoInteiros(f->ordensSelecionadas()), QList<long long>({a}));
    EXPECT_EQ(f->btnLiberarOP->text(), "&Desfazer Liberação");
    EXPECT_FALSE(maeMarcada());
    f->b_InverterSelecao->click();
    // The second inversion brings back b and c. Only the size and the absence of a are checked, so
    // their order is left open.
    EXPECT_EQ(f->ordensSelecionadas().size(), 2);
    EXPECT_FALSE(f->ordensSelecionadas().contains(double(a)));

    f->b_DesmarcarTodos->click();
    EXPECT_TRUE(f->ordensSelecionadas().isEmpty());
    EXPECT_TRUE(f->legendasSelecionadas.isEmpty());
    // The loop covers the mother row as well. Comparing against 1 accepts an empty cell too, which
    // reads as 0.
    for (int r = 0; r < f->MainTable->recordCount(); ++r)
        EXPECT_NE(f->MainTable->valueAt(r, "SELECIONADO").toLongLong(), 1) << "row " << r;

    // a reload empties the selection
    f->b_SelecionarTodos->click();
    f->B_LocalizaClick();
    EXPECT_TRUE(f->ordensSelecionadas().isEmpty());
    EXPECT_FALSE(f->MainTable->updatesPending());
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

TEST_F(IndustrializadosTest, InputOffAsksTheReasonOnceAndSairSwitchesNothing) {
    criaLinha();
    QList<long long> ordens;
    for (int i = 0; i < 3; ++i) ordens << criaOrdem({.historico = "E"});
    auto f = abreNaLinha();
    for (long long id : ordens) clica(*f, linhaDa(*f, id), "SELECIONADO", true);

    // "&Sair": nothing switched, the grid back to the stored values
    msgs.dialogs.push_back([](QDialog* d) {
        // The callback has to return a dialog result, so it cannot use the fatal assertions, which
        // need a void function. A non-fatal check plus the null test keeps a wrong dialog from
        // crashing the run.
        auto* dlg = qobject_cast<TF_ControleProducaoMotivo*>(d);
        EXPECT_NE(dlg, nullptr);
        if (dlg) dlg->btnSair->click();
        return d->result();
    });
    // All three orders are ticked but only one cell is clicked, so the single title expected below
    // shows that the question is asked per action and not per order.
    clica(*f, linhaDa(*f, ordens[1]), "ATIVA_ENTRADA", false);
    EXPECT_EQ(msgs.dialogTitles, QStringList({"Controle Produção Motivo"}));
    EXPECT_FALSE(f->AceitaMotivo);
    for (long long id : ordens) EXPECT_EQ(historicos(id), 1);
    EXPECT_EQ(f->MainTable->valueAt(linhaDa(*f, ordens[1]), "ATIVA_ENTRADA").toInt(), 1);
    EXPECT_TRUE(f->ordensSelecionadas().isEmpty()) << "the list was reloaded";

    // confirmed once for the three orders; "&Confirmar" first needs a reason
    for (long long id : ordens) clica(*f, linhaDa(*f, id), "SELECIONADO", true);
    // Forgets the first dialog's title, so that the count further down covers the second round
    // only.
    msgs.clear();
    msgs.dialogs.push_back([this](QDialog* d) {
        auto* dlg = qobject_cast<TF_ControleProducaoMotivo*>(d);
        EXPECT_NE(dlg, nullptr);
        // The cast keeps both return statements of type int, which the deduced return type of the
        // lambda requires.
        if (!dlg) return int(QDialog::Rejected);
        // Confirming without a reason shows the message and leaves Confirma false, so the same
        // dialog can be filled in and confirmed again.
        dlg->btnConfirmar->click();
        EXPECT_EQ(msgs.texts(), QStringList({"O Motivo precisa ser informado!"}));
        EXPECT_FALSE(dlg->Confirma);
        dlg->ComboBox1->setCurrentIndex(dlg->ComboBox1->findText("Parada para Intervalo (Almoço)"));
        dlg->btnConfirmar->click();
        return d->result();
    });
    clica(*f, linhaDa(*f, ordens[0]), "ATIVA_ENTRADA", false);
    EXPECT_EQ(msgs.dialogTitles.size(), 1) << "asked once";
    EXPECT_TRUE(f->AceitaMotivo);
    for (long long id : ordens) {
        // Each order began with one history record; the confirmed stop adds a second. The query
        // below picks the one still open, with no data_fim, and that record must carry the reason.
        EXPECT_EQ(historicos(id), 2);
        EXPECT_EQ(dbValue("SELECT motivo_parada FROM norda_pcp.historico_horas_tabela_pcp"
                          " WHERE id_tabela_pcp = :id AND data_fim IS NULL",
                          {{"id", id}})
                      .toString(),
                  "Parada para Intervalo (Almoço)");
        EXPECT_EQ(f->MainTable->valueAt(linhaDa(*f, id), "ATIVA_ENTRADA").toInt(), 0) << "read back in the grid";
    }
    EXPECT_EQ(f->MainTable->valueAt(f->MainTable->recNo(), "ID_TABELA_PCP").toLongLong(), ordens[0])
        << "back on the order";
}

TEST_F(IndustrializadosTest, ARefusalShowsItsMessageReloadsAndStoresNothing) {
    criaLinha();
    const long long livre = criaOrdem();
    const long long ativa = criaOrdem({.historico = "E"});
    auto f = abreNaLinha();
    clica(*f, linhaDa(*f, livre), "SELECIONADO", true);
    clica(*f, linhaDa(*f, ativa), "SELECIONADO", true);
    // One ticked order is already active, and that refuses the whole batch: livre has no history
    // before the click and must have none after it, and the message appears once rather than per
    // order.
    clica(*f, linhaDa(*f, livre), "ATIVA_ENTRADA", true);
    EXPECT_EQ(msgs.texts(), QStringList({"Atenção! Somente é possivel ativar a Entrada da Produção das OPs que "
                                         "estejam Programadas ou Desativadas!"}));
    // value(0) yields a default entry when no message was shown, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(msgs.shown.value(0).icon, MsgIcon::Error);
    EXPECT_EQ(historicos(livre), 0);
    EXPECT_EQ(f->MainTable->valueAt(linhaDa(*f, livre), "ATIVA_ENTRADA").toInt(), 0);
    EXPECT_EQ(f->MainTable->state(), DatasetState::Edit) << "the view's edit state again";
}

TEST_F(IndustrializadosTest, EndedRowsAndUsersWithoutUpdateRightsCannotSwitch) {
    criaLinha(true);
    const long long encerrada = criaOrdem({.encerrada = true});
    const long long aberta = criaOrdem();
    {
        auto f = abreNaLinha();
        DatasetModel* m = f->cxGrid2DBBandedTableView1;
        for (const char* campo : {"ATIVA_ENTRADA", "ATIVA_SAIDA", "TURNO1", "TURNO2"}) {
            SCOPED_TRACE(campo);
            EXPECT_FALSE(m->flags(m->index(linhaDa(*f, encerrada), m->columnOf(campo))) & Qt::ItemIsUserCheckable);
            EXPECT_TRUE(m->flags(m->index(linhaDa(*f, aberta), m->columnOf(campo))) & Qt::ItemIsUserCheckable);
        }
        // a direct call on an ended row changes nothing either
        f->cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(linhaDa(*f, encerrada), true);
        EXPECT_EQ(historicos(encerrada), 0);
        EXPECT_TRUE(msgs.shown.isEmpty());
    }
    // without update rights: ticking only
    db.admin()->exec(
        "INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
        " VALUES ('PLANEJADOR', '7173', 0, 1, 0)");
    // The form is opened again after the rights row is inserted, and the assertion on NO_Update
    // makes sure the restriction has arrived before the cell flags are judged.
    auto f = abreNaLinha();
    ASSERT_TRUE(f->NO_Update);
    DatasetModel* m = f->cxGrid2DBBandedTableView1;
    EXPECT_TRUE(m->flags(m->index(linhaDa(*f, aberta), m->columnOf("SELECIONADO"))) & Qt::ItemIsUserCheckable);
    for (const char* campo : {"ATIVA_ENTRADA", "ATIVA_SAIDA", "TURNO1"})
        EXPECT_FALSE(m->flags(m->index(linhaDa(*f, aberta), m->columnOf(campo))) & Qt::ItemIsUserCheckable) << campo;
}

TEST_F(IndustrializadosTest, AShiftReachesTheTickedOrdersOnlyAndKeepsTheTicks) {
    criaLinha(true);
    const long long a = criaOrdem();
    const long long b = criaOrdem();
    const long long encerrada = criaOrdem({.encerrada = true});
    const long long naoMarcada = criaOrdem();
    auto f = abreNaLinha();
    // The ended order is ticked along with the others to show that being ticked is not enough for
    // a shift change to reach it.
    for (long long id : {a, b, encerrada}) clica(*f, linhaDa(*f, id), "SELECIONADO", true);

    // changed on a row that is not ticked: that row keeps its value, the
    // ticked ones take it
    clica(*f, linhaDa(*f, naoMarcada), "TURNO2", true);
    auto turno2 = [&](long long id) {
        // The shift is stored in three tables, and adding the columns checks them at once: 1 + 1 +
        // 1 = 3 when all were set, 0 when none was, while an update that missed a table would give
        // 1 or 2.
        return dbValue(
                   "SELECT t.turno2 + i.turno2 + mp.turno2 FROM norda_pcp.tabela_pcp t"
                   " JOIN norda_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp"
                   " JOIN norda_pcp.ordem_producao mp ON mp.id_tabela_pcp = t.id_tabela_pcp"
                   " WHERE t.id_tabela_pcp = :id",
                   {{"id", id}})
            .toInt();
    };
    EXPECT_EQ(turno2(a), 3);
    EXPECT_EQ(turno2(b), 3);
    EXPECT_EQ(turno2(encerrada), 0);
    EXPECT_EQ(turno2(naoMarcada), 0);
    EXPECT_EQ(f->MainTable->valueAt(linhaDa(*f, a), "TURNO2").toInt(), 1) << "read back in the grid";
    // The clicked cell itself falls back to 0, because its row is not among the ticked orders.
    EXPECT_EQ(f->MainTable->valueAt(linhaDa(*f, naoMarcada), "TURNO2").toInt(), 0);
    EXPECT_EQ(comoInteiros(f->ordensSelecionadas()), QList<long long>({a, b, encerrada}));

    // cleared on a ticked row
    clica(*f, linhaDa(*f, b), "TURNO2", false);
    // The click was on b alone, yet a is cleared too. This relies on the ticks having survived the
    // first change.
    EXPECT_EQ(turno2(a), 0);
    EXPECT_EQ(turno2(b), 0);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

}  // namespace
}  // namespace pp
