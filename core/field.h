#pragma once
// One field of a dataset: its metadata (name, type, label, display format,
// visible, read-only) and its value in the dataset's active row. The
// dataset owns its fields; a Field stays valid while the dataset lives and
// its name is among the dataset's fields (reopening with the same SQL keeps
// the same objects, and the settings made on them).
#include <QString>
#include <QVariant>

#include "core/event.h"

class QDate;
class QDateTime;

namespace pp {

namespace db {
enum class FieldType;
}

class Dataset;

enum class FieldKind {
    Data,        // a column of the SQL's result
    Client,      // kept only on the client (a tick column, a looked-up text)
    Calculated,  // computed by the dataset's onCalcFields for every row
};

class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    Dataset& dataset() const { return *dataset_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }  // position among the dataset's fields
    FieldKind kind() const { return kind_; }
    db::FieldType type() const { return type_; }
    bool isNumeric() const;               // integer or float
    int scale() const { return scale_; }  // decimals of numeric(p,s); -1 unknown

    // The caption grids and listings use; the field's name until set.
    QString displayLabel() const { return label_.isEmpty() ? name_ : label_; }
    void setDisplayLabel(const QString& label);
    // ",0", ",0.00", "DD/MM/YYYY"... (framework/display_format.h)
    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // A read-only field refuses setValue (calculated fields accept values
    // only inside onCalcFields).
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // Value in the dataset's active row: the current row (its edit buffer
    // while editing or inserting), or the row being calculated inside
    // onCalcFields. Null when the dataset is closed or empty.
    QVariant value() const;
    // The value before the row's pending cached change (the fetched or last
    // committed value; null in a row inserted since then). The update
    // object's ":OLD_<name>" parameters take this value.
    QVariant oldValue() const;
    bool isNull() const;
    // Plain conversions (null gives "", 0, false, invalid date). asString
    // writes numbers with '.', dates dd/mm/yyyy, date-times
    // dd/mm/yyyy hh:nn:ss.
    QString asString() const;
    long long asInteger() const;
    double asFloat() const;
    bool asBoolean() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    // The value in the display format with the session's separators.
    QString displayText() const;
    // The value as an editor shows it while the user types (no thousand
    // separators, session decimal separator, dates dd/mm/yyyy).
    QString editText() const;

    // Stores a value in the active row, converted to the field's type (an
    // empty text is null, as in the ERP's database). Needs the dataset in
    // edit or insert (or, for calculated fields, inside onCalcFields);
    // throws AppError otherwise, or when the field is read-only or the value
    // does not convert. Runs onValidate (a throw refuses the value and puts
    // the previous one back), then onChange.
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }
    // A text as a user typed it (session separators, dd/mm/yyyy dates);
    // throws AppError with "'text' não é um valor válido..." when it does
    // not convert.
    void setText(const QString& text);

    // A large-object (bytea) field written since the edit or insert began.
    bool modified() const;

    Event<Field&> onValidate;  // the new value is readable through value()
    Event<Field&> onChange;

private:
    friend class Dataset;
    Field(Dataset* dataset, QString name, FieldKind kind, db::FieldType type);

    Dataset* dataset_;
    QString name_;
    FieldKind kind_;
    db::FieldType type_;
    int index_ = -1;
    int resultColumn_ = -1;  // data fields: column of the result
    int slot_ = -1;          // data and client fields: position in a row's values
    int calcSlot_ = -1;      // calculated fields: position in a row's calculated values
    int scale_ = -1;
    QString label_;
    QString displayFormat_;
    bool visible_ = true;
    bool readOnly_ = false;
    bool declared_ = false;  // added by addClientField/addCalculatedField
};

}  // namespace pp
