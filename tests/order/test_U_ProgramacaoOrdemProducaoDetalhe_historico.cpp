// The order form's history: the header's save writes a row per followed
// value it changed (none when it changed none), and the "Histórico" tab
// lists the order's changes, releases and production periods newest first,
// read when the tab comes to the front.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTableWidget>

#include "core/dataset.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/industrializados_fixture.h"

namespace pp::test {
namespace {

// Adds to the shared fixture a production line created for every test and the helpers that open an
// order from the list and read its history. The save test checks the table, the tab test checks
// the grid.
class HistoricoFormTest : public IndustrializadosFixture {
protected:
    void SetUp() override {
        // The base must be set up first, since criaLinha works on what it prepares.
        IndustrializadosFixture::SetUp();
        criaLinha();
    }
    // Opens the order's form from the list and runs `passos` in it.
    void naFicha(TF_ProgramacaoOrdemProducao& f, long long id,
                 const std::function<void(TF_ProgramacaoOrdemProducaoDetalhe&)>& passos) {
        ASSERT_TRUE(f.MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id));
        // Placed at the front of the queue so that it takes the form opened by the click below,
        // ahead of any handler already waiting. The steps run inside that click, so the list and
        // the locals they refer to are still alive.
        msgs.dialogs.push_front([&f, passos](QDialog* d) {
            auto* form = f.F_ProgramacaoOrdemProducaoDetalhe.get();
            d->show();
            passos(*form);
            d->hide();
            return int(QDialog::Accepted);
        });
        f.B_AlteraClick();
    }
    long long linhasHistorico(long long id) const {
        return dbValue("SELECT count(*) FROM norda_pcp.historico_alteracao_pcp WHERE id_tabela_pcp = :id",
                       {{"id", id}})
            .toLongLong();
    }
    static QStringList grade(const QTableWidget& g) {
        QStringList l;
        for (int r = 0; r < g.rowCount(); ++r) {
            QStringList c;
            // Column 0, the time, is left out and checked separately. A cell without an item
            // becomes an empty string, which keeps the other values in their places between the
            // bars.
            for (int k = 1; k < g.columnCount(); ++k) c << (g.item(r, k) ? g.item(r, k)->text() : QString());
            l << c.join(u'|');
        }
        return l;
    }
};

TEST_F(HistoricoFormTest, SaveWritesOnlyTheValuesItChanged) {
    const long long id = criaOrdem({.liberado = false});
    auto f = abreNaLinha();
    naFicha(*f, id, [](TF_ProgramacaoOrdemProducaoDetalhe& form) {
        // nothing changed: nothing written
        form.Grava();
        // The first save ended without a change, and the form is put back into editing for the
        // second. Had the first one written anything, the aggregate below would hold an extra
        // entry.
        form.Altera();
        form.MainTable->setValue(QStringLiteral("QUANTIDADE"), 250);
        form.MainTable->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("Outra descrição"));  // not followed
        form.Grava();
    });
    // All rows of the order are joined into one text, so a second row, such as one for DESCRICAO,
    // would show up after a semicolon and fail the comparison.
    EXPECT_EQ(dbValue("SELECT string_agg(concat_ws('|', campo, valor_anterior, valor_novo, acao, usuario), ';')"
                      "  FROM norda_pcp.historico_alteracao_pcp WHERE id_tabela_pcp = :id",
                      {{"id", id}})
                  .toString(),
              QStringLiteral("QUANTIDADE|0|250|GRAVACAO|PLANEJADOR"));
}

