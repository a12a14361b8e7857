/*
 * Runs a modal search over a caller's SELECT. executa opens the statement, sets up the search bar
 * and shows the window; after OK, Open reads one field of the current row and closes the query.
 * Word search and title clicks both edit the SQL lines that Query already holds, then close it,
 * set the new text and go through reabre, so a filter and an ordering can stand together. Both
 * take the server's column names from the list that executa fetched. PesquisaGlobal5() hands out
 * one shared dialog, so what executa does not reset carries over to the next use.
 */
#include "framework/C_PesquisaGlobal5.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/data_grid_view.h"
#include "core/dataset.h"
#include "core/criteria_sql.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "core/field.h"
#include "framework/grid_kind.h"
#include "core/messages.h"
#include "core/search_sql.h"
#include "framework/wait_cursor.h"
#include "platform/result.h"
#include "platform/sql_params.h"

namespace pp {

namespace {

QString trP(const char* text) { return QCoreApplication::translate("pp::TF_PesquisaGlobal5", text); }

bool isRowid(const QString& name) { return name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; }

// The shared dialog has no parent widget to delete it, so it lives until LiberaPesquisaGlobal5 is
// called.
TF_PesquisaGlobal5* sharedInstance = nullptr;

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowTitle(trP("Pesquisa "));
    setSizeGripEnabled(true);
    resize(640, 420);

