/*
 * Pins down how a Dataset caches edits and writes them. Typed values are posted to the cache,
 * applyUpdates sends the pending rows to the database inside the caller's transaction, and
 * commitUpdates then makes the new values the baseline. Most tests follow a part of that path and
 * compare the cache with the table or its write log. The rest cover what surrounds it: navigation,
 * events, fields, formats, bookmarks, signals and the link to the database component.
 */
#include <QDate>
#include <QDateTime>
#include <QSignalSpy>

#include "core/dataset_fixture.h"
#include "core/display_format.h"
#include "core/update_sql.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/transaction.h"

using namespace pp;
using test::DatasetFixture;

namespace {
// Reads through valueAt, which neither moves the current row nor ends an edit, so it can be called
// in the middle of typing.
QStringList names(Dataset& ds) {
    QStringList out;
    const int keep = ds.recNo();
    for (int r = 0; r < ds.recordCount(); ++r) out << ds.valueAt(r, "NOME").toString();
    (void)keep;
    return out;
}
}  // namespace

using DatasetTest = DatasetFixture;

TEST_F(DatasetTest, OpensWithTypedCaseInsensitiveFieldsAndNavigates) {
    QStringList events;
    ds.afterOpen += [&](Dataset&) { events << "afterOpen"; };
    ds.afterScroll += [&](Dataset&) { events << "afterScroll"; };
    ds.open();
    // Opening lands on the first row, which counts as one scroll and is reported after the open
    // itself.
    EXPECT_EQ(events, QStringList({"afterOpen", "afterScroll"}));
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.fieldNames(), QStringList({"ID", "NOME", "QTD", "DATA", "MOMENTO", "FOTO"}));
    // The same object, not just an equal one: a name in any case leads to one Field, so its
    // settings are shared.
    EXPECT_EQ(&ds.field("nome"), &ds.field("NOME"));
    // Both columns are numeric in the table. Without decimals, as in numeric(10), the field is a
    // whole number; numeric(12,3) gives a float with scale 3.
    EXPECT_EQ(ds.field("id").type(), db::FieldType::Integer);
    EXPECT_EQ(ds.field("qtd").type(), db::FieldType::Float);
    EXPECT_EQ(ds.field("qtd").scale(), 3);
    EXPECT_EQ(ds.field("data").type(), db::FieldType::Date);
    // Two ways to ask for a field: findField answers null for an unknown name, field throws.
    EXPECT_EQ(ds.findField("nada"), nullptr);
    EXPECT_THROW(ds.field("nada"), AppError);

    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(ds.field("NOME").asString(), "Alcatra");
    EXPECT_DOUBLE_EQ(ds.field("QTD").asFloat(), 1234.5);
    EXPECT_EQ(ds.field("DATA").asDate(), QDate(2026, 3, 1));
    ds.next();
    ds.next();
    EXPECT_TRUE(ds.field("QTD").isNull());
    // A null reads as 0.0 through asFloat, so isNull is needed to tell it from a stored zero.
    EXPECT_EQ(ds.field("QTD").asFloat(), 0.0);
    ds.next();
    // Standing on the last row is not yet the end. eof is set by the next that finds nowhere to
    // go, and the current row then stays at 3.
    EXPECT_FALSE(ds.eof());
    ds.next();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 3);
    ds.first();
    ds.prior();
    EXPECT_TRUE(ds.bof());
    // moveBy returns the rows really moved: 10 were asked from row 0, but just 3 lie beyond it.
    EXPECT_EQ(ds.moveBy(10), 3);
    EXPECT_TRUE(ds.eof());
    ds.last();
    EXPECT_EQ(ds.field("NOME").asString(), "Picanha");

    // walking with while(!eof) visits every row once
    QStringList walked;
    // This loop depends on the eof rule above: if eof were already true on the last row, Picanha
    // would be left out.
    for (ds.first(); !ds.eof(); ds.next()) walked << ds.field("NOME").asString();
    EXPECT_EQ(walked, QStringList({"Alcatra", "Bisteca", "Costela", "Picanha"}));
}

TEST_F(DatasetTest, QuotedAliasesKeepTheirSpelling) {
    Dataset q;
    q.setSql("SELECT 1 AS codigo, 'x' AS \"Descrição\", 2 AS \"OUTRO\"");
    q.open();
    // Unquoted names come out in upper case and quoted ones as written, while the lookup on the
    // next line still ignores case.
    EXPECT_EQ(q.fieldNames(), QStringList({"CODIGO", "Descrição", "OUTRO"}));
    EXPECT_EQ(q.field("descrição").asString(), "x");
}

TEST_F(DatasetTest, ParametersAndEmptyResult) {
    ds.sql().replace(2, "WHERE id = :id /* Clausula WHERE */");
    ds.setParam("ID", 3);
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.value("NOME").toString(), "Costela");
    ds.close();
    // "ID" above and "id" here set the same parameter, :id, which is read again at the next open.
    ds.setParam("id", 99);
    ds.open();
    EXPECT_TRUE(ds.isEmpty());
    // With no rows both ends are true at once, the row number is -1 and fields read as null
    // instead of throwing.
    EXPECT_TRUE(ds.bof());
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), -1);
    EXPECT_TRUE(ds.field("NOME").isNull());
    // edit on an empty dataset inserts
    ds.edit();
    EXPECT_EQ(ds.state(), DatasetState::Insert);
}

