/*
 * Holds the rows of a query in memory with a cursor, one edit buffer and a cache of pending
 * changes. open() runs the SQL and builds fields and rows; edit() or insert() fills the buffer,
 * and post() moves it into the row and marks the row changed. applyUpdates() sends the marked
 * rows, and commitUpdates() must follow to make the sent values the new base. Cursor moves first
 * end a running edit through checkBrowseMode(). A row id indexes `rows` and stays fixed until
 * close, whereas a row number is a position in `visible` and shifts with inserts and deletes.
 */
#include "core/dataset.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <numeric>

#include "core/display_format.h"
#include "core/field_values.h"
#include "core/update_sql.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/sql_params.h"

namespace pp {

using Values = QList<QVariant>;

// One cached row. Rows fetched and never changed hold nothing but their
// result row; changed ones hold their own values.
struct Dataset::Row {
    int src = -1;  // row of the result, -1 when inserted here
    UpdateStatus status = UpdateStatus::Unmodified;
    bool dead = false;             // an insert cancelled, or purged after commit
    bool fresh = false;            // being inserted, not posted yet
    int changeSeq = 0;             // order of the pending change
    std::unique_ptr<Values> cur;   // own values (every slot)
    std::unique_ptr<Values> base;  // committed values when they differ from the result
    std::unique_ptr<Values> calc;  // calculated values, computed on first use
};

// Three numberings meet here. `all` and `visible` hold row ids in display order, and a slot is a
// position in a row's value list. Calculated fields take no slot but a number of their own,
// counted by `calcCount`.
struct Dataset::Impl {
    db::Database* database = nullptr;  // nullptr: the alias below
    QString alias = QStringLiteral("Data_Base");
    db::Params params;
    db::Result result;
    std::vector<Row> rows;        // by row id
    std::vector<int> all;         // display order, deleted rows included
    std::vector<int> visible;     // display order of the visible rows
    QHash<QString, int> byName;   // lower-case name -> field index
    std::vector<int> slotColumn;  // slot -> result column (-1 client)
    int slotCount = 0;
    int calcCount = 0;
    // Raised by each open and carried in bookmarks and deferred callbacks, so that those made
    // before a reopen are recognised as stale.
    quint32 generation = 0;
    int changeCounter = 0;
    // Number of rows whose status is not Unmodified; setStatus() keeps it in step, so a status
    // must not be assigned directly.
    int pending = 0;

    // Changes committed to the cache while an enclosing transaction is still
    // open: what each row was before, to be put back if it rolls back.
    struct Undo {
        int id;
        UpdateStatus status;
        std::unique_ptr<Values> base;
    };
    // Holds one entry per row id at most: the state the row had before its first commit inside the
    // transaction.
    std::vector<Undo> undo;
    bool undoQueued = false;

    // Filled only during an edit or insert; indexing it in browse state would run past its end.
    Values buffer;  // edit buffer of the current row
    std::unique_ptr<Values> bufferCalc;
    QSet<int> blobWritten;  // slots of bytea fields written in this edit

    // onCalcFields: the row being calculated (-2 the edit buffer) and its target
    bool calculating = false;
    int calcRow = -1;
    Values* calcTarget = nullptr;

    db::Database* registeredOn = nullptr;
    QString registeredAlias;
    int registration = 0;

