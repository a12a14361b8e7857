/*
 * Keeps widgets and the fields of a dataset's current row in step, in both directions. Dataset
 * signals lead to read(), which fills the widgets under the reading_ flag so that their change
 * signals are not taken for typing. Clicks and choices go straight through write(); typing only
 * passes startEdit(), which opens the edit and marks the binding pending, and commit() stores the
 * text later, on focus loss or from the dataset's onUpdateRecord hook. While a value is being
 * stored, writer_ names its widget, so the signals this raises do not overwrite it.
 */
#include "framework/data_bindings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/dataset.h"
#include "core/display_format.h"
#include "framework/exception_guard.h"
#include "core/field.h"
#include "core/field_values.h"
#include "platform/result.h"
#include "framework/field_exit.h"
#include "platform/db_error.h"

namespace pp {

namespace {
// The kind decides which widget class the static_casts in read, commit and applyReadOnly assume,
// so each bind method must pass the one that matches its widget.
enum Kind { kLine, kPlain, kRich, kLabel, kDate, kCheck, kRadio, kCombo, kLookup };

// The date an empty QDateTimeEdit shows as blank (its special value).
const QDateTime& blankDate() {
    static const QDateTime d(QDate(1752, 9, 14), QTime(0, 0));
    return d;
}
}  // namespace

// One bound widget with what its kind needs: checked and unchecked for a check box, values for
// radio buttons and fixed combos, list with its two field names for a lookup.
struct DataBindings::Binding {
    QPointer<QWidget> widget;
    QPointer<QButtonGroup> group;
    int kind = kLine;
    QString field;
    QVariant checked, unchecked;
    QVariantList values;
    QStringList texts;
    QPointer<Dataset> list;
    QString keyField, listField;
    // Set by startEdit when the user types, cleared by commit and by any read. While it is set,
    // the widget holds text the field does not have yet.
    bool pending = false;
    bool forcedReadOnly = false;  // read-only set here (not by the screen)
};

DataBindings::DataBindings(Dataset* dataset, QObject* parent)
    : QObject(parent), dataset_(dataset), datasetAlive_(dataset) {
    connect(dataset_, &Dataset::resetDone, this, [this] { readAll(); });
    connect(dataset_, &Dataset::currentRowChanged, this, [this] { readAll(); });
    connect(dataset_, &Dataset::stateChanged, this, [this] {
        // a cancel or post re-reads what the row now holds
        if (!dataset_->editing()) readAll();
        for (auto& b : bindings_) applyReadOnly(*b);
    });
    connect(dataset_, &Dataset::fieldChanged, this, [this](Field* f) { readField(f); });
    // Runs commitPending before the dataset stores or leaves the row, so text still in a focused
    // editor is not lost when no focus change came first.
    updateHook_ = dataset_->onUpdateRecord.add([this](Dataset&) { commitPending(); });
    connect(dataset_, &Dataset::fieldLayoutChanged, this, [this](Field* f) {
        for (auto& b : bindings_)
            if (b->field.compare(f->name(), Qt::CaseInsensitive) == 0) {
                applyReadOnly(*b);
                // A pending editor keeps its typed text, because read would replace it and clear
                // the mark.
                if (!b->pending) read(*b);
            }
    });
}

DataBindings::~DataBindings() {
    // The dataset may be destroyed before this object; the QPointer turns null then, and the raw
    // dataset_ must not be touched.
    if (datasetAlive_) dataset_->onUpdateRecord.remove(updateHook_);
    for (auto& b : bindings_)
        if (b->widget) b->widget->removeEventFilter(this);
}

DataBindings::Binding* DataBindings::bindingOf(const QWidget* widget) const {
    for (const auto& b : bindings_)
        if (b->widget == widget) return b.get();
    return nullptr;
}

// Common start of every bind. Dropping an earlier binding first keeps one entry per widget and
// avoids doubled signal connections. The returned reference stays valid while the vector grows,
// because each Binding lives in its own heap block.
DataBindings::Binding& DataBindings::add(QWidget* widget, int kind, const QString& field) {
    unbind(widget);
    auto b = std::make_unique<Binding>();
    b->widget = widget;
    b->kind = kind;
    b->field = field;
    bindings_.push_back(std::move(b));
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] {
        for (auto it = bindings_.begin(); it != bindings_.end(); ++it)
            if ((*it)->widget == nullptr || (*it)->widget == widget) {
                bindings_.erase(it);
                return;
            }
    });
    return *bindings_.back();
}

