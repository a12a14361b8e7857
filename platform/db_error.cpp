/*
 * Builds the two exception types: their text is stored in std::runtime_error as UTF-8, which
 * text() and rawText() decode again.
 */
#include "platform/db_error.h"

namespace pp {

AppError::AppError(const QString& text) : std::runtime_error(text.toStdString()) {}

namespace db {

DbError::DbError(const QString& rawText, const QString& sqlState, const QString& message, const QString& statement)
    : std::runtime_error(rawText.toStdString()), sqlState_(sqlState), message_(message), statement_(statement) {}

}  // namespace db
}  // namespace pp
