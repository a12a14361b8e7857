// The order form's items tab and the item dialog, opened from the scheduling
// list on a copy of the demo plant as a planner opens them: adding an item
// (saved with its inputs in one go), a refused save that writes nothing, a
// released order's item shown without a write or a question, and delete.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/dataset.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheItem.h"
#include "framework/dataset_model.h"
#include "framework/grouped_grid_view.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "platform/db_error.h"
#include "order/rules/insumos_rules.h"
#include "platform/result.h"
#include "order/itens_fixture.h"

namespace pp::test {
namespace {

TEST_F(ItensFormTest, GridListsTheItemsWithTheirBalance) {
    abreOrdem(1, ordem, [&] {
        Dataset& q = *form->Q_ItemTabelaPCP;
        ASSERT_EQ(q.recordCount(), 3);
        // Products are looked up by code and not by position, so the checks do not depend on the
        // order of the grid. The ASSERT below stops the actions if the product is missing, before
        // its row number is used.
        const int r = q.findRow("CODIGO_PRODUTO", {2003});
        ASSERT_GE(r, 0);
        EXPECT_EQ(q.valueAt(r, "ID_ORDEM_VENDA").toLongLong(), 5003);
        EXPECT_DOUBLE_EQ(q.valueAt(r, "TOTAL_ALOCAR").toDouble(), 24000);
        // The balance is compared with the row's own allocated total, so the check holds whatever
        // quantity other orders have taken of the 24000.
        EXPECT_DOUBLE_EQ(q.valueAt(r, "SALDO_CONTRATO").toDouble(),
                         24000 - q.valueAt(r, "TOTAL_ALOCADO").toDouble());
        // The label printed for product 2002 is also what makes the delete test refuse this item.
        EXPECT_EQ(q.valueAt(q.findRow("CODIGO_PRODUTO", {2002}), "QTDE_ETIQUETA_INTERNA").toInt(), 1);
        EXPECT_EQ(q.valueAt(r, "UNIDADE_MEDIDA").toString(), "KG");
        EXPECT_TRUE(form->b_addItem->isEnabled());
    });
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

// Line 1 has production stages: the items sit under their process, and the
// selection buttons mark items only.
TEST_F(ItensFormTest, GridGroupsTheItemsByProcessAndMarksItemsOnly) {
    abreOrdem(1, ordem, [&] {
        Dataset& q = *form->Q_ItemTabelaPCP;
        GroupedDatasetModel* g = form->cxGridItensAgrupado;
        ASSERT_EQ(q.recordCount(), 3);
        ASSERT_EQ(g->rowCount(), 5);  // two processes, three items
        EXPECT_EQ(g->rowKind(0), GroupedDatasetModel::RowKind::GroupHeader);
        EXPECT_TRUE(g->index(0, 0).data().toString().startsWith("Processo: ")) << g->index(0, 0).data().toString().toStdString();
        int titulos = 0;
        QString anterior;
        // Rows of the grouped grid include the titles, so they are not record numbers of the
        // dataset: sourceRow translates an item row before it is read. Title rows are counted and
        // skipped.
        for (int r = 0; r < g->rowCount(); ++r) {
            if (g->rowKind(r) == GroupedDatasetModel::RowKind::GroupHeader) {
                ++titulos;
                continue;
            }
            const QString processo = q.valueAt(g->sourceRow(r), "DESCRICAO_PROCESSO").toString();
            // Process names may repeat but must not go back, which keeps the items of a process
            // together under one title. The first item has nothing to be compared with.
            if (!anterior.isEmpty()) EXPECT_LE(anterior, processo);
            anterior = processo;
        }
        EXPECT_EQ(titulos, 2);
        form->btnSelecionarTodosItens->click();
        // Three and not five: the two title rows are never part of the selection. Inverting it
        // gives none, and inverting again gives the three items back.
        EXPECT_EQ(q.selectedRows().size(), 3);
        form->btnInverterSelecaoItens->click();
        EXPECT_TRUE(q.selectedRows().isEmpty());
        form->btnInverterSelecaoItens->click();
        EXPECT_EQ(q.selectedRows().size(), 3);
        form->btnLimparSelecaoItens->click();
        EXPECT_TRUE(q.selectedRows().isEmpty());
        // The sales-order cell carries its search button.
        EXPECT_TRUE(static_cast<bool>(
            form->cxGridItens->columnButton(form->cxGridItensDBTableView1->columnOf("ID_ORDEM_VENDA"))));
    });
    // Line 7 has no stages: no title rows.
    const long long suinos =
        dbValue("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = 'Desossa Suínos - distribuição'").toLongLong();
    // Without stages the grouped model passes the rows through one to one, and row 0 is already an
    // item.
    abreOrdem(7, suinos, [&] {
        EXPECT_EQ(form->cxGridItensAgrupado->rowCount(), form->Q_ItemTabelaPCP->recordCount());
        EXPECT_EQ(form->cxGridItensAgrupado->rowKind(0), GroupedDatasetModel::RowKind::Data);
    });
}

TEST_F(ItensFormTest, AddedItemIsSavedWithTheOrdersInputs) {
    // Taken before the form opens, so that both the refused and the accepted save can be measured
    // against it.
    const int antes = itens();
    // The line computes the order's own inputs (not into a closure).
    db.admin()->exec("UPDATE norda_pcp.linha_producao SET permite_fechar_op_elaboracao = 0 WHERE id_linha_producao = 1");
    abreOrdem(1, ordem, [&] {
        // Queued before b_addItemClick at the end of this block, which opens the dialog; the steps
        // below run inside that click.
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
            Dataset& q = *d.MainTable;
            ASSERT_EQ(q.state(), DatasetState::Insert);
            // A new item starts with this quantity already filled in, so the refusal below needs
            // an explicit 0.
            EXPECT_DOUBLE_EQ(q.value("QUANTIDADE_PRODUZIR").toDouble(), 999999999);
            // A refused save writes nothing and keeps what was typed.
            q.setValue("QUANTIDADE_PRODUZIR", 0);
            EXPECT_TRUE(recusa([&] { d.B_GravaClick(); }));
            ASSERT_FALSE(msgs.shown.isEmpty());
            EXPECT_EQ(msgs.shown.last().text, "Atenção! Informe valor maior que zero no campo \"Quantidade a Produzir\"!");
            EXPECT_EQ(msgs.shown.last().caption, "Atenção");
            // The dataset stays in Insert after the refusal, which lets the same dialog go on to a
            // valid save without being opened again.
            EXPECT_EQ(q.state(), DatasetState::Insert);
            EXPECT_EQ(itens(), antes);
            // Picanha with its sheet.
            q.setValue("CODIGO_PRODUTO", 2001);
            q.setValue("SEQUENCIAL_PRODUTO", 12001);
            q.setValue("NUMERO_LOTE", 1);
            q.setValue("ID_PROCESSO", 3);
            q.setValue("ID_IDIOMA", 1);
            q.setValue("ID_LAYOUT_EXP", 1);
            q.setValue("LIMITE_MINIMO_PESO", 18);
            q.setValue("LIMITE_MAXIMO_PESO", 22);
            q.setValue("PRIORIDADE_PRODUCAO", 2);
            q.setValue("QUANTIDADE_PRODUZIR", 250);
            // Drops the message of the refusal above, so the check after the save sees only what
            // the save itself shows.
            msgs.clear();
            d.B_GravaClick();
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
        });
        // The call is wrapped although no refusal is expected: an EAbort then fails this line with
        // the messages shown, and does not escape from the handler.
        EXPECT_FALSE(recusa([&] { form->b_addItemClick(); })) << msgs.texts().join("; ").toStdString();
    });
    EXPECT_EQ(itens(), antes + 1);
    // The inputs follow the save: Picanha's sheet packs it.
    EXPECT_GT(dbValue("SELECT count(*) FROM norda_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = :o"
                      " AND sequencial_produto = 12001",
                      {{"o", ordem}})
                  .toInt(),
              0);
}

TEST_F(ItensFormTest, ReleasedOrdersItemIsShownWithoutWritesOrQuestions) {
    // Released before the form opens, because the dialog must find the order in this state when it
    // decides what may be edited.
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET liberado = 1 WHERE id_tabela_pcp = :o", {{"o", ordem}});
    // The state of the items is kept as text and compared after closing, so a write to what it
    // covers is noticed even if no message appears.
    const QString antes = estadoItens();
    abreOrdem(1, ordem, [&] {
        Dataset& q = *form->Q_ItemTabelaPCP;
        ASSERT_TRUE(q.locate("CODIGO_PRODUTO", 2003));
        // Messages from opening the order are left out; the check at the end is about the item
        // dialog alone.
        msgs.clear();
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
            EXPECT_TRUE(d.vDesabilitaTodosCamposParaEdicao);
            // The field may be locked either way, disabled or read-only; only one that is enabled
            // and writable at the same time fails.
            EXPECT_FALSE(d.DBEdit12->isEnabled() && !d.DBEdit12->isReadOnly());
            EXPECT_FALSE(d.DBEdit4->isEnabled() && !d.DBEdit4->isReadOnly());
            EXPECT_TRUE(d.B_Sair->isEnabled());
        });
        form->b_modificaItemClick();
        // The form's own dataset must not be left in edit state after the dialog closes, or a
        // later step could write the row.
        EXPECT_FALSE(q.editing());
    });
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    EXPECT_EQ(estadoItens(), antes);
}

