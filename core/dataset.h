#pragma once
// The query with cached updates every screen is built on.
//
// Rows are cached on the client: the dataset keeps libpq's result and reads
// values from it when asked; only rows that were edited or inserted hold
// values of their own, so opening costs about what libpq's own fetch costs.
// Changes (insert, edit + post, delete) stay in the cache until
// applyUpdates() runs the update object's statements inside the caller's
// transaction, and commitUpdates() makes them the new "old" values.
//
// States: Inactive, Browse, Edit, Insert. Events (before/after open, close,
// scroll, insert, edit, post, cancel, delete, onNewRecord, onCalcFields) are
// hooks that several listeners may join. A before-event that throws (EAbort
// for a silent abort, or any error) cancels the operation: the dataset is
// left exactly as it was (a refused post stays in edit with the typed values)
// and the exception reaches the caller; exception_guard keeps EAbort silent.
//
// Screens (grids, bound editors) follow the dataset through its Qt signals;
// none is emitted between disableControls() and enableControls().
//
// Field names are case-insensitive; a column the SQL names without quotes is
// known in upper case (ID_TABELA_PCP), a quoted alias keeps its spelling
// ("Código"). Row numbers are 0-based positions among
// the visible rows (deleted rows are not visible; an inserted row is visible
// where it was inserted).
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "core/event.h"
#include "core/field.h"

namespace pp {

namespace db {
class Connection;
class Database;
class Params;
}  // namespace db

class UpdateSql;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// Update status of a cached row.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// A row's identity while the dataset stays open (reopening invalidates every
// bookmark); 0 is never a valid bookmark.
using Bookmark = long long;

enum LocateOption {
    LocateCaseInsensitive = 0x1,  // texts compared without case
    LocatePartialKey = 0x2,       // a text key matches fields that start with it
};

class Dataset : public QObject {
    Q_OBJECT
public:
    // On the database component "Data_Base" (looked up at each open/apply).
    explicit Dataset(QObject* parent = nullptr);
    // On another database component (it must outlive the dataset).
    explicit Dataset(db::Database& database, QObject* parent = nullptr);
    ~Dataset() override;

    // ---- database, SQL, parameters ------------------------------------
    void setDatabase(db::Database& database);
    db::Database& database() const;  // throws AppError when the alias is missing
    // The connection of the database component, resolved now (never cached).
    db::Connection& connection() const;

    // The SQL as lines: the filter and the title-click ordering edit marker
    // lines such as "/* Clausula WHERE */" and "/* Clausula ORDER BY */".
    // Changes take effect at the next open.
    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }
    void setSql(const QString& text);  // split into lines; closes the dataset
    void setSql(const QStringList& lines);
    QString sqlText() const { return sql_.join(u'\n'); }

