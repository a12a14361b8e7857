#pragma once
// "Rendimento fora da Tolerância": asked before an order is ended when its
// line has a yield tolerance and the variance goes beyond it. Shows the
// order's yield against the expected one and takes a reason from a short
// list plus free text; "Cancelar" ends nothing.
#include <QDialog>
#include <QString>
#include <optional>

#include "order/rules/rendimento_ordem.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace pp {

namespace db {
class Connection;
}

class TF_ProgramacaoOrdemProducaoMotivoRendimento : public QDialog {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoMotivoRendimento(const QString& numeroOrdem, const rendimento_ordem::Rendimento& r,
                                                QWidget* parent = nullptr);

    QLabel* lblResumo;
    QComboBox* cbMotivo;       // the short list; nothing chosen at first
    QPlainTextEdit* memTexto;  // free text (required with "Outro")
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    // The reason as stored; empty until one is given.
    QString motivo() const;
    // Accepts once a reason is chosen ("Outro" with its text); else says
    // what is missing and stays.
    void btnOkClick();
};

// Before an order is ended: nothing to ask (an empty reason) when the line
// has no tolerance, the order has no yield or the variance is within the
// tolerance; else the dialog: the reason given, or std::nullopt when the
// user cancelled (the order is not to be ended).
std::optional<QString> motivoRendimentoEncerramento(db::Connection& connection, double idTabelaPcp,
                                                    QWidget* parent = nullptr);

}  // namespace pp
