/*
 * Sends a field's reads and writes to its dataset, which holds the row values; the Field itself
 * keeps metadata. Reads fetch the active value anew on each call and then convert it, so nothing
 * is cached here. Writes convert the value first and pass the result to storeValue, so a value
 * that does not convert throws before the dataset is asked to store it.
 */
#include "core/field.h"

#include <QDate>
#include <QDateTime>

#include "core/dataset.h"
#include "core/display_format.h"
#include "core/field_values.h"
#include "platform/result.h"

namespace pp {

Field::Field(Dataset* dataset, QString name, FieldKind kind, db::FieldType type)
    : dataset_(dataset), name_(std::move(name)), kind_(kind), type_(type) {}

bool Field::isNumeric() const { return type_ == db::FieldType::Integer || type_ == db::FieldType::Float; }

// Screens showing the field redraw it (a format set in afterOpen shows at once).
void Field::setDisplayFormat(const QString& format) {
    // An equal format returns here, so repeating a setting sends no layoutChanged; the other
    // setters below follow the same pattern.
    if (displayFormat_ == format) return;
    displayFormat_ = format;
    dataset_->layoutChanged(*this);
}

void Field::setDisplayLabel(const QString& label) {
    if (label_ == label) return;
    label_ = label;
    dataset_->layoutChanged(*this);
}

void Field::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    dataset_->layoutChanged(*this);
}

void Field::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    dataset_->layoutChanged(*this);
}

QVariant Field::value() const { return dataset_->activeValue(*this); }
QVariant Field::oldValue() const { return dataset_->activeOldValue(*this); }

bool Field::isNull() const {
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

QString Field::asString() const { return fieldvalues::plainText(value()); }

long long Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull()) return 0;
    // A double goes to the nearest whole number, so 2.6 gives 3. A text that is not a whole number
    // gives 0, because toLongLong is called without its success flag.
    if (v.metaType().id() == QMetaType::Double) return qRound64(v.toDouble());
    return v.toLongLong();
}

double Field::asFloat() const {
    const QVariant v = value();
    return v.isNull() ? 0.0 : v.toDouble();
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (v.isNull()) return false;
    if (v.metaType().id() == QMetaType::QString) {
        // Case and outer blanks do not matter, so " s " is true; a text outside this list, such as
        // "2", is false.
        const QString s = v.toString().trimmed().toUpper();
        return s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("S") ||
               s == QLatin1String("1");
    }
    return v.toBool();
}

QDate Field::asDate() const {
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

QString Field::displayText() const { return formatValue(value(), displayFormat_); }
QString Field::editText() const { return pp::editText(value()); }

void Field::setValue(const QVariant& value) { dataset_->storeValue(*this, fieldvalues::convert(*this, value)); }

// Stricter than setValue for integer fields: a typed number with decimals is refused by parseText,
// while convert rounds a double 2.6 to 3.
void Field::setText(const QString& text) { dataset_->storeValue(*this, fieldvalues::parseText(*this, text)); }

bool Field::modified() const { return dataset_->fieldModifiedFlag(*this); }

}  // namespace pp
