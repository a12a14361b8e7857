/*
 * Lays header, footer and total rows over the rows of a flat dataset model and shows the result in
 * a table whose current row moves with the dataset's. The grouped model copies no values:
 * rebuild() lists what each shown row stands for, with the reverse map, and reads, edits and sums
 * go through that list to the source. A structural change of the source ends in a full reset,
 * after which the view reapplies widths and spans and finds the dataset's row again. Row moves run
 * both ways, through currentChanged() and followDataset(), and syncing_ keeps one from setting off
 * the other.
 */
#include "framework/grouped_grid_view.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>

#include "core/dataset.h"
#include "core/display_format.h"
#include "core/field_values.h"
#include "framework/banded_header.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"

namespace pp {

// ---------------------------------------------------------------- model

GroupedDatasetModel::GroupedDatasetModel(DatasetModel* source, QObject* parent)
    : QAbstractTableModel(parent), source_(source) {
    // One source row added or removed can open, split or close a group, so no matching row insert
    // is worked out: the whole list is rebuilt inside a reset. Indexes held from before are
    // invalid afterwards.
    auto reset = [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    };
    connect(source_, &QAbstractItemModel::modelReset, this, reset);
    connect(source_, &QAbstractItemModel::rowsInserted, this, reset);
    connect(source_, &QAbstractItemModel::rowsRemoved, this, reset);
    connect(source_, &QAbstractItemModel::layoutChanged, this, reset);
    connect(source_, &QAbstractItemModel::columnsInserted, this, reset);
    connect(source_, &QAbstractItemModel::columnsRemoved, this, reset);
    // A changed value may change its group's sums and the total: the grids
    // of this kind are small, everything is repainted.
    connect(source_, &QAbstractItemModel::dataChanged, this, [this] {
        if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
    connect(source_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    rebuild();
}

void GroupedDatasetModel::setGroupField(const QString& field, const QString& caption, const QString& displayField) {
    beginResetModel();
    groupField_ = field;
    groupCaption_ = caption;
    groupDisplayField_ = displayField;
    rebuild();
    endResetModel();
}

void GroupedDatasetModel::setShowFooters(bool show) {
    // Returning early spares the views a reset, which would cost them their selection and any open
    // editor.
    if (show == showFooters_) return;
    beginResetModel();
    showFooters_ = show;
    rebuild();
    endResetModel();
}

void GroupedDatasetModel::setShowTotal(bool show) {
    if (show == showTotal_) return;
    beginResetModel();
    showTotal_ = show;
    rebuild();
    endResetModel();
}

void GroupedDatasetModel::setSumColumns(const QList<int>& columns, const QString& format) {
    sumColumns_ = columns;
    sumFormat_ = format;
    // Sums change what cells show, not which rows exist, so a repaint is enough. An empty model
    // has no index to report.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Walks the source once, one group at a time. With group values A, A, B, footers and the total on,
// it lists header(0-1), data 0, data 1, footer(0-1), header(2-2), data 2, footer(2-2), total(0-2),
// and rowOfSource_ becomes 1, 2, 5. Must run between beginResetModel() and endResetModel() once
// views are attached.
void GroupedDatasetModel::rebuild() {
    rows_.clear();
    const int n = source_->rowCount();
    rowOfSource_.fill(-1, n);
    Dataset* ds = source_->dataset();
    // A closed dataset or an unknown field is treated as no grouping: all rows then form a single
    // run without header or footer.
    const bool grouped = !groupField_.isEmpty() && ds->active() && ds->findField(groupField_);
    int start = 0;
    while (start < n) {
        int end = start;
        if (grouped) {
            // Only neighbouring rows are compared, so values A, B, A would give three groups. This
            // is why the query has to order by the group field.
            const QVariant v = ds->valueAt(start, groupField_);
            while (end + 1 < n && ds->valueAt(end + 1, groupField_) == v) ++end;
            rows_.append({RowKind::GroupHeader, start, end});
        } else {
            end = n - 1;
        }
        for (int r = start; r <= end; ++r) {
            rowOfSource_[r] = rows_.size();
            rows_.append({RowKind::Data, r, r});
        }
        if (grouped && showFooters_) rows_.append({RowKind::GroupFooter, start, end});
        start = end + 1;
    }
    // Without source rows this is the empty range 0 to -1: the total row is still listed and its
    // sums are 0.
    if (showTotal_) rows_.append({RowKind::Total, 0, n - 1});
}

GroupedDatasetModel::RowKind GroupedDatasetModel::rowKind(int row) const {
    // A row out of range answers Total, so it is never mistaken for a data row with a source
    // behind it.
    return row >= 0 && row < rows_.size() ? rows_[row].kind : RowKind::Total;
}

int GroupedDatasetModel::sourceRow(int row) const {
    return row >= 0 && row < rows_.size() && rows_[row].kind == RowKind::Data ? rows_[row].source : -1;
}

int GroupedDatasetModel::rowOfSource(int sourceRow) const {
    return sourceRow >= 0 && sourceRow < rowOfSource_.size() ? rowOfSource_[sourceRow] : -1;
}

// Added up anew on each call from the raw values rather than the formatted texts, so no cached sum
// can go stale. A footer over source rows 3 to 5 adds those three; a value that does not convert
// to a number counts as 0.
double GroupedDatasetModel::sum(int row, int column) const {
    if (row < 0 || row >= rows_.size() || rows_[row].kind == RowKind::Data) return 0;
    double total = 0;
    for (int r = rows_[row].source; r <= rows_[row].last; ++r)
        total += source_->index(r, column).data(DatasetModel::RawValueRole).toDouble();
    return total;
}

QModelIndex GroupedDatasetModel::toSource(const QModelIndex& index) const {
    const int r = index.isValid() ? sourceRow(index.row()) : -1;
    return r < 0 ? QModelIndex() : source_->index(r, index.column());
}

int GroupedDatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.size(); }

int GroupedDatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : source_->columnCount();
}

QVariant GroupedDatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& row = rows_[index.row()];
    if (row.kind == RowKind::Data) return source_->data(toSource(index), role);
    switch (role) {
        case Qt::DisplayRole:
            if (row.kind == RowKind::GroupHeader) {
                // The view spans column 0 of a header over the full width, so the caption lives
                // there and the other columns stay blank.
                if (index.column() != 0) return {};
                Dataset* ds = source_->dataset();
                // The value comes from the group's first row. The group field is equal throughout
                // the group, but a display field that differs within it shows only that first
                // value.
                const QString& campo =
                    !groupDisplayField_.isEmpty() && ds->findField(groupDisplayField_) ? groupDisplayField_ : groupField_;
                const QString valor = formatValue(ds->valueAt(row.source, campo), QString());
                return groupCaption_.isEmpty() ? valor : groupCaption_ + QStringLiteral(": ") + valor;
            }
            if (sumColumns_.contains(index.column())) return formatNumber(sum(index.row(), index.column()), sumFormat_);
            return {};
        case Qt::TextAlignmentRole:
            if (row.kind != RowKind::GroupHeader && sumColumns_.contains(index.column()))
                return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::FontRole: {
            QFont f;
            f.setBold(true);
            return f;
        }
        case Qt::BackgroundRole:
            return row.kind == RowKind::Total ? QColor(220, 220, 220) : QColor(240, 240, 240);
        default:
            return {};
    }
}

bool GroupedDatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int r = index.isValid() ? sourceRow(index.row()) : -1;
    // The flags are asked again here, so group rows and cells refused by the callback also reject
    // writes made from code without an editor.
    if (r < 0 || !(flags(index) & Qt::ItemIsEditable)) return false;
    if (role == Qt::EditRole && setters_.contains(index.column())) {
        // Stays false unless the setter runs to its end and accepts, so a failing setter counts as
        // a refused value. The source's own setData is not called for such a column.
        bool taken = false;
        guarded([&] { taken = setters_.value(index.column())(r, value); });
        return taken;
    }
    return source_->setData(toSource(index), value, role);
}

QVariant GroupedDatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return source_->headerData(section, orientation, role);
}