TEST_F(ItensFormTest, DeleteOfSelectedItems) {
    abreOrdem(1, ordem, [&] {
        Dataset& q = *form->Q_ItemTabelaPCP;
        // Nothing selected.
        q.clearSelection();
        EXPECT_TRUE(recusa([&] { form->b_excluiItemClick(); }));
        EXPECT_EQ(msgs.shown.last().text, "É necessário selecionar o(s) item(s) a ser(em) excluídos!");
        // The item with a printed internal label refuses the whole delete.
        q.selectRow(q.bookmarkAt(q.findRow("CODIGO_PRODUTO", {2002})));
        // 2001 can be deleted on its own, as the last step shows, so the refusal comes from 2002
        // and covers the whole selection.
        q.selectRow(q.bookmarkAt(q.findRow("CODIGO_PRODUTO", {2001})));
        msgs.answers = {MsgResult::Yes};
        EXPECT_TRUE(recusa([&] { form->b_excluiItemClick(); }));
        EXPECT_EQ(msgs.shown.last().text, " Exclusão não permitida, existem etiquetas internas impressas!");
        EXPECT_EQ(itens(), 3);
        // "Não" deletes nothing.
        q.clearSelection();
        q.selectRow(q.bookmarkAt(q.findRow("CODIGO_PRODUTO", {2001})));
        msgs.answers = {MsgResult::No};
        // A No returns without an EAbort, so the call needs no recusa; the three items are still
        // stored.
        form->b_excluiItemClick();
        EXPECT_EQ(itens(), 3);
        q.selectRow(q.bookmarkAt(q.findRow("CODIGO_PRODUTO", {2001})));
        msgs.answers = {MsgResult::Yes};
        form->b_excluiItemClick();
        EXPECT_EQ(itens(), 2);
        // The table and the grid are checked separately: the grid has to drop the deleted row
        // without the form being opened again.
        EXPECT_EQ(q.recordCount(), 2);
    });
}

