/*
 * Stores named values and rewrites SQL with :name markers into PostgreSQL's $1, $2 form. The
 * translation also lists the names in number order, in lower case; lookups in Params ignore case,
 * so a value set as "Id" is still found under "id".
 */
#include "platform/sql_params.h"

namespace pp::db {

Params::Params(std::initializer_list<std::pair<QString, QVariant>> values) {
    for (const auto& [name, value] : values) set(name, value);
}

int Params::indexOf(const QString& name) const {
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].first.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Setting a name again replaces its value and keeps its position.
Params& Params::set(const QString& name, const QVariant& value) {
    const int i = indexOf(name);
    if (i >= 0)
        items_[i].second = value;
    else
        items_.append({name, value});
    return *this;
}

bool Params::contains(const QString& name) const { return indexOf(name) >= 0; }

// An absent name and a stored null both give a null QVariant; contains() distinguishes them.
QVariant Params::value(const QString& name) const {
    const int i = indexOf(name);
    return i >= 0 ? items_[i].second : QVariant();
}

// Doubling inner quotes keeps them part of the name: a"b becomes "a""b".
QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

namespace {
bool isNameStart(QChar c) { return c.isLetter() || c == u'_' || c.isDigit(); }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
}  // namespace

// One pass from left to right, where i is the first character not yet copied. "a = :Id or b = :x
// or c = :ID" becomes "a = $1 or b = $2 or c = $1" with names id, x. Quoted text and comments are
// copied whole, so a colon inside them is no marker; an unterminated one runs to the end.
TranslatedSql translateNamedParams(const QString& sql) {
    TranslatedSql out;
    out.sql.reserve(sql.size() + 16);
    const int n = sql.size();
    int i = 0;
    auto copyUntil = [&](int end) {
        out.sql += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote stays inside the text, so 'it''s :x' is copied unchanged.
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            copyUntil(qMin(j + 1, n));
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            int j = sql.indexOf(u'\n', i);
            copyUntil(j < 0 ? n : j);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int j = sql.indexOf(QLatin1String("*/"), i + 2);
            copyUntil(j < 0 ? n : j + 2);
        } else if (c == u'$' && i + 1 < n && (sql[i + 1] == u'$' || sql[i + 1].isLetter())) {
            // Looks for a dollar-quote tag, $$ or $body$, and copies up to its next occurrence.
            // Without a second dollar only the first character is copied.
            int j = i + 1;
            while (j < n && isNameChar(sql[j]) && sql[j] != u'$') ++j;
            if (j < n && sql[j] == u'$') {
                const QString tag = sql.mid(i, j - i + 1);
                int end = sql.indexOf(tag, j + 1);
                copyUntil(end < 0 ? n : end + tag.size());
            } else {
                copyUntil(i + 1);
            }
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // Both colons of a cast go together, so the type in x::int is not taken for a
            // parameter.
            copyUntil(i + 2);
        } else if (c == u':' && i + 1 < n && isNameStart(sql[i + 1]) && (i == 0 || sql[i - 1] != u':')) {
            int j = i + 1;
            while (j < n && isNameChar(sql[j])) ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toLower();
            int index = out.names.indexOf(name);
            if (index < 0) {
                out.names.append(name);
                index = out.names.size() - 1;
            }
            out.sql += u'$' + QString::number(index + 1);
            i = j;
        } else {
            out.sql += c;
            ++i;
        }
    }
    return out;
}

}  // namespace pp::db
