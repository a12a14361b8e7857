#pragma once
// Checks that run when the user leaves a field. A check that fails (shows
// its message and raises, usually EAbort through abortaCampo) puts the focus
// back into the field and stops the command that was about to run: the click
// that took the focus away is swallowed, and commands started from toolbar
// buttons or keys run ExecutaOnExit first, which raises the same failure.
#include <QString>
#include <functional>

#include "framework/messages.h"

class QWidget;

namespace pp {

using ExitHandler = std::function<void(QWidget* sender)>;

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
[[noreturn]] void abortaCampo(const QString& text, const QString& caption = QString(),
                              MsgIcon icon = MsgIcon::Warning, QWidget* campo = nullptr);

// Hook that commits an editor's pending text into its bound field; the data
// bindings install theirs. Unset: committing relies on the focus change.
void setCommitEditorHook(std::function<void(QWidget* editor)> hook);

}  // namespace pp