    // Reads the committed layer: `base` when the row has one, else the cell of the result. A
    // client slot (column -1) and a row inserted here (src -1) have no cell and give an invalid
    // QVariant.
    QVariant baseValue(const Row& r, int slot) const {
        if (r.base) return (*r.base)[slot];
        const int col = slotColumn[slot];
        if (col < 0 || r.src < 0) return QVariant();
        return result.value(r.src, col);
    }
    QVariant rowValue(const Row& r, int slot) const {
        if (r.cur) return (*r.cur)[slot];
        return baseValue(r, slot);
    }
    Values rowValues(const Row& r) const {
        if (r.cur) return *r.cur;
        Values v;
        v.reserve(slotCount);
        for (int s = 0; s < slotCount; ++s) v.append(baseValue(r, s));
        return v;
    }
    // `pending` moves only when the row crosses between unmodified and changed: Unmodified to
    // Modified adds 1, Modified to Deleted adds 0, Deleted to Unmodified takes 1 away. Every call
    // with a changed status also draws a new changeSeq, so a row edited first and deleted later is
    // sent at the place of its deletion.
    void setStatus(Row& r, UpdateStatus s) {
        const bool was = r.status != UpdateStatus::Unmodified;
        const bool is = s != UpdateStatus::Unmodified;
        pending += int(is) - int(was);
        r.status = s;
        r.changeSeq = is ? ++changeCounter : 0;
    }
    // Row positions can change here, so the callers put it between aboutToReset and resetDone.
    void rebuildVisible() {
        visible.clear();
        visible.reserve(all.size());
        for (int id : all)
            if (!rows[id].dead && rows[id].status != UpdateStatus::Deleted) visible.push_back(id);
    }
};

namespace {
[[noreturn]] void fail(const QString& text) { throw AppError(text); }

// Blank parts are dropped: "ID; LINHA;" gives "ID" and "LINHA".
QStringList splitKeys(const QString& keyFields) {
    QStringList out;
    for (const QString& k : keyFields.split(u';', Qt::SkipEmptyParts)) {
        const QString t = k.trimmed();
        if (!t.isEmpty()) out.append(t);
    }
    return out;
}

// Runs the calculation of one row with the dataset's calculation state set,
// and puts the previous state back whatever happens.
struct CalcScope {
    bool& calculating;
    int& calcRow;
    Values*& target;
    // The earlier state is saved because calculations can nest: a handler that reads a calculated
    // value of another row through valueAt() starts a second scope inside the first.
    bool savedCalculating;
    int savedRow;
    Values* savedTarget;
    CalcScope(bool& c, int& r, Values*& t, int row, Values* values)
        : calculating(c), calcRow(r), target(t), savedCalculating(c), savedRow(r), savedTarget(t) {
        calculating = true;
        calcRow = row;
        target = values;
    }
    ~CalcScope() {
        calculating = savedCalculating;
        calcRow = savedRow;
        target = savedTarget;
    }
};
}  // namespace

// ---- construction ----------------------------------------------------------

Dataset::Dataset(QObject* parent) : QObject(parent), d_(std::make_unique<Impl>()) {}

// Only the address is kept, so the database has to outlive its use by this dataset.
Dataset::Dataset(db::Database& database, QObject* parent) : Dataset(parent) { d_->database = &database; }

// Does not go through close(), so no close handler or signal runs during destruction.
Dataset::~Dataset() {
    if (d_->registeredOn) {
        // unregister only from a component that still exists
        try {
            // The stored pointer may dangle by now. It is therefore only compared with the
            // component the alias names today, and followed on a match; an exception from the
            // lookup just ends the attempt.
            if (&db::Database::alias(d_->registeredAlias) == d_->registeredOn)
                d_->registeredOn->unregisterDataset(d_->registration);
        } catch (...) {
        }
    }
}

void Dataset::setDatabase(db::Database& database) { d_->database = &database; }

// An explicitly set database wins; otherwise the alias is looked up on each call, so nothing is
// cached between calls.
db::Database& Dataset::database() const { return d_->database ? *d_->database : db::Database::alias(d_->alias); }

db::Connection& Dataset::connection() const { return database().connection(); }

void Dataset::setSql(const QString& text) {
    QString plain = text;
    // Text with CRLF line ends would otherwise leave a carriage return at the end of each line.
    plain.remove(u'\r');
    setSql(plain.split(u'\n'));
}

void Dataset::setSql(const QStringList& lines) {
    // Closing first keeps loaded rows from standing beside a statement that did not produce them.
    // The field objects stay until the next open.
    close();
    sql_ = lines;
}

db::Params& Dataset::params() { return d_->params; }
const db::Params& Dataset::params() const { return d_->params; }
void Dataset::setParam(const QString& name, const QVariant& value) { d_->params.set(name, value); }
QVariant Dataset::param(const QString& name) const { return d_->params.value(name); }

// ---- fields ----------------------------------------------------------------

Field& Dataset::addClientField(const QString& name, db::FieldType type) {
    // Slots are handed out in open(), and each row's value list is sized by them, so a field added
    // to loaded rows would have no place in them.
    if (active()) fail(QStringLiteral("Campos só podem ser incluídos com o conjunto de dados fechado."));
    if (findField(name)) fail(QStringLiteral("Campo '%1' duplicado.").arg(name));
    auto f = std::unique_ptr<Field>(new Field(this, name, FieldKind::Client, type));
    // The mark that carries a field over from one open to the next even when the SQL returns no
    // column of its name.
    f->declared_ = true;
    f->index_ = fieldCount();
    d_->byName.insert(name.toLower(), f->index_);
    fields_.push_back(std::move(f));
    return *fields_.back();
}

Field& Dataset::addCalculatedField(const QString& name, db::FieldType type) {
    Field& f = addClientField(name, type);
    f.kind_ = FieldKind::Calculated;
    return f;
}

Field* Dataset::findField(const QString& name) const {
    const auto it = d_->byName.constFind(name.toLower());
    return it == d_->byName.constEnd() ? nullptr : fields_[*it].get();
}

Field& Dataset::field(const QString& name) const {
    Field* f = findField(name);
    if (!f) fail(QStringLiteral("Campo '%1' não encontrado.").arg(name));
    return *f;
}

QStringList Dataset::fieldNames() const {
    QStringList names;
    for (const auto& f : fields_) names.append(f->name());
    return names;
}

// ---- open / close ----------------------------------------------------------

void Dataset::open() {
    if (active()) return;
    // Runs before the statement and parameters are read, so a handler can still set them.
    beforeOpen(*this);
    db::Database& db = database();
    // The query runs before fields or rows are touched: if it throws, the dataset stays closed
    // with its fields intact.
    db::Result result = db.connection().exec(sqlText(), d_->params);
    if (notify()) emit aboutToReset();

    // Fields: the result's columns (reusing the objects of the same names),
    // then the declared client fields the SQL does not return, then the
    // calculated ones.
    std::vector<std::unique_ptr<Field>> old = std::move(fields_);
    fields_.clear();
    // Moves the matching object out and leaves a null pointer in `old`, which is why the loops
    // over `old` test `f` first. Reusing the object keeps its handlers and outside references to
    // it working.
    auto take = [&](const QString& name) -> std::unique_ptr<Field> {
        for (auto& f : old)
            if (f && f->name().compare(name, Qt::CaseInsensitive) == 0) return std::move(f);
        return nullptr;
    };
    const int columns = result.columnCount();
    for (int c = 0; c < columns; ++c) {
        // the server folds unquoted names to lower case where the ERP's
        // folded them to upper case; a quoted alias ("Código") keeps its case
        const QString raw = result.columnName(c);
        const QString name = raw == raw.toLower() ? raw.toUpper() : raw;
        std::unique_ptr<Field> f = take(name);
        if (f && f->kind_ == FieldKind::Calculated) {
            // a calculated field keeps its meaning; the column is ignored
            old.push_back(std::move(f));
            continue;
        }
        if (!f) f.reset(new Field(this, name, FieldKind::Data, result.columnType(c)));
        f->kind_ = FieldKind::Data;
        f->type_ = result.columnType(c);
        f->resultColumn_ = c;
        f->scale_ = result.columnScale(c);
        fields_.push_back(std::move(f));
    }
    // A declared field that the SQL returned last time but not now becomes a client field here.
    // Fields neither declared nor returned remain in `old` and are destroyed with it when open()
    // ends, so pointers to them must not be kept across a reopen.
    for (auto& f : old)
        if (f && f->declared_ && f->kind_ != FieldKind::Calculated) {
            f->kind_ = FieldKind::Client;
            f->resultColumn_ = -1;
            fields_.push_back(std::move(f));
        }
    for (auto& f : old)
        if (f && f->declared_ && f->kind_ == FieldKind::Calculated) {
            f->resultColumn_ = -1;
            fields_.push_back(std::move(f));
        }
    d_->byName.clear();
    d_->slotColumn.clear();
    d_->slotCount = d_->calcCount = 0;
    // Numbers the fields afresh. With a data field A, a client field B and a calculated field C, A
    // and B get slots 0 and 1, C gets slot -1 and calcSlot 0, and `slotColumn` holds A's result
    // column followed by -1.
    for (int i = 0; i < fieldCount(); ++i) {
        Field& f = *fields_[i];
        f.index_ = i;
        d_->byName.insert(f.name().toLower(), i);
        if (f.kind_ == FieldKind::Calculated) {
            f.slot_ = -1;
            f.calcSlot_ = d_->calcCount++;
        } else {
            f.calcSlot_ = -1;
            f.slot_ = d_->slotCount++;
            d_->slotColumn.push_back(f.resultColumn_);
        }
    }

    const int n = result.rowCount();
    d_->result = std::move(result);
    d_->rows.clear();
    d_->rows.resize(n);
    // Each row only points at its result row; no value is copied until the row changes.
    for (int i = 0; i < n; ++i) d_->rows[i].src = i;
    d_->all.resize(n);
    std::iota(d_->all.begin(), d_->all.end(), 0);
    d_->visible = d_->all;
    ++d_->generation;
    d_->pending = 0;
    d_->changeCounter = 0;
    d_->buffer.clear();
    d_->bufferCalc.reset();
    d_->blobWritten.clear();
    selected_.clear();
    current_ = n > 0 ? 0 : -1;
    bof_ = true;
    eof_ = n == 0;
    editModified_ = false;

    // Registration lets the database close this dataset before it goes away. The callback captures
    // `this`, so close() and the destructor both have to take it back.
    if (!d_->registeredOn) {
        d_->registeredOn = &db;
        d_->registeredAlias = db.aliasName();
        d_->registration = db.registerDataset([this] {
            // the component is going away: a handler refusing the close
            // must not stop the others from closing
            try {
                close();
            } catch (...) {
            }
        });
    }
    // Set before the signals and handlers, so that they already find an active dataset positioned
    // on its first row.
    state_ = DatasetState::Browse;
    if (notify()) {
        emit resetDone();
        emit stateChanged(state_);
        emit currentRowChanged(current_);
    }
    onStateChange(*this);
    afterOpen(*this);
    if (n > 0) afterScroll(*this);
}

void Dataset::close() {
    if (!active()) return;
    // An exception from this handler stops the close while rows, cursor and state are still
    // untouched.
    beforeClose(*this);
    if (notify()) emit aboutToReset();
    // Rows refer to the result by index, so the two are released together; pending changes go with
    // them.
    d_->result = db::Result();
    d_->rows.clear();
    d_->rows.shrink_to_fit();
    d_->all.clear();
    d_->visible.clear();
    d_->buffer.clear();
    d_->bufferCalc.reset();
    d_->blobWritten.clear();
    d_->pending = 0;
    selected_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    editModified_ = false;
    if (d_->registeredOn) {
        d_->registeredOn->unregisterDataset(d_->registration);
        // A null pointer tells the destructor that nothing is left to unregister, and lets the
        // next open register again.
        d_->registeredOn = nullptr;
    }
    state_ = DatasetState::Inactive;
    if (notify()) {
        emit resetDone();
        emit stateChanged(state_);
        emit currentRowChanged(current_);
    }
    onStateChange(*this);
    afterClose(*this);
}

// Reopens and returns to the same record by its key values. If the key is gone it falls back on
// the row number: from row 7 with five rows left, setRecNo() clamps to 4. Changes posted but not
// sent are lost, because close() drops the rows.
void Dataset::refreshKeepingKey(const QString& keyFields) {
    if (!active()) {
        open();
        return;
    }
    // Ends the edit before the key is read, so the values searched for are the posted ones.
    checkBrowseMode();
    const QStringList keys = splitKeys(keyFields.isEmpty() ? keyFields_ : keyFields);
    QVariantList values;
    const bool haveKey = !keys.isEmpty() && current_ >= 0;
    if (haveKey)
        for (const QString& k : keys) values.append(field(k).value());
    const int oldRow = current_;
    close();
    open();
    if (isEmpty()) return;
    if (haveKey && locate(keys.join(u';'), values)) return;
    if (oldRow > 0) setRecNo(oldRow);
}

bool Dataset::canModify() const { return active() && !readOnly_ && updateObject_ != nullptr; }

void Dataset::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    if (notify()) emit stateChanged(state_);
}

