#pragma once
// Conversions of values to a field's type and comparisons of key values,
// shared by the dataset, its fields and the grid model.
#include <QString>
#include <QVariant>

namespace pp {

class Field;

namespace fieldvalues {

// A value converted to the field's type; an empty text is null. Throws
// AppError when it does not convert.
QVariant convert(const Field& field, const QVariant& value);
// A text as a user typed it (session separators, dd/mm/yyyy dates).
QVariant parseText(const Field& field, const QString& text);
// Numbers with '.', dates dd/mm/yyyy, date-times dd/mm/yyyy hh:nn:ss.
QString plainText(const QVariant& value);
// Key comparison: numbers by value, dates with date-times, texts exactly or
// (options of Dataset::locate) without case / by prefix.
bool keyEquals(const QVariant& fieldValue, const QVariant& key, int options);
// The value holds a number (any integer or floating type).
bool isNumber(const QVariant& v);
// Exact equality of stored values (null equals null only).
bool sameValue(const QVariant& a, const QVariant& b);

}  // namespace fieldvalues
}  // namespace pp
