// The filter builder behind the list's filter command, on a list of cuts
// whose query has its own parameter and ordering.
#include <gtest/gtest.h>

#include <QLocale>
#include <QToolButton>

#include "framework/C_EntryGrid5.h"
#include "framework/C_FiltroGlobal2.h"
#include "core/dataset.h"
#include "framework/title_click_order.h"
#include "platform/database.h"
#include "support/scripted_messages.h"
#include "support/search_fixture.h"

using namespace pp;

namespace {

// A list of cuts whose own condition sits inside the subquery, where :minimo hides codes below 5.
// The filter works on the outer query, at the WHERE marker, so it can narrow these rows but never
// bring back code 1. No condition follows that marker at the start.
class CortesList : public TF_EntryGrid5 {
public:
    CortesList() {
        setWindowTitle("Cortes");
        MainTable->setSql(
            QStringList{"select * from (select codigo, descricao, valor, data from norda_pcp.teste_corte"
                        " where codigo >= :minimo) lista",
                        "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY codigo"});
        MainTable->setParam("minimo", 5);
    }
};

class FilterDialogTest : public ::testing::Test {
protected:
    // The session has to be attached before the tables are opened. The form is not shown in these
    // tests, so both the list and its criteria table are opened by hand.
    void SetUp() override {
        test::createCortes(db);
        session = db.connect();
        database.attach(session);
        // The default locale belongs to the whole process, so the current one is kept here and put
        // back in TearDown.
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        list.MainTable->open();
        list.Q_Criterio_Filtro2->open();
    }
    void TearDown() override { QLocale::setDefault(saved); }

    // The next filter dialog: `actions` edit its criteria; `result` closes it.
    void whenShown(std::function<void(TF_FiltroGlobal2&)> actions, int result = QDialog::Accepted) {
        msgs.dialogs.push_back([actions = std::move(actions), result](QDialog* d) {
            actions(*static_cast<TF_FiltroGlobal2*>(d));
            return result;
        });
    }
    // Adds one posted criterion as a user would: the insert button starts a row with default
    // values, and these are then overwritten. The connector is E unless given.
    static void criterion(TF_FiltroGlobal2& d, const QString& campo, const QString& op, const QString& v1,
                          const QString& v2 = QString(), const QString& conector = "E") {
        d.B_Insere->click();
        Dataset& c = *d.Q_Criterio;
        c.setValue("conector", conector);
        c.setValue("campo", campo);
        c.setValue("operador", op);
        c.setValue("valor1", v1);
        c.setValue("valor2", v2);
        c.post();
    }
    // Gives the codes in the table's current order, so one comparison checks both the filter and
    // the ordering.
    QList<long long> codes() const {
        QList<long long> l;
        for (int r = 0; r < list.MainTable->recordCount(); ++r) l << list.MainTable->valueAt(r, "codigo").toLongLong();
        return l;
    }

    test::TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
    test::ScriptedMessages msgs;
    QLocale saved;
    // Declared last and therefore destroyed first, while the database, session and messages it
    // uses still exist.
    CortesList list;
};

}  // namespace

TEST_F(FilterDialogTest, FilterKeepsParametersOrderingAndCriteriaBetweenUses) {
    ASSERT_EQ(codes(), (QList<long long>{5, 10, 12, 49, 100}));
    whenShown([](TF_FiltroGlobal2& d) {
        EXPECT_EQ(d.windowTitle(), "Filtro");
        EXPECT_TRUE(d.Q_Criterio->isEmpty());
        d.B_Insere->click();
        Dataset& c = *d.Q_Criterio;
        EXPECT_EQ(c.value("conector").toString().trimmed(), "E");
        EXPECT_EQ(c.value("operador").toString().trimmed(), "IGUAL");
        EXPECT_EQ(c.value("campo").toString().trimmed(), "CODIGO") << "the first field of the list";
        // DENTRO takes a comma-separated list. Of 1, 5, 10 and 49 the list shows the last three,
        // since 1 is below :minimo.
        c.setValue("operador", "DENTRO");
        c.setValue("valor1", "1,5,10,49");
        c.post();
    });
    list.B_Filtro->click();
    EXPECT_EQ(codes(), (QList<long long>{5, 10, 49})) << "1 stays out: the list's own parameter holds";
    ASSERT_EQ(list.Q_Criterio_Filtro2->recordCount(), 1);
    EXPECT_EQ(list.Q_Criterio_Filtro2->valueAt(0, "valor1").toString(), "1,5,10,49");

    // A title click, then the same criteria edited in a second use.
    ordenaPorCampo(*list.MainTable, "descricao", "DESC");
    whenShown([](TF_FiltroGlobal2& d) {
        Dataset& c = *d.Q_Criterio;
        // A failure here leaves only this callback, not the test; the dialog still closes with its
        // scripted result.
        ASSERT_EQ(c.recordCount(), 1);
        EXPECT_EQ(c.value("operador").toString(), "DENTRO");
        // Changes the kept row instead of inserting one, so the count stays at one criterion.
        c.edit();
        c.setValue("operador", "MAIOR");
        c.setValue("valor1", "10");
        c.post();
    });
    list.B_Filtro->click();
    // MAIOR is strict, so 10 itself is out. Compared as text, "5" would be greater than "10" and
    // code 5 would appear too; its absence shows a numeric comparison.
    EXPECT_EQ(codes(), (QList<long long>{49, 12, 100})) << "numbers compared as numbers, ordering kept";
    EXPECT_EQ(list.MainTable->sql().last(), "ORDER BY \"descricao\" DESC");
    // The second filter has to replace the first; a second marker would mean that they pile up.
    EXPECT_EQ(list.MainTable->sql().count("/* Clausula WHERE */"), 1);
    EXPECT_EQ(list.Q_Criterio_Filtro2->valueAt(0, "operador").toString(), "MAIOR");
    EXPECT_TRUE(msgs.shown.isEmpty());

    // No criteria left: the previous filter goes, the ordering stays.
    whenShown([](TF_FiltroGlobal2& d) { d.B_Exclui->click(); });
    list.B_Filtro->click();
    EXPECT_EQ(codes(), (QList<long long>{49, 5, 10, 12, 100}));
    EXPECT_FALSE(list.MainTable->sql().join('\n').contains("filtro_criterio"));
    EXPECT_TRUE(list.Q_Criterio_Filtro2->isEmpty());
}

