// Reloading the scheduling list's planner view on the large data set: the
// list statement, the dataset, its grid models and the planner's layout,
// against the same statement run alone through libpq.
//
// Needs the private cluster's settings (PP_SETTINGS, set by tools/bench.sh)
// and the database of db/perf/generate.sh (pp_perf, 200,000 orders); when it
// is missing the benchmark runs the generator first. The line measured gets
// extra orders inside a transaction that is rolled back at the end, so that
// about 2,000 orders fall in its window; the perf database is left as it was.
#include <libpq-fe.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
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
#include "scheduling/week_planner.h"

using namespace pp;

namespace {

constexpr int kRuns = 9;
// A minimum for the window: orders are added up to this number, and a line that already has more
// keeps them all.
constexpr int kOrdensNaJanela = 2000;
constexpr long long kLinha = 1001;  // a deboning-family line of the generator ('M')
const char* const kBanco = "pp_perf";

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, since that is when Qt picks its platform plugin; a
    // value from the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto cluster = bench::Cluster::fromEnvironment();
    if (!cluster) return 2;

    if (!bench::garanteBancoPerf(*cluster, kBanco)) return 2;

    int status = 0;
    try {
        // This first connection only reads the line's company; the planner's session opened next
        // needs it and takes over the variable.
        auto con = cluster->admin(kBanco);
        const int empresa = static_cast<int>(
            con->scalar("SELECT codigo_empresa FROM norda_pcp.linha_producao WHERE id_linha_producao = :l",
                        {{"l", kLinha}})
                .toLongLong());
        con = cluster->planejador(kBanco, empresa);  // the planner's session, as the host hands it over
        // The extra orders are visible only on this connection until the rollback, so the form and
        // the libpq statement have to share it.
        con->begin();
        const QDate base = QDate::currentDate();
        const long long naJanela = con->scalar(
                                          "SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_linha_producao = :l"
                                          " AND data_programacao BETWEEN CAST(:b AS date) - interval '1 month'"
                                          " AND CAST(:b AS date) + interval '1 month'",
                                          {{"l", kLinha}, {"b", base}})
                                       .toLongLong();
        if (naJanela < kOrdensNaJanela) {
            // Adds just what is missing: 1,900 orders found means 100 inserted. The dates cycle
            // through 61 days around the base date, so g = 1 falls 29 days before it and g = 61
            // falls 30 days before it.
            con->exec(
                "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade,"
                " origem, descricao, operacao, data_programacao, id_familia, quantidade,"
                " id_linha_producao, liberado)"
                " SELECT 90000000 + g, l.codigo_empresa, (ARRAY['A','C','P'])[1 + g % 3], g, 'M',"
                "        'OP extra ' || g, 'P', CAST(:b AS date) - 30 + CAST(g % 61 AS integer), 3, 10 + g % 7,"
                "        l.id_linha_producao, g % 2"
                "   FROM generate_series(1, :n) g, norda_pcp.linha_producao l"
                "  WHERE l.id_linha_producao = :l",
                {{"b", base}, {"n", kOrdensNaJanela - naJanela}, {"l", kLinha}});
        }

        db::Database database(QStringLiteral("Data_Base"));
        database.attach(con);
        TF_ProgramacaoOrdemProducao lista;
        lista.resize(1400, 800);
        lista.FormShow();
        // A negative row means that the line is not in the list. Otherwise the same number selects
        // it in the combo box, which must keep the dataset's order.
        const int linha = lista.Q_Empresa->findRow("ID_LINHA_PRODUCAO", {kLinha});
        if (linha < 0) throw std::runtime_error("the line is not offered to the planner");
        lista.DBLookupComboBox1->setCurrentIndex(linha);
        if (lista.PageControl1->currentWidget() != lista.TabProgramada)
            lista.PageControl1->setCurrentWidget(lista.TabProgramada);
        // The list statement depends on this parameter, so with another value the benchmark would
        // time a different view.
        if (lista.MainTable->param("TIPO").toString() != "P")
            throw std::runtime_error("the planner's view is not loaded");

        // The parameters are copied from the form after the selection above, so the bare statement
        // asks for exactly what the form loads.
        const bench::Consulta consulta(QString::fromUtf8(lista_ordens_sql::MainTable), lista.MainTable->params());

        std::printf("query plan (EXPLAIN, top lines):\n");
        // EXPLAIN plans the statement without running it. The extra orders are already in the
        // table, so the plan is made with them present.
        PGresult* plano = consulta.executa(con->handle(), "EXPLAIN (COSTS OFF) ");
        if (PQresultStatus(plano) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(plano));
        bool indice = false, varreduraTabela = false;
        // Every plan line is examined, although only the first 40 are printed: a scan deep in the
        // plan still counts.
        for (int r = 0; r < PQntuples(plano); ++r) {
            const std::string l = PQgetvalue(plano, r, 0);
            if (r < 40) std::printf("  %s\n", l.c_str());
            if (l.find("Index") != std::string::npos && l.find("tabela_pcp") != std::string::npos) indice = true;
            // The trailing space ends the table name, so "Seq Scan on tabela_pcp t" matches while
            // a longer name that begins the same way does not. A parallel scan matches too,
            // because its line contains the same words.
            if (l.find("Seq Scan on tabela_pcp ") != std::string::npos) varreduraTabela = true;
        }
        PQclear(plano);
        std::printf("plan: %s index on the orders, %s sequential scan of the orders\n", indice ? "uses an" : "NO",
                    varreduraTabela ? "A" : "no");

        std::vector<double> libpq, recarga;
        int linhas = 0, cartoes = 0;
        for (int run = -1; run < kRuns; ++run) {  // run -1 warms both up
            QElapsedTimer t;
            t.start();
            // Besides returning the time, this call sets linhas, the row count that the reload is
            // checked against below.
            const double a = consulta.mede(con->handle(), linhas);

            t.restart();
            lista.B_LocalizaClick();
            // The layout is requested here so that its cost falls inside the measured time; the
            // cards are counted only after the clock is read.
            lista.DBPlanner2->atualizaLayout();
            const double b = t.nsecsElapsed() / 1e6;
            cartoes = lista.DBPlanner2->cartoes();
            // A list of another size would make the two times incomparable, so the run stops here.
            // The warm-up run is checked as well.
            if (lista.MainTable->recordCount() != linhas)
                throw std::runtime_error("the list did not load the statement's rows");
            if (run < 0) continue;
            libpq.push_back(a);
            recarga.push_back(b);
            std::printf("run %d: libpq %.1f ms, reload %.1f ms\n", run + 1, a, b);
        }
        const double a = bench::median(libpq), b = bench::median(recarga);
        std::printf("line %lld: %d rows, %d planner cards\n", kLinha, linhas, cartoes);
        std::printf(
            "median: statement alone through libpq %.1f ms, planner reload %.1f ms, ratio %.3f"
            " (target <= 1.3)\n",
            a, b, b / a);
        // Speed alone is not enough: at 12.0 ms for the statement, a reload of 15.0 ms gives 1.25
        // and passes, but the run still fails if the plan used no index or scanned the orders.
        if (b / a > 1.3 || !indice || varreduraTabela) status = 1;
        // Removes the extra orders, and has to wait until the last run, since the reloads read
        // them.
        con->rollback();
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        // Replaces any earlier status. If the error came before the rollback, the extra orders
        // were never committed, and PostgreSQL discards them when the session ends.
        status = 2;
    }
    return status;
}
