// The plug-in's exports and its start-up when the host loads it.
#include <QApplication>

#include "bridge/library.h"
#include "framework/exception_guard.h"

namespace {
// The host creates its application object before it loads the library.
struct LoadLibrary {
    LoadLibrary() {
        if (qApp) pp::LibraryLoad();
    }
} loadLibrary;
}  // namespace

extern "C" {

__attribute__((visibility("default"))) void DBSync(void*, pg_conn* handle, void*) {
    // DBSync catches nothing: a failure reaches the host
    if (!pp::libraryLoaded()) pp::LibraryLoad();
    pp::DBSync(handle);
}

__attribute__((visibility("default"))) void Ex_F_ProgramacaoOrdemProducao(void*, unsigned char modal) {
    pp::guarded([modal] { pp::Ex_F_ProgramacaoOrdemProducao(modal != 0); });
}

__attribute__((visibility("default"))) void LibExit() { pp::LibExit(); }
}
