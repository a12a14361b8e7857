// The list's tab "Produção por encomenda" on the demo's customer orders
// (83001-83005, company 1 on line 5): the sub-tabs, programming refusals
// and the release for expedition.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include "core/dataset.h"
#include "core/marcacao_rules.h"
#include "scheduling/lista_fixture.h"

namespace pp::test {
namespace {

class ProducaoEncomendaTelaTest : public ListaOrdensFixture {
protected:
    // The visibility check has to be an EXPECT, since gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    std::unique_ptr<TF_ProgramacaoOrdemProducao> abreAba() {
        auto f = abreLista();
        selecionaLinha(*f, 5);
        EXPECT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TabProducaoEncomenda)));
        f->PageControl1->setCurrentWidget(f->TabProducaoEncomenda);
        return f;
    }
    // A missing row fails the ASSERT and leaves only this helper: the calling test runs on with
    // nothing ticked, so a later mismatch may just follow from it.
    static void marca(Dataset& ds, const char* campo, const QVariant& valor) {
        const int row = ds.findRow(QString::fromLatin1(campo), {valor});
        ASSERT_GE(row, 0) << campo << " " << valor.toString().toStdString();
        marcacao::marca(ds, row, ds.field(QStringLiteral("SELECIONADO")).index(), true);
    }
    QString situacao(long long pedido) const {
        return dbValue("SELECT situacao_producao FROM norda_ven.pedido WHERE sequencial_pedido = :p", {{"p", pedido}})
            .toString();
    }
};

TEST_F(ProducaoEncomendaTelaTest, TabStartsOnToProgrammeAndSubTabsReopen) {
    auto f = abreAba();
    EXPECT_EQ(f->pgcProducaoEncomenda->currentWidget(), f->tsPEAProgramar);
    ASSERT_TRUE(f->Q_PEAProgramar->active());
    EXPECT_GE(f->Q_PEAProgramar->findRow(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), {83001}), 0);
    EXPECT_EQ(f->Q_PEAProgramar->field(QStringLiteral("QUANTIDADE")).displayFormat(), QStringLiteral(",0.00"));

    f->pgcProducaoEncomenda->setCurrentWidget(f->tsPEEmProducao);
    ASSERT_TRUE(f->Q_PEEmProducao->active());
    EXPECT_GE(f->Q_PEEmProducao->findRow(QStringLiteral("SEQUENCIAL_PEDIDO"), {83005}), 0);
    // a change made elsewhere shows when the sub-tab is entered again
    db.admin()->exec("UPDATE norda_ven.pedido SET situacao_producao = 'FI' WHERE sequencial_pedido = 83005");
    // Qt signals nothing when the page already shown is set again, so the test passes through
    // another sub-tab to enter this one anew.
    f->pgcProducaoEncomenda->setCurrentWidget(f->tsPELiberarExpedicao);
    f->pgcProducaoEncomenda->setCurrentWidget(f->tsPEEmProducao);
    EXPECT_LT(f->Q_PEEmProducao->findRow(QStringLiteral("SEQUENCIAL_PEDIDO"), {83005}), 0);

    // leaving the tab and coming back starts on "a Programar" again
    f->PageControl1->setCurrentWidget(f->TabIndustrializados);
    f->PageControl1->setCurrentWidget(f->TabProducaoEncomenda);
    EXPECT_EQ(f->pgcProducaoEncomenda->currentWidget(), f->tsPEAProgramar);
}

TEST_F(ProducaoEncomendaTelaTest, ProgrammingRefusalsComeBeforeTheSearch) {
    auto f = abreAba();
    f->btnProgramarEncomenda->click();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Selecione pelo menos um item para programar na OP.")});
    msgs.clear();
    marca(*f->Q_PEAProgramar, "SEQUENCIAL_ITEM_PEDIDO", 83001);  // Bovino Traseiro
    marca(*f->Q_PEAProgramar, "SEQUENCIAL_ITEM_PEDIDO", 83002);  // Presuntaria
    f->btnProgramarEncomenda->click();
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Atenção! Não é permitido selecionar produtos de Famílias "
                                                       "de Rendimento diferentes")});
    EXPECT_TRUE(msgs.dialogTitles.isEmpty()) << "no search";
}

TEST_F(ProducaoEncomendaTelaTest, ExpeditionAsksOnlyForIncompleteProduction) {
    auto f = abreAba();
    f->pgcProducaoEncomenda->setCurrentWidget(f->tsPELiberarExpedicao);
    Dataset& ds = *f->Q_PELiberarExpedicao;
    ASSERT_TRUE(ds.active());

    // "Não" to the incomplete one: only the complete one goes, unasked
    marca(ds, "SEQUENCIAL_PEDIDO", 83004);
    marca(ds, "SEQUENCIAL_PEDIDO", 83005);
    // One answer is enough for two ticked orders, because 83004 is complete and raises no
    // question.
    msgs.answers = {MsgResult::No};
    f->btnLiberarExpedicao->click();
    EXPECT_EQ(msgs.texts(),
              (QStringList{QStringLiteral("Atenção! Pedido 83005 está com produção incompleta. Confirma a Liberação "
                                          "para Expedição ?"),
                           QStringLiteral("Pedido(s) 83004 liberado(s) para expedição com sucesso!")}));
    EXPECT_EQ(situacao(83004), QStringLiteral("FI"));
    EXPECT_EQ(situacao(83005), QStringLiteral("PR"));
    EXPECT_LT(ds.findRow(QStringLiteral("SEQUENCIAL_PEDIDO"), {83004}), 0) << "the tab reopened";

    // "Sim": it goes too
    msgs.clear();
    // Marking all and then inverting clears whatever ticks remain, so that 83005 is the one order
    // ticked for the second round.
    f->btnPELiberarExpedicaoMarcarTodosClick();
    f->btnPELiberarExpedicaoInverterMarcacaoClick();
    marca(ds, "SEQUENCIAL_PEDIDO", 83005);
    msgs.answers = {MsgResult::Yes};
    f->btnLiberarExpedicao->click();
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Pedido(s) 83005 liberado(s) para expedição com sucesso!"));
    EXPECT_EQ(situacao(83005), QStringLiteral("FI"));
    // The distinct states of the order's items are joined into one string, so a bare "C" means no
    // item holds another state; a mix would read like "A,C". Null states are skipped by
    // string_agg.
    EXPECT_EQ(dbValue("SELECT string_agg(DISTINCT situacao, ',') FROM norda_pcp.item_tabela_pcp"
                      " WHERE sequencial_pedido = 83005")
                  .toString(),
              QStringLiteral("C"));
}

}  // namespace
}  // namespace pp::test
