#pragma once
// A data grid grouped by one field: the rows of a DatasetModel (whose query
// orders them by that field) under a header row per group, each group
// closed by a footer row with the sums of chosen columns, and a total row
// at the end. Without a group field only the total row is added. Footers
// and the total row can be switched off (a grid that only groups its rows,
// such as an order's items or raw material by process). The view keeps its
// current row and the dataset's together, as DataGridView does, marks rows
// into the dataset's selection when multi-selecting, shows the model's
// bands and title clicks; group rows are never edited or marked. Enter
// moves to the next cell; a column can have a button in its editor (a
// search).
#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <QVector>
#include <functional>

namespace pp {

class BandedHeaderView;
class DatasetModel;

class GroupedDatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowKind { Data, GroupHeader, GroupFooter, Total };

    explicit GroupedDatasetModel(DatasetModel* source, QObject* parent = nullptr);
    DatasetModel* source() const { return source_; }

    // Groups by `field` (empty: no groups); headers read "caption: value",
    // the value taken from `displayField` of the group's first row when
    // given (a group kept by a sequence, shown by its description), and
    // just the value without a caption.
    void setGroupField(const QString& field, const QString& caption, const QString& displayField = QString());
    QString groupField() const { return groupField_; }
    // Footer rows with the sums of each group, and the total row at the end
    // (both on by default).
    void setShowFooters(bool show);
    void setShowTotal(bool show);
    // Columns summed in the footers, in a display format.
    void setSumColumns(const QList<int>& columns, const QString& format);
    // A cell is editable when the source says so and this callback too.
    using CellEditable = std::function<bool(int sourceRow, int column)>;
    void setCellEditable(CellEditable editable) { editable_ = std::move(editable); }
    // Replaces the source's setData for a column (a check that may refuse
    // the typed text); returns whether the value was taken.
    using CellSetter = std::function<bool(int sourceRow, const QVariant& value)>;
    void setCellSetter(int column, CellSetter setter) { setters_.insert(column, std::move(setter)); }

    RowKind rowKind(int row) const;
    int sourceRow(int row) const;  // -1 for group rows
    int rowOfSource(int sourceRow) const;
    // The sum of a column over a footer's group or over all rows (total).
    double sum(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        RowKind kind;
        int source;  // data rows: the source row; group rows: the group's first source row
        int last;    // group rows: the group's last source row
    };
    void rebuild();
    QModelIndex toSource(const QModelIndex& index) const;

    DatasetModel* source_;
    QString groupField_;
    QString groupCaption_;
    QString groupDisplayField_;
    bool showFooters_ = true;
    bool showTotal_ = true;
    QList<int> sumColumns_;
    QString sumFormat_;
    CellEditable editable_;
    QHash<int, CellSetter> setters_;
    QVector<Row> rows_;
    QVector<int> rowOfSource_;
};

class GroupedGridView : public QTableView {
    Q_OBJECT
public:
    explicit GroupedGridView(QWidget* parent = nullptr);
    ~GroupedGridView() override;

    void setGroupedModel(GroupedDatasetModel* model);
    GroupedDatasetModel* groupedModel() const { return model_; }
    // A button at the end of a column's editor.
    void setColumnButton(int column, std::function<void()> onClick);
    std::function<void()> columnButton(int column) const { return buttons_.value(column); }
    // The next cell of the data rows (Enter), wrapping to the next row.
    void moveToNextCell();
    // Several data rows marked at once (into the dataset's selection).
    void setMultiSelect(bool multiSelect);
    bool multiSelect() const { return multiSelect_; }
    BandedHeaderView* bandedHeader() const { return header_; }

signals:
    // A data row double-clicked (its source row); group rows say nothing.
    void dataRowDoubleClicked(int sourceRow);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void followDataset(int sourceRow);
    void applyLayout();
    void selectionToDataset();

    GroupedDatasetModel* model_ = nullptr;
    BandedHeaderView* header_;
    bool multiSelect_ = false;
    QHash<int, std::function<void()>> buttons_;
    bool syncing_ = false;
};

}  // namespace pp
