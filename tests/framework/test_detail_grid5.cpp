// The record detail form over a sample table: save in one transaction with
// the cached updates, the close question, delete, view-only mode and its
// restore, the insert right, and a failing field check that stops a save.
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms_fixture.h"
#include "framework/C_DetailGrid5.h"
#include "framework/data_bindings.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "framework/field_exit.h"
#include "core/update_sql.h"
#include "platform/db_error.h"

using namespace pp;

namespace {

// A detail form with three editors and a grid on one dataset. Its bindings and model refer to the
// dataset passed in, which therefore has to outlive the form.
class SampleDetail : public TF_DetailGrid5 {
public:
    explicit SampleDetail(Dataset& ds) {
        auto* l = new QVBoxLayout(Panel_Client);
        // The editors are made by the member initialisers without a parent, before this body runs;
        // adding them to the layout of Panel_Client gives them one, and with it an owner.
        for (QWidget* w : QList<QWidget*>{edtId, edtDescricao, edtValor}) l->addWidget(w);
        edtId->setObjectName("edtId");
        edtDescricao->setObjectName("edtDescricao");
        edtValor->setObjectName("edtValor");
        binds = new DataBindings(&ds, this);
        binds->bind(edtId, "id");
        binds->bind(edtDescricao, "descricao");
        binds->bind(edtValor, "valor");
        model = new DatasetModel(&ds, this);
        grade = new QTableView(Panel_Client);
        grade->setModel(model);
        l->addWidget(grade);
        setOnExit(edtValor, [this](QWidget*) {
            ++checks;
            // Reads the dataset, not the editor, so the typed text has to be in the field before
            // the check runs: -5 is refused, 0 passes.
            if (MainTable && MainTable->value("valor").toDouble() < 0)
                abortaCampo("Valor não pode ser negativo!", "Atenção", MsgIcon::Warning, edtValor);
        });
        FirstTabField = edtDescricao;
    }
    void FormShow() override {
        TF_DetailGrid5::FormShow();
        ++shows;
    }
    QLineEdit* edtId = new QLineEdit;
    QLineEdit* edtDescricao = new QLineEdit;
    QLineEdit* edtValor = new QLineEdit;
    DataBindings* binds;
    DatasetModel* model;
    QTableView* grade;
    int checks = 0;
    int shows = 0;
};

class DetailGrid5Test : public test::FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        upd.setInsertSql(
            "INSERT INTO public.produto_teste (id, descricao, valor)"
            " VALUES (:id, :descricao, :valor)");
        // OLD_id is the key as it was before the edit, so a row whose id was changed is still
        // found.
        upd.setModifySql(
            "UPDATE public.produto_teste SET id = :id, descricao = :descricao,"
            " valor = :valor WHERE id = :OLD_id");
        upd.setDeleteSql("DELETE FROM public.produto_teste WHERE id = :OLD_id");
        ds.setSql(QStringList{"SELECT id, descricao, valor FROM public.produto_teste", "/* Clausula WHERE */",
                              "/* Clausula ORDER BY */", "ORDER BY id"});
        ds.setUpdateObject(&upd);
        ds.open();
        form = std::make_unique<SampleDetail>(ds);
    }
    // The form goes first, since its bindings and model refer to ds.
    void TearDown() override {
        form.reset();
        ds.close();
    }
    // Types into an editor as the user does (it keeps the focus).
    void digita(QLineEdit* e, const QString& text) {
        // Moving the focus and running the events lets the editor left behind finish its exit work
        // first. With the old text selected, the keys replace it, and the new text stays typed but
        // not yet left.
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void esc(QDialog* d) {
        // The key goes to the focused widget, as on a real keyboard, and to the dialog when
        // nothing has the focus. The events are run so that a caller can check at once whether the
        // dialog has closed.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Escape);
        QApplication::processEvents();
    }

    // Members are destroyed from the last to the first: the form, then the dataset it uses, then
    // the update object the dataset uses.
    UpdateSql upd;
    Dataset ds;
    std::unique_ptr<SampleDetail> form;
};

}  // namespace

