/*
 * Checks a numeric edit from single key presses up to leaving it inside a window. Tables drive the
 * typing and parsing cases, while the focus tests need an active window with a second control to
 * go to. Separators come from the default QLocale, which is shared by the whole process, so both
 * fixtures save it, switch to Brazilian Portuguese and put it back. The last test binds the edit
 * to a dataset field and follows a refused value through focus changes, ExecutaOnExit and post.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "core/dataset_fixture.h"
#include "framework/NumEdit.h"
#include "framework/data_bindings.h"
#include "framework/field_exit.h"
#include "platform/db_error.h"
#include "support/scripted_messages.h"

using pp::TNumEdit;

namespace {

// Every case runs with the Portuguese separators (decimal ",", groups ".").
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The current default has to be copied before it is replaced, or TearDown would restore
        // the Portuguese one.
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override { QLocale::setDefault(saved_); }
    QLocale saved_;
};

// One row of typing: the start text and caret are set, the keys are pressed one by one, then text,
// value and caret are compared. A \b among the keys stands for Backspace.
struct KeyCase {
    const char* name;
    int decimals;
    const char* start;  // text before typing
    int caret;          // -1: whole text selected
    const char* keys;
    const char* text;  // text afterwards
    double value;
    int caretAfter;  // -2: not checked
};

// With the decimals full, a digit typed before the end pushes the last one out: 3,14 with the
// caret at 3 and a 9 becomes 3,194 and is cut to 3,19. A second separator is not inserted but
// moves the caret behind the first, so ",7" at caret 1 of 3,14 gives 3,714, cut to 3,71.
const KeyCase kKeyCases[] = {
    {"comma decimal", 2, "", 0, "1,5", "1,5", 1.5, 3},
    {"point read as comma", 2, "", 0, "1.5", "1,5", 1.5, 3},
    {"no decimals refuses the separator", 0, "", 0, "1,5", "15", 15, 2},
    {"letters refused", 2, "", 0, "1a2b", "12", 12, 2},
    {"minus toggles on, caret stays before the digit", 2, "12", 1, "-", "-12", -12, 2},
    {"minus toggles off", 2, "-12", 2, "-", "12", 12, 1},
    {"minus twice is the same number", 2, "12", 1, "--", "12", 12, 1},
    {"zero takes no sign", 2, "0", 1, "-", "0", 0, 1},
    {"minus replaces a whole selection", 2, "5,00", -1, "-7", "-7", -7, 2},
    {"nothing in front of the sign", 2, "-5", 0, "3", "-5", -5, 0},
    {"full decimals at the end refuse", 2, "3,14", 4, "5", "3,14", 3.14, 4},
    {"full decimals before the end drop the last", 2, "3,14", 3, "9", "3,19", 3.19, 4},
    {"second separator jumps after the first", 2, "3,14", 1, ",7", "3,71", 3.71, 3},
    {"separator cuts to the decimals", 2, "12345", 2, ",", "12,34", 12.34, 3},
    {"separator replaces a whole selection", 2, "99", -1, ",5", ",5", 0.5, 2},
    {"backspace is never refused", 2, "3,14", 4, "\b", "3,1", 3.1, 3},
    {"three decimals", 3, "", 0, "0,1234", "0,123", 0.123, 5},
};

// A numeric edit and a line edit after it, in an active window.
struct EditAndNext {
    // The window owns both edits once they are in its layout. The line edit is added second, so
    // Tab from the numeric edit reaches it.
    QWidget window;
    TNumEdit* edit = new TNumEdit;
    QLineEdit* other = new QLineEdit;
    EditAndNext() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
    }
};

}  // namespace

TEST_F(NumEditTest, TypingFollowsTheNumberRules) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        TNumEdit edit;
        // The decimals come before the start text because setDecimals rewrites the text with the
        // new number of places.
        edit.setDecimals(c.decimals);
        edit.setText(QString::fromUtf8(c.start));
        if (c.caret < 0)
            edit.selectAll();
        else
            edit.setCursorPosition(c.caret);
        // The temporary string lives for the whole loop, and its length leaves out the terminating
        // null.
        for (const char k : std::string(c.keys)) {
            if (k == '\b')
                QTest::keyClick(&edit, Qt::Key_Backspace);
            else
                QTest::keyClick(&edit, k);
        }
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(edit.Value(), c.value);
        if (c.caretAfter != -2) EXPECT_EQ(edit.cursorPosition(), c.caretAfter);
    }
}

// Group points and other characters are skipped, and separators after the first are dropped: "R$
// 12,5,7" reads as 12 and the decimals 57. A text without digits is 0.
TEST_F(NumEditTest, ValueIsReadFromDigitsAndTheFirstSeparator) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1.234,56", 1234.56}, {"-1.234,56", -1234.56}, {"", 0},  {"-", 0},
                 {"R$ 12,5,7", 12.57},  {",25", 0.25},           {"7,", 7}};
    TNumEdit edit;
    for (const auto& c : cases) {
        edit.setText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(edit.Value(), c.value) << c.text;
    }
}

TEST_F(NumEditTest, PastedTextKeepsOnlyTheNumber) {
    TNumEdit edit;
    // Removes the text the edit starts with, so that the emptiness check below can tell whether
    // the paste arrived.
    edit.setText(QString());
    QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    if (edit.text().isEmpty()) GTEST_SKIP() << "no clipboard on this platform";
    EXPECT_DOUBLE_EQ(edit.Value(), 1234.56);
}

TEST_F(NumEditTest, DisplayUsesTheSessionSeparatorsAndDecimals) {
    TNumEdit edit;
    // The text is rounded to the two default decimals, .891 to ,89; with no decimals the same
    // number rounds up to 1234568.
    edit.setValue(1234567.891);
    EXPECT_EQ(edit.text(), "1234567,89") << "the edited text has no group separators";
    EXPECT_EQ(edit.DisplayText(), "1.234.567,89");
    edit.setShowSeparator(false);
    EXPECT_EQ(edit.DisplayText(), "1234567,89");
    edit.setShowSeparator(true);
    edit.setDecimals(0);
    EXPECT_EQ(edit.text(), "1234568");
    // Negative zero equals zero but carries a sign bit, which plain formatting would show as "-0".
    edit.setValue(-0.0);
    EXPECT_EQ(edit.text(), "0");

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A new edit is created after the locale change, so it works with the English separators from
    // the start; TearDown undoes the change even if a check fails.
    TNumEdit english;
    english.setDecimals(3);
    english.setValue(-1234.5);
    EXPECT_EQ(english.text(), "-1234.500");
    EXPECT_EQ(english.DisplayText(), "-1,234.500");
    english.setText(QString());
    QTest::keyClicks(&english, "2,5");
    EXPECT_DOUBLE_EQ(english.Value(), 2.5) << "a comma typed is the decimal point in English";
}

TEST_F(NumEditTest, LeavingOutOfRangeKeepsTheFocusAndSkipsTheExit) {
    EditAndNext w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    TNumEdit* edit = w.edit;
    QLineEdit* other = w.other;

    int outOfRange = 0, exits = 0;
    edit->OnOutOfRange = [&](TNumEdit* sender) {
        EXPECT_EQ(sender, edit);
        ++outOfRange;
    };
    QObject::connect(edit, &TNumEdit::exited, [&] { ++exits; });
    edit->setMinValue(1);
    edit->setMaxValue(10);
    edit->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(edit->hasFocus());
    // Setting the value does not call OnOutOfRange: the count is 1 only after the Tab, so the
    // range is judged on leaving.
    edit->setValue(0);

    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(edit->hasFocus()) << "Tab must not leave with 0";
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(exits, 0);
    // The refused text is selected whole, so the next digit typed replaces it.
    EXPECT_EQ(edit->selectedText(), edit->text());

    other->setFocus(Qt::MouseFocusReason);  // a click elsewhere
    EXPECT_TRUE(edit->hasFocus());
    // The second attempt to leave is reported again, and exited still stays silent.
    EXPECT_EQ(outOfRange, 2);
    EXPECT_EQ(exits, 0);

    edit->setValue(10);  // the bound itself is allowed
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(outOfRange, 2);

    // Entering shows the plain fixed text, selected.
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->text(), "10,00");
    EXPECT_EQ(edit->selectedText(), "10,00");
}

TEST_F(NumEditTest, NoRangeWhenBothBoundsAreZero) {
    EditAndNext w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    // The bounds are left as created, and then even a negative value may leave.
    w.edit->setValue(-500);
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.other->hasFocus());
}

namespace {
// A numeric edit bound to a field with an exit check, and a control after it.
class NumEditBoundTest : public pp::test::DatasetFixture {
protected:
    void SetUp() override {
        DatasetFixture::SetUp();
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the locale first, then the base fixture.
        QLocale::setDefault(saved_);
        DatasetFixture::TearDown();
    }
    QLocale saved_;
};
}  // namespace

TEST_F(NumEditBoundTest, OutOfRangeIsRefusedBeforeTheFieldOrTheExitCheckSeeIt) {
    pp::test::ScriptedMessages messages;
    EditAndNext w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    TNumEdit* edit = w.edit;
    pp::DataBindings bindings(&ds);
    bindings.bind(edit, "QTD");
    int checks = 0, outOfRange = 0;
    pp::setOnExit(edit, [&](QWidget*) { ++checks; });
    edit->OnOutOfRange = [&](TNumEdit*) { ++outOfRange; };
    edit->setMinValue(1);
    edit->setMaxValue(10);
    ds.open();
    // The stored quantity is the upper bound itself, so any write of the refused 0 would show up
    // as a change from 10.
    ASSERT_TRUE(ds.locate("ID", 4));  // quantity 10
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, "0");
    ASSERT_EQ(edit->Value(), 0);

    // A click elsewhere, and a command that first leaves the field.
    w.other->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(edit->hasFocus());
    // The focus change and this call each report the value once, which makes the two counted
    // below.
    EXPECT_THROW(pp::ExecutaOnExit(&w.window), pp::EAbort);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(outOfRange, 2);
    EXPECT_EQ(checks, 0) << "the exit check never ran with the refused value";
    EXPECT_EQ(ds.field("QTD").asFloat(), 10) << "nothing was written into the field";
    // A post is refused without a further OnOutOfRange call: the counter is still 2 at the end of
    // the test.
    EXPECT_THROW(ds.post(), pp::EAbort) << "nor can a post take it";
    EXPECT_EQ(ds.field("QTD").asFloat(), 10);

    // A value in range leaves as usual: written, then checked once.
    edit->selectAll();
    // The edit still has the focus after the refusals, so the keys replace the selected 0
    // directly.
    QTest::keyClicks(edit, "5");
    w.other->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w.other->hasFocus());
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(ds.field("QTD").asFloat(), 5);
    EXPECT_EQ(outOfRange, 2);
}
