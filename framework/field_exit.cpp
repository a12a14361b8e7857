/*
 * Runs a check when the user leaves an editor and brings the focus back if the check throws.
 * setOnExit() attaches a FieldExit event filter to the editor; on focus-out it commits the pending
 * text, calls the handler and, on failure, arms a ClickBlocker, queues the return of the focus and
 * reports the exception. Commands that must not run over an unchecked field use ExecutaOnExit() or
 * retiraFoco(), which do the same steps directly and let the exception reach the caller.
 */
#include "framework/field_exit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "framework/data_bindings.h"
#include "core/dataset.h"
#include "framework/exception_guard.h"
#include "platform/db_error.h"

namespace pp {

namespace {

// Swallows the mouse click that was taking the focus away from a field whose
// check failed. It lives only while that click is being delivered: when no
// press follows in the same turn of the event loop (Tab, a key), it goes.
class ClickBlocker : public QObject {
public:
    // At most one blocker exists at a time. The zero timer removes it if no press came; once a
    // press was swallowed it stays until the release, so that no widget sees half a click.
    static void arm() {
        if (current) return;
        current = new ClickBlocker;
        qApp->installEventFilter(current);
        QTimer::singleShot(0, current, [] {
            if (current && !current->sawPress_) current->finish();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                sawPress_ = true;
                return true;
            case QEvent::MouseButtonRelease:
                if (sawPress_) {
                    finish();
                    return true;
                }
                return false;
            default:
                return QObject::eventFilter(watched, event);
        }
    }

private:
    // Clearing current lets a later failure arm a new blocker. The deletion is deferred because
    // this can run inside the object's own eventFilter().
    void finish() {
        qApp->removeEventFilter(this);
        current = nullptr;
        deleteLater();
    }
    bool sawPress_ = false;
    static ClickBlocker* current;
};
ClickBlocker* ClickBlocker::current = nullptr;

const char* const FilterName = "pp_fieldExit";

// A counter rather than a flag, so nested IgnoraFalhasSaida objects work: failures count again
// only when the last one is destroyed.
int ignorandoFalhas = 0;

// A child of its editor, so it is destroyed along with it. The object name is what of() searches
// by, and setOnExit() keeps it to one per editor.
class FieldExit : public QObject {
public:
    FieldExit(QWidget* editor, ExitHandler handler) : QObject(editor), handler_(std::move(handler)), editor_(editor) {
        setObjectName(QString::fromLatin1(FilterName));
        editor->installEventFilter(this);
    }

