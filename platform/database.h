#pragma once
// A named database component (the ERP's "Data_Base" alias): a parameter
// list of name=value lines and the session connection it is attached to.
// Datasets refer to the component, not to a connection, so that attaching
// another handle (a second DBSync) reaches every query; the component
// closes its datasets when it is detached.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/connection.h"

namespace pp::db {

class Database {
public:
    explicit Database(QString aliasName = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& aliasName() const { return aliasName_; }

    // The component registered under an alias (the latest one created with
    // that name); throws AppError when there is none. Forms and datasets
    // reach the session through Database::alias("Data_Base").
    static Database& alias(const QString& aliasName = QStringLiteral("Data_Base"));

    // Attach the host's handle (adopted: never closed here) or a connection.
    void attach(pg_conn* handle);
    void attach(ConnectionPtr connection);
    void detach();
    bool attached() const { return connection_ != nullptr; }

    // The session connection; throws AppError when detached.
    Connection& connection() const;
    ConnectionPtr connectionPtr() const { return connection_; }

    // name=value lines; the list can be replaced only while detached.
    const QStringList& params() const { return params_; }
    void setParams(const QStringList& lines);
    // Value of the first line named `name` (exact, as the ERP compares).
    QString param(const QString& name) const;

    // Datasets register a closer so that the component can close them all.
    int registerDataset(std::function<void()> close);
    void unregisterDataset(int id);
    void closeDatasets();

private:
    QString aliasName_;
    ConnectionPtr connection_;
    QStringList params_;
    QList<QPair<int, std::function<void()>>> datasets_;
    int nextId_ = 1;
};

}  // namespace pp::db
