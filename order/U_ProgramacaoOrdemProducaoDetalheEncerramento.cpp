/*
 * Lets the user enter or confirm one closing date and tells the caller whether he agreed. setData
 * fills the editor before the dialog is shown, the buttons set vConfirma and close it, and data()
 * gives the date back. A QDateEdit has no empty state, so a null date is kept as kVazia, the
 * editor's minimum; setData and data() translate in both directions.
 */
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerramento.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "framework/exception_guard.h"

namespace pp {

namespace {
// The date edit shows its minimum as empty: a cleared date.
const QDate kVazia(1899, 12, 30);
}  // namespace

TF_ProgramacaoOrdemProducaoDetalheEncerramento::TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerramento"));
    setWindowTitle(tr("Ordem Produção Data Encerramento"));
    setModal(true);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(new QLabel(tr("Data Encerramento"), this));
    edtDataEncerramento = new QDateEdit(this);
    edtDataEncerramento->setObjectName(QStringLiteral("edtDataEncerramento"));
    edtDataEncerramento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edtDataEncerramento->setCalendarPopup(true);
    edtDataEncerramento->setMinimumDate(kVazia);
    // A blank, because Qt takes an empty text as no special text and would then show 30/12/1899.
    edtDataEncerramento->setSpecialValueText(QStringLiteral(" "));
    principal->addWidget(edtDataEncerramento);
    lblObservacao = new QLabel(tr("* Data última movimentação de produção desta O.P."), this);
    principal->addWidget(lblObservacao);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOk = new QPushButton(tr("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    principal->addLayout(botoes);
    // The handlers run inside guarded because an exception must not pass through Qt's event
    // dispatch.
    connect(btnOk, &QPushButton::clicked, this, [this] { guarded([this] { btnOkClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { guarded([this] { btnCancelarClick(); }); });
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::setData(const QDate& data, bool editavel) {
    edtDataEncerramento->setDate(data.isValid() ? data : kVazia);
    // Only the editor is disabled: a date that may not be changed can still be confirmed with Ok.
    edtDataEncerramento->setEnabled(editavel);
}

QDate TF_ProgramacaoOrdemProducaoDetalheEncerramento::data() const {
    const QDate d = edtDataEncerramento->date();
    // setData(QDate()) stores 30/12/1899 and comes back here as a null date; 15/03/2024 comes back
    // unchanged.
    return d == kVazia ? QDate() : d;
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::btnOkClick() {
    if (!data().isValid()) {
        Messages::warning(tr("É Necessário Informar uma Data de Encerramento para a Ordem de Produção!"));
        edtDataEncerramento->setFocus();
        return;
    }
    // Set before accept(), which ends the modal loop and hands control back to the caller.
    vConfirma = true;
    accept();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::btnCancelarClick() {
    vConfirma = false;
    reject();
}

}  // namespace pp
