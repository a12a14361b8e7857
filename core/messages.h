#pragma once
// The one way the module talks to the user: message boxes, questions,
// modal dialogs and file dialogs. Forms never call QMessageBox statics;
// tests install a scripted double (tests/support/scripted_messages.h).
#include <QString>

class QDialog;
class QWidget;

namespace pp {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

class Messages {
public:
    virtual ~Messages();

    virtual MsgResult show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                           QWidget* parent) = 0;
    // Shows a dialog modally and returns its result code (QDialog::Accepted...).
    virtual int execDialog(QDialog* dialog) = 0;
    // Save dialog: the chosen path, empty when cancelled. The default suffix
    // is added to a name typed without extension.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& defaultSuffix) = 0;

    // The installed implementation (the default one unless a test set another).
    static Messages& instance();
    // Installs `messages` (not owned); nullptr puts the default one back.
    static void install(Messages* messages);
    // The default implementation (the widget one registers itself when the
    // widget layer is linked in).
    static void setDefault(Messages* messages);

    static void information(const QString& text, const QString& caption = QString());
    static void warning(const QString& text, const QString& caption = QString());
    static void error(const QString& text, const QString& caption = QString());
    static MsgResult question(const QString& text, MsgButtons buttons = MsgButtons::YesNo,
                              const QString& caption = QString());
    static int exec(QDialog* dialog) { return instance().execDialog(dialog); }
};


}  // namespace pp