    // Named parameters (":name") of the SQL.
    db::Params& params();
    const db::Params& params() const;
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    // ---- fields ---------------------------------------------------------
    // Client fields (not in the SQL: a tick column, a looked-up text) and
    // calculated fields (filled by onCalcFields) are declared while closed
    // and survive reopening. A declared name that the SQL also returns is a
    // data field with the SQL's values (the declaration's settings stay).
    Field& addClientField(const QString& name, db::FieldType type);
    Field& addCalculatedField(const QString& name, db::FieldType type);

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int index) const { return *fields_[index]; }
    // Throws AppError "Campo 'X' não encontrado." when absent.
    Field& field(const QString& name) const;
    Field* findField(const QString& name) const;  // nullptr when absent
    QStringList fieldNames() const;

    // ---- open, close, state -------------------------------------------
    void open();   // beforeOpen, query, afterOpen, afterScroll (when not empty)
    void close();  // beforeClose, drops the rows and the cache, afterClose
    bool active() const { return state_ != DatasetState::Inactive; }
    void setActive(bool active) { active ? open() : close(); }
    DatasetState state() const { return state_; }
    bool editing() const { return state_ == DatasetState::Edit || state_ == DatasetState::Insert; }

    // Close and open again, back on the row whose key fields (";"-separated;
    // empty: the keyFields() set on the dataset) have the same values as the
    // current row had; when that row is gone, on the same row number (or the
    // last row). A pending edit is posted first, as navigation does.
    void refreshKeepingKey(const QString& keyFields = QString());
    // Key fields (";"-separated) used by refreshKeepingKey() and by the grid.
    void setKeyFields(const QString& keyFields) { keyFields_ = keyFields; }
    const QString& keyFields() const { return keyFields_; }

    // Whether insert/edit/delete are allowed: an update object is set and
    // the dataset is not read-only.
    bool canModify() const;
    void setReadOnly(bool readOnly);
    bool readOnly() const { return readOnly_; }

    // ---- navigation -----------------------------------------------------
    // Leaving a row that is being edited posts it when something was typed
    // and cancels it otherwise (the data-grid rule); a refused post stops
    // the move.
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return current_; }  // -1 when closed or empty
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();               // at the last row: eof() becomes true, no move
    void prior();              // at the first row: bof() becomes true, no move
    int moveBy(int distance);  // returns how far it moved
    void setRecNo(int row);    // row clamped to the rows there are

    // ---- edit -----------------------------------------------------------
    void insert();  // a new row before the current one
    void append();  // a new row after the last one
    // Puts the current row into edit; on an empty dataset it inserts.
    void edit();
    void post();    // no-op in browse
    void cancel();  // drops what was typed; a new row disappears
    // Deletes the current row into the cache (cancels an insert).
    void deleteRecord();
    // Posts a pending edit when something was typed, else cancels it.
    void checkBrowseMode();
    // Something was stored in the row since edit/insert began.
    bool modified() const { return editing() && editModified_; }

    // ---- values ---------------------------------------------------------
    QVariant value(const QString& fieldName) const { return field(fieldName).value(); }
    void setValue(const QString& fieldName, const QVariant& value) { field(fieldName).setValue(value); }
    // Values of any visible row without moving (grids, lookups); calculated
    // fields are computed for that row on first use and kept until it
    // changes.
    QVariant valueAt(int row, int fieldIndex) const;
    QVariant valueAt(int row, const QString& fieldName) const;
    QString displayTextAt(int row, int fieldIndex) const;
    QVariant oldValueAt(int row, int fieldIndex) const;
    // Stores a client field's value on any visible row without edit or post:
    // no before/after event runs, the row's update status stays as it is
    // and nothing reaches the database (a tick column). The current row
    // being edited keeps the value in its edit buffer too. Refuses data and
    // calculated fields.
    void setClientValueAt(int row, int fieldIndex, const QVariant& value);
    // A data field's value that a statement of its own already stored in
    // the database: the row's read (old) value and its current value both
    // take it, as does the edit buffer of the current row. The row's update
    // status, its modified state and its pending change stay as they were.
    void setStoredValueAt(int row, int fieldIndex, const QVariant& value);
    // Drops the calculated values kept for the rows (what onCalcFields reads
    // elsewhere changed) and redraws the screens.
    void recalculate();

    // ---- bookmarks, locate, selection ------------------------------------
    Bookmark bookmark() const;  // of the current row; 0 when none
    Bookmark bookmarkAt(int row) const;
    bool bookmarkValid(Bookmark bookmark) const;
    int rowOf(Bookmark bookmark) const;    // -1 when not visible
    bool gotoBookmark(Bookmark bookmark);  // false when the row is gone

    // Moves to the first row whose key fields (";"-separated) equal the
    // values; returns false and stays put when none does.
    bool locate(const QString& keyFields, const QVariantList& values, int options = 0);
    bool locate(const QString& keyField, const QVariant& value, int options = 0) {
        return locate(keyField, QVariantList{value}, options);
    }
    // The same search without moving: the row, or -1.
    int findRow(const QString& keyFields, const QVariantList& values, int options = 0, int fromRow = 0) const;
    // The value of `resultField` in the first row whose key fields equal the
    // values, without moving; null when none.
    QVariant lookup(const QString& keyFields, const QVariantList& values, const QString& resultField) const;

    // Rows marked by a multi-select grid, in the order they were marked.
    // Emptied by open and close; deleted rows leave it.
    const QList<Bookmark>& selectedRows() const { return selected_; }
    void selectRow(Bookmark bookmark);  // marks (again) at the end
    void deselectRow(Bookmark bookmark);
    bool isSelected(Bookmark bookmark) const;
    void clearSelection();

    // ---- cached updates --------------------------------------------------
    // The update object (not owned) whose statements applyUpdates runs.
    void setUpdateObject(UpdateSql* updateObject);
    UpdateSql* updateObject() const { return updateObject_; }

    bool updatesPending() const;
    int pendingCount() const;
    UpdateStatus updateStatus() const;  // of the current row
    UpdateStatus updateStatusAt(int row) const;

    // Posts a pending edit, then runs the update object's statement for
    // every pending change, in the order the changes were made, on the
    // connection of the database component. It neither starts nor ends a
    // transaction: the caller's transaction holds the writes (without one,
    // each statement stands alone). A modify or delete statement (UPDATE /
    // DELETE) that changes no row or several, and an INSERT that inserts
    // none, throws AppError "Update failed" (the row was changed or removed
    // by someone else). On any failure the exception propagates and the
    // cache, the rows and the state are left as they were.
    void applyUpdates();
    // After the caller committed: the applied changes become the rows' old
    // values and leave the cache (a second apply writes nothing). Called
    // while an enclosing TransactionScope is still open (a save nested in a
    // larger operation), the changes are saved only if that scope's
    // outermost commit goes through: if it rolls back, they are pending
    // again with their old values, to be applied once more.
    //
    // A modify or delete that finds its row changed or removed by another
    // user (RegistroAlteradoError, see UpdateSql) makes applyUpdates throw;
    // when the transaction is rolled back (at once outside one) the dataset
    // drops its pending changes and reads the rows again on the same key.
    void commitUpdates();
    // Reverts every pending change: edits get their old values back,
    // inserted rows go, deleted rows come back. Cancels a pending edit first.
    void cancelUpdates();
    // Reverts the pending change of the current row only.
    void revertRecord();

    // The ERP's "record modified" test: open and not empty, and either a
    // large-object field was written, or in edit some field's text differs
    // from its old text, or in insert some field is not null (calculated
    // fields do not count). Nothing counts in browse.
    bool recordModified() const;

    // ---- screens -----------------------------------------------------------
    // While disabled (counted), no signal reaches grids and editors;
    // enabling emits one refresh of everything.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabledCount_ > 0; }

    // ---- events --------------------------------------------------------------
    Event<Dataset&> beforeOpen, afterOpen, beforeClose, afterClose;
    Event<Dataset&> beforeScroll, afterScroll;
    Event<Dataset&> beforeInsert, afterInsert, onNewRecord;
    Event<Dataset&> beforeEdit, afterEdit;
    Event<Dataset&> beforePost, afterPost;
    Event<Dataset&> beforeCancel, afterCancel;
    Event<Dataset&> beforeDelete, afterDelete;
    // Runs with the row being calculated as the active row; the handler
    // reads fields and sets the calculated ones.
    Event<Dataset&> onCalcFields;
    // State changes (the data source's OnStateChange).
    Event<Dataset&> onStateChange;
    // Runs first in post() and when an edited row is left (checkBrowseMode):
    // bound editors write the text typed but not yet written, so a post
    // never loses what is on the screen.
    Event<Dataset&> onUpdateRecord;

