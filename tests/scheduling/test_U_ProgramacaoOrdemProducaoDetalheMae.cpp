// Mother orders: a new mother from the list, its family and the lock of
// family and date, adding and removing related orders, the summed tabs and
// deleting a mother as one transaction.
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "core/dataset.h"
#include "core/field.h"
#include "framework/dataset_model.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db_error.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/U_ProgramacaoOrdemProducaoDetalheMae.h"
#include "scheduling/lista_fixture.h"

namespace pp {
namespace {

using test::ListaOrdensFixture;
using Mae = TF_ProgramacaoOrdemProducaoDetalheMae;

// Orders and mothers are inserted straight through the admin connection, and the form is then
// driven through the list as a user would open it. Handlers for dialogs are queued before the
// click that opens them, because the click returns only after the dialog is done.
class OrdemMaeTest : public ListaOrdensFixture {
protected:
    // Today comes from the database, the same clock that current_date uses in the inserts below,
    // so a client on another day cannot shift the expected dates.
    QDate hoje() const { return dbValue("SELECT current_date").toDate(); }
    // An order of `linha` and `familia` programmed today + `dias`.
    long long ordem(long long linha, long long familia, int dias = 3, const QVariant& mae = QVariant()) {
        // A null `mae` leaves the order free to be picked by a mother. With the default of three
        // days it falls on the same date as a mother made by mae() with its own default.
        return db.admin()
            ->scalar(
                "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, origem, descricao, id_familia,"
                " quantidade, id_linha_producao, data_programacao, prioridade, id_tabela_pcp_mae)"
                " VALUES (nextval('norda_pcp.sq_tabela_pcp'), 1, 'P', 'Ordem da mãe', :f, 10, :l,"
                " current_date + CAST(:d AS integer), 1, :m) RETURNING id_tabela_pcp",
                {{"l", linha}, {"f", familia}, {"d", dias}, {"m", mae}})
            .toLongLong();
    }
    // Returns the new mother's key. It draws on a different sequence from the orders, so a mother
    // and an order may carry the same number.
    long long mae(long long linha, long long familia, int dias = 3) {
        return db.admin()
            ->scalar(
                "INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao,"
                " id_linha_producao, data_programacao, id_familia)"
                " VALUES (nextval('norda_pcp.sq_tabela_pcp_mae'), 1, 'Mãe de teste', :l, current_date + CAST(:d AS "
                "integer), :f)"
                " RETURNING id_tabela_pcp_mae",
                {{"l", linha}, {"f", familia}, {"d", dias}})
            .toLongLong();
    }
    // The mother form on `id`, edited from the list, with `acoes` run in it.
    void editaMae(long long linha, long long id, std::function<void(Mae&)> acoes) {
        auto f = abreLista();
        selecionaLinha(*f, linha);
        // Searching from today must also reach mothers dated three days ahead, which is what most
        // callers pass; the locate below fails if it does not.
        f->cxDatePeriodo->setDate(hoje());
        f->B_LocalizaClick();
        // The list holds orders and mothers together and their numbers can coincide, so the key
        // needs TABELA_MAE = 1 to land on the mother.
        ASSERT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {id, 1}));
        // An assertion that fails inside the handler leaves only the handler. This flag makes the
        // test fail when the mother form never opened and `acoes` was therefore skipped.
        bool abriu = false;
        quandoAbrir([&](QDialog* d) {
            auto* m = qobject_cast<Mae*>(d);
            ASSERT_NE(m, nullptr);
            abriu = true;
            m->show();
            acoes(*m);
        });
        f->B_AlteraClick();
        EXPECT_TRUE(abriu);
    }
    // The next search dialog picks the row with this code (checking first
    // that `ausente` is not offered).
    void escolheNaPesquisa(long long codigo, long long ausente = -1) {
        // Captured by value, since the handler runs after this function has returned and its
        // parameters are gone.
        msgs.dialogs.push_back([=](QDialog* d) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            // A failed locate is the proof that the row is not offered. The default of -1 skips
            // this check.
            if (ausente >= 0) EXPECT_FALSE(p->Query->locate(QStringLiteral("Código"), ausente));
            EXPECT_TRUE(p->Query->locate(QStringLiteral("Código"), codigo));
            // Accepting leaves the query on the row just located, and that current row is the
            // pick.
            return int(QDialog::Accepted);
        });
    }
};

