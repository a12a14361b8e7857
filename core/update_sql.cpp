/*
 * Adds an optimistic check to UPDATE and DELETE statements and runs statements, judging by the
 * number of affected rows whether the write took place. withConcurrencyCheck() strips comments
 * first, then scans the text with small helpers that skip quotes and nested parentheses, and joins
 * one condition per checked column to the WHERE clause. Its `checked` result matches the flag of
 * execute(), which decides the error that a count of zero raises.
 */
#include "core/update_sql.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/sql_params.h"

namespace pp {

namespace {
// The statement with comments removed and blanks trimmed: what the server
// would run.
QString withoutComments(const QString& sql) {
    QString out;
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // Quoted text is copied as it stands, so that comment signs inside it start no
            // comment. A doubled quote ends one run and starts the next, which copies the same
            // characters; an unclosed one runs to the end.
            int j = i + 1;
            while (j < n && sql[j] != c) ++j;
            out += QStringView(sql).mid(i, qMin(j + 1, n) - i);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const int j = sql.indexOf(u'\n', i);
            i = j < 0 ? n : j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int j = sql.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
            // The blank keeps apart two words that only the comment separated.
            out += u' ';
        } else {
            out += c;
            ++i;
        }
    }
    return out.trimmed();
}

// Scanning of a statement without comments: quoted texts and identifiers
// are skipped whole, parentheses counted, so that only the statement's own
// (top-level) keywords and commas are found.
int skipQuoted(const QString& s, int i) {
    const QChar q = s[i];
    int j = i + 1;
    while (j < s.size()) {
        if (s[j] == q) {
            // A doubled quote belongs to the text: for 'it''s' at position 0 the result is 7, just
            // past the last quote.
            if (j + 1 < s.size() && s[j + 1] == q) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return s.size();
}

bool wordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Position of a top-level keyword at or after `from`, or -1.
int findTopLevel(const QString& s, const QString& keyword, int from = 0) {
    // Depth is counted from `from`, which must itself lie outside parentheses. In "SET a = (SELECT
    // b FROM c WHERE d = 1) WHERE id = 2" the inner WHERE is at depth 1 and the second one is
    // returned.
    int depth = 0;
    for (int i = from; i < s.size();) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(s, i);
            continue;
        }
        if (c == u'(') ++depth;
        if (c == u')') --depth;
        // Both neighbours are tested, so SET is not found inside OFFSET or SETOR.
        if (depth == 0 && (i == 0 || !wordChar(s[i - 1])) &&
            QStringView(s).mid(i).startsWith(keyword, Qt::CaseInsensitive) &&
            (i + keyword.size() >= s.size() || !wordChar(s[i + keyword.size()])))
            return i;
        ++i;
    }
    return -1;
}

// Splits a list on its top-level commas.
QStringList splitTopLevel(const QString& s) {
    // "a = :A, b = coalesce(:B, 0)" gives two parts, as the second comma is at depth 1. Blanks
    // stay, and an empty list gives one empty part.
    QStringList parts;
    int depth = 0, start = 0;
    for (int i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(s, i);
            continue;
        }
        if (c == u'(') ++depth;
        if (c == u')') --depth;
        if (depth == 0 && c == u',') {
            parts << s.mid(start, i - start);
            start = i + 1;
        }
        ++i;
    }
    parts << s.mid(start);
    return parts;
}

struct Parameter {
    int start;   // position of ':'
    int end;     // after the name
    QString name;
};

// The ":name" parameters of an expression, as the database layer finds them.
QList<Parameter> parametersOf(const QString& s) {
    QList<Parameter> out;
    for (int i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            i = skipQuoted(s, i);
            continue;
        }
        // A double colon is a PostgreSQL cast; skipping both signs keeps the type in :QTD::int
        // from being taken as a parameter.
        if (c == u':' && i + 1 < s.size() && s[i + 1] == u':') {
            i += 2;
            continue;
        }
        if (c == u':' && i + 1 < s.size() && (s[i + 1].isLetterOrNumber() || s[i + 1] == u'_')) {
            int j = i + 1;
            while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
            out.append({i, j, s.mid(i + 1, j - i - 1)});
            i = j;
            continue;
        }
        ++i;
    }
    return out;
}

