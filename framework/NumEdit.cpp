/*
 * Edits a number as plain text and works the value out of that text whenever it is asked for, so
 * no separate number has to be kept in step. Key presses are filtered to keep the text numeric and
 * within the decimals; on gaining the focus it is rewritten in fixed form. Without the focus,
 * paintEvent draws a grouped version and leaves the text untouched. Leaving by Tab or by any other
 * change of focus goes through the range check, and a refusal takes the focus back.
 */
#include "framework/NumEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace pp {

namespace {
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(fixedText(0));
}

// QLocale gives the separator as a string; the editing code compares single characters, so only
// the first one counts.
QChar TNumEdit::DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

// Skips any character that does not count, so with a comma as separator "-1.234,50" is collected
// as "1234.50" and gives -1234.5. Empty text, or a lone "-", gives 0.
double TNumEdit::Value() const {
    const QString t = text();
    const QChar sep = DecimalSeparator();
    QString kept;
    bool separatorSeen = false;
    for (const QChar c : t) {
        if (isAsciiDigit(c)) {
            kept += c;
        } else if (c == sep && !separatorSeen) {
            kept += u'.';
            separatorSeen = true;
        }
    }
    // Completes a half-typed number: "," is collected as ".", then becomes "0." and finally "0.0".
    if (kept.startsWith(u'.')) kept.prepend(u'0');
    if (kept.endsWith(u'.')) kept += u'0';
    bool ok = false;
    double v = kept.toDouble(&ok);
    if (!ok) v = 0;
    if (t.startsWith(u'-') && v != 0) v = -v;
    return v;
}

QString TNumEdit::fixedText(double value) const {
    if (value == 0) value = 0;  // no "-0,00"
    QString s = QString::number(value, 'f', decimals_);
    const QChar sep = DecimalSeparator();
    if (sep != u'.') s.replace(u'.', sep);
    return s;
}

void TNumEdit::setValue(double value) {
    setText(fixedText(value));
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals) {
    // The value is read before the decimals change, then written back with the new number of them.
    const double v = Value();
    decimals_ = std::clamp(decimals, 0, 255);
    setValue(v);
}

void TNumEdit::setShowSeparator(bool show) {
    showSeparator_ = show;
    update();
}

bool TNumEdit::InRange() const {
    // Both bounds at 0 mean no limit. Once either is set both apply, so a range of 5 and up also
    // needs a maximum.
    if (minValue_ == 0 && maxValue_ == 0) return true;
    const double v = Value();
    return v >= minValue_ && v <= maxValue_;
}

QString TNumEdit::DisplayText() const {
    double v = Value();
    if (v == 0) v = 0;
    if (!showSeparator_) return fixedText(v);
    QLocale locale;
    // Shows thousands separators even where the session locale is set to leave them out; 1234.5
    // appears as "1.234,50" in a Brazilian locale.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(v, 'f', decimals_);
}

// The caret moves with the digits: at 3 in "12,00" it goes to 4 in "-12,00". A zero gets no sign.
void TNumEdit::toggleSign() {
    const int pos = cursorPosition();
    QString t = text();
    if (t.startsWith(u'-')) {
        t.remove(0, 1);
        setText(t);
        setCursorPosition(std::max(0, pos - 1));
    } else if (Value() != 0) {
        setText(u'-' + t);
        setCursorPosition(pos + 1);
    }
}

