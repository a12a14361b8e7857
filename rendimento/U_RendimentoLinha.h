#pragma once
// "Rendimento por Linha": for a period, per production line and day, raw
// material in, products out, yield, expected yield and variance of the
// deboning, offal and hanging-carcass orders with weighings; printed
// through the preview and exported to a spreadsheet. Opened from the
// scheduling list.
#include <QDate>
#include <QDialog>
#include <QString>

class QDateEdit;
class QPushButton;

namespace pp {

class Dataset;
class DataGridView;
class DatasetModel;
struct RendimentoPeriodo;

class TF_RendimentoLinha : public QDialog {
    Q_OBJECT
public:
    explicit TF_RendimentoLinha(QWidget* parent = nullptr);

    QDateEdit* edtDataInicio;
    QDateEdit* edtDataFinal;
    QPushButton* btnLocalizar;
    QPushButton* btnImprimir;
    QPushButton* btnExportar;
    QPushButton* btnSair;
    Dataset* Q_Rendimento;
    DataGridView* cxGrid;
    DatasetModel* cxGridDBTableView1;

    // Lists the period (a start after the end is refused with a message).
    void Localiza();
    // The listed period as the report prints it.
    RendimentoPeriodo periodo() const;
    void btnImprimirClick();
    void btnExportarClick();

private:
    QDate inicioListado_, fimListado_;
};

}  // namespace pp