TEST_F(DatasetTest, EditKeepsOldValuesUntilCommit) {
    ds.open();
    ds.next();  // Bisteca
    ds.edit();
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    ds.setValue("nome", "Bisteca suína");
    // Setting through the field and through the dataset by name are equivalent.
    ds.field("QTD").setValue(3);
    EXPECT_EQ(ds.field("NOME").value().toString(), "Bisteca suína");
    EXPECT_EQ(ds.field("NOME").oldValue().toString(), "Bisteca");
    EXPECT_TRUE(ds.modified());
    ds.post();
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    // Posting only reaches the cache: the row is marked as modified and waits for applyUpdates,
    // and the old value is still the fetched one.
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(ds.field("NOME").oldValue().toString(), "Bisteca");
    EXPECT_EQ(ds.field("QTD").value().metaType().id(), QMetaType::Double) << "stored in the field's type";

    // editing again keeps the fetched value as old value
    ds.edit();
    ds.setValue("NOME", "Bisteca 2");
    ds.post();
    EXPECT_EQ(ds.field("NOME").oldValue().toString(), "Bisteca");

    {
        db::TransactionScope tx(ds.connection());
        ds.applyUpdates();
        tx.commit();
    }
    // Comes after the database commit, because it gives up the old values and pending marks that a
    // retry would need if the commit failed.
    ds.commitUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.field("NOME").oldValue().toString(), "Bisteca 2");
    EXPECT_EQ(dbValue("SELECT nome FROM public.item WHERE id = 2").toString(), "Bisteca 2");
    EXPECT_DOUBLE_EQ(dbValue("SELECT qtd FROM public.item WHERE id = 2").toDouble(), 3.0);
}

TEST_F(DatasetTest, CancelDropsTypedValuesAndNewRows) {
    ds.open();
    ds.edit();
    ds.setValue("NOME", "X");
    ds.cancel();
    EXPECT_EQ(ds.value("NOME").toString(), "Alcatra");
    EXPECT_FALSE(ds.updatesPending());

    ds.next();
    ds.insert();
    EXPECT_EQ(ds.recordCount(), 5);
    // The new row takes the place of the current one and pushes it down, so the row number stays
    // 1. Cancelling brings Bisteca back to it.
    EXPECT_EQ(ds.recNo(), 1);
    ds.setValue("ID", 10);
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.value("NOME").toString(), "Bisteca");
    EXPECT_FALSE(ds.updatesPending());
}

TEST_F(DatasetTest, SettingValuesNeedsEditModeAndAWritableField) {
    ds.open();
    // In browse state a value cannot be set; edit or insert has to come first.
    EXPECT_THROW(ds.setValue("NOME", "x"), AppError);
    ds.field("NOME").setReadOnly(true);
    ds.edit();
    EXPECT_THROW(ds.setValue("NOME", "x"), AppError);
    EXPECT_THROW(ds.field("QTD").setText("abc"), AppError);
    EXPECT_DOUBLE_EQ(ds.field("QTD").asFloat(), 1234.5) << "a refused text changes nothing";
    ds.cancel();

    UpdateSql* none = nullptr;
    ds.setUpdateObject(none);
    // Without an update object there is no statement to write with, so editing is refused at the
    // start and not when saving.
    EXPECT_FALSE(ds.canModify());
    EXPECT_THROW(ds.edit(), AppError);
    EXPECT_THROW(ds.insert(), AppError);
    EXPECT_THROW(ds.deleteRecord(), AppError);
    ds.setUpdateObject(&upd);
    ds.setReadOnly(true);
    EXPECT_THROW(ds.edit(), AppError);
}

TEST_F(DatasetTest, EmptyTextIsNullAndTypedTextFollowsTheSessionLanguage) {
    ds.open();
    ds.edit();
    // Empty text is stored as null, so a cleared field and one never filled are the same.
    ds.setValue("NOME", "");
    EXPECT_TRUE(ds.field("NOME").isNull());
    setDisplayLanguage(1);
    // In language 1 the point groups thousands and the comma is the decimal sign; language 3 swaps
    // them. Dates are typed day first, so 05/04 is 5 April.
    ds.field("QTD").setText("1.234,5");
    EXPECT_DOUBLE_EQ(ds.field("QTD").asFloat(), 1234.5);
    ds.field("DATA").setText("05/04/2026");
    EXPECT_EQ(ds.field("DATA").asDate(), QDate(2026, 4, 5));
    ds.field("MOMENTO").setText("05/04/2026 13:14:15");
    EXPECT_EQ(ds.field("MOMENTO").asDateTime(), QDateTime(QDate(2026, 4, 5), QTime(13, 14, 15)));
    setDisplayLanguage(3);
    ds.field("QTD").setText("2,345.75");
    EXPECT_DOUBLE_EQ(ds.field("QTD").asFloat(), 2345.75);
    EXPECT_THROW(ds.field("ID").setText("1.5"), AppError) << "a whole-number field refuses decimals";
    // The language is set by a free function, not on the dataset, so it would outlast this test if
    // it were not put back.
    setDisplayLanguage(1);
    ds.cancel();
}

