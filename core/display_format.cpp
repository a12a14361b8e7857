/*
 * Turns field values into screen text and typed numbers back into doubles. formatValue() picks the
 * path by the variant's type: numbers go to formatNumber(), dates and times to formatDateTime(),
 * and null gives an empty text before either is reached. editText() follows the same split but
 * takes no display format. The separators come from one language number shared by the whole
 * process, so text made before setDisplayLanguage() is called uses the default, and text written
 * under one language may read differently in parseNumber() under another.
 */
#include "core/display_format.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace pp {

namespace {
// Only 3 changes the separators; every other number, including this default, gives a decimal comma
// and a thousand point.
int g_language = 1;

// Splits a number format into what stands before and after its digits.
struct NumberFormat {
    QString prefix, suffix;
    bool grouping = false;
    // Counts only '0' places before the point; zero here lets a value such as 0.5 appear without
    // its leading zero.
    int minInt = 0;
    int minDecimals = 0;  // '0' after the point
    int maxDecimals = 0;  // '0' and '#' after the point
};

// Reads three stretches in order: text up to the first pattern character, the unbroken run of '0',
// '#', ',' and '.', then the rest. ",0.00%" gives grouping, minInt 1, two decimals and the suffix
// "%". Digit places after the suffix has begun are plain text.
NumberFormat parseNumberFormat(const QString& format) {
    NumberFormat f;
    int i = 0;
    const int n = format.size();
    auto isPattern = [](QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; };
    while (i < n && !isPattern(format[i])) f.prefix += format[i++];
    bool afterPoint = false;
    for (; i < n && isPattern(format[i]); ++i) {
        const QChar c = format[i];
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            // A comma after the point is skipped: it neither groups nor counts as a decimal place.
            if (!afterPoint) f.grouping = true;
        } else if (afterPoint) {
            ++f.maxDecimals;
            // The last '0' sets the minimum, so '#' places before it become mandatory too: ".#0"
            // always shows two decimals, ".0#" at least one.
            if (c == u'0') f.minDecimals = f.maxDecimals;
        } else if (c == u'0') {
            ++f.minInt;
        }
    }
    f.suffix = format.mid(i);
    return f;
}

// Expects bare integer digits, without sign or point. A separator goes in wherever the digits
// still to come are a multiple of three: in "1234567" that is before the 2 and the 5, giving
// "1.234.567" with a point.
QString group(const QString& digits, QChar separator) {
    QString out;
    const int n = digits.size();
    out.reserve(n + n / 3);
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads "0.3". The result always has
// '.' as its point; callers swap in the session's separator.
QString shortest(double value) {
    QString s = QString::number(value, 'g', 15);
    // Very small or large values come out with an exponent, which a field should not show: 0.00001
    // is first "1e-05", then "0.000010000000000", and loses its trailing zeros below.
    if (s.contains(u'e')) s = QString::number(value, 'f', 15);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s;
}
}  // namespace

void setDisplayLanguage(int language) { g_language = language; }
int displayLanguage() { return g_language; }
QChar decimalSeparator() { return g_language == 3 ? u'.' : u','; }
QChar thousandSeparator() { return g_language == 3 ? u',' : u'.'; }

