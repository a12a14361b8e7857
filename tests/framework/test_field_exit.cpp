// Exit checks of fields: leaving a field whose check fails shows the
// message, brings the focus back and swallows the click that took it away;
// ExecutaOnExit runs the check once and gives the focus back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "platform/db_error.h"
#include "support/scripted_messages.h"

using namespace pp;

namespace {

// A form with one checked field, code, an unchecked one and a save button, which counts exit
// checks and saves. Tests set accept to choose the outcome of the next check. The form is declared
// before the widgets because members are built in that order and each widget needs it as parent;
// the form then owns and deletes them.
struct Fixture {
    QWidget form;
    QLineEdit* code = new QLineEdit(&form);
    QLineEdit* other = new QLineEdit(&form);
    QPushButton* save = new QPushButton(QStringLiteral("Gravar"), &form);
    int checks = 0;
    int saves = 0;
    bool accept = true;

    Fixture() {
        auto* l = new QVBoxLayout(&form);
        l->addWidget(code);
        l->addWidget(other);
        l->addWidget(save);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saves; });
        // The callback keeps a pointer to this fixture, so the fixture must stay where it was
        // built. A refusal is made through abortaCampo, and refused checks are counted too because
        // the counter moves first.
        setOnExit(code, [this](QWidget*) {
            ++checks;
            if (!accept) abortaCampo(QStringLiteral("Código inválido!"));
        });
        form.show();
        form.activateWindow();
        // Focus is only reported for an active window, so the tests need this wait. It is an
        // EXPECT because gtest's fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        // Every test starts inside the checked field, so the next change of focus is an exit from
        // it.
        code->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST(FieldExit, FailedCheckKeepsFocusAndSwallowsTheClick) {
    test::ScriptedMessages msgs;
    Fixture f;
    f.accept = false;
    // The press takes the focus from code and so runs the check. Its failure has to stop the rest
    // of this same click, or the button would still count a save.
    QTest::mouseClick(f.save, Qt::LeftButton);
    QApplication::processEvents();
    // A second round runs whatever the first one queued, such as a delayed return of the focus.
    QApplication::processEvents();
    // Exactly one: bringing the focus back must not run the check again.
    EXPECT_EQ(f.checks, 1);
    EXPECT_EQ(f.saves, 0) << "the command must not run after a failed exit check";
    EXPECT_EQ(msgs.texts(), QStringList{"Código inválido!"});
    EXPECT_EQ(QApplication::focusWidget(), f.code);

    // The next click, after the user corrects the field, goes through.
    f.accept = true;
    QTest::mouseClick(f.save, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.checks, 2);
    EXPECT_EQ(f.saves, 1);
}

TEST(FieldExit, FailedCheckOnTabDoesNotEatALaterClick) {
    test::ScriptedMessages msgs;
    Fixture f;
    f.accept = false;
    // The exit fails without any mouse click, so nothing may stay waiting to swallow the next one.
    QTest::keyClick(f.code, Qt::Key_Tab);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.code);
    EXPECT_EQ(msgs.shown.size(), 1);
    f.save->click();  // a programmatic click is not a user leaving a field
    EXPECT_EQ(f.saves, 1);
}

TEST(FieldExit, PassingCheckLetsTheFocusGo) {
    test::ScriptedMessages msgs;
    Fixture f;
    QTest::mouseClick(f.other, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(f.checks, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.other);
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST(FieldExit, ExecutaOnExitRunsTheCheckOnceAndGivesTheFocusBack) {
    test::ScriptedMessages msgs;
    Fixture f;
    ExecutaOnExit(&f.form);
    EXPECT_EQ(f.checks, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.code);

    f.accept = false;
    // The refusal reaches the caller as EAbort, so code following the call does not run. The
    // message has been shown once by then, and the count of 2 includes the passing run above.
    EXPECT_THROW(ExecutaOnExit(&f.form), EAbort);
    EXPECT_EQ(f.checks, 2);
    EXPECT_EQ(QApplication::focusWidget(), f.code);
    EXPECT_EQ(msgs.shown.size(), 1);

    // A control without a check: nothing runs, the focus comes back.
    f.accept = true;
    // Leaving code runs its own check, which is why accept is set back to true first; a refusal
    // would return the focus to code.
    f.other->setFocus();
    QApplication::processEvents();
    // Read after the focus has moved, so the check caused by that move is not blamed on
    // ExecutaOnExit.
    const int before = f.checks;
    ExecutaOnExit(&f.form);
    EXPECT_EQ(f.checks, before);
    EXPECT_EQ(QApplication::focusWidget(), f.other);
}

TEST(FieldExit, RetiraFocoLeavesTheFieldUnlessTheCheckFails) {
    test::ScriptedMessages msgs;
    Fixture f;
    retiraFoco(&f.form);
    EXPECT_EQ(f.checks, 1);
    EXPECT_NE(QApplication::focusWidget(), f.code);

    // The field is entered again while the check still passes; only the next exit is to be
    // refused.
    f.code->setFocus();
    QApplication::processEvents();
    f.accept = false;
    EXPECT_THROW(retiraFoco(&f.form), EAbort);
    EXPECT_EQ(QApplication::focusWidget(), f.code);
}

TEST(FieldExit, LookupSearchWritesTheCodeAndRunsTheExit) {
    test::ScriptedMessages msgs;
    QWidget form;
    auto* l = new QVBoxLayout(&form);
    auto* lookup = new LookupField(&form);
    auto* other = new QLineEdit(&form);
    l->addWidget(lookup);
    l->addWidget(other);
    // The search callback reads this variable by reference, so changing it later changes the next
    // search result.
    QVariant answer = 42;
    int searches = 0;
    lookup->setPesquisa([&] {
        ++searches;
        return answer;
    });
    setOnExit(lookup->edtCodigo,
              [&](QWidget*) { lookup->setDescricao(lookup->edtCodigo->text() == "42" ? "Quarenta e dois" : ""); });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    lookup->edtCodigo->setFocus();

    // F3 runs the search from inside the field. The number 42 is written as text, and the
    // description proves that the exit check ran although the focus never moved to another field.
    QTest::keyClick(lookup->edtCodigo, Qt::Key_F3);
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(lookup->edtCodigo->text(), "42");
    EXPECT_EQ(lookup->descricao(), "Quarenta e dois");

    // Nothing chosen: the code stays; a read-only code is not searched.
    answer = QVariant();
    lookup->btnPesquisa->click();
    EXPECT_EQ(lookup->edtCodigo->text(), "42");
    lookup->edtCodigo->setReadOnly(true);
    lookup->btnPesquisa->click();
    // F3 and the first button click make two; the click on the read-only code must not add a
    // third.
    EXPECT_EQ(searches, 2);
}
