/*
 * Checks that DataBindings keeps Qt widgets and a Dataset in step in both directions. Text typed
 * into an editor stays pending until the focus leaves, a commit is asked for, or the dataset posts
 * or scrolls; check boxes, combos and radio buttons write at the moment of the user's choice. A
 * refusal is seen from three sides: the widget, the dataset state and the recorded messages. The
 * widgets belong to the fixture's form and so outlive the bindings, which are local to each test.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "framework/data_bindings.h"
#include "core/dataset_fixture.h"
#include "core/display_format.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "support/scripted_messages.h"

using namespace pp;

namespace {
// The form is never shown, so no widget has a real focus to lose; the event is sent straight to
// the widget, and sendEvent returns after it has been handled.
void leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}
}  // namespace

class DataBindingsTest : public test::DatasetFixture {
protected:
    void SetUp() override {
        DatasetFixture::SetUp();
        // Client fields start without a value, which is why the check box opens unticked and the
        // TIPO combo at index -1.
        ds.addClientField("TIPO", db::FieldType::Text);
        ds.addClientField("ATIVO", db::FieldType::Integer);
        // Runs on each open. Together with display language 1 it makes 1234.5 read 1.234,500, and
        // typed numbers use the comma too: 2,5 is 2.5.
        ds.afterOpen += [](Dataset& d) { d.field("QTD").setDisplayFormat(",0.000"); };
        setDisplayLanguage(1);
    }
    test::ScriptedMessages messages;
    QWidget form;
};

TEST_F(DataBindingsTest, TypingEditsTheDatasetAndLeavingWritesTheField) {
    auto* nome = new QLineEdit(&form);
    auto* qtd = new QLineEdit(&form);
    DataBindings bindings(&ds);
    bindings.bind(nome, "NOME");
    bindings.bind(qtd, "qtd");
    ds.open();
    EXPECT_EQ(nome->text(), "Alcatra");
    EXPECT_EQ(qtd->text(), "1.234,500") << "display format when not editing";
    EXPECT_FALSE(nome->isReadOnly());

    QSignalSpy exited(&bindings, &DataBindings::editorExited);
    // setText has left the cursor at the end of Alcatra, so these keys extend the text; they do
    // not replace it.
    QTest::keyClicks(nome, " bovina");
    EXPECT_EQ(ds.state(), DatasetState::Edit) << "typing puts the dataset into edit";
    EXPECT_TRUE(bindings.hasPending(nome));
    EXPECT_EQ(ds.field("NOME").asString(), "Alcatra") << "written only on exit";
    leave(nome);
    EXPECT_EQ(ds.field("NOME").asString(), "Alcatra bovina");
    EXPECT_FALSE(bindings.hasPending(nome));
    EXPECT_EQ(exited.count(), 1);

    // commitPending writes what is typed without leaving
    qtd->setText("");
    QTest::keyClicks(qtd, "2,5");
    bindings.commitPending();
    EXPECT_DOUBLE_EQ(ds.field("QTD").asFloat(), 2.5);
    EXPECT_EQ(qtd->text(), "2,500");

    // a text that does not fit stays in the editor and is reported
    qtd->setText("");
    QTest::keyClicks(qtd, "dois");
    // Called from code, the refusal reaches the caller as an exception; the focus exit below meets
    // the same bad text but shows a message.
    EXPECT_THROW(bindings.commit(qtd), AppError);
    EXPECT_EQ(qtd->text(), "dois");
    EXPECT_TRUE(bindings.hasPending(qtd));
    leave(qtd);
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(exited.count(), 1) << "no exit while the text is refused";
    // The editor needs a valid text again before the post, which commits pending editors and would
    // throw on dois.
    qtd->setText("3");
    bindings.commit(qtd);

    ds.post();
    // scrolling shows the next row
    ds.next();
    EXPECT_EQ(nome->text(), "Bisteca");
    EXPECT_EQ(qtd->text(), "0,250");
    // a value stored by code shows at once
    ds.edit();
    ds.setValue("NOME", "Por código");
    EXPECT_EQ(nome->text(), "Por código");
    ds.cancel();
    EXPECT_EQ(nome->text(), "Bisteca");
}

// An editor accepts input only when the dataset has an update object, the field is not read-only,
// the bindings are not read-only and the widget was not locked by the screen itself. The test sets
// and lifts these one at a time.
TEST_F(DataBindingsTest, EditorsAreReadOnlyWhenNothingMayChange) {
    auto* nome = new QLineEdit(&form);
    auto* ativo = new QCheckBox(&form);
    DataBindings bindings(&ds);
    bindings.bind(nome, "NOME");
    bindings.bindCheckBox(ativo, "ATIVO");
    ds.setUpdateObject(nullptr);
    ds.open();
    EXPECT_TRUE(nome->isReadOnly());
    EXPECT_FALSE(ativo->isEnabled());
    ds.setUpdateObject(&upd);
    EXPECT_FALSE(nome->isReadOnly());
    EXPECT_TRUE(ativo->isEnabled());
    ds.field("NOME").setReadOnly(true);
    bindings.refresh();
    bindings.setReadOnly(false);
    EXPECT_TRUE(nome->isReadOnly());
    ds.field("NOME").setReadOnly(false);
    bindings.setReadOnly(true);
    EXPECT_TRUE(nome->isReadOnly());
    // A read-only QLineEdit ignores the keys, so no edit starts.
    QTest::keyClicks(nome, "x");
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    bindings.setReadOnly(false);
    EXPECT_FALSE(nome->isReadOnly());

    // a screen's own read-only setting is left alone
    nome->setReadOnly(true);
    // The bindings were already writable, so this repeated call must not reset a flag they did not
    // set.
    bindings.setReadOnly(false);
    EXPECT_TRUE(nome->isReadOnly());
}

TEST_F(DataBindingsTest, ChoiceControlsWriteAtOnce) {
    auto* ativo = new QCheckBox(&form);
    auto* tipoCombo = new QComboBox(&form);
    auto* box = new QWidget(&form);
    auto* r0 = new QRadioButton("A", box);
    auto* r1 = new QRadioButton("C", box);
    auto* r2 = new QRadioButton("P", box);
    QButtonGroup group;
    group.addButton(r0, 0);
    group.addButton(r1, 1);
    group.addButton(r2, 2);
    auto* memo = new QPlainTextEdit(&form);
    auto* label = new QLabel(&form);
    DataBindings bindings(&ds);
    bindings.bindCheckBox(ativo, "ATIVO", 1, 0);
    bindings.bindComboBox(tipoCombo, "TIPO", {"G", "P"}, {"Genérica", "Programada"});
    // The button id is the index into this list, so id 2 stores Costela; the captions play no
    // part.
    bindings.bindRadioGroup(&group, "NOME", {"Alcatra", "Bisteca", "Costela"});
    bindings.bind(memo, "NOME");
    bindings.bind(label, "QTD");
    ds.open();
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(tipoCombo->currentIndex(), -1);
    EXPECT_TRUE(r0->isChecked());
    EXPECT_EQ(memo->toPlainText(), "Alcatra");
    EXPECT_EQ(label->text(), "1.234,500");

    ativo->click();
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.value("ATIVO").toInt(), 1);
    tipoCombo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, the signal Qt keeps for a choice by the user, so
    // the test emits it.
    emit tipoCombo->activated(1);
    EXPECT_EQ(ds.value("TIPO").toString(), "P");
    r2->click();
    EXPECT_EQ(ds.value("NOME").toString(), "Costela");
    EXPECT_EQ(memo->toPlainText(), "Costela") << "other widgets of the field follow";
    ds.post();

    ds.next();  // Bisteca, nothing set
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(tipoCombo->currentIndex(), -1);
    EXPECT_TRUE(r1->isChecked());
    EXPECT_FALSE(r0->isChecked());
    ds.next();
    ds.next();  // Picanha: no button stands for it
    // An exclusive QButtonGroup ignores setChecked(false) on its checked button, so showing no
    // choice takes more than unticking it.
    EXPECT_FALSE(r0->isChecked() || r1->isChecked() || r2->isChecked());
}

TEST_F(DataBindingsTest, LookupComboAndDateEdit) {
    // Declared before the bindings, so it is still alive when they are destroyed.
    Dataset units;
    units.setSql("SELECT id, 'Unidade ' || id AS descricao FROM generate_series(1, 4) id");
    auto* combo = new QComboBox(&form);
    auto* data = new QDateEdit(&form);
    DataBindings bindings(&ds);
    bindings.bindLookupCombo(combo, "ID", &units, "ID", "DESCRICAO");
    bindings.bind(data, "DATA");
    units.open();
    ds.open();
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentText(), "Unidade 1");
    EXPECT_EQ(data->date(), QDate(2026, 3, 1));
    ds.locate("ID", 3);
    EXPECT_EQ(combo->currentText(), "Unidade 3");
    // A QDateEdit has no null date of its own, so emptiness can only be seen in its text.
    EXPECT_EQ(data->text().trimmed(), "") << "a null date shows empty";

    data->setDate(QDate(2026, 5, 6));  // as the user picks it
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    leave(data);
    EXPECT_EQ(ds.field("DATA").asDate(), QDate(2026, 5, 6));
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    EXPECT_EQ(ds.value("ID").toLongLong(), 4);
    ds.cancel();
    EXPECT_EQ(combo->currentText(), "Unidade 3");
    // Closing the list empties the combo even though the bound dataset stays open.
    units.close();
    EXPECT_EQ(combo->count(), 0);
}

TEST_F(DataBindingsTest, ARefusedEditPutsTheWidgetBack) {
    auto* nome = new QLineEdit(&form);
    auto* ativo = new QCheckBox(&form);
    DataBindings bindings(&ds);
    bindings.bind(nome, "NOME");
    bindings.bindCheckBox(ativo, "ATIVO");
    ds.open();
    ds.beforeEdit += [](Dataset&) { throw EAbort(); };
    QTest::keyClicks(nome, "x");
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(nome->text(), "Alcatra");
    // The click ticks the box before the dataset can refuse the edit, so the binding has to untick
    // it.
    ativo->click();
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_TRUE(messages.shown.isEmpty()) << "EAbort is silent";
}

TEST_F(DataBindingsTest, DeleteClearsABoundDateAndRadioGroupsLockTogether) {
    auto* data = new QDateEdit(&form);
    auto* box = new QWidget(&form);
    auto* r0 = new QRadioButton("A", box);
    auto* r1 = new QRadioButton("B", box);
    QButtonGroup group;
    group.addButton(r0, 0);
    group.addButton(r1, 1);
    DataBindings bindings(&ds);
    bindings.bind(data, "DATA");
    bindings.bindRadioGroup(&group, "NOME", {"Alcatra", "Bisteca"});
    ds.open();
    data->setCurrentSectionIndex(0);
    // Delete clears the whole date, not just the current section; the field is null once this is
    // committed.
    QTest::keyClick(data, Qt::Key_Delete);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    bindings.commitPending();
    EXPECT_TRUE(ds.field("DATA").isNull());
    ds.cancel();

    bindings.setReadOnly(true);
    EXPECT_FALSE(r0->isEnabled());
    EXPECT_FALSE(r1->isEnabled());
    bindings.setReadOnly(false);
    EXPECT_TRUE(r1->isEnabled());
}

TEST_F(DataBindingsTest, APostWritesWhatIsTypedInTheFocusedEditor) {
    auto* nome = new QLineEdit(&form);
    DataBindings bindings(&ds);
    bindings.bind(nome, "NOME");
    ds.open();
    QTest::keyClicks(nome, " fatiada");
    ds.post();  // the editor never lost the focus
    EXPECT_EQ(ds.value("NOME").toString(), "Alcatra fatiada");
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);

    // leaving the row does the same
    ds.next();
    QTest::keyClicks(nome, "!");
    // Moving on commits the typed text, posts row 1 and then scrolls, so the result is read by row
    // number.
    ds.next();
    EXPECT_EQ(ds.valueAt(1, "NOME").toString(), "Bisteca!");

    // a text that does not fit stops the post, the row stays in edit
    auto* qtd = new QLineEdit(&form);
    bindings.bind(qtd, "QTD");
    qtd->setText("");
    QTest::keyClicks(qtd, "x");
    EXPECT_THROW(ds.post(), AppError);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
}
