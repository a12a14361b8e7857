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
#include "framework/data_grid_view.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "platform/db_error.h"
#include "scheduling/lista_fixture.h"

namespace pp::test {
namespace {

class ItensFormTest : public ListaOrdensFixture {
protected:
    void SetUp() override {
        ListaOrdensFixture::SetUp();
        ordem = dbValue("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = 'Desossa - itens'").toLongLong();
    }
    // The order form on the order, with `acoes` run while it shows.
    void abreOrdem(long long linha, long long id, std::function<void()> acoes) {
        msgs.clear();
        lista = abreLista();
        selecionaLinha(*lista, linha);
        lista->PageControl1->setCurrentWidget(lista->TabProgramada);
        lista->B_LocalizaClick();
        ASSERT_TRUE(lista->MainTable->locate("ID_TABELA_PCP", id)) << id;
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        msgs.dialogs.push_back([this, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            if (d == form) {
                form->PageControl1->setCurrentWidget(form->TabItensProduzir);
                acoes();
            }
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
        lista->B_AlteraClick();
    }
    // The next item dialog: `acoes` run on it.
    void noDialogo(std::function<void(TF_ProgramacaoOrdemProducaoDetalheItem&)> acoes) {
        msgs.dialogs.push_back([acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            acoes(*static_cast<TF_ProgramacaoOrdemProducaoDetalheItem*>(d));
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
    }
    int itens() { return dbValue("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o", {{"o", ordem}}).toInt(); }
    QString estadoItens() {
        return dbValue("SELECT md5(string_agg(t::text, '|' ORDER BY id_item_tabela_pcp)) FROM norda_pcp.item_tabela_pcp t"
                       " WHERE id_tabela_pcp = :o",
                       {{"o", ordem}})
            .toString();
    }
    static bool recusa(const std::function<void()>& f) {
        try {
            f();
        } catch (const EAbort&) {
            return true;
        }
        return false;
    }

    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
    long long ordem = 0;
};

TEST_F(ItensFormTest, GridListsTheItemsWithTheirBalance) {
    abreOrdem(1, ordem, [&] {
        Dataset& q = *form->Q_ItemTabelaPCP;
        ASSERT_EQ(q.recordCount(), 3);
        const int r = q.findRow("CODIGO_PRODUTO", {2003});
        ASSERT_GE(r, 0);
        EXPECT_EQ(q.valueAt(r, "ID_ORDEM_VENDA").toLongLong(), 5003);
        EXPECT_DOUBLE_EQ(q.valueAt(r, "TOTAL_ALOCAR").toDouble(), 24000);
        EXPECT_DOUBLE_EQ(q.valueAt(r, "SALDO_CONTRATO").toDouble(),
                         24000 - q.valueAt(r, "TOTAL_ALOCADO").toDouble());
        EXPECT_EQ(q.valueAt(q.findRow("CODIGO_PRODUTO", {2002}), "QTDE_ETIQUETA_INTERNA").toInt(), 1);
        EXPECT_EQ(q.valueAt(r, "UNIDADE_MEDIDA").toString(), "KG");
        EXPECT_TRUE(form->b_addItem->isEnabled());
    });
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

TEST_F(ItensFormTest, AddedItemIsSavedWithTheOrdersInputs) {
    const int antes = itens();
    // The line computes the order's own inputs (not into a closure).
    db.admin()->exec("UPDATE norda_pcp.linha_producao SET permite_fechar_op_elaboracao = 0 WHERE id_linha_producao = 1");
    abreOrdem(1, ordem, [&] {
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
            Dataset& q = *d.MainTable;
            ASSERT_EQ(q.state(), DatasetState::Insert);
            EXPECT_DOUBLE_EQ(q.value("QUANTIDADE_PRODUZIR").toDouble(), 999999999);
            // A refused save writes nothing and keeps what was typed.
            q.setValue("QUANTIDADE_PRODUZIR", 0);
            EXPECT_TRUE(recusa([&] { d.B_GravaClick(); }));
            ASSERT_FALSE(msgs.shown.isEmpty());
            EXPECT_EQ(msgs.shown.last().text, "Atenção! Informe valor maior que zero no campo \"Quantidade a Produzir\"!");
            EXPECT_EQ(msgs.shown.last().caption, "Atenção");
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
            msgs.clear();
            d.B_GravaClick();
            EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
        });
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
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET liberado = 1 WHERE id_tabela_pcp = :o", {{"o", ordem}});
    const QString antes = estadoItens();
    abreOrdem(1, ordem, [&] {
        Dataset& q = *form->Q_ItemTabelaPCP;
        ASSERT_TRUE(q.locate("CODIGO_PRODUTO", 2003));
        msgs.clear();
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
            EXPECT_TRUE(d.vDesabilitaTodosCamposParaEdicao);
            EXPECT_FALSE(d.DBEdit12->isEnabled() && !d.DBEdit12->isReadOnly());
            EXPECT_FALSE(d.DBEdit4->isEnabled() && !d.DBEdit4->isReadOnly());
            EXPECT_TRUE(d.B_Sair->isEnabled());
        });
        form->b_modificaItemClick();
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
        q.selectRow(q.bookmarkAt(q.findRow("CODIGO_PRODUTO", {2001})));
        msgs.answers = {MsgResult::Yes};
        EXPECT_TRUE(recusa([&] { form->b_excluiItemClick(); }));
        EXPECT_EQ(msgs.shown.last().text, " Exclusão não permitida, existem etiquetas internas impressas!");
        EXPECT_EQ(itens(), 3);
        // "Não" deletes nothing.
        q.clearSelection();
        q.selectRow(q.bookmarkAt(q.findRow("CODIGO_PRODUTO", {2001})));
        msgs.answers = {MsgResult::No};
        form->b_excluiItemClick();
        EXPECT_EQ(itens(), 3);
        q.selectRow(q.bookmarkAt(q.findRow("CODIGO_PRODUTO", {2001})));
        msgs.answers = {MsgResult::Yes};
        form->b_excluiItemClick();
        EXPECT_EQ(itens(), 2);
        EXPECT_EQ(q.recordCount(), 2);
    });
}

}  // namespace
}  // namespace pp::test