TEST_F(OrdemMaeTest, NewMotherAddsAndRemovesOrdersAndLocksFamilyAndDate) {
    // Both orders share line, family and date with the new mother. Only the existing link of the
    // second tells them apart, so nothing else can explain its absence from the pick list.
    const long long livre = ordem(1, 1);
    const long long outraMae = mae(1, 1);
    const long long deOutra = ordem(1, 1, 3, outraMae);
    auto f = abreLista();
    selecionaLinha(*f, 1);
    bool abriu = false;
    quandoAbrir([&](QDialog* d) {
        auto* m = qobject_cast<Mae*>(d);
        ASSERT_NE(m, nullptr);
        abriu = true;
        m->show();
        Dataset& t = *m->MainTable;
        ASSERT_EQ(t.state(), DatasetState::Insert);
        EXPECT_EQ(t.value("ID_LINHA_PRODUCAO").toLongLong(), 1);
        EXPECT_EQ(t.value("CODIGO_EMPRESA").toLongLong(), 1);
        EXPECT_EQ(t.value("TIPO_PROCESSO").toString(), "D");
        EXPECT_EQ(t.value("USUARIO_CRIACAO").toString(), "PLANEJADOR");
        // The key is already assigned while the record is still an unsaved insert.
        EXPECT_GE(t.value("ID_TABELA_PCP_MAE").toLongLong(), 1000);
        EXPECT_TRUE(m->DBEditFamilia->isEnabled());

        // Without date and family nothing is picked.
        t.setValue("DATA_PROGRAMACAO", QVariant());
        // The date is checked before the family: both are missing here and only the date is asked
        // for. EAbort follows the message, so the pick list never opens.
        EXPECT_THROW(m->btnAddOPClick(), EAbort);
        EXPECT_EQ(msgs.texts().last(), "É necessário informar a data de programação!");
        t.setValue("DATA_PROGRAMACAO", QDateTime(hoje().addDays(3), QTime(0, 0)));
        EXPECT_THROW(m->btnAddOPClick(), EAbort);
        EXPECT_EQ(msgs.texts().last(), "É necessário informar a Família!");

        // An unknown family (or one of another process) clears both.
        t.setValue("CODIGO_FAMILIA", 200);
        // The code is looked up when the field is left. A failed lookup empties the id and the
        // description, so no earlier family can stay behind a wrong code.
        EXPECT_THROW(m->DBEditFamiliaExit(), EAbort);
        EXPECT_EQ(msgs.texts().last(), "Atenção! Família de rendimento não cadastrada no Sistema!");
        EXPECT_TRUE(t.field("ID_FAMILIA").isNull());
        EXPECT_TRUE(t.field("DESCRICAO_FAMILIA").isNull());
        // Code and id are different values: the user types code 100 and the record stores id 1.
        t.setValue("CODIGO_FAMILIA", 100);
        m->DBEditFamiliaExit();
        EXPECT_EQ(t.value("ID_FAMILIA").toLongLong(), 1);
        EXPECT_EQ(t.value("DESCRICAO_FAMILIA").toString(), "Bovino Traseiro");

        // The pick list offers orders without a mother only; the mother is
        // stored before the link.
        escolheNaPesquisa(livre, deOutra);
        m->btnAddOPClick();
        // The mother was still an unsaved insert before the click, so finding her row now shows
        // that adding an order also stored her. The order's link could not point to her otherwise.
        const long long id = t.value("ID_TABELA_PCP_MAE").toLongLong();
        EXPECT_EQ(dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp_mae WHERE id_tabela_pcp_mae = :m", {{"m", id}})
                      .toLongLong(),
                  1);
        EXPECT_EQ(dbValue("SELECT id_tabela_pcp_mae FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :t", {{"t", livre}})
                      .toLongLong(),
                  id);
        // Picking the free order must leave the order of the other mother where it was.
        EXPECT_EQ(
            dbValue("SELECT id_tabela_pcp_mae FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :t", {{"t", deOutra}})
                .toLongLong(),
            outraMae);
        EXPECT_EQ(m->Q_OpRelacionadas->recordCount(), 1);
        // Orders are picked for a given family and date, so both stay fixed as long as one related
        // order remains.
        EXPECT_FALSE(m->DBEditFamilia->isEnabled());
        EXPECT_FALSE(m->b_familia->isEnabled());
        EXPECT_FALSE(m->DBDateProgramacao->isEnabled());
        // Storing the mother and linking the order must leave no transaction open on the session.
        EXPECT_FALSE(session->inTransaction());

        // Removing asks first; removing the last order unlocks.
        msgs.answers = {MsgResult::No};
        m->btnExcluiOPClick();
        EXPECT_EQ(m->Q_OpRelacionadas->recordCount(), 1);
        msgs.answers = {MsgResult::Yes};
        m->btnExcluiOPClick();
        EXPECT_EQ(msgs.texts().last(), "Deseja excluir o registro selecionado?");
        // Removing clears the link on the order; the order is then free for another mother.
        EXPECT_TRUE(
            dbValue("SELECT id_tabela_pcp_mae FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :t", {{"t", livre}})
                .isNull());
        EXPECT_TRUE(m->Q_OpRelacionadas->isEmpty());
        // The lock follows the number of related orders: with none left, family and date can be
        // edited again.
        EXPECT_TRUE(m->DBEditFamilia->isEnabled());
        EXPECT_TRUE(m->DBDateProgramacao->isEnabled());
        EXPECT_FALSE(session->inTransaction());
    });
    // Everything in the handler above runs inside this call, so the flag can be checked right
    // after it.
    f->btnOPMaeClick();
    EXPECT_TRUE(abriu);
}

