#pragma once
// The search of ended orders whose input consumption is posted: by line,
// closing period and situation (pending, finalised), and the door to the
// detail of one order. The list and the order form use it unseen, through
// ExibeConsumoDentroOP, as the context of the detail.
#include <QDate>

#include "framework/C_Form5.h"

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace pp {

class DataGridView;
class Dataset;
class DatasetModel;

class TF_ConsumoInsumosOrdemProducao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsumoInsumosOrdemProducao(QWidget* parent = nullptr);
    ~TF_ConsumoInsumosOrdemProducao() override;

    Dataset* Q_Linha;          // the user's lines with input control, then "< Todas > "
    Dataset* Q_OrdemProducao;  // orders (and closures) found
    DatasetModel* DS_OrdemProducao;

    QComboBox* cmbLinha;
    QDateEdit* edtPeriodoIni;
    QDateEdit* edtPeriodoFin;
    QCheckBox* cbxPendente;
    QCheckBox* cbxFinalizado;
    QToolButton* B_Executar;
    QToolButton* B_Detalhes;
    QAction* Executar1;  // F9
    DataGridView* grdOrdens;

    void FormShow();
    void B_ExecutarClick();
    void cmbLinhaCloseUp();
    void edtPeriodoFinExit();
    void cbxPendenteClick();
    void cbxFinalizadoClick();
    void B_DetalhesClick();

    // Positions the search on one order (or closure) of a line and period
    // and shows its detail; returns when the detail is closed.
    void ExibeConsumoDentroOP(double vIdTabelaPCP, double vIdLinhaProducao, double vIdTabelaPCPEncerramento,
                              const QDate& vDataInicio, const QDate& vDataFinal);

    // Runs the search when its checks pass; false (with the message shown)
    // when they do not, the list staying as it was.
    bool pesquisa();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void preencheLinhas();
    // Shows the detail of an order (0: the current row's) and searches
    // again afterwards, also when the detail ends with an error.
    void abreDetalhe(long long idTabelaPcp, long long idEncerramento);
    bool mostrado_ = false;
};

// The callers' command ("Insumos" of the list, "Consumo Insumos" of the
// order form): checks the order, opens the consumption of its closing day
// and closure. False when refused (the message shown).
bool AbreConsumoInsumosDaOrdem(long long idTabelaPcp);

}  // namespace pp
