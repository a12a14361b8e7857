/*
 * Turns a dataset's signals into the row, reset and data-changed notifications that Qt views rely
 * on, and answers their cell, header and flag queries by reading the dataset at that moment.
 * columns_ holds the column definitions and fieldIndex_, position by position, the dataset field
 * behind each one; resolveFields() rebuilds the second from the first when the column list changes
 * or the dataset resets, so data(), flags() and fieldAt() can go from a column number to a field.
 * An edit takes the opposite path: setData() checks flags(), moves the dataset to the row, writes
 * the field and, for columns marked postOnCheck, posts.
 */
#include "framework/dataset_model.h"

#include "core/dataset.h"
#include "core/display_format.h"
#include "framework/exception_guard.h"
#include "core/field.h"
#include "core/field_values.h"

namespace pp {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(dataset) {
    // Qt expects beginResetModel() and endResetModel() in pairs. If a second aboutToReset arrives
    // before resetDone, resetting_ lets only the first one through, and it tells the resetDone
    // slot whether there is a reset to close.
    connect(dataset_, &Dataset::aboutToReset, this, [this] {
        if (!resetting_) {
            resetting_ = true;
            beginResetModel();
        }
    });
    connect(dataset_, &Dataset::resetDone, this, [this] {
        // A finished reset allows data() one more error message. The fields are resolved before
        // endResetModel(), because views query the columns again as soon as it signals.
        errorReported_ = false;
        resolveFields();
        if (resetting_) {
            resetting_ = false;
            endResetModel();
        }
    });
    // Qt needs the begin call while rowCount() still gives the old number and the end call once it
    // gives the new one. rowCount() reads the dataset live, so each pair hangs on two signals, one
    // before and one after the change.
    connect(dataset_, &Dataset::rowAboutToBeInserted, this,
            [this](int row) { beginInsertRows(QModelIndex(), row, row); });
    connect(dataset_, &Dataset::rowInserted, this, [this](int) { endInsertRows(); });
    connect(dataset_, &Dataset::rowAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows(QModelIndex(), row, row); });
    connect(dataset_, &Dataset::rowRemoved, this, [this](int) { endRemoveRows(); });
    connect(dataset_, &Dataset::rowChanged, this, [this](int row) { rowChangedAt(row); });
    connect(dataset_, &Dataset::fieldLayoutChanged, this, [this](Field* f) {
        // True when the field's visibility no longer matches its presence in the grid: a field
        // just hidden has visible() false while columnOf() still finds its column, so the list is
        // rebuilt. A change of label or format leaves both sides equal and falls through to the
        // lighter signals below.
        if (autoColumns_ && f->visible() != (columnOf(f->name()) >= 0)) {
            // the automatic columns are the visible fields
            beginResetModel();
            resolveFields();
            endResetModel();
            emit columnsChanged();
            return;
        }
        for (int c = 0; c < columns_.size(); ++c)
            if (fieldIndex_.value(c, -1) == f->index()) {
                emit headerDataChanged(Qt::Horizontal, c, c);
                // With no rows the bottom corner would be index(-1, c), which is invalid, so an
                // empty dataset gets only the header signal.
                if (rowCount() > 0) emit dataChanged(index(0, c), index(rowCount() - 1, c));
            }
    });
    // the current row's look may depend on being current
    connect(dataset_, &Dataset::currentRowChanged, this, [this](int row) {
        if ((rowStyle_ || cellStyle_) && row >= 0) rowChangedAt(row);
    });
    resolveFields();
}

DatasetModel::~DatasetModel() = default;