// Does nothing when the state is unchanged, so handlers are not called twice for one transition.
void Dataset::setState(DatasetState state) {
    if (state_ == state) return;
    state_ = state;
    if (notify()) emit stateChanged(state_);
    onStateChange(*this);
}

// ---- navigation ------------------------------------------------------------

int Dataset::recordCount() const { return static_cast<int>(d_->visible.size()); }

namespace {
void requireActive(const Dataset& ds) {
    if (!ds.active()) fail(QStringLiteral("Operação não permitida em um conjunto de dados fechado."));
}
}  // namespace

// Sets the cursor within 0 to n - 1, or to -1 when there are no rows. The signal goes out only on
// a real move, while afterScroll runs whenever asked for. The callers run beforeScroll and set
// bof_ and eof_ themselves.
void Dataset::moveTo(int row, bool fireScroll) {
    const int n = recordCount();
    const int target = n == 0 ? -1 : std::clamp(row, 0, n - 1);
    const bool moved = target != current_;
    current_ = target;
    if (moved && notify()) emit currentRowChanged(current_);
    if (fireScroll) afterScroll(*this);
}

void Dataset::first() {
    requireActive(*this);
    checkBrowseMode();
    beforeScroll(*this);
    // Passes false so that afterScroll waits until bof_ and eof_ are right; last() does the same.
    moveTo(0, false);
    bof_ = true;
    eof_ = isEmpty();
    afterScroll(*this);
}

void Dataset::last() {
    requireActive(*this);
    checkBrowseMode();
    beforeScroll(*this);
    moveTo(recordCount() - 1, false);
    eof_ = true;
    bof_ = isEmpty();
    afterScroll(*this);
}

void Dataset::next() { moveBy(1); }
void Dataset::prior() { moveBy(-1); }

// Returns how far the cursor really went. With ten rows and the cursor on 8, moveBy(5) goes to 9,
// returns 1 and sets eof_. A moveBy(1) from row 9 returns 0, sets eof_ and fires no afterScroll,
// and so a loop that calls next() until the end also handles the last row.
int Dataset::moveBy(int distance) {
    requireActive(*this);
    checkBrowseMode();
    beforeScroll(*this);
    const int n = recordCount();
    if (n == 0) {
        bof_ = eof_ = true;
        return 0;
    }
    const int target = std::clamp(current_ + distance, 0, n - 1);
    const int moved = target - current_;
    if (distance > 0 && moved < distance) eof_ = true;
    if (distance < 0 && moved > distance) bof_ = true;
    if (moved != 0) {
        if (moved > 0) bof_ = false;
        if (moved < 0) eof_ = false;
        if (distance > 0 && moved == distance) eof_ = false;
        if (distance < 0 && moved == distance) bof_ = false;
        moveTo(target, true);
    }
    return moved;
}

void Dataset::setRecNo(int row) {
    requireActive(*this);
    const int n = recordCount();
    if (n == 0) return;
    const int target = std::clamp(row, 0, n - 1);
    if (target == current_) return;
    checkBrowseMode();
    // Ending the edit can cancel an insert, which removes a row and may shift the cursor, so both
    // conditions are tested again. moveTo() clamps the target once more.
    if (target == current_ || isEmpty()) return;
    beforeScroll(*this);
    bof_ = eof_ = false;
    moveTo(target, true);
}

// ---- edit ------------------------------------------------------------------

