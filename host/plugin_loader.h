#pragma once
// Loads the plug-in library and resolves its three exports.
#include <QString>

struct pg_conn;

class PluginLoader {
public:
    using DBSyncFn = void (*)(void*, pg_conn*, void*);
    using OpenFn = void (*)(void*, unsigned char);
    using ExitFn = void (*)();

    bool load(const QString& path);
    void unload();  // LibExit, then unload
    const QString& error() const { return error_; }

    DBSyncFn DBSync = nullptr;
    OpenFn Ex_F_ProgramacaoOrdemProducao = nullptr;
    ExitFn LibExit = nullptr;

private:
    void* handle_ = nullptr;
    QString error_;
};
