// The item dialog's tabs on the demo plant, opened from the order form as a
// planner opens them: what the show locks and takes from the raw material,
// the chamber and address exits, the destination line and process, pallet,
// tare and traceability options, the fields the product registry fixes, and
// the technical sheet's pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "core/dataset.h"
#include "core/field.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "order/itens_fixture.h"

namespace pp::test {
namespace {

class ItemDialogoTest : public ItensFormTest {
protected:
    // The dialog on the order's item of `produto` (modify), `acoes` run on it.
    void naLinha(int produto, std::function<void(TF_ProgramacaoOrdemProducaoDetalheItem&, Dataset&)> acoes) {
        abreOrdem(1, ordem, [&] {
            Dataset& q = *form->Q_ItemTabelaPCP;
            ASSERT_TRUE(q.locate("CODIGO_PRODUTO", produto));
            noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) { acoes(d, *d.MainTable); });
            form->b_modificaItemClick();
        });
    }
    static void digita(QLineEdit* campo, const QString& texto) {
        escreveNoCampo(campo, texto);
        executaSaida(campo);
    }
};

// An open line takes the raw material's slaughter date, whose field is then
// closed; the sheet shows its items, processes and unit conversions.
TEST_F(ItemDialogoTest, ShowTakesTheSlaughterDateAndShowsTheSheet) {
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp SET data_abate = NULL, rastreabilidade = NULL"
                     " WHERE id_tabela_pcp = :o",
                     {{"o", ordem}});
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset& q) {
        EXPECT_FALSE(d.vDesabilitaTodosCamposParaEdicao);
        EXPECT_EQ(q.value("DATA_ABATE").toDate(), QDate::currentDate());
        EXPECT_FALSE(q.value("RASTREABILIDADE").toString().isEmpty());
        EXPECT_FALSE(d.AdrockDBDateTimeEdit4->isEnabled());
        EXPECT_FALSE(d.DBEdit18->isEnabled());
        // Picanha's sheet.
        ASSERT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.tbFichaTecnica)));
        EXPECT_EQ(d.Q_Processo->recordCount(), 2);
        ASSERT_EQ(d.Q_Unidade->recordCount(), 1);
        EXPECT_EQ(d.Q_Unidade->field("FATOR").displayText(), "1.234,5000");
        EXPECT_TRUE(d.lblFichaTecnica->text().contains("Ficha Técnica: 2")) << d.lblFichaTecnica->text().toStdString();
        bool folha = false;
        for (QTreeWidgetItemIterator it(d.TreeList1); *it; ++it)
            if ((*it)->text(0) == "Componente sem itens") folha = (*it)->childCount() == 0;
        EXPECT_TRUE(folha);
    });
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

// Without the company's sheet setting the tab is hidden.
TEST_F(ItemDialogoTest, SheetTabHiddenWhenTheCompanyDoesNotShowIt) {
    db.admin()->exec("UPDATE norda_pcp.parametros SET exibir_fator_ficha = 0 WHERE codigo_empresa = 1");
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset&) {
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.tbFichaTecnica)));
    });
}

// The raw material's SIF on a slaughter plant's deboning line is the item's:
// its field and the traceability print option are closed.
TEST_F(ItemDialogoTest, RawMaterialSifLocksTheItemsSif) {
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset&) {
        ASSERT_TRUE(d.habilitadoUE);
        EXPECT_FALSE(d.DBEdit20->isEnabled());
        EXPECT_FALSE(d.cbIMPRIME_RASTREABILIDADE->isEnabled());
    });
    db.admin()->exec("UPDATE norda_pcp.ordem_producao SET sif = NULL WHERE id_tabela_pcp = :o", {{"o", ordem}});
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset&) {
        EXPECT_TRUE(d.DBEdit20->isEnabled());
        EXPECT_TRUE(d.cbIMPRIME_RASTREABILIDADE->isEnabled());
    });
}

