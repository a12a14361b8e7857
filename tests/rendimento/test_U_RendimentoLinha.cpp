// "Rendimento por Linha": per line and day the orders with weighings are
// summed (expected yield weighted by raw material in); a period without
// rows prints its header and headings; the grid goes to a spreadsheet.
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/dataset.h"
#include "rendimento/U_RendimentoLinha.h"
#include "rendimento/rules/rendimento_linha_report.h"
#include "scheduling/lista_fixture.h"
#include "support/rendimento_teste.h"

namespace pp {
namespace {

// Runs the yield-per-line screen and its printed report against the test database. A test creates
// orders with ordem(), sets the period on the screen and calls Localiza(), which fills
// Q_Rendimento; the report is then built from tela.periodo(). The member `linha` is shared state:
// ordem() writes it into the order, so it has to be assigned before the first order is created.
// linhas() narrows the dataset to that line, because rows of other lines may be present.
class RendimentoLinhaTest : public test::ListaOrdensFixture {
protected:
    long long linha = 0;
    // `dias` is an offset from today, negative for the past. The weighings become the raw material
    // in and the lots the output: {1000} with {650} is read back as ENTRADA 1000 and SAIDA 650.
    long long ordem(int dias, QList<double> pesagens, QList<double> lotes, long long familia = 1) {
        test::OrdemRendimento o;
        o.linha = linha;
        o.dias = dias;
        o.familia = familia;
        o.itens = {{2002, 100, lotes}};
        o.pesagens = pesagens;
        return test::criaOrdemRendimento(*db.admin(), o);
    }
    // The rows of the test's line.
    static QList<int> linhas(const Dataset& d, long long idLinha) {
        QList<int> l;
        for (int r = 0; r < d.recordCount(); ++r)
            if (d.valueAt(r, "ID_LINHA_PRODUCAO").toLongLong() == idLinha) l.append(r);
        return l;
    }
};

TEST_F(RendimentoLinhaTest, PerLineAndDay) {
    linha = test::criaLinhaRendimento(*db.admin());
    // Gives family 2 a different expected yield from family 1, so that today's two orders tell a
    // weighted mean (75.2) from a plain one (76).
    db.admin()->exec("UPDATE norda_pcp.familia SET rendimento_total = 80 WHERE id_familia = 2");
    ordem(-40, {1000}, {700});  // before the period
    ordem(-1, {1000}, {650});   // yesterday: 65 % against 72 %
    ordem(0, {600}, {450});     // today: 75 % against 72 % ...
    ordem(0, {400}, {300}, 2);  // ... and 75 % against 80 %
    ordem(0, {}, {90});         // no weighings: not listed
    TF_RendimentoLinha tela;
    tela.edtDataInicio->setDate(QDate::currentDate().addDays(-7));
    tela.edtDataFinal->setDate(QDate::currentDate());
    tela.Localiza();
    const Dataset& d = *tela.Q_Rendimento;
    const QList<int> rows = linhas(d, linha);
    // Stops here on a wrong count, since rows[0] and rows[1] are read below.
    ASSERT_EQ(rows.size(), 2);
    struct Esperado {
        QDate dia;
        int ordens;
        double entrada, saida, rendimento, esperado, variacao;
    };
    // Today's row adds both orders: 450 + 300 = 750 out of 1000 in gives 75 %, and the variation
    // is yield minus expected, 75 - 75.2 = -0.2.
    const Esperado esperados[] = {{QDate::currentDate().addDays(-1), 1, 1000, 650, 65, 72, -7},
                                  // 1.000 kg in: (600 x 72 + 400 x 80) / 1000 = 75,2
                                  {QDate::currentDate(), 2, 1000, 750, 75, 75.2, -0.2}};
    for (int i = 0; i < 2; ++i) {
        const int r = rows[i];
        const Esperado& e = esperados[i];
        EXPECT_EQ(d.valueAt(r, "DIA").toDate(), e.dia);
        EXPECT_EQ(d.valueAt(r, "ORDENS").toInt(), e.ordens);
        EXPECT_DOUBLE_EQ(d.valueAt(r, "ENTRADA").toDouble(), e.entrada);
        EXPECT_DOUBLE_EQ(d.valueAt(r, "SAIDA").toDouble(), e.saida);
        EXPECT_DOUBLE_EQ(d.valueAt(r, "RENDIMENTO").toDouble(), e.rendimento);
        EXPECT_DOUBLE_EQ(d.valueAt(r, "ESPERADO").toDouble(), e.esperado);
        // 75.2 has no exact binary form, so the difference needs a tolerance.
        EXPECT_NEAR(d.valueAt(r, "VARIACAO").toDouble(), e.variacao, 1e-9);
    }

    // the printed listing: the rows, the line's total and the period's
    RendimentoLinhaReport relatorio(tela.periodo());
    relatorio.generate();
    ASSERT_GE(relatorio.pageCount(), 1);
    const ReportPage& p = relatorio.page(0);
    EXPECT_TRUE(p.containsText("Rendimento por Linha"));
    EXPECT_TRUE(p.containsText("Total Linha Teste D"));
    // This figure and the -0,20 below belong to today's row; yesterday's has 72 and -7.
    EXPECT_TRUE(p.containsText("75,20 %"));
    EXPECT_TRUE(p.containsText("-0,20"));
}

TEST_F(RendimentoLinhaTest, AnEmptyPeriodPrintsItsHeader) {
    TF_RendimentoLinha tela;
    const QDate dia(2001, 1, 1);
    tela.edtDataInicio->setDate(dia);
    tela.edtDataFinal->setDate(dia.addDays(30));
    tela.Localiza();
    // Active with zero records means the query ran and found nothing, unlike the refused period,
    // where the dataset stays closed.
    ASSERT_TRUE(tela.Q_Rendimento->active());
    EXPECT_EQ(tela.Q_Rendimento->recordCount(), 0);
    RendimentoLinhaReport relatorio(tela.periodo());
    QTemporaryDir dir;
    const QString pdf = dir.filePath("vazio.pdf");
    QString erro;
    ASSERT_TRUE(relatorio.savePdf(pdf, &erro)) << erro.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    ASSERT_EQ(relatorio.pageCount(), 1);
    const ReportPage& p = relatorio.page(0);
    EXPECT_EQ(p.textsOf("Titulo"), QStringList{"Rendimento por Linha"});
    EXPECT_EQ(p.textsOf("Periodo"), QStringList{"Período: 01/01/2001 a 31/01/2001"});
    EXPECT_EQ(p.textsOf("Cabecalho").size(), 8);
    EXPECT_EQ(p.textsOf("Vazio"), QStringList{"Nenhum registro no período."});
    EXPECT_TRUE(p.textsOf("Linha").isEmpty());
    // An empty period is a normal result, so no message may appear.
    EXPECT_TRUE(msgs.shown.isEmpty());
}

TEST_F(RendimentoLinhaTest, StartAfterEndIsRefused) {
    TF_RendimentoLinha tela;
    tela.edtDataInicio->setDate(QDate(2026, 2, 1));
    tela.edtDataFinal->setDate(QDate(2026, 1, 1));
    tela.Localiza();
    // The dates are checked before the query is opened.
    EXPECT_FALSE(tela.Q_Rendimento->active());
    EXPECT_EQ(msgs.texts(), QStringList{"A data inicial não pode ser maior que a data final."});
}

TEST_F(RendimentoLinhaTest, ExportsTheGridToXlsx) {
    linha = test::criaLinhaRendimento(*db.admin());
    ordem(0, {1000}, {650});
    TF_RendimentoLinha tela;
    // No dates are set, so the search uses the period the screen starts with.
    tela.Localiza();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("rendimento.xlsx");
    // Must be filled before the click, because it supplies the file name a user would choose.
    msgs.savePaths = {arquivo};
    tela.btnExportarClick();
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_EQ(msgs.texts(), QStringList{"Exportação do grid concluída."});
}

}  // namespace
}  // namespace pp
