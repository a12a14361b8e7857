#include "core/update_sql.h"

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
            out += u' ';
        } else {
            out += c;
            ++i;
        }
    }
    return out.trimmed();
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

void UpdateSql::execute(const db::Connection& connection, UpdateKind kind, const QString& sql,
                        const db::Params& params) {
    const QString statement = withoutComments(sql);
    if (statement.isEmpty())
        throw AppError(QStringLiteral("Não há instrução de %1 para gravar o registro.").arg(kindName(kind)));
    const db::Result result = connection.exec(sql, params);
    const QString keyword = firstKeyword(statement);
    const long long affected = result.affectedRows();
    // The ERP's update object refused a change that did not reach exactly
    // its row: the row was changed or removed by someone else (or the
    // statement's key is wrong), and reporting it written would lose it.
    if (((keyword == QLatin1String("UPDATE") || keyword == QLatin1String("DELETE")) && affected != 1) ||
        (keyword == QLatin1String("INSERT") && affected < 1))
        throw AppError(QStringLiteral("Update failed"));
}

}  // namespace pp
