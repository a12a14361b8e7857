#pragma once
// Texts of field values as the screens show them: display formats such as
// ",0", ",0.00", ",0.000" or "DD/MM/YYYY HH:NN:SS", with the separators of
// the session language (Portuguese and Spanish 1.234,56; English 1,234.56),
// and the reverse: the text a user typed read back into a value.
#include <QChar>
#include <QString>
#include <QVariant>

class QDateTime;

namespace pp {

// The session language chooses the separators: 1 Portuguese, 2 Spanish,
// 3 English (anything else counts as Portuguese). The session module calls
// this when the language is known; screens read it on every text they make.
void setDisplayLanguage(int language);
int displayLanguage();
QChar decimalSeparator();
QChar thousandSeparator();

// A number in a display format: an optional ',' anywhere before the point
// asks for thousand separators; the '0' and '#' after the point give the
// decimals ('0' always shown, '#' only when not zero); '0' before the point
// is the minimum of integer digits. Text outside these is kept as a prefix
// or suffix ("0.00%"). An empty format gives the shortest exact text.
// Sections "positive;negative;zero" as the ERP writes them ("#,0;-#,0"):
// a negative number takes the second section with its own sign text, a
// number that shows as zero the third when there is one.
QString formatNumber(double value, const QString& format);

// A date/time in a display format with the letters of the ERP: DD, MM,
// YYYY (YY), HH, NN (minutes), SS, ZZZ; "MM" after "HH" means minutes too.
// An empty format gives "dd/mm/yyyy" and, when the time is not midnight,
// " hh:nn:ss".
QString formatDateTime(const QDateTime& value, const QString& format);

// Any field value in a display format (numbers, dates, date-times, times,
// texts); null gives an empty text.
QString formatValue(const QVariant& value, const QString& format);

// Editing texts: numbers with the session's decimal separator and no
// thousand separators, dates dd/mm/yyyy.
QString editText(const QVariant& value);

// A number typed by a user: thousand separators are ignored, the session's
// decimal separator (or a lone '.') is the decimal point. Returns false when
// the text is not a number.
bool parseNumber(const QString& text, double* value);

}  // namespace pp