// On lines 2, 5 and 7 an item of an open order is changed through every tab
// of the dialog and saved as a planner does; the inputs follow each save.
TEST_F(ItensFormTest, ItemsEditedThroughEveryTabOnOtherLines) {
    // Each pass opens a different order with a new form. The trace below adds the line number to a
    // failure message, since the checks are the same for all three.
    for (long long linha : {2LL, 5LL, 7LL}) {
        SCOPED_TRACE("line " + std::to_string(linha));
        // Picks an item that is free to change: open and not released, with no sales order, no
        // entry lot, no printed internal label and no running hours. Orders of today come first,
        // since false sorts before true, then the nearest date on either side; the ids break ties
        // and make the choice repeatable.
        const db::Result r = db.admin()->exec(
            "SELECT t.id_tabela_pcp, i.id_item_tabela_pcp, i.quantidade_produzir FROM norda_pcp.tabela_pcp t"
            "  JOIN norda_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp"
            " WHERE t.id_linha_producao = :l AND t.situacao = 'A' AND coalesce(t.liberado, 0) = 0 AND t.operacao = 'P'"
            "   AND i.id_ordem_venda IS NULL AND t.id_ordem_venda IS NULL"
            "   AND NOT EXISTS (SELECT 1 FROM norda_pcp.lote_entrada le WHERE le.id_item_tabela_pcp = i.id_item_tabela_pcp)"
            "   AND NOT EXISTS (SELECT 1 FROM norda_pcp.impressao_etiqueta_interna e"
            "                    WHERE e.id_item_tabela_pcp = i.id_item_tabela_pcp)"
            "   AND NOT EXISTS (SELECT 1 FROM norda_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp = t.id_tabela_pcp"
            "                    AND h.situacao = 'A' AND h.data_fim IS NULL)"
            " ORDER BY t.data_programacao::date <> current_date, abs(t.data_programacao::date - current_date),"
            "          t.id_tabela_pcp, i.id_item_tabela_pcp LIMIT 1",
            {{"l", linha}});
        // A line without such an item ends the whole test here, as the values below could not be
        // read.
        ASSERT_EQ(r.rowCount(), 1);
        const long long op = r.value(0, 0).toLongLong(), id = r.value(0, 1).toLongLong();
        // Ten more than stored, so the save has a real change to write and the new value can be
        // told from the old one.
        const double quantidade = r.value(0, 2).toDouble() + 10;
        // Inputs computed before are dropped: the save must bring them back.
        db.admin()->exec("DELETE FROM norda_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = :o AND origem <> 'M'", {{"o", op}});
        abreOrdem(linha, op, [&] {
            Dataset& q = *form->Q_ItemTabelaPCP;
            ASSERT_TRUE(q.locate("ID_ITEM_TABELA_PCP", id));
            noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
                Dataset& item = *d.MainTable;
                ASSERT_EQ(item.state(), DatasetState::Edit);
                EXPECT_FALSE(d.vDesabilitaTodosCamposParaEdicao);
                item.setValue("QUANTIDADE_PRODUZIR", quantidade);                    // top
                // A null priority also reads as 0 here, so an item stored without one gets 50,
                // while a value already set is kept.
                if (item.value("PRIORIDADE_PRODUCAO").toInt() == 0) item.setValue("PRIORIDADE_PRODUCAO", 50);
                // isVisibleTo asks whether the panel would show within the dialog, so the stage is
                // filled in only on lines that present it.
                if (item.value("ID_PROCESSO").isNull() && d.pnlProcesso->isVisibleTo(&d)) {
                    escreveNoCampo(d.edtProcesso, "7");  // the first stage of the line
                    executaSaida(d.edtProcesso);
                }
                d.PageControl1->setCurrentIndex(0);
                item.setValue("OBSERVACAO", "Revisado pelo planejador");              // "&Detalhes"
                d.PageControl1->setCurrentIndex(1);
                item.setValue("DIAS_CONGELAMENTO", 12);                               // "&Parâmetros Adicionais"
                // limits the order's lines were programmed without
                for (const auto& [campo, v] : {std::pair{"QTD_MINIMA_PECAS", 1}, std::pair{"QTD_MAXIMA_PECAS", 999},
                                               std::pair{"LIMITE_MINIMO_PESO", 1}, std::pair{"LIMITE_MAXIMO_PESO", 99}})
                    if (item.value(campo).toDouble() == 0) item.setValue(campo, v);
                d.PageControl1->setCurrentIndex(2);
                // Written into the field and then left, as a user would do it, because the exit
                // looks up the description that is checked below.
                escreveNoCampo(d.lfIdioma->edtCodigo, "1");                          // "&Layout Etiquetas"
                executaSaida(d.lfIdioma->edtCodigo);
                if (item.value("ID_LAYOUT_EXP").isNull()) {
                    escreveNoCampo(d.lfLayoutPadrao->edtCodigo, "1");
                    executaSaida(d.lfLayoutPadrao->edtCodigo);
                }
                EXPECT_FALSE(item.value("DESCRICAO_IDIOMA").toString().isEmpty());
                msgs.clear();
                d.B_GravaClick();
                EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
            });
            EXPECT_FALSE(recusa([&] { form->b_modificaItemClick(); })) << msgs.texts().join("; ").toStdString();
        });
        const db::Result salvo = db.admin()->exec(
            "SELECT quantidade_produzir, observacao, dias_congelamento FROM norda_pcp.item_tabela_pcp"
            " WHERE id_item_tabela_pcp = :i",
            {{"i", id}});
        // Read back from the table by item id, so the values from the top, the first tab and the
        // second tab are all proven to be stored.
        EXPECT_DOUBLE_EQ(salvo.value(0, 0).toDouble(), quantidade);
        EXPECT_EQ(salvo.value(0, 1).toString(), "Revisado pelo planejador");
        EXPECT_EQ(salvo.value(0, 2).toInt(), 12);
        // The inputs are what a recompute gives now.
        auto insumos = [&] {
            // Lists material and planned consumption in a fixed order, so equal inputs give equal
            // texts. An order without inputs gives an empty text and not null.
            return dbValue("SELECT coalesce(string_agg(codigo_material || ':' || consumo_previsto, ','"
                           " ORDER BY codigo_material, consumo_previsto), '') FROM norda_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = :o",
                           {{"o", op}})
                .toString();
        };
        const QString depois = insumos();
        // The prefix still names the rules namespace although a local lambda is also called
        // insumos, because a variable is ignored in a name before `::`. The text in `depois` has
        // to be taken before this call, which rewrites the rows.
        insumos::recalculaInsumos(*db.admin(), op, 0);
        // The computed rows were deleted before the form opened, so an input that the save failed
        // to bring back would show up as a difference here.
        EXPECT_EQ(depois, insumos());
    }
}