QString formatNumber(double value, const QString& format) {
    // These have no digits to group or round, so the format is ignored.
    if (std::isnan(value) || std::isinf(value)) return QString::number(value);
    if (format.contains(u';')) {
        // "positive;negative[;zero]": the negative section writes its own sign
        const QStringList sections = format.split(u';');
        // Zero is judged by the digits actually shown, not by the value: -0.4 in "#,0;-#,0" gives
        // "0" here and so skips the negative section. The sections hold no ';', so the recursion
        // is one level deep.
        const QString first = formatNumber(value, sections[0]);
        const bool zero = !std::any_of(first.begin(), first.end(), [](QChar c) { return c.isDigit() && c != u'0'; });
        if (zero && sections.size() > 2 && !sections[2].isEmpty()) {
            // a section without digit places is a text of its own
            const bool digitos = sections[2].contains(u'0') || sections[2].contains(u'#');
            return digitos ? formatNumber(0, sections[2]) : sections[2];
        }
        // The sign is removed first because the section brings its own: -1234 in "-#,0" becomes
        // 1234, then "-1.234". Passing the negative value would write two signs.
        if (value < 0 && !zero && !sections[1].isEmpty()) return formatNumber(-value, sections[1]);
        return first;
    }
    if (format.isEmpty()) {
        QString s = shortest(value);
        s.replace(u'.', decimalSeparator());
        return s;
    }
    const NumberFormat f = parseNumberFormat(format);
    // Rounds to the most decimals allowed; optional zeros are trimmed afterwards. With "0.0##",
    // 2.5 is "2.500" here and ends as "2,5". The sign is left out so that padding and grouping see
    // digits only.
    QString s = QString::number(std::fabs(value), 'f', f.maxDecimals);
    QString intPart = s, decPart;
    const int point = s.indexOf(u'.');
    if (point >= 0) {
        intPart = s.left(point);
        decPart = s.mid(point + 1);
    }
    while (decPart.size() > f.minDecimals && decPart.endsWith(u'0')) decPart.chop(1);
    // With "#.00", 0.5 shows as ",50". The zero stays when no decimals remain, so the text is
    // never blank.
    if (intPart == QLatin1String("0") && f.minInt == 0 && !decPart.isEmpty()) intPart.clear();
    while (intPart.size() < f.minInt) intPart.prepend(u'0');
    if (f.grouping) intPart = group(intPart, thousandSeparator());
    QString out = intPart;
    if (!decPart.isEmpty()) out += decimalSeparator() + decPart;
    if (out.isEmpty()) out = QStringLiteral("0");
    // a value that rounds to zero is shown without its sign
    const bool zero = !std::any_of(out.begin(), out.end(), [](QChar c) { return c.isDigit() && c != u'0'; });
    if (value < 0 && !zero) out.prepend(u'-');
    return f.prefix + out + f.suffix;
}

namespace {
// dd/mm/yyyy and hh:nn:ss written directly: grids format many cells per paint
void appendTwo(QString& s, int v) {
    s += QChar(u'0' + v / 10);
    s += QChar(u'0' + v % 10);
}

QString plainDate(const QDate& d) {
    QString s;
    // Room for "dd/mm/yyyy hh:nn:ss", since formatDateTime() appends the time to this same string.
    s.reserve(19);
    appendTwo(s, d.day());
    s += u'/';
    appendTwo(s, d.month());
    s += u'/';
    const int y = d.year();
    // Two appendTwo() calls can write only four-digit years; any other year drops what was built
    // and leaves the text to Qt.
    if (y < 1000 || y > 9999) return d.toString(QStringLiteral("dd/MM/yyyy"));
    appendTwo(s, y / 100);
    appendTwo(s, y % 100);
    return s;
}
}  // namespace

