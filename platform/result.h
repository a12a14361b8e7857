#pragma once
// The rows of one statement as libpq returned them; values are typed from
// the column's server type when they are read, so holding a result costs no
// more than libpq's own copy of the rows.
#include <QString>
#include <QVariant>
#include <memory>
#include <string_view>

struct pg_result;

namespace pp::db {

enum class FieldType { Unknown, Boolean, Integer, Float, Text, Date, DateTime, Time, Bytes };

class Result {
public:
    Result() = default;
    explicit Result(pg_result* res);  // takes ownership

    bool isNull() const { return !res_; }
    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const;  // case-insensitive, -1 when absent
    FieldType columnType(int column) const;
    unsigned columnOid(int column) const;
    int columnScale(int column) const;  // decimals of numeric(p,s), -1 unknown
    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;
    // The value as the server sent it (text format); empty for null.
    std::string_view text(int row, int column) const;
    long long affectedRows() const;

    static FieldType typeOf(unsigned oid, int typmod);
    static QVariant convert(const char* text, int length, FieldType type);

private:
    std::shared_ptr<pg_result> res_;
    std::shared_ptr<const std::vector<FieldType>> types_;
};

}  // namespace pp::db