// A before-event that throws cancels its operation and leaves everything as
// it was.
TEST_F(DatasetTest, AbortInEveryBeforeEventLeavesTheStateAsItWas) {
    struct Case {
        const char* name;
        // A pointer to the event member lets one loop hook a different event of the same dataset
        // for each case.
        Event<Dataset&> Dataset::*event;
        std::function<void(Dataset&)> prepare;
        std::function<void(Dataset&)> run;
        DatasetState expectedState;
    };
    // The expected state is the one before the refused operation: Edit where the preparation began
    // typing, Browse elsewhere. In "beforePost on scroll", moving away from an edited row posts it
    // first, so refusing the post must stop the move too.
    const std::vector<Case> cases = {
        {"beforeInsert", &Dataset::beforeInsert, [](Dataset&) {}, [](Dataset& d) { d.insert(); }, DatasetState::Browse},
        {"beforeEdit", &Dataset::beforeEdit, [](Dataset&) {}, [](Dataset& d) { d.edit(); }, DatasetState::Browse},
        {"beforePost", &Dataset::beforePost,
         [](Dataset& d) {
             d.edit();
             d.setValue("NOME", "Digitado");
         },
         [](Dataset& d) { d.post(); }, DatasetState::Edit},
        {"beforeCancel", &Dataset::beforeCancel,
         [](Dataset& d) {
             d.edit();
             d.setValue("NOME", "Digitado");
         },
         [](Dataset& d) { d.cancel(); }, DatasetState::Edit},
        {"beforeDelete", &Dataset::beforeDelete, [](Dataset&) {}, [](Dataset& d) { d.deleteRecord(); },
         DatasetState::Browse},
        {"beforeScroll", &Dataset::beforeScroll, [](Dataset&) {}, [](Dataset& d) { d.next(); }, DatasetState::Browse},
        {"beforeScroll on locate", &Dataset::beforeScroll, [](Dataset&) {}, [](Dataset& d) { d.locate("ID", 3); },
         DatasetState::Browse},
        {"beforePost on scroll", &Dataset::beforePost,
         [](Dataset& d) {
             d.edit();
             d.setValue("NOME", "Digitado");
         },
         [](Dataset& d) { d.next(); }, DatasetState::Edit},
        {"beforeClose", &Dataset::beforeClose, [](Dataset&) {}, [](Dataset& d) { d.close(); }, DatasetState::Browse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ds.close();
        ds.open();
        // Row 1 is neither first nor last and has no pending change, so a wrong move in either
        // direction would show in the row number.
        ds.next();
        c.prepare(ds);
        const QString name = ds.field("NOME").asString();
        // The throwing handler is added after the preparation, which must succeed, and removed
        // before the cancel at the end of the loop, which it would otherwise stop as well.
        const int id = (ds.*c.event).add([](Dataset&) { throw EAbort(); });
        EXPECT_THROW(c.run(ds), EAbort);
        (ds.*c.event).remove(id);
        EXPECT_EQ(ds.state(), c.expectedState);
        EXPECT_EQ(ds.recordCount(), 4);
        EXPECT_EQ(ds.recNo(), 1);
        EXPECT_EQ(ds.field("NOME").asString(), name);
        EXPECT_FALSE(ds.updatesPending());
        // Some cases end while still editing. This drops their typed text so that the next round
        // starts from unchanged rows.
        ds.cancel();
    }
    // beforeOpen: stays closed
    ds.close();
    // No dataset is open in this case, so it stands outside the loop, which opens one before each
    // attempt.
    const int id = ds.beforeOpen.add([](Dataset&) { throw EAbort(); });
    EXPECT_THROW(ds.open(), EAbort);
    EXPECT_FALSE(ds.active());
    ds.beforeOpen.remove(id);
}

TEST_F(DatasetTest, NewRecordDefaultsAreNotTypingAndEventsRunInOrder) {
    QStringList events;
    ds.beforeInsert += [&](Dataset&) { events << "beforeInsert"; };
    ds.onNewRecord += [&](Dataset& d) {
        events << "onNewRecord";
        d.setValue("QTD", 1);
    };
    ds.afterInsert += [&](Dataset&) { events << "afterInsert"; };
    ds.beforePost += [&](Dataset&) { events << "beforePost"; };
    ds.afterPost += [&](Dataset&) { events << "afterPost"; };
    ds.open();
    ds.append();
    EXPECT_EQ(ds.recNo(), 4);
    // Two different questions: modified asks whether someone typed, recordModified whether the row
    // holds anything. The default QTD of 1 answers no to the first and yes to the second.
    EXPECT_FALSE(ds.modified()) << "defaults of onNewRecord are not typing";
    EXPECT_TRUE(ds.recordModified()) << "but the ERP's modified test sees a non-null field";
    ds.first();  // nothing typed: leaving cancels the new row
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(events, QStringList({"beforeInsert", "onNewRecord", "afterInsert"}));

    events.clear();
    ds.insert();
    ds.setValue("ID", 5);
    ds.setValue("NOME", "Fraldinha");
    // The post runs before the move. The new row was inserted at row 0, so the current row ends at
    // 1.
    ds.next();  // typed: leaving posts
    EXPECT_EQ(events, QStringList({"beforeInsert", "onNewRecord", "afterInsert", "beforePost", "afterPost"}));
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(ds.updateStatusAt(0), UpdateStatus::Inserted);
    EXPECT_EQ(ds.valueAt(0, "NOME").toString(), "Fraldinha");
    EXPECT_EQ(ds.recNo(), 1);

    // an onNewRecord failure leaves no row behind
    ds.onNewRecord += [](Dataset&) { throw AppError("falhou"); };
    // The handler is added beside the first one, which still runs and sets QTD before the failure.
    // The half-built row must disappear all the same.
    EXPECT_THROW(ds.insert(), AppError);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recordCount(), 5);
}

