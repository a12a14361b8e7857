#pragma once
// The update object of a dataset with cached updates: the insert, modify and
// delete statements that write one cached change to the database. A
// statement's ":FIELD" parameters take the row's new values and
// ":OLD_FIELD" parameters the values before the change (the fetched or last
// committed ones); a parameter that names no field takes the dataset's
// parameter of that name, else null.
//
// No lost update: a modify or delete statement runs with an optimistic
// check added to its WHERE clause. Every column that the modify statement
// assigns from the row's fields ("col = :FIELD" or an expression of fields)
// must still hold what the same expression gives for the row's old values
// (":OLD_FIELD"); the delete statement, on the same table, checks the same
// columns. A row that another user changed or removed since it was read
// then changes no row, and execute() throws RegistroAlteradoError. A null,
// an empty text and a zero count as the same value in the check (the ERP
// stores '' as null, and lists show an absent flag as 0). Statements that
// are not a plain UPDATE/DELETE with a WHERE clause run as written.
#include <QObject>
#include <QString>
#include <functional>

#include "platform/db_error.h"

namespace pp {

namespace db {
class Connection;
class Params;
}  // namespace db

enum class UpdateKind { Modify, Insert, Delete };

// The row was changed or removed by another user since it was read: "O
// registro foi alterado por outro usuário. Os dados serão recarregados."
// (in the session's language).
class RegistroAlteradoError : public AppError {
public:
    RegistroAlteradoError();
};

class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject* parent = nullptr);
    ~UpdateSql() override;

    const QString& insertSql() const { return insertSql_; }
    const QString& modifySql() const { return modifySql_; }
    const QString& deleteSql() const { return deleteSql_; }
    void setInsertSql(const QString& sql) { insertSql_ = sql; }
    void setModifySql(const QString& sql) { modifySql_ = sql; }
    void setDeleteSql(const QString& sql) { deleteSql_ = sql; }
    const QString& sql(UpdateKind kind) const;
    void setSql(UpdateKind kind, const QString& sql);

    // The names of a statement's parameters, in order of first use.
    static QStringList parameterNames(const QString& sql);

    // Runs one statement with its parameters. A statement that is empty or
    // only comments has nothing to write: it throws AppError rather than
    // report a change as written. An UPDATE or DELETE that does not change
    // exactly one row, and an INSERT that inserts none, throw AppError
    // "Update failed".
    // `checked`: the statement carries the optimistic check, so a modify or
    // delete that changes no row throws RegistroAlteradoError.
    static void execute(const db::Connection& connection, UpdateKind kind, const QString& sql,
                        const db::Params& params, bool checked = false);

    // The statement of `kind` with its optimistic check (see above), built
    // from the columns that `modifySql` assigns; `isField` tells which
    // parameter names are fields of the row. `checked` (when given) tells
    // whether a check was added.
    static QString withConcurrencyCheck(UpdateKind kind, const QString& sql, const QString& modifySql,
                                        const std::function<bool(const QString&)>& isField,
                                        bool* checked = nullptr);

private:
    QString insertSql_;
    QString modifySql_;
    QString deleteSql_;
};

}  // namespace pp
