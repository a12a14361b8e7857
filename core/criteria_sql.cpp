/*
 * Turns a result column and the text a user typed into the parts of an SQL condition. columnsOf()
 * asks the server for names and types; a column's type then decides how textForm() writes it and
 * how typedValue() converts the text. Conversion never fails outright: text that fits no format
 * comes back trimmed, still as text.
 */
#include "core/criteria_sql.h"

#include <QDateTime>
#include <QLocale>

#include "platform/connection.h"
#include "platform/result.h"
#include "platform/sql_params.h"

namespace pp::criteria {

QString quoteIdentifier(const QString& name) { return db::quoteIdentifier(name); }

bool isTextType(db::FieldType type) { return type == db::FieldType::Text; }

QString textForm(const QString& column, db::FieldType type) {
    const QString q = quoteIdentifier(column);
    switch (type) {
        case db::FieldType::Text:
            return q;
        case db::FieldType::Date:
            return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(q);
        case db::FieldType::DateTime:
            return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(q);
        default:
            return q + QStringLiteral("::text");
    }
}

QDate parseDate(const QString& text) {
    const QString t = text.trimmed();
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid()) return d;
    }
    return QDate();
}

namespace {
// The integer parse goes first because a double holds whole numbers exactly only up to 2^53. A
// whole decimal still ends as an integer: "12,0" under a comma locale gives 12, while "12,5" stays
// 12.5.
QVariant number(const QString& t, bool whole) {
    bool ok = false;
    if (whole) {
        const long long v = t.toLongLong(&ok);
        if (ok) return v;
    }
    // The session's locale is tried before the C locale, so where the point groups thousands
    // "1.234" gives 1234.
    double d = QLocale().toDouble(t, &ok);
    if (!ok) d = QLocale::c().toDouble(t, &ok);
    if (!ok) return t;
    if (whole && d == static_cast<double>(static_cast<long long>(d))) return static_cast<long long>(d);
    return d;
}

QVariant dateTime(const QString& t) {
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "d/M/yyyy H:mm:ss", "d/M/yyyy H:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(format));
        if (dt.isValid()) return dt;
    }
    const QDate d = parseDate(t);
    if (d.isValid()) return QDateTime(d, QTime(0, 0));
    return t;
}
}  // namespace

QVariant typedValue(const QString& text, db::FieldType type) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QString();
    switch (type) {
        case db::FieldType::Integer:
            return number(t, true);
        case db::FieldType::Float:
            return number(t, false);
        case db::FieldType::Date: {
            const QDate d = parseDate(t);
            return d.isValid() ? QVariant(d) : QVariant(t);
        }
        case db::FieldType::DateTime:
            return dateTime(t);
        default:
            return t;
    }
}

QList<Column> columnsOf(const db::Connection& connection, const QString& selectSql, const db::Params& params) {
    // The line breaks around %1 keep a trailing "--" comment in the statement from swallowing the
    // closing parenthesis.
    const db::Result r =
        connection.exec(QStringLiteral("SELECT * FROM (\n%1\n) colunas LIMIT 0").arg(selectSql), params);
    QList<Column> columns;
    for (int i = 0; i < r.columnCount(); ++i) columns << Column{r.columnName(i), r.columnType(i)};
    return columns;
}

const Column* findColumn(const QList<Column>& columns, const QString& name) {
    // An exact match wins over a case-insensitive one, so two columns that differ only in case
    // stay apart.
    for (const Column& c : columns)
        if (c.name == name) return &c;
    for (const Column& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

}  // namespace pp::criteria