void TNumEdit::typeDecimalSeparator(bool wholeSelected) {
    const QChar sep = DecimalSeparator();
    const QString t = text();
    const int existing = t.indexOf(sep);
    // A number has one separator, so typing it again just moves the caret behind the existing one.
    if (existing >= 0 && !wholeSelected) {
        deselect();
        setCursorPosition(existing + 1);
        return;
    }
    if (!wholeSelected) {
        // Only as many digits as the decimals may follow the new separator.
        const int pos = cursorPosition();
        // With 2 decimals and the caret at 2 in "12345", the text is cut to "1234" and the insert
        // below makes "12,34".
        setText(t.left(pos + decimals_));
        setCursorPosition(pos);
    }
    insert(QString(sep));
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const bool backspace = key == Qt::Key_Backspace;
    const QString typed = event->text();
    // Keys that type nothing (moving the caret, Delete, Enter, Esc, Tab)
    // keep their usual meaning.
    if (!backspace && (typed.isEmpty() || key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter ||
                       key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar sep = DecimalSeparator();
    QChar c = backspace ? QChar(u'\b') : typed.at(0);
    // Comma and point both stand for the session's separator, so the keypad works in any locale.
    if (c == u',' || c == u'.') c = sep;
    const bool allowed = isAsciiDigit(c) || c == u'-' || backspace || (c == sep && decimals_ > 0);
    if (!allowed || (typed.size() > 1 && !backspace)) {
        QApplication::beep();
        return;
    }
    const QString t = text();
    const int pos = cursorPosition();
    const bool selected = hasSelectedText();
    const bool wholeSelected = selected && selectedText() == t;
    if (c != u'-' && !selected && pos == 0 && t.startsWith(u'-')) {
        QApplication::beep();  // nothing goes in front of the sign
        return;
    }
    if (c == u'-') {
        // Over a full selection the minus starts a new number; toggleSign would only flip the old
        // one, or do nothing on zero.
        if (wholeSelected)
            insert(QStringLiteral("-"));
        else
            toggleSign();
        return;
    }
    if (c == sep) {
        typeDecimalSeparator(wholeSelected);
        return;
    }
    if (backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A digit: the decimals are full when the caret is after the separator.
    const int sepAt = t.indexOf(sep);
    // Full decimals are overwritten rather than extended. With 2 decimals in "1,23", a 9 typed at
    // the end beeps; typed right after the comma, it drops the 3 and gives "1,92".
    if (sepAt >= 0 && !selected && pos > sepAt && t.size() - sepAt - 1 >= decimals_) {
        if (pos >= t.size()) {
            QApplication::beep();
            return;
        }
        setText(t.left(t.size() - 1));
        setCursorPosition(pos);
    }
    insert(QString(c));
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After a refused exit the text stays exactly as typed, so the user can correct it.
    if (!refocusing_) setText(fixedText(Value()));
    selectAll();
    // A click gives the focus first and delivers the press afterwards, which would undo the
    // selection. The flag makes mousePressEvent select all again, once; later clicks place the
    // caret normally.
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectOnClick_) {
        selectOnClick_ = false;
        selectAll();
    }
}

void TNumEdit::refuseExit() {
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        QApplication::beep();
    selectAll();
}

bool TNumEdit::focusNextPrevChild(bool next) {
    if (!InRange()) {
        refuseExit();  // Tab stays here
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

// A hidden control never holds the user back, since its value could not be corrected.
bool TNumEdit::recusaSaida() const { return isVisible() && !InRange(); }

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Switching windows or opening a menu is no exit.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    if (recusaSaida()) {
        // Refused before the line edit finishes its editing: nothing that
        // listens to the end of an edit sees the value.
        refuseExit();
        // setFocus leads back into focusInEvent, and the flag tells it that this is a return and
        // not a fresh entry.
        refocusing_ = true;
        setFocus(Qt::OtherFocusReason);
        refocusing_ = false;
        selectAll();
        return;
    }
    // The line edit ends its editing first, so listeners to editingFinished run before those to
    // exited.
    QLineEdit::focusOutEvent(event);
    update();
    emit exited();
}

// While focused, the line edit draws its own text, caret and selection. Otherwise only the frame
// and DisplayText are drawn, so the grouping never gets into text() or Value().
void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins m = textMargins();
    r = r.marginsRemoved(m).adjusted(2, 0, -2, 0);
    if (alignment() & Qt::AlignRight) r.adjust(0, 0, -1, 0);
    painter.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(Qt::gray));
    painter.setFont(font());
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    painter.drawText(r, int(horizontal | Qt::AlignVCenter), DisplayText());
}

}  // namespace pp
