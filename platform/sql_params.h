#pragma once
// Named query parameters (":name", case-insensitive, a name may repeat) and
// their translation to libpq's positional "$n" placeholders.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

namespace pp::db {

class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<QString, QVariant>> values);

    Params& set(const QString& name, const QVariant& value);
    bool contains(const QString& name) const;
    QVariant value(const QString& name) const;
    bool isEmpty() const { return items_.isEmpty(); }
    void clear() { items_.clear(); }
    const QList<QPair<QString, QVariant>>& items() const { return items_; }

private:
    int indexOf(const QString& name) const;
    QList<QPair<QString, QVariant>> items_;
};

struct TranslatedSql {
    QString sql;        // with $1, $2, ...
    QStringList names;  // names[i] is bound to $(i+1), lower case
};

// A name quoted as an SQL identifier (a double quote inside is doubled).
QString quoteIdentifier(const QString& name);

// Replaces :name by $n outside string literals, quoted identifiers, comments
// and dollar-quoted bodies; "::" casts are left alone.
TranslatedSql translateNamedParams(const QString& sql);

}  // namespace pp::db
