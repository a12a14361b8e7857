/*
 * Builds a small dialog whose two buttons both drop the focus before they accept or reject it, and
 * which, through key preview, hands Enter to regraEnter so that the key walks the controls.
 */
#include "framework/C_Filter5.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QToolButton>

#include "framework/exception_guard.h"
#include "framework/field_exit.h"

namespace pp {

TFilter5::TFilter5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("Filter5"));
    SpeedButton2 = criaBotao(QStringLiteral("SpeedButton2"), tr("&OK"), QString(),
                             0, QIcon::fromTheme(QStringLiteral("dialog-ok")));
    SpeedButton1 = criaBotao(QStringLiteral("SpeedButton1"), tr("&Cancela"),
                             QString(), 1, QIcon::fromTheme(QStringLiteral("dialog-cancel")));
    // Runs once both buttons exist: tag 0 puts SpeedButton2 first, tag 1 puts SpeedButton1 after
    // it.
    posicionaBotoesDesenho();
    connect(SpeedButton2, &QToolButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    setKeyPreview(true);
}

void TFilter5::RemoveFocus() {
    if (QWidget* w = focusWidget()) w->clearFocus();
}

void TFilter5::SpeedButton2Click() {
    RemoveFocus();
    accept();
}

void TFilter5::SpeedButton1Click() {
    RemoveFocus();
    reject();
}

bool TFilter5::FormKeyPress(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    // An exit check that fails while Enter moves the focus is ignored here.
    const IgnoraFalhasSaida ignora;
    bool consumed = true;  // with no focused control nothing happens
    try {
        // With false, cells of toolkit grids give Enter up too. If the call throws, consumed is
        // still true and the key goes no further.
        consumed = regraEnter(this, event, false);
    } catch (...) {
    }
    return consumed;
}

}  // namespace pp