TEST_F(DatasetTest, ApplyRunsEveryChangeInOrderInsideTheCallersTransaction) {
    ds.open();
    ds.locate("ID", 4);
    ds.edit();
    ds.setValue("NOME", "Picanha maturada");
    ds.post();
    ds.append();
    ds.setValue("ID", 7);
    ds.setValue("NOME", "Maminha");
    // The length is given because the value begins with a zero byte, which would otherwise end it
    // at once.
    ds.setValue("FOTO", QByteArray("\x00\x01", 2));
    ds.post();
    ds.locate("ID", 1);
    ds.deleteRecord();
    // 4 rows, plus 1 appended, minus 1 deleted. The deleted row has left the view but still counts
    // among the three pending changes.
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.pendingCount(), 3);

    // rolled back: nothing written, the cache still holds every change
    session->begin();
    // applyUpdates sends the statements but neither commits nor marks the changes as done, so the
    // caller can roll back and apply the same cache again.
    ds.applyUpdates();
    EXPECT_TRUE(session->inTransaction()) << "apply never commits";
    session->rollback();
    EXPECT_EQ(dbCount("id = 7"), 0);
    EXPECT_EQ(dbCount("id = 1"), 1);
    EXPECT_EQ(ds.pendingCount(), 3);

    session->begin();
    ds.applyUpdates();
    session->commit();
    // Called after the database commit; from here on the rows are no longer pending.
    ds.commitUpdates();
    EXPECT_EQ(db.admin()->exec("SELECT op || ':' || id FROM public.item_log ORDER BY seq").rowCount(), 3);
    // The order is that in which the changes were made, not one grouped by kind. The rolled-back
    // attempt left no log rows, because the trigger writes in the same transaction.
    const auto log = db.admin()->exec("SELECT op, id FROM public.item_log ORDER BY seq");
    EXPECT_EQ(log.value(0, 0).toString(), "UPDATE");
    EXPECT_EQ(log.value(0, 1).toLongLong(), 4);
    EXPECT_EQ(log.value(1, 0).toString(), "INSERT");
    EXPECT_EQ(log.value(2, 0).toString(), "DELETE");
    EXPECT_EQ(dbValue("SELECT foto FROM public.item WHERE id = 7").toByteArray(), QByteArray("\x00\x01", 2));

    // a second apply writes nothing
    ds.applyUpdates();
    EXPECT_EQ(dbCount("id = 7"), 1);
    EXPECT_EQ(dbValue("SELECT count(*) FROM public.item_log").toLongLong(), 3);

    // a committed insert edited again is modified by its own key
    ds.locate("ID", 7);
    ds.edit();
    // After commitUpdates the row is no longer new, so changing its key must run an update that
    // finds 7 through OLD_ID and writes 8.
    ds.setValue("ID", 8);
    ds.post();
    EXPECT_EQ(ds.field("ID").oldValue().toLongLong(), 7);
    ds.applyUpdates();  // no transaction open: the statement stands alone
    ds.commitUpdates();
    EXPECT_EQ(dbCount("id = 8"), 1);
    EXPECT_EQ(dbCount("id = 7"), 0);
}

TEST_F(DatasetTest, FailedApplyKeepsTheCacheAndTheTypedValues) {
    ds.open();
    ds.locate("ID", 2);
    // the save of a record form: post, apply, commit; on failure roll back and
    // put the row back into edit
    ds.edit();
    ds.setValue("NOME", "Bisteca nova");
    ds.setValue("QTD", -1);  // violates the check
    session->begin();
    try {
        ds.post();
        ds.applyUpdates();
        session->commit();
        FAIL() << "the check constraint did not fire";
    } catch (const db::DbError& e) {
        // 23514 is PostgreSQL's code for a violated check constraint, so the failure is known to
        // come from the table and not from the dataset.
        EXPECT_EQ(e.sqlState(), "23514");
        // The rollback must come before anything else on this session, as PostgreSQL refuses
        // further statements in a failed transaction.
        session->rollback();
        // The row is already posted in the cache, so edit continues from the refused values while
        // the old value is still the fetched "Bisteca".
        ds.edit();
    }
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.field("NOME").asString(), "Bisteca nova");
    EXPECT_DOUBLE_EQ(ds.field("QTD").asFloat(), -1);
    EXPECT_EQ(ds.field("NOME").oldValue().toString(), "Bisteca");
    EXPECT_EQ(ds.pendingCount(), 1);
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);

    // the user corrects the value and saves again
    ds.setValue("QTD", 2);
    session->begin();
    ds.post();
    ds.applyUpdates();
    session->commit();
    ds.commitUpdates();
    EXPECT_EQ(dbValue("SELECT nome FROM public.item WHERE id = 2").toString(), "Bisteca nova");
    // One entry: the refused update left no trace in the log.
    EXPECT_EQ(dbValue("SELECT count(*) FROM public.item_log").toLongLong(), 1);
}