    static FieldExit* of(const QWidget* editor) {
        return editor ? editor->findChild<FieldExit*>(QString::fromLatin1(FilterName), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }

    ExitHandler handler_;
    bool suspended = false;  // ExecutaOnExit runs the check itself
    bool running = false;    // the check is showing its message

    // The message shown by a check takes the focus away and would trigger the check again; running
    // blocks that. The Reset guard clears it even when the handler throws, which is the normal way
    // for a check to fail.
    void run() {
        running = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{running};
        handler_(editor_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == editor_ && event->type() == QEvent::FocusOut && !suspended && !running)
            focusLeft(static_cast<QFocusEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    void focusLeft(QFocusEvent* event) {
        // Switching windows or opening a pop-up is not leaving the field.
        const Qt::FocusReason reason = event->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
        if (!editor_->isVisible()) return;  // the form is closing
        QWidget* next = QApplication::focusWidget();
        // Focus moving to another window, such as a dialog, does not count as leaving the field.
        if (next && next->window() != editor_->window()) return;
        if (saidaRecusada(editor_)) return;  // the control keeps the focus: no exit
        try {
            // The check reads the field: what was typed goes in first.
            gravaTextoPendente(editor_);
            run();
        } catch (...) {
            // While failures are being ignored, the focus simply moves on, with no message and no
            // swallowed click.
            if (IgnoraFalhasSaida::ativo()) return;
            ClickBlocker::arm();
            QPointer<QWidget> ed = editor_;
            // The focus change is still under way here, so giving the focus back waits for the
            // event loop. By then the editor may be gone, hidden or disabled, hence the tests.
            QTimer::singleShot(0, editor_, [ed] {
                if (ed && ed->isVisible() && ed->isEnabled()) ed->setFocus(Qt::OtherFocusReason);
            });
            handleException(std::current_exception());
        }
    }

    QWidget* editor_;
};

}  // namespace

IgnoraFalhasSaida::IgnoraFalhasSaida() { ++ignorandoFalhas; }
IgnoraFalhasSaida::~IgnoraFalhasSaida() { --ignorandoFalhas; }
bool IgnoraFalhasSaida::ativo() { return ignorandoFalhas > 0; }

bool saidaRecusada(const QWidget* editor) {
    const auto* r = dynamic_cast<const RecusaSaida*>(editor);
    return r && r->recusaSaida();
}

// An empty handler removes the check; a second handler replaces the first instead of adding to it.
void setOnExit(QWidget* editor, ExitHandler handler) {
    FieldExit* fe = FieldExit::of(editor);
    if (!handler) {
        delete fe;
        return;
    }
    if (fe)
        fe->handler_ = std::move(handler);
    else
        new FieldExit(editor, std::move(handler));
}

bool temOnExit(const QWidget* editor) { return FieldExit::of(editor) != nullptr; }

// Runs the check without committing pending text first, and lets its exceptions through to the
// caller. A check already running is not started again.
void executaSaida(QWidget* editor) {
    if (FieldExit* fe = FieldExit::of(editor)) {
        if (fe->running) return;
        fe->run();
    }
}

namespace {
// Returns quietly when nothing has the focus or it lies in another window; a null form accepts any
// window. Otherwise it returns only if the check passed, so a caller can carry on with its command
// after it.
void saiDoCampo(QWidget* form, bool devolveFoco) {
    QPointer<QWidget> focused = QApplication::focusWidget();
    if (!focused || (form && focused->window() != form->window())) return;
    QPointer<FieldExit> fe = FieldExit::of(focused);
    // clearFocus() below sends a focus-out, which would run the check in the event filter and
    // swallow its exception there. Suspending the filter leaves the check to the explicit run(),
    // whose exception can stop the command.
    if (fe) fe->suspended = true;
    bool ok = false;
    struct Restore {
        QPointer<QWidget>& w;
        QPointer<FieldExit>& f;
        bool devolve;
        bool& ok;
        // Runs on success and on failure alike. With devolveFoco false the focus stays cleared
        // after success, but a failure still puts the user back in the field. The QPointers cover
        // an editor destroyed by its own check.
        ~Restore() {
            if (f) f->suspended = false;
            if ((devolve || !ok) && w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
                w->setFocus(Qt::OtherFocusReason);
        }
    } restore{focused, fe, devolveFoco, ok};
    // Leaving the control writes its text into the field.
    focused->clearFocus();
    // A control that refuses to be left stops the command before anything runs.
    if (saidaRecusada(focused)) throw EAbort();
    gravaTextoPendente(focused);
    if (fe && !fe->running) fe->run();
    ok = true;
}
}  // namespace

void ExecutaOnExit(QWidget* form) { saiDoCampo(form, true); }

void retiraFoco(QWidget* form) { saiDoCampo(form, false); }

// Looks through the whole window, since the bindings object need not be an ancestor of the editor,
// and commits only where text is waiting.
void gravaTextoPendente(QWidget* editor) {
    if (!editor) return;
    for (DataBindings* b : editor->window()->findChildren<DataBindings*>())
        if (b->isBound(editor) && b->hasPending(editor)) b->commit(editor);
}

void escreveNoCampo(QLineEdit* editor, const QString& text) {
    // A field the user could not type into is not written by a search either.
    if (editor->isReadOnly() || !editor->isEnabled()) throw EAbort();
    // All bindings are checked before anything is written, so a refusal by one of them leaves both
    // the editor and the fields unchanged.
    for (DataBindings* b : editor->window()->findChildren<DataBindings*>()) {
        if (!b->isBound(editor)) continue;
        const Field* f = b->fieldOf(editor);
        if (b->readOnly() || !b->escritaPermitida() || (f && (f->readOnly() || !f->dataset().canModify())))
            throw EAbort();
    }
    editor->setText(text);
    for (DataBindings* b : editor->window()->findChildren<DataBindings*>()) {
        Field* f = b->isBound(editor) ? b->fieldOf(editor) : nullptr;
        if (!f) continue;
        Dataset& ds = f->dataset();
        // A dataset already being edited or inserted into keeps its state; only one at rest is put
        // into edit mode.
        if (!ds.editing()) ds.edit();
        f->setText(text);
    }
}

// Never returns: after the message it throws EAbort, which handleException() drops, so the user
// sees one message and the calling code stops. Thrown from an exit check, it also makes
// focusLeft() bring the focus back.
void abortaCampo(const QString& text, const QString& caption, MsgIcon icon, QWidget* campo) {
    const QString cap = caption.isEmpty() ? QStringLiteral("Atenção") : caption;
    switch (icon) {
        case MsgIcon::Error:
            Messages::error(text, cap);
            break;
        case MsgIcon::Information:
            Messages::information(text, cap);
            break;
        default:
            Messages::warning(text, cap);
            break;
    }
    if (campo && campo->isVisible() && campo->isEnabled()) campo->setFocus(Qt::OtherFocusReason);
    throw EAbort();
}

}  // namespace pp