namespace {
void requireModifiable(const Dataset& ds) {
    if (!ds.canModify()) fail(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura."));
}
}  // namespace

void Dataset::insert() {
    requireActive(*this);
    // Ends the current edit before the position is read, because cancelling an earlier insert
    // changes both current_ and the row count.
    checkBrowseMode();
    requireModifiable(*this);
    beforeInsert(*this);
    // The new row goes in front of the current one, or to position 0 when the dataset is empty.
    startInsert(current_ < 0 ? 0 : current_);
}

void Dataset::append() {
    requireActive(*this);
    checkBrowseMode();
    requireModifiable(*this);
    beforeInsert(*this);
    startInsert(recordCount());
}

void Dataset::startInsert(int row) {
    const int previous = current_;
    Row r;
    r.fresh = true;
    // Growing `rows` can move its elements, so Row references taken earlier are void after this;
    // ids stay good.
    d_->rows.push_back(std::move(r));
    const int id = static_cast<int>(d_->rows.size()) - 1;
    if (notify()) emit rowAboutToBeInserted(row);
    if (row < recordCount()) {
        // `all` also holds deleted rows, so a position in `visible` cannot be used there. The id
        // of the row now at that position marks the place instead.
        const int before = d_->visible[row];
        d_->all.insert(std::find(d_->all.begin(), d_->all.end(), before), id);
    } else {
        d_->all.push_back(id);
    }
    d_->visible.insert(d_->visible.begin() + row, id);
    if (notify()) emit rowInserted(row);
    // Every slot starts as an invalid QVariant; onNewRecord fills in the defaults.
    d_->buffer = Values(d_->slotCount);
    d_->bufferCalc.reset();
    d_->blobWritten.clear();
    current_ = row;
    bof_ = eof_ = false;
    // Assigned directly rather than through setState(), because onStateChange has to run inside
    // the try: its exception must take the new row back as well.
    state_ = DatasetState::Insert;
    if (notify()) {
        emit stateChanged(state_);
        emit currentRowChanged(current_);
    }
    try {
        onStateChange(*this);
        onNewRecord(*this);
    } catch (...) {
        // the new row never existed
        removeRowAt(current_);
        d_->rows[id].dead = true;
        d_->buffer.clear();
        current_ = previous < 0 && !isEmpty() ? 0 : std::min(previous, recordCount() - 1);
        state_ = DatasetState::Browse;
        if (notify()) {
            emit stateChanged(state_);
            emit currentRowChanged(current_);
        }
        onStateChange(*this);
        throw;
    }
    editModified_ = false;  // defaults of onNewRecord are not typing
    afterInsert(*this);
}

void Dataset::edit() {
    requireActive(*this);
    if (editing()) return;
    if (isEmpty()) {
        insert();
        return;
    }
    requireModifiable(*this);
    beforeEdit(*this);
    // A full copy of the row's values: cancel() can drop it without touching the row, and post()
    // can compare it slot by slot.
    d_->buffer = d_->rowValues(d_->rows[d_->visible[current_]]);
    d_->bufferCalc.reset();
    d_->blobWritten.clear();
    editModified_ = false;
    setState(DatasetState::Edit);
    afterEdit(*this);
}

void Dataset::post() {
    if (!editing()) return;
    // Both handlers run while the buffer is still open, so they can write fields, and an exception
    // from either leaves the dataset editing. The row reference is taken only afterwards, because
    // handlers may make `rows` grow.
    onUpdateRecord(*this);
    beforePost(*this);
    Row& r = d_->rows[d_->visible[current_]];
    if (state_ == DatasetState::Insert) {
        r.cur = std::make_unique<Values>(std::move(d_->buffer));
        r.fresh = false;
        d_->setStatus(r, UpdateStatus::Inserted);
    } else {
        // Posting equal values leaves the row as it was. An Inserted row edited again stays
        // Inserted, and a Modified one keeps its first changeSeq, since the status is set only
        // from Unmodified.
        bool changed = false, dataChanged = false;
        for (int s = 0; s < d_->slotCount; ++s)
            if (!fieldvalues::sameValue(d_->buffer[s], d_->rowValue(r, s))) {
                changed = true;
                if (d_->slotColumn[s] >= 0) dataChanged = true;
            }
        if (changed) r.cur = std::make_unique<Values>(std::move(d_->buffer));
        // a change only of client fields writes nothing to the database
        if (dataChanged && r.status == UpdateStatus::Unmodified) d_->setStatus(r, UpdateStatus::Modified);
    }
    // The cached calculated values came from the old values; the next valueAt() computes them
    // again.
    r.calc.reset();
    d_->buffer.clear();
    d_->bufferCalc.reset();
    d_->blobWritten.clear();
    editModified_ = false;
    setState(DatasetState::Browse);
    if (notify()) emit rowChanged(current_);
    afterPost(*this);
}

void Dataset::cancel() {
    if (!editing()) return;
    beforeCancel(*this);
    // Remembered now, because setState() below overwrites the state that the signals depend on.
    const bool inserting = state_ == DatasetState::Insert;
    if (inserting) {
        const int id = d_->visible[current_];
        removeRowAt(current_);
        d_->rows[id].dead = true;
        // The cursor keeps its position: cancelling an insert at row 2 leaves it on the record
        // that was there before. After an append to five rows the position 5 no longer exists, so
        // it becomes 4.
        if (current_ >= recordCount()) current_ = recordCount() - 1;
    }
    d_->buffer.clear();
    d_->bufferCalc.reset();
    d_->blobWritten.clear();
    editModified_ = false;
    setState(DatasetState::Browse);
    if (notify()) {
        if (inserting)
            emit currentRowChanged(current_);
        else
            emit rowChanged(current_);
    }
    afterCancel(*this);
}

// Takes a row off the visible list. A row the database never had also leaves `all`, but a stored
// row keeps its place there, so cancelUpdates() can show it again where it was. The cursor is not
// adjusted; that is left to the caller.
void Dataset::removeRowAt(int row) {
    const int id = d_->visible[row];
    if (notify()) emit rowAboutToBeRemoved(row);
    d_->visible.erase(d_->visible.begin() + row);
    if (d_->rows[id].dead || d_->rows[id].fresh || d_->rows[id].status == UpdateStatus::Inserted)
        d_->all.erase(std::find(d_->all.begin(), d_->all.end(), id));
    if (notify()) emit rowRemoved(row);
}

void Dataset::deleteRecord() {
    requireActive(*this);
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty()) fail(QStringLiteral("Operação não permitida em um conjunto de dados vazio."));
    requireModifiable(*this);
    beforeDelete(*this);
    beforeScroll(*this);
    const int id = d_->visible[current_];
    Row& r = d_->rows[id];
    // Taken before the removal, since bookmark() reads the row under the cursor and would name the
    // next record afterwards.
    const Bookmark mark = bookmark();
    if (r.status == UpdateStatus::Inserted) {
        // inserted and deleted before any apply: nothing to write
        d_->setStatus(r, UpdateStatus::Unmodified);
        // Must be set before removeRowAt(): the status is no longer Inserted, so only this flag
        // makes the row leave `all`.
        r.dead = true;
        removeRowAt(current_);
    } else {
        removeRowAt(current_);
        d_->setStatus(r, UpdateStatus::Deleted);
    }
    selected_.removeAll(mark);
    // An edit in progress on the deleted row ends here without being posted.
    d_->buffer.clear();
    d_->bufferCalc.reset();
    editModified_ = false;
    if (current_ >= recordCount()) current_ = recordCount() - 1;
    bof_ = eof_ = isEmpty();
    setState(DatasetState::Browse);
    if (notify()) emit currentRowChanged(current_);
    afterDelete(*this);
    afterScroll(*this);
}