// Ignores a row outside the dataset and a model without columns, where index() would give invalid
// corners. The whole row is announced, since a calculated field or a colour rule may depend on its
// other cells.
void DatasetModel::rowChangedAt(int row) {
    if (row < 0 || row >= rowCount() || columnCount() == 0) return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The automatic list is built anew from default GridColumn values, so a change to an automatic
// column lasts only until the next call: a width set to 120 is back at 80 after a reset.
void DatasetModel::resolveFields() {
    if (autoColumns_) {
        QList<GridColumn> cols;
        for (int i = 0; i < dataset_->fieldCount(); ++i) {
            const Field& f = dataset_->field(i);
            if (!f.visible()) continue;
            GridColumn c;
            c.field = f.name();
            cols.append(c);
        }
        columns_ = cols;
    }
    // Must stay parallel to columns_. With columns A and B, where the open dataset lacks A and has
    // B as field 3, the result is [-1, 3]; while the dataset is closed it is [-1, -1].
    fieldIndex_.clear();
    for (const GridColumn& c : columns_) {
        const Field* f = dataset_->active() ? dataset_->findField(c.field) : nullptr;
        fieldIndex_.append(f ? f->index() : -1);
    }
}

// A lookup list that reopens redraws the columns showing its texts.
void DatasetModel::watchLookups() {
    // The old connections go first, otherwise each added column would add another repaint per
    // reopening. For the same reason, seen gives two columns that share a lookup dataset a single
    // connection.
    for (const auto& c : lookupConnections_) disconnect(c);
    lookupConnections_.clear();
    QList<Dataset*> seen;
    for (const GridColumn& c : columns_) {
        if (!c.lookupDataset || seen.contains(c.lookupDataset)) continue;
        seen.append(c.lookupDataset);
        lookupConnections_.append(connect(c.lookupDataset, &Dataset::resetDone, this, [this] {
            if (rowCount() > 0 && columnCount() > 0)
                emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }));
    }
}

// The first explicit column ends the automatic mode and drops the automatic columns: with five
// fields showing, this call leaves one column and returns 0, and the next call returns 1.
int DatasetModel::addColumn(const GridColumn& column) {
    beginResetModel();
    if (autoColumns_) {
        autoColumns_ = false;
        columns_.clear();
    }
    columns_.append(column);
    resolveFields();
    watchLookups();
    endResetModel();
    emit columnsChanged();
    return static_cast<int>(columns_.size()) - 1;
}

int DatasetModel::addColumn(const QString& field, const QString& title, int width) {
    GridColumn c;
    c.field = field;
    c.title = title;
    c.width = width;
    return addColumn(c);
}

// An empty list leaves a grid with no columns, because the automatic mode is off; clearColumns()
// is the way back to showing the visible fields.
void DatasetModel::setColumns(const QList<GridColumn>& columns) {
    beginResetModel();
    autoColumns_ = false;
    columns_ = columns;
    resolveFields();
    watchLookups();
    endResetModel();
    emit columnsChanged();
}

void DatasetModel::clearColumns() {
    beginResetModel();
    autoColumns_ = true;
    columns_.clear();
    resolveFields();
    endResetModel();
    emit columnsChanged();
}

const GridColumn& DatasetModel::column(int column) const { return columns_[column]; }
QList<GridColumn> DatasetModel::columns() const { return columns_; }

int DatasetModel::columnOf(const QString& field) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// A hidden column still counts in columnCount(), so column numbers do not shift and no reset is
// needed; hiding it on screen is up to whoever handles columnsChanged. The column number must be
// valid, as it is not checked here.
void DatasetModel::setColumnVisible(int column, bool visible) {
    columns_[column].visible = visible;
    emit columnsChanged();
}

void DatasetModel::setColumnReadOnly(int column, bool readOnly) { columns_[column].readOnly = readOnly; }

void DatasetModel::setColumnTitle(int column, const QString& title) {
    columns_[column].title = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void DatasetModel::setColumnWidth(int column, int width) {
    columns_[column].width = width;
    emit columnsChanged();
}

// Callers must expect nullptr: for a column out of range, for one whose field was not found, and
// for any column while the dataset is closed, even if fieldIndex_ still holds an older index.
Field* DatasetModel::fieldAt(int column) const {
    if (column < 0 || column >= fieldIndex_.size() || fieldIndex_[column] < 0 || !dataset_->active()) return nullptr;
    return &dataset_->field(fieldIndex_[column]);
}

bool DatasetModel::isNumericColumn(int column) const {
    const Field* f = fieldAt(column);
    return f && f->isNumeric();
}

// Fixed pick values win over a lookup dataset. Both lists are emptied first, so a closed or absent
// lookup yields no choices instead of leaving the caller's old ones.
void DatasetModel::choices(int column, QVariantList* values, QStringList* texts) const {
    values->clear();
    texts->clear();
    const GridColumn& c = columns_[column];
    if (!c.pickValues.isEmpty()) {
        *values = c.pickValues;
        *texts = c.pickTexts;
        return;
    }
    Dataset* list = c.lookupDataset;
    if (!list || !list->active()) return;
    const int key = list->field(c.lookupKeyField).index();
    const int text = list->field(c.lookupListField).index();
    for (int r = 0; r < list->recordCount(); ++r) {
        values->append(list->valueAt(r, key));
        texts->append(list->displayTextAt(r, text));
    }
}

QString DatasetModel::choiceText(int column, const QVariant& value) const {
    const GridColumn& c = columns_[column];
    if (!c.pickValues.isEmpty()) {
        // The first matching value wins. pickTexts.value(i) gives an empty string when there are
        // fewer texts than values, for example for the third value when only two texts were set.
        for (int i = 0; i < c.pickValues.size(); ++i)
            if (fieldvalues::keyEquals(value, c.pickValues[i], 0)) return c.pickTexts.value(i);
        return QString();
    }
    if (!c.lookupDataset || !c.lookupDataset->active() || value.isNull()) return QString();
    const int row = c.lookupDataset->findRow(c.lookupKeyField, {value});
    return row < 0 ? QString() : c.lookupDataset->displayTextAt(row, c.lookupDataset->field(c.lookupListField).index());
}

int DatasetModel::addBand(const QString& caption) {
    bands_.append({caption, true});
    return static_cast<int>(bands_.size()) - 1;
}

// Overwrites the visible flag of each column in the band, so a column hidden on its own beforehand
// shows again when its band is shown.
void DatasetModel::setBandVisible(int band, bool visible) {
    bands_[band].visible = visible;
    for (GridColumn& c : columns_)
        if (c.band == band) c.visible = visible;
    emit columnsChanged();
}

void DatasetModel::setBandCaption(int band, const QString& caption) {
    bands_[band].caption = caption;
    if (!columns_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void DatasetModel::setReadOnly(bool readOnly) { readOnly_ = readOnly; }

// Storing a callback emits no signal; the views meet the new rule the next time they ask for a
// cell's colours or font.
void DatasetModel::setRowStyle(StyleCallback callback) { rowStyle_ = std::move(callback); }
void DatasetModel::setCellStyle(StyleCallback callback) { cellStyle_ = std::move(callback); }

// Only records and announces the indicator; the dataset's order is not touched.
void DatasetModel::setSortIndicator(int column, Qt::SortOrder order) {
    sortColumn_ = column;
    sortOrder_ = order;
    emit sortIndicatorChanged(column, order);
}

void DatasetModel::clickTitle(int column) {
    if (column >= 0 && column < columnCount()) emit titleClicked(column);
}

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : dataset_->recordCount(); }

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::styleData(int row, int column, int role) const {
    if (!rowStyle_ && !cellStyle_) return QVariant();
    CellContext ctx;
    ctx.row = row;
    ctx.column = column;
    ctx.current = row == dataset_->recNo();
    // The emptiness test comes first so that, with nothing marked, no bookmark is fetched for each
    // cell painted.
    ctx.selected = !dataset_->selectedRows().isEmpty() && dataset_->isSelected(dataset_->bookmarkAt(row));
    CellStyle style;
    // Both callbacks fill the same style. If the row rule sets a red background and the cell rule
    // only a bold font, the cell gets both; if both set a background, the cell rule wins. They run
    // again for each of the three roles, so they should be quick and free of side effects.
    if (rowStyle_) rowStyle_(ctx, style);
    if (cellStyle_) cellStyle_(ctx, style);
    switch (role) {
        case Qt::ForegroundRole:
            return style.foreground ? QVariant(*style.foreground) : QVariant();
        case Qt::BackgroundRole:
            return style.background ? QVariant(*style.background) : QVariant();
        case Qt::FontRole:
            return style.font ? QVariant(*style.font) : QVariant();
        default:
            return QVariant();
    }
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= columns_.size()) return QVariant();
    const int row = index.row(), col = index.column();
    const GridColumn& c = columns_[col];
    const int fi = fieldIndex_.value(col, -1);
    try {
        switch (role) {
            case Qt::DisplayRole:
                if (c.checkBox || fi < 0) return QVariant();
                if (c.hasChoices()) return choiceText(col, dataset_->valueAt(row, fi));
                return dataset_->displayTextAt(row, fi);
            case Qt::EditRole: {
                if (fi < 0) return QVariant();
                const Field& f = dataset_->field(fi);
                const QVariant v = dataset_->valueAt(row, fi);
                if (c.hasChoices()) return v;
                // numbers are edited as text with the session's separators
                // (a spin box would cut the decimals of ",0.000" fields)
                if (f.isNumeric() || v.isNull()) return pp::editText(v);
                return v;
            }
            case RawValueRole:
                return fi < 0 ? QVariant() : dataset_->valueAt(row, fi);
            case FieldNameRole:
                return c.field;
            case Qt::CheckStateRole: {
                if (!c.checkBox || fi < 0) return QVariant();
                // Only checkedValue decides the tick: with 1 for checked and 0 for unchecked, a
                // field holding 2 shows as unticked.
                const bool on = fieldvalues::keyEquals(dataset_->valueAt(row, fi), c.checkedValue, 0);
                return on ? Qt::Checked : Qt::Unchecked;
            }
            case Qt::TextAlignmentRole: {
                if (c.alignment) return QVariant::fromValue(c.alignment);
                if (c.checkBox) return QVariant::fromValue(Qt::AlignCenter);
                return QVariant::fromValue(Qt::AlignVCenter | (isNumericColumn(col) ? Qt::AlignRight : Qt::AlignLeft));
            }
            case Qt::ForegroundRole:
            case Qt::BackgroundRole:
            case Qt::FontRole:
                return styleData(row, col, role);
            default:
                return QVariant();
        }
    } catch (...) {
        // a failing calculation or colour rule must not take the view down,
        // nor show its message again for every cell painted
        if (!errorReported_) {
            // Set before the handler runs, because a message box has its own event loop and can
            // repaint the grid, which would come back here and report the same error again.
            errorReported_ = true;
            handleException(std::current_exception());
        }
        return QVariant();
    }
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    const GridColumn& c = columns_[index.column()];
    Field* f = fieldAt(index.column());
    if (!f) return false;
    bool ok = false;
    guarded([&] {
        // The dataset edits only its current row, so it moves there first. The move can be
        // refused, for instance when the row being left cannot be posted; the next test then gives
        // up with ok still false, rather than writing into the wrong row.
        if (index.row() != dataset_->recNo()) dataset_->setRecNo(index.row());
        if (dataset_->recNo() != index.row()) return;
        if (role == Qt::CheckStateRole) {
            const bool on = value.toInt() == Qt::Checked;
            dataset_->edit();
            f->setValue(on ? c.checkedValue : c.uncheckedValue);
            if (c.postOnCheck) dataset_->post();
        } else if (role == Qt::EditRole) {
            dataset_->edit();
            // Typed text goes through setText(), the counterpart of the text data() hands out for
            // EditRole. A column with choices delivers the chosen key instead, which is stored as
            // it is, even when that key is a string.
            if (value.metaType().id() == QMetaType::QString && !c.hasChoices())
                f->setText(value.toString());
            else
                f->setValue(value);
            // a choice of a pick list posted at once, as a tick
            if (c.postOnCheck && c.hasChoices()) dataset_->post();
        } else {
            return;
        }
        ok = true;
    });
    // Reached with ok true only when nothing threw; an exception in edit, assignment or post was
    // already reported by guarded() and makes the view see a refused edit.
    if (ok) rowChangedAt(index.row());
    return ok;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& c = columns_[section];
    switch (role) {
        case Qt::DisplayRole: {
            // The title falls back to the field's display label and, while the dataset is closed
            // or the field unknown, to the bare field name.
            if (!c.title.isEmpty()) return c.title;
            const Field* f = fieldAt(section);
            return f ? f->displayLabel() : c.field;
        }
        case BandRole:
            return c.band;
        case BandCaptionRole:
            return c.band >= 0 && c.band < bands_.size() ? bands_[c.band].caption : QString();
        case ColumnWidthRole:
            return c.width;
        case FieldNameRole:
            return c.field;
        default:
            return QVariant();
    }
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const GridColumn& c = columns_[index.column()];
    const Field* f = fieldAt(index.column());
    // The dataset's own state counts too, so a cell can change from editable to read-only without
    // any column change. The callback is asked last, only for cells the other rules already allow.
    const bool editable =
        f && !readOnly_ && !c.readOnly && !f->readOnly() && f->kind() != FieldKind::Calculated && dataset_->canModify() &&
        (!cellEditable_ || cellEditable_(index.row(), index.column()));
    // A tick column gets the checkable flag instead of the editable one, so the view toggles it
    // through CheckStateRole and opens no editor.
    if (editable) fl |= c.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return fl;
}

}  // namespace pp
