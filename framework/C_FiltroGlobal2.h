#pragma once
// The filter builder of the record lists: the user composes criteria
// (connector, field, operator, values); confirmed, they become the WHERE
// block of the list's query, which is tested before it is used and then
// reopened with the list's own parameters and ordering.
#include <QStringList>

#include "framework/C_Form5.h"
#include "platform/sql_params.h"

namespace pp {

class Dataset;
class DatasetModel;
class DataGridView;
class UpdateSql;

class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // The criteria: CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2, kept only in
    // the cache. The list copies its saved criteria in before Filtro and
    // takes them back when OK is true.
    Dataset* Q_Criterio;
    UpdateSql* Upd_Criterio;
    DatasetModel* DS_Criterio;
    DataGridView* DBCtrlGrid1;
    QToolButton* B_Insere;  // navigator: insert
    QToolButton* B_Exclui;  // navigator: delete, without confirmation
    QToolButton* B_OK1;
    QToolButton* B_Cancela1;

    QStringList Campos;  // the list's field names (DBComboBox1)
    QString CampoDefault;
    db::Params ParametersValues;
    bool OK = false;

    // Shows the builder for `MTable` and, when confirmed and valid, rewrites
    // and reopens it; sets OK.
    void Filtro(Dataset& MTable);

    void B_OK1Click();
    void B_Cancela1Click();
    void Q_CriterioAfterInsert();
    // The operator of the current criterion changed: "NULO" clears both
    // values, anything but "ENTRE" the second.
    void DBComboBox2Change(const QString& operador);
    // Whether the current criterion's values can be typed (DBEdit1Click,
    // DBEdit2Click).
    bool Valor1Editavel() const;
    bool Valor2Editavel() const;

private:
    void aplica(Dataset& MTable, const QStringList& sqlOriginal);
};

}  // namespace pp
