#include "framework/C_Filter5.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace pp {

namespace {
QToolButton* toolButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setMinimumSize(70, 26);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("color: navy"));
    return b;
}
}  // namespace

bool MoveOnEnter(QWidget* form) {
    QWidget* focused = form->focusWidget();
    if (!focused || !focused->hasFocus()) return false;
    if (auto* grid = qobject_cast<QTableView*>(focused)) {
        const QModelIndex current = grid->currentIndex();
        if (current.isValid() && grid->model()) {
            const int columns = grid->model()->columnCount(current.parent());
            const int next = current.column() + 1 < columns ? current.column() + 1 : 0;
            grid->setCurrentIndex(current.siblingAtColumn(next));
        }
        return true;
    }
    try {
        for (QWidget* w = focused->nextInFocusChain(); w && w != focused; w = w->nextInFocusChain()) {
            if (w->window() == form->window() && (w->focusPolicy() & Qt::TabFocus) &&
                w->isVisibleTo(form) && w->isEnabled() && !w->focusProxy()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    } catch (...) {
        // a failing exit handler does not stop the move
    }
    return true;
}

TFilter5::TFilter5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Filter5"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolBar = new QWidget(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setAutoFillBackground(true);
    QPalette pal = toolBar->palette();
    pal.setColor(QPalette::Window, Qt::white);
    toolBar->setPalette(pal);
    auto* bar = new QHBoxLayout(toolBar);
    bar->setContentsMargins(4, 2, 4, 2);
    SpeedButton2 = toolButton(QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), toolBar);
    SpeedButton1 = toolButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"), toolBar);
    // Tool bar buttons take no focus, as the original speed buttons.
    SpeedButton2->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(SpeedButton2);
    bar->addWidget(SpeedButton1);
    bar->addStretch();
    layout->addWidget(toolBar);
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    layout->addWidget(ClientArea, 1);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

TFilter5::~TFilter5() {
    if (previewing_) qApp->removeEventFilter(this);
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
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    MoveOnEnter(this);
    return true;  // never the dialog's default button
}

void TFilter5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!previewing_) {
        qApp->installEventFilter(this);
        previewing_ = true;
    }
}

void TFilter5::hideEvent(QHideEvent* event) {
    if (previewing_) {
        qApp->removeEventFilter(this);
        previewing_ = false;
    }
    QDialog::hideEvent(event);
}

bool TFilter5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the first delivery of a key to one of this dialog's controls: a
    // key the control ignores comes back here on its way to the parents.
    if (!widget || widget->window() != this) return false;
    QWidget* focused = focusWidget();
    if (focused ? widget != focused : widget != this) return false;
    return FormKeyPress(static_cast<QKeyEvent*>(event));
}

}  // namespace pp
