#pragma once
// Life cycle of the plug-in: load, DBSync, opening the module, LibExit.
#include <QDateTime>
#include <QStringList>
#include <functional>

struct pg_conn;

namespace pp {

class TF_Erro;
class TF_ProgramacaoOrdemProducao;

// Creates the library-wide objects (search dialogs, error form, session
// data module). Runs once, when the host loads the library.
void LibraryLoad();
// Adopts the host's connection and session parameters (see DBSync).
void DBSync(pg_conn* handle);
// Creates a scheduling list and shows it; modal shows are refused when the
// server clock is more than 3 hours from the local one. Returns whether the
// form was shown.
bool Ex_F_ProgramacaoOrdemProducao(bool modal);
// Frees the library-wide objects (forms still open first, the data module last).
void LibExit();

// Server and local clocks agree when they are at most 3 hours apart.
bool relogiosCompativeis(const QDateTime& servidor, const QDateTime& local);
// The local clock (tests replace it).
void setLocalClock(std::function<QDateTime()> clock);

TF_Erro* F_Erro();
TF_ProgramacaoOrdemProducao* F_ProgramacaoOrdemProducao();
bool libraryLoaded();

}  // namespace pp