TEST_F(OrdemMaeTest, OrderTakenMeanwhileStaysWithItsMother) {
    // The two mothers are alike in line, family and date, so the order would suit either and only
    // the moment of linking decides.
    const long long m1 = mae(1, 1), m2 = mae(1, 1);
    const long long o = ordem(1, 1);
    editaMae(1, m1, [&](Mae& m) {
        // Another user links the order while the pick list is open.
        msgs.dialogs.push_back([&](QDialog* d) {
            // The order was free when the list was read, so it is still on offer here. The admin
            // connection then gives it to the second mother before the pick is accepted.
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(d);
            EXPECT_TRUE(p->Query->locate(QStringLiteral("Código"), o));
            db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET id_tabela_pcp_mae = :m WHERE id_tabela_pcp = :t",
                             {{"m", m2}, {"t", o}});
            return int(QDialog::Accepted);
        });
        // The pick list is out of date by now, so the link may be written only if the order still
        // has no mother. Without that condition this click would take it from the second one.
        m.btnAddOPClick();
        EXPECT_TRUE(m.Q_OpRelacionadas->isEmpty());
    });
    EXPECT_EQ(
        dbValue("SELECT id_tabela_pcp_mae FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :t", {{"t", o}}).toLongLong(),
        m2);
}

TEST_F(OrdemMaeTest, RawMaterialIsSummedOverTheRelatedOrders) {
    const long long m = mae(1, 1);
    auto a = db.admin();
    // Two orders use the same raw material and the same product: 100 + 50 must give one row of
    // 150, and 1.5 + 1.5 one row of 3,000.
    for (int q : {100, 50}) {
        const long long o = ordem(1, 1, 3, m);
        a->exec(
            "INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto, quantidade, codigo_unidade_medida, sobra)"
            " VALUES (nextval('norda_pcp.sq_ordem_producao'), :t, 1, 11001, :q, 'KG', 0)",
            {{"t", o}, {"q", q}});
        a->exec(
            "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto, quantidade_produzir) VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :t, 1,"
            " 12001, 1.5)",
            {{"t", o}});
    }
    editaMae(1, m, [&](Mae& f) {
        EXPECT_EQ(f.Q_OpRelacionadas->recordCount(), 2);
        // The lock also applies on opening a mother that already has orders, not just after adding
        // one.
        EXPECT_FALSE(f.DBEditFamilia->isEnabled());
        EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabMateriaPrima)));
        EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabEscalaAbate)));
        Dataset& mp = *f.Q_MateriaPrima;
        // One row, not two: the tab groups by material across the orders.
        ASSERT_EQ(mp.recordCount(), 1);
        EXPECT_EQ(mp.value("QUANTIDADE").toDouble(), 150);
        EXPECT_EQ(mp.field("QUANTIDADE").displayText(), "150");
        // Both raw material rows were stored with a sobra of 0, and such rows do not appear here.
        EXPECT_TRUE(f.Q_Sobras->isEmpty());
        ASSERT_EQ(f.Q_ItensOP->recordCount(), 1);
        EXPECT_EQ(f.Q_ItensOP->field("QUANTIDADE_PRODUZIR").displayText(), "3,000");
        // Line 1 has production stages: the process column shows.
        EXPECT_TRUE(f.gridMateriaPrima->column(f.gridMateriaPrima->columnOf("PROCESSO")).visible);
    });
}