// Line 7's company distributes its sales orders' production: 6,000 of
// Lombo on 5006 for company 2, 3,000 of them scheduled on other orders. A
// quantity above the distribution, then one above the balance, are refused
// and store nothing; within it the balance follows the save.
TEST_F(ItensFormTest, DistributedSalesOrderRefusesAboveItsShareAndShowsTheBalance) {
    const long long op =
        dbValue("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = 'Desossa Suínos - distribuição'").toLongLong();
    db.admin()->exec("UPDATE norda_ven.item_distribuicao_producao SET quantidade = 6000"
                     " WHERE id_ordem_venda = 5006 AND codigo_empresa = 2 AND sequencial_produto = 12601");
    // The total allocated includes the 1000 of this order itself: 4000 - 1000 leaves the 3000
    // scheduled on other orders, on which the numbers below rest.
    const double outros = dbValue("SELECT pkg_ordem_venda.total_alocado(5006, 12601, 2)").toDouble() - 1000;
    ASSERT_DOUBLE_EQ(outros, 3000);
    // A hash over all columns of the order's items, in a fixed order, so a change to any of them
    // by a refused save is noticed.
    const QString antes = dbValue("SELECT md5(string_agg(t::text, '|' ORDER BY id_item_tabela_pcp))"
                                  " FROM norda_pcp.item_tabela_pcp t WHERE id_tabela_pcp = :o",
                                  {{"o", op}})
                              .toString();
    abreOrdem(7, op, [&] {
        Dataset& q = *form->Q_ItemTabelaPCP;
        ASSERT_TRUE(q.locate("CODIGO_PRODUTO", 2601));
        EXPECT_DOUBLE_EQ(q.value("TOTAL_ALOCAR").toDouble(), 6000);
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
            Dataset& item = *d.MainTable;
            // 7000 is above the 6000 distributed and is refused by that check first. 3500 is
            // within it, but 3000 + 3500 = 6500 goes beyond the 6000, with 6000 - 3000 = 3000
            // still to be scheduled.
            const struct {
                double quantidade;
                const char* recusa;
            } casos[] = {
                {7000, "A quantidade distribuida na Ordem de Venda (6000) é menor do que a quantidade a produzir informada(7000)"},
                {3500, "A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!\rProgramado: 6500"
                       " A Programar: 3000"},
            };
            for (const auto& c : casos) {
                item.setValue("QUANTIDADE_PRODUZIR", c.quantidade);
                msgs.clear();
                EXPECT_TRUE(recusa([&] { d.B_GravaClick(); }));
                ASSERT_FALSE(msgs.shown.isEmpty());
                EXPECT_EQ(msgs.shown.last().text, c.recusa);
                // The item stays in edit after each refusal, so the next quantity is tried in the
                // same dialog.
                EXPECT_EQ(item.state(), DatasetState::Edit);
            }
            EXPECT_EQ(dbValue("SELECT md5(string_agg(t::text, '|' ORDER BY id_item_tabela_pcp))"
                              " FROM norda_pcp.item_tabela_pcp t WHERE id_tabela_pcp = :o",
                              {{"o", op}})
                          .toString(),
                      antes);
            // 3000 + 2500 = 5500 is within the 6000, so this save goes through.
            item.setValue("QUANTIDADE_PRODUZIR", 2500);
            msgs.clear();
            EXPECT_FALSE(recusa([&] { d.B_GravaClick(); })) << msgs.texts().join("; ").toStdString();
        });
        form->b_modificaItemClick();
        // Located again before reading, because the save may have reloaded the dataset and moved
        // its current row.
        ASSERT_TRUE(q.locate("CODIGO_PRODUTO", 2601));
        EXPECT_DOUBLE_EQ(q.value("TOTAL_ALOCADO").toDouble(), 5500);
        // What is left of the distribution: 6000 - 5500 = 500.
        EXPECT_DOUBLE_EQ(q.value("SALDO_CONTRATO").toDouble(), 500);
    });
    EXPECT_DOUBLE_EQ(dbValue("SELECT quantidade_produzir FROM norda_pcp.item_tabela_pcp i JOIN norda_ven.produto p"
                             " ON p.sequencial_produto = i.sequencial_produto WHERE i.id_tabela_pcp = :o"
                             " AND p.codigo_produto = 2601",
                             {{"o", op}})
                         .toDouble(),
                     2500);
}

}  // namespace
}  // namespace pp::test
