/*
 * Lets the user edit criteria in a dataset of their own and turns them into a new statement for
 * the caller's dataset. Filtro collects the field names and parameters, runs the dialog and, once
 * it is accepted, hands over to aplica. That method builds the statement, tries it on the server
 * and then swaps it into the caller's dataset, so a refused filter leaves the list as it was. The
 * grid's delegate asks the dialog which values may be typed and reports operator changes back to
 * it. OK turns true as the very last step, so the caller can rely on it after Filtro returns.
 */
#include "framework/C_FiltroGlobal2.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/C_EntryGrid5.h"
#include "framework/data_grid_view.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "core/field.h"
#include "core/criteria_sql.h"
#include "core/filter_sql.h"
#include "core/messages.h"
#include "core/update_sql.h"
#include "framework/wait_cursor.h"
#include "platform/connection.h"
#include "platform/db_error.h"

namespace pp {

namespace {

QString trF(const char* text) { return QCoreApplication::translate("pp::TF_FiltroGlobal2", text); }

// The order must match the setColumns call in the constructor, because the delegate compares these
// values with index.column().
enum Coluna { cConector, cCampo, cOperador, cValor1, cValor2 };

// A closed or empty dataset gives an empty text instead of a field access. Without a record,
// therefore, Valor1Editavel answers true and Valor2Editavel false.
QString campoTexto(const Dataset& d, const char* name) {
    return d.active() && !d.isEmpty() ? d.field(QString::fromLatin1(name)).asString().trimmed() : QString();
}

// The controls of one criterion: combo boxes for the connector, the field
// and the operator; the values are typed only where the operator wants them.
class CriterioDelegate : public QStyledItemDelegate {
public:
    explicit CriterioDelegate(TF_FiltroGlobal2* dialog) : QStyledItemDelegate(dialog), dialog_(dialog) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QStringList items;
        switch (index.column()) {
            case cConector:
                items = {QStringLiteral("E"), QStringLiteral("OU")};
                break;
            case cCampo:
                items = dialog_->Campos;
                break;
            case cOperador:
                items = filtro::operators();
                break;
            case cValor1:
                // Returning no editor keeps the cell from being typed in. The question is asked
                // each time an editor is about to open, so it follows the operator the record
                // holds at that moment.
                if (!dialog_->Valor1Editavel()) return nullptr;
                return QStyledItemDelegate::createEditor(parent, option, index);
            case cValor2:
                if (!dialog_->Valor2Editavel()) return nullptr;
                return QStyledItemDelegate::createEditor(parent, option, index);
            default:
                return nullptr;
        }
        auto* combo = new QComboBox(parent);
        combo->addItems(items);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A stored text that is not in the list gives index -1, which leaves the combo box
            // blank rather than on a wrong entry.
            combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString().trimmed()));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, combo->currentText());
            // Runs after the operator itself is written, so the values it clears belong to the
            // operator just chosen.
            if (index.column() == cOperador) guarded([&] { dialog_->DBComboBox2Change(combo->currentText()); });
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    TF_FiltroGlobal2* dialog_;
};

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(trF("Filtro"));

    Q_Criterio = new Dataset(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    Upd_Criterio = new UpdateSql(this);
    Upd_Criterio->setObjectName(QStringLiteral("Upd_Criterio"));
    preparaTabelaCriterios(*Q_Criterio, *Upd_Criterio);
    // Fills in the defaults of each new criterion, whichever way the record is inserted.
    Q_Criterio->afterInsert += [this](Dataset&) { Q_CriterioAfterInsert(); };

    DS_Criterio = new DatasetModel(Q_Criterio, this);
    auto coluna = [](const char* field, const QString& title, int width) {
        GridColumn c;
        c.field = QString::fromLatin1(field);
        c.title = title;
        c.width = width;
        return c;
    };
    DS_Criterio->setColumns({coluna("CONECTOR", QString(), 40), coluna("CAMPO", trF("Campo"), 180),
                             coluna("OPERADOR", trF("Operador"), 110), coluna("VALOR1", trF("Valor"), 150),
                             coluna("VALOR2", QString(), 150)});

    B_OK1 = criaBotao(QStringLiteral("B_OK1"), trF("&OK"), QString(), 0, QIcon::fromTheme(QStringLiteral("dialog-ok")));
    B_Cancela1 = criaBotao(QStringLiteral("B_Cancela1"), trF("&Cancela"), QString(), 1,
                           QIcon::fromTheme(QStringLiteral("dialog-cancel")));
    posicionaBotoesDesenho();
    auto* layout = new QVBoxLayout(Panel_Client);

    auto* heading = new QLabel(trF("Critério de Seleção"), Panel_Client);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    DBCtrlGrid1 = new DataGridView(Panel_Client);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setDatasetModel(DS_Criterio);
    // The delegate takes the dialog as its parent and also calls back into it, so it must not be
    // used with another dialog's grid.
    DBCtrlGrid1->setItemDelegate(new CriterioDelegate(this));
    // A single click or a key press is enough to open a cell's editor.
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // eight criteria in sight
    DBCtrlGrid1->setMinimumHeight(DBCtrlGrid1->horizontalHeader()->sizeHint().height() +
                                  8 * DBCtrlGrid1->verticalHeader()->defaultSectionSize() + 4);
    layout->addWidget(DBCtrlGrid1, 1);

    auto* navigator = new QHBoxLayout;
    // The navigator: insert and delete only.
    B_Insere = new QToolButton(Panel_Client);
    B_Insere->setObjectName(QStringLiteral("B_Insere"));
    B_Insere->setText(QStringLiteral("+"));
    B_Insere->setToolTip(trF("Inserir registro"));
    B_Exclui = new QToolButton(Panel_Client);
    B_Exclui->setObjectName(QStringLiteral("B_Exclui"));
    B_Exclui->setText(QStringLiteral("−"));
    B_Exclui->setToolTip(trF("Excluir registro"));
    navigator->addWidget(B_Insere);
    navigator->addWidget(B_Exclui);
    navigator->addStretch();
    layout->addLayout(navigator);
    resize(680, 360);

    connect(B_OK1, &QToolButton::clicked, this, guard([this] { B_OK1Click(); }));
    connect(B_Cancela1, &QToolButton::clicked, this, guard([this] { B_Cancela1Click(); }));
    connect(B_Insere, &QToolButton::clicked, this, guard([this] {
                // The dataset may still be closed if the dialog is shown by some way other than
                // Filtro, which opens it.
                if (!Q_Criterio->active()) Q_Criterio->open();
                Q_Criterio->insert();
            }));
    connect(B_Exclui, &QToolButton::clicked, this, guard([this] {
                if (Q_Criterio->active() && !Q_Criterio->isEmpty()) Q_Criterio->deleteRecord();
            }));
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::B_OK1Click() {
    if (QWidget* w = focusWidget()) w->clearFocus();  // the typed value goes into its field
    accept();
}

// The criteria edited so far stay in Q_Criterio; Filtro returns before aplica, so the list's query
// is not touched.
void TF_FiltroGlobal2::B_Cancela1Click() { reject(); }

void TF_FiltroGlobal2::Q_CriterioAfterInsert() {
    Q_Criterio->setValue(QStringLiteral("CONECTOR"), QStringLiteral("E"));
    Q_Criterio->setValue(QStringLiteral("OPERADOR"), QStringLiteral("IGUAL"));
    // A field name that is already there is kept. An ordinary new record starts as "E", the first
    // field of the list and "IGUAL", with its values still to be typed.
    if (campoTexto(*Q_Criterio, "CAMPO").isEmpty()) Q_Criterio->setValue(QStringLiteral("CAMPO"), CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(const QString& operador) {
    if (!Q_Criterio->active() || Q_Criterio->isEmpty()) return;
    const QString op = operador.trimmed();
    // "ENTRE" needs both values, so nothing is cleared. Going from "ENTRE" with 10 and 20 to
    // "IGUAL" keeps 10 and empties VALOR2; going to "NULO" empties both.
    if (op == QLatin1String("ENTRE")) return;
    // The record must be in edit state before setValue; one that is being inserted or edited
    // already is left in its state.
    if (!Q_Criterio->editing()) Q_Criterio->edit();
    if (op == QLatin1String("NULO")) Q_Criterio->setValue(QStringLiteral("VALOR1"), QVariant());
    Q_Criterio->setValue(QStringLiteral("VALOR2"), QVariant());
}

bool TF_FiltroGlobal2::Valor1Editavel() const { return campoTexto(*Q_Criterio, "OPERADOR") != QLatin1String("NULO"); }

bool TF_FiltroGlobal2::Valor2Editavel() const { return campoTexto(*Q_Criterio, "OPERADOR") == QLatin1String("ENTRE"); }

void TF_FiltroGlobal2::Filtro(Dataset& MTable) {
    Campos = MTable.fieldNames();
    // value(0) yields an empty name when the list has no fields, where an index would be out of
    // range.
    CampoDefault = Campos.value(0);
    ParametersValues.clear();
    // Parameters with the filter's own prefix, in either letter case, are left out, so the values
    // of an earlier filter are not carried into the next one.
    for (const auto& p : MTable.params().items())
        if (!p.first.startsWith(filtro::kParamPrefix, Qt::CaseInsensitive)) ParametersValues.set(p.first, p.second);
    const QStringList sqlOriginal = MTable.sql();
    if (!Q_Criterio->active()) Q_Criterio->open();
    Q_Criterio->first();
    // Reset on every run, so a cancelled or refused filter does not report the success of an
    // earlier one.
    OK = false;
    // Empties ParametersValues on every way out of Filtro, exceptions included. It lives until
    // after aplica, which still needs the values.
    struct ClearSaved {
        db::Params& p;
        ~ClearSaved() { p.clear(); }
    } clearSaved{ParametersValues};
    if (Messages::exec(this) != QDialog::Accepted) return;
    aplica(MTable, sqlOriginal);
}

void TF_FiltroGlobal2::aplica(Dataset& MTable, const QStringList& sqlOriginal) {
    // Settles a criterion still being edited before the loop below reads the rows.
    Q_Criterio->checkBrowseMode();
    QList<filtro::Criterio> criterios;
    // Rows are read by number, so the current record does not move. A null value arrives as an
    // empty text.
    for (int row = 0; row < Q_Criterio->recordCount(); ++row) {
        auto text = [&](const char* name) {
            return Q_Criterio->valueAt(row, QString::fromLatin1(name)).toString().trimmed();
        };
        criterios << filtro::Criterio{text("CONECTOR"), text("CAMPO"), text("OPERADOR"), text("VALOR1"),
                                      text("VALOR2")};
    }
    // The list's columns as the server names them: the fields show them in
    // upper case, a quoted name must match exactly.
    const QList<filtro::CampoLista> campos =
        criteria::columnsOf(MTable.connection(), MTable.sqlText(), MTable.params());

    filtro::FiltroSql built;
    try {
        // An AppError raised here is shown to the user and ends the method with the list's query
        // unchanged; other exceptions go on to the caller.
        built = filtro::buildFiltro(sqlOriginal, criterios, campos);
    } catch (const AppError& e) {
        Messages::error(e.text());
        return;
    }
    // Works on a copy: the list's own values first, then those of the criteria. The test and the
    // final query get this same set.
    db::Params values = ParametersValues;
    for (const auto& v : built.values.items()) values.set(v.first, v.second);

    // The test: the new statement with no row; inside a transaction a
    // savepoint keeps a refused statement from spoiling it.
    bool passed = false;
    {
        WaitCursor wait;
        const db::Connection& conn = MTable.connection();
        const bool inTransaction = conn.inTransaction();
        try {
            // After a failed statement PostgreSQL refuses further work in the transaction until it
            // is rolled back. Outside a transaction SAVEPOINT is itself an error, hence the
            // condition.
            if (inTransaction) conn.exec(QStringLiteral("SAVEPOINT filtro_teste"));
            conn.exec(built.testSql(), values);
            passed = true;
        } catch (const std::exception&) {
            passed = false;
        }
        // Done after a successful test as well as a failed one. ROLLBACK TO leaves the savepoint
        // in place, so RELEASE is needed to remove it. A failure here does not change the result
        // of the test.
        if (inTransaction) {
            try {
                conn.exec(QStringLiteral("ROLLBACK TO SAVEPOINT filtro_teste"));
                conn.exec(QStringLiteral("RELEASE SAVEPOINT filtro_teste"));
            } catch (const std::exception&) {
            }
        }
    }
    // The block above has ended by now, and the wait cursor with it, before the message asks for
    // the user's attention.
    if (!passed) {
        Messages::error(filtro::kErroCriterio);
        return;
    }
    WaitCursor wait;
    MTable.close();
    MTable.setSql(built.finalLines());
    MTable.params() = values;
    MTable.open();
    // Reached only if open() did not throw, so true means that the list is open with the new
    // filter.
    OK = true;
}

}  // namespace pp
