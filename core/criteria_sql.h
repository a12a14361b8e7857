#pragma once
// Pieces shared by the search and the filter dialogs to build conditions on
// a result column: the column's name quoted as an identifier, its text form
// (for LIKE and for case functions), and a typed value from what the user
// typed, so that numbers compare as numbers and dates as dates.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace pp::db {
enum class FieldType;
class Connection;
class Params;
}  // namespace pp::db

namespace pp::criteria {

// Marker lines of a list or search statement: the filter or search
// condition stands after the first, the ordering after the second.
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderMarker = QStringLiteral("/* Clausula ORDER BY */");

// "name" with inner double quotes doubled.
QString quoteIdentifier(const QString& name);

// The column as text: the quoted name for a text column; a cast for
// numbers; dates and times written dd/mm/yyyy [hh24:mi:ss].
QString textForm(const QString& column, db::FieldType type);

bool isTextType(db::FieldType type);

// A date typed "DD/MM/AAAA" (day and month may have one digit); invalid
// when it does not parse.
QDate parseDate(const QString& text);

// The typed value for a comparison with a column of `type`: whole numbers
// as integers, other numbers as decimals (the session's decimal comma or a
// point), dates and date-times parsed from dd/mm/yyyy [hh:mm[:ss]]. A text
// that does not convert is passed on as text: the server infers the
// column's type for it and refuses it with its own message.
QVariant typedValue(const QString& text, db::FieldType type);

// A column of a statement's result: its name as the server spells it (the
// datasets show names in upper case) and its type.
struct Column {
    QString name;
    db::FieldType type;
};

// The columns of a SELECT, asked of the server without fetching a row.
QList<Column> columnsOf(const db::Connection& connection, const QString& selectSql, const db::Params& params);

// The column named `name` without regard to case; nullptr when none.
const Column* findColumn(const QList<Column>& columns, const QString& name);

}  // namespace pp::criteria