void DataBindings::bind(QLineEdit* edit, const QString& field) {
    Binding& b = add(edit, kLine, field);
    // textEdited fires only for the user's changes, not for setText, so read does not set it off.
    // The memos and the date edit have only signals that fire in both cases and test reading_ for
    // that reason.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
        if (Binding* x = bindingOf(edit)) startEdit(*x);
    });
    read(b);
    applyReadOnly(b);
}

void DataBindings::bind(QPlainTextEdit* memo, const QString& field) {
    Binding& b = add(memo, kPlain, field);
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] {
        if (reading_) return;
        if (Binding* x = bindingOf(memo)) startEdit(*x);
    });
    read(b);
    applyReadOnly(b);
}

void DataBindings::bind(QTextEdit* memo, const QString& field) {
    Binding& b = add(memo, kRich, field);
    memo->setAcceptRichText(false);
    connect(memo, &QTextEdit::textChanged, this, [this, memo] {
        if (reading_) return;
        if (Binding* x = bindingOf(memo)) startEdit(*x);
    });
    read(b);
    applyReadOnly(b);
}

void DataBindings::bind(QLabel* label, const QString& field) {
    Binding& b = add(label, kLabel, field);
    read(b);
}

void DataBindings::bind(QDateTimeEdit* edit, const QString& field) {
    Binding& b = add(edit, kDate, field);
    // The special text is shown when the value equals the minimum, so the blank date has to be the
    // minimum. This comes before the connect below, so adjusting the value here does not count as
    // an edit.
    edit->setMinimumDateTime(blankDate());
    // One space and not an empty text, since an empty one turns the special value off.
    edit->setSpecialValueText(QStringLiteral(" "));
    if (edit->displayFormat().isEmpty()) edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this, edit] {
        if (reading_) return;
        if (Binding* x = bindingOf(edit)) startEdit(*x);
    });
    read(b);
    applyReadOnly(b);
}

void DataBindings::bindCheckBox(QCheckBox* box, const QString& field, const QVariant& checkedValue,
                                const QVariant& uncheckedValue) {
    Binding& b = add(box, kCheck, field);
    b.checked = checkedValue;
    b.unchecked = uncheckedValue;
    // clicked is emitted for the user's click but not for setChecked, so read can set the box
    // without writing back.
    connect(box, &QAbstractButton::clicked, this, [this, box](bool on) {
        Binding* x = bindingOf(box);
        if (!x) return;
        write(*x, on ? x->checked : x->unchecked);
    });
    read(b);
    applyReadOnly(b);
}

void DataBindings::bindRadioGroup(QButtonGroup* group, const QString& field, const QVariantList& values) {
    // the group is known by its first button (buttons belong to one group)
    QWidget* owner = group->buttons().isEmpty() ? nullptr : group->buttons().first();
    if (!owner) throw std::invalid_argument("radio group without buttons");
    Binding& b = add(owner, kRadio, field);
    b.group = group;
    b.values = values;
    // Ids index the values: with values {1, 2, 5}, a click on the button with id 2 writes 5. Ids
    // that QButtonGroup assigns by itself are negative and are ignored here, so the screen must
    // give its buttons ids from 0.
    connect(group, &QButtonGroup::idClicked, this, [this, owner](int id) {
        Binding* x = bindingOf(owner);
        if (!x || id < 0 || id >= x->values.size()) return;
        write(*x, x->values[id]);
    });
    read(b);
    applyReadOnly(b);
}

