/*
 * Tries the login dialog against a PostgreSQL test database, then the keys, buttons and exit
 * checks of the filter dialog. The login cases put a user and password into the two edits and ask
 * ConfirmaUsuario, which depends on the server name held by the session's Database component; that
 * name is therefore set first and cleared for the last attempt. The filter tests share a small
 * struct that fills the dialog with two edits and a grid, and they wait until its window is active
 * before they move the focus or send keys.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/C_Filter5.h"
#include "framework/C_Login.h"
#include "framework/field_exit.h"
#include "platform/db_error.h"
#include "support/scripted_messages.h"
#include <QApplication>
#include "framework/grid_kind.h"
#include "platform/database.h"
#include "support/test_database.h"

using namespace pp;

TEST(LoginTest, OnlyTheRightUserAndPasswordConnect) {
    test::TestDb testDb;
    db::Database database;  // the session's "Data_Base" component
    database.setParams({QStringLiteral("SERVER NAME=") + testDb.serverName()});
    const QString right = test::ClusterSettings::get().password(QStringLiteral("PLANEJADOR"));
    ASSERT_FALSE(right.isEmpty());
    const QString supervisor = test::ClusterSettings::get().password(QStringLiteral("SUPERVISOR"));
    ASSERT_FALSE(supervisor.isEmpty());
    // A password without lower-case letters equals its own upper-case form, so lower case is tried
    // then. With no letters at all both forms are the same, and the table expects that case to be
    // accepted.
    QString otherCase = right.toUpper();
    if (otherCase == right) otherCase = right.toLower();

    // A name without quotes is trimmed and matched in any case, while a name in double quotes is
    // taken literally: planejador connects, but the same word in quotes does not.
    const struct {
        const char* name;
        QString user, password;
        bool accepted;
    } cases[] = {
        {"right password", "PLANEJADOR", right, true},
        {"wrong password", "PLANEJADOR", right + "x", false},
        {"password in another case", "PLANEJADOR", otherCase, otherCase == right},
        {"user in lower case is the same ERP user", "planejador", right, true},
        {"user in mixed case with blanks around", "  Planejador ", right, true},
        {"user in double quotes is taken as written", "\"PLANEJADOR\"", right, true},
        {"quoted lower-case name is another role", "\"planejador\"", right, false},
        {"another user's password", "SUPERVISOR", right, false},
        {"supervisor typed as people type it", "supervisor", supervisor, true},
        {"no password", "PLANEJADOR", "", false},
        {"no user", "", right, false},
        {"trusted account without its password", "\"postgres\"", "qualquer", false},
        {"keywords in the password stay a password", "PLANEJADOR", right + "' user=postgres", false},
    };
    // One dialog serves the whole table, so a refused attempt must leave nothing behind that
    // spoils an accepted one after it.
    TCF_Login dialog;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.Edit1->setText(c.user);
        dialog.Edit2->setText(c.password);
        EXPECT_EQ(dialog.ConfirmaUsuario(), c.accepted);
    }

    // Without a server name nothing is tried (libpq would take its default).
    database.setParams({});
    // The user and password are right, which leaves the missing server name as the reason for the
    // refusal.
    dialog.Edit1->setText("PLANEJADOR");
    dialog.Edit2->setText(right);
    EXPECT_FALSE(dialog.ConfirmaUsuario());

    // The check leaves no connection behind.
    auto admin = testDb.admin();
    // The server may list a closed session for a moment longer, so the count is polled up to 50
    // times with 20 ms pauses, about one second. Starting at -1 makes the loop run at least once.
    long long open = -1;
    for (int i = 0; i < 50 && open != 0; ++i) {
        open = admin
                   ->scalar(
                       "select count(*) from pg_stat_activity where application_name = "
                       "'programacao_producao_login'")
                   .toLongLong();
        if (open) QThread::msleep(20);
    }
    EXPECT_EQ(open, 0);
    EXPECT_EQ(dialog.Edit2->echoMode(), QLineEdit::Password);
}

namespace {
// The edits and the grid are created without a parent; adding them to the layout makes them
// children of Panel_Client, which then owns and deletes them.
struct DialogWithControls {
    TFilter5 dialog;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QTableView* grid = new QTableView;
    QStandardItemModel model{2, 3};
    DialogWithControls() {
        auto* layout = new QVBoxLayout(dialog.Panel_Client);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(grid);
        grid->setModel(&model);
        setGridKind(grid, GridKind::Plain);  // a plain data grid
        dialog.show();
        dialog.activateWindow();
    }
};
}  // namespace

TEST(Filter5Test, EnterMovesToTheNextControlOrColumnAndNeverCloses) {
    DialogWithControls d;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
    d.first->setFocus();
    QTest::keyClick(d.first, Qt::Key_Return);
    EXPECT_TRUE(d.second->hasFocus());
    EXPECT_TRUE(d.dialog.isVisible());

    d.grid->setFocus();
    // Column 1 of 3 is one step before the end: the first Enter goes to column 2, the second wraps
    // to column 0 of the same row. The two presses also cover both the keypad and the main Enter
    // key.
    d.grid->setCurrentIndex(d.model.index(1, 1));
    QTest::keyClick(d.grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(d.grid->currentIndex(), d.model.index(1, 2));
    QTest::keyClick(d.grid, Qt::Key_Return);
    EXPECT_EQ(d.grid->currentIndex(), d.model.index(1, 0)) << "from the last column to the first";
    EXPECT_TRUE(d.grid->hasFocus());
    EXPECT_TRUE(d.dialog.isVisible());
}

TEST(Filter5Test, OkAndCancelWritePendingEditsFirst) {
    for (const bool ok : {true, false}) {
        DialogWithControls d;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
        int finished = 0;
        // click() does not move the focus by itself, so this signal comes only if the dialog takes
        // the focus away from the editor while it handles the button.
        QObject::connect(d.first, &QLineEdit::editingFinished, [&] { ++finished; });
        d.first->setFocus();
        QTest::keyClicks(d.first, "abc");
        (ok ? d.dialog.SpeedButton2 : d.dialog.SpeedButton1)->click();
        EXPECT_EQ(finished, 1) << "the editor lost the focus before the dialog closed";
        EXPECT_EQ(d.dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(d.dialog.SpeedButton2->text(), "&OK");
        EXPECT_EQ(d.dialog.SpeedButton1->text(), "&Cancela");
    }
}

TEST(Filter5Test, EnterIgnoresAFailingExitCheckWhileTabShowsIt) {
    test::ScriptedMessages msgs;
    DialogWithControls d;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
    int checks = 0;
    // The check fails on each call, and the counter shows that it ran even when no message
    // appears.
    setOnExit(d.first, [&](QWidget*) {
        ++checks;
        throw AppError(QStringLiteral("Código inexistente"));
    });
    d.first->setFocus();
    QTest::keyClick(d.first, Qt::Key_Return);
    // Lets anything posted during the exit run before the messages and the focus are looked at.
    QApplication::processEvents();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(msgs.shown.isEmpty()) << "Enter ignores the failure";
    EXPECT_TRUE(d.second->hasFocus()) << "and the focus goes on";

    // Leaving by Tab is an ordinary exit: the failure shows and the focus returns.
    d.first->setFocus();
    QTest::keyClick(d.first, Qt::Key_Tab);
    QApplication::processEvents();
    // The second run of the check belongs to the Tab; the single message below shows that the
    // Enter added none.
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(msgs.texts(), QStringList{"Código inexistente"});
    EXPECT_TRUE(d.first->hasFocus());
}