signals:
    // For grids and editors (Qt item-model order: "about to" before the
    // change, the other after it).
    void aboutToReset();
    void resetDone();  // opened, closed, reopened, cache reverted, controls enabled
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);  // values of one row changed
    void currentRowChanged(int row);
    void stateChanged(pp::DatasetState state);
    // A value of the current row was stored (editors re-read it).
    void fieldChanged(pp::Field* field);
    // A field's display format, label, visibility or read-only flag changed.
    void fieldLayoutChanged(pp::Field* field);

private:
    friend class Field;
    struct Row;
    struct Impl;
    std::unique_ptr<Impl> d_;

    QStringList sql_;
    QString keyFields_;
    std::vector<std::unique_ptr<Field>> fields_;
    DatasetState state_ = DatasetState::Inactive;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    bool editModified_ = false;
    bool readOnly_ = false;
    int disabledCount_ = 0;
    UpdateSql* updateObject_ = nullptr;
    QList<Bookmark> selected_;

    // used by Field and the implementation
    QVariant activeValue(const Field& f) const;
    QVariant activeOldValue(const Field& f) const;
    void storeValue(Field& f, const QVariant& value);
    bool fieldModifiedFlag(const Field& f) const;
    void layoutChanged(Field& f);
    void setState(DatasetState state);
    void moveTo(int row, bool fireScroll = true);
    void startInsert(int row);
    void removeRowAt(int row);
    bool rowMatches(int row, const QList<int>& fields, const QVariantList& values, int options) const;
    QList<int> keyFieldIndexes(const QString& keyFields) const;
    void emitReset();
    void reloadAfterConflict();
    void purgeDeadRows();
    void restoreUncommitted();
    bool notify() const { return disabledCount_ == 0; }
};

}  // namespace pp