TEST_F(DatasetTest, AFailureHalfwayThroughTheApplyKeepsEveryChange) {
    ds.open();
    ds.append();
    ds.setValue("ID", 50);
    ds.setValue("NOME", "Primeiro");
    ds.post();
    ds.append();
    ds.setValue("ID", 2);  // the key of an existing row
    ds.setValue("NOME", "Repetido");
    ds.post();
    session->begin();
    // The insert of 50 succeeds and the repeated key 2 then fails, so part of the work has been
    // done when the error arrives.
    EXPECT_THROW(ds.applyUpdates(), db::DbError);
    session->rollback();
    EXPECT_EQ(dbCount("id = 50"), 0) << "the caller's rollback undid the first insert";
    // Both rows stay pending, including the one whose insert had succeeded, since the rollback
    // took it out of the table again.
    EXPECT_EQ(ds.pendingCount(), 2);
    EXPECT_EQ(ds.valueAt(5, "NOME").toString(), "Repetido");

    // corrected, the same cache applies whole
    ds.last();
    ds.edit();
    ds.setValue("ID", 51);
    ds.post();
    session->begin();
    ds.applyUpdates();
    session->commit();
    ds.commitUpdates();
    EXPECT_EQ(dbCount("id IN (50, 51)"), 2);
}

TEST_F(DatasetTest, ARowRemovedByOthersIsRefusedAndReloaded) {
    ds.open();
    ds.locate("ID", 3);
    ds.edit();
    ds.setValue("NOME", "Costela minga");
    ds.post();
    db.admin()->exec("DELETE FROM public.item WHERE id = 3");
    session->begin();
    try {
        // The update finds no row with OLD_ID 3, and that is reported as a change by another user
        // rather than passed over.
        ds.applyUpdates();
        FAIL() << "no error";
    } catch (const RegistroAlteradoError& e) {
        EXPECT_EQ(e.text(), "O registro foi alterado por outro usuário. Os dados serão recarregados.");
    }
    session->rollback();
    // (the transaction was not a scope of the module's: reloaded at once)
    EXPECT_EQ(ds.pendingCount(), 0);
    EXPECT_FALSE(ds.locate("ID", 3));

    // a statement that is only a comment has nothing to write
    Dataset criteria;
    UpdateSql comments;
    comments.setInsertSql("/* inserido para permitir inserir */");
    // A query without rows used as a list in memory: its rows can be added and posted, though the
    // update object holds no real statement.
    criteria.setSql("select rpad(' ',2) conector, rpad(' ',30) campo where 1 = 0");
    criteria.setUpdateObject(&comments);
    criteria.open();
    criteria.append();
    criteria.setValue("CAMPO", "NOME");
    criteria.post();
    EXPECT_EQ(criteria.recordCount(), 1);
    // A post stays in the cache and succeeds. The missing statement comes to light when the row is
    // applied.
    EXPECT_THROW(criteria.applyUpdates(), AppError);
}

TEST_F(DatasetTest, CancelUpdatesRevertsEveryPendingChange) {
    ds.open();
    ds.locate("ID", 2);
    ds.edit();
    ds.setValue("NOME", "Alterado");
    ds.post();
    ds.locate("ID", 3);
    ds.deleteRecord();
    ds.append();
    ds.setValue("ID", 9);
    ds.setValue("NOME", "Novo");
    ds.post();
    ds.first();
    ds.edit();
    ds.setValue("NOME", "Em edição");
    // The view mixes all pending kinds: the text still being typed, the posted change, the new row
    // at the end, and Costela gone.
    EXPECT_EQ(names(ds), QStringList({"Em edição", "Alterado", "Picanha", "Novo"}));
    // Also ends the edit in progress, whose value had not been posted.
    ds.cancelUpdates();
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(names(ds), QStringList({"Alcatra", "Bisteca", "Costela", "Picanha"}))
        << "the deleted row comes back in its place";
    ds.applyUpdates();
    // An empty log shows that no statement was sent, not merely that the rows look the same.
    EXPECT_EQ(dbValue("SELECT count(*) FROM public.item_log").toLongLong(), 0);
}

TEST_F(DatasetTest, DeletingAnInsertedRowWritesNothing) {
    ds.open();
    ds.append();
    ds.setValue("ID", 20);
    ds.setValue("NOME", "Temporário");
    ds.post();
    ds.deleteRecord();
    // The insert and the delete cancel out, because the row never reached the table.
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.recordCount(), 4);
    ds.applyUpdates();
    EXPECT_EQ(dbCount("id = 20"), 0);
}

