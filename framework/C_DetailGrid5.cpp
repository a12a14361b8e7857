/*
 * Edits one record of a dataset that the caller passes in. An entry method stores the dataset in
 * MainTable, starts the insert or edit where one is needed and runs the form modally through
 * mostra, while ExcluiRegistro works without showing the form. Saving goes through Grava, which
 * the buttons and the closing question share and which needs MainTable set first. Two locks make
 * the form view-only: SaveObjectsNow asks for one that FormActivate applies and desfazModoConsulta
 * lifts, and consulting_ holds only during ConsultaRegistro. somenteConsulta joins both, and
 * saving, closing and podeModificar consult it.
 */
#include "framework/C_DetailGrid5.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include "framework/data_bindings.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "framework/comandos.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "framework/listing_column_info.h"
#include "framework/title_click_order.h"
#include "core/user_rights.h"
#include "platform/db_error.h"
#include "platform/transaction.h"

namespace pp {

namespace {

// Class names recorded for the components view-only mode changes.
const QString ClasseBotao = QStringLiteral("TSpeedButton");
const QString ClasseItemMenu = QStringLiteral("TMenuItem");
const QString ClasseGrade = QStringLiteral("TDBGrid");
const QString ClasseEditores = QStringLiteral("TDataBindings");
const QString ClasseFormulario = QStringLiteral("TForm");

// Runs `passos` in one transaction on the dataset's connection (joining one
// already open) and commits; on failure rolls back first, then runs
// `aoFalhar` and raises the error again.
void emTransacao(Dataset& ds, const std::function<void()>& passos, const std::function<void()>& aoFalhar) {
    // The exception is kept until the inner block has ended, because aoFalhar changes the
    // dataset's state and must find the transaction already rolled back. Calling it inside the
    // catch would run it before the scope's destructor.
    std::exception_ptr falha;
    {
        db::TransactionScope scope(ds.connection());
        try {
            passos();
            // The commit is inside the try, so a commit that throws takes the same path as a
            // failing step.
            scope.commit();
        } catch (...) {
            falha = std::current_exception();
        }
    }  // a scope that did not commit rolls back here
    if (falha) {
        aoFalhar();
        std::rethrow_exception(falha);
    }
}

QString textoSemPermissaoInclusao() {
    return QCoreApplication::translate("pp::TF_DetailGrid5", "Usuário sem permissão para incluir registros nesta tela.");
}

}  // namespace

QString TF_DetailGrid5::IDS_0() { return tr("Deseja excluir registro?"); }
QString TF_DetailGrid5::IDS_1() {
    return tr("Dados alterados. Deseja gravar o registro?");
}

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_DetailGrid5"));
    // SetFixedSize holds the window at the layout's size hint, so the user can't resize it and it
    // follows the content of a descendant's layout.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    QStyle* st = style();
    B_Novo = criaBotao(QStringLiteral("B_Novo"), tr("&Novo"),
                       tr("Gravar e inserir um registro"), 1,
                       st->standardIcon(QStyle::SP_FileIcon));
    B_Grava = criaBotao(QStringLiteral("B_Grava"), tr("&Grava"),
                        tr("Gravar e fechar a tela"), 2,
                        st->standardIcon(QStyle::SP_DialogSaveButton));
    B_Sair = criaBotao(QStringLiteral("B_Sair"), tr("&Sair"),
                       tr("Fechar a janela"), 3,
                       st->standardIcon(QStyle::SP_DialogCloseButton));
    posicionaBotoesDesenho();
    conectaComando(B_Novo, this, [this] { B_NovoClick(); });
    conectaComando(B_Grava, this, [this] { B_GravaClick(); });
    conectaComando(B_Sair, this, [this] { B_SairClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = criaItemMenu(PopupMenu1, QStringLiteral("Novo1"), tr("&Novo"),
                         QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = criaItemMenu(PopupMenu1, QStringLiteral("Grava1"), tr("&Grava"),
                          QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = criaItemMenu(PopupMenu1, QStringLiteral("Sair1"), tr("&Sair"),
                         QKeySequence(Qt::Key_Escape), B_Sair);

    // Offered to the detail grids of descendants; their keys work only where
    // a descendant puts the menu.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addAction(tr("&Adiciona"));
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->addAction(tr("&Modifica"));
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui1 = PopupMenu2->addAction(tr("&Exclui"));
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    setKeyPreview(true);
    // FormCreate
    OnCommit = [](bool) {};
    // The default callbacks do nothing instead of being empty: calling an empty std::function
    // throws std::bad_function_call, and Grava and ExcluiRegistro call OnCommit without testing
    // it.
    OnCancel = [] {};
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::leDireitos() {
    const DireitosUsuario d = LeDireitosUsuario();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void TF_DetailGrid5::aplicaDireitoInclusao() {
    // "Novo" saves and starts another record: an insert like any other.
    B_Novo->setEnabled(!NO_Insert);
    Novo1->setEnabled(!NO_Insert);
}

// The cancel covers a record left open when the window closes, such as the blank one B_NovoClick
// starts after a save. Without it the caller's dataset would stay in insert or edit state.
void TF_DetailGrid5::mostra() {
    Messages::exec(this);
    if (MainTable && MainTable->editing()) MainTable->cancel();
}

void TF_DetailGrid5::NovoRegistro(Dataset& MTable) {
    MainTable = &MTable;
    leDireitos();
    desfazModoConsulta();
    // Has to come after desfazModoConsulta, which puts back recorded button states and would
    // otherwise overwrite the insert right just read.
    aplicaDireitoInclusao();
    // The refusal comes as a message before the form opens. Novo tests the same right again and
    // throws, since B_NovoClick reaches it without passing here.
    if (NO_Insert) {
        Messages::warning(textoSemPermissaoInclusao());
        return;
    }
    Novo();
    mostra();
}

void TF_DetailGrid5::AlteraRegistro(Dataset& MTable) {
    MainTable = &MTable;
    leDireitos();
    showHandlerAttached_ = true;
    // A user who may change records gets the form back as it was before an
    // earlier view-only opening.
    if (!NO_Update) desfazModoConsulta();
    aplicaDireitoInclusao();
    // The flag only asks for the lock, which FormActivate applies once the form is shown. Altera
    // runs even without the update right, so until then podeModificar relies on this flag to
    // answer false, and mostra cancels the edit at the end.
    SaveObjectsNow = NO_Update;
    Altera();
    mostra();
}

// Shows the record without calling edit and without reading the user's rights. The lock lasts for
// the modal run only, so it keeps its own record of states and leaves SavedObjects alone.
void TF_DetailGrid5::ConsultaRegistro(Dataset& MTable) {
    MainTable = &MTable;
    struct Estado {
        QPointer<QObject> obj;
        bool enabled;
    };
    const QList<Estado> antes{{B_Grava, B_Grava->isEnabled()},
                              {B_Novo, B_Novo->isEnabled()},
                              {Grava1, Grava1->isEnabled()},
                              {Novo1, Novo1->isEnabled()}};
    QList<QPair<QPointer<DataBindings>, bool>> editores;
    for (DataBindings* b : findChildren<DataBindings*>()) {
        editores.append({b, b->readOnly()});
        b->setReadOnly(true);
    }
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    consulting_ = true;
    // Restoring in a destructor also covers an exception leaving mostra. The lists it refers to
    // are declared earlier and so outlive it.
    struct Restaura {
        TF_DetailGrid5* f;
        const QList<Estado>& antes;
        QList<QPair<QPointer<DataBindings>, bool>>& editores;
        ~Restaura() {
            f->consulting_ = false;
            for (const Estado& e : antes) {
                // The list mixes buttons and actions, so both casts are tried and the one that
                // doesn't fit gives null. A component deleted meanwhile gives null in both.
                if (auto* w = qobject_cast<QWidget*>(e.obj)) w->setEnabled(e.enabled);
                if (auto* a = qobject_cast<QAction*>(e.obj)) a->setEnabled(e.enabled);
            }
            for (auto& [b, ro] : editores)
                if (b) b->setReadOnly(ro);
        }
    } restaura{this, antes, editores};
    mostra();
}

void TF_DetailGrid5::ExcluiRegistro(Dataset& MTable, bool Pergunta, MsgResult Retorno) {
    if (Pergunta) Retorno = Messages::question(IDS_0(), MsgButtons::YesNo);
    // With Pergunta false and Retorno Yes the record goes without a question; any other answer
    // returns before MainTable is changed.
    if (Retorno != MsgResult::Yes) return;
    MainTable = &MTable;
    emTransacao(
        *MainTable,
        [this] {
            MainTable->deleteRecord();
            MainTable->applyUpdates();
            // An exception from OnCommit still undoes the deletion: the transaction rolls back and
            // Cancela then drops the cached change.
            OnCommit(true);
        },
        [this] { Cancela(); });
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Novo() {
    if (NO_Insert) throw AppError(textoSemPermissaoInclusao());
    MainTable->insert();
}

void TF_DetailGrid5::Altera() { MainTable->edit(); }

void TF_DetailGrid5::Cancela() { MainTable->cancelUpdates(); }

void TF_DetailGrid5::Grava() {
    if (!MainTable) return;
    // Throws instead of returning, so that callers stop too: B_GravaClick doesn't go on to close,
    // nor B_NovoClick to start another record.
    if (somenteConsulta())
        throw AppError(tr(
                                                   "Registro aberto somente para consulta: não pode ser gravado."));
    // Tells the failures apart. A refused post leaves it false and the dataset untouched; a
    // failure in applyUpdates, OnCommit or the commit finds it true.
    bool postou = false;
    emTransacao(
        *MainTable,
        [this, &postou] {
            MainTable->post();
            postou = true;
            MainTable->applyUpdates();
            OnCommit(false);
        },
        [this, &postou] {
            // The user keeps what was typed: a record posted before the apply
            // failed goes back into edit. A refused post leaves the record as
            // the refusing rule left it (a rule that dropped the row must not
            // put another row into edit).
            if (postou && !MainTable->editing() && MainTable->active() && !MainTable->isEmpty()) MainTable->edit();
        });
    // Runs only once the transaction has succeeded. Done earlier, it would settle the cached
    // changes although the database might still roll them back.
    MainTable->commitUpdates();
}

// The pp:: qualifier picks the free function; without it the method would call itself.
void TF_DetailGrid5::ExecutaOnExit() { pp::ExecutaOnExit(this); }

bool TF_DetailGrid5::podeModificar() const {
    if (!MainTable || !MainTable->active() || !MainTable->editing()) return false;
    if (somenteConsulta() || SaveObjectsNow) return false;
    // Without the update right, a record in Insert state may still be filled in, while one in Edit
    // state may not.
    return !(NO_Update && MainTable->state() == DatasetState::Edit);
}

void TF_DetailGrid5::CliqueTitulo(QTableView* grid, int column) {
    // Sorts the dataset behind the clicked grid, which need not be MainTable. A null grid, another
    // kind of model or a column out of range does nothing.
    auto* dm = grid ? qobject_cast<DatasetModel*>(grid->model()) : nullptr;
    if (!dm || column < 0 || column >= dm->columnCount()) return;
    ordenaPorCampo(*dm->dataset(), nomeCampoDaColuna(dm, column));
}

// ExecutaOnExit goes first so that what it changes in the record is still part of the save. If
// Grava throws, Novo isn't reached and the current record stays on screen.
void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    if (showHandlerAttached_) FormShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() { close(); }

void TF_DetailGrid5::FormShow() {
    // The policy is tested as a bit: Qt::StrongFocus contains TabFocus and passes, Qt::ClickFocus
    // does not and leaves the focus where it was.
    if (FirstTabField && FirstTabField->isVisible() && FirstTabField->isEnabled() &&
        (FirstTabField->focusPolicy() & Qt::TabFocus))
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::FormActivate() {
    // Reached from the show and from later activations. entraModoConsulta clears the flag, so the
    // lock is applied once per request.
    if (SaveObjectsNow) entraModoConsulta();
}

void TF_DetailGrid5::entraModoConsulta() {
    // Opened read-only again before a change put things back: what was
    // recorded the first time is the state to return to.
    desfazModoConsulta();
    SavedObjects.clear();
    // Must stay the first entry: desfazModoConsulta recognises it by index 0 and not by its class.
    SavedObjects.append({this, ClasseFormulario, true, false});  // the show handler
    showHandlerAttached_ = false;
    for (QToolButton* b : ToolBar1->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The exit button, like Sair1 below, stays usable so that a locked form can still be left.
        if (b == B_Sair) continue;
        SavedObjects.append({b, ClasseBotao, b->isEnabled(), false});
        b->setEnabled(false);
    }
    for (QAction* a : actions()) {
        if (a == Sair1) continue;
        SavedObjects.append({a, ClasseItemMenu, a->isEnabled(), false});
        a->setEnabled(false);
    }
    QSet<DatasetModel*> grades;  // a grid and its header share one model
    for (QAbstractItemView* v : findChildren<QAbstractItemView*>()) {
        auto* dm = qobject_cast<DatasetModel*>(v->model());
        // Recording a model twice would break the restore: the second entry would hold the
        // read-only state set by the first, and being put back last it would leave the grid
        // locked.
        if (!dm || grades.contains(dm)) continue;
        grades.insert(dm);
        SavedObjects.append({dm, ClasseGrade, true, dm->readOnly()});
        dm->setReadOnly(true);
    }
    for (DataBindings* b : findChildren<DataBindings*>()) {
        SavedObjects.append({b, ClasseEditores, true, b->readOnly()});
        b->setReadOnly(true);
    }
    SavedObjectsCount = SavedObjects.size();
    viewOnly_ = true;
    SaveObjectsNow = false;
}

// Can be called at any time: with nothing recorded it only clears the flags. Components return to
// their recorded state and are not simply enabled, so a button that was disabled before the lock
// stays disabled.
void TF_DetailGrid5::desfazModoConsulta() {
    for (int i = 0; i < SavedObjectsCount && i < SavedObjects.size(); ++i) {
        const TSavedObject& s = SavedObjects[i];
        if (i == 0) {
            showHandlerAttached_ = true;
            continue;
        }
        // The QPointer is null when the component was destroyed after being recorded.
        if (!s.SavedObject) continue;
        if (s.SavedClass == ClasseBotao) {
            if (auto* w = qobject_cast<QWidget*>(s.SavedObject)) w->setEnabled(s.Enabled);
        } else if (s.SavedClass == ClasseItemMenu) {
            if (auto* a = qobject_cast<QAction*>(s.SavedObject)) a->setEnabled(s.Enabled);
        } else if (s.SavedClass == ClasseGrade) {
            if (auto* dm = qobject_cast<DatasetModel*>(s.SavedObject)) dm->setReadOnly(s.ReadOnly);
        } else if (s.SavedClass == ClasseEditores) {
            if (auto* b = qobject_cast<DataBindings*>(s.SavedObject)) b->setReadOnly(s.ReadOnly);
        }
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    viewOnly_ = false;
}

bool TF_DetailGrid5::FormKeyPress(QKeyEvent* event) { return regraEnter(this, event, false); }

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (showHandlerAttached_) guarded([this] { FormShow(); });
    // Activation follows the show; some platforms never activate a window.
    guarded([this] { FormActivate(); });
}

void TF_DetailGrid5::changeEvent(QEvent* event) {
    TF_Global_Form5::changeEvent(event);
    // Qt sends this event on losing activation as well; isActiveWindow lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) guarded([this] { FormActivate(); });
}

bool TF_DetailGrid5::podeFechar() {
    // Nothing to save for a user who may not change, nor in a view-only form.
    if (!MainTable || NO_Update || somenteConsulta()) return true;
    // Comes before the tests below so that a change made by the field's exit handling counts as
    // unsaved.
    if (MainTable->editing()) ExecutaOnExit();
    // Two kinds of unsaved work are tested: cached updates not yet applied, and changes in the
    // current record.
    if (!MainTable->updatesPending() && !MainTable->recordModified()) return true;
    switch (Messages::question(IDS_1(), MsgButtons::YesNoCancel)) {
        case MsgResult::Yes:
            // If the save throws, the return is not reached and closeEvent keeps its false, so the
            // form stays open with the data.
            Grava();
            return true;
        case MsgResult::No:
            Cancela();
            return true;
        default:
            return false;
    }
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event) {
    bool fecha = false;
    guarded([&] { fecha = podeFechar(); });
    if (!fecha) {
        event->ignore();
        return;
    }
    TF_Global_Form5::closeEvent(event);
}

}  // namespace pp
