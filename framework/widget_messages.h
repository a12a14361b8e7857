#pragma once
// The real message interface: QMessageBox, QDialog::exec, QFileDialog. A box
// without a parent belongs to the active window.
#include "core/messages.h"

namespace pp {

class WidgetMessages : public Messages {
public:
    MsgResult show(const QString& text, const QString& caption, MsgIcon icon, MsgButtons buttons,
                   QWidget* parent) override;
    int execDialog(QDialog* dialog) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& defaultSuffix) override;
};

}  // namespace pp
