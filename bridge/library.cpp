#include "bridge/library.h"

#include <QApplication>
#include <QPointer>

#include "bridge/U_Erro.h"
#include "session/U_NORDA.h"
#include "session/data_module_library.h"
#include "session/language_dispatcher.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/exception_guard.h"
#include "core/messages.h"
#include "platform/database.h"
#include "platform/result.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"

namespace pp {

namespace {
TF_Erro* theErrorForm = nullptr;
QPointer<TF_ProgramacaoOrdemProducao> theListForm;
QList<QPointer<TF_ProgramacaoOrdemProducao>> openListForms;
std::function<QDateTime()> localClock = [] { return QDateTime::currentDateTime(); };
}  // namespace

// Built when the first error needs it: most sessions never show one.
TF_Erro* F_Erro() {
    if (!theErrorForm && libraryLoaded()) theErrorForm = new TF_Erro;
    return theErrorForm;
}
TF_ProgramacaoOrdemProducao* F_ProgramacaoOrdemProducao() { return theListForm; }
bool libraryLoaded() { return DataModule_Library() != nullptr; }
void setLocalClock(std::function<QDateTime()> clock) {
    localClock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

void LibraryLoad() {
    if (libraryLoaded()) return;
    ReiniciaEstadoRotinas();
    // the shared search dialog and the error form are built on first use
    setDataModule_Library(new TDataModule_Library(qApp));
    // dates the module formats or parses as text are "dd/mm/yyyy"
}

void DBSync(pg_conn* handle) {
    TDataModule_Library* module = DataModule_Library();
    // every exception that escapes a handler goes to the error form from here on
    setApplicationExceptionHandler([](std::exception_ptr error) {
        if (TF_Erro* form = F_Erro()) form->Translate(error);
    });
    db::Database& database = module->Database1();
    database.closeDatasets();
    database.detach();
    database.attach(handle);
    module->closeAutonomousConnection();

    const db::Result rows = database.connection().exec(
        QStringLiteral("select name, c_value from norda.norda_session where name like '*BDE*%' order by n_value"));
    QStringList lines;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QString name = rows.value(r, 0).toString();
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines << name + u'=' + rows.value(r, 1).toString();
    }
    // the rows belong to the host's transaction: deleted, not committed here
    database.connection().exec(QStringLiteral("delete from norda.norda_session where name like '*BDE*%'"));

    database.detach();  // the adopted handle stays open
    database.setParams(lines);
    database.attach(handle);

    bool ok = false;
    const int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    module->siLangDispatcher_Main().setActiveLanguage(ok ? language : 1);
}

bool relogiosCompativeis(const QDateTime& servidor, const QDateTime& local) {
    const qint64 limit = 3LL * 60 * 60 * 1000;
    const qint64 difference = local.msecsTo(servidor);
    return difference <= limit && difference >= -limit;
}

bool Ex_F_ProgramacaoOrdemProducao(bool modal) {
    auto* form = new TF_ProgramacaoOrdemProducao;
    theListForm = form;
    if (modal) {
        bool shown = false;
        try {
            if (!relogiosCompativeis(DataHoraServidor(), localClock())) {
                Messages::warning(QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            } else {
                Messages::exec(form);
                shown = true;
            }
        } catch (...) {
            delete form;
            throw;
        }
        delete form;
        return shown;
    }
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    openListForms.append(form);
    form->show();
    return true;
}

void LibExit() {
    // forms still open use the data module: they go first
    for (auto& form : openListForms) delete form.data();
    openListForms.clear();
    ReiniciaEstadoRotinas();
    setApplicationExceptionHandler({});
    LiberaPesquisaGlobal5();
    TF_Erro* errorForm = theErrorForm;
    theErrorForm = nullptr;
    delete errorForm;
    TDataModule_Library* module = DataModule_Library();
    setDataModule_Library(nullptr);
    delete module;
}

}  // namespace pp
