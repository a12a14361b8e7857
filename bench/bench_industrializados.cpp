// The scheduling list's industrialised view on the large data set:
// reloading it (the list statement, the dataset and the banded grid) against
// the same statement run alone through libpq, and "Selecionar Todos" /
// "Inverter Seleção" over its rows, which must run no statement.
//
// Needs the private cluster's settings (PP_SETTINGS, set by tools/bench.sh)
// and the database of db/perf/generate.sh (pp_perf, 200,000 orders); when it
// is missing the benchmark runs the generator first. The industrialised line
// measured gets extra orders inside a transaction that is rolled back at the
// end, so that about 2,000 orders fall in its period; the perf database is
// left as it was.
#include <libpq-fe.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/bench_support.h"
#include "core/dataset.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/sql_params.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/rules/lista_ordens_sql.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"

using namespace pp;

namespace {

constexpr int kRuns = 9;
constexpr int kOrdensNoPeriodo = 2000;
constexpr long long kLinha = 1004;                // an industrialised line of the generator ('I'), company 1
constexpr int kDiasAntes = 15, kDiasDepois = 15;  // the period shown
const char* const kBanco = "pp_perf";

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto cluster = bench::Cluster::fromEnvironment();
    if (!cluster) return 2;

    if (!bench::garanteBancoPerf(*cluster, kBanco)) return 2;

    int status = 0;
    try {
        auto con = cluster->admin(kBanco);
        if (con->scalar("SELECT tipo_processo FROM norda_pcp.linha_producao WHERE id_linha_producao = :l",
                        {{"l", kLinha}})
                .toString() != "I")
            throw std::runtime_error("the measured line is not industrialised");
        con = cluster->planejador(kBanco);
        con->begin();
        const QDate hoje = QDate::currentDate();
        const QDate inicio = hoje.addDays(-kDiasAntes), fim = hoje.addDays(kDiasDepois);
        const long long noPeriodo = con->scalar(
                                           "SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_linha_producao = :l"
                                           " AND origem = 'I' AND data_programacao >= CAST(:i AS date)"
                                           " AND data_programacao < CAST(:f AS date) + 1",
                                           {{"l", kLinha}, {"i", inicio}, {"f", fim}})
                                        .toLongLong();
        if (noPeriodo < kOrdensNoPeriodo) {
            con->exec(
                "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade,"
                " origem, descricao, operacao, data_programacao, id_familia, quantidade,"
                " id_linha_producao, liberado, turno1, ativa_entrada)"
                " SELECT 90000000 + g, l.codigo_empresa, 'A', g, 'I',"
                "        'OP extra ' || g, 'P', CAST(:i AS date) + CAST(g % (:d + 1) AS integer), 6, 10 + g % 7,"
                "        l.id_linha_producao, g % 2, g % 2, g % 3 / 2"
                "   FROM generate_series(1, :n) g, norda_pcp.linha_producao l"
                "  WHERE l.id_linha_producao = :l",
                {{"i", inicio}, {"d", kDiasAntes + kDiasDepois}, {"n", kOrdensNoPeriodo - noPeriodo}, {"l", kLinha}});
        }

        db::Database database(QStringLiteral("Data_Base"));
        database.attach(con);
        TF_ProgramacaoOrdemProducao lista;
        lista.resize(1400, 800);
        lista.FormShow();
        lista.edtDataInicio->setDate(inicio);
        lista.edtDataFinal->setDate(fim);
        const int linha = lista.Q_Empresa->findRow("ID_LINHA_PRODUCAO", {kLinha});
        if (linha < 0) throw std::runtime_error("the line is not offered to the planner");
        lista.DBLookupComboBox1->setCurrentIndex(linha);
        if (lista.PageControl1->currentWidget() != lista.TabIndustrializados)
            throw std::runtime_error("the industrialised view is not in front");

        const bench::Consulta consulta(QString::fromUtf8(lista_ordens_sql::MainTable), lista.MainTable->params());
        std::vector<double> libpq, recarga;
        int linhas = 0;
        for (int run = -1; run < kRuns; ++run) {  // run -1 warms both up
            QElapsedTimer t;
            t.start();
            const double a = consulta.mede(con->handle(), linhas);

            t.restart();
            lista.B_LocalizaClick();
            // what the grid shows first: one screen of rows, every column
            DatasetModel* m = lista.cxGrid2DBBandedTableView1;
            for (int r = 0; r < std::min(40, m->rowCount()); ++r)
                for (int c = 0; c < m->columnCount(); ++c) {
                    m->data(m->index(r, c), Qt::DisplayRole);
                    m->data(m->index(r, c), Qt::CheckStateRole);
                }
            const double b = t.nsecsElapsed() / 1e6;
            if (lista.MainTable->recordCount() != linhas)
                throw std::runtime_error("the list did not load the statement's rows");
            if (run < 0) continue;
            libpq.push_back(a);
            recarga.push_back(b);
            std::printf("run %d: libpq %.1f ms, reload %.1f ms\n", run + 1, a, b);
        }
        const double a = bench::median(libpq), b = bench::median(recarga);
        std::printf("line %lld: %d rows in %s..%s\n", kLinha, linhas, qPrintable(inicio.toString("dd/MM/yyyy")),
                    qPrintable(fim.toString("dd/MM/yyyy")));
        std::printf(
            "median: statement alone through libpq %.1f ms, industrialised view reload %.1f ms, ratio %.3f"
            " (target <= 1.3)\n",
            a, b, b / a);
        if (b / a > 1.3) status = 1;

        // The selection commands with the database component gone: any
        // statement would fail.
        std::vector<double> todos, inverte;
        int ordens = 0;
        for (int r = 0; r < lista.MainTable->recordCount(); ++r)
            if (lista.MainTable->valueAt(r, "TABELA_MAE").toLongLong() == 0) ++ordens;
        database.detach();
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            lista.b_SelecionarTodosClick();
            todos.push_back(t.nsecsElapsed() / 1e6);
            if (lista.ordensSelecionadas().size() != ordens) throw std::runtime_error("not every order was ticked");
            t.restart();
            lista.b_InverterSelecaoClick();
            inverte.push_back(t.nsecsElapsed() / 1e6);
            if (!lista.ordensSelecionadas().isEmpty()) throw std::runtime_error("inverting left orders ticked");
        }
        database.attach(con);
        const double s = bench::median(todos), i = bench::median(inverte);
        std::printf(
            "median over %d rows, no statement: \"Selecionar Todos\" %.1f ms, \"Inverter Seleção\" %.1f ms"
            " (target < 200 ms each)\n",
            linhas, s, i);
        if (s >= 200 || i >= 200) status = 1;
        con->rollback();
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 2;
    }
    return status;
}