Qt::ItemFlags GroupedDatasetModel::flags(const QModelIndex& index) const {
    const int r = index.isValid() ? sourceRow(index.row()) : -1;
    // Group rows are enabled but neither selectable nor editable, which keeps them out of the
    // marks.
    if (r < 0) return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    Qt::ItemFlags f = source_->flags(toSource(index));
    // The callback can only take editing away; a cell the source holds read-only stays so whatever
    // it answers.
    if (editable_ && !editable_(r, index.column())) f &= ~Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------- view

namespace {
// Cells are edited as text; a column with a button gets it at the end of
// its editor.
class GroupedDelegate : public QStyledItemDelegate {
public:
    explicit GroupedDelegate(GroupedGridView* view) : QStyledItemDelegate(view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const GroupedDatasetModel* grouped = view_->groupedModel();
        if (grouped && grouped->source()->column(index.column()).hasChoices()) {
            auto* combo = new QComboBox(parent);
            QVariantList values;
            QStringList texts;
            // The combo shows the texts but carries the values as item data, and it is the value
            // that setModelData() writes back.
            grouped->source()->choices(index.column(), &values, &texts);
            for (int i = 0; i < values.size(); ++i) combo->addItem(texts.value(i), values[i]);
            return combo;
        }
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // A column without a button yields an empty function, which tests false, so its editor is
        // a plain line edit.
        if (auto onClick = view_->columnButton(index.column())) {
            QAction* a = edit->addAction(view_->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                                         QLineEdit::TrailingPosition);
            a->setObjectName(QStringLiteral("botaoPesquisa"));
            GroupedGridView* view = view_;
            connect(a, &QAction::triggered, view, [view, edit, onClick] {
                // the search writes the row itself: what was typed is dropped
                emit view->itemDelegate()->closeEditor(edit, QAbstractItemDelegate::RevertModelCache);
                guarded(onClick);
            });
        }
        return edit;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QVariant v = index.data(DatasetModel::RawValueRole);
            // A value that matches no choice leaves the combo at -1. setModelData() writes nothing
            // in that case, so opening and closing the editor does not overwrite a value missing
            // from the list.
            int at = -1;
            for (int i = 0; i < combo->count(); ++i)
                if (fieldvalues::keyEquals(combo->itemData(i), v, 0)) at = i;
            combo->setCurrentIndex(at);
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            // The editor gets the raw value as edit text, not the cell's display text, whose
            // formatting might not read back.
            edit->setText(editText(index.data(DatasetModel::RawValueRole)));
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->currentIndex() >= 0) model->setData(index, combo->currentData());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            model->setData(index, edit->text());
        }
    }

private:
    GroupedGridView* view_;
};
}  // namespace