TEST_F(DatasetTest, RefreshReturnsToTheKeyOrToTheSameRowNumber) {
    ds.setKeyFields("ID");
    ds.open();
    ds.locate("ID", 3);
    // Id 0 sorts first, so the row with id 3 moves from row 2 to row 3 and a return by row number
    // alone would land on the wrong one.
    db.admin()->exec("INSERT INTO public.item (id, nome) VALUES (0, 'Acém')");
    int opens = 0;
    ds.afterOpen += [&](Dataset&) { ++opens; };
    ds.refreshKeepingKey();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(ds.value("ID").toLongLong(), 3);
    EXPECT_EQ(ds.recNo(), 3);

    db.admin()->exec("DELETE FROM public.item WHERE id = 3");
    ds.refreshKeepingKey("id");
    EXPECT_EQ(ds.recNo(), 3) << "the row is gone: same row number";
    // The remaining ids are 0, 1, 2 and 4, so row 3 now holds 4.
    EXPECT_EQ(ds.value("ID").toLongLong(), 4);

    db.admin()->exec("DELETE FROM public.item WHERE id >= 2");
    ds.refreshKeepingKey();
    // Ids 0 and 1 are left. Row 3 no longer exists, and the position is brought back to the last
    // row, 1.
    EXPECT_EQ(ds.recNo(), 1) << "past the end: the last row";
}

TEST_F(DatasetTest, LocateBySeveralFieldsAndOptions) {
    ds.open();
    // Field names are separated by semicolons and matched to the values by position. A different
    // number of values throws, as the last check shows.
    EXPECT_TRUE(ds.locate("ID;NOME", {4, "Picanha"}));
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_FALSE(ds.locate("ID;NOME", {4, "picanha"}));
    EXPECT_EQ(ds.recNo(), 3) << "not found: stays put";
    EXPECT_TRUE(ds.locate("id;nome", {4, "picanha"}, LocateCaseInsensitive));
    // With this option "Cos" matches the beginning of "Costela"; without it the whole text has to
    // agree.
    EXPECT_TRUE(ds.locate("NOME", QVariant("Cos"), LocatePartialKey));
    EXPECT_EQ(ds.value("ID").toLongLong(), 3);
    EXPECT_TRUE(ds.locate("ID", QVariant(2.0))) << "numbers compare by value";
    // Text is compared with a numeric field by its value as well, so "1" finds the id 1.
    EXPECT_TRUE(ds.locate("ID", QVariant("1")));
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_TRUE(ds.locate("DATA", QDate(2026, 3, 4)));
    EXPECT_TRUE(ds.locate("QTD", QVariant()));
    EXPECT_EQ(ds.value("ID").toLongLong(), 3) << "null finds null";
    // lookup answers a field of the row it finds and leaves the current row alone, so it can be
    // used while another row is being worked on.
    EXPECT_EQ(ds.lookup("ID", {2}, "NOME").toString(), "Bisteca");
    EXPECT_EQ(ds.recNo(), 2) << "lookup does not move";
    EXPECT_THROW(ds.locate("ID;NOME", QVariantList{1}), AppError);
}

TEST_F(DatasetTest, BookmarksAndSelectionInTheOrderMarked) {
    ds.open();
    const Bookmark b3 = ds.bookmarkAt(3), b0 = ds.bookmarkAt(0), b2 = ds.bookmarkAt(2);
    ds.selectRow(b3);
    ds.selectRow(b0);
    ds.selectRow(b2);
    EXPECT_EQ(ds.selectedRows(), QList<Bookmark>({b3, b0, b2}));
    // Selecting a marked row again moves it to the end and does not list it twice.
    ds.selectRow(b3);  // marked again: now last
    EXPECT_EQ(ds.selectedRows(), QList<Bookmark>({b0, b2, b3}));
    ds.deselectRow(b0);
    EXPECT_TRUE(ds.gotoBookmark(b2));
    EXPECT_EQ(ds.recNo(), 2);
    ds.deleteRecord();
    EXPECT_EQ(ds.selectedRows(), QList<Bookmark>({b3})) << "a deleted row leaves the selection";
    EXPECT_FALSE(ds.gotoBookmark(b2));
    // A bookmark belongs to the row, not to its number: with Costela deleted, Picanha moves from
    // row 3 to 2, and the insert at the top moves it back to 3.
    EXPECT_EQ(ds.rowOf(b3), 2);
    ds.first();
    ds.insert();  // rows move, bookmarks stay
    ds.setValue("ID", 11);
    ds.setValue("NOME", "Cupim");
    ds.post();
    EXPECT_EQ(ds.rowOf(b3), 3);
    EXPECT_TRUE(ds.gotoBookmark(b3));
    EXPECT_EQ(ds.value("NOME").toString(), "Picanha");
    ds.close();
    ds.open();
    EXPECT_TRUE(ds.selectedRows().isEmpty());
    EXPECT_FALSE(ds.bookmarkValid(b3)) << "reopening invalidates bookmarks";
}

