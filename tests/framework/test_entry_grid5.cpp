// The record list form over a sample table: rights read on every show, the
// record commands and their menu keys, title-click ordering, the filter
// criteria kept in the cache and the automatic listing.
#include <QAction>
#include <QPrintPreviewDialog>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms_fixture.h"
#include "framework/C_EntryGrid5.h"
#include "framework/U_Listagem5.h"
#include "framework/data_grid_view.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "core/update_sql.h"

using namespace pp;

namespace {

// A list form over the sample products that counts the commands reaching its handlers. MainTable's
// rows go through DS_MainTable to the grid, and the tests steer how many rows come back through
// MAXIMO. Showing the form reads the rights and opens the table, so parameters and rights meant
// for the first listing must be set before that. The counters start at zero with each form.
class SampleList : public TF_EntryGrid5 {
public:
    SampleList() {
        setWindowTitle("Produtos");
        // Each clause has its own entry in the list, behind a marker line. A title click swaps the
        // entry after the ORDER BY marker, which is why the tests look at sql().last(); the WHERE
        // entry must survive that swap.
        MainTable->setSql(QStringList{"SELECT id, descricao, valor FROM public.produto_teste", "/* Clausula WHERE */",
                                      "WHERE id <= :MAXIMO", "/* Clausula ORDER BY */", "ORDER BY id"});
        // 100 lets all three sample rows through; a test that sets 0 gets an open but empty table.
        MainTable->setParam("MAXIMO", 100);
        grade = new DataGridView(Panel_Client);
        grade->setObjectName("cxGrid1DBTableView1");
        grade->setDatasetModel(DS_MainTable);
        auto* l = new QVBoxLayout(Panel_Client);
        l->addWidget(grade);
        // This is the grid that printing lists; with it set to null, the print command opens no
        // preview.
        cxGridTV = grade;
    }
    // Does not call the base handler, so a press is only counted and nothing else happens.
    void B_NovoClick() override { ++novos; }
    // The base handler runs first, so an exception from it leaves the counter as it was.
    void B_AlteraClick() override {
        TF_EntryGrid5::B_AlteraClick();
        ++alteracoes;
    }
    void B_ExcluiClick() override {
        TF_EntryGrid5::B_ExcluiClick();
        ++exclusoes;
    }
    DataGridView* grade;
    int novos = 0, alteracoes = 0, exclusoes = 0;
};

class EntryGrid5Test : public test::FormsFixture {
protected:
    void mostra(SampleList& f) { test::ativaJanela(&f); }
    // Presses a shortcut on the form as the user would.
    void tecla(SampleList& f, QKeySequence key) {
        QTest::keySequence(&f, key);
        // Lets work queued by the key press finish before the caller reads a counter or a button
        // state.
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(EntryGrid5Test, RightsTable) {
    struct Case {
        const char* name;
        QVariant i, u, d;
        bool noInsert, noUpdate, noDelete;
    };
    // Only the value 1 refuses a right. Null, 0, 2 and -1 all grant it, so a test for "not zero"
    // in the form would break the third case, where update holds 2 and delete holds -1.
    const QList<Case> cases = {
        {"all null: granted", {}, {}, {}, false, false, false},
        {"all one: refused", 1, 1, 1, true, true, true},
        {"zero and other values: granted", 0, 2, -1, false, false, false},
        {"only delete refused", QVariant(), 0, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the form is shown, because that is when the rights are read.
        direitos(c.i, c.u, c.d);
        // A new form for each case keeps the counts at 0 or 1; a shared one would carry presses
        // over from the case before.
        SampleList f;
        mostra(f);
        EXPECT_EQ(f.NO_Insert, c.noInsert);
        EXPECT_EQ(f.NO_Update, c.noUpdate);
        EXPECT_EQ(f.NO_Delete, c.noDelete);
        EXPECT_EQ(f.B_Novo->isEnabled(), !c.noInsert);
        EXPECT_EQ(f.Novo1->isEnabled(), !c.noInsert);
        EXPECT_TRUE(f.B_Altera->isEnabled()) << "opens read-only without update rights";
        EXPECT_EQ(f.B_Exclui->isEnabled(), !c.noDelete);
        EXPECT_EQ(f.Exclui1->isEnabled(), !c.noDelete);

        // Both keys are pressed in every case, refused or not: a disabled command must also ignore
        // its shortcut, not just look grey.
        tecla(f, QKeySequence(Qt::Key_Insert));
        tecla(f, QKeySequence(Qt::CTRL | Qt::Key_Delete));
        EXPECT_EQ(f.novos, c.noInsert ? 0 : 1);
        EXPECT_EQ(f.exclusoes, c.noDelete ? 0 : 1);
    }
}

TEST_F(EntryGrid5Test, NoRightsRowAtAllGrantsEverything) {
    SampleList f;
    mostra(f);
    // No rights were written here, so the missing row must be read as three granted rights, just
    // like a row of nulls.
    EXPECT_FALSE(f.NO_Insert || f.NO_Update || f.NO_Delete);
    EXPECT_EQ(f.MainTable->recordCount(), 3);
}

TEST_F(EntryGrid5Test, RightsAreReadOnEveryShow) {
    SampleList f;
    mostra(f);
    EXPECT_TRUE(f.B_Novo->isEnabled());
    // The same form is hidden and shown again, so a refusal written in between is seen only if the
    // rights are not kept from the first show.
    f.hide();
    direitos(1, 0, 0);
    mostra(f);
    EXPECT_TRUE(f.NO_Insert);
    EXPECT_FALSE(f.B_Novo->isEnabled());
}

TEST_F(EntryGrid5Test, EmptyListLeavesOnlyNewSearchFilterAndExit) {
    SampleList f;
    // Set before the show, so the first opening already runs with id <= 0 and finds no row.
    f.MainTable->setParam("MAXIMO", 0);
    mostra(f);
    // Tells an empty list from one that was never opened; without this, the disabled buttons could
    // have either cause.
    ASSERT_TRUE(f.MainTable->active());
    EXPECT_TRUE(f.MainTable->isEmpty());
    for (QToolButton* b : {f.B_Altera, f.B_Exclui, f.B_Print})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QToolButton* b : {f.B_Novo, f.B_Localiza, f.B_Filtro, f.B_Sair})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(f.Altera1->isEnabled());
    EXPECT_FALSE(f.Exclui1->isEnabled());
    EXPECT_FALSE(f.Imprime1->isEnabled());

    // The three keys belong to commands that are now disabled. Alter and delete are checked by
    // their counters; printing has none, so the absence of a dialog title stands in for it.
    tecla(f, QKeySequence(Qt::ALT | Qt::Key_Return));
    tecla(f, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    tecla(f, QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(f.alteracoes, 0);
    EXPECT_EQ(f.exclusoes, 0);
    EXPECT_TRUE(msgs.dialogTitles.isEmpty()) << "no listing preview";

    // Rows again (after a reopen): the commands come back.
    f.MainTable->close();
    // The parameter changes while the table is closed and the form is not shown again, so the
    // commands coming back must follow from the table's opening alone.
    f.MainTable->setParam("MAXIMO", 100);
    f.MainTable->open();
    EXPECT_TRUE(f.B_Altera->isEnabled());
    EXPECT_TRUE(f.Imprime1->isEnabled());
    tecla(f, QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(f.alteracoes, 1);
}

TEST_F(EntryGrid5Test, HiddenAlterButtonIsNeverChanged) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        SampleList f;
        f.B_Altera->hide();
        f.B_Altera->setEnabled(enabled);
        // The data is chosen against the preset state: a button preset as enabled meets an empty
        // list, which would disable it, and one preset as disabled meets three rows, which would
        // enable it. Either change would show up in the check below.
        f.MainTable->setParam("MAXIMO", enabled ? 0 : 100);  // data that would flip it
        mostra(f);
        EXPECT_EQ(f.B_Altera->isEnabled(), enabled);
        EXPECT_TRUE(f.B_Altera->isHidden());
    }
}

TEST_F(EntryGrid5Test, PostAndDeleteRecomputeTheButtons) {
    direitos(QVariant(), QVariant(), QVariant());
    SampleList f;
    f.MainTable->setParam("MAXIMO", 1);
    mostra(f);
    ASSERT_EQ(f.MainTable->recordCount(), 1);
    // With MAXIMO at 1 this removes the only row, so the list becomes empty without being closed
    // or reopened.
    f.MainTable->deleteRecord();
    EXPECT_FALSE(f.B_Altera->isEnabled());
    EXPECT_FALSE(f.B_Exclui->isEnabled());
    f.MainTable->append();
    // 50 lies outside id <= 1, yet the commands must come back: they depend on the rows the table
    // holds now, not on what the query would return if run again.
    f.MainTable->setValue("id", 50);
    f.MainTable->setValue("descricao", "Nova");
    f.MainTable->post();
    EXPECT_TRUE(f.B_Altera->isEnabled());
    EXPECT_TRUE(f.B_Exclui->isEnabled());
}

TEST_F(EntryGrid5Test, FailingRightsQueryPropagatesAndLeavesTheListClosed) {
    // Makes reading the update right fail while the form is being shown. The table must still be
    // closed afterwards, so the rights have to be read before it is opened, and the error must be
    // shown once.
    db.admin()->execScript(
        "CREATE OR REPLACE FUNCTION pkg_norda.get_no_update() RETURNS numeric"
        " LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'direitos indisponíveis'; END $$;");
    SampleList f;
    mostra(f);
    EXPECT_FALSE(f.MainTable->active());
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.contains("direitos indisponíveis"));
}

TEST_F(EntryGrid5Test, TitleClicksReplaceTheOrderingAndToggleDirection) {
    SampleList f;
    mostra(f);
    DatasetModel* m = f.DS_MainTable;
    const int colDescricao = m->columnOf("descricao");
    const int colId = m->columnOf("id");

    f.CliqueTituloCxGrid(f.grade, colDescricao);
    // The second click is on another column, so it must start ascending and replace the descricao
    // ordering instead of adding to it.
    f.CliqueTituloCxGrid(f.grade, colId);
    const QString sql = f.MainTable->sqlText();
    EXPECT_EQ(sql.count("/* Clausula ORDER BY */"), 1);
    // The quote in the searched text matters: it skips both the marker, which also contains ORDER
    // BY, and the unquoted ordering of the original query.
    EXPECT_EQ(sql.count("ORDER BY \""), 1);
    EXPECT_TRUE(f.MainTable->sql().last() == "ORDER BY \"id\" ASC") << sql.toStdString();
    EXPECT_EQ(f.MainTable->sql().count("/* Clausula WHERE */"), 1);
    EXPECT_TRUE(f.MainTable->sql().contains("WHERE id <= :MAXIMO")) << "the filter stays";

    // The same title again: descending; and once more: ascending.
    f.CliqueTituloCxGrid(f.grade, colId);
    EXPECT_EQ(f.MainTable->sql().last(), "ORDER BY \"id\" DESC");
    // value() reads the current record, which is the first one after the reordering: 3 when
    // descending, 1 when ascending.
    EXPECT_EQ(f.MainTable->value("id").toInt(), 3);
    // The model's sort order has to agree with the SQL.
    EXPECT_EQ(m->sortOrder(), Qt::DescendingOrder);
    f.CliqueTituloCxGrid(f.grade, colId);
    EXPECT_EQ(f.MainTable->sql().last(), "ORDER BY \"id\" ASC");
    EXPECT_EQ(f.MainTable->value("id").toInt(), 1);

    // The plain-grid form orders without a direction.
    f.Grid = f.grade;
    // This form takes only a column and works on Grid, so Grid must be set first. With no
    // direction in the SQL, PostgreSQL sorts ascending.
    f.CliqueTitulo(colDescricao);
    EXPECT_EQ(f.MainTable->sql().last(), "ORDER BY \"descricao\"");
    EXPECT_EQ(f.MainTable->value("descricao").toString(), "Alcatra");
}

TEST_F(EntryGrid5Test, TitleClickOnAQuotedAlias) {
    SampleList f;
    // The alias has a space and capitals, so the ordering works only if the name is quoted exactly
    // as written.
    f.MainTable->setSql(QStringList{"SELECT id, valor AS \"Valor Unit\" FROM public.produto_teste",
                                    "/* Clausula WHERE */", "WHERE id <= :MAXIMO", "/* Clausula ORDER BY */",
                                    "ORDER BY id"});
    mostra(f);
    const int col = f.DS_MainTable->columnOf("Valor Unit");
    ASSERT_GE(col, 0);
    f.CliqueTituloCxGrid(f.grade, col);
    // The first click sorts ascending and this one descending. PostgreSQL then puts nulls first,
    // so record 3, whose valor is null, comes ahead of record 2, which has the largest real value.
    f.CliqueTituloCxGrid(f.grade, col);
    EXPECT_EQ(f.MainTable->sql().last(), "ORDER BY \"Valor Unit\" DESC");
    EXPECT_EQ(f.MainTable->value("id").toInt(), 3) << "a null sorts as the largest value";
    f.MainTable->next();
    EXPECT_EQ(f.MainTable->value("id").toInt(), 2);
}

TEST_F(EntryGrid5Test, FilterCriteriaLiveInTheCacheOnly) {
    SampleList f;
    mostra(f);
    Dataset& c = *f.Q_Criterio_Filtro2;
    ASSERT_TRUE(c.active());
    // The names are upper case here while the code below uses lower case, so fields are found
    // whatever their case.
    EXPECT_EQ(c.fieldNames(), (QStringList{"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"}));
    EXPECT_TRUE(c.isEmpty());
    for (int i = 0; i < 2; ++i) {
        c.append();
        c.setValue("conector", i ? "E" : "");
        c.setValue("campo", "Descrição");
        c.setValue("operador", "Igual");
        c.setValue("valor1", QString("v%1").arg(i));
        c.post();
    }

    // The dialog's table gets the same rows, and an edited copy comes back.
    UpdateSql upd;
    Dataset dialogo;
    preparaTabelaCriterios(dialogo, upd);
    copiaCriterios(c, dialogo);
    ASSERT_EQ(dialogo.recordCount(), 2);
    EXPECT_EQ(dialogo.valueAt(1, "valor1").toString(), "v1");
    EXPECT_EQ(dialogo.valueAt(1, "conector").toString(), "E");
    dialogo.first();
    dialogo.deleteRecord();
    // The copy replaces the target's rows. c held v0 and v1, the edited copy holds only v1, and c
    // ends with one row; appending would have left three.
    copiaCriterios(dialogo, c);
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c.valueAt(0, "valor1").toString(), "v1");

    // Nothing is written anywhere; closing the list discards the criteria.
    EXPECT_EQ(dbCount(), 3);
    // No answer was scripted for this dialog, so it closes as cancelled and only its title is
    // recorded.
    f.B_Filtro->click();  // the filter dialog, cancelled: the criteria stay
    EXPECT_EQ(msgs.dialogTitles, QStringList{"Filtro"});
    EXPECT_EQ(c.recordCount(), 1);
    f.B_Sair->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(c.active());
}

TEST_F(EntryGrid5Test, PrintListsTheChosenGridInAPreview) {
    SampleList f;
    mostra(f);
    // Filled in by the callback, so it stays empty and the check below fails if no dialog is
    // opened.
    QString title;
    msgs.dialogs.push_back([&](QDialog* d) {
        title = d->windowTitle();
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(d), nullptr);
        // Closes the preview as cancelled.
        return int(QDialog::Rejected);
    });
    tecla(f, QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(title, "Visualização");

    // Without any grid set, printing does nothing and shows nothing.
    f.cxGridTV = nullptr;
    // Forgets the first preview, so that the checks below see only what the second print command
    // does.
    msgs.clear();
    f.B_Print->click();
    EXPECT_TRUE(msgs.dialogTitles.isEmpty());
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(EntryGrid5Test, ListingOfAWideGridKeepsTheColumnsThatFit) {
    SampleList f;
    mostra(f);
    // The three columns ask for 1350 together. The listing turns to landscape and still keeps only
    // id and descricao, 900 in all; valor is dropped whole, not narrowed.
    f.grade->setColumnWidth(f.DS_MainTable->columnOf("id"), 450);
    f.grade->setColumnWidth(f.DS_MainTable->columnOf("descricao"), 450);
    f.grade->setColumnWidth(f.DS_MainTable->columnOf("valor"), 450);
    TF_Listagem5 rel;
    rel.CriaRelatorio(f.grade);
    const LayoutListagem& l = rel.layout();
    EXPECT_TRUE(l.paisagem);
    EXPECT_EQ(rel.deslocamentoRodape, 328);
    // Stops the test here if the count is wrong, because both entries are indexed below.
    ASSERT_EQ(l.colunas.size(), 2);
    EXPECT_EQ(l.colunas[0].coluna.campo.toLower(), "id");
    EXPECT_TRUE(l.colunas[0].coluna.numerica);
    EXPECT_EQ(l.colunas[1].coluna.campo.toLower(), "descricao");
    EXPECT_FALSE(l.colunas[1].coluna.numerica);
    // Relies on descricao being the second column of the query, hence section 1 of the header.
    EXPECT_EQ(l.colunas[1].coluna.titulo, f.DS_MainTable->headerData(1, Qt::Horizontal).toString());
}
