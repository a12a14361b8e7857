/*
 * The button click and F3 in the code edit both end in pesquisa(), which asks the stored search
 * for a code, writes it into the edit, announces it and runs the edit's exit check. A null code
 * stops the sequence after the search. That is also how an action set through setAcaoPesquisa
 * avoids a second write and a second exit check, since its wrapper returns null.
 */
#include "framework/lookup_field.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "framework/exception_guard.h"
#include "framework/field_exit.h"

namespace pp {

LookupField* LookupField::cria(QWidget* pai, const char* edit, const char* botao, const char* texto,
                               int larguraDescricao, bool digitos, int maxDigitos) {
    auto* c = new LookupField(pai);
    c->edtCodigo->setObjectName(QString::fromLatin1(edit));
    c->edtCodigo->setMaximumWidth(90);
    if (digitos) {
        // With maxDigitos 6 the pattern is [0-9]{0,6}, so the edit may be empty or hold up to six
        // digits; with 0 the number of digits is open.
        const QString padrao = maxDigitos > 0 ? QStringLiteral("[0-9]{0,%1}").arg(maxDigitos) : QStringLiteral("\\d*");
        c->edtCodigo->setValidator(new QRegularExpressionValidator(QRegularExpression(padrao), c->edtCodigo));
    }
    c->btnPesquisa->setObjectName(QString::fromLatin1(botao));
    c->lblDescricao->setObjectName(QString::fromLatin1(texto));
    c->lblDescricao->setMinimumWidth(larguraDescricao);
    return c;
}

LookupField::LookupField(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    btnPesquisa = new QToolButton(this);
    btnPesquisa->setObjectName(QStringLiteral("btnPesquisa"));
    btnPesquisa->setText(QStringLiteral("..."));
    btnPesquisa->setToolTip(QStringLiteral("Pesquisar (F3)"));
    // The search keeps the focus where it is, so no exit check fires on click.
    btnPesquisa->setFocusPolicy(Qt::NoFocus);
    lblDescricao = new QLabel(this);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    layout->addWidget(edtCodigo);
    layout->addWidget(btnPesquisa);
    layout->addWidget(lblDescricao, 1);
    setFocusProxy(edtCodigo);
    edtCodigo->installEventFilter(this);
    connect(btnPesquisa, &QToolButton::clicked, this, guard([this] { pesquisa(); }));
}

void LookupField::setDescricao(const QString& text) { lblDescricao->setText(text); }

QString LookupField::descricao() const { return lblDescricao->text(); }

void LookupField::pesquisa() {
    // Without a search, or with the edit disabled or read-only, the request is dropped silently.
    if (!search_ || !edtCodigo->isEnabled() || edtCodigo->isReadOnly()) return;
    const QVariant code = search_();
    if (code.isNull()) return;
    // The edit must hold the new code before the signal and the exit check, since the check works
    // on the edit.
    escreveNoCampo(edtCodigo, code.toString());
    emit codigoEscolhido(code);
    executaSaida(edtCodigo);
}

bool LookupField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtCodigo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        guarded([this] { pesquisa(); });
        // F3 is consumed even when pesquisa() declined to run, so the edit never handles it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LookupField::changeEvent(QEvent* event) {
    // The button follows the whole field: one that was disabled by itself becomes enabled again
    // when the field does.
    if (event->type() == QEvent::EnabledChange) btnPesquisa->setEnabled(isEnabled());
    QWidget::changeEvent(event);
}

}  // namespace pp
