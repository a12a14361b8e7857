#pragma once
// The session data module: the one database component "Data_Base" on the
// host's adopted connection, its parameter list, the language dispatcher,
// and a second connection for writes that must survive a rollback of the
// session (the audit log).
#include <QObject>
#include <QStringList>
#include <memory>

#include "platform/connection.h"

namespace pp {

namespace db {
class Database;
}
class LanguageDispatcher;

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    db::Database& Database1() { return *database1_; }
    LanguageDispatcher& siLangDispatcher_Main() { return *dispatcher_; }

    // Parameter list at creation (the driver's defaults).
    static QStringList defaultParams();

    // Opens Database1 on a connection of its own from its parameters and
    // runs the after-connect steps (role, session settings, company).
    void connectDatabase1();
    void Database1AfterConnect();
    void SetEmpresa(double codigoEmpresa);

    // A second session opened from the parameters, for autonomous writes;
    // opened on first use, nullptr when it cannot be opened.
    db::Connection* autonomousConnection();
    void closeAutonomousConnection();

private:
    std::unique_ptr<db::Database> database1_;
    LanguageDispatcher* dispatcher_;
    db::ConnectionPtr autonomous_;
    bool autonomousFailed_ = false;
};

// The library-wide reference (null before load and after LibExit).
TDataModule_Library* DataModule_Library();
void setDataModule_Library(TDataModule_Library* module);

// "DEFAULT COMPANY" of a parameter list as a number, 1 when missing or not a number.
int defaultCompany(const db::Database& database);

}  // namespace pp
