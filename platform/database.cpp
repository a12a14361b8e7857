/*
 * Keeps a process-wide list of named components, each holding a shared connection or none. A
 * component enters the list in its constructor and leaves it in its destructor, so a reference
 * from alias() is good only while that component lives. Calls go through connection(), which
 * throws while nothing is attached; setParams() works only in that state.
 */
#include "platform/database.h"

#include "platform/db_error.h"

namespace pp::db {

namespace {
QList<Database*>& registry() {
    static QList<Database*> list;
    return list;
}
}  // namespace

Database::Database(QString aliasName) : aliasName_(std::move(aliasName)) { registry().append(this); }

Database::~Database() { registry().removeAll(this); }

Database& Database::alias(const QString& aliasName) {
    const auto& list = registry();
    // Searching from the end makes the latest of several equal names win; once it is destroyed,
    // the earlier one is found again.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->aliasName().compare(aliasName, Qt::CaseInsensitive) == 0) return **it;
    throw AppError(QStringLiteral("Banco de dados \"%1\" não encontrado.").arg(aliasName));
}

void Database::attach(pg_conn* handle) { connection_ = Connection::adopt(handle); }

void Database::attach(ConnectionPtr connection) { connection_ = std::move(connection); }

void Database::detach() { connection_.reset(); }

Connection& Database::connection() const {
    if (!connection_) throw AppError(QStringLiteral("Banco de dados \"%1\" não conectado.").arg(aliasName_));
    return *connection_;
}

void Database::setParams(const QStringList& lines) {
    if (connection_)
        throw AppError(
            QStringLiteral("Os parâmetros de \"%1\" só podem ser alterados com o banco desconectado.").arg(aliasName_));
    params_ = lines;
}

QString Database::param(const QString& name) const {
    for (const QString& line : params_) {
        // Cut at the first '=' only: "a=b=c" gives "b=c" for "a". A missing name and an empty
        // value both give an empty string.
        const int eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq) == name) return line.mid(eq + 1);
    }
    return QString();
}

int Database::registerDataset(std::function<void()> close) {
    datasets_.append({nextId_, std::move(close)});
    return nextId_++;
}

void Database::unregisterDataset(int id) {
    for (int i = 0; i < datasets_.size(); ++i)
        if (datasets_[i].first == id) {
            datasets_.removeAt(i);
            return;
        }
}

void Database::closeDatasets() {
    // Iterate over a copy, since a closer may call unregisterDataset() and change the list during
    // the loop.
    const auto copy = datasets_;
    for (const auto& d : copy) d.second();
}

}  // namespace pp::db