TEST_F(DatasetTest, CalculatedAndClientFields) {
    // Added while the dataset is closed. A client field holds values typed on screen, a calculated
    // one is filled by onCalcFields; neither is part of the query.
    Field& tick = ds.addClientField("SELECIONADO", db::FieldType::Integer);
    Field& total = ds.addCalculatedField("DOBRO", db::FieldType::Float);
    int calcs = 0;
    ds.onCalcFields += [&](Dataset& d) {
        ++calcs;
        // A null QTD leaves DOBRO unset, which is why row 2 has to read as null and not 0.
        if (!d.field("QTD").isNull()) d.setValue("DOBRO", d.field("QTD").asFloat() * 2);
    };
    ds.open();
    EXPECT_EQ(&ds.field("SELECIONADO"), &tick);
    EXPECT_EQ(tick.kind(), FieldKind::Client);
    EXPECT_EQ(total.kind(), FieldKind::Calculated);
    EXPECT_DOUBLE_EQ(total.asFloat(), 2469.0);
    EXPECT_DOUBLE_EQ(ds.valueAt(1, "DOBRO").toDouble(), 0.5);
    EXPECT_TRUE(ds.valueAt(2, "DOBRO").isNull());
    const int afterFirst = calcs;
    // Reading the same row again must use the stored result, so the counter may not move.
    ds.valueAt(1, "DOBRO");
    EXPECT_EQ(calcs, afterFirst) << "computed once per row";
    EXPECT_THROW(total.setValue(1), AppError) << "only onCalcFields writes it";

    // the calculation follows typing
    ds.edit();
    ds.setValue("QTD", 10);
    // The typed 10 gives 20 before any post, and cancelling returns to 1234.5 * 2 = 2469.
    EXPECT_DOUBLE_EQ(total.asFloat(), 20.0);
    ds.cancel();
    EXPECT_DOUBLE_EQ(total.asFloat(), 2469.0);

    // ticking a client field is not a change for the database
    ds.edit();
    tick.setValue(1);
    ds.post();
    EXPECT_EQ(tick.asInteger(), 1);
    EXPECT_FALSE(ds.updatesPending());
    // The tick belongs to its own row; the next row's is still null.
    EXPECT_TRUE(ds.valueAt(1, "SELECIONADO").isNull());

    // the fields survive reopening, with their settings
    total.setDisplayFormat(",0.00");
    ds.close();
    ds.open();
    // Reopening keeps the Field object, so references held by a form stay good along with the
    // format, but the values of a client field are lost.
    EXPECT_EQ(&ds.field("DOBRO"), &total);
    EXPECT_EQ(total.displayFormat(), ",0.00");
    EXPECT_TRUE(tick.isNull());
    EXPECT_THROW(ds.addClientField("OUTRO", db::FieldType::Text), AppError) << "only while closed";
}

TEST_F(DatasetTest, DisplayFormatsUseTheSessionSeparators) {
    ds.open();
    Field& qtd = ds.field("QTD");
    struct Case {
        int language;
        const char* format;
        double value;
        const char* text;
    };
    // The first two cases fix the rounding: 1234.5 goes up to 1.235, a half away from zero, and
    // 1235.4 goes down to the same text. A value that rounds to zero, such as -0.001, must show no
    // minus sign.
    const Case cases[] = {
        {1, ",0", 1234.5, "1.235"},
        {1, ",0", 1235.4, "1.235"},
        {1, ",0.00", 1234.5, "1.234,50"},
        {1, ",0.000", 0.25, "0,250"},
        {2, ",0.000", 1234567.125, "1.234.567,125"},
        {3, ",0.00", 1234.5, "1,234.50"},
        {3, ",0", -1234567, "-1,234,567"},
        {1, "0.##", 2.5, "2,5"},
        {1, "", 2.5, "2,5"},
        {1, ",0.00", -0.001, "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        setDisplayLanguage(c.language);
        qtd.setDisplayFormat(c.format);
        // Each value is typed and then cancelled, so the row still holds 1234.5 for the checks
        // after the loop.
        ds.edit();
        qtd.setValue(c.value);
        EXPECT_EQ(qtd.displayText(), c.text);
        ds.cancel();
    }
    setDisplayLanguage(1);
    qtd.setDisplayFormat(",0.000");
    EXPECT_EQ(ds.displayTextAt(0, qtd.index()), "1.234,500");
    // The text offered for editing has the session's decimal comma but no thousands separators or
    // padding, whatever the display format says.
    EXPECT_EQ(qtd.editText(), "1234,5");
    EXPECT_EQ(ds.field("DATA").displayText(), "01/03/2026");
    EXPECT_EQ(ds.field("MOMENTO").displayText(), "01/03/2026 10:00:00") << "no format: date and time";
    EXPECT_EQ(formatValue(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), ""), "01/03/2026") << "midnight: the date";
    ds.field("MOMENTO").setDisplayFormat("DD/MM/YYYY HH:NN:SS");
    EXPECT_EQ(ds.field("MOMENTO").displayText(), "01/03/2026 10:00:00");
    // After the hours, mm is read as minutes: the month would have given 10:03.
    ds.field("MOMENTO").setDisplayFormat("hh:mm");
    EXPECT_EQ(ds.field("MOMENTO").displayText(), "10:00");
    EXPECT_EQ(ds.field("MOMENTO").asString(), "01/03/2026 10:00:00");
    // asString ignores both display format and language, hence the decimal point here and the full
    // date and time just above.
    EXPECT_EQ(ds.field("QTD").asString(), "1234.5");
}