void DataBindings::bindComboBox(QComboBox* combo, const QString& field, const QVariantList& values,
                                const QStringList& texts) {
    Binding& b = add(combo, kCombo, field);
    b.values = values;
    b.texts = texts;
    combo->clear();
    combo->addItems(texts);
    // The item's position picks the stored value: with values {10, 20} and texts {A, B}, choosing
    // B gives i = 1 and writes 20. An item beyond the end of values writes nothing.
    connect(combo, &QComboBox::activated, this, [this, combo](int i) {
        Binding* x = bindingOf(combo);
        if (!x || i < 0 || i >= x->values.size()) return;
        write(*x, x->values[i]);
    });
    read(b);
    applyReadOnly(b);
}

void DataBindings::bindLookupCombo(QComboBox* combo, const QString& field, Dataset* list, const QString& keyField,
                                   const QString& listField) {
    Binding& b = add(combo, kLookup, field);
    b.list = list;
    b.keyField = keyField;
    b.listField = listField;
    // The binding is looked up again by its combo, as this connection belongs to the list and
    // outlives an unbind of the combo. Refilling loses the chosen item, so read must follow to
    // select it from the field again.
    connect(list, &Dataset::resetDone, this, [this, combo] {
        if (Binding* x = bindingOf(combo)) {
            fillLookup(*x);
            read(*x);
        }
    });
    connect(combo, &QComboBox::activated, this, [this, combo](int i) {
        Binding* x = bindingOf(combo);
        if (!x || i < 0) return;
        write(*x, combo->itemData(i));
    });
    fillLookup(b);
    read(b);
    applyReadOnly(b);
}

// Rebuilds the items with the list field as text and the raw key as item data, which read compares
// and the activated handler writes. A closed or destroyed list leaves the combo empty.
void DataBindings::fillLookup(Binding& b) {
    auto* combo = static_cast<QComboBox*>(b.widget.data());
    // The earlier flag is put back at the end instead of false, so a call made during another read
    // does not end that read's protection.
    const bool was = reading_;
    reading_ = true;
    combo->clear();
    if (b.list && b.list->active()) {
        const int key = b.list->field(b.keyField).index();
        const int text = b.list->field(b.listField).index();
        for (int r = 0; r < b.list->recordCount(); ++r)
            combo->addItem(b.list->displayTextAt(r, text), b.list->valueAt(r, key));
    }
    reading_ = was;
}

void DataBindings::unbind(QWidget* widget) {
    for (auto it = bindings_.begin(); it != bindings_.end(); ++it)
        if ((*it)->widget == widget) {
            widget->removeEventFilter(this);
            // A radio binding listens to the group and not to its first button, so the group has
            // to be disconnected as well.
            if ((*it)->group) (*it)->group->disconnect(this);
            widget->disconnect(this);
            bindings_.erase(it);
            return;
        }
}

bool DataBindings::isBound(const QWidget* widget) const { return bindingOf(widget) != nullptr; }

Field* DataBindings::fieldOf(const QWidget* widget) const {
    const Binding* b = bindingOf(widget);
    return b && dataset_->active() ? dataset_->findField(b->field) : nullptr;
}

QString DataBindings::fieldNameOf(const QWidget* widget) const {
    const Binding* b = bindingOf(widget);
    return b ? b->field : QString();
}

QList<QWidget*> DataBindings::widgets() const {
    QList<QWidget*> out;
    for (const auto& b : bindings_)
        if (b->widget) out.append(b->widget);
    return out;
}

bool DataBindings::isTextEditor(const QWidget* widget) const {
    const Binding* b = bindingOf(widget);
    return b && (b->kind == kLine || b->kind == kPlain || b->kind == kRich || b->kind == kDate);
}

bool DataBindings::hasPending(const QWidget* widget) const {
    const Binding* b = bindingOf(widget);
    return b && b->pending;
}

