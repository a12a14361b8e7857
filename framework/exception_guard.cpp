/*
 * Sends exceptions to a single replaceable handler kept in a static variable, and falls back to a
 * message box when that handler is unset or throws itself.
 */
#include "framework/exception_guard.h"

#include <QString>

#include "core/messages.h"
#include "platform/db_error.h"

namespace pp {

namespace {
// A function-local static is built on first use, so installing a handler during static
// initialisation works.
ExceptionHandler& applicationHandler() {
    static ExceptionHandler handler;
    return handler;
}

void defaultHandling(std::exception_ptr error) {
    try {
        // Rethrowing is how the type inside an exception_ptr is found out; the catch order
        // matters, as EAbort must be recognised before the general cases.
        std::rethrow_exception(error);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        Messages::error(QString::fromUtf8(e.what()));
    } catch (...) {
        Messages::error(QStringLiteral("Erro desconhecido."));
    }
}
}  // namespace

void setApplicationExceptionHandler(ExceptionHandler handler) { applicationHandler() = std::move(handler); }

void handleException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return;
    } catch (...) {
    }
    if (!applicationHandler()) {
        defaultHandling(error);
        return;
    }
    try {
        applicationHandler()(error);
    } catch (...) {
        // the handler failed (say, its translation query): the application's
        // default handling shows the original error
        defaultHandling(error);
    }
}

}  // namespace pp
