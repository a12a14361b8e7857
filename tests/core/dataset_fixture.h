/*
 * Gives each test four known rows, a log of the writes made to them and a closed dataset ready to
 * open. Tests change rows through the dataset and its session, then read the outcome through the
 * administrator, so a check does not depend on the dataset's own cache. The log is filled by a
 * trigger, which makes the number and order of statements visible as well as their result.
 */
#pragma once
// A scratch table of items in a fresh test database, the session attached to
// a "Data_Base" component, and a dataset over the table with its update
// object (insert, modify and delete by OLD_ID).
#include <gtest/gtest.h>

#include "core/dataset.h"
#include "core/update_sql.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "support/test_database.h"

namespace pp::test {

// Members are destroyed in reverse order: the dataset goes first, then its update object and the
// database component, and the test database last.
class DatasetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto admin = db.admin();
        admin->execScript(
            "CREATE TABLE public.item (id numeric(10) PRIMARY KEY, nome varchar(40) NOT NULL,"
            "  qtd numeric(12,3), data date, momento timestamp, foto bytea,"
            "  CHECK (qtd IS NULL OR qtd >= 0));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON public.item TO norda_user;"
            "INSERT INTO public.item VALUES"
            " (1, 'Alcatra', 1234.5, '2026-03-01', '2026-03-01 10:00:00', NULL),"
            " (2, 'Bisteca', 0.25, '2026-03-02', NULL, NULL),"
            " (3, 'Costela', NULL, NULL, NULL, NULL),"
            " (4, 'Picanha', 10, '2026-03-04', NULL, NULL);"
            // every write of the table, in order (apply order checks)
            "CREATE TABLE public.item_log (seq serial, op text, id numeric);"
            "GRANT SELECT, INSERT ON public.item_log TO norda_user;"
            "GRANT USAGE ON SEQUENCE public.item_log_seq_seq TO norda_user;"
            "CREATE FUNCTION public.item_log_f() RETURNS trigger LANGUAGE plpgsql AS $$"
            " BEGIN INSERT INTO public.item_log(op, id) VALUES (TG_OP,"
            "   CASE WHEN TG_OP = 'DELETE' THEN OLD.id ELSE NEW.id END); RETURN NULL; END $$;"
            "CREATE TRIGGER item_log_t AFTER INSERT OR UPDATE OR DELETE ON public.item"
            " FOR EACH ROW EXECUTE FUNCTION public.item_log_f();");
        // The dataset looks for its connection when it opens, so the session must be attached
        // before a test calls open.
        session = db.connect();
        database.attach(session);
        upd.setInsertSql(
            "INSERT INTO public.item (id, nome, qtd, data, momento, foto)"
            " VALUES (:ID, :NOME, :QTD, :DATA, :MOMENTO, :FOTO)");
        // The new key is written and the old one searched for, so a row whose id was edited is
        // still found.
        upd.setModifySql(
            "UPDATE public.item SET id = :ID, nome = :NOME, qtd = :QTD, data = :DATA,"
            " momento = :MOMENTO, foto = :FOTO WHERE id = :OLD_ID");
        upd.setDeleteSql("DELETE FROM public.item WHERE id = :OLD_ID");
        ds.setSql(QStringList{"SELECT id, nome, qtd, data, momento, foto", "FROM public.item", "/* Clausula WHERE */",
                              "/* Clausula ORDER BY */", "ORDER BY id"});
        ds.setUpdateObject(&upd);
    }
    void TearDown() override { ds.close(); }

    // Values in the database, read by the administrator.
    QVariant dbValue(const QString& sql) const { return db.admin()->scalar(sql); }
    long long dbCount(const QString& where = "true") const {
        return db.admin()->scalar("SELECT count(*) FROM public.item WHERE " + where).toLongLong();
    }

    TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
    UpdateSql upd;
    Dataset ds;
};

}  // namespace pp::test