// Called for each change the user makes in a text editor. It puts the dataset into edit if needed
// and marks the text as pending, without touching the field. When writing is not allowed it
// returns with no mark, so commit will not store that text.
void DataBindings::startEdit(Binding& b) {
    if (reading_ || writer_) return;
    if (!dataset_->active()) return;
    Field* f = dataset_->findField(b.field);
    if (!f || f->readOnly() || readOnly_ || !escritaPermitida()) return;
    if (!dataset_->editing()) {
        if (!dataset_->canModify()) return;
        try {
            // edit() emits dataset signals at once; with writer_ set, readAll and readField skip
            // this widget and the character just typed survives.
            writer_ = b.widget;
            dataset_->edit();
            writer_ = nullptr;
        } catch (...) {
            writer_ = nullptr;
            // refused (beforeEdit): the widget shows the row again
            read(b);
            handleException(std::current_exception());
            return;
        }
    }
    b.pending = true;
}

// Stores the pending text and may throw. On any failure pending stays set and the editor keeps its
// text, so the user can correct it and a later commit tries again.
void DataBindings::commit(QWidget* widget) {
    Binding* b = bindingOf(widget);
    if (!b || !b->pending || !b->widget) return;
    // A value its control refuses (out of range) never reaches the field.
    if (saidaRecusada(widget)) throw EAbort();
    Field& f = dataset_->field(b->field);
    if (!dataset_->editing()) dataset_->edit();
    writer_ = widget;
    try {
        switch (b->kind) {
            case kLine:
                f.setText(static_cast<QLineEdit*>(widget)->text());
                break;
            case kPlain:
                f.setText(static_cast<QPlainTextEdit*>(widget)->toPlainText());
                break;
            case kRich:
                f.setText(static_cast<QTextEdit*>(widget)->toPlainText());
                break;
            case kDate: {
                const QDateTime d = static_cast<QDateTimeEdit*>(widget)->dateTime();
                // The blank date stands for null, so it clears the field and is never stored as a
                // real date. A pure date field gets only the date part, without the time.
                if (d == blankDate())
                    f.clear();
                else if (f.type() == db::FieldType::Date)
                    f.setValue(d.date());
                else
                    f.setValue(d);
                break;
            }
            default:
                break;
        }
    } catch (...) {
        writer_ = nullptr;
        throw;
    }
    writer_ = nullptr;
    // Cleared before the signal, so a slot of written that calls commitPending does not store this
    // widget a second time.
    b->pending = false;
    emit written(widget, &f);
    read(*b);  // shows the stored value as the field formats it
}

void DataBindings::commitPending() {
    // widgets() returns a copy, and hasPending looks each one up again, so the loop does not
    // depend on bindings_ staying the same while slots run. The first commit that throws stops it,
    // leaving later editors pending.
    for (QWidget* w : widgets())
        if (hasPending(w)) commit(w);
}

// Writes a click or a choice at once. If writing is not allowed, or edit or setValue throws, the
// widget has already changed on screen, so read puts it back to the field's value; the exception
// then goes on to guarded.
void DataBindings::write(Binding& b, const QVariant& value) {
    if (reading_ || !b.widget) return;
    guarded([&] {
        if (readOnly_ || !dataset_->active() || !escritaPermitida()) {
            read(b);
            return;
        }
        Field& f = dataset_->field(b.field);
        try {
            writer_ = b.widget;
            if (!dataset_->editing()) dataset_->edit();
            f.setValue(value);
            writer_ = nullptr;
        } catch (...) {
            writer_ = nullptr;
            read(b);
            throw;
        }
        emit written(b.widget, &f);
    });
}