TEST_F(FilterDialogTest, CancelChangesNothing) {
    whenShown([](TF_FiltroGlobal2& d) { criterion(d, "codigo", "IGUAL", "5"); });
    list.B_Filtro->click();
    // Taken after an accepted filter, so the cancelled dialog has both a query and a criterion
    // that it could damage.
    const QStringList sql = list.MainTable->sql();
    whenShown(
        [](TF_FiltroGlobal2& d) {
            // If these edits were applied, only the criterion for 10 would remain and the list
            // would show 10 instead of 5.
            criterion(d, "codigo", "IGUAL", "10", "", "OU");
            d.Q_Criterio->first();
            d.Q_Criterio->deleteRecord();
        },
        QDialog::Rejected);
    list.B_Filtro->click();
    EXPECT_EQ(list.MainTable->sql(), sql);
    EXPECT_EQ(codes(), QList<long long>{5});
    ASSERT_EQ(list.Q_Criterio_Filtro2->recordCount(), 1);
    EXPECT_EQ(list.Q_Criterio_Filtro2->valueAt(0, "valor1").toString(), "5");
}

TEST_F(FilterDialogTest, RefusedCriteriaLeaveTheListAsItWas) {
    const struct {
        const char* name;
        const char* campo;
        const char* op;
        const char* valor;
        const char* message;
    } cases[] = {
        {"invalid date", "data", "IGUAL", "31/02/2026", "Data Inválida!\nFormato válido : DD/MM/AAAA"},
        {"letters for a number", "codigo", "MAIOR", "abc", "Erro no Critério de Seleção!"},
        {"range with letters", "valor", "ENTRE", "x", "Erro no Critério de Seleção!"},
    };
    // Gives the list a working filter to fall back on: below 49 leaves 5, 10 and 12. Each case
    // then adds its bad row to this criterion, so a count of 1 afterwards means the bad row was
    // dropped.
    whenShown([](TF_FiltroGlobal2& d) { criterion(d, "codigo", "MENOR", "49"); });
    list.B_Filtro->click();
    const QStringList sql = list.MainTable->sql();
    // The refused test must not spoil an open transaction either.
    session->begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the count of one message valid for each case on its own.
        msgs.clear();
        // Capturing the case by reference works because the dialog runs within the click below, in
        // the same pass of the loop.
        whenShown([&](TF_FiltroGlobal2& d) {
            criterion(d, QString::fromUtf8(c.campo), QString::fromUtf8(c.op), QString::fromUtf8(c.valor));
        });
        list.B_Filtro->click();
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Error);
        EXPECT_EQ(list.MainTable->sql(), sql);
        EXPECT_EQ(codes(), (QList<long long>{5, 10, 12}));
        EXPECT_EQ(list.Q_Criterio_Filtro2->recordCount(), 1) << "the refused criteria are not kept";
    }
    // PostgreSQL refuses every statement in a transaction after one has failed, until a rollback.
    // This query therefore succeeds only if the refused criteria left no failed statement behind
    // in the open transaction.
    EXPECT_EQ(session->scalar("select 1").toInt(), 1) << "the transaction is still usable";
    session->rollback();
}

TEST_F(FilterDialogTest, OperatorRulesOfTheCriterionControls) {
    whenShown([](TF_FiltroGlobal2& d) {
        // ENTRE needs both values, so both are editable at first. The values then go from 1 and 2
        // to 1 and null under MAIOR, and to null and null under NULO.
        criterion(d, "valor", "ENTRE", "1", "2");
        EXPECT_TRUE(d.Valor1Editavel());
        EXPECT_TRUE(d.Valor2Editavel());
        // The helper has already posted the row, so it must be put back into edit mode before its
        // fields change.
        d.Q_Criterio->edit();
        d.Q_Criterio->setValue("operador", "MAIOR");
        // Writing the field does not stand for a choice in the combo box, so the change handler is
        // called directly; it clears the values that the new operator does not use.
        d.DBComboBox2Change("MAIOR");
        EXPECT_EQ(d.Q_Criterio->value("valor1").toString(), "1");
        EXPECT_TRUE(d.Q_Criterio->value("valor2").isNull());
        EXPECT_FALSE(d.Valor2Editavel());
        d.Q_Criterio->setValue("operador", "NULO");
        d.DBComboBox2Change("NULO");
        EXPECT_TRUE(d.Q_Criterio->value("valor1").isNull());
        EXPECT_FALSE(d.Valor1Editavel());
        d.Q_Criterio->post();
    });
    list.B_Filtro->click();
    // Only code 10 has a null valor among the rows that :minimo lets through.
    EXPECT_EQ(codes(), QList<long long>{10});
}
