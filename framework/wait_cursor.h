#pragma once
// The hourglass while a query runs; the normal cursor comes back when the
// scope ends, also on an exception.
#include <QApplication>
#include <QCursor>

namespace pp {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace pp
