/*
 * Opens the plug-in with dlopen and keeps it only if all three exports resolve; otherwise the
 * library is closed again.
 */
#include "host/plugin_loader.h"

#include <dlfcn.h>

bool PluginLoader::load(const QString& path) {
    handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        error_ = QString::fromLocal8Bit(dlerror());
        return false;
    }
    DBSync = reinterpret_cast<DBSyncFn>(dlsym(handle_, "DBSync"));
    Ex_F_ProgramacaoOrdemProducao = reinterpret_cast<OpenFn>(dlsym(handle_, "Ex_F_ProgramacaoOrdemProducao"));
    LibExit = reinterpret_cast<ExitFn>(dlsym(handle_, "LibExit"));
    if (!DBSync || !Ex_F_ProgramacaoOrdemProducao || !LibExit) {
        error_ = QStringLiteral("the library does not export DBSync, Ex_F_ProgramacaoOrdemProducao and LibExit");
        dlclose(handle_);
        handle_ = nullptr;
        return false;
    }
    return true;
}

void PluginLoader::unload() {
    if (!handle_) return;
    // LibExit must run while the library is still mapped. Clearing handle_ makes a second unload
    // do nothing.
    LibExit();
    dlclose(handle_);
    handle_ = nullptr;
}
