#pragma once
// "Itens da Ordem de Produção - Mix Corte": the quantity of every registered
// cut mix for one order, with the lot, origin and slaughter date that every
// written mix takes. Its two lists live only here; what is stored goes
// through the order form's mix list, one mix at a time.
#include <QVariant>

#include "framework/C_Filter5.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pp {

class DataBindings;
class DataGridView;
class Dataset;
class DatasetModel;
class LookupField;
class UpdateSql;

class TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte() override;

    // The order header (ID_TABELA_PCP, OPERACAO, CODIGO_EMPRESA), the order
    // form's mix list that is written and its lot-parameter query.
    Dataset* Cabecalho = nullptr;
    Dataset* MixCorteOrdem = nullptr;
    Dataset* Lote = nullptr;

    // The header (lot, origin, slaughter date; the first row of the order's
    // mixes) and the list of every mix; neither is ever stored.
    Dataset* Q_MixCorte;
    Dataset* Q_MixCorteItens;

    LookupField* lfLote;
    QLineEdit* edtLote;  // NUMERO_LOTE
    QToolButton* b_lote;
    QLabel* DBText1;  // DESCRICAO_LOTE
    LookupField* lfProcedencia;
    QLineEdit* DBEdit2;  // ID_PROCEDENCIA
    QToolButton* b_procedencia;
    QLabel* DBText2;                   // DESCRICAO_PROCEDENCIA
    QDateEdit* AdrockDBDateTimeEdit4;  // DATA_ABATE
    QGroupBox* gbMixCorte;
    DataGridView* cxGridMixCorte;
    DatasetModel* cxGridMixCorteDBTableView1;

    void FormShow();
    void b_loteClick();
    void edtLoteExit();
    void b_procedenciaClick();
    void DBEdit2Exit();
    // Checks the lot and origin, then writes the list mix by mix.
    void SpeedButton2Click() override;

    // "PR", "RP" or "RC" for the header's operation.
    QString codigoOperacao() const;

private:
    void vincula();
    void emEdicao();
    QVariant ordem() const;
    UpdateSql* semGravacao_;
    DataBindings* bindings_ = nullptr;
};

// The columns of a list of mixes (dialog and order form alike): "Código",
// "Descrição" and "Programado", only the last typed in, on light yellow.
void configuraGradeMixCorte(DatasetModel* modelo);

}  // namespace pp
