#pragma once
// A small table of products in a fresh test database, the planner's session
// on the "Data_Base" component with the screen "TESTE_FORMS" set (its rights
// come from norda.direito_tela), and helpers to run a modal form from a test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>

#include "platform/connection.h"
#include "platform/database.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"

namespace pp::test {

// Shows `w` as the active window. The offscreen platform does not report a
// window activated again after it was hidden, so the widget side is told.
inline void ativaJanela(QWidget* w) {
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    if (!w->isActiveWindow()) QApplication::setActiveWindow(w);
    EXPECT_TRUE(w->isActiveWindow());
}

class FormsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        db.admin()->execScript(
            "CREATE TABLE public.produto_teste (id numeric(10) PRIMARY KEY,"
            "  descricao varchar(40) NOT NULL, valor numeric(12,2),"
            "  CHECK (valor IS NULL OR valor < 1000));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON public.produto_teste TO norda_user;"
            "INSERT INTO public.produto_teste VALUES (1, 'Alcatra', 10.5), (2, 'Bisteca', 20),"
            " (3, 'Costela', NULL);");
        session = db.connect();
        session->exec("SELECT pkg_norda.set_tela('TESTE_FORMS')");
        database.attach(session);
    }

    // Rights of the planner on the test screen; null values are stored as null.
    void direitos(const QVariant& noInsert, const QVariant& noUpdate, const QVariant& noDelete) {
        auto admin = db.admin();
        admin->exec("DELETE FROM norda.direito_tela WHERE usuario = 'PLANEJADOR'");
        admin->exec(
            "INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
            " VALUES ('PLANEJADOR', 'TESTE_FORMS', :i::smallint, :u::smallint, :d::smallint)",
            {{"i", noInsert}, {"u", noUpdate}, {"d", noDelete}});
    }

    QVariant dbValue(const QString& sql) const { return db.admin()->scalar(sql); }
    long long dbCount(const QString& where = "true") const {
        return db.admin()->scalar("SELECT count(*) FROM public.produto_teste WHERE " + where).toLongLong();
    }

    // The next modal form is shown and active while `actions` run; a form
    // the actions left open is closed without its close rule.
    void quandoAbrir(std::function<void(QDialog*)> actions) {
        msgs.dialogs.push_back([actions = std::move(actions)](QDialog* d) {
            ativaJanela(d);
            actions(d);
            QApplication::processEvents();
            if (d->isVisible()) d->hide();
            QApplication::processEvents();
            return d->result();
        });
    }

    ScriptedMessages msgs;
    TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
};

}  // namespace pp::test
