/*
 * Holds the main database component and, on first request, a second session built from the same
 * parameter list. Connecting the main one reads the parameters, swaps the connection beneath the
 * component, then enables the role and sets the company. The second session gets its own role,
 * company and time limits, and a failed attempt is remembered so that later callers get nullptr at
 * once. A module-wide pointer, set from outside, gives other code access to the current module.
 */
#include "session/data_module_library.h"

#include "session/language_dispatcher.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/installation_settings.h"

namespace pp {

namespace {
TDataModule_Library* theModule = nullptr;
}

TDataModule_Library* DataModule_Library() { return theModule; }
void setDataModule_Library(TDataModule_Library* module) { theModule = module; }

// The dispatcher is a QObject child and is deleted with the module, while the database belongs to
// the unique_ptr. Language 1 is set here so that Qt's own texts are Portuguese even before another
// language is chosen.
TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent),
      database1_(std::make_unique<db::Database>(QStringLiteral("Data_Base"))),
      dispatcher_(new LanguageDispatcher(this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    database1_->setParams(defaultParams());
    dispatcher_->setActiveLanguage(1);
}

// The datasets are closed while their connection is still attached; detaching comes last.
TDataModule_Library::~TDataModule_Library() {
    closeAutonomousConnection();
    database1_->closeDatasets();
    database1_->detach();
}

QStringList TDataModule_Library::defaultParams() {
    // SERVER NAME, USER NAME and PASSWORD are installation settings: none built in.
    return {QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("DEFAULT COMPANY=1"),
            QStringLiteral("SERVER NAME="),
            QStringLiteral("USER NAME="),
            QStringLiteral("PASSWORD=")};
}

int defaultCompany(const db::Database& database) {
    bool ok = false;
    // Blanks around the number are accepted, so " 7 " gives 7; an empty value, "abc" or "1.5"
    // fails the conversion and gives 1.
    const int company = database.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toInt(&ok);
    return ok ? company : 1;
}

void TDataModule_Library::connectDatabase1() {
    db::ConnectionParams p;
    p.server = database1_->param(QStringLiteral("SERVER NAME"));
    p.user = database1_->param(QStringLiteral("USER NAME"));
    p.password = database1_->param(QStringLiteral("PASSWORD"));
    // The old connection is let go before the new one is opened. When opening throws, the
    // component stays detached and the after-connect steps do not run.
    database1_->detach();
    database1_->attach(db::Connection::open(p));
    Database1AfterConnect();
}

void TDataModule_Library::Database1AfterConnect() {
    db::enableSessionRole(database1_->connection(), InstallationSettings::get().rolePassword);
    SetEmpresa(defaultCompany(*database1_));
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa) {
    database1_->connection().exec(QStringLiteral("SELECT pkg_norda.set_empresa(:empresa)"),
                                  {{QStringLiteral("empresa"), codigoEmpresa}});
}

db::Connection* TDataModule_Library::autonomousConnection() {
    if (autonomous_) return autonomous_.get();
    // A past failure answers at once, so repeated callers do not each wait up to five seconds for
    // a server that cannot be reached.
    if (autonomousFailed_) return nullptr;
    try {
        db::ConnectionParams p;
        p.server = database1_->param(QStringLiteral("SERVER NAME"));
        p.user = database1_->param(QStringLiteral("USER NAME"));
        p.password = database1_->param(QStringLiteral("PASSWORD"));
        p.rolePassword = InstallationSettings::get().rolePassword;
        p.connectTimeoutSeconds = 5;
        // never waits for ever on a row the session's own open transaction holds
        p.lockTimeoutSeconds = InstallationSettings::get().lockTimeoutSeconds;
        // Thrown into the catch below, so missing parameters count as a failed attempt without
        // going to the network.
        if (p.server.isEmpty() || p.user.isEmpty()) throw AppError(QStringLiteral("sem parâmetros"));
        autonomous_ = db::Connection::open(p);
        autonomous_->exec(QStringLiteral("SELECT pkg_norda.set_empresa(:empresa)"),
                          {{QStringLiteral("empresa"), defaultCompany(*database1_)}});
    } catch (const std::exception&) {
        autonomousFailed_ = true;  // not retried until the parameters change
        // Also reached when the connection opened but setting the company failed: a session
        // without its company is dropped, not handed out.
        autonomous_.reset();
    }
    return autonomous_.get();
}

// Clearing the failure mark as well lets the next request try again with the parameters of that
// moment.
void TDataModule_Library::closeAutonomousConnection() {
    autonomous_.reset();
    autonomousFailed_ = false;
}

}  // namespace pp
