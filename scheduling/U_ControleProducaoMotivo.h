#pragma once
// "Controle Produção Motivo": the reason production stops, asked before
// the industrialised view switches orders off. The caller reads the
// reason (ComboBox1) and whether it was confirmed (Confirma).
#include <QDialog>

class QComboBox;
class QPushButton;

namespace pp {

class TF_ControleProducaoMotivo : public QDialog {
    Q_OBJECT
public:
    explicit TF_ControleProducaoMotivo(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // "Motivo"
    QPushButton* btnConfirmar;
    QPushButton* btnSair;
    bool Confirma = false;

    // The reason chosen (empty when none).
    QString motivo() const;

    // "&Confirmar": a reason is required ("O Motivo precisa ser
    // informado!"); then confirms and closes with OK.
    void btnConfirmarClick();
    // "&Sair": not confirmed.
    void btnSairClick();
};

}  // namespace pp
