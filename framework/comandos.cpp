/*
 * Marks buttons and actions with dynamic properties that say whether a click does something, and
 * keeps declared ones without a handler disabled. Declaring a command installs a watcher (an event
 * filter on a widget, a signal connection on an action) that undoes enabling and records it as a
 * wish. Connecting a handler sets the mark and then grants the wish, so declaring and connecting
 * can come in either order.
 */
#include "framework/comandos.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "framework/exception_guard.h"

namespace pp {

namespace {

const char* const kHandler = "pp_comandoComHandler";
const char* const kBotao = "pp_comandoBotao";
const char* const kDeclarado = "pp_comandoDeclarado";
const char* const kQuerHabilitado = "pp_comandoQuerHabilitado";

// Keeps a declared button without a handler disabled; remembers that its
// rules wanted it enabled, so that connecting the handler enables it.
class GuardaComando : public QObject {
public:
    using QObject::QObject;

protected:
    // setEnabled(false) sends another EnabledChange from inside this call. That pass finds the
    // widget disabled and without a handler, takes neither branch, and so ends the recursion with
    // the wish intact.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isEnabled() && !temHandler(w)) {
                w->setProperty(kQuerHabilitado, true);
                w->setEnabled(false);
            } else if (!w->isEnabled() && temHandler(w)) {
                w->setProperty(kQuerHabilitado, false);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Handles the state a command already has, since the watchers react only to later changes.
void bloqueiaSeSemHandler(QObject* comando) {
    if (temHandler(comando)) return;
    if (auto* w = qobject_cast<QWidget*>(comando)) {
        if (w->isEnabled()) {
            w->setProperty(kQuerHabilitado, true);
            w->setEnabled(false);
        }
    } else if (auto* a = qobject_cast<QAction*>(comando)) {
        if (a->isEnabled()) {
            a->setProperty(kQuerHabilitado, true);
            a->setEnabled(false);
        }
    }
}

// Without a recorded wish the command stays as its rules left it: connecting a handler does not
// enable it by itself.
void liberaSeQueria(QObject* comando) {
    if (!comando->property(kQuerHabilitado).toBool()) return;
    comando->setProperty(kQuerHabilitado, false);
    if (auto* w = qobject_cast<QWidget*>(comando)) w->setEnabled(true);
    if (auto* a = qobject_cast<QAction*>(comando)) a->setEnabled(true);
}

}  // namespace

void conectaComando(QAbstractButton* comando, QObject* contexto, std::function<void()> handler) {
    if (!handler) return;
    QObject::connect(comando, &QAbstractButton::clicked, contexto, guard(std::move(handler)));
    // The mark must come before liberaSeQueria: enabling a declared button wakes its watcher,
    // which would find no handler and disable it again.
    comando->setProperty(kHandler, true);
    liberaSeQueria(comando);
}

void conectaComando(QAction* comando, QObject* contexto, std::function<void()> handler) {
    if (!handler) return;
    QObject::connect(comando, &QAction::triggered, contexto, guard(std::move(handler)));
    comando->setProperty(kHandler, true);
    liberaSeQueria(comando);
}

void desconectaComando(QAbstractButton* comando, QObject* contexto) {
    QObject::disconnect(comando, SIGNAL(clicked(bool)), contexto, nullptr);
    comando->setProperty(kHandler, false);
    bloqueiaSeSemHandler(comando);
}

void vinculaItemAoBotao(QAction* item, QAbstractButton* botao) {
    item->setProperty(kBotao, QVariant::fromValue<QObject*>(botao));
}

// The command's own mark is tried first, then the linked button's, read afresh at each call, so
// the answer for an item follows its button. Null counts as no handler.
bool temHandler(const QObject* comando) {
    if (!comando) return false;
    if (comando->property(kHandler).toBool()) return true;
    const QObject* botao = comando->property(kBotao).value<QObject*>();
    return botao && botao->property(kHandler).toBool();
}

void declaraComando(QObject* comando) {
    // A second declaration ends here, so a command does not get two watchers.
    if (!comando || comando->property(kDeclarado).toBool()) return;
    comando->setProperty(kDeclarado, true);
    if (auto* w = qobject_cast<QWidget*>(comando)) {
        w->installEventFilter(new GuardaComando(w));
    } else if (auto* a = qobject_cast<QAction*>(comando)) {
        QPointer<QAction> p = a;
        // An action is no widget and gets no EnabledChange event, so its signal is watched
        // instead. Disabling it here emits the signal again with on false, which ends the
        // recursion.
        QObject::connect(a, &QAction::enabledChanged, a, [p](bool on) {
            if (p && on && !temHandler(p)) {
                p->setProperty(kQuerHabilitado, true);
                p->setEnabled(false);
            }
        });
    }
    bloqueiaSeSemHandler(comando);
}

namespace {
QList<QAction*> acoesDaTela(QWidget* tela) {
    QList<QAction*> acoes = tela->actions();
    // The same action can sit in several menus, hence the contains test. Separators and submenu
    // openers run nothing themselves.
    for (QMenu* m : tela->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (!a->isSeparator() && !a->menu() && !acoes.contains(a)) acoes.append(a);
    return acoes;
}
}  // namespace

void declaraComandos(QWidget* tela, QWidget* toolbar) {
    for (QAbstractButton* b : toolbar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) declaraComando(b);
    for (QAction* a : acoesDaTela(tela)) declaraComando(a);
}

QStringList comandosSemHandler(QWidget* tela, QWidget* toolbar) {
    QStringList nomes;
    // isVisibleTo asks whether the button would show if the screen did, so this also works before
    // the screen is shown.
    for (QAbstractButton* b : toolbar->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->isVisibleTo(tela) && b->isEnabled() && !temHandler(b)) nomes << b->objectName();
    for (QAbstractButton* b : tela->findChildren<QAbstractButton*>())
        if (b->property(kDeclarado).toBool() && b->parent() != toolbar && b->isVisibleTo(tela) && b->isEnabled() &&
            !temHandler(b))
            nomes << b->objectName();
    for (QAction* a : acoesDaTela(tela))
        if (a->isVisible() && a->isEnabled() && !temHandler(a)) nomes << a->objectName();
    return nomes;
}

}  // namespace pp