// Ends an edit before an action that needs browse state. onUpdateRecord comes first, so a value it
// writes still counts as a change. A record without typing is cancelled, so an insert holding only
// its onNewRecord defaults disappears when the cursor moves. An exception from post() stops the
// action that asked.
void Dataset::checkBrowseMode() {
    if (!editing()) return;
    onUpdateRecord(*this);
    if (editModified_)
        post();
    else
        cancel();
}

// ---- values ----------------------------------------------------------------

QVariant Dataset::activeValue(const Field& f) const {
    if (!active()) return QVariant();
    // During a calculation a field reads the row being calculated and not the one under the
    // cursor; otherwise painting a grid would compute every row from the current record.
    if (d_->calculating) {
        if (f.kind_ == FieldKind::Calculated) return (*d_->calcTarget)[f.calcSlot_];
        if (d_->calcRow == -2) return d_->buffer[f.slot_];
        return d_->rowValue(d_->rows[d_->calcRow], f.slot_);
    }
    if (current_ < 0) return QVariant();
    return valueAt(current_, f.index_);
}

QVariant Dataset::activeOldValue(const Field& f) const {
    if (!active() || f.kind_ == FieldKind::Calculated) return QVariant();
    // Row -2, the edit buffer, has no id of its own and falls through to the current row. A newly
    // inserted row has no committed values, so its old values are invalid.
    const int id = d_->calculating && d_->calcRow >= 0 ? d_->calcRow : current_ >= 0 ? d_->visible[current_] : -1;
    if (id < 0) return QVariant();
    return d_->baseValue(d_->rows[id], f.slot_);
}

QVariant Dataset::valueAt(int row, int fieldIndex) const {
    if (!active() || row < 0 || row >= recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount()) return QVariant();
    const Field& f = *fields_[fieldIndex];
    const bool buffered = editing() && row == current_;
    const int id = d_->visible[row];
    if (f.kind_ != FieldKind::Calculated) return buffered ? d_->buffer[f.slot_] : d_->rowValue(d_->rows[id], f.slot_);
    // calculated: computed once per row (per change of the edit buffer)
    std::unique_ptr<Values>& cache = buffered ? d_->bufferCalc : d_->rows[id].calc;
    // The cache is in place before the handler runs. A handler that calls valueAt() for the row
    // being calculated therefore gets what has been set so far instead of starting the calculation
    // again.
    if (!cache) {
        cache = std::make_unique<Values>(d_->calcCount);
        if (!onCalcFields.empty()) {
            CalcScope scope(d_->calculating, d_->calcRow, d_->calcTarget, buffered ? -2 : id, cache.get());
            onCalcFields(const_cast<Dataset&>(*this));
        }
    }
    return (*cache)[f.calcSlot_];
}

QVariant Dataset::valueAt(int row, const QString& fieldName) const { return valueAt(row, field(fieldName).index()); }

QString Dataset::displayTextAt(int row, int fieldIndex) const {
    if (fieldIndex < 0 || fieldIndex >= fieldCount()) return QString();
    return formatValue(valueAt(row, fieldIndex), fields_[fieldIndex]->displayFormat());
}

QVariant Dataset::oldValueAt(int row, int fieldIndex) const {
    if (!active() || row < 0 || row >= recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount()) return QVariant();
    const Field& f = *fields_[fieldIndex];
    if (f.kind_ == FieldKind::Calculated) return QVariant();
    return d_->baseValue(d_->rows[d_->visible[row]], f.slot_);
}

// Changes a client field of any row without an edit. The status stays as it is, so nothing becomes
// pending.
void Dataset::setClientValueAt(int row, int fieldIndex, const QVariant& value) {
    requireActive(*this);
    if (row < 0 || row >= recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount())
        fail(QStringLiteral("Registro ou campo inexistente."));
    const Field& f = *fields_[fieldIndex];
    if (f.kind_ != FieldKind::Client)
        fail(QStringLiteral("O campo '%1' não pode ser modificado.").arg(f.name()));
    Row& r = d_->rows[d_->visible[row]];
    if (!r.cur) r.cur = std::make_unique<Values>(d_->rowValues(r));
    (*r.cur)[f.slot_] = value;
    r.calc.reset();
    // The buffer is a separate copy of the row; without this the next post() would bring the
    // earlier value back.
    if (editing() && row == current_) {
        d_->buffer[f.slot_] = value;
        d_->bufferCalc.reset();
    }
    if (notify()) emit rowChanged(row);
}

// Records a value as already stored in the database, so the row does not become pending because of
// it. It goes into `base`, where old values are read, and also into `cur` and the edit buffer, so
// that a pending change neither hides it nor sends the earlier value.
void Dataset::setStoredValueAt(int row, int fieldIndex, const QVariant& value) {
    requireActive(*this);
    if (row < 0 || row >= recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount())
        fail(QStringLiteral("Registro ou campo inexistente."));
    Field& f = *fields_[fieldIndex];
    if (f.kind_ != FieldKind::Data) fail(QStringLiteral("O campo '%1' não pode ser modificado.").arg(f.name()));
    Row& r = d_->rows[d_->visible[row]];
    if (!r.base) {
        // `base` replaces the result for the whole row once it exists, so it has to be filled for
        // every slot before one of them is changed.
        auto base = std::make_unique<Values>();
        for (int s = 0; s < d_->slotCount; ++s) base->append(d_->baseValue(r, s));
        r.base = std::move(base);
    }
    (*r.base)[f.slot_] = value;
    if (r.cur) (*r.cur)[f.slot_] = value;
    r.calc.reset();
    if (editing() && row == current_) {
        d_->buffer[f.slot_] = value;
        d_->bufferCalc.reset();
    }
    if (notify()) {
        if (row == current_) emit fieldChanged(&f);
        emit rowChanged(row);
    }
}

