/*
 * Supplies the frame of the forms: a toolbar strip above a client area, and the handling of keys.
 * Toolbar children are placed side by side in tag order and then wrapped into lines; eventFilter
 * repeats the wrapping when the bar's width changes and refits the buttons when a caption does. A
 * key goes to the virtual FormKeyPress, either from the application-wide filter before the control
 * sees it or, without key preview, from keyPressEvent once the control has left it. The simple
 * form answers it with regraEnter and ties Esc to its exit button.
 */
#include "framework/C_Form5.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/comandos.h"
#include "framework/exception_guard.h"
#include "framework/grid_kind.h"
#include "framework/rotinas_widgets.h"

namespace pp {

namespace {

// A widget without the property counts as tag 0 and so sorts among the first.
int tagOf(const QWidget* w) { return w->property("Tag").toInt(); }

// Both the main and the keypad Enter count. Shift is allowed, whereas Ctrl, Alt or Meta make it a
// different key that the Enter rule leaves alone.
bool isEnterKey(const QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The next control of `form` in tab order after `from` that can take the focus.
QWidget* proximoControle(QWidget* form, QWidget* from) {
    // The focus chain is a ring, so the search ends when it comes back to its start; a form with
    // no other suitable control gives null.
    QWidget* w = from->nextInFocusChain();
    while (w && w != from) {
        // The chain also holds labels, panels and hidden or disabled controls, which are passed
        // over. So is a widget with a focus proxy, since it would hand the focus to another one.
        if (w->window() == form && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            return w;
        w = w->nextInFocusChain();
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- TF_Global_Form5

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette pal = Panel_ToolBar->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(pal);
    auto* barLayout = new QVBoxLayout(Panel_ToolBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);

    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(3);
    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(ButtonHeight);
    // Brings the bar's own resize, show and layout events to eventFilter, with or without key
    // preview.
    ToolBar1->installEventFilter(this);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    barLayout->addWidget(Panel_TopToolBar);
    barLayout->addWidget(ToolBar1);
    barLayout->addWidget(Bevel_Panel);

    Panel_Client = new QWidget(this);
    Panel_Client->setObjectName(QStringLiteral("Panel_Client"));
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel_Client, 1);
}

TF_Global_Form5::~TF_Global_Form5() {
    if (keyPreview_) qApp->removeEventFilter(this);
}

QToolButton* TF_Global_Form5::criaBotao(const QString& name, const QString& caption, const QString& hint, int tag,
                                        const QIcon& glyph) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setIcon(glyph);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    b->setProperty("Tag", tag);
    // The width follows the caption (never below the design width); the
    // height is the bar's. A caption changed later re-fits the bar through
    // the layout request it posts (see eventFilter).
    b->setFixedHeight(ButtonHeight);
    b->setMinimumWidth(ButtonWidth);
    // Applies the style sheet now; otherwise sizeHint could measure the caption without its bold
    // font.
    b->ensurePolished();
    // A hint of 55 gives a width of 70, a hint of 96 gives 96.
    b->resize(qMax(ButtonWidth, b->sizeHint().width()), ButtonHeight);
    return b;
}

QFrame* TF_Global_Form5::criaSeparador(const QString& name, int tag) {
    auto* f = new QFrame(ToolBar1);
    f->setObjectName(name);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setFixedSize(8, ButtonHeight);
    f->setProperty("Tag", tag);
    return f;
}

void TF_Global_Form5::posicionaBotoesDesenho() {
    // Earlier line breaks are undone first, since the loop below places everything on a single
    // line.
    DesfazQuebraBarra(ToolBar1);
    QList<QWidget*> items = ToolBar1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The sort is stable, so children with equal tags keep their order in the bar.
    std::stable_sort(items.begin(), items.end(), [](QWidget* a, QWidget* b) { return tagOf(a) < tagOf(b); });
    int x = 0;
    for (QWidget* w : items) {
        // Widths of 70, 8 and 90 give the positions 0, 70 and 78.
        w->move(x, 0);
        x += w->width();
    }
    QuebraBarraEmLinhas(ToolBar1);
}

void TF_Global_Form5::setKeyPreview(bool on) {
    // Keeps the flag and the installed filter in step, which the destructor relies on when it
    // decides whether to remove the filter.
    if (on == keyPreview_) return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TF_Global_Form5::FormKeyPress(QKeyEvent*) { return false; }

QAction* TF_Global_Form5::criaItemMenu(QMenu* menu, const QString& name, const QString& caption,
                                       const QKeySequence& key, QToolButton* button) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(a);
    addAction(a);  // the shortcut works without the menu being open
    // The action keeps a bare pointer, so the button must live as long as the action can be
    // triggered. A disabled button blocks its shortcut too.
    QObject::connect(a, &QAction::triggered, this, guard([button] {
                         if (button->isEnabled()) button->click();
                     }));
    vinculaItemAoBotao(a, button);
    return a;
}

void TF_Global_Form5::ajustaBotoesAosTitulos() {
    DesfazQuebraBarra(ToolBar1);
    QList<QWidget*> items = ToolBar1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Sorted by present position, not by tag, so an arrangement made by a descendant survives.
    std::stable_sort(items.begin(), items.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    // A visible button that grows or shrinks pushes what stands to its right
    // by the same amount, so the bar keeps its arrangement; a hidden one
    // takes no room in the bar and pushes nothing.
    int deslocamento = 0;
    for (QWidget* w : items) {
        // The shift gathered so far comes from the items on the left alone. With buttons at 0 and
        // 70, a first one growing from 70 to 100 moves the second to 100.
        if (deslocamento != 0) w->move(w->x() + deslocamento, w->y());
        auto* botao = qobject_cast<QToolButton*>(w);
        // Separators are shifted like the buttons but keep their fixed width.
        if (!botao) continue;
        const int largura = qMax(ButtonWidth, botao->sizeHint().width());
        // Must come before the resize, after which width() would already be the new value and the
        // difference zero.
        if (!botao->isHidden()) deslocamento += largura - botao->width();
        if (largura != botao->width()) botao->resize(largura, ButtonHeight);
    }
    QuebraBarraEmLinhas(ToolBar1);
}

bool TF_Global_Form5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ToolBar1) {
        if (event->type() == QEvent::LayoutRequest) ajustaBotoesAosTitulos();
        // a narrower or wider window wraps the bar anew
        const bool larguraMudou = event->type() == QEvent::Resize &&
                                  static_cast<QResizeEvent*>(event)->oldSize().width() != ToolBar1->width();
        if (larguraMudou || event->type() == QEvent::Show) QuebraBarraEmLinhas(ToolBar1);
    }
    if (keyPreview_ && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Only the key's first delivery (to the focused control) counts.
        if (w->window() == this && w == QApplication::focusWidget() && isActiveWindow()) {
            bool consumed = false;
            guarded([&] { consumed = FormKeyPress(static_cast<QKeyEvent*>(event)); });
            // True ends the key here; false lets it go on to the focused control.
            return consumed;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Global_Form5::keyPressEvent(QKeyEvent* event) {
    // Without key preview a key reaches the form only when its control left it.
    if (!keyPreview_) {
        bool consumed = false;
        guarded([&] { consumed = FormKeyPress(event); });
        if (consumed) return;
    }
    // Esc belongs to the menu item Sair1 where a form has one, never to
    // QDialog's own reject().
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return;
    QDialog::keyPressEvent(event);
}

// ---------------------------------------------------------------- Enter rule

bool regraEnter(QWidget* form, QKeyEvent* event, bool toolkitGridsKeepEnter) {
    if (!isEnterKey(event)) return false;
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != form) return false;
    // Multi-line editors need Enter for a new line.
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused)) return false;
    if (QAbstractItemView* view = gradeDoControle(focused)) {
        if (gridKind(view) == GridKind::Plain) {
            // Next column, from the last back to the first; the grid still gets the key.
            QAbstractItemModel* model = view->model();
            QModelIndex cur = view->currentIndex();
            // Without a column the remainder below would divide by zero.
            if (model && cur.isValid() && model->columnCount() > 0) {
                // In a grid of five columns, column 1 leads to 2 and column 4 to (4 + 1) % 5 = 0,
                // in the same row.
                int col = (cur.column() + 1) % model->columnCount();
                view->setCurrentIndex(model->index(cur.row(), col));
            }
            return false;
        }
        if (toolkitGridsKeepEnter) return false;
    }
    // The key is consumed even when there is nowhere to go, so it does not reach QDialog and press
    // a default button.
    if (QWidget* next = proximoControle(form, focused)) next->setFocus(Qt::TabFocusReason);
    return true;
}

// ---------------------------------------------------------------- TF_Single_Form5

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setSizeGripEnabled(true);
    B_Sair = criaBotao(QStringLiteral("B_Sair"), tr("&Sair"),
                       tr("Fechar a tela"), 0,
                       QIcon::fromTheme(QStringLiteral("application-exit")));
    // Calls the virtual method through a lambda, so a descendant's B_SairClick is the one that
    // runs.
    conectaComando(B_Sair, this, [this] { B_SairClick(); });
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // Needs B_Sair to exist already, as the menu item is tied to it. Esc then leaves the form the
    // same way as a click.
    Sair1 = criaItemMenu(PopupMenu3, QStringLiteral("Sair1"), tr("&Sair"),
                         QKeySequence(Qt::Key_Escape), B_Sair);
    posicionaBotoesDesenho();
    setKeyPreview(true);
    // FormCreate: let pending paints happen before the descendant builds on.
    QCoreApplication::processEvents();
}

// close() sends a close event, which gives a descendant the chance to refuse it.
void TF_Single_Form5::B_SairClick() { close(); }

// With true, Enter stays with the cells of toolkit grids instead of moving to the next control.
bool TF_Single_Form5::FormKeyPress(QKeyEvent* event) { return regraEnter(this, event, true); }

void TF_Single_Form5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    // Opens centred on the screen.
    if (!parentWidget()) {
        // Uses the area left free by taskbars. For 1920 by 1040 at the origin and a form of 800 by
        // 600, (959, 519) minus (399, 299) places it at (560, 220).
        if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    }
}

}  // namespace pp