QString formatDateTime(const QDateTime& value, const QString& format) {
    if (!value.isValid()) return QString();
    if (format.isEmpty()) {
        QString s = plainDate(value.date());
        const QTime t = value.time();
        if (t.hour() || t.minute() || t.second()) {
            s += u' ';
            appendTwo(s, t.hour());
            s += u':';
            appendTwo(s, t.minute());
            s += u':';
            appendTwo(s, t.second());
        }
        return s;
    }
    // ERP letters to Qt's: D->d, M->M (minutes after H), Y->y, H->H, N->m, S->s, Z->z
    QString out;
    // Letters are matched in upper case, but literal text is copied from the original format at
    // the same index, so its case is kept.
    const QString upper = format.toUpper();
    // Stays set to the end of the format, so a month has to stand before the hour: in "DD/MM
    // HH:MM" the first MM is the month and the second the minutes.
    bool afterHour = false;
    int i = 0;
    const int n = upper.size();
    while (i < n) {
        const QChar c = upper[i];
        int run = 1;
        while (i + run < n && upper[i + run] == c) ++run;
        QString piece;
        switch (c.unicode()) {
            case 'D':
                piece = value.date().toString(QString(run >= 2 ? 2 : 1, u'd'));
                break;
            case 'Y':
                piece = value.date().toString(run >= 4 ? QStringLiteral("yyyy") : QStringLiteral("yy"));
                break;
            case 'H':
                piece = value.time().toString(run >= 2 ? QStringLiteral("HH") : QStringLiteral("H"));
                afterHour = true;
                break;
            case 'N':
                piece = value.time().toString(run >= 2 ? QStringLiteral("mm") : QStringLiteral("m"));
                break;
            case 'M':
                if (afterHour)
                    piece = value.time().toString(run >= 2 ? QStringLiteral("mm") : QStringLiteral("m"));
                else
                    piece = value.date().toString(run >= 2 ? QStringLiteral("MM") : QStringLiteral("M"));
                break;
            case 'S':
                piece = value.time().toString(run >= 2 ? QStringLiteral("ss") : QStringLiteral("s"));
                break;
            case 'Z':
                piece = value.time().toString(QStringLiteral("zzz"));
                break;
            default:
                piece = format.mid(i, run);
                break;
        }
        out += piece;
        i += run;
    }
    return out;
}

QString formatValue(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return formatNumber(value.toDouble(), format);
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // Whole numbers skip the conversion to double, which would lose digits above 2^53.
            if (format.isEmpty()) return QString::number(value.toLongLong());
            return formatNumber(value.toDouble(), format);
        case QMetaType::QDate:
            if (format.isEmpty()) return value.toDate().isValid() ? plainDate(value.toDate()) : QString();
            return formatDateTime(QDateTime(value.toDate(), QTime(0, 0)), format);
        case QMetaType::QDateTime:
            return formatDateTime(value.toDateTime(), format);
        case QMetaType::QTime:
            // The date only makes the value valid for formatDateTime(); a time format should have
            // no date letters.
            return formatDateTime(QDateTime(QDate(2000, 1, 1), value.toTime()),
                                  format.isEmpty() ? QStringLiteral("hh:nn:ss") : format);
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::QByteArray:
            return QStringLiteral("(BLOB)");
        default:
            return value.toString();
    }
}

QString editText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    switch (value.metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            QString s = shortest(value.toDouble());
            s.replace(u'.', decimalSeparator());
            return s;
        }
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return formatDateTime(value.toDateTime(), QString());
        case QMetaType::QTime:
            return value.toTime().toString(QStringLiteral("HH:mm:ss"));
        default:
            return formatValue(value, QString());
    }
}

bool parseNumber(const QString& text, double* value) {
    QString s = text.trimmed();
    if (s.isEmpty()) return false;
    const QChar dec = decimalSeparator(), thou = thousandSeparator();
    const int decCount = s.count(dec);
    if (decCount > 1) return false;
    if (decCount == 0 && thou == u'.' && s.count(u'.') == 1) {
        // "1.5" typed where the decimal separator is ',': a lone point whose
        // right side is not a group of three is a decimal point
        const int p = s.indexOf(u'.');
        // With a decimal comma, "1.5" becomes "1,5" and reads as 1.5, while "1.234" keeps its
        // point as a thousand separator and reads as 1234.
        if (s.size() - p - 1 != 3) s[p] = dec;
    }
    QString plain;
    plain.reserve(s.size());
    for (QChar c : s) {
        // Thousand separators are dropped wherever they stand; group sizes are not checked.
        if (c == thou) continue;
        plain += (c == dec) ? QChar(u'.') : c;
    }
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok) return false;
    *value = v;
    return true;
}

}  // namespace pp
