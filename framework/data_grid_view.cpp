/*
 * Shows a dataset in a table, with the view's current row and the dataset's current record
 * following each other. Moves in the dataset arrive at followDataset and moves in the view at
 * currentChanged, and syncing_ keeps the first from triggering the second. With multi-selection
 * on, the marked rows are copied to the dataset's own selection. Columns, sorting and values come
 * from the DatasetModel; the delegate only picks an editor and carries its content to the model.
 */
#include "framework/data_grid_view.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "framework/banded_header.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "core/display_format.h"
#include "core/field_values.h"
#include "framework/exception_guard.h"

namespace pp {

namespace {
// Cells are edited as text (the session's separators, dd/mm/yyyy dates),
// pick-list and lookup columns with a combo box.
class DatasetItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const auto* model = qobject_cast<const DatasetModel*>(index.model());
        // An index from another model, such as a proxy, gets the standard editor, since the
        // column's choices cannot be asked there.
        if (!model) return QStyledItemDelegate::createEditor(parent, option, index);
        if (model->column(index.column()).hasChoices()) {
            auto* combo = new QComboBox(parent);
            QVariantList values;
            QStringList texts;
            model->choices(index.column(), &values, &texts);
            // texts.value(i) gives an empty text when there are fewer texts than values, where
            // texts[i] would be out of range.
            for (int i = 0; i < values.size(); ++i) combo->addItem(texts.value(i), values[i]);
            return combo;
        }
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QVariant v = index.data(DatasetModel::RawValueRole);
            // Stays -1 when the cell's value is not among the choices. The combo then opens with
            // nothing chosen, and setModelData leaves the cell as it was unless the user picks an
            // item.
            int at = -1;
            for (int i = 0; i < combo->count(); ++i)
                if (fieldvalues::keyEquals(combo->itemData(i), v, 0)) at = i;
            combo->setCurrentIndex(at);
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(editText(index.data(DatasetModel::RawValueRole)));
        } else {
            QStyledItemDelegate::setEditorData(editor, index);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->currentIndex() >= 0) model->setData(index, combo->currentData());
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            model->setData(index, edit->text());
        } else {
            QStyledItemDelegate::setModelData(editor, model, index);
        }
    }
};
}  // namespace

DataGridView::DataGridView(QWidget* parent) : QTableView(parent), header_(new BandedHeaderView(this)) {
    // A view does not take ownership of its delegate, so the parent given here is what deletes it.
    setItemDelegate(new DatasetItemDelegate(this));
    setHorizontalHeader(header_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A title click only goes to the model; the sort arrow changes when the model answers with
    // sortIndicatorChanged.
    connect(header_, &QHeaderView::sectionClicked, this, [this](int logical) {
        if (model_) model_->clickTitle(logical);
    });
}

DataGridView::~DataGridView() = default;

void DataGridView::setDatasetModel(DatasetModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    // setModel creates a new selection model, so the connection to selectionModel() below has to
    // come after it.
    setModel(model);
    if (!model_) return;
    connect(model_, &DatasetModel::columnsChanged, this, &DataGridView::applyColumns);
    // A reset leaves the view without a current index, so the dataset's row is set again after the
    // columns.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        followDataset(model_->dataset()->recNo());
    });
    connect(model_, &DatasetModel::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        header_->setSortIndicatorShown(column >= 0);
        if (column >= 0) header_->setSortIndicator(column, order);
    });
    connect(model_->dataset(), &Dataset::currentRowChanged, this, &DataGridView::followDataset);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionToDataset(); });
    applyColumns();
    followDataset(model_->dataset()->recNo());
}

void DataGridView::setMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // the current row is not a marked row: marking starts empty
    if (selectionModel()) selectionModel()->clearSelection();
    // Needed apart from the line above: with multiSelect_ now false, selectionToDataset returns
    // early and would leave the dataset's old marks.
    if (model_) model_->dataset()->clearSelection();
}

void DataGridView::applyColumns() {
    if (!model_) return;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const GridColumn& col = model_->column(c);
        setColumnHidden(c, !col.visible);
        setColumnWidth(c, col.width);
    }
    header_->updateGeometry();
    header_->viewport()->update();
}

void DataGridView::followDataset(int row) {
    if (!model_ || syncing_) return;
    syncing_ = true;
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
    } else {
        // Keeps the user's column: with cell (2, 3) current and the dataset moving to row 7, cell
        // (7, 3) becomes current.
        const int column = currentIndex().isValid() ? currentIndex().column() : 0;
        const QItemSelectionModel::SelectionFlags flags =
            multiSelect_ ? QItemSelectionModel::NoUpdate
                         : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(model_->index(row, column), flags);
        scrollTo(model_->index(row, column));
    }
    syncing_ = false;
}

// Takes the user's move to the dataset. A move within the same row stops at the recNo comparison,
// so changing column does not disturb the record.
void DataGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!model_ || syncing_ || !current.isValid()) return;
    Dataset* ds = model_->dataset();
    if (current.row() == ds->recNo()) return;
    guarded([&] { ds->setRecNo(current.row()); });
    if (ds->recNo() != current.row()) {
        // the dataset refused to leave its row (a post was aborted)
        const int column = current.column();
        // Going from row 4 to 5 with a refused post leaves recNo at 4, so the view must return to
        // 4. The call is queued because the selection model is still in the middle of its own
        // change, and it reads recNo and model_ only when it runs.
        QMetaObject::invokeMethod(
            this,
            [this, column] {
                if (!model_) return;
                syncing_ = true;
                selectionModel()->setCurrentIndex(model_->index(model_->dataset()->recNo(), column),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                syncing_ = false;
            },
            Qt::QueuedConnection);
    }
}

// Applies only the differences. With A and C marked in the dataset and B and C selected in the
// view, A is removed and B added after C. Bookmarks are used because row numbers are only
// positions.
void DataGridView::selectionToDataset() {
    if (!model_ || !multiSelect_) return;
    Dataset* ds = model_->dataset();
    QList<Bookmark> now;
    for (const QModelIndex& i : selectionModel()->selectedRows()) now.append(ds->bookmarkAt(i.row()));
    // keep the order rows were marked in: the old ones that stay, then the new ones
    const QList<Bookmark> antes = ds->selectedRows();  // a copy: deselecting changes the list
    for (Bookmark b : antes)
        if (!now.contains(b)) ds->deselectRow(b);
    for (Bookmark b : now)
        if (!ds->isSelected(b)) ds->selectRow(b);
}

}  // namespace pp
