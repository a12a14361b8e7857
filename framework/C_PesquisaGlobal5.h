#pragma once
// The shared search dialog: shows the rows of a caller's SELECT, lets the
// user narrow them with a word search on any column and order them by a
// column title, and returns one column of the chosen row. One instance
// serves the whole library (PesquisaGlobal5()); the case mode and the search
// text stay from one use to the next.
#include <QList>
#include <QVariant>

#include "framework/C_Form5.h"
#include "platform/sql_params.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace pp {

class Dataset;
class DatasetModel;
class DataGridView;

namespace criteria {
struct Column;
}

enum TPesquisaStyle { pgSingle, pgWordSearch, pgWordSearchMultiplaSelecao };

class TF_PesquisaGlobal5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // `ResultField`, `DefaultField` and `DefaultOperator` are 1-based. The
    // value of column `ResultField` of the chosen row, or null when the
    // dialog was cancelled. A statement that fails to open raises before the
    // dialog shows.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, TPesquisaStyle Style,
                  const QString& OrderField = QString());
    // The same for a statement with named parameters (":name"): the values
    // are bound, never written into the text, and stay bound through every
    // word search and title ordering of this use.
    QVariant Open(const QString& SQL, const db::Params& Params, int ResultField, int DefaultField,
                  int DefaultOperator, TPesquisaStyle Style, const QString& OrderField = QString());

    Dataset* Query;
    DatasetModel* DS_Query;
    DataGridView* DBGrid1;
    QWidget* Panel1;
    QLineEdit* Word_Search;
    QComboBox* ComboBox1;  // column
    QComboBox* ComboBox2;  // operator
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Localiza;
    QAction* Pesquisar1;  // F3
    QAction* OK1;
    QAction* Cancela1;

    // Runs the word search; exactly one row found closes the dialog with OK.
    void B_LocalizaClick();
    // Orders the rows by the field of a grid column.
    void DBGrid1TitleClick(int column);
    void B_OKClick();
    void B_CancelaClick();

protected:
    // Steps common to the single and the multiple search: prepares the
    // query and the search bar, shows the dialog; the query stays open for
    // the caller to read the result, and the caller closes it.
    bool executa(const QString& SQL, const db::Params& Params, int DefaultField, int DefaultOperator,
                 TPesquisaStyle Style, const QString& OrderField);
    // The ROWID column stays out of sight after every open.
    void escondeRowid();
    void showEvent(QShowEvent* event) override;
    bool FormKeyPress(QKeyEvent* event) override;

private:
    void reabre();
    TPesquisaStyle style_ = pgSingle;
    // The columns of the caller's statement as the server names them (the
    // fields show them in upper case; a quoted alias must match exactly).
    QList<criteria::Column> columns_;
    QString columnName(const QString& fieldName) const;
};

// The library's one search dialog, created on first use (the library
// creates it when it loads) and freed by LiberaPesquisaGlobal5 (at exit).
TF_PesquisaGlobal5& PesquisaGlobal5();
void LiberaPesquisaGlobal5();

}  // namespace pp
