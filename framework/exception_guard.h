#pragma once
// Qt has no application-wide exception event: every handler the module
// connects to a signal, and every export, runs its body through guarded(),
// which sends what escapes to the one application handler (the error form,
// installed by DBSync). EAbort is silent.
#include <exception>
#include <functional>

namespace pp {

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs the application handler; an empty one restores the default
// (an error message box with the exception's text).
void setApplicationExceptionHandler(ExceptionHandler handler);

// Routes one exception: EAbort is swallowed, anything else goes to the
// application handler. A failure inside the handler itself is shown by the
// default handling instead of escaping into Qt.
void handleException(std::exception_ptr error);

template <class F>
void guarded(F&& body) {
    try {
        body();
    } catch (...) {
        handleException(std::current_exception());
    }
}

// A slot for QObject::connect that runs `body` guarded (connects to any
// signal; the signal's arguments are dropped).
inline std::function<void()> guard(std::function<void()> body) {
    return [body = std::move(body)] { guarded(body); };
}

}  // namespace pp
