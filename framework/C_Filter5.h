#pragma once
// Base of the small modal dialogs with an OK and a Cancel button. The form
// previews keys: Enter moves to the next control (to the next column in a
// grid) instead of closing the dialog.
#include <QDialog>

class QKeyEvent;
class QToolButton;
class QWidget;

namespace pp {

class TFilter5 : public QDialog {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);
    ~TFilter5() override;

    QToolButton* SpeedButton2 = nullptr;  // "&OK"
    QToolButton* SpeedButton1 = nullptr;  // "&Cancela"
    // Where descendants place their controls (below the tool bar).
    QWidget* ClientArea = nullptr;

public slots:
    // Both take the focus from every control first, so that an editor
    // bound to data writes its pending text, then close the dialog.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    // Key preview: runs before the focused control sees the key; true
    // swallows it.
    virtual bool FormKeyPress(QKeyEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Leaves no control focused (the pending edits are written).
    void RemoveFocus();

private:
    bool previewing_ = false;
};

// The Enter rule of small dialogs and simple forms: in a table view the
// current cell moves one column to the right (from the last back to the
// first); elsewhere the focus moves to the next control. An error raised by
// a control's exit while moving is ignored. Returns whether the key was used.
bool MoveOnEnter(QWidget* form);

}  // namespace pp