// Shows the field's value, or an empty state when the dataset is closed or has no such field. It
// ends by clearing pending, so calling it on an editor with typed text discards that text.
void DataBindings::read(Binding& b) {
    if (!b.widget) return;
    const bool was = reading_;
    reading_ = true;
    const Field* f = dataset_->active() ? dataset_->findField(b.field) : nullptr;
    const QVariant v = f ? f->value() : QVariant();
    switch (b.kind) {
        case kLine: {
            auto* e = static_cast<QLineEdit*>(b.widget.data());
            // The editing form is used only while the user is in the field and the dataset is in
            // edit; otherwise the formatted display text is shown.
            const QString text = !f                                     ? QString()
                                 : e->hasFocus() && dataset_->editing() ? f->editText()
                                                                        : f->displayText();
            // Setting an equal text again would still move the cursor to the end and drop the undo
            // history.
            if (e->text() != text) e->setText(text);
            break;
        }
        case kPlain:
            static_cast<QPlainTextEdit*>(b.widget.data())->setPlainText(f ? f->asString() : QString());
            break;
        case kRich:
            static_cast<QTextEdit*>(b.widget.data())->setPlainText(f ? f->asString() : QString());
            break;
        case kLabel:
            static_cast<QLabel*>(b.widget.data())->setText(f ? f->displayText() : QString());
            break;
        case kDate: {
            auto* e = static_cast<QDateTimeEdit*>(b.widget.data());
            if (!f || f->isNull())
                e->setDateTime(blankDate());
            else
                e->setDateTime(f->asDateTime());
            break;
        }
        case kCheck:
            // Any value other than the checked one, null included, shows as unchecked; the
            // unchecked value is not compared.
            static_cast<QCheckBox*>(b.widget.data())->setChecked(f && fieldvalues::keyEquals(v, b.checked, 0));
            break;
        case kRadio: {
            const QList<QAbstractButton*> buttons = b.group->buttons();
            int id = -1;
            for (int i = 0; i < b.values.size() && f; ++i)
                if (fieldvalues::keyEquals(v, b.values[i], 0)) {
                    id = i;
                    break;
                }
            // An exclusive group does not let its checked button be unchecked, which is needed
            // when no value matches and id stays -1.
            b.group->setExclusive(false);
            for (QAbstractButton* button : buttons) button->setChecked(b.group->id(button) == id && id >= 0);
            b.group->setExclusive(true);
            break;
        }
        case kCombo: {
            auto* c = static_cast<QComboBox*>(b.widget.data());
            int index = -1;
            for (int i = 0; i < b.values.size() && f; ++i)
                if (fieldvalues::keyEquals(v, b.values[i], 0)) {
                    index = i;
                    break;
                }
            c->setCurrentIndex(index);
            break;
        }
        case kLookup: {
            auto* c = static_cast<QComboBox*>(b.widget.data());
            int index = -1;
            for (int i = 0; i < c->count() && f; ++i)
                if (fieldvalues::keyEquals(c->itemData(i), v, 0)) {
                    index = i;
                    break;
                }
            c->setCurrentIndex(index);
            break;
        }
        default:
            break;
    }
    b.pending = false;
    reading_ = was;
}

// Unlike readField, this also re-reads pending editors, because after a new row, a cancel or a
// post their text belongs to the former state.
void DataBindings::readAll() {
    for (auto& b : bindings_)
        if (b->widget != writer_) read(*b);
}

void DataBindings::readField(Field* field) {
    // The pending test matters when two editors show the same field: storing one must not wipe
    // what was typed in the other.
    for (auto& b : bindings_)
        if (b->widget != writer_ && b->field.compare(field->name(), Qt::CaseInsensitive) == 0 && !b->pending) read(*b);
}

void DataBindings::refresh() { readAll(); }

void DataBindings::setPermiteEscrita(std::function<bool()> permite) { permiteEscrita_ = std::move(permite); }

// With no check installed, writing is permitted.
bool DataBindings::escritaPermitida() const { return !permiteEscrita_ || permiteEscrita_(); }

void DataBindings::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    for (auto& b : bindings_) applyReadOnly(*b);
}

