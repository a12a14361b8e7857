/*
 * Asks for a tare or for its removal and hands the answer back through tara(), storing nothing
 * itself. The tick box decides which of the two applies: while it is ticked the edit is emptied
 * and locked. The caller should read tara() only after the dialog was accepted, since cancelling
 * leaves the controls as they stand.
 */
#include "entry/U_ProgramacaoOrdemProducaoDetalheTara.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QToolButton>

#include "core/messages.h"
#include "framework/NumEdit.h"
#include "framework/comandos.h"
#include "order/rules/tara_service.h"

namespace pp {

namespace {
// The largest tare the column holds (numeric(12,3)).
constexpr double kTaraMaxima = 999999999.999;
}  // namespace

TF_ProgramacaoOrdemProducaoDetalheTara::TF_ProgramacaoOrdemProducaoDetalheTara(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheTara"));
    setWindowTitle(tr("Detalhes Programação de Produção - Tara"));
    B_Sair->setText(tr("&Cancelar"));
    B_Sair->setToolTip(tr("Cancelar Alteração Tara"));
    B_Confirmar = criaBotao(QStringLiteral("B_Confirmar"), tr("C&onfirmar"), tr("Confirmar Alteração Tara"), 1,
                            style()->standardIcon(QStyle::SP_DialogApplyButton));
    conectaComando(B_Confirmar, this, [this] { B_ConfirmarClick(); });
    posicionaBotoesDesenho();

    auto* grade = new QGridLayout(Panel_Client);
    edtTara = new TNumEdit(Panel_Client);
    edtTara->setObjectName(QStringLiteral("edtTara"));
    edtTara->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtTara->setDecimals(3);
    edtTara->setShowSeparator(true);
    // A negative tare is refused by the range.
    edtTara->setMinValue(0);
    // numeric(12,3) has 12 digits, 3 of them decimals, which leaves 9 before the point:
    // 999999999.999 fits and 1000000000 does not.
    edtTara->setMaxValue(kTaraMaxima);
    auto* rotulo = new QLabel(tr("Tara da Caixa"), Panel_Client);
    rotulo->setBuddy(edtTara);
    ckbLimparConteudo = new QCheckBox(tr("Limpar Conteúdo"), Panel_Client);
    ckbLimparConteudo->setObjectName(QStringLiteral("ckbLimparConteudo"));
    connect(ckbLimparConteudo, &QCheckBox::clicked, this, [this] { ckbLimparConteudoClick(); });
    grade->addWidget(rotulo, 0, 0);
    grade->addWidget(edtTara, 0, 1);
    grade->addWidget(ckbLimparConteudo, 1, 1);
    grade->setRowStretch(2, 1);
    resize(360, 170);
}

void TF_ProgramacaoOrdemProducaoDetalheTara::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    ckbLimparConteudo->setChecked(false);
    // setChecked does not emit clicked, so the handler is called by hand; otherwise an edit locked
    // in an earlier showing would stay locked.
    ckbLimparConteudoClick();
    edtTara->setFocus();
}

// Ticking discards the typed tare, and unticking does not bring it back: the edit becomes writable
// but stays empty.
void TF_ProgramacaoOrdemProducaoDetalheTara::ckbLimparConteudoClick() {
    const bool limpar = ckbLimparConteudo->isChecked();
    if (limpar) edtTara->clear();
    edtTara->setReadOnly(limpar);
    QPalette p = edtTara->palette();
    p.setColor(QPalette::Base, limpar ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    edtTara->setPalette(p);
}

// Clearing and zero are different answers: a ticked box gives nullopt, an empty edit gives 0.0.
// Callers must test the optional itself, not compare its value with 0.
std::optional<double> TF_ProgramacaoOrdemProducaoDetalheTara::tara() const {
    if (ckbLimparConteudo->isChecked()) return std::nullopt;
    return edtTara->text().trimmed().isEmpty() ? 0.0 : edtTara->Value();
}

void TF_ProgramacaoOrdemProducaoDetalheTara::B_ConfirmarClick() {
    // The range matters only when a tare will be used, so it is not tested while the box is
    // ticked. Returning here, or declining the question below, keeps the dialog open with its
    // values.
    if (!ckbLimparConteudo->isChecked() && !edtTara->InRange()) return;  // the edit's range refuses it
    if (Messages::question(tara::mensagemConfirmacao(), MsgButtons::OkCancel) != MsgResult::Ok) return;
    accept();
}

void TF_ProgramacaoOrdemProducaoDetalheTara::B_SairClick() { reject(); }

}  // namespace pp
