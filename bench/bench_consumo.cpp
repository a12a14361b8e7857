// Searching the ended orders of one month on every line ("< Todas >") in
// the input consumption's search, on the large data set, against the same
// statement run alone through libpq; the plan must start from the two
// closing-date indexes.
//
// Needs the private cluster's settings (PP_SETTINGS, set by tools/bench.sh)
// and the database of db/perf/generate.sh (pp_perf, 200,000 orders); when it
// is missing the benchmark runs the generator first.
#include <libpq-fe.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QCheckBox>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/bench_support.h"
#include "core/dataset.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/sql_params.h"
#include "consumption/U_ConsumoInsumosOrdemProducao.h"
#include "consumption/rules/consumo_insumos_sql.h"

using namespace pp;

namespace {

constexpr int kRuns = 9;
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
        auto con = cluster->planejador(kBanco);
        db::Database database(QStringLiteral("Data_Base"));
        database.attach(con);
        TF_ConsumoInsumosOrdemProducao pesquisa;
        pesquisa.FormShow();
        // one month of every line, two months back (ended orders)
        const QDate fim = QDate::currentDate().addDays(-30), inicio = fim.addDays(-30);
        pesquisa.cmbLinha->setCurrentIndex(pesquisa.cmbLinha->count() - 1);
        pesquisa.edtPeriodoIni->setDate(inicio);
        pesquisa.edtPeriodoFin->setDate(fim);
        if (!pesquisa.pesquisa()) throw std::runtime_error("the search refused its period");
        if (pesquisa.Q_OrdemProducao->param("ID_LINHA_PRODUCAO").toLongLong() != 0)
            throw std::runtime_error("\"< Todas >\" is not the line searched");

        const bench::Consulta consulta(QString::fromUtf8(consumo_insumos_sql::OrdemProducao),
                                pesquisa.Q_OrdemProducao->params());
        std::printf("query plan (EXPLAIN, top lines):\n");
        PGresult* plano = consulta.executa(con->handle(), "EXPLAIN (COSTS OFF) ");
        if (PQresultStatus(plano) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(plano));
        bool indiceOrdem = false, indiceEncerramento = false, varreduraTabela = false;
        for (int r = 0; r < PQntuples(plano); ++r) {
            const std::string l = PQgetvalue(plano, r, 0);
            if (r < 40) std::printf("  %s\n", l.c_str());
            if (l.find("tabela_pcp_data_encerramento") != std::string::npos) indiceOrdem = true;
            if (l.find("tabela_pcp_encerramento_data") != std::string::npos) indiceEncerramento = true;
            if (l.find("Seq Scan on tabela_pcp ") != std::string::npos) varreduraTabela = true;
        }
        PQclear(plano);
        std::printf("plan: %s closing-date index of the orders, %s of the closures, %s sequential scan of the orders\n",
                    indiceOrdem ? "uses the" : "NOT the", indiceEncerramento ? "uses the one" : "NOT the one",
                    varreduraTabela ? "A" : "no");

        std::vector<double> libpq, busca;
        int linhas = 0;
        for (int run = -1; run < kRuns; ++run) {  // run -1 warms both up
            QElapsedTimer t;
            t.start();
            const double a = consulta.mede(con->handle(), linhas);

            t.restart();
            pesquisa.B_ExecutarClick();
            const double b = t.nsecsElapsed() / 1e6;
            if (pesquisa.Q_OrdemProducao->recordCount() != linhas)
                throw std::runtime_error("the search did not load the statement's rows");
            if (run < 0) continue;
            libpq.push_back(a);
            busca.push_back(b);
            std::printf("run %d: libpq %.1f ms, search %.1f ms\n", run + 1, a, b);
        }
        const double a = bench::median(libpq), b = bench::median(busca);
        std::printf("all lines, %s .. %s: %d rows\n", qPrintable(inicio.toString(Qt::ISODate)),
                    qPrintable(fim.toString(Qt::ISODate)), linhas);
        std::printf("median: statement alone through libpq %.1f ms, search %.1f ms, ratio %.3f (target <= 1.3)\n", a,
                    b, b / a);
        // The closures are few on the generated data: their index is reported, a
        // sequential scan of them is what the planner should choose there.
        if (b / a > 1.3 || !indiceOrdem || varreduraTabela) status = 1;
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 2;
    }
    return status;
}
