#pragma once
// "Ordem Produção Data Encerramento": the ending date of an order, offered
// by the list and the order form. The caller sets the date and whether it
// may be changed, shows it modally and reads vConfirma and the date.
#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;

namespace pp {

class TF_ProgramacaoOrdemProducaoDetalheEncerramento : public QDialog {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent = nullptr);

    QDateEdit* edtDataEncerramento;  // "Data Encerramento"
    QLabel* lblObservacao;           // "* Data última movimentação de produção desta O.P."
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    bool vConfirma = false;

    // The date (null when cleared) and whether the user may change it.
    void setData(const QDate& data, bool editavel);
    QDate data() const;

    // "&Ok": a date is required ("É Necessário Informar uma Data de
    // Encerramento para a Ordem de Produção!"), then confirms.
    void btnOkClick();
    void btnCancelarClick();
};

}  // namespace pp
