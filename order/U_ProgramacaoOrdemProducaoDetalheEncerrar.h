#pragma once
// "Programação Ordem Produção - Encerramento": the closures of an order on
// a line that closes during production. A closure "Finalizado" ends the
// order; "Em Elaboração" closes a month of production still running. The
// grid lists the order's closures, newest first; the latest may be
// deleted.
#include <QDialog>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace pp {

class DataGridView;
class DatasetModel;
class TF_ProgramacaoOrdemProducaoDetalhe;

class TF_ProgramacaoOrdemProducaoDetalheEncerrar : public QDialog {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheEncerrar(TF_ProgramacaoOrdemProducaoDetalhe* form);

    QRadioButton* rbFinalizado;    // 'F'
    QRadioButton* rbEmElaboracao;  // 'E'
    QDateEdit* edtDataEncerramento;
    QPushButton* btnEncerrar;       // "&Encerrar"
    QPushButton* btnExcluir;        // deletes the current closure
    DataGridView* cxGridEncerramentos;
    DatasetModel* cxGridEncerramentosDBTableView1;

    // On show: the closures again and the server's day.
    void FormShow();
    void btnEncerrarClick();
    void btnExcluirClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void depoisDaAcao();
    TF_ProgramacaoOrdemProducaoDetalhe* form_;
};

}  // namespace pp