TEST_F(DatasetTest, RecordModifiedFollowsTheErpRule) {
    EXPECT_FALSE(ds.recordModified()) << "closed";
    ds.open();
    EXPECT_FALSE(ds.recordModified()) << "browse";
    ds.edit();
    EXPECT_FALSE(ds.recordModified()) << "edit, nothing typed";
    // Typing is not enough: the new value must differ from the old one, so the same name or
    // 1234.50 for 1234.5 does not count.
    ds.setValue("NOME", "Alcatra");
    EXPECT_FALSE(ds.recordModified()) << "same text";
    ds.setValue("QTD", 1234.50);
    EXPECT_FALSE(ds.recordModified());
    ds.setValue("QTD", 1);
    EXPECT_TRUE(ds.recordModified());
    ds.cancel();
    ds.edit();
    // The photo was null and the value written is empty, yet it counts: for large objects the
    // writing itself is the change.
    ds.setValue("FOTO", QByteArray());
    EXPECT_TRUE(ds.recordModified()) << "a large object written counts";
    ds.cancel();
    ds.append();
    EXPECT_FALSE(ds.recordModified()) << "a new row with nothing filled";
    ds.setValue("NOME", "x");
    EXPECT_TRUE(ds.recordModified());
    ds.cancel();
    ds.close();
    // Uses the WHERE placeholder again, this time to open without rows.
    ds.sql().replace(2, "WHERE 1 = 0");
    ds.open();
    EXPECT_FALSE(ds.recordModified()) << "empty";
}

TEST_F(DatasetTest, SignalsFollowChangesAndStayQuietWhileControlsAreDisabled) {
    ds.open();
    // The spies are attached after the open, so its own signals are not in the counts.
    QSignalSpy changed(&ds, &Dataset::rowChanged);
    QSignalSpy inserted(&ds, &Dataset::rowInserted);
    QSignalSpy current(&ds, &Dataset::currentRowChanged);
    QSignalSpy reset(&ds, &Dataset::resetDone);
    QSignalSpy fields(&ds, &Dataset::fieldChanged);
    QStringList changes;
    ds.field("NOME").onChange += [&](Field& f) { changes << f.asString(); };
    ds.edit();
    ds.setValue("NOME", "A");
    EXPECT_EQ(fields.count(), 1);
    EXPECT_EQ(changes, QStringList({"A"}));
    ds.post();
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toInt(), 0);
    ds.next();
    EXPECT_EQ(current.count(), 1);

    changed.clear();
    current.clear();
    ds.disableControls();
    // Disabled twice on purpose: the calls are counted, and the first enableControls must not yet
    // wake the screen.
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
        ds.edit();
        ds.setValue("QTD", 5);
        ds.post();
    }
    ds.append();
    ds.setValue("ID", 30);
    ds.setValue("NOME", "x");
    ds.post();
    ds.enableControls();
    EXPECT_EQ(reset.count(), 0) << "reset only after the last enable";
    ds.enableControls();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
    // All the moves made while disabled come out as one change of current row and one reset, so a
    // grid repaints once.
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    // The loop changed QTD, whose events do not belong to NOME; the "x" comes from the appended
    // row.
    EXPECT_EQ(changes, QStringList({"A", "x"})) << "field events still run";
}

TEST_F(DatasetTest, TheDatabaseComponentClosesItsDatasets) {
    ds.open();
    Dataset other;
    other.setSql("SELECT 1 AS um");
    other.open();
    // Reaches both datasets, though neither was handed to the component by the test: opening is
    // what registers them.
    database.closeDatasets();
    EXPECT_FALSE(ds.active());
    EXPECT_FALSE(other.active());
    ds.open();  // reopening registers again
    database.closeDatasets();
    EXPECT_FALSE(ds.active());
}

TEST_F(DatasetTest, TheConnectionIsResolvedAtEachOpen) {
    ds.open();
    ds.close();
    database.detach();
    // The dataset worked a moment ago and must not fall back on the session it used then.
    EXPECT_THROW(ds.open(), AppError);
    // A new session takes the first one's place, and the same dataset opens on it without being
    // set up again.
    database.attach(db.connect());
    ds.open();
    EXPECT_EQ(ds.recordCount(), 4);
}

TEST_F(DatasetTest, UpdateParametersFallBackToTheDatasetsParameters) {
    // :SUFIXO is not a field of the query, so its value has to come from the dataset's parameters,
    // while :NOME comes from the row.
    upd.setModifySql("UPDATE public.item SET nome = :NOME || :SUFIXO WHERE id = :OLD_ID");
    ds.setParam("SUFIXO", " (rev)");
    ds.open();
    ds.edit();
    ds.setValue("NOME", "Alcatra");
    ds.setValue("QTD", 2);
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_EQ(dbValue("SELECT nome FROM public.item WHERE id = 1").toString(), "Alcatra (rev)");
}

TEST_F(DatasetTest, RevertRecordUndoesOnlyTheCurrentRow) {
    ds.open();
    ds.edit();
    ds.setValue("NOME", "Um");
    ds.post();
    ds.next();
    ds.edit();
    ds.setValue("NOME", "Dois");
    ds.post();
    ds.revertRecord();
    // The fetched value is back although the change had already been posted, and the first row's
    // pending change is untouched.
    EXPECT_EQ(ds.value("NOME").toString(), "Bisteca");
    EXPECT_EQ(ds.pendingCount(), 1);
    EXPECT_EQ(ds.valueAt(0, "NOME").toString(), "Um");
    ds.append();
    ds.setValue("ID", 40);
    ds.setValue("NOME", "Novo");
    ds.post();
    // A new row has no fetched values to go back to, so reverting removes it.
    ds.revertRecord();
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.pendingCount(), 1);
}