GroupedGridView::GroupedGridView(QWidget* parent) : QTableView(parent), header_(new BandedHeaderView(this)) {
    setItemDelegate(new GroupedDelegate(this));
    setHorizontalHeader(header_);
    connect(header_, &QHeaderView::sectionClicked, this, [this](int logical) {
        if (model_) model_->source()->clickTitle(logical);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const int r = model_ && index.isValid() ? model_->sourceRow(index.row()) : -1;
        if (r >= 0) emit dataRowDoubleClicked(r);
    });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

GroupedGridView::~GroupedGridView() = default;

void GroupedGridView::setGroupedModel(GroupedDatasetModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    // Must come before the connections below. It creates the selection model that selectionChanged
    // is taken from, and it connects the view's own reset handling first, so applyLayout() later
    // runs on a view that has already been reset.
    setModel(model);
    if (!model_) return;
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyLayout();
        followDataset(model_->source()->dataset()->recNo());
    });
    connect(model_->source()->dataset(), &Dataset::currentRowChanged, this, &GroupedGridView::followDataset);
    connect(model_->source(), &DatasetModel::columnsChanged, this, [this] { applyLayout(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionToDataset(); });
    applyLayout();
    // The dataset sends no signal for the row it is already on, so the first alignment is made by
    // hand.
    followDataset(model_->source()->dataset()->recNo());
}

void GroupedGridView::setMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // the current row is not a marked row: marking starts empty
    if (selectionModel()) selectionModel()->clearSelection();
    if (model_) model_->source()->dataset()->clearSelection();
}

// Applies only the differences to the dataset's selection. If rows 7 and 2 were marked in that
// order and the view now has 2, 4 and 7 selected, 7 and 2 are left alone and 4 is added after
// them.
void GroupedGridView::selectionToDataset() {
    if (!model_ || !multiSelect_) return;
    Dataset* ds = model_->source()->dataset();
    QList<Bookmark> now;
    for (const QModelIndex& i : selectionModel()->selectedRows()) {
        const int r = model_->sourceRow(i.row());
        if (r >= 0) now.append(ds->bookmarkAt(r));  // group rows are never marked
    }
    // keep the order rows were marked in: the old ones that stay, then the new ones
    const QList<Bookmark> antes = ds->selectedRows();  // a copy: deselecting changes the list
    for (Bookmark b : antes)
        if (!now.contains(b)) ds->deselectRow(b);
    for (Bookmark b : now)
        if (!ds->isSelected(b)) ds->selectRow(b);
}

