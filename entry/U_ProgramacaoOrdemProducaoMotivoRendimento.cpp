/*
 * Decides whether ending an order needs a reason and, if so, collects one.
 * motivoRendimentoEncerramento is the way in: it calculates the yield, returns at once when the
 * tolerance is not exceeded, and otherwise runs the dialog. The dialog only shows the figures it
 * was given and builds the reason from the list choice and the free text; it writes nothing to the
 * database.
 */
#include "entry/U_ProgramacaoOrdemProducaoMotivoRendimento.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/display_format.h"
#include "core/messages.h"

namespace pp {

TF_ProgramacaoOrdemProducaoMotivoRendimento::TF_ProgramacaoOrdemProducaoMotivoRendimento(
    const QString& numeroOrdem, const rendimento_ordem::Rendimento& r, QWidget* parent)
    : QDialog(parent) {
    using namespace rendimento_ordem;
    setObjectName(QStringLiteral("TF_ProgramacaoOrdemProducaoMotivoRendimento"));
    setWindowTitle(tr("Rendimento fora da Tolerância"));
    auto* layout = new QVBoxLayout(this);
    lblResumo = new QLabel(this);
    lblResumo->setObjectName(QStringLiteral("lblResumo"));
    // The summary is put together once from the figures passed in and is not refreshed while the
    // dialog is open. The tolerance is optional, so it is read only when set; without it the label
    // is followed by nothing.
    lblResumo->setText(
        tr("O rendimento da Ordem de Produção %1 está fora da tolerância da linha.").arg(numeroOrdem) +
        QStringLiteral("\n\n") + tr("Matéria-Prima (kg)") + QStringLiteral(": ") + textoPeso(r.entrada) +
        QStringLiteral("\n") + tr("Produtos (kg)") + QStringLiteral(": ") + textoPeso(r.saida) + QStringLiteral("\n") +
        tr("Rendimento") + QStringLiteral(": ") + textoPercentual(r.rendimento()) + QStringLiteral("\n") +
        tr("Esperado") + QStringLiteral(": ") + textoPercentual(r.esperado) + QStringLiteral("\n") + tr("Variação") +
        QStringLiteral(": ") + textoVariacao(r.variacao()) + QStringLiteral("\n") + tr("Tolerância da Linha") +
        QStringLiteral(": ") + (r.tolerancia ? formatNumber(*r.tolerancia, QStringLiteral(",0.00")) : QString()));
    layout->addWidget(lblResumo);
    layout->addWidget(new QLabel(tr("Motivo"), this));
    cbMotivo = new QComboBox(this);
    cbMotivo->setObjectName(QStringLiteral("cbMotivo"));
    cbMotivo->addItems(motivosPadrao());
    // Adding items to an empty combo box selects the first one. Going back to -1 forces a
    // deliberate choice, and btnOkClick relies on it to notice that none was made.
    cbMotivo->setCurrentIndex(-1);
    layout->addWidget(cbMotivo);
    layout->addWidget(new QLabel(tr("Observação"), this));
    memTexto = new QPlainTextEdit(this);
    memTexto->setObjectName(QStringLiteral("memTexto"));
    layout->addWidget(memTexto);
    auto* botoes = new QDialogButtonBox(this);
    btnOk = botoes->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = botoes->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    layout->addWidget(botoes);
    // OK goes through btnOkClick and not straight to accept, so the dialog cannot be accepted by
    // this button without a reason.
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TF_ProgramacaoOrdemProducaoMotivoRendimento::motivo() const {
    return rendimento_ordem::montaMotivo(cbMotivo->currentText(), memTexto->toPlainText());
}

void TF_ProgramacaoOrdemProducaoMotivoRendimento::btnOkClick() {
    if (cbMotivo->currentIndex() < 0) {
        Messages::warning(tr("Informe o motivo do rendimento fora da tolerância."));
        cbMotivo->setFocus();
        return;
    }
    // A list choice alone may not be enough: montaMotivo can still give an empty text, and then
    // the free text is asked for.
    if (motivo().isEmpty()) {
        Messages::warning(tr("Descreva o motivo na observação."));
        memTexto->setFocus();
        return;
    }
    accept();
}

// The result has three cases: an empty string means nothing had to be asked, a text is the reason
// given, and nullopt means the order must not be ended. Test the optional first, as an empty
// string inside it is a go-ahead.
std::optional<QString> motivoRendimentoEncerramento(db::Connection& connection, double idTabelaPcp, QWidget* parent) {
    const rendimento_ordem::Rendimento r = rendimento_ordem::calcula(connection, idTabelaPcp);
    if (!r.excedeTolerancia()) return QString();
    // The id comes as a double, and QString::number would show 1234567.0 as "1.23457e+06"; the
    // cast to an integer prints 1234567.
    TF_ProgramacaoOrdemProducaoMotivoRendimento dialogo(QString::number(static_cast<long long>(idTabelaPcp)), r,
                                                        parent);
    if (Messages::exec(&dialogo) != QDialog::Accepted) return std::nullopt;
    const QString m = dialogo.motivo();
    if (m.isEmpty()) return std::nullopt;  // a dialog closed without a reason ends nothing
    return m;
}

}  // namespace pp
