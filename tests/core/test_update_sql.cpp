// Update objects: the optimistic check that keeps a save from overwriting
// what another user stored meanwhile, and cached changes that count as
// saved only once the outermost transaction commits.
#include <gtest/gtest.h>

#include <QDate>

#include "core/update_sql.h"
#include "core/dataset_fixture.h"
#include "platform/transaction.h"

using namespace pp;

namespace {
bool algumCampo(const QString& name) {
    static const QStringList campos{"id", "nome", "qtd", "data", "momento", "foto"};
    return campos.contains(name, Qt::CaseInsensitive);
}
}  // namespace

TEST(UpdateSqlCheckTest, ModifyAndDeleteCarryTheCheckOfTheAssignedColumns) {
    const QString modify =
        "UPDATE public.item SET nome = :NOME, qtd = coalesce(:QTD, 0), data = CAST(:DATA AS date), momento = now()"
        " WHERE id = :OLD_ID OR id = -1 RETURNING id";
    bool checked = false;
    const QString m = UpdateSql::withConcurrencyCheck(UpdateKind::Modify, modify, modify, algumCampo, &checked);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(m.contains("WHERE (id = :OLD_ID OR id = -1)")) << m.toStdString();
    EXPECT_TRUE(m.contains("nome IS NOT DISTINCT FROM (:OLD_NOME)")) << m.toStdString();
    EXPECT_TRUE(m.contains("qtd IS NOT DISTINCT FROM (coalesce(:OLD_QTD, 0))")) << m.toStdString();
    EXPECT_TRUE(m.contains("data IS NOT DISTINCT FROM (CAST(:OLD_DATA AS date))")) << m.toStdString();
    EXPECT_FALSE(m.contains("momento IS NOT")) << "a column set from no field is not compared";
    EXPECT_TRUE(m.trimmed().endsWith("RETURNING id")) << m.toStdString();

    const QString d = UpdateSql::withConcurrencyCheck(UpdateKind::Delete, "DELETE FROM public.item WHERE id = :OLD_ID",
                                                      modify, algumCampo, &checked);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(d.contains("nome IS NOT DISTINCT FROM (:OLD_NOME)")) << d.toStdString();

    // statements the check cannot follow run as written
    const struct {
        UpdateKind kind;
        const char* sql;
    } comoEstao[] = {
        {UpdateKind::Insert, "INSERT INTO public.item (id) VALUES (:ID)"},
        {UpdateKind::Delete, "DELETE FROM public.outra WHERE id = :OLD_ID"},
        {UpdateKind::Modify, "SELECT pkg.grava(:ID, :NOME)"},
        {UpdateKind::Modify, "UPDATE public.item SET nome = :PARAMETRO_DO_DATASET WHERE id = :OLD_ID"},
    };
    for (const auto& c : comoEstao) {
        EXPECT_EQ(UpdateSql::withConcurrencyCheck(c.kind, c.sql, modify, algumCampo, &checked), QString(c.sql));
        EXPECT_FALSE(checked) << c.sql;
    }
}

class ConcorrenciaTest : public test::DatasetFixture {};

TEST_F(ConcorrenciaTest, ASaveOverAnotherUsersChangeIsRefusedAndTheRowReloaded) {
    ds.open();
    ASSERT_TRUE(ds.locate("ID", 2));
    // another user changes the row after it was read
    db.admin()->exec("UPDATE public.item SET qtd = 99 WHERE id = 2");

    ds.edit();
    ds.setValue("NOME", "Bisteca Nova");
    ds.post();
    try {
        db::TransactionScope scope(*session);
        ds.applyUpdates();
        scope.commit();
        ADD_FAILURE() << "the stale save went through";
    } catch (const RegistroAlteradoError& e) {
        EXPECT_EQ(e.text(), "O registro foi alterado por outro usuário. Os dados serão recarregados.");
    }
    // nothing of the stale row was written, and the dataset shows what is stored
    EXPECT_EQ(dbValue("SELECT nome FROM public.item WHERE id = 2").toString(), "Bisteca");
    EXPECT_EQ(dbValue("SELECT qtd FROM public.item WHERE id = 2").toDouble(), 99);
    EXPECT_FALSE(session->inTransaction());
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.value("ID").toInt(), 2) << "back on the same row";
    EXPECT_EQ(ds.value("QTD").toDouble(), 99);
    EXPECT_EQ(ds.value("NOME").toString(), "Bisteca");

    // a row another user deleted: the delete is refused the same way
    ASSERT_TRUE(ds.locate("ID", 3));
    db.admin()->exec("DELETE FROM public.item WHERE id = 3");
    ds.deleteRecord();
    EXPECT_THROW(ds.applyUpdates(), RegistroAlteradoError);  // no transaction: reloaded at once
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_FALSE(ds.locate("ID", 3));

    // a save of a row nobody else changed goes through (a null compares equal)
    db.admin()->exec("UPDATE public.item SET nome = 'Picanha', qtd = NULL WHERE id = 4");
    ds.refreshKeepingKey();
    ASSERT_TRUE(ds.locate("ID", 4));
    ds.edit();
    ds.setValue("DATA", QDate(2026, 4, 4));
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_EQ(dbValue("SELECT data FROM public.item WHERE id = 4").toDate(), QDate(2026, 4, 4));
}

TEST_F(ConcorrenciaTest, ASaveInsideATransactionThatRollsBackStaysPending) {
    ds.open();
    ASSERT_TRUE(ds.locate("ID", 1));
    {
        db::TransactionScope externo(*session);
        {
            // the "Grava" of a form, nested in a larger operation
            db::TransactionScope interno(*session);
            ds.edit();
            ds.setValue("NOME", "Alcatra Nova");
            ds.post();
            ds.applyUpdates();
            interno.commit();
            ds.commitUpdates();
        }
        EXPECT_FALSE(ds.updatesPending()) << "not sent twice within the transaction";
        // a later step of the operation fails: the outer scope rolls back
    }
    EXPECT_EQ(dbValue("SELECT nome FROM public.item WHERE id = 1").toString(), "Alcatra");
    EXPECT_TRUE(ds.updatesPending()) << "the change is still to be saved";
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(ds.value("NOME").toString(), "Alcatra Nova");

    // saved again, now for good
    {
        db::TransactionScope scope(*session);
        ds.applyUpdates();
        scope.commit();
    }
    ds.commitUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(dbValue("SELECT nome FROM public.item WHERE id = 1").toString(), "Alcatra Nova");

    // inserted and deleted rows come back pending too, and go when the outer commit goes
    {
        db::TransactionScope externo(*session);
        {
            db::TransactionScope interno(*session);
            ds.append();
            ds.setValue("ID", 10);
            ds.setValue("NOME", "Cupim");
            ds.post();
            ASSERT_TRUE(ds.locate("ID", 4));
            ds.deleteRecord();
            ds.applyUpdates();
            interno.commit();
            ds.commitUpdates();
        }
    }
    EXPECT_EQ(ds.pendingCount(), 2);
    EXPECT_EQ(dbCount(), 4);
    {
        db::TransactionScope externo(*session);
        {
            db::TransactionScope interno(*session);
            ds.applyUpdates();
            interno.commit();
            ds.commitUpdates();
        }
        externo.commit();
    }
    EXPECT_EQ(ds.pendingCount(), 0);
    EXPECT_EQ(dbCount("id = 10"), 1);
    EXPECT_EQ(dbCount("id = 4"), 0);
    EXPECT_FALSE(ds.locate("ID", 4));
}
