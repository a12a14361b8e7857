#pragma once
// Checks that run when the user leaves a field. A check that fails (shows
// its message and raises, usually EAbort through abortaCampo) puts the focus
// back into the field and stops the command that was about to run: the click
// that took the focus away is swallowed, and commands started from toolbar
// buttons or keys run ExecutaOnExit first, which raises the same failure.
#include <QString>
#include <functional>

#include "core/messages.h"

class QLineEdit;
class QWidget;

namespace pp {

using ExitHandler = std::function<void(QWidget* sender)>;

// A control that can refuse to be left (a numeric edit outside its range):
// while it refuses, leaving it writes nothing into its field and runs no
// exit check; the control itself keeps the focus.
class RecusaSaida {
public:
    virtual ~RecusaSaida() = default;
    virtual bool recusaSaida() const = 0;
};
bool saidaRecusada(const QWidget* editor);

// While one lives, a failing exit check of a control being left is ignored:
// nothing is shown and the focus goes on (the Enter key of the small dialogs).
class IgnoraFalhasSaida {
public:
    IgnoraFalhasSaida();
    ~IgnoraFalhasSaida();
    IgnoraFalhasSaida(const IgnoraFalhasSaida&) = delete;
    IgnoraFalhasSaida& operator=(const IgnoraFalhasSaida&) = delete;
    static bool ativo();
};

// Attaches (or, with an empty handler, removes) the exit check of `editor`.
void setOnExit(QWidget* editor, ExitHandler handler);
bool temOnExit(const QWidget* editor);

// Runs the exit check of `editor` once, as if the user had left it (a search
// that wrote a new code runs it this way). Failures propagate.
void executaSaida(QWidget* editor);

// Commits the focused control's pending text into its field (by taking the
// focus away), runs its exit check exactly once and gives the focus back,
// whatever the check did. A failure of the check propagates to the caller,
// which therefore stops. `form` limits this to the controls of one window.
void ExecutaOnExit(QWidget* form);

// For checks: shows the message and aborts silently. `campo`, when given,
// receives the focus.
[[noreturn]] void abortaCampo(const QString& text, const QString& caption = QString(), MsgIcon icon = MsgIcon::Warning,
                              QWidget* campo = nullptr);

// Takes the focus off every control of `form` as a user leaving the field
// does: the pending text is written and the exit check runs once; a failure
// puts the focus back and propagates (the caller's command stops).
void retiraFoco(QWidget* form);

// Writes an editor's typed text into its field through the data bindings
// (objects under the editor's window) that show it; failures propagate.
void gravaTextoPendente(QWidget* editor);

// Writes `text` into a line edit and, when it is bound, into its field
// (putting the dataset into edit), as a search that chose a code does.
void escreveNoCampo(QLineEdit* editor, const QString& text);

}  // namespace pp
