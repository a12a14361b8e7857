#pragma once
// Numeric entry field: accepts only what can form a number, keeps a fixed
// number of decimals, shows thousands separators while it is not being
// edited, and refuses to lose the focus while its value is outside an
// optional range. Separators follow the session locale (QLocale()).
#include <QLineEdit>
#include <functional>

#include "framework/field_exit.h"

namespace pp {

class TNumEdit : public QLineEdit, public RecusaSaida {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The number read from the text: its digits and its first decimal
    // separator; a leading "-" makes a non-zero number negative.
    double Value() const;
    void setValue(double value);

    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);  // 0..255, as a byte

    // Alignment is the line edit's own (right by default); it also places
    // the unfocused display.
    bool ShowSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);

    // Allowed range, bounds included; checked only when one of them is not 0.
    double MinValue() const { return minValue_; }
    void setMinValue(double v) { minValue_ = v; }
    double MaxValue() const { return maxValue_; }
    void setMaxValue(double v) { maxValue_ = v; }
    bool InRange() const;
    // Out of range while shown: leaving it is refused before anything else
    // runs (no field write, no exit check).
    bool recusaSaida() const override;

    // Called when the focus is about to leave with a value out of range;
    // a beep when unset.
    std::function<void(TNumEdit* sender)> OnOutOfRange;

    // What the control paints while it has no focus.
    QString DisplayText() const;
    // The system's decimal separator (of the session locale).
    static QChar DecimalSeparator();

signals:
    // The focus left the control and the exit went ahead (the range check
    // passed): the place for a form's exit handler.
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QString fixedText(double value) const;
    // Out of range: tells the owner and selects all; the caller keeps the focus.
    void refuseExit();
    void toggleSign();
    void typeDecimalSeparator(bool wholeSelected);

    int decimals_ = 2;
    bool showSeparator_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
    bool selectOnClick_ = false;
    bool refocusing_ = false;
};

}  // namespace pp
