#pragma once
// A data grid grouped by one field: the rows of a DatasetModel (whose query
// orders them by that field) under a header row per group, each group
// closed by a footer row with the sums of chosen columns, and a total row
// at the end. Without a group field only the total row is added. The view
// keeps its current row and the dataset's together, as DataGridView does;
// group rows are never edited. Enter moves to the next cell; a column can
// have a button in its editor (a search).
#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <QVector>
#include <functional>

namespace pp {

class DatasetModel;

class GroupedDatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowKind { Data, GroupHeader, GroupFooter, Total };

    explicit GroupedDatasetModel(DatasetModel* source, QObject* parent = nullptr);
    DatasetModel* source() const { return source_; }

    // Groups by `field` (empty: no groups); headers read "caption: value".
    void setGroupField(const QString& field, const QString& caption);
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

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void followDataset(int sourceRow);
    void applyLayout();

    GroupedDatasetModel* model_ = nullptr;
    QHash<int, std::function<void()>> buttons_;
    bool syncing_ = false;
};

}  // namespace pp
