#pragma once
// Base of the small modal dialogs with an OK and a Cancel button. The form
// previews keys: Enter moves to the next control (to the next column in a
// data grid) instead of closing the dialog.
#include "framework/C_Form5.h"

namespace pp {

class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2 = nullptr;  // "&OK"
    QToolButton* SpeedButton1 = nullptr;  // "&Cancela"

    // Both take the focus from every control first, so that an editor
    // bound to data writes its pending text, then close the dialog.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    // Leaves no control focused (pending edits are written).
    void RemoveFocus();
};

}  // namespace pp
