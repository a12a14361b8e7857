#pragma once
// Errors of the database layer and the module's own error types.
#include <QString>
#include <stdexcept>

namespace pp {

// An error whose text is meant for the user (a refused operation, a missing
// sequence...). Shown by the error form like any other exception.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& text);
    QString text() const { return QString::fromUtf8(what()); }
};

// Silent abort: cancels the running operation without any message (the
// validation that raised it has already told the user).
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

namespace db {

// A failure reported by the server or by libpq. what() is the raw technical
// text (severity, SQLSTATE, message, detail, context), the text the error
// form hands to the server's translation function.
class DbError : public std::runtime_error {
public:
    DbError(const QString& rawText, const QString& sqlState, const QString& message, const QString& statement);
    QString rawText() const { return QString::fromUtf8(what()); }
    const QString& sqlState() const { return sqlState_; }
    const QString& message() const { return message_; }
    const QString& statement() const { return statement_; }

private:
    QString sqlState_;
    QString message_;
    QString statement_;
};

}  // namespace db
}  // namespace pp