TEST_F(HistoricoFormTest, TabListsTheThreeSourcesNewestFirstWhenShown) {
    const long long id = criaOrdem({.liberado = true});
    const auto admin = db.admin();
    const db::Params p{{"id", id}};
    // a release also in the change history (listed once), an older release
    // only in the release history, two production periods, an ending with
    // a reason
    admin->exec("INSERT INTO norda_pcp.tabela_pcp_liberacao (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario,"
                " estacao_trabalho, liberado) VALUES"
                " (nextval('norda_pcp.sq_tabela_pcp_liberacao'), :id, '2026-01-05 08:00', 'SUPERVISOR', 'E1', 1),"
                " (nextval('norda_pcp.sq_tabela_pcp_liberacao'), :id, '2026-01-05 09:00', 'SUPERVISOR', 'E1', 0),"
                " (nextval('norda_pcp.sq_tabela_pcp_liberacao'), :id, '2026-01-06 10:00', 'SUPERVISOR', 'E1', 1)",
                p);
    // The two periods touch at 07:00 and give three lines in the grid: the start at 06:00, the
    // change from 'A' to 'P' with its reason at 07:00, and the end at 08:00 under the user who
    // ended it.
    admin->exec("INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio,"
                " usuario_inicio, data_fim, usuario_fim, motivo_parada) VALUES"
                " (:id, 'A', '2026-01-07 06:00', 'OPERADOR', '2026-01-07 07:00', 'OPERADOR', NULL),"
                " (:id, 'P', '2026-01-07 07:00', 'OPERADOR', '2026-01-07 08:00', 'SUPERVISOR', 'Falta de energia')",
                p);
    // The LIBERADO row has the same time as the third release above, and this is the one listed,
    // as its previous value shows. The two ending rows share 18:00, and the one inserted later is
    // expected on top.
    admin->exec("INSERT INTO norda_pcp.historico_alteracao_pcp (id_tabela_pcp, campo, valor_anterior, valor_novo,"
                " usuario, data_hora, acao, motivo) VALUES"
                " (:id, 'DATA_PROGRAMACAO', '2026-01-04 00:00:00', '2026-01-08 00:00:00', 'PLANEJADOR',"
                "  '2026-01-04 15:00', 'MOVER', NULL),"
                " (:id, 'LIBERADO', '0', '1', 'SUPERVISOR', '2026-01-06 10:00', 'LIBERACAO', NULL),"
                " (:id, 'SITUACAO', 'A', 'C', 'SUPERVISOR', '2026-01-08 18:00', 'ENCERRAMENTO', 'Rendimento baixo'),"
                " (:id, 'DATA_ENCERRAMENTO', NULL, '2026-01-08 00:00:00', 'SUPERVISOR', '2026-01-08 18:00',"
                "  'ENCERRAMENTO', 'Rendimento baixo')",
                p);
    auto f = abreNaLinha();
    // Starts at -1 so that steps that did not run cannot pass for an empty grid.
    int linhasAoAbrir = -1;
    QStringList linhas;
    QString primeiraHora;
    naFicha(*f, id, [&](TF_ProgramacaoOrdemProducaoDetalhe& form) {
        ASSERT_NE(form.tbHistorico, nullptr);
        EXPECT_TRUE(form.PageControl1->isTabVisible(form.PageControl1->indexOf(form.tbHistorico)));
        linhasAoAbrir = form.gradeHistorico->rowCount();
        // Bringing the tab to the front is what triggers the reading, so the row count has to be
        // taken before this line and the grid after it.
        form.PageControl1->setCurrentWidget(form.tbHistorico);
        linhas = grade(*form.gradeHistorico);
        if (form.gradeHistorico->rowCount() > 0) primeiraHora = form.gradeHistorico->item(0, 0)->text();
    });
    EXPECT_EQ(linhasAoAbrir, 0) << "read when the tab is shown, not when the form opens";
    EXPECT_EQ(primeiraHora, QStringLiteral("08/01/2026 18:00:00"));
    // Nine lines: four from the change history, three from the two production periods, and two of
    // the three releases, the third being already among the changes. The two older releases have
    // no previous value, because their table stores just the new state.
    EXPECT_EQ(linhas, (QStringList{
                          "SUPERVISOR|Data de Encerramento||08/01/2026|Encerramento|Rendimento baixo",
                          "SUPERVISOR|Situação|Ativa|Concluida|Encerramento|Rendimento baixo",
                          "SUPERVISOR|Produção|Parada||Controle de Produção|",
                          "OPERADOR|Produção|Entrada e Saída|Parada|Controle de Produção|Falta de energia",
                          "OPERADOR|Produção||Entrada e Saída|Controle de Produção|",
                          "SUPERVISOR|Liberada|Não|Sim|Liberação|",
                          "SUPERVISOR|Liberada||Não|Estorno da Liberação|",
                          "SUPERVISOR|Liberada||Sim|Liberação|",
                          "PLANEJADOR|Data de Programação|04/01/2026|08/01/2026|Movimento no Plano|",
                      }));
}

}  // namespace
}  // namespace pp::test