void Dataset::storeValue(Field& f, const QVariant& value) {
    // Inside onCalcFields writes go to the row being calculated. Only calculated fields are
    // accepted, which keeps a calculation from altering stored data or starting an edit.
    if (d_->calculating) {
        if (f.kind_ != FieldKind::Calculated)
            fail(QStringLiteral("O campo '%1' não pode ser modificado no cálculo.").arg(f.name()));
        (*d_->calcTarget)[f.calcSlot_] = value;
        return;
    }
    if (!editing()) fail(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção."));
    if (f.readOnly_ || f.kind_ == FieldKind::Calculated)
        fail(QStringLiteral("O campo '%1' não pode ser modificado.").arg(f.name()));
    QVariant& slot = d_->buffer[f.slot_];
    // onValidate finds the new value already in the buffer. If it throws, the previous value is
    // put back and editModified_ stays as it was, so a refused value does not count as typing.
    const QVariant previous = slot;
    slot = value;
    try {
        f.onValidate(f);
    } catch (...) {
        d_->buffer[f.slot_] = previous;
        throw;
    }
    editModified_ = true;
    // Bytes fields are marked as written here, and recordModified() relies on that mark instead of
    // comparing their contents.
    if (f.type_ == db::FieldType::Bytes) d_->blobWritten.insert(f.slot_);
    d_->bufferCalc.reset();
    if (notify()) {
        emit fieldChanged(&f);
        emit rowChanged(current_);
    }
    // Runs last, when the value is stored and marked as a change; an exception from it leaves the
    // new value in the buffer.
    f.onChange(f);
}

// Only drops the cached results. Each row is calculated again when one of its calculated fields is
// next read.
void Dataset::recalculate() {
    if (!active()) return;
    for (Row& r : d_->rows) r.calc.reset();
    d_->bufferCalc.reset();
    if (notify()) {
        emit aboutToReset();
        emit resetDone();
    }
}

void Dataset::layoutChanged(Field& f) {
    if (active() && notify()) emit fieldLayoutChanged(&f);
}

bool Dataset::fieldModifiedFlag(const Field& f) const {
    return editing() && f.slot_ >= 0 && d_->blobWritten.contains(f.slot_);
}

// ---- bookmarks, locate, selection --------------------------------------------

Bookmark Dataset::bookmarkAt(int row) const {
    if (!active() || row < 0 || row >= recordCount()) return 0;
    // The generation fills the upper 32 bits and the id plus one the lower: generation 3 and id 4
    // give (3 << 32) | 5. The added one keeps 0 free to mean no row.
    return (static_cast<Bookmark>(d_->generation) << 32) | static_cast<Bookmark>(d_->visible[row] + 1);
}

Bookmark Dataset::bookmark() const { return bookmarkAt(current_); }

// Gives -1 for a bookmark of an earlier open and for a row that is deleted or cancelled, as
// neither is in `visible`.
int Dataset::rowOf(Bookmark bookmark) const {
    if (!active() || static_cast<quint32>(bookmark >> 32) != d_->generation) return -1;
    const int id = static_cast<int>(bookmark & 0xffffffff) - 1;
    if (id < 0 || id >= static_cast<int>(d_->rows.size())) return -1;
    const auto& v = d_->visible;
    // Position and id agree as long as nothing before the row was inserted or removed, which saves
    // the linear search in the common case.
    if (id < static_cast<int>(v.size()) && v[id] == id) return id;  // rows in fetch order
    const auto it = std::find(v.begin(), v.end(), id);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

bool Dataset::bookmarkValid(Bookmark bookmark) const { return rowOf(bookmark) >= 0; }

bool Dataset::gotoBookmark(Bookmark bookmark) {
    const int row = rowOf(bookmark);
    if (row < 0) return false;
    if (row == current_ && !editing()) return true;
    checkBrowseMode();
    const int again = rowOf(bookmark);  // a cancelled insert moves rows
    if (again < 0) return false;
    beforeScroll(*this);
    bof_ = eof_ = false;
    moveTo(again, true);
    return true;
}

QList<int> Dataset::keyFieldIndexes(const QString& keyFields) const {
    QList<int> out;
    for (const QString& k : splitKeys(keyFields)) out.append(field(k).index());
    return out;
}

// An empty field list matches any row, since no comparison can fail.
bool Dataset::rowMatches(int row, const QList<int>& fields, const QVariantList& values, int options) const {
    for (int i = 0; i < fields.size(); ++i)
        if (!fieldvalues::keyEquals(valueAt(row, fields[i]), values.value(i), options)) return false;
    return true;
}

// Searches row by row without moving the cursor or ending an edit. Values come through valueAt(),
// so the unposted values of the current row take part.
int Dataset::findRow(const QString& keyFields, const QVariantList& values, int options, int fromRow) const {
    if (!active()) return -1;
    const QList<int> fields = keyFieldIndexes(keyFields);
    if (fields.size() != values.size())
        fail(QStringLiteral("Número de valores diferente do número de campos chave (%1).").arg(keyFields));
    const int n = recordCount();
    for (int row = std::max(0, fromRow); row < n; ++row)
        if (rowMatches(row, fields, values, options)) return row;
    return -1;
}

bool Dataset::locate(const QString& keyFields, const QVariantList& values, int options) {
    requireActive(*this);
    // Ends the edit before the search, so the edit is over even when nothing is found; the cursor
    // then does not move to another record by the search itself.
    checkBrowseMode();
    const int row = findRow(keyFields, values, options);
    if (row < 0) return false;
    beforeScroll(*this);
    bof_ = eof_ = false;
    moveTo(row, true);
    return true;
}

// Leaves the cursor alone and gives an invalid QVariant when no row matches; the result field is
// looked up only after a match.
QVariant Dataset::lookup(const QString& keyFields, const QVariantList& values, const QString& resultField) const {
    const int row = findRow(keyFields, values);
    return row < 0 ? QVariant() : valueAt(row, field(resultField).index());
}

void Dataset::selectRow(Bookmark bookmark) {
    if (!bookmarkValid(bookmark)) return;
    // Selecting a row twice leaves one entry, moved to the end of the list.
    selected_.removeAll(bookmark);
    selected_.append(bookmark);
    const int row = rowOf(bookmark);
    if (notify()) emit rowChanged(row);
}

void Dataset::deselectRow(Bookmark bookmark) {
    if (selected_.removeAll(bookmark) > 0 && notify()) {
        const int row = rowOf(bookmark);
        if (row >= 0) emit rowChanged(row);
    }
}

bool Dataset::isSelected(Bookmark bookmark) const { return selected_.contains(bookmark); }

void Dataset::clearSelection() {
    const QList<Bookmark> was = selected_;
    // Emptied before the signals go out, so a screen that repaints on rowChanged already finds the
    // rows unselected.
    selected_.clear();
    if (notify())
        for (Bookmark b : was) {
            const int row = rowOf(b);
            if (row >= 0) emit rowChanged(row);
        }
}

// ---- cached updates ----------------------------------------------------------

void Dataset::setUpdateObject(UpdateSql* updateObject) {
    updateObject_ = updateObject;
    // canModify() depends on the update object, so screens are told although the state itself is
    // the same.
    if (active() && notify()) emit stateChanged(state_);
}

bool Dataset::updatesPending() const { return active() && d_->pending > 0; }
int Dataset::pendingCount() const { return active() ? d_->pending : 0; }

UpdateStatus Dataset::updateStatusAt(int row) const {
    if (!active() || row < 0 || row >= recordCount()) return UpdateStatus::Unmodified;
    return d_->rows[d_->visible[row]].status;
}

UpdateStatus Dataset::updateStatus() const { return updateStatusAt(current_); }

// Sends the pending rows but leaves their status alone: until commitUpdates() runs, another call
// would send them all again. An exception on the third row leaves two already sent, so the caller
// needs a transaction around the call to undo them together.
void Dataset::applyUpdates() {
    requireActive(*this);
    checkBrowseMode();
    if (d_->pending == 0) return;
    if (!updateObject_)
        fail(QStringLiteral("O conjunto de dados '%1' não tem objeto de atualização.").arg(objectName()));
    std::vector<int> ids;
    for (int id = 0; id < static_cast<int>(d_->rows.size()); ++id) {
        const Row& r = d_->rows[id];
        if (!r.dead && r.status != UpdateStatus::Unmodified) ids.push_back(id);
    }
    // Order of change rather than row order: deleting a record and then inserting one with the
    // same key must reach the server in that sequence.
    std::sort(ids.begin(), ids.end(), [&](int a, int b) { return d_->rows[a].changeSeq < d_->rows[b].changeSeq; });

    // parameters of each statement, read once
    struct Statement {
        QString sql;
        QList<QPair<QString, int>> params;  // name, slot of the field (-1 none)
        QList<bool> old;
        bool checked = false;  // carries the optimistic check
    };
    const auto isField = [this](const QString& name) {
        const Field* f = findField(name);
        return f && f->slot_ >= 0;
    };
    // Ties each parameter to its source. With a field PRECO, :OLD_PRECO reads that field's
    // committed value and :PRECO its present one. If only a field OLD_PRECO exists, :OLD_PRECO
    // reads its present value. A name that matches no data or client field gets slot -1 and is
    // taken from the dataset's own parameters.
    auto prepare = [&](UpdateKind kind) {
        Statement s;
        s.sql = UpdateSql::withConcurrencyCheck(kind, updateObject_->sql(kind), updateObject_->modifySql(), isField,
                                                &s.checked);
        for (const QString& name : UpdateSql::parameterNames(s.sql)) {
            const bool isOld = name.startsWith(QLatin1String("old_"), Qt::CaseInsensitive);
            const Field* f = findField(isOld ? name.mid(4) : name);
            if (isOld && !f) f = findField(name);  // a field really named OLD_...
            const bool useOld = isOld && f && f->name().compare(name, Qt::CaseInsensitive) != 0;
            s.params.append({name, f && f->slot_ >= 0 ? f->slot_ : -1});
            s.old.append(useOld);
        }
        return s;
    };
    // Indexed below by the numeric value of UpdateKind, so this order has to follow the enum:
    // Modify, Insert, Delete.
    const Statement statements[3] = {prepare(UpdateKind::Modify), prepare(UpdateKind::Insert),
                                     prepare(UpdateKind::Delete)};
    const db::Connection& conn = connection();
    for (int id : ids) {
        const Row& r = d_->rows[id];
        const UpdateKind kind = r.status == UpdateStatus::Inserted  ? UpdateKind::Insert
                                : r.status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                                    : UpdateKind::Modify;
        const Statement& s = statements[static_cast<int>(kind)];
        db::Params p;
        for (int i = 0; i < s.params.size(); ++i) {
            const auto& [name, slot] = s.params[i];
            QVariant v;
            if (slot >= 0)
                v = s.old[i] ? d_->baseValue(r, slot) : d_->rowValue(r, slot);
            else
                v = d_->params.value(name);
            p.set(name, v);
        }
        try {
            UpdateSql::execute(conn, kind, s.sql, p, s.checked);
        } catch (const RegistroAlteradoError&) {
            // The error is passed on after the reload is arranged, so the caller still learns of
            // the conflict and can roll back.
            reloadAfterConflict();
            throw;
        }
    }
}

// The row changed under us: once the transaction is rolled back (at once
// when none is open), the dataset drops its pending changes and reads the
// rows again, back on the same key, so the user sees what is stored now.
void Dataset::reloadAfterConflict() {
    // The callback may run long after this call, when the dataset is already destroyed; QPointer
    // turns null in that case.
    QPointer<Dataset> self(this);
    const quint32 generation = d_->generation;
    auto reload = [self, generation] {
        // A different generation means the rows were read again in the meantime, and the changes
        // made to them since must not be thrown away.
        if (!self || !self->active() || self->d_->generation != generation) return;
        try {
            // Dropping the changes first means that refreshKeepingKey() has no edit to post and
            // reads the key from stored values, not from one the user changed.
            self->cancelUpdates();
            self->refreshKeepingKey();
        } catch (...) {
            // the next open reads the rows again
        }
    };
    db::Connection& conn = connection();
    if (conn.scopeDepth() > 0)
        conn.afterRollback(reload);
    else
        reload();
}

void Dataset::commitUpdates() {
    if (!active() || d_->pending == 0) return;
    // Inside an enclosing transaction the changes are saved only when its
    // outermost commit goes through: they leave the cache now (a second
    // apply in the same transaction must not send them again) and come back
    // as pending if that transaction rolls back.
    db::Connection* conn = nullptr;
    // Without a connection there is no open transaction to wait for, so the changes are committed
    // to the cache at once.
    try {
        conn = &connection();
    } catch (const AppError&) {
    }
    const bool deferred = conn && conn->scopeDepth() > 0;
    bool purged = false;
    for (int id = 0; id < static_cast<int>(d_->rows.size()); ++id) {
        Row& r = d_->rows[id];
        // A row still being inserted has not been posted or sent, so it is left alone.
        if (r.dead || r.fresh || r.status == UpdateStatus::Unmodified) continue;
        // Only the first state counts: a row sent, edited and sent again in one transaction must
        // return to what it was before the first send. `base` is copied because it is about to be
        // replaced.
        if (deferred && std::none_of(d_->undo.begin(), d_->undo.end(), [id](const Impl::Undo& u) { return u.id == id; }))
            d_->undo.push_back({id, r.status, r.base ? std::make_unique<Values>(*r.base) : nullptr});
        switch (r.status) {
            case UpdateStatus::Modified:
            case UpdateStatus::Inserted:
                // From here on the old-value parameters of the next update carry what was just
                // sent.
                if (r.cur) r.base = std::move(r.cur);  // the row's values are now its old values
                d_->setStatus(r, UpdateStatus::Unmodified);
                break;
            case UpdateStatus::Deleted:
                d_->setStatus(r, UpdateStatus::Unmodified);
                r.dead = true;
                r.cur.reset();
                if (!deferred) r.base.reset();
                purged = true;
                break;
            default:
                break;
        }
    }
    // While the outer transaction is open, deleted rows keep their place in `all`, so a rollback
    // brings them back in order.
    if (purged && !deferred) purgeDeadRows();
    d_->pending = 0;
    d_->changeCounter = 0;
    // One pair of callbacks serves the whole transaction; a later commit inside it only adds its
    // rows to `undo`.
    if (!deferred || d_->undoQueued) return;

    d_->undoQueued = true;
    QPointer<Dataset> self(this);
    const quint32 generation = d_->generation;
    auto valid = [self, generation] { return self && self->active() && self->d_->generation == generation; };
    conn->afterCommit([self, valid] {
        if (!self) return;
        self->d_->undoQueued = false;
        const bool still = valid();
        self->d_->undo.clear();
        if (still) self->purgeDeadRows();
    });
    conn->afterRollback([self, valid] {
        if (!self) return;
        self->d_->undoQueued = false;
        // The ids in `undo` belong to the rows of one open. After a reopen they would name other
        // rows, so the list is dropped unused.
        if (!valid()) {
            self->d_->undo.clear();
            return;
        }
        self->restoreUncommitted();
    });
}

// Releases the old values of dead rows and takes their ids out of `all`. The entries in `rows`
// stay, because erasing one would shift every id after it.
void Dataset::purgeDeadRows() {
    for (Row& r : d_->rows)
        if (r.dead) r.base.reset();
    d_->all.erase(std::remove_if(d_->all.begin(), d_->all.end(), [&](int id) { return d_->rows[id].dead; }),
                  d_->all.end());
}

// The enclosing transaction rolled back: the changes committed to the cache
// in it are pending again, with the old values they had.
void Dataset::restoreUncommitted() {
    std::vector<Impl::Undo> undo;
    undo.swap(d_->undo);
    if (undo.empty()) return;
    const Bookmark mark = bookmark();
    if (notify()) emit aboutToReset();
    for (Impl::Undo& u : undo) {
        Row& r = d_->rows[u.id];
        if (r.dead) {  // deleted: comes back as a pending delete
            r.dead = false;
            if (std::find(d_->all.begin(), d_->all.end(), u.id) == d_->all.end()) d_->all.push_back(u.id);
            r.base = std::move(u.base);
            d_->setStatus(r, UpdateStatus::Deleted);
            continue;
        }
        // The row was not changed again after its commit. If 10 was stored and 12 sent, `base`
        // holds 12; it becomes `cur` once more, and the saved `base`, null here, makes the old
        // value read as 10 from the result.
        if (r.status == UpdateStatus::Unmodified) {
            if (!r.cur) r.cur = std::move(r.base);  // the values sent are the pending change again
            r.base = std::move(u.base);
            d_->setStatus(r, u.status);
        } else {
            r.base = std::move(u.base);
            // The rollback also took away the insert, so a later edit of that row has to be sent
            // as an insert and not as an update of a record the server does not have.
            if (u.status == UpdateStatus::Inserted && r.status == UpdateStatus::Modified)
                d_->setStatus(r, UpdateStatus::Inserted);
        }
        r.calc.reset();
    }
    d_->rebuildVisible();
    const int row = rowOf(mark);
    // Prefers the marked record, then the same position clamped to the rows there are, and -1 when
    // none is left.
    current_ = isEmpty() ? -1 : row >= 0 ? row : std::clamp(current_, 0, recordCount() - 1);
    if (notify()) {
        emit resetDone();
        emit currentRowChanged(current_);
    }
}

void Dataset::cancelUpdates() {
    if (!active()) return;
    // Ends a running edit first, which also removes a row still being inserted; the loop below
    // then meets posted rows only.
    cancel();
    if (d_->pending == 0) return;
    const Bookmark mark = bookmark();
    const int oldRow = current_;
    if (notify()) emit aboutToReset();
    for (Row& r : d_->rows) {
        if (r.dead) continue;
        switch (r.status) {
            case UpdateStatus::Modified:
            case UpdateStatus::Deleted:
                // Without `cur` the row reads its committed values again. Client field values set
                // on it since are lost too.
                r.cur.reset();
                r.calc.reset();
                d_->setStatus(r, UpdateStatus::Unmodified);
                break;
            case UpdateStatus::Inserted:
                // Status before the dead flag: the call takes the row out of `pending` while it
                // still counts as changed.
                d_->setStatus(r, UpdateStatus::Unmodified);
                r.dead = true;
                r.cur.reset();
                break;
            default:
                break;
        }
    }
    d_->all.erase(std::remove_if(d_->all.begin(), d_->all.end(), [&](int id) { return d_->rows[id].dead; }),
                  d_->all.end());
    d_->rebuildVisible();
    d_->pending = 0;
    d_->changeCounter = 0;
    // Cancelled inserts no longer have a position, so their bookmarks leave the selection.
    selected_.erase(std::remove_if(selected_.begin(), selected_.end(), [&](Bookmark b) { return rowOf(b) < 0; }),
                    selected_.end());
    const int row = rowOf(mark);
    current_ = isEmpty() ? -1 : row >= 0 ? row : std::clamp(oldRow, 0, recordCount() - 1);
    if (notify()) {
        emit resetDone();
        emit currentRowChanged(current_);
    }
}

// Undoes the edit in progress or, in browse state, the posted change of the current row only.
// Deleted rows cannot be reached here, since the cursor stands only on visible ones;
// cancelUpdates() brings those back.
void Dataset::revertRecord() {
    if (!active()) return;
    if (editing()) {
        cancel();
        return;
    }
    if (current_ < 0) return;
    const int id = d_->visible[current_];
    Row& r = d_->rows[id];
    if (r.status == UpdateStatus::Modified) {
        r.cur.reset();
        r.calc.reset();
        d_->setStatus(r, UpdateStatus::Unmodified);
        if (notify()) emit rowChanged(current_);
    } else if (r.status == UpdateStatus::Inserted) {
        d_->setStatus(r, UpdateStatus::Unmodified);
        // Set before the removal for the same reason as in deleteRecord(): with the status already
        // reset, this flag is what takes the row out of `all`.
        r.dead = true;
        removeRowAt(current_);
        if (current_ >= recordCount()) current_ = recordCount() - 1;
        if (notify()) emit currentRowChanged(current_);
    }
}

// Compares contents, unlike editModified_, which records that something was written. The
// comparison is with the committed values, so a row posted but not yet sent counts as modified as
// soon as it is edited again. During an insert one non-null value is enough, a default from
// onNewRecord included.
bool Dataset::recordModified() const {
    if (!active() || isEmpty() || !editing()) return false;
    if (!d_->blobWritten.isEmpty()) return true;
    const int id = d_->visible[current_];
    for (const auto& f : fields_) {
        if (f->kind_ == FieldKind::Calculated) continue;
        const QVariant now = d_->buffer[f->slot_];
        if (state_ == DatasetState::Insert) {
            if (now.isValid() && !now.isNull()) return true;
        } else if (fieldvalues::plainText(now) != fieldvalues::plainText(d_->baseValue(d_->rows[id], f->slot_))) {
            return true;
        }
    }
    return false;
}

// ---- screens ---------------------------------------------------------------

void Dataset::disableControls() { ++disabledCount_; }

// Calls nest: after two disableControls() only the second enableControls() sends the reset. A call
// without a matching disable does nothing.
void Dataset::enableControls() {
    if (disabledCount_ == 0) return;
    if (--disabledCount_ == 0) emitReset();
}

// Sends the whole sequence, so screens read rows, state and cursor anew without needing to know
// what changed in between.
void Dataset::emitReset() {
    emit aboutToReset();
    emit resetDone();
    emit stateChanged(state_);
    emit currentRowChanged(current_);
}

}  // namespace pp
