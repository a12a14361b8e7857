/*
 * Builds a small modal dialog that holds the user until one of four fixed reasons is picked or the
 * question is given up. The constructor wires the two buttons to their handlers, and motivo() is
 * the single place that turns the combo's state into text, so the check on confirming and the
 * caller see the same value. The outcome is kept twice, in Confirma and in the dialog result.
 */
#include "scheduling/U_ControleProducaoMotivo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "framework/exception_guard.h"

namespace pp {

TF_ControleProducaoMotivo::TF_ControleProducaoMotivo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ControleProducaoMotivo"));
    setWindowTitle(tr("Controle Produção Motivo"));
    setModal(true);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(new QLabel(tr("Motivo"), this));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The reasons are stored in the order's history as they stand, in any
    // session language.
    ComboBox1->addItems({QStringLiteral("Produção Finalizada"), QStringLiteral("Parada para Intervalo (Almoço)"),
                         QStringLiteral("Parada para Manutenção"), QStringLiteral("Parada de Controle")});
    // Nothing is preselected, so a reason is recorded only if the user picks it: index -1 makes
    // motivo() return an empty string, which btnConfirmarClick refuses.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(280);
    principal->addWidget(ComboBox1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnConfirmar = new QPushButton(tr("&Confirmar"), this);
    btnConfirmar->setObjectName(QStringLiteral("btnConfirmar"));
    btnConfirmar->setDefault(true);
    btnSair = new QPushButton(tr("&Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnSair);
    principal->addLayout(botoes);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { guarded([this] { btnConfirmarClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { guarded([this] { btnSairClick(); }); });
}

QString TF_ControleProducaoMotivo::motivo() const {
    return ComboBox1->currentIndex() < 0 ? QString() : ComboBox1->currentText();
}

void TF_ControleProducaoMotivo::btnConfirmarClick() {
    if (motivo().isEmpty()) {
        Messages::information(tr("O Motivo precisa ser informado!"));
        ComboBox1->setFocus();
        return;
    }
    // Set before accept(), so Confirma already agrees with the dialog result when the caller gets
    // control back.
    Confirma = true;
    accept();
}

void TF_ControleProducaoMotivo::btnSairClick() {
    Confirma = false;
    reject();
}

}  // namespace pp
