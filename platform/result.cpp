/*
 * Wraps a libpq result and turns its text values into QVariants. The constructor maps each
 * column's type OID and modifier to a FieldType once; value() then checks for null and passes the
 * bytes, length and stored type to convert(). Copies of a Result share the same rows and type
 * list, and the rows are freed with the last copy. The parsers expect PostgreSQL's ISO date style.
 */
#include "platform/result.h"

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <charconv>
#include <vector>

namespace pp::db {

namespace {
// Type OIDs of the PostgreSQL catalogue (stable across versions).
enum : unsigned {
    kBool = 16,
    kBytea = 17,
    kChar = 18,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700
};

// Text shorter than ten characters, such as "infinity", gives an invalid date.
QDate parseDate(const char* s, int len) {
    if (len < 10) return {};
    return QDate::fromString(QString::fromLatin1(s, 10), QStringLiteral("yyyy-MM-dd"));
}

QTime parseTime(const char* s, int len) {
    // hh:mm:ss[.ffffff][+tz]
    if (len < 8) return {};
    const int h = (s[0] - '0') * 10 + (s[1] - '0');
    const int m = (s[3] - '0') * 10 + (s[4] - '0');
    const int sec = (s[6] - '0') * 10 + (s[7] - '0');
    int ms = 0;
    // Keeps milliseconds and cuts off finer digits: ".123456" gives 123. Shorter fractions are
    // scaled up: ".25" reads as 25, then becomes 250.
    if (len > 9 && s[8] == '.') {
        int digits = 0;
        for (int i = 9; i < len && digits < 3 && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) ms = ms * 10 + (s[i] - '0');
        while (digits++ < 3) ms *= 10;
    }
    return QTime(h, m, sec, ms);
}
}  // namespace

// A null pointer is accepted: libpq reports zero fields for it, so the type list stays empty and
// isNull() is true.
Result::Result(pg_result* res) : res_(res, PQclear) {
    auto types = std::make_shared<std::vector<FieldType>>();
    const int n = PQnfields(res);
    types->reserve(n);
    for (int c = 0; c < n; ++c) types->push_back(typeOf(PQftype(res, c), PQfmod(res, c)));
    types_ = std::move(types);
}

FieldType Result::typeOf(unsigned oid, int typmod) {
    switch (oid) {
        case kBool:
            return FieldType::Boolean;
        case kBytea:
            return FieldType::Bytes;
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid:
            return FieldType::Integer;
        case kFloat4:
        case kFloat8:
            return FieldType::Float;
        // The modifier is precision * 65536 + scale + 4. For numeric(10,0) it is 655364, and the
        // low 16 bits after subtracting 4 are 0: Integer. For numeric(12,2) it is 786438, which
        // leaves 2: Float. Plain numeric has -1 and is Float as well.
        case kNumeric:
            // numeric(p,0) holds whole numbers (keys, codes); anything else is decimal
            if (typmod >= 4 && ((typmod - 4) & 0xffff) == 0) return FieldType::Integer;
            return FieldType::Float;
        case kText:
        case kVarchar:
        case kBpchar:
        case kChar:
        case kName:
            return FieldType::Text;
        case kDate:
            return FieldType::Date;
        case kTime:
            return FieldType::Time;
        case kTimestamp:
        case kTimestampTz:
            return FieldType::DateTime;
        default:
            return FieldType::Text;
    }
}

QVariant Result::convert(const char* s, int len, FieldType type) {
    switch (type) {
        case FieldType::Boolean:
            return QVariant(len > 0 && (s[0] == 't' || s[0] == '1'));
        case FieldType::Integer: {
            long long v = 0;
            auto r = std::from_chars(s, s + len, v);
            // A whole number beyond 64 bits, possible in a numeric(20,0), fails here and is
            // returned as a double, with less precision.
            if (r.ec == std::errc()) return QVariant(v);
            return QVariant(QString::fromLatin1(s, len).toDouble());
        }
        case FieldType::Float: {
            double v = 0;
            auto r = std::from_chars(s, s + len, v);
            if (r.ec == std::errc()) return QVariant(v);
            return QVariant(QString::fromLatin1(s, len).toDouble());
        }
        case FieldType::Date:
            return QVariant(parseDate(s, len));
        case FieldType::Time:
            return QVariant(parseTime(s, len));
        case FieldType::DateTime: {
            const QDate d = parseDate(s, len);
            // The time starts after "yyyy-MM-dd " at offset 11. A zone suffix is not applied, so
            // the clock time stays as the server printed it.
            const QTime t = len > 11 ? parseTime(s + 11, len - 11) : QTime(0, 0);
            return QVariant(QDateTime(d, t));
        }
        case FieldType::Bytes: {
            size_t n = 0;
            // Needs text ending in a zero byte, which libpq provides, so len is not used. The
            // decoded buffer belongs to libpq's allocator: it is copied first, then released with
            // PQfreemem().
            unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &n);
            QByteArray bytes(reinterpret_cast<const char*>(raw), static_cast<int>(n));
            PQfreemem(raw);
            return QVariant(bytes);
        }
        case FieldType::Text:
        case FieldType::Unknown:
        default:
            return QVariant(QString::fromUtf8(s, len));
    }
}

int Result::rowCount() const { return res_ ? PQntuples(res_.get()) : 0; }
int Result::columnCount() const { return res_ ? PQnfields(res_.get()) : 0; }
QString Result::columnName(int column) const { return QString::fromUtf8(PQfname(res_.get(), column)); }

int Result::columnIndex(const QString& name) const {
    const int n = columnCount();
    for (int c = 0; c < n; ++c)
        if (columnName(c).compare(name, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

FieldType Result::columnType(int column) const { return (*types_)[column]; }
unsigned Result::columnOid(int column) const { return PQftype(res_.get(), column); }

// Undoes the same modifier packing as typeOf(): 786438 gives 2 for numeric(12,2).
int Result::columnScale(int column) const {
    if (PQftype(res_.get(), column) != kNumeric) return -1;
    const int mod = PQfmod(res_.get(), column);
    return mod >= 4 ? ((mod - 4) & 0xffff) : -1;
}

bool Result::isNull(int row, int column) const { return PQgetisnull(res_.get(), row, column); }

QVariant Result::value(int row, int column) const {
    if (PQgetisnull(res_.get(), row, column)) return QVariant();
    return convert(PQgetvalue(res_.get(), row, column), PQgetlength(res_.get(), row, column), (*types_)[column]);
}

// The view points into the libpq result, so it is valid only while some copy of this Result
// exists. Null and an empty string look alike here; isNull(row, column) tells them apart.
std::string_view Result::text(int row, int column) const {
    if (PQgetisnull(res_.get(), row, column)) return {};
    return {PQgetvalue(res_.get(), row, column), static_cast<size_t>(PQgetlength(res_.get(), row, column))};
}

// An unknown column name gives the same null QVariant as an SQL null, so a misspelt name raises no
// error.
QVariant Result::value(int row, const QString& column) const {
    const int c = columnIndex(column);
    return c < 0 ? QVariant() : value(row, c);
}

// libpq gives an empty string for commands that have no row count, which becomes 0.
long long Result::affectedRows() const {
    if (!res_) return 0;
    const char* s = PQcmdTuples(res_.get());
    return s && *s ? std::atoll(s) : 0;
}

}  // namespace pp::db