// AlteraRegistro puts the record in edit before showing it, and that alone must not count as a
// change when the form closes.
TEST_F(DetailGrid5Test, UnchangedRecordClosesWithoutAQuestion) {
    ds.locate("id", 2);
    bool closed = false;
    // Registered before the form is opened; it runs inside AlteraRegistro, while the dialog is up,
    // and that call returns afterwards. The other tests that open the form work the same way.
    quandoAbrir([&](QDialog* d) {
        EXPECT_EQ(ds.state(), DatasetState::Edit);
        EXPECT_EQ(QApplication::focusWidget(), form->edtDescricao) << "FirstTabField";
        esc(d);
        closed = !d->isVisible();
    });
    form->AlteraRegistro(ds);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_FALSE(ds.updatesPending());
}

TEST_F(DetailGrid5Test, CloseQuestionTable) {
    struct Case {
        const char* name;
        MsgResult answer;
        bool closes;
        QString stored;  // descricao of id 2 in the database afterwards
    };
    const QList<Case> cases = {
        {"Yes saves", MsgResult::Yes, true, "Bife"},
        {"No discards", MsgResult::No, true, "Bisteca"},
        {"Cancel keeps the form open and stores nothing", MsgResult::Cancel, false, "Bisteca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Yes case stores Bife, so each round puts the old text back through the admin
        // connection and reopens the dataset to read it.
        db.admin()->exec("UPDATE public.produto_teste SET descricao = 'Bisteca' WHERE id = 2");
        ds.close();
        ds.open();
        ds.locate("id", 2);
        msgs.clear();
        msgs.answers = {c.answer};
        bool closed = false;
        quandoAbrir([&](QDialog* d) {
            // Typed but not posted, the focus still in the editor.
            digita(form->edtDescricao, "Bife");
            esc(d);
            closed = !d->isVisible();
            // Just the Cancel case gets here. It is checked inside the callback because
            // AlteraRegistro cancels the remaining edit before it returns.
            if (!closed) {
                EXPECT_EQ(dbValue("SELECT descricao FROM public.produto_teste WHERE id = 2"), "Bisteca");
                EXPECT_TRUE(ds.editing());
            }
        });
        form->AlteraRegistro(ds);
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, "Dados alterados. Deseja gravar o registro?");
        EXPECT_EQ(msgs.shown[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(dbValue("SELECT descricao FROM public.produto_teste WHERE id = 2"), c.stored);
        EXPECT_FALSE(ds.editing()) << "the entry method cancels what is left in edit";
        EXPECT_FALSE(ds.updatesPending());
        EXPECT_EQ(ds.value("descricao").toString(), c.stored);
        EXPECT_FALSE(session->inTransaction());
    }
}

// An inserted row with nothing typed is dropped without a question; one typed field is enough to
// bring the question up. After No, neither the dataset nor the table has gained a row.
TEST_F(DetailGrid5Test, NewRecordCountsAsModifiedOnlyWithAFilledField) {
    quandoAbrir([&](QDialog* d) {
        EXPECT_EQ(ds.state(), DatasetState::Insert);
        esc(d);
        EXPECT_FALSE(d->isVisible());
    });
    form->NovoRegistro(ds);
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(ds.recordCount(), 3);

    msgs.answers = {MsgResult::No};
    quandoAbrir([&](QDialog* d) {
        digita(form->edtDescricao, "Fraldinha");
        esc(d);
    });
    form->NovoRegistro(ds);
    EXPECT_EQ(msgs.texts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(dbCount(), 3);
}

TEST_F(DetailGrid5Test, GravaSavesInOneTransactionAndClearsTheCache) {
    int commits = 0;
    // OnCommit runs before the commit, with false for a save and true for a delete, so database
    // work done in it shares the transaction.
    form->OnCommit = [&](bool deleting) {
        EXPECT_FALSE(deleting);
        EXPECT_TRUE(session->inTransaction()) << "inside the save transaction";
        ++commits;
    };
    quandoAbrir([&](QDialog* d) {
        digita(form->edtId, "7");
        digita(form->edtDescricao, "Maminha");
        digita(form->edtValor, "12,5");
        // The focus is still in edtValor, so the save itself has to write the typed 12,5 and run
        // the exit check.
        QTest::keySequence(d, QKeySequence(Qt::CTRL | Qt::Key_S));
        EXPECT_FALSE(d->isVisible());
    });
    form->NovoRegistro(ds);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(dbValue("SELECT descricao FROM public.produto_teste WHERE id = 7"), "Maminha");
    EXPECT_EQ(dbValue("SELECT valor FROM public.produto_teste WHERE id = 7").toDouble(), 12.5);
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_FALSE(session->inTransaction());
    EXPECT_GE(form->checks, 1);

    // A second apply writes nothing more.
    ds.applyUpdates();
    EXPECT_EQ(dbCount("id = 7"), 1);
}

TEST_F(DetailGrid5Test, NovoSavesAndStartsAnotherRecord) {
    quandoAbrir([&](QDialog* d) {
        const int showsBefore = form->shows;
        digita(form->edtId, "8");
        digita(form->edtDescricao, "Cupim");
        // Saves Cupim, then starts an empty insert in the same open dialog. The count of shows is
        // taken inside the callback, since opening has already added to it.
        form->B_Novo->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ds.state(), DatasetState::Insert);
        EXPECT_EQ(form->shows, showsBefore + 1) << "the show handler runs for the new record";
        esc(d);  // nothing typed in the new record: closes silently
    });
    form->NovoRegistro(ds);
    EXPECT_EQ(dbCount("id = 8"), 1);
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(DetailGrid5Test, FailedApplyKeepsTheTypedRecordInEditAndRollsBack) {
    quandoAbrir([&](QDialog* d) {
        digita(form->edtId, "9");
        digita(form->edtDescricao, "Caro");
        digita(form->edtValor, "5000");  // refused by the table's check
        form->B_Grava->click();
        EXPECT_TRUE(d->isVisible()) << "the form stays open";
        // After the rollback the typed values must be back in a row under edit that still counts
        // as new; otherwise the second save could not insert id 9.
        EXPECT_TRUE(ds.editing());
        EXPECT_EQ(ds.value("descricao").toString(), "Caro");
        EXPECT_EQ(ds.value("valor").toDouble(), 5000.0);
        EXPECT_FALSE(session->inTransaction()) << "rolled back";
        EXPECT_EQ(dbCount("id = 9"), 0);

        // The user corrects the value and saves the same record.
        digita(form->edtValor, "50");
        form->B_Grava->click();
        EXPECT_FALSE(d->isVisible());
    });
    form->NovoRegistro(ds);
    // One message for the first attempt, none for the second. The total of four rows below shows
    // the refused attempt left nothing behind.
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(dbValue("SELECT valor FROM public.produto_teste WHERE id = 9").toDouble(), 50.0);
    EXPECT_EQ(dbCount(), 4);
}

TEST_F(DetailGrid5Test, GravaJoinsAndCommitsATransactionAlreadyOpen) {
    // The open transaction already holds an unrelated change to row 3. Grava does not begin its
    // own; its commit stores both changes and closes the transaction.
    session->begin();
    session->exec("UPDATE public.produto_teste SET valor = 1 WHERE id = 3");
    ds.locate("id", 1);
    form->MainTable = &ds;
    ds.edit();
    ds.setValue("descricao", "Alcatra Grossa");
    form->Grava();
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(dbValue("SELECT valor FROM public.produto_teste WHERE id = 3").toInt(), 1);
    EXPECT_EQ(dbValue("SELECT descricao FROM public.produto_teste WHERE id = 1"), "Alcatra Grossa");
}

TEST_F(DetailGrid5Test, FailingFieldCheckStopsTheSaveAndKeepsTheFocus) {
    for (QToolButton* botao : {form->B_Grava, form->B_Novo}) {
        SCOPED_TRACE(botao->objectName().toStdString());
        msgs.clear();
        quandoAbrir([&](QDialog* d) {
            digita(form->edtId, "10");
            digita(form->edtDescricao, "Negativo");
            digita(form->edtValor, "-5");
            // A QToolButton by default takes no focus from a click, so no exit happens by itself;
            // the button's handler has to run the check of edtValor before it saves or starts a
            // new record.
            QTest::mouseClick(botao, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), form->edtValor);
            EXPECT_EQ(ds.state(), DatasetState::Insert) << "not saved, not restarted";
            EXPECT_EQ(dbCount("id = 10"), 0);
        });
        msgs.answers = {MsgResult::No};
        form->NovoRegistro(ds);
        EXPECT_EQ(msgs.texts().first(), "Valor não pode ser negativo!");
        EXPECT_EQ(dbCount("id = 10"), 0);
    }
}

TEST_F(DetailGrid5Test, DeleteTable) {
    // Answered No: nothing changes, not even the form's query.
    Dataset outro;
    // Stands as a marker: a delete answered No must not put ds in its place.
    form->MainTable = &outro;
    ds.locate("id", 2);
    msgs.answers = {MsgResult::No};
    // The second argument says whether to ask, the third is the answer used when it does not. The
    // scripted No has to win over the Yes passed here, and in the last part the scripted Yes over
    // the No.
    form->ExcluiRegistro(ds, true, MsgResult::Yes);
    EXPECT_EQ(msgs.texts(), QStringList{"Deseja excluir registro?"});
    EXPECT_EQ(form->MainTable, &outro);
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(dbCount(), 3);

    // Not asking, with a "No" to use: nothing either.
    msgs.clear();
    form->ExcluiRegistro(ds, false, MsgResult::No);
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(dbCount(), 3);

    // Yes: deleted, applied, committed, cache cleared.
    bool sawDelete = false;
    form->OnCommit = [&](bool deleting) { sawDelete = deleting; };
    msgs.answers = {MsgResult::Yes};
    form->ExcluiRegistro(ds, true, MsgResult::No);
    EXPECT_TRUE(sawDelete);
    EXPECT_EQ(form->MainTable, &ds);
    EXPECT_EQ(dbCount("id = 2"), 0);
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_FALSE(session->inTransaction());
}

TEST_F(DetailGrid5Test, FailedDeleteRollsBackAndLeavesNoCachedChange) {
    db.admin()->execScript(
        "CREATE FUNCTION public.nao_exclui() RETURNS trigger LANGUAGE plpgsql AS $$"
        " BEGIN RAISE EXCEPTION 'registro em uso'; END $$;"
        "CREATE TRIGGER nao_exclui BEFORE DELETE ON public.produto_teste"
        " FOR EACH ROW EXECUTE FUNCTION public.nao_exclui();");
    ds.locate("id", 1);
    // Posted but not applied, so it waits in the cache. The failed delete must drop this change
    // along with its own.
    ds.edit();
    ds.setValue("descricao", "pendente");  // another cached change in the query
    ds.post();
    // The error still reaches the caller, after the rollback and the clearing of the cache.
    EXPECT_THROW(form->ExcluiRegistro(ds, false, MsgResult::Yes), db::DbError);
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(dbCount(), 3);
}

TEST_F(DetailGrid5Test, ViewOnlyModeAndItsRestore) {
    // The second flag opens existing records view-only; the first, used further down, takes away
    // the right to insert.
    direitos(0, 1, 0);
    ds.locate("id", 1);
    quandoAbrir([&](QDialog* d) {
        EXPECT_TRUE(form->somenteConsulta());
        for (QToolButton* b : {form->B_Novo, form->B_Grava}) EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(form->B_Sair->isEnabled());
        EXPECT_FALSE(form->Novo1->isEnabled());
        EXPECT_FALSE(form->Grava1->isEnabled());
        EXPECT_TRUE(form->Sair1->isEnabled());
        EXPECT_TRUE(form->edtDescricao->isReadOnly()) << "editors are read-only too";
        EXPECT_TRUE(form->model->readOnly());
        EXPECT_THROW(form->Grava(), AppError);
        QTest::keySequence(d, QKeySequence(Qt::CTRL | Qt::Key_S));
        QTest::keyClicks(form->edtDescricao, "xyz");
        EXPECT_EQ(ds.value("descricao").toString(), "Alcatra");
        esc(d);
        EXPECT_FALSE(d->isVisible()) << "never asked to save";
    });
    form->AlteraRegistro(ds);
    EXPECT_TRUE(msgs.shown.isEmpty());
    EXPECT_EQ(dbValue("SELECT descricao FROM public.produto_teste WHERE id = 1"), "Alcatra");
    // The saved states are kept after the form closes and are put back at the next open with full
    // rights, which brings the count to 0.
    EXPECT_GE(form->SavedObjectsCount, 5);

    // A later insert by a user with the right gets everything back.
    direitos(0, 0, 0);
    quandoAbrir([&](QDialog*) {
        EXPECT_FALSE(form->somenteConsulta());
        EXPECT_TRUE(form->B_Grava->isEnabled());
        EXPECT_TRUE(form->B_Novo->isEnabled());
        EXPECT_TRUE(form->Grava1->isEnabled());
        EXPECT_FALSE(form->edtDescricao->isReadOnly());
        EXPECT_FALSE(form->model->readOnly());
    });
    form->NovoRegistro(ds);
    EXPECT_EQ(form->SavedObjectsCount, 0);
}

TEST_F(DetailGrid5Test, TwoReadOnlyOpensInARowDoNotLockALaterInsert) {
    direitos(0, 1, 0);
    // The second open finds the controls already disabled by the first. If it saved that as their
    // own state, the insert below would get them back disabled.
    for (int i = 0; i < 2; ++i) {
        quandoAbrir([&](QDialog* d) {
            EXPECT_FALSE(form->B_Grava->isEnabled());
            esc(d);
        });
        form->AlteraRegistro(ds);
    }
    direitos(0, 0, 0);
    quandoAbrir([&](QDialog* d) {
        EXPECT_TRUE(form->B_Grava->isEnabled());
        EXPECT_TRUE(form->B_Novo->isEnabled());
        EXPECT_TRUE(form->Grava1->isEnabled());
        EXPECT_TRUE(form->Novo1->isEnabled());
        digita(form->edtId, "11");
        digita(form->edtDescricao, "Acem");
        form->B_Grava->click();
        EXPECT_FALSE(d->isVisible());
    });
    form->NovoRegistro(ds);
    EXPECT_EQ(dbCount("id = 11"), 1);
}

TEST_F(DetailGrid5Test, NoInsertRightRefusesNewRecordsEverywhere) {
    direitos(1, 0, 0);
    form->NovoRegistro(ds);
    EXPECT_EQ(msgs.texts(), QStringList{"Usuário sem permissão para incluir registros nesta tela."});
    EXPECT_TRUE(msgs.dialogTitles.isEmpty()) << "the form is not shown";
    EXPECT_FALSE(ds.editing());
    EXPECT_EQ(ds.recordCount(), 3);

    // Lacking the insert right does not stop changes to existing rows: B_Grava stays enabled,
    // while B_Novo, Novo1, the Insert key and a direct call of Novo are each refused.
    ds.locate("id", 3);
    msgs.clear();
    quandoAbrir([&](QDialog* d) {
        EXPECT_FALSE(form->B_Novo->isEnabled());
        EXPECT_FALSE(form->Novo1->isEnabled());
        EXPECT_TRUE(form->B_Grava->isEnabled());
        digita(form->edtDescricao, "Costela Minga");
        QTest::keyClick(d, Qt::Key_Insert);
        QApplication::processEvents();
        EXPECT_EQ(ds.state(), DatasetState::Edit) << "Insert key inert";
        EXPECT_THROW(form->Novo(), AppError);
        form->B_Grava->click();
    });
    form->AlteraRegistro(ds);
    EXPECT_EQ(dbValue("SELECT descricao FROM public.produto_teste WHERE id = 3"), "Costela Minga");
    EXPECT_EQ(dbCount(), 3);
}

TEST_F(DetailGrid5Test, ConsultaRegistroLocksAndPutsEachStateBack) {
    form->B_Novo->setEnabled(false);  // a descendant's own state
    ds.locate("id", 2);
    quandoAbrir([&](QDialog* d) {
        EXPECT_FALSE(form->B_Grava->isEnabled());
        EXPECT_FALSE(form->Grava1->isEnabled());
        EXPECT_TRUE(form->edtDescricao->isReadOnly());
        EXPECT_EQ(ds.state(), DatasetState::Browse);
        EXPECT_THROW(form->Grava(), AppError);
        esc(d);
    });
    // This lock ends when the call returns, unlike the view-only right, whose states stay saved
    // until a later open. B_Novo was disabled beforehand and must come back disabled, not simply
    // enabled with the rest.
    form->ConsultaRegistro(ds);
    EXPECT_TRUE(form->B_Grava->isEnabled());
    EXPECT_FALSE(form->B_Novo->isEnabled());
    EXPECT_FALSE(form->edtDescricao->isReadOnly());
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(DetailGrid5Test, ARuleThatDropsTheRowOnARefusedPostLeavesNoOtherRowInEdit) {
    // A post rule that cancels the new row and refuses (the user starts again).
    ds.beforePost += [](Dataset& d) {
        // After the cancel the dataset stands on an existing row. A save that fails normally puts
        // the typed record back in edit, and doing so here would open that other row, so Grava has
        // to notice that the new row is gone.
        if (d.value("descricao").toString() == "Descarta") {
            d.cancel();
            throw EAbort();
        }
    };
    ds.locate("id", 1);
    form->MainTable = &ds;
    ds.insert();
    ds.setValue("id", 9);
    ds.setValue("descricao", "Descarta");
    EXPECT_THROW(form->Grava(), EAbort);
    EXPECT_FALSE(ds.editing()) << "no existing row was put into edit instead";
    EXPECT_EQ(dbCount("id = 9"), 0);
    EXPECT_FALSE(session->inTransaction());
}