TEST_F(OrdemMaeTest, OffalMotherShowsTheSlaughterScheduleOfItsDay) {
    auto a = db.admin();
    // The conflict clause lets the insert pass when the family already has this material.
    a->exec(
        "INSERT INTO norda_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (3, 1003)"
        " ON CONFLICT DO NOTHING");
    // Zero days puts the mother on today, the day whose schedule is compared below.
    const long long m = mae(2, 3, 0);
    struct Caso {
        int cabecasHora;
        QTime segundo;
        int diasSegundo;
    };
    // 23 heads in the first lot: at 50 an hour the second starts 27.6 min
    // after 06:00; an empty rate counts as 1 an hour.
    for (const Caso& c : {Caso{50, QTime(6, 27, 36), 0}, Caso{0, QTime(5, 0), 1}}) {
        // At 50 an hour, 23 heads take 0.46 h, or 27 min 36 s, so the second lot starts at
        // 06:27:36. With the rate at 0 they count as 1 an hour: 23 hours after 06:00 is 05:00 on
        // the next day, hence the one day added.
        SCOPED_TRACE(c.cabecasHora);
        a->exec("UPDATE norda_pec.parametros SET cabecas_hora = :c WHERE codigo_empresa = 1", {{"c", c.cabecasHora}});
        msgs.clear();
        // The form is opened again for each rate, so the forecast is computed from the parameter
        // just stored.
        editaMae(2, m, [&](Mae& f) {
            EXPECT_FALSE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabMateriaPrima)));
            EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabEscalaAbate)));
            Dataset& e = *f.Q_EscalaAbate;
            ASSERT_EQ(e.recordCount(), 2);
            EXPECT_EQ(e.valueAt(0, "PREVISAO_INICIO").toDateTime(), QDateTime(hoje(), QTime(6, 0)));
            EXPECT_EQ(e.valueAt(1, "PREVISAO_INICIO").toDateTime(),
                      QDateTime(hoje().addDays(c.diasSegundo), c.segundo));
        });
    }
}

TEST_F(OrdemMaeTest, FailedMotherDeleteKeepsItsOrders) {
    const long long m = mae(1, 1);
    const long long o = ordem(1, 1, 3, m);
    // The trigger makes the database refuse the delete of the mother herself. Whatever was done to
    // her orders in the same operation then has to be undone as well.
    db.admin()->execScript(R"SQL(
CREATE FUNCTION norda_pcp.falha_mae() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'exclusão recusada'; END $$;
CREATE TRIGGER falha_mae BEFORE DELETE ON norda_pcp.tabela_pcp_mae
  FOR EACH ROW EXECUTE FUNCTION norda_pcp.falha_mae();
)SQL");
    auto f = abreLista();
    selecionaLinha(*f, 1);
    f->cxDatePeriodo->setDate(hoje());
    f->B_LocalizaClick();
    ASSERT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {m, 1}));
    msgs.answers = {MsgResult::Yes};
    // The database error must reach the caller; swallowing it would hide that nothing was deleted.
    EXPECT_THROW(f->B_ExcluiClick(), db::DbError);
    // The link is still there, so freeing the orders and deleting the mother stand or fall
    // together.
    EXPECT_EQ(
        dbValue("SELECT id_tabela_pcp_mae FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :t", {{"t", o}}).toLongLong(),
        m);
    EXPECT_EQ(
        dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp_mae WHERE id_tabela_pcp_mae = :m", {{"m", m}}).toLongLong(),
        1);
    // The failure path has to end its transaction too, or the next operation would start inside a
    // broken one.
    EXPECT_FALSE(session->inTransaction());
}

}  // namespace
}  // namespace pp