// Unchecking "Imprime Rastreabilidade" empties the slaughter date and the
// code; checking it again takes the raw material's date back.
TEST_F(ItemDialogoTest, TraceabilityPrintOptionEmptiesAndRestoresTheSlaughterDate) {
    db.admin()->exec("UPDATE norda_pcp.ordem_producao SET sif = NULL WHERE id_tabela_pcp = :o", {{"o", ordem}});
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset& q) {
        const QString codigo = q.value("RASTREABILIDADE").toString();
        ASSERT_FALSE(codigo.isEmpty());
        d.cbIMPRIME_RASTREABILIDADE->click();
        EXPECT_EQ(q.value("IMPRIME_RASTREABILIDADE").toInt(), 0);
        EXPECT_TRUE(q.value("DATA_ABATE").isNull());
        EXPECT_TRUE(q.value("RASTREABILIDADE").isNull());
        d.cbIMPRIME_RASTREABILIDADE->click();
        EXPECT_EQ(q.value("IMPRIME_RASTREABILIDADE").toInt(), 1);
        EXPECT_EQ(q.value("DATA_ABATE").toDate(), QDate::currentDate());
        EXPECT_EQ(q.value("RASTREABILIDADE").toString(), codigo);
    });
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

// The chamber and address exits: unknown codes say so and keep no id; the
// address goes with its chamber.
TEST_F(ItemDialogoTest, ChamberAndAddressExits) {
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset& q) {
        msgs.clear();
        digita(d.DBEdit_Camara, "99");
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown.last().text,
                  "Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!");
        EXPECT_TRUE(q.value("DESCRICAO_CAMARA").isNull());
        msgs.clear();
        digita(d.DBEdit_Camara, "1");
        EXPECT_EQ(q.value("DESCRICAO_CAMARA").toString(), "Câmara de Congelados 01");
        digita(d.DBEdit_Endereco, "C1-R02");
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
        EXPECT_EQ(q.value("ID_ENDERECO_ALMOXARIFADO").toLongLong(), 102);
        EXPECT_EQ(q.value("DESCRICAO_ENDERECO").toString(), "Câmara 1 Rua 2");
        // An address of another chamber is not there.
        digita(d.DBEdit_Endereco, "C2-R01");
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown.last().text, "Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: "
                                          "101 configurado na linha de produção ou não está ativo! Verifique!");
        EXPECT_TRUE(q.value("ID_ENDERECO_ALMOXARIFADO").isNull());
        EXPECT_TRUE(q.value("CODIGO_ENDERECO").isNull());
        EXPECT_TRUE(q.value("DESCRICAO_ENDERECO").isNull());
        // A chamber change takes the address with it.
        digita(d.DBEdit_Endereco, "C1-R03");
        EXPECT_EQ(q.value("ID_ENDERECO_ALMOXARIFADO").toLongLong(), 103);
        msgs.clear();
        digita(d.DBEdit_Camara, "2");
        EXPECT_EQ(q.value("DESCRICAO_CAMARA").toString(), "Câmara de Resfriados 02");
        EXPECT_TRUE(q.value("ID_ENDERECO_ALMOXARIFADO").isNull());
        EXPECT_TRUE(q.value("CODIGO_ENDERECO").isNull());
        EXPECT_TRUE(q.value("DESCRICAO_ENDERECO").isNull());
        // Without a chamber the address asks for one.
        digita(d.DBEdit_Camara, "");
        digita(d.DBEdit_Endereco, "C1-R01");
        EXPECT_EQ(msgs.shown.last().text, "Atenção! É necessário informar a Câmara!");
        EXPECT_TRUE(q.value("ID_ENDERECO_ALMOXARIFADO").isNull());
    });
}

