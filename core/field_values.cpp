/*
 * Turns loose values into the type a field stores, writes them back as plain text, and compares
 * them. Program values go through convert and typed text through parseText, which handles numbers
 * itself and leaves the other types to convert. Both give an invalid QVariant for null and throw
 * through invalid() when a number, date or time cannot be read. The two comparisons differ in
 * strictness: keyEquals matches across types for searches, while sameValue detects whether a
 * stored value differs.
 */
#include "core/field_values.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

#include "core/display_format.h"
#include "core/field.h"
#include "platform/db_error.h"
#include "platform/result.h"

namespace pp::fieldvalues {

// Bool is left out, so toNumber has to accept it separately and keyEquals does not treat it as a
// number.
bool isNumber(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        default:
            return false;
    }
}

namespace {
bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

[[noreturn]] void invalid(const Field& field, const QString& text) {
    throw AppError(QStringLiteral("'%1' não é um valor válido para o campo '%2'.").arg(text, field.name()));
}

QDate parseDate(const QString& text) {
    const QString s = text.trimmed();
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "yyyy-MM-dd"}) {
        QDate d = QDate::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) {
            // Qt places a two-digit year in the 1900s, so years before 1950 move up a century:
            // 03/04/25 is read as 1925 and becomes 2025, while 03/04/75 stays 1975. The format
            // check keeps a year typed with four digits, such as 1925, unchanged.
            if (QLatin1String(f) == QLatin1String("dd/MM/yy") && d.year() < 1950) d = d.addYears(100);
            return d;
        }
    }
    return {};
}

QDateTime parseDateTime(const QString& text) {
    const QString s = text.trimmed();
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm",
                          "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    // A text with no time falls back to the date formats and gets midnight; an invalid result
    // tells the caller that nothing matched.
    const QDate d = parseDate(s);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

double toNumber(const Field& field, const QVariant& value) {
    if (isNumber(value) || value.metaType().id() == QMetaType::Bool) return value.toDouble();
    const QString s = value.toString().trimmed();
    bool ok = false;
    double d = s.toDouble(&ok);  // canonical text first ("12.5")
    if (!ok && !parseNumber(s, &d)) invalid(field, s);
    return d;
}
}  // namespace

QVariant convert(const Field& field, const QVariant& value) {
    if (isNull(value)) return QVariant();
    if (value.metaType().id() == QMetaType::QString && value.toString().isEmpty()) return QVariant();
    switch (field.type()) {
        case db::FieldType::Integer: {
            const double d = toNumber(field, value);
            // Whole-number types are taken directly and not from d, because a double holds each
            // whole number exactly only up to 2^53: 9007199254740993 would come back as
            // 9007199254740992. Calling toNumber first still matters, since it refuses texts that
            // are not numbers.
            if (isNumber(value) && value.metaType().id() != QMetaType::Double &&
                value.metaType().id() != QMetaType::Float)
                return QVariant(value.toLongLong());
            // A long long ends near 9.22e18, so this limit refuses larger magnitudes before
            // llround, whose result would be unspecified. Halves round away from zero: 2.5 gives 3
            // and -2.5 gives -3.
            if (std::fabs(d) >= 9.2e18) invalid(field, value.toString());
            return QVariant(static_cast<long long>(std::llround(d)));
        }
        case db::FieldType::Float:
            return QVariant(toNumber(field, value));
        case db::FieldType::Text: {
            // Using plainText gives a double stored in a text field the same digits that asString
            // shows for a numeric field.
            if (value.metaType().id() == QMetaType::Double) return QVariant(plainText(value));
            return QVariant(value.toString());
        }
        case db::FieldType::Date: {
            if (value.metaType().id() == QMetaType::QDate) return value;
            if (value.metaType().id() == QMetaType::QDateTime) return QVariant(value.toDateTime().date());
            const QDate d = parseDate(value.toString());
            if (!d.isValid()) invalid(field, value.toString());
            return QVariant(d);
        }
        case db::FieldType::DateTime: {
            if (value.metaType().id() == QMetaType::QDateTime) return value;
            if (value.metaType().id() == QMetaType::QDate) return QVariant(QDateTime(value.toDate(), QTime(0, 0)));
            const QDateTime d = parseDateTime(value.toString());
            if (!d.isValid()) invalid(field, value.toString());
            return QVariant(d);
        }
        case db::FieldType::Time: {
            if (value.metaType().id() == QMetaType::QTime) return value;
            if (value.metaType().id() == QMetaType::QDateTime) return QVariant(value.toDateTime().time());
            QTime t = QTime::fromString(value.toString().trimmed(), QStringLiteral("HH:mm:ss"));
            // Seconds are optional, so "08:30" is stored as 08:30:00.
            if (!t.isValid()) t = QTime::fromString(value.toString().trimmed(), QStringLiteral("HH:mm"));
            if (!t.isValid()) invalid(field, value.toString());
            return QVariant(t);
        }
        case db::FieldType::Boolean: {
            if (value.metaType().id() == QMetaType::QString) {
                // The same list as in Field::asBoolean; the two must stay in step. A text outside
                // it is stored as false and does not throw.
                const QString s = value.toString().trimmed().toUpper();
                return QVariant(s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("S") ||
                                s == QLatin1String("1"));
            }
            return QVariant(value.toBool());
        }
        case db::FieldType::Bytes:
            return QVariant(value.toByteArray());
        default:
            return value;
    }
}

