/*
 * The static helpers send each message to one current Messages object, either the installed one or
 * a built-in widget implementation. They fill in an empty caption according to the icon and pass
 * the active window as parent. The widget implementation translates the icon and button choices
 * into a QMessageBox, blocks until the user answers, and translates the answer back.
 */
#include "framework/messages.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace pp {

namespace {
// Not owned: nothing here deletes it, so an installed object must stay alive until it is replaced
// or null is installed.
Messages* installed = nullptr;

// Only used when the caller gives no caption; an icon without a case of its own yields a null
// string.
QString defaultCaption(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QStringLiteral("Informação");
        case MsgIcon::Warning:
            return QStringLiteral("Atenção");
        case MsgIcon::Error:
            return QStringLiteral("Erro");
        case MsgIcon::Question:
            return QStringLiteral("Confirmação");
        default:
            return QString();
    }
}
}  // namespace

Messages::~Messages() = default;

Messages& Messages::instance() {
    // Built on the first call and kept until the program ends, even if another object is installed
    // by then.
    static WidgetMessages widgets;
    return installed ? *installed : widgets;
}

// Installing null brings the widget implementation back.
void Messages::install(Messages* messages) { installed = messages; }

void Messages::information(const QString& text, const QString& caption) {
    instance().show(text, caption.isEmpty() ? defaultCaption(MsgIcon::Information) : caption, MsgIcon::Information,
                    MsgButtons::Ok, QApplication::activeWindow());
}

void Messages::warning(const QString& text, const QString& caption) {
    instance().show(text, caption.isEmpty() ? defaultCaption(MsgIcon::Warning) : caption, MsgIcon::Warning,
                    MsgButtons::Ok, QApplication::activeWindow());
}

void Messages::error(const QString& text, const QString& caption) {
    instance().show(text, caption.isEmpty() ? defaultCaption(MsgIcon::Error) : caption, MsgIcon::Error, MsgButtons::Ok,
                    QApplication::activeWindow());
}

// The possible answers depend on the buttons offered, so a caller should compare with the one that
// permits the action and treat the rest as refusal.
MsgResult Messages::question(const QString& text, MsgButtons buttons, const QString& caption) {
    return instance().show(text, caption.isEmpty() ? defaultCaption(MsgIcon::Question) : caption, MsgIcon::Question,
                           buttons, QApplication::activeWindow());
}

MsgResult WidgetMessages::show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                               QWidget* parent) {
    QMessageBox box(parent);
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
        // No icon is set, so the box shows its text alone.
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
    // Esc or the window's close button counts as the box's escape button: Ok when it stands alone,
    // No for Yes/No, and Cancel where it is offered.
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

// Blocks until the dialog is closed and hands back its result code unchanged.
int WidgetMessages::execDialog(QDialog* dialog) { return dialog->exec(); }

QString WidgetMessages::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                     const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // the overwrite question belongs to the caller
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The suffix is added only to a name typed without an extension.
    dialog.setDefaultSuffix(defaultSuffix);
    // Cancelling gives a null string, so callers test for an empty path before they write.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace pp
