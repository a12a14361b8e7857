#pragma once
// "Matéria-Prima": quick entry of manual deboning weighings, one carcass
// piece at a time (lot, product, weight; the number runs per raw material
// row), on the order form's manual weighings query. The order form owns
// the new row's defaults and the save checks.
#include <QVariant>

#include "framework/C_DetailGrid5.h"

class QLabel;
class QLineEdit;

namespace pp {

class DataBindings;
class LookupField;

class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual() override;

    // The order header and the order form's raw material rows.
    Dataset* Cabecalho = nullptr;
    Dataset* MateriaPrima = nullptr;

    int utiliza_rendimento = 0;
    int numero_carcaca = 0;
    QVariant vLoteAnterior;
    QVariant vProdutoAnterior;

    LookupField* lfLote;
    QLineEdit* edtLote;  // NUMERO_LOTE
    QToolButton* btnLote;
    QLabel* txtLote;  // DESCRICAO_LOTE
    LookupField* lfProduto;
    QLineEdit* edtProduto;  // CODIGO_PRODUTO
    QToolButton* btnProduto;
    QLabel* txtProduto;         // DESCRICAO_PRODUTO
    QLineEdit* edtNumero;       // NUMERO, filled by the dialog
    QLineEdit* edtPeso;         // PESO
    QLabel* txtOrdemProducao;   // ID_TABELA_PCP

    void FormShow() override;
    void btnLoteClick();
    void edtLoteExit(QWidget* sender);
    void btnProdutoClick();
    void edtProdutoExit(QWidget* sender);
    // Lot and product can be given only while the weighing is new.
    void desabilitaEdicao();

protected:
    bool FormKeyPress(QKeyEvent* event) override;

private:
    long long ordem() const;
    QVariant familia() const;  // the header's family when yield families are in use
    void leProduto();
    void vincula();
    DataBindings* bindings_ = nullptr;
};

}  // namespace pp