QVariant parseText(const Field& field, const QString& text) {
    // Blanks typed into a number or date field mean null, but in a text field they are kept; there
    // only a wholly empty text becomes null, through convert.
    if (text.trimmed().isEmpty() && field.type() != db::FieldType::Text) return QVariant();
    switch (field.type()) {
        case db::FieldType::Integer:
        case db::FieldType::Float: {
            double d = 0;
            if (!parseNumber(text, &d)) invalid(field, text);
            if (field.type() == db::FieldType::Integer) {
                // Decimals are refused here and not rounded as convert does, so a typed 2.5
                // throws. The cast below is then exact, since d is whole and within range.
                if (d != std::floor(d) || std::fabs(d) >= 9.2e18) invalid(field, text);
                return QVariant(static_cast<long long>(d));
            }
            return QVariant(d);
        }
        default:
            return convert(field, QVariant(text));
    }
}

QString plainText(const QVariant& value) {
    if (isNull(value)) return QString();
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3
            // and not as 0.30000000000000004.
            QString s = QString::number(value.toDouble(), 'g', 15);
            // The 'g' form changes to an exponent for very small or large numbers, so those are
            // written again in fixed form and trimmed: 0.00001 first gives "1e-05", then
            // "0.000010000000000", then "0.00001". Trimming stops at the decimal point, so the
            // zeros of a large whole number stay.
            if (s.contains(u'e')) {
                s = QString::number(value.toDouble(), 'f', 15);
                while (s.contains(u'.') && s.endsWith(u'0')) s.chop(1);
                if (s.endsWith(u'.')) s.chop(1);
            }
            return s;
        }
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        case QMetaType::QTime:
            return value.toTime().toString(QStringLiteral("HH:mm:ss"));
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return value.toString();
    }
}

bool keyEquals(const QVariant& fieldValue, const QVariant& key, int options) {
    const bool an = isNull(fieldValue), bn = isNull(key);
    if (an || bn) return an && bn;
    // One numeric side is enough to compare by value, so 12 matches the text "12.0". A text that
    // is not a number, such as "abc", never matches a number and raises no error.
    if (isNumber(fieldValue) || isNumber(key)) {
        bool ok1 = true, ok2 = true;
        const double a = isNumber(fieldValue) ? fieldValue.toDouble() : fieldValue.toString().toDouble(&ok1);
        const double b = isNumber(key) ? key.toDouble() : key.toString().toDouble(&ok2);
        if (!ok1 || !ok2) return false;
        // The tolerance is relative to the larger magnitude, which lets 0.1 + 0.2 match 0.3
        // although their last bits differ.
        return a == b || std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
    }
    const int ta = fieldValue.metaType().id(), tb = key.metaType().id();
    if ((ta == QMetaType::QDate || ta == QMetaType::QDateTime) &&
        (tb == QMetaType::QDate || tb == QMetaType::QDateTime)) {
        // A plain date counts as midnight, so it matches a date-time of the same day at 00:00 but
        // not one at 10:30.
        const QDateTime a =
            ta == QMetaType::QDate ? QDateTime(fieldValue.toDate(), QTime(0, 0)) : fieldValue.toDateTime();
        const QDateTime b = tb == QMetaType::QDate ? QDateTime(key.toDate(), QTime(0, 0)) : key.toDateTime();
        return a == b;
    }
    const QString a = plainText(fieldValue), b = plainText(key);
    // Bit 0x1 ignores case and bit 0x2 accepts the key as a prefix. Numeric and date comparisons
    // have already returned, so the options do not affect them.
    const Qt::CaseSensitivity cs = (options & 0x1) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (options & 0x2) return a.startsWith(b, cs);
    return a.compare(b, cs) == 0;
}

bool sameValue(const QVariant& a, const QVariant& b) {
    const bool an = isNull(a), bn = isNull(b);
    if (an || bn) return an && bn;
    // Equal types compare without keyEquals' tolerance. Mixed types compare by their plain text,
    // so an integer 5 equals a double 5.0, both written "5", but a date differs from a date-time
    // at midnight because the latter's text includes the time.
    if (a.metaType() == b.metaType()) return a == b;
    return plainText(a) == plainText(b);
}

}  // namespace pp::fieldvalues
