/*
 * Supplies the message boxes and dialogs of the widget layer and registers itself as the default
 * Messages implementation during static initialization. Callers reach it through the Messages
 * interface, with no setup call of their own. Each function opens a modal dialog, waits for the
 * user and converts the outcome to the interface's types.
 */
#include "framework/widget_messages.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace pp {

namespace {
// The widget implementation is the default wherever the widget layer is linked.
WidgetMessages widgetMessages;
// The comma expression exists for its first half: initializing this constant performs the
// registration. widgetMessages must stay declared above it, since objects in one file are
// initialized in order.
[[maybe_unused]] const bool registered = (Messages::setDefault(&widgetMessages), true);
}  // namespace

MsgResult WidgetMessages::show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                               QWidget* parent) {
    // Without a given parent the active window is used, so the box stays in front of the window
    // the user is working in.
    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        // QMessageBox starts without an icon, so nothing needs setting.
        case MsgIcon::None:
            break;
    }
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    // The default branch makes a result other than Yes, No or Ok count as Cancel, so an unexpected
    // closing is not taken as consent.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Ok:
            return MsgResult::Ok;
        default:
            return MsgResult::Cancel;
    }
}

// The dialog remains the caller's; only its result code is returned.
int WidgetMessages::execDialog(QDialog* dialog) { return dialog->exec(); }

QString WidgetMessages::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                     const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // the overwrite question belongs to the caller
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Completes a name typed without an extension, so the returned path may differ from what the
    // user typed.
    dialog.setDefaultSuffix(defaultSuffix);
    // An empty result means that no file was chosen; nothing is created or written here.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace pp