void GroupedGridView::setColumnButton(int column, std::function<void()> onClick) {
    buttons_.insert(column, std::move(onClick));
}

void GroupedGridView::applyLayout() {
    if (!model_) return;
    // Spans are kept by row number, and a rebuild moves the headers. Spans left from the previous
    // list would merge the cells of data rows.
    clearSpans();
    DatasetModel* src = model_->source();
    for (int c = 0; c < src->columnCount(); ++c) {
        const GridColumn& col = src->column(c);
        setColumnHidden(c, !col.visible);
        setColumnWidth(c, col.width);
    }
    header_->updateGeometry();
    header_->viewport()->update();
    for (int r = 0; r < model_->rowCount(); ++r)
        if (model_->rowKind(r) == GroupedDatasetModel::RowKind::GroupHeader)
            setSpan(r, 0, 1, model_->columnCount());
}

void GroupedGridView::followDataset(int sourceRow) {
    // When the move began in this view's own synchronisation, the current cell is already being
    // placed.
    if (!model_ || syncing_) return;
    const int row = model_->rowOfSource(sourceRow);
    // Setting the current index comes back through currentChanged(). Without this flag that would
    // ask the dataset to move again while it is still reporting its move.
    syncing_ = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
    } else {
        // The user's column is kept when the dataset moves; only a hidden one is replaced, by the
        // first visible column.
        int column = currentIndex().isValid() ? currentIndex().column() : 0;
        if (isColumnHidden(column))
            for (column = 0; column < model_->columnCount() && isColumnHidden(column); ++column) {
            }
        const QModelIndex i = model_->index(row, column);
        // With multi-selection only the current cell moves, since selecting the row here would
        // change the user's marks. Otherwise the current row and the selected row are the same.
        const QItemSelectionModel::SelectionFlags flags =
            multiSelect_ ? QItemSelectionModel::NoUpdate
                         : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(i, flags);
        scrollTo(i);
    }
    syncing_ = false;
}

void GroupedGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!model_ || syncing_ || !current.isValid()) return;
    const int r = model_->sourceRow(current.row());
    Dataset* ds = model_->source()->dataset();
    // On a group row the dataset stays where it was. Moving between columns of the same row ends
    // here too, so it never asks the dataset to leave its row.
    if (r < 0 || r == ds->recNo()) return;
    guarded([&] { ds->setRecNo(r); });
    if (ds->recNo() != r) {
        // the dataset refused to leave its row (a post was aborted)
        const int column = current.column();
        // Deferred to the event loop because the selection model is still in the middle of the
        // change being undone. The dataset's row is read when the call runs, and the model is
        // checked again since it may be gone by then.
        QMetaObject::invokeMethod(
            this, [this, column] {
                if (!model_) return;
                syncing_ = true;
                selectionModel()->setCurrentIndex(
                    model_->index(model_->rowOfSource(model_->source()->dataset()->recNo()), column),
                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                syncing_ = false;
            },
            Qt::QueuedConnection);
    }
}

// Goes right, then down, passing over hidden columns and group rows. With three visible columns,
// column 2 of a group's last row leads to column 0 of the next group's first row, across the
// footer and header between them. Without a current cell the search starts before the first one.
void GroupedGridView::moveToNextCell() {
    if (!model_ || model_->rowCount() == 0) return;
    QModelIndex cur = currentIndex();
    int row = cur.isValid() ? cur.row() : 0;
    int column = cur.isValid() ? cur.column() : -1;
    const int columns = model_->columnCount();
    // The bound is the number of cells, so the search ends even if every column is hidden.
    for (int step = 0; step < model_->rowCount() * columns; ++step) {
        if (++column >= columns) {
            column = 0;
            if (++row >= model_->rowCount()) return;  // the last cell stays
        }
        if (isColumnHidden(column) || model_->sourceRow(row) < 0) continue;
        setCurrentIndex(model_->index(row, column));
        return;
    }
}

void GroupedGridView::keyPressEvent(QKeyEvent* event) {
    // While an editor is open, Enter is left to it: the value has to be committed first, and
    // closeEditor() then makes the move.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        moveToNextCell();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GroupedGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The base class goes first, so the old editor is closed before the current cell changes. Tab
    // arrives with another hint and is moved by the base class; Escape and the search button
    // revert, so they stay on the cell.
    QTableView::closeEditor(editor, hint);
    // Enter in an editor commits and goes on to the next cell.
    if (hint == QAbstractItemDelegate::SubmitModelCache) moveToNextCell();
}

}  // namespace pp
