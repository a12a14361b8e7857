#pragma once
// Edit widgets bound to the fields of a dataset (the ERP's data-aware
// controls). Reading: every bound widget shows its field's value of the
// current row after open, scroll, a stored value and a state change.
// Writing: a check box, radio group or combo writes at once; a text editor
// (line edit, memo, date edit) writes what was typed when it loses the focus,
// when commitPending() asks (the field-exit mechanism of the forms does), and
// before the dataset posts or leaves the row (its onUpdateRecord).
// Typing in a bound editor puts the dataset into edit (when it can modify).
// Editors are read-only while the dataset cannot be modified, the field is
// read-only, or setReadOnly(true) was called.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace pp {

class Dataset;
class Field;

class DataBindings : public QObject {
    Q_OBJECT
public:
    explicit DataBindings(Dataset* dataset, QObject* parent = nullptr);
    ~DataBindings() override;
    Dataset* dataset() const { return dataset_; }

    void bind(QLineEdit* edit, const QString& field);
    void bind(QPlainTextEdit* memo, const QString& field);
    void bind(QTextEdit* memo, const QString& field);  // plain text
    void bind(QLabel* label, const QString& field);    // display text, read-only
    // QDateEdit or QDateTimeEdit; a null date shows empty.
    void bind(QDateTimeEdit* edit, const QString& field);
    void bindCheckBox(QCheckBox* box, const QString& field, const QVariant& checkedValue = 1,
                      const QVariant& uncheckedValue = 0);
    // Button ids 0..n-1 of the group stand for values[id]; a value that
    // matches no button unchecks them all.
    void bindRadioGroup(QButtonGroup* group, const QString& field, const QVariantList& values);
    // Fixed items: texts shown, values stored.
    void bindComboBox(QComboBox* combo, const QString& field, const QVariantList& values, const QStringList& texts);
    // Items from another dataset (its visible rows): listField shown,
    // keyField stored. The list is re-read when that dataset reopens.
    void bindLookupCombo(QComboBox* combo, const QString& field, Dataset* list, const QString& keyField,
                         const QString& listField);

    void unbind(QWidget* widget);
    bool isBound(const QWidget* widget) const;
    // The field a widget shows; nullptr when unbound or the dataset is closed.
    Field* fieldOf(const QWidget* widget) const;
    QString fieldNameOf(const QWidget* widget) const;
    QList<QWidget*> widgets() const;
    // A text editor bound here (line edit, memo, date edit), whose text is
    // written on exit.
    bool isTextEditor(const QWidget* widget) const;

    // Typed text not yet written into the field.
    bool hasPending(const QWidget* widget) const;
    // Writes one editor's pending text (if any) into its field; throws what
    // the field throws (a text that does not convert, a refused value); the
    // editor keeps the text then.
    void commit(QWidget* widget);
    // The same for every bound editor with pending text.
    void commitPending();
    // Re-reads every widget from the dataset (drops pending text).
    void refresh();

    // Forces every bound editor read-only (view-only screens), or lifts it.
    void setReadOnly(bool readOnly);
    bool readOnly() const { return readOnly_; }
    // A check the owner makes before any control writes (its "may modify"):
    // while it says no, a click or a typed text goes back to the field's value.
    void setPermiteEscrita(std::function<bool()> permite);
    bool escritaPermitida() const;

signals:
    // A text editor lost the focus after its pending text was written (or
    // there was none): the forms' exit checks run from here.
    void editorExited(QWidget* widget);
    // A value was written into a field from a widget.
    void written(QWidget* widget, pp::Field* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding;
    Binding* bindingOf(const QWidget* widget) const;
    Binding& add(QWidget* widget, int kind, const QString& field);
    void read(Binding& b);
    void write(Binding& b, const QVariant& value);
    void applyReadOnly(Binding& b);
    void startEdit(Binding& b);
    void readAll();
    void readField(Field* field);
    void fillLookup(Binding& b);

    Dataset* dataset_;
    QPointer<QObject> datasetAlive_;  // the dataset, while it exists
    int updateHook_ = 0;              // our handler of the dataset's onUpdateRecord
    std::vector<std::unique_ptr<Binding>> bindings_;
    bool readOnly_ = false;
    std::function<bool()> permiteEscrita_;
    bool reading_ = false;
    QWidget* writer_ = nullptr;  // the widget whose value is being written
};

}  // namespace pp