    Query = new Dataset(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setReadOnly(true);
    DS_Query = new DatasetModel(Query, this);
    DS_Query->setReadOnly(true);

    B_OK = criaBotao(QStringLiteral("B_OK"), trP("&OK"), QString(), 0, QIcon::fromTheme(QStringLiteral("dialog-ok")));
    B_Cancela = criaBotao(QStringLiteral("B_Cancela"), trP("&Cancela"), QString(), 1,
                          QIcon::fromTheme(QStringLiteral("dialog-cancel")));
    B_Localiza = criaBotao(QStringLiteral("B_Localiza"), trP("&Localizar"), trP("Localiza um registro"), 2,
                           QIcon::fromTheme(QStringLiteral("edit-find")));
    // Runs once the buttons exist; a descendant that adds a button of its own has to call it
    // again.
    posicionaBotoesDesenho();

    auto* layout = new QVBoxLayout(Panel_Client);
    Panel1 = new QWidget(Panel_Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* search = new QHBoxLayout(Panel1);
    search->setContentsMargins(0, 0, 0, 0);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(search::operators());
    auto* caseBox = new QGroupBox(Panel1);
    auto* caseLayout = new QHBoxLayout(caseBox);
    RadioMaiuscula = new QRadioButton(trP("&Maiúsculas"), caseBox);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(trP("Mi&núsculas"), caseBox);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(trP("&Idêntico"), caseBox);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    // Radio buttons with the same parent exclude each other, so checking one here means that some
    // case mode is set from the start.
    RadioMaiuscula->setChecked(true);
    caseLayout->addWidget(RadioMaiuscula);
    caseLayout->addWidget(RadioMinuscula);
    caseLayout->addWidget(RadioIdentico);
    search->addWidget(Word_Search, 2);
    search->addWidget(ComboBox1, 1);
    search->addWidget(ComboBox2);
    search->addWidget(caseBox);
    layout->addWidget(Panel1);

    DBGrid1 = new DataGridView(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDatasetModel(DS_Query);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    setGridKind(DBGrid1, GridKind::Plain);
    layout->addWidget(DBGrid1, 1);

    // Pop-up menu of the dialog: F3 searches, Enter confirms (FormKeyPress),
    // Esc cancels.
    Pesquisar1 = new QAction(trP("&Localizar"), this);
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    OK1 = new QAction(trP("OK"), this);
    OK1->setObjectName(QStringLiteral("OK1"));
    Cancela1 = new QAction(trP("Cancela"), this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    // The actions belong to the dialog itself, which makes their shortcuts work wherever the focus
    // is and also fills the context menu set below. OK1 gets no shortcut because Enter has two
    // meanings here, and FormKeyPress tells them apart.
    for (QAction* a : {Pesquisar1, OK1, Cancela1}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(B_OK, &QToolButton::clicked, this, guard([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, guard([this] { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, guard([this] { B_LocalizaClick(); }));
    connect(OK1, &QAction::triggered, this, guard([this] { B_OKClick(); }));
    connect(Cancela1, &QAction::triggered, this, guard([this] { B_CancelaClick(); }));
    // executa disables this action for pgSingle, where there is no search bar to read from.
    connect(Pesquisar1, &QAction::triggered, this, guard([this] {
                if (Pesquisar1->isEnabled()) B_LocalizaClick();
            }));
    // The search may find a single row and close the dialog, so the focus moves to the grid only
    // if the window is still there.
    connect(Word_Search, &QLineEdit::returnPressed, this, guard([this] {
                B_LocalizaClick();  // Localizar1
                if (isVisible()) DBGrid1->setFocus();
            }));
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] { B_OKClick(); }));
    connect(DS_Query, &DatasetModel::titleClicked, this,
            [this](int column) { guarded([&] { DBGrid1TitleClick(column); }); });
    // textChanged fires only when the text changes, so the empty starting text needs this explicit
    // call.
    B_Localiza->setEnabled(false);
    setKeyPreview(true);
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

void TF_PesquisaGlobal5::B_OKClick() { accept(); }

void TF_PesquisaGlobal5::B_CancelaClick() { reject(); }

// Finds ROWID by name in any letter case, since its position depends on the caller's SELECT. The
// grid is refreshed once, after the whole loop.
void TF_PesquisaGlobal5::escondeRowid() {
    for (int c = 0; c < DS_Query->columnCount(); ++c)
        if (const Field* f = DS_Query->fieldAt(c); f && isRowid(f->name())) DS_Query->setColumnVisible(c, false);
    DBGrid1->applyColumns();
}

// The opens of Query go through here, so that a reopened result does not bring ROWID back into
// view.
void TF_PesquisaGlobal5::reabre() {
    Query->open();
    escondeRowid();
}

// Returns true only when the dialog ends with OK. The steps depend on each other: the columns must
// be read before the ordering can be resolved, and the query must be open before its field names
// can fill ComboBox1. An exception from the statement leaves before the dialog is shown.
bool TF_PesquisaGlobal5::executa(const QString& SQL, const db::Params& Params, int DefaultField,
                                 int DefaultOperator, TPesquisaStyle Style, const QString& OrderField) {
    style_ = Style;
    Query->close();
    // The caller's values; the word search adds its own beside them.
    Query->params() = Params;
    {
        // The block ends the wait cursor before the dialog starts, otherwise the user would work
        // under it.
        WaitCursor wait;
        // The server's own spelling of the columns, also for the ordering
        // asked for ("DESCRICAO" or a quoted title); a failing statement
        // raises before anything is shown.
        columns_ = criteria::columnsOf(Query->connection(), SQL, Params);
        // orderColumn looks OrderField up in columns_, so the list must already belong to this
        // statement and not to the previous use.
        Query->setSql(search::openLines(SQL, search::orderColumn(columns_, OrderField)));
        reabre();
    }

    const bool word = Style != pgSingle;
    Panel1->setVisible(word);
    B_Localiza->setVisible(word);
    Pesquisar1->setEnabled(word);
    if (word) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        // DefaultField counts every field, ROWID included, so the index is set before ROWID is
        // removed. With ROWID, CODIGO, NOME and DefaultField 3, index 2 picks NOME; removing item
        // 0 then leaves NOME current at index 1. A DefaultField of 0 gives index -1, which selects
        // nothing.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // Goes backwards so that a removal does not shift items still to be checked.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (isRowid(ComboBox1->itemText(i))) ComboBox1->removeItem(i);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        // The text may remain from an earlier use without any textChanged, so the button state is
        // worked out again.
        B_Localiza->setEnabled(!Word_Search->text().isEmpty());
    }
    return Messages::exec(this) == QDialog::Accepted;
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  TPesquisaStyle Style, const QString& OrderField) {
    return Open(SQL, db::Params(), ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, const db::Params& Params, int ResultField, int DefaultField,
                                  int DefaultOperator, TPesquisaStyle Style, const QString& OrderField) {
    // Closes the query on every way out, including an exception from executa. The close is wrapped
    // in guarded because an exception leaving a destructor during unwinding would end the program.
    // The returned value is built before this destructor runs, so it is read while the query is
    // still open.
    struct CloseQuery {
        Dataset* query;
        ~CloseQuery() {
            guarded([this] { query->close(); });
        }
    } closeQuery{Query};
    if (!executa(SQL, Params, DefaultField, DefaultOperator, Style, OrderField)) return QVariant();
    // OK on an empty result gives the same null as Cancel; callers cannot tell the two apart.
    if (!Query->active() || Query->isEmpty()) return QVariant();
    // Converts from 1-based to 0-based: with 3 fields, 1 to 3 read fields 0 to 2, while 0 or 4
    // gives null.
    if (ResultField < 1 || ResultField > Query->fieldCount()) return QVariant();
    return Query->field(ResultField - 1).value();
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    WaitCursor wait;
    // ComboBox1 shows the field names of the query, which may differ in case from the server's.
    // The lookup gives the real name and the type for the condition; a name not found is used as
    // shown and treated as text.
    const criteria::Column* found = criteria::findColumn(columns_, ComboBox1->currentText());
    const QString column = found ? found->name : ComboBox1->currentText();
    const db::FieldType type = found ? found->type : db::FieldType::Text;
    search::CaseMode mode = search::CaseMode::Maiusculas;
    if (RadioMinuscula->isChecked()) mode = search::CaseMode::Minusculas;
    if (RadioIdentico->isChecked()) mode = search::CaseMode::Identico;
    const search::WordCondition c =
        search::wordCondition(column, type, ComboBox2->currentIndex(), mode, Word_Search->text());
    QStringList lines = Query->sql();
    // Replaces the condition of the previous search instead of adding to it, so each search starts
    // again from the caller's rows.
    search::replaceCondition(lines, c.line);
    Query->close();
    Query->setSql(lines);
    // The value to search for is bound as a parameter beside the caller's own, which is why it is
    // set after the new text.
    Query->setParam(search::kValueParam, c.value);
    reabre();
    // With no row found the dialog stays open on an empty grid, so the user can try another word.
    if (Query->recordCount() == 1)
        done(QDialog::Accepted);  // the one row found is the answer
    else if (Query->recordCount() > 1)
        Query->first();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column) {
    const Field* f = DS_Query->fieldAt(column);
    if (!f) return;
    WaitCursor wait;
    QStringList lines = Query->sql();
    // Only the ordering changes; a word condition already in the lines remains, and its bound
    // value is put back below.
    search::replaceOrder(lines, columnName(f->name()));
    const db::Params values = Query->params();  // the search value stays
    Query->close();
    Query->setSql(lines);
    Query->params() = values;
    reabre();
}

QString TF_PesquisaGlobal5::columnName(const QString& fieldName) const {
    const criteria::Column* c = criteria::findColumn(columns_, fieldName);
    // A field missing from columns_ keeps its own name, so the ordering is still attempted.
    return c ? c->name : fieldName;
}

// The dialog is reused with different styles, so the focus is chosen at each showing. Selecting
// the kept search text lets the first key typed replace it.
void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (style_ != pgSingle) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Returns true when the key was used up. Shift and the keypad flag are not in the mask below, so
// Shift+Enter and the keypad's Enter confirm too, while Ctrl, Alt or Meta with Enter is left
// alone.
bool TF_PesquisaGlobal5::FormKeyPress(QKeyEvent* event) {
    // Enter confirms from anywhere in the dialog; in the search text it
    // searches (Localizar1) instead.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (QApplication::focusWidget() == Word_Search) return false;
    OK1->trigger();
    return true;
}

TF_PesquisaGlobal5& PesquisaGlobal5() {
    if (!sharedInstance) sharedInstance = new TF_PesquisaGlobal5(nullptr);
    return *sharedInstance;
}

// The pointer is cleared before the delete, so a later PesquisaGlobal5() creates a new dialog
// instead of returning a dead one. Calling this with no dialog does nothing.
void LiberaPesquisaGlobal5() {
    TF_PesquisaGlobal5* dialog = sharedInstance;
    sharedInstance = nullptr;
    delete dialog;
}

}  // namespace pp