// forcedReadOnly records that the lock was set here. An editor the screen made read-only itself is
// found already locked, leaves the flag false, and so stays read-only when the dataset becomes
// modifiable.
void DataBindings::applyReadOnly(Binding& b) {
    if (!b.widget) return;
    const Field* f = dataset_->active() ? dataset_->findField(b.field) : nullptr;
    const bool locked = readOnly_ || !dataset_->canModify() || (f && f->readOnly());
    auto setLocked = [&](auto* w) {
        if (locked && !w->isReadOnly()) {
            w->setReadOnly(true);
            b.forcedReadOnly = true;
        } else if (!locked && b.forcedReadOnly) {
            w->setReadOnly(false);
            b.forcedReadOnly = false;
        }
    };
    switch (b.kind) {
        case kLine:
            setLocked(static_cast<QLineEdit*>(b.widget.data()));
            break;
        case kPlain:
            setLocked(static_cast<QPlainTextEdit*>(b.widget.data()));
            break;
        case kRich:
            setLocked(static_cast<QTextEdit*>(b.widget.data()));
            break;
        case kDate:
            setLocked(static_cast<QDateTimeEdit*>(b.widget.data()));
            break;
        case kCheck:
        case kRadio:
        case kCombo:
        case kLookup: {
            // no read-only state: such controls are disabled instead
            QList<QWidget*> targets{b.widget.data()};
            // A radio binding holds only the group's first button as its widget, so the others are
            // added to be disabled and enabled with it.
            if (b.kind == kRadio && b.group)
                for (QAbstractButton* button : b.group->buttons())
                    if (button != b.widget) targets.append(button);
            if (locked && b.widget->isEnabled()) {
                for (QWidget* w : targets) w->setEnabled(false);
                b.forcedReadOnly = true;
            } else if (!locked && b.forcedReadOnly) {
                for (QWidget* w : targets) w->setEnabled(true);
                b.forcedReadOnly = false;
            }
            break;
        }
        default:
            break;
    }
}

// Stores text on leaving an editor, switches line edits between editing and display text, and
// handles the keys that clear a date. Filters run before the widget's own handler, so on FocusIn
// the new text is in place before QLineEdit selects it.
bool DataBindings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && isTextEditor(w) && !saidaRecusada(w)) {
            bool ok = true;
            if (hasPending(w)) {
                try {
                    commit(w);
                } catch (...) {
                    ok = false;
                    // the typed text does not fit the field: back into the editor
                    handleException(std::current_exception());
                    // Queued because the focus is still on its way to another widget; asking for
                    // it back now would act in the middle of that change. With w as context, the
                    // call is dropped if w is destroyed first.
                    QMetaObject::invokeMethod(
                        w, [w] { w->setFocus(); }, Qt::QueuedConnection);
                }
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                const Field* f = fieldOf(w);
                // Turns the editing text set on FocusIn back into display text. It also removes
                // characters that startEdit did not accept, as those left nothing pending.
                if (f && e->text() != f->displayText()) {
                    reading_ = true;
                    e->setText(f->displayText());
                    reading_ = false;
                }
            }
            if (ok) emit editorExited(w);
        }
    } else if (event->type() == QEvent::KeyPress) {
        // Delete or Backspace on a whole date clears it (a null date)
        auto* e = qobject_cast<QDateTimeEdit*>(watched);
        Binding* b = e ? bindingOf(e) : nullptr;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The key clears when the date is already blank or the cursor is in the first section, the
        // day in dd/MM/yyyy. In a later section of a real date it edits as usual.
        if (b && b->kind == kDate && !e->isReadOnly() && (key == Qt::Key_Delete || key == Qt::Key_Backspace) &&
            (e->dateTime() == blankDate() || e->currentSectionIndex() == 0)) {
            startEdit(*b);
            if (b->pending) {
                // startEdit has already marked the change, so dateTimeChanged is muted here. The
                // field becomes null only when commit finds the blank date.
                reading_ = true;
                e->setDateTime(blankDate());
                reading_ = false;
            }
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        auto* e = qobject_cast<QLineEdit*>(watched);
        if (e && isBound(e) && !hasPending(e)) {
            // the editing text: no thousand separators
            if (const Field* f = fieldOf(e)) {
                reading_ = true;
                e->setText(f->editText());
                reading_ = false;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pp
