/*
 * Plays the host program's part towards the library: rows are put into the session table, DBSync
 * is called with the host's connection handle, a form is opened, and LibExit shuts everything
 * down. DBSync turns the rows into parameters of the database component and sets the language, so
 * the rows must be written before it runs. The modal open also compares the local clock with the
 * server's, a rule tested first on its own and then through the form.
 */
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

#include "platform/db_error.h"

#include "bridge/U_Erro.h"
#include "session/data_module_library.h"
#include "session/language_dispatcher.h"
#include "bridge/library_fixture.h"
#include "platform/database.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"

using namespace pp;
using pp::test::LibraryTest;

namespace {
// LibExit leaves DataModule_Library() null, so this may be called only while the library is
// loaded.
db::Database& database1() { return DataModule_Library()->Database1(); }
}  // namespace

TEST_F(LibraryTest, DBSyncTakesTheHandOverAndDeletesItInTheHostTransaction) {
    // The hand-over and its deletion must share one open transaction, or the rollback below could
    // not undo both.
    session->begin();
    handOver({{"*BDE*LANGUAGE", "3"},
              {"*BDE*SERVER NAME", "srv/db"},
              {"*BDE*USER NAME", "PLANEJADOR"},
              {"OTHER", "x"},
              {"*BDE*DEFAULT COMPANY", "2"}});
    DBSync(handle);
    // The prefix is cut and the rest joined to the value, so "*BDE*USER NAME" with "PLANEJADOR"
    // becomes "USER NAME=PLANEJADOR". OTHER lacks the prefix and is not taken.
    EXPECT_EQ(database1().params(),
              QStringList({"LANGUAGE=3", "SERVER NAME=srv/db", "USER NAME=PLANEJADOR", "DEFAULT COMPANY=2"}));
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 3);
    // No event loop runs here, so queued language events are delivered by hand before the title is
    // read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(F_Erro()->windowTitle(), "Message") << "forms follow the session language";
    EXPECT_EQ(database1().connection().handle(), handle) << "runs on the host own handle";
    // deleted inside the host's transaction: gone for the session, not yet committed
    EXPECT_EQ(session->scalar("select count(*) from norda.norda_session where name like '*BDE*%'").toInt(), 0);
    // The row left is OTHER: only prefixed rows are deleted.
    EXPECT_EQ(session->scalar("select count(*) from norda.norda_session").toInt(), 1);
    EXPECT_TRUE(session->inTransaction()) << "DBSync commits nothing";
    session->rollback();
    EXPECT_EQ(session->scalar("select count(*) from norda.norda_session where name like '*BDE*%'").toInt(), 0)
        << "the rows were only ever in the rolled-back transaction";
}

TEST_F(LibraryTest, DBSyncEdgeCasesOfTheHandOver) {
    // nothing handed over: empty list, Portuguese
    DBSync(handle);
    EXPECT_TRUE(database1().params().isEmpty());
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 1);

    // LANGUAGE that is not a number, duplicate names after the prefix is removed
    handOver({{"*BDE*LANGUAGE", ""}, {"*BDE*USER NAME", "A"}, {"*BDE*USER *BDE*NAME", "B"}});
    DBSync(handle);
    // The prefix is removed wherever it occurs in a name, so "*BDE*USER *BDE*NAME" gives a second
    // "USER NAME", and both entries stay in the list.
    EXPECT_EQ(database1().params(), QStringList({"LANGUAGE=", "USER NAME=A", "USER NAME=B"}));
    EXPECT_EQ(database1().param("USER NAME"), "A") << "a lookup finds the first";
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 1);

    // a second DBSync without new rows empties the list
    DBSync(handle);
    EXPECT_TRUE(database1().params().isEmpty());

    // the asterisks of the prefix are plain characters, not wildcards
    handOver({{"xBDExLANGUAGE", "2"}, {"*BDE*LANGUAGE", "2"}});
    DBSync(handle);
    // Both rows carry the value 2, so the language alone could not show which was taken; the
    // single entry does.
    EXPECT_EQ(database1().params(), QStringList({"LANGUAGE=2"}));
    EXPECT_EQ(DataModule_Library()->siLangDispatcher_Main().activeLanguage(), 2);
}

TEST_F(LibraryTest, DBSyncClosesTheDatasetsOfTheDatabase) {
    int closed = 0;
    const int id = database1().registerDataset([&] { ++closed; });
    DBSync(handle);
    EXPECT_EQ(closed, 1);
    // The callback refers to the local counter, so it must be unregistered before the test
    // returns.
    database1().unregisterDataset(id);
}

// The limit is inclusive in both directions: 10800 seconds pass, 10801 do not.
TEST(ClockCheck, ThreeHoursApartPassOneSecondMoreDoesNot) {
    const QDateTime local(QDate(2026, 12, 15), QTime(12, 0, 0));
    struct Case {
        qint64 seconds;
        bool ok;
    } cases[] = {{0, true},         {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false},
                 {10 * 3600, false}};
    for (const Case& c : cases) EXPECT_EQ(relogiosCompativeis(local.addSecs(c.seconds), local), c.ok) << c.seconds;
}

TEST_F(LibraryTest, ModalOpenIsRefusedWhenTheClocksDisagree) {
    standardHandOver();
    DBSync(handle);
    const QDateTime server = session->scalar("select localtimestamp(0)").toDateTime();

    // The local clock stands still ahead of the server, so time passing during the test only
    // narrows the gap and needs no margin.
    setLocalClock([server] { return server.addSecs(3 * 3600); });
    QString shownTitle;
    messages.dialogs.push_back([&](QDialog* d) {
        shownTitle = d->windowTitle();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(Ex_F_ProgramacaoOrdemProducao(true));
    EXPECT_EQ(shownTitle, QString::fromUtf8("Programação de Produção"));
    EXPECT_TRUE(messages.shown.isEmpty());

    // the server's clock moves on while we look: one second more plus a margin
    setLocalClock([server] { return server.addSecs(-3 * 3600 - 60); });
    EXPECT_FALSE(Ex_F_ProgramacaoOrdemProducao(true));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text,
              QString::fromUtf8("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
    // The one title comes from the accepted open above.
    EXPECT_EQ(messages.dialogTitles.size(), 1) << "the refused form was never shown";
    EXPECT_EQ(F_ProgramacaoOrdemProducao(), nullptr) << "and it was freed";

    // no clock check without the modal flag
    setLocalClock([server] { return server.addSecs(10 * 3600); });
    // Drops the earlier warning, which would otherwise fail the check for no messages.
    messages.clear();
    EXPECT_TRUE(Ex_F_ProgramacaoOrdemProducao(false));
    ASSERT_NE(F_ProgramacaoOrdemProducao(), nullptr);
    EXPECT_TRUE(F_ProgramacaoOrdemProducao()->isVisible());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LibraryTest, LibExitFreesOpenFormsBeforeTheDataModule) {
    standardHandOver();
    DBSync(handle);
    Ex_F_ProgramacaoOrdemProducao(false);
    // QPointer turns null when the widget is destroyed, so the deletion can be checked without
    // touching freed memory.
    QPointer<QWidget> form = F_ProgramacaoOrdemProducao();
    ASSERT_TRUE(form);
    LibExit();
    EXPECT_FALSE(form);
    EXPECT_EQ(DataModule_Library(), nullptr);
    EXPECT_EQ(F_Erro(), nullptr);
    EXPECT_THROW(db::Database::alias("Data_Base"), AppError);
    LibraryLoad();  // for TearDown
}
