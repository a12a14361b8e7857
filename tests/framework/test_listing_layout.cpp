// Layout of the automatic listing: columns side by side, the landscape
// switch on the first overflow (footer moved once) and the columns that do
// not fit a landscape page left out; printing with the company logo.
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include "framework/U_Listagem5.h"

using namespace pp;

namespace {

QList<ColunaGradeListagem> colunas(std::initializer_list<int> larguras) {
    QList<ColunaGradeListagem> l;
    int i = 0;
    for (int w : larguras) {
        ColunaGradeListagem c;
        c.titulo = QStringLiteral("C%1").arg(i);
        c.campo = c.titulo;
        c.largura = w;
        c.colunaModelo = i++;
        l << c;
    }
    return l;
}

QStringList titulos(const LayoutListagem& l) {
    QStringList t;
    for (const auto& c : l.colunas) t << c.coluna.titulo;
    return t;
}

}  // namespace

TEST(ListingLayout, PageWidthsAreA4LessMargins) {
    // 190 mm and 277 mm at 96 units per inch: the footer's 328-unit shift
    // brings the page number to the right edge of a landscape page.
    EXPECT_EQ(TF_Relatorio_Default5::larguraUtil(false), 718);
    EXPECT_EQ(TF_Relatorio_Default5::larguraUtil(true), 1047);
}

TEST(ListingLayout, ColumnsTable) {
    struct Case {
        const char* name;
        QList<ColunaGradeListagem> in;
        bool landscape;
        QStringList kept;
        QList<int> lefts;
    };
    const QList<Case> cases = {
        {"fits portrait", colunas({100, 200, 300}), false, {"C0", "C1", "C2"}, {1, 111, 321}},
        // 1+300+10+300+10+200 = 821 > 718: landscape from the third column on
        {"landscape switch", colunas({300, 300, 200}), true, {"C0", "C1", "C2"}, {1, 311, 621}},
        // third ends at 1121 > 1047: dropped; the fourth (narrow) still fits after the second
        {"drops what does not fit", colunas({400, 400, 400, 200}), true, {"C0", "C1", "C3"}, {1, 411, 821}},
        {"one column too wide for any page", colunas({1100, 50}), true, {"C1"}, {1}},
        {"no columns", colunas({}), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutListagem l = calculaLayoutListagem(c.in);
        EXPECT_EQ(l.paisagem, c.landscape);
        EXPECT_EQ(l.deslocamentoRodape, c.landscape ? 328 : 0);
        EXPECT_EQ(titulos(l), c.kept);
        QList<int> lefts;
        for (const auto& col : l.colunas) lefts << col.esquerda;
        EXPECT_EQ(lefts, c.lefts);
    }
}

TEST(ListingLayout, FooterMovesOnceForManyOverflows) {
    const LayoutListagem l = calculaLayoutListagem(colunas({500, 500, 500, 500, 500}));
    EXPECT_TRUE(l.paisagem);
    EXPECT_EQ(l.deslocamentoRodape, 328);
    EXPECT_EQ(titulos(l), (QStringList{"C0", "C1"}));
}

TEST(ListingLayout, GridColumnsInVisualOrderWithoutHiddenOnes) {
    QStandardItemModel model(2, 4);
    model.setHorizontalHeaderLabels({"Código", "Descrição", "Oculta", "Valor"});
    for (int r = 0; r < 2; ++r) {
        model.setData(model.index(r, 0), r + 1);
        model.setData(model.index(r, 1), QStringLiteral("linha %1").arg(r));
        model.setData(model.index(r, 2), QStringLiteral("x"));
        model.setData(model.index(r, 3), 1.5 * r);
    }
    QTableView view;
    view.setModel(&model);
    view.setColumnHidden(2, true);
    view.setColumnWidth(1, 250);
    view.horizontalHeader()->moveSection(3, 0);  // "Valor" shown first

    const QList<ColunaGradeListagem> cols = colunasDaGrade(&view);
    ASSERT_EQ(cols.size(), 3);
    EXPECT_EQ(cols[0].titulo, "Valor");
    EXPECT_TRUE(cols[0].numerica);
    EXPECT_EQ(cols[1].titulo, "Código");
    EXPECT_TRUE(cols[1].numerica);
    EXPECT_EQ(cols[2].titulo, "Descrição");
    EXPECT_FALSE(cols[2].numerica);
    EXPECT_EQ(cols[2].largura, 250);
}

TEST(ListingLayout, PrintsToPdfAndTriesTheLogoOnce) {
    QStandardItemModel model(120, 2);  // more rows than one page holds
    model.setHorizontalHeaderLabels({"A", "B"});
    for (int r = 0; r < 120; ++r) {
        model.setData(model.index(r, 0), r);
        model.setData(model.index(r, 1), QStringLiteral("texto %1").arg(r));
    }
    QTableView view;
    view.setModel(&model);
    TF_Listagem5 rel;
    rel.CriaRelatorio(&view);
    rel.QRLabel1 = QStringLiteral("Listagem Teste");
    QTemporaryDir dir;
    const QString path = dir.filePath("l.pdf");
    rel.imprimePdf(path);
    EXPECT_TRUE(rel.logotipoTentado());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GE(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 2);
}

TEST(ListingLayout, NoModelListsNothing) {
    QTableView view;
    TF_Listagem5 rel;
    rel.CriaRelatorio(&view);
    EXPECT_EQ(rel.dados(), nullptr);
    EXPECT_TRUE(rel.layout().colunas.isEmpty());
}
