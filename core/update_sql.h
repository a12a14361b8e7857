#pragma once
// The update object of a dataset with cached updates: the insert, modify and
// delete statements that write one cached change to the database. A
// statement's ":FIELD" parameters take the row's new values and
// ":OLD_FIELD" parameters the values before the change (the fetched or last
// committed ones); a parameter that names no field takes the dataset's
// parameter of that name, else null.
#include <QObject>
#include <QString>

namespace pp {

namespace db {
class Connection;
class Params;
}  // namespace db

enum class UpdateKind { Modify, Insert, Delete };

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
    static void execute(const db::Connection& connection, UpdateKind kind, const QString& sql,
                        const db::Params& params);

private:
    QString insertSql_;
    QString modifySql_;
    QString deleteSql_;
};

}  // namespace pp
