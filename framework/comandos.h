#pragma once
// Commands of a screen (toolbar buttons and menu items) and their handlers.
// A handler is connected through conectaComando, which marks the command as
// one that does something; once a screen declares its commands
// (declaraComandos), a command without a handler cannot be enabled whatever
// its state rules say: it stays disabled, with its hint, until the handler
// that builds it is connected. comandosSemHandler lists the visible, enabled
// commands of a screen that have none (a screen's tests walk them).
#include <QStringList>
#include <functional>

class QAbstractButton;
class QAction;
class QObject;
class QWidget;

namespace pp {

void conectaComando(QAbstractButton* comando, QObject* contexto, std::function<void()> handler);
void conectaComando(QAction* comando, QObject* contexto, std::function<void()> handler);
// A menu item that clicks `botao` has a handler exactly when the button has.
void vinculaItemAoBotao(QAction* item, QAbstractButton* botao);
bool temHandler(const QObject* comando);
// Takes back the handlers `contexto` connected to a button (a screen whose
// own command replaces the base's, still to be built).
void desconectaComando(QAbstractButton* comando, QObject* contexto);

// Declares every toolbar button (children of `toolbar`) and every menu item
// of `tela` as its commands: from now on a command without a handler stays
// disabled.
void declaraComandos(QWidget* tela, QWidget* toolbar);
// Declares one more command (a button outside the toolbar).
void declaraComando(QObject* comando);

// Names of the visible, enabled commands of `tela` without a handler.
QStringList comandosSemHandler(QWidget* tela, QWidget* toolbar);

}  // namespace pp
