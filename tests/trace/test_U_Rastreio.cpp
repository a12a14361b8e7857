// The trace window on the demo plant's trace rows (db/demo/69_rastreio.sql):
// "Rastrear" of the list on an order, the search box, the unknown-lot
// message, and what is shown going to a spreadsheet and to a PDF.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "core/dataset.h"
#include "scheduling/lista_fixture.h"
#include "trace/U_Rastreio.h"

namespace pp::test {
namespace {

// Adds two helpers to the order list fixture. The ids of the demo orders are not written into the
// tests: they are looked up by description and put into the expected texts.
class RastreioTelaTest : public ListaOrdensFixture {
protected:
    long long ordem(const char* descricao) {
        return dbValue(QStringLiteral("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE descricao = :d"),
                       {{QStringLiteral("d"), QString::fromUtf8(descricao)}})
            .toLongLong();
    }
    // Column 0 of the direct children only; grandchildren are not read, so a test can tell which
    // order a node hangs under.
    static QStringList filhos(QTreeWidgetItem* item) {
        QStringList t;
        for (int i = 0; i < item->childCount(); ++i) t << item->child(i)->text(0);
        return t;
    }
};

TEST_F(RastreioTelaTest, TheListTracesTheCurrentOrder) {
    const long long dianteiro = ordem("Rastreio: desossa dianteiro");
    ASSERT_GT(dianteiro, 0);
    auto f = abreLista();
    selecionaLinha(*f, 1);
    Dataset& t = *f->MainTable;
    const int row = t.findRow("ID_TABELA_PCP", {dianteiro});
    ASSERT_GE(row, 0) << "the demo order is in the line's week";
    // The button traces the order of the current record, so the record is moved before the click.
    t.setRecNo(row);
    QString raiz;
    // Registered before the click, because the check has to run on the window that the click
    // opens. The root text is copied into raiz, so the comparison after the click needs no pointer
    // into that window.
    quandoAbrir([&](QDialog* d) {
        auto* janela = qobject_cast<TF_Rastreio*>(d);
        ASSERT_TRUE(janela);
        ASSERT_EQ(janela->Arvore->topLevelItemCount(), 1);
        raiz = janela->Arvore->topLevelItem(0)->text(0);
    });
    ASSERT_TRUE(f->btnRastrear->isEnabled());
    f->btnRastrear->click();
    EXPECT_EQ(raiz, QStringLiteral("OP %1 - Rastreio: desossa dianteiro").arg(dianteiro));
}

TEST_F(RastreioTelaTest, SearchUnknownLotExportAndPrint) {
    TF_Rastreio janela;
    // the demo's shared slaughter lot: both deboning orders, the sausage
    // order under the one whose box it weighed
    janela.edtPesquisa->setText(QStringLiteral("88601"));
    janela.B_Pesquisar->click();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    ASSERT_EQ(janela.Arvore->topLevelItemCount(), 2) << "the slaughter lot and the label 88601";
    QTreeWidgetItem* lote = janela.Arvore->topLevelItem(0);
    // The number 88601 is both a slaughter lot and a label, so there are two roots. The test does
    // not rely on their order: if the first is not the lot, it takes the second.
    if (!lote->text(0).startsWith(QStringLiteral("Lote Abate"))) lote = janela.Arvore->topLevelItem(1);
    EXPECT_EQ(lote->text(0), QStringLiteral("Lote Abate 88601"));
    const long long dianteiro = ordem("Rastreio: desossa dianteiro"), traseiro = ordem("Rastreio: desossa traseiro"),
                    embutidos = ordem("Rastreio: embutidos");
    ASSERT_EQ(filhos(lote), (QStringList{QStringLiteral("OP %1 - Rastreio: desossa dianteiro").arg(dianteiro),
                                         QStringLiteral("OP %1 - Rastreio: desossa traseiro").arg(traseiro)}));
    EXPECT_TRUE(filhos(lote->child(0)).contains(QStringLiteral("OP %1 - Rastreio: embutidos").arg(embutidos)));
    EXPECT_TRUE(filhos(lote->child(1)).contains(QStringLiteral("Pedido 88603")));

    // unknown: the message, and the tree shown stays
    janela.edtPesquisa->setText(QStringLiteral("NAO-EXISTE-88999"));
    janela.B_Pesquisar->click();
    // The whole list is compared, so this also shows that the earlier, successful search left no
    // message.
    EXPECT_EQ(msgs.texts(), QStringList{"Lote ou etiqueta não encontrado."});
    EXPECT_EQ(janela.Arvore->topLevelItemCount(), 2);

    QTemporaryDir dir;
    // The path is queued before the click for the save dialog to take. It has no extension, and
    // the file is expected with .xlsx added.
    msgs.savePaths.push_back(dir.filePath(QStringLiteral("rastreio")));
    janela.B_Exportar->click();
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("rastreio.xlsx"))).size(), 0);

    // an empty recall period: nothing shown, a header-only PDF
    janela.edtDe->setDate(QDate(1990, 1, 1));
    janela.edtAte->setDate(QDate(1990, 1, 31));
    janela.B_Recall->click();
    EXPECT_EQ(janela.Arvore->topLevelItemCount(), 0);
    EXPECT_EQ(janela.arvore().titulo, QStringLiteral("Relatório de Recall"));
    // The one message is still that of the unknown lot; neither the export nor the recall search
    // has added another.
    EXPECT_EQ(msgs.shown.size(), 1) << "an empty period is no error";
    EXPECT_EQ(janela.salvaPdf(dir.filePath(QStringLiteral("recall.pdf"))), QString());
    // The PDF is written although the tree has no items, which is what makes it a page with only a
    // header.
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("recall.pdf"))).size(), 0);
}

}  // namespace
}  // namespace pp::test