// The table a statement writes: the word after UPDATE / DELETE FROM.
QString targetTable(const QString& statement) {
    static const QRegularExpression re(QStringLiteral("^\\s*(?:UPDATE|DELETE\\s+FROM)\\s+(?:ONLY\\s+)?([\\w.\"]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(statement);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

QString firstKeyword(const QString& statement) {
    int end = 0;
    while (end < statement.size() && statement[end].isLetter()) ++end;
    return statement.left(end).toUpper();
}

QString kindName(UpdateKind kind) {
    switch (kind) {
        case UpdateKind::Insert:
            return QStringLiteral("inclusão");
        case UpdateKind::Delete:
            return QStringLiteral("exclusão");
        default:
            return QStringLiteral("alteração");
    }
}
}  // namespace

UpdateSql::UpdateSql(QObject* parent) : QObject(parent) {}
UpdateSql::~UpdateSql() = default;

const QString& UpdateSql::sql(UpdateKind kind) const {
    switch (kind) {
        case UpdateKind::Insert:
            return insertSql_;
        case UpdateKind::Delete:
            return deleteSql_;
        default:
            return modifySql_;
    }
}

void UpdateSql::setSql(UpdateKind kind, const QString& sql) {
    switch (kind) {
        case UpdateKind::Insert:
            insertSql_ = sql;
            break;
        case UpdateKind::Delete:
            deleteSql_ = sql;
            break;
        default:
            modifySql_ = sql;
            break;
    }
}

QStringList UpdateSql::parameterNames(const QString& sql) {
    QStringList names;
    for (const QString& name : db::translateNamedParams(sql).names)
        if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
    return names;
}

RegistroAlteradoError::RegistroAlteradoError()
    : AppError(UpdateSql::tr("O registro foi alterado por outro usuário. Os dados serão recarregados.")) {}

QString UpdateSql::withConcurrencyCheck(UpdateKind kind, const QString& sql, const QString& modifySql,
                                        const std::function<bool(const QString&)>& isField, bool* checked) {
    if (checked) *checked = false;
    if (kind == UpdateKind::Insert) return sql;
    const QString statement = withoutComments(sql);
    const QString modify = kind == UpdateKind::Modify ? statement : withoutComments(modifySql);
    const QString keyword = firstKeyword(statement);
    if (keyword != QLatin1String(kind == UpdateKind::Modify ? "UPDATE" : "DELETE")) return sql;
    if (firstKeyword(modify) != QLatin1String("UPDATE")) return sql;
    const QString table = targetTable(statement);
    // The names are compared as written apart from case, so a table with its schema and the same
    // one without it do not match and the statement stays unchecked.
    if (table.isEmpty() || table != targetTable(modify)) return sql;

    // the columns the modify statement assigns from the row's fields
    const int set = findTopLevel(modify, QStringLiteral("SET"));
    const int modifyWhere = findTopLevel(modify, QStringLiteral("WHERE"), set < 0 ? 0 : set);
    if (set < 0) return sql;
    const QString assignments = modify.mid(set + 3, (modifyWhere < 0 ? modify.size() : modifyWhere) - set - 3);
    QStringList conditions;
    for (const QString& assignment : splitTopLevel(assignments)) {
        const int eq = assignment.indexOf(u'=');
        if (eq < 0) continue;
        const QString column = assignment.left(eq).trimmed();
        const QString expression = assignment.mid(eq + 1).trimmed();
        static const QRegularExpression plainColumn(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        // Quoted names and column lists such as (a, b) fail this test and get no condition.
        if (!plainColumn.match(column).hasMatch()) continue;
        const QList<Parameter> params = parametersOf(expression);
        // An expression without parameters, such as now(), has no old value to compare with.
        if (params.isEmpty()) continue;
        bool usable = true;
        for (const Parameter& p : params)
            if (p.name.startsWith(QLatin1String("old_"), Qt::CaseInsensitive) || !isField(p.name)) usable = false;
        if (!usable) continue;
        QString old = expression;
        // Replacing from the last to the first keeps the earlier offsets valid, since each
        // replacement lengthens the text: ":A + :B" becomes ":A + :OLD_B", then ":OLD_A + :OLD_B".
        for (auto it = params.crbegin(); it != params.crend(); ++it)
            old.replace(it->start, it->end - it->start, QStringLiteral(":OLD_") + it->name);
        static const QString zeroOrEmpty = QStringLiteral("'^0*\\.?0*$'");
        // IS NOT DISTINCT FROM is true for two nulls, where = would give null and reject the row.
        // The pattern matches '', '0' and '0.00' but not '10', so both sides must be blank or zero
        // for the second half to hold.
        conditions << QStringLiteral("(%1 IS NOT DISTINCT FROM (%2) OR (coalesce(CAST(%1 AS text), '') ~ %3"
                                     " AND coalesce(CAST((%2) AS text), '') ~ %3))")
                          .arg(column, old, zeroOrEmpty);
    }
    if (conditions.isEmpty()) return sql;

    const int where = findTopLevel(statement, QStringLiteral("WHERE"));
    if (where < 0) return sql;
    // RETURNING has to stay last, so it is cut off here and put back after the added conditions.
    int end = findTopLevel(statement, QStringLiteral("RETURNING"), where);
    QString tail;
    if (end >= 0) {
        tail = u' ' + statement.mid(end);
    } else {
        // Without this trimming a closing semicolon would end up inside the parentheses.
        end = statement.size();
        while (end > 0 && (statement[end - 1].isSpace() || statement[end - 1] == u';')) --end;
    }
    const QString condition = statement.mid(where + 5, end - where - 5).trimmed();
    if (checked) *checked = true;
    // The parentheses hold the old condition together, as AND binds tighter than OR: "a = 1 OR b =
    // 2" would otherwise let rows with a = 1 pass unchecked. The text gains :OLD_ parameters, so
    // values must be bound by the names in the returned statement.
    return statement.left(where) + QStringLiteral("WHERE (") + condition + QStringLiteral(")\n   AND ") +
           conditions.join(QStringLiteral("\n   AND ")) + tail;
}

void UpdateSql::execute(const db::Connection& connection, UpdateKind kind, const QString& sql,
                        const db::Params& params, bool checked) {
    const QString statement = withoutComments(sql);
    if (statement.isEmpty())
        throw AppError(QStringLiteral("Não há instrução de %1 para gravar o registro.").arg(kindName(kind)));
    // The text runs as given; the stripped copy only serves to classify it. The row count is known
    // after the change, so an error thrown below undoes nothing by itself.
    const db::Result result = connection.exec(sql, params);
    const QString keyword = firstKeyword(statement);
    const long long affected = result.affectedRows();
    // Tested before the general rule, which a count of 0 would meet as well.
    if (checked && affected == 0 && (keyword == QLatin1String("UPDATE") || keyword == QLatin1String("DELETE")))
        throw RegistroAlteradoError();
    // The ERP's update object refused a change that did not reach exactly
    // its row: the row was changed or removed by someone else (or the
    // statement's key is wrong), and reporting it written would lose it.
    if (((keyword == QLatin1String("UPDATE") || keyword == QLatin1String("DELETE")) && affected != 1) ||
        (keyword == QLatin1String("INSERT") && affected < 1))
        throw AppError(QStringLiteral("Update failed"));
}

}  // namespace pp
