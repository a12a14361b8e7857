#pragma once
// A Qt table model over a Dataset for grids. It copies no rows: every cell is
// read from the dataset when the view asks for it. Edits go through the
// dataset (edit, then the field's setValue); leaving the row posts it, as a
// data grid does. The view's current row and the dataset's current row
// follow each other (DataGridView wires that).
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace pp {

class Dataset;
class Field;

struct GridColumn {
    QString field;            // the dataset's field (case-insensitive)
    QString title;            // header text; empty: the field's display label
    int width = 80;           // pixels
    Qt::Alignment alignment;  // empty: right for numbers, left otherwise
    bool readOnly = false;    // the cell cannot be edited
    bool visible = true;
    bool checkBox = false;        // shown and edited as a tick
    QVariant checkedValue = 1;    // the field's value when ticked
    QVariant uncheckedValue = 0;  // ... and when not
    bool postOnCheck = false;     // a tick (or a pick-list choice) is posted at once
    int band = -1;                // index of the band above the column; -1 none
    // A pick list: the cell shows pickTexts[i] for pickValues[i] and is
    // edited with a combo box.
    QVariantList pickValues;
    QStringList pickTexts;
    // A lookup: the cell shows lookupListField of the lookup dataset's row
    // whose lookupKeyField equals the field's value (a combo box edits it).
    Dataset* lookupDataset = nullptr;
    QString lookupKeyField;
    QString lookupListField;

    bool hasChoices() const { return !pickValues.isEmpty() || lookupDataset != nullptr; }
};

struct GridBand {
    QString caption;
    bool visible = true;
};

// What a colour/font callback is told about the cell being drawn.
struct CellContext {
    int row = -1;
    int column = -1;        // model column
    bool current = false;   // the dataset's current row
    bool selected = false;  // marked in the dataset's selectedRows()
};

// What a callback may set; unset members keep the view's default.
struct CellStyle {
    std::optional<QColor> foreground;
    std::optional<QColor> background;
    std::optional<QFont> font;
};

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        FieldNameRole = Qt::UserRole + 1,  // data: the column's field name
        RawValueRole,                      // data: the field's value (not formatted)
        BandRole,                          // headerData: the column's band index (-1 none)
        BandCaptionRole,                   // headerData: the caption of that band
        ColumnWidthRole,                   // headerData: the column's width
    };

    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);
    ~DatasetModel() override;
    Dataset* dataset() const { return dataset_; }

    // Columns. Without any, the model shows every visible field of the
    // dataset, re-read at each open.
    int addColumn(const GridColumn& column);
    int addColumn(const QString& field, const QString& title = QString(), int width = 80);
    void setColumns(const QList<GridColumn>& columns);
    void clearColumns();
    const GridColumn& column(int column) const;
    QList<GridColumn> columns() const;
    int columnOf(const QString& field) const;  // -1 when no column shows it
    void setColumnVisible(int column, bool visible);
    void setColumnReadOnly(int column, bool readOnly);
    void setColumnTitle(int column, const QString& title);
    void setColumnWidth(int column, int width);
    // The dataset's field of a column; nullptr while closed or unbound.
    Field* fieldAt(int column) const;
    bool isNumericColumn(int column) const;
    // The choices of a pick-list or lookup column: values and their texts.
    void choices(int column, QVariantList* values, QStringList* texts) const;
    // The text a pick-list or lookup column shows for a value.
    QString choiceText(int column, const QVariant& value) const;

    // Bands over groups of columns (banded grids).
    int addBand(const QString& caption);
    const QList<GridBand>& bands() const { return bands_; }
    void setBandVisible(int band, bool visible);  // hides/shows its columns too
    void setBandCaption(int band, const QString& caption);

    // The whole grid read-only (view-only screens).
    void setReadOnly(bool readOnly);
    bool readOnly() const { return readOnly_; }

    // Colours and fonts: the row callback runs first, then the cell one.
    using StyleCallback = std::function<void(const CellContext&, CellStyle&)>;
    void setRowStyle(StyleCallback callback);
    void setCellStyle(StyleCallback callback);
    // Cells a rule keeps from editing (besides the column and field rules):
    // false makes the cell read-only for that row.
    using EditableCallback = std::function<bool(int row, int column)>;
    void setCellEditable(EditableCallback callback) { cellEditable_ = std::move(callback); }

    // The "ordered by" indicator the header shows; -1 for none.
    void setSortIndicator(int column, Qt::SortOrder order);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    // A click on a column title (the view calls it; screens order the
    // dataset in the titleClicked handler).
    void clickTitle(int column);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void titleClicked(int column);
    void columnsChanged();  // definitions, visibility or widths changed
    void sortIndicatorChanged(int column, Qt::SortOrder order);

private:
    void resolveFields();
    void rowChangedAt(int row);
    QVariant styleData(int row, int column, int role) const;

    Dataset* dataset_;
    QList<GridColumn> columns_;
    bool autoColumns_ = true;
    QList<int> fieldIndex_;  // per column, -1 when unresolved
    QList<GridBand> bands_;
    bool readOnly_ = false;
    StyleCallback rowStyle_;
    StyleCallback cellStyle_;
    EditableCallback cellEditable_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool resetting_ = false;
    mutable bool errorReported_ = false;  // one message per reset, not one per paint
    QList<QMetaObject::Connection> lookupConnections_;
    void watchLookups();
};

}  // namespace pp