// The destination option opens the lines (the order's own excluded) and a
// chosen line lists its processes in sequence.
TEST_F(ItemDialogoTest, DestinationLineAndProcess) {
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset& q) {
        EXPECT_FALSE(d.cmbLinhaProducaoDestino->isEnabled());
        EXPECT_FALSE(d.Q_LinhaProducaoDestino->active());
        d.ckbGeraConsumoAutomaticoOutraOP->click();
        EXPECT_EQ(q.value("GERA_CONSUMO_AUTO_OP_DESTINO").toInt(), 1);
        ASSERT_TRUE(d.cmbLinhaProducaoDestino->isEnabled());
        Dataset& linhas = *d.Q_LinhaProducaoDestino;
        ASSERT_GT(linhas.recordCount(), 0);
        EXPECT_LT(linhas.findRow("ID_LINHA_PRODUCAO", {1}), 0);
        EXPECT_LT(linhas.findRow("ID_LINHA_PRODUCAO", {9}), 0);  // inactive
        const int miudos = d.cmbLinhaProducaoDestino->findData(2);
        ASSERT_GE(miudos, 0);
        d.cmbLinhaProducaoDestino->setCurrentIndex(miudos);
        emit d.cmbLinhaProducaoDestino->activated(miudos);
        Dataset& processos = *d.Q_ProcessoDestino;
        ASSERT_EQ(processos.recordCount(), 4);
        QList<long long> ordem;
        for (int r = 0; r < processos.recordCount(); ++r) ordem << processos.valueAt(r, "ID_PROCESSO").toLongLong();
        EXPECT_EQ(ordem, (QList<long long>{1, 5, 6, 3}));
        EXPECT_EQ(d.cmbProcessoDestino->count(), 4);
        d.ckbGeraConsumoAutomaticoOutraOP->click();
        EXPECT_FALSE(d.cmbLinhaProducaoDestino->isEnabled());
        EXPECT_FALSE(d.Q_LinhaProducaoDestino->active());
    });
}

// Pallet controls follow "Gerar etiqueta Pallet"; unchecking "Modificar
// Tara" during an edit clears both overrides.
TEST_F(ItemDialogoTest, PalletAndTareOptions) {
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp SET tara_embalagem = 0.4, tara_ordem_producao = 0.2"
                     " WHERE id_tabela_pcp = :o",
                     {{"o", ordem}});
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset& q) {
        EXPECT_TRUE(d.DBEdt_QtdeProduzidaPallet->isReadOnly());
        d.DBchkEtiquetaPallet->click();
        EXPECT_FALSE(d.DBEdt_QtdeProduzidaPallet->isReadOnly());
        EXPECT_TRUE(d.chkPalletDistinto->isEnabled());
        d.DBchkEtiquetaPallet->click();
        EXPECT_TRUE(d.DBEdt_QtdeProduzidaPallet->isReadOnly());
        EXPECT_FALSE(d.chkPalletDistinto->isEnabled());
        ASSERT_TRUE(d.chkModificarTara->isChecked());
        EXPECT_FALSE(d.DBEdit11->isReadOnly());
        d.chkModificarTara->click();
        EXPECT_TRUE(d.DBEdit11->isReadOnly());
        EXPECT_TRUE(q.value("TARA_EMBALAGEM").isNull());
        EXPECT_TRUE(q.value("TARA_ORDEM_PRODUCAO").isNull());
    });
}

// With the product registry in charge, a layout the line shares with its
// product is fixed; one that differs stays open.
TEST_F(ItemDialogoTest, ProductRegistryFixesTheLayoutsItShares) {
    db.admin()->exec("UPDATE norda.config_norda SET ativa_cad_produto_suprimento = 1");
    db.admin()->exec("UPDATE norda_ven.produto SET id_layout_test_padrao = 1, id_layout_test_secundario = NULL"
                     " WHERE codigo_produto = 2001");
    db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp SET id_layout_exp = 1, id_layout_exp_secundario = 2"
                     " WHERE id_tabela_pcp = :o AND sequencial_produto = 12001",
                     {{"o", ordem}});
    naLinha(2001, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d, Dataset&) {
        EXPECT_TRUE(d.vAtivaCadProdutoSuprimento);
        EXPECT_FALSE(d.lfLayoutPadrao->isEnabled());
        EXPECT_TRUE(d.lfLayoutSecundario->isEnabled());
        EXPECT_FALSE(d.DBEdit21->isEnabled());  // the label registration has a value
    });
}

}  // namespace
}  // namespace pp::test
