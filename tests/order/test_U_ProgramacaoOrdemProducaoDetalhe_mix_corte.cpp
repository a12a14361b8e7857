// The order form's cut-mix tab on an order of the demo's cut-mix line: the
// grid, a quantity changed in place (stored, derived and committed
// together), a refused quantity, delete without a question and a refused
// delete, and the buttons following the order's state.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>

#include "core/dataset.h"
#include "framework/comandos.h"
#include "framework/dataset_model.h"
#include "order/mix_corte_fixture.h"

namespace pp::test {
namespace {

// Drives the cut-mix tab through the real form and compares what the grid shows with what the
// database holds. A test makes or picks an order, opens the form on it with abreOrdem and does its
// checks inside the lambda, while the form is up. Edits go through the grid's model into
// Q_MixCorte and are stored by a post, whereas deletes go through SpeedButton6. Stored rows are
// read back with mixes, conta and dbValue. The messages gathered in msgs are cleared between
// steps, so a count or an empty list speaks for one step alone.
class MixCorteTabTest : public MixCorteFixture {
protected:
    // Quantity of the order's derived item of a product, read by another session.
    double quantidadeItem(long long ordem, long long produto) const {
        return dbValue("SELECT quantidade_produzir FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o"
                       " AND sequencial_produto = :p",
                       {{"o", ordem}, {"p", produto}})
            .toDouble();
    }
};

TEST_F(MixCorteTabTest, QuantityChangedInTheGridIsStoredDerivedAndCommitted) {
    const long long ordem = criaOrdem();
    mix(ordem, 1, 500);
    mix(ordem, 2, 300);
    abreOrdem(ordem, [&] {
        EXPECT_EQ(form->PageControl1->currentWidget(), form->TabMixCorte);
        DatasetModel* m = form->cxGridMixCorteDBTableView1;
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Código");
        EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Programado");
        EXPECT_EQ(m->data(m->index(0, 1)).toString(), "Mix Churrasco");
        EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
        ASSERT_TRUE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
        // Taken before the change and compared after the post, to show that listing the items
        // again neither adds nor drops rows.
        const int itens = form->Q_ItemTabelaPCP->recordCount();

        // A text that is no number is not taken.
        EXPECT_FALSE(m->setData(m->index(0, 2), "muito"));
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_TRUE(msgs.shown[0].text.startsWith("'muito' não é um valor válido"));
        msgs.clear();
        // The text uses the decimal comma and has four decimals. The stored value has three, so
        // 123,4567 is expected back as 123.457.
        ASSERT_TRUE(m->setData(m->index(0, 2), "123,4567"));
        Dataset& q = *form->Q_MixCorte;
        guarded([&] { q.post(); });
        EXPECT_EQ(msgs.texts(), QStringList());
        EXPECT_FALSE(q.updatesPending());
        // Read by another session: committed, with the derived item.
        EXPECT_EQ(mixes(ordem).first().section(':', 0, 1), "1:123.457");
        // The item follows the stored quantity: 12.346 is a tenth of 123.457 at three decimals.
        EXPECT_DOUBLE_EQ(quantidadeItem(ordem, 12001), 12.346);
        EXPECT_EQ(form->Q_ItemTabelaPCP->recordCount(), itens);
        const QVariant picanha = dbValue("SELECT id_item_tabela_pcp FROM norda_pcp.item_tabela_pcp"
                                         " WHERE id_tabela_pcp = :o AND sequencial_produto = 12001",
                                         {{"o", ordem}});
        // The row is found by the id read from the database, so the check does not depend on the
        // order of the list. findRow gives a negative number when nothing matches, hence the
        // assertion before valueAt.
        const int r = form->Q_ItemTabelaPCP->findRow("ID_ITEM_TABELA_PCP", {picanha});
        ASSERT_GE(r, 0);
        EXPECT_DOUBLE_EQ(form->Q_ItemTabelaPCP->valueAt(r, "QUANTIDADE_PRODUZIR").toDouble(), 12.346)
            << "items listed again";

        // 0 or less is refused: the row stays in edit, nothing is stored.
        for (const char* texto : {"0", "-3"}) {
            SCOPED_TRACE(texto);
            msgs.clear();
            // Both texts are valid numbers, so the model takes them; the refusal comes from the
            // post, unlike 'muito', which setData itself turns down.
            ASSERT_TRUE(m->setData(m->index(1, 2), QString::fromLatin1(texto)));
            guarded([&] { q.post(); });
            EXPECT_EQ(msgs.texts(), QStringList{"Atenção! Informe a quantidade programada!"});
            EXPECT_TRUE(q.editing());
            // Leaves the edit that the refused post kept open, so the next text starts from the
            // stored 300.
            q.cancel();
        }
        EXPECT_EQ(mixes(ordem).last().section(':', 0, 1), "2:300");
    });
}

TEST_F(MixCorteTabTest, DeleteRemovesTheMixAtOnceOrKeepsItWhenRefused) {
    const long long ordem = criaOrdem();
    mix(ordem, 1, 500);
    mix(ordem, 3, 300);
    // Mix 3's raw material was already weighed.
    db.admin()->exec("INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso)"
                     " SELECT nextval('norda_pec.sq_pesagem_desossa'), id_ordem_producao, 10"
                     "  FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :o AND sequencial_produto = 11002",
                     {{"o", ordem}});
    abreOrdem(ordem, [&] {
        Dataset& q = *form->Q_MixCorte;
        // The button deletes the current row, so the cursor has to stand on mix 3 before the
        // click.
        ASSERT_TRUE(q.locate("ID_MIX_CORTE", 3));
        form->SpeedButton6->click();
        ASSERT_EQ(msgs.shown.size(), 1) << "refused with the database's message, no question";
        EXPECT_TRUE(msgs.shown[0].text.contains("Atenção! O produto 1002 da O.P."));
        EXPECT_EQ(q.recordCount(), 2) << "the row is kept";
        EXPECT_FALSE(q.updatesPending());

        msgs.clear();
        ASSERT_TRUE(q.locate("ID_MIX_CORTE", 1));
        form->SpeedButton6->click();
        EXPECT_EQ(msgs.texts(), QStringList());
        EXPECT_EQ(q.recordCount(), 1);
        EXPECT_EQ(mixes(ordem).size(), 1);
        // The two items left belong to mix 3, whose deletion was refused above.
        EXPECT_EQ(conta("item_tabela_pcp", ordem), 2) << "mix 1's items are gone";
        EXPECT_EQ(form->Q_ItemTabelaPCP->recordCount(), 2);
        EXPECT_EQ(form->Q_MateriaPrima->recordCount(), 2);

        // An empty list: nothing happens.
        db.admin()->exec("DELETE FROM norda_pec.pesagem_desossa WHERE id_ordem_producao IN"
                         " (SELECT id_ordem_producao FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :o)",
                         {{"o", ordem}});
        // Mix 3 is the one row left and therefore the current one. With its weighing gone, the
        // delete that was refused before now goes through.
        form->SpeedButton6->click();
        EXPECT_EQ(q.recordCount(), 0);
        msgs.clear();
        form->SpeedButton6->click();
        EXPECT_EQ(msgs.texts(), QStringList());
    });
    EXPECT_EQ(mixes(ordem), QStringList());
    // Neither count can be negative, so a sum of 0 proves that both tables are empty for this
    // order.
    EXPECT_EQ(conta("item_tabela_pcp", ordem) + conta("ordem_producao", ordem), 0);
}

TEST_F(MixCorteTabTest, ButtonsFollowTheOrdersState) {
    const long long encerrada = dbValue("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 30"
                                        " AND data_encerramento IS NOT NULL")
                                    .toLongLong();
    // A missing closed order would read as 0 and make the checks below meaningless, so the test
    // stops here.
    ASSERT_GT(encerrada, 0);
    abreOrdem(encerrada, [&] {
        EXPECT_EQ(form->Q_MixCorte->recordCount(), 2);
        EXPECT_FALSE(form->SpeedButton4->isEnabled());
        EXPECT_FALSE(form->SpeedButton6->isEnabled());
        DatasetModel* m = form->cxGridMixCorteDBTableView1;
        // Column 2 is the quantity that the first test edits; on a closed order the same cell must
        // be read-only.
        EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    });
    const long long ordem = criaOrdem();
    abreOrdem(ordem, [&] {
        EXPECT_TRUE(form->SpeedButton4->isEnabled());
        EXPECT_TRUE(form->SpeedButton6->isEnabled());
        EXPECT_EQ(form->SpeedButton4->toolTip(), "Inclui Mix Corte");
        EXPECT_EQ(form->SpeedButton6->toolTip(), "Exclui Mix Corte");
        EXPECT_TRUE(temHandler(form->SpeedButton4));
        EXPECT_TRUE(temHandler(form->SpeedButton6));
    });
}

}  // namespace
}  // namespace pp::test
