// Tracing a slaughter lot that 500 orders used (number 990001 of company 1
// in the data of db/perf/generate_rastreio.sql) from the trace window's
// search box, against the search statement run alone through libpq; the
// plan must find the lot and its orders by index. The trace runs its
// statements with JIT compilation off, so the libpq side does too.
//
// Needs the private cluster's settings (PP_SETTINGS, set by tools/bench.sh)
// and the database of db/perf/generate.sh (pp_perf); when it is missing the
// benchmark runs the generator first. After a change of the schema or of
// the generator, drop pp_perf so that it is generated again.
#include <libpq-fe.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTreeWidget>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "trace/U_Rastreio.h"
#include "trace/rules/rastreio_sql.h"

using namespace pp;

namespace {

constexpr int kRuns = 9;
const char* const kBanco = "pp_perf";
const char* const kLote = "990001";

int conta(QTreeWidgetItem* item) {
    int n = 1;
    for (int i = 0; i < item->childCount(); ++i) n += conta(item->child(i));
    return n;
}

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
        // Both sides without JIT compilation, as the trace reads (the window
        // keeps the session's setting; its statements alone would otherwise
        // spend seconds compiling).
        con->exec(QStringLiteral("SET jit = off"));
        TF_Rastreio janela;
        janela.edtPesquisa->setText(QString::fromLatin1(kLote));

        const db::Params params{{QStringLiteral("EMPRESA"), 1},
                                {QStringLiteral("NUMERO"), QVariant(QString::fromLatin1(kLote).toLongLong())},
                                {QStringLiteral("TEXTO"), QString::fromLatin1(kLote)}};
        const bench::Consulta consulta(QString::fromUtf8(rastreio_sql::Pesquisa), params);
        std::printf("query plan (EXPLAIN, top lines):\n");
        PGresult* plano = consulta.executa(con->handle(), "EXPLAIN (COSTS OFF) ");
        if (PQresultStatus(plano) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(plano));
        bool indiceLote = false, varredura = false;
        for (int r = 0; r < PQntuples(plano); ++r) {
            const std::string l = PQgetvalue(plano, r, 0);
            if (r < 60) std::printf("  %s\n", l.c_str());
            if (l.find("lote_abate_empresa_numero") != std::string::npos) indiceLote = true;
            if (l.find("Seq Scan") != std::string::npos) varredura = true;
        }
        PQclear(plano);
        std::printf("plan: %s lot-number index, %s sequential scan\n", indiceLote ? "uses the" : "NOT the",
                    varredura ? "A" : "no");

        {
            PGresult* res = consulta.executa(con->handle());
            if (PQresultStatus(res) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(res));
            const int n = PQntuples(res);
            PQclear(res);
            if (n < 500) {
                std::fprintf(stderr, "the lot reaches %d rows: pp_perf lacks the trace data (drop it and run again)\n",
                             n);
                return 2;
            }
        }
        std::vector<double> libpq, janelaMs;
        int linhas = 0, nos = 0;
        for (int run = -1; run < kRuns; ++run) {  // run -1 warms both up
            QElapsedTimer t;
            t.start();
            const double a = consulta.mede(con->handle(), linhas);

            t.restart();
            janela.B_PesquisarClick();
            const double b = t.nsecsElapsed() / 1e6;
            if (janela.Arvore->topLevelItemCount() == 0) throw std::runtime_error("the search found nothing");
            nos = 0;
            for (int i = 0; i < janela.Arvore->topLevelItemCount(); ++i) nos += conta(janela.Arvore->topLevelItem(i));
            if (run < 0) continue;
            libpq.push_back(a);
            janelaMs.push_back(b);
            std::printf("run %d: libpq %.1f ms, trace window %.1f ms\n", run + 1, a, b);
        }
        const double a = bench::median(libpq), b = bench::median(janelaMs);
        std::printf("lot %s: %d rows, %d nodes in the tree\n", kLote, linhas, nos);
        std::printf("median: statement alone through libpq %.1f ms, trace window %.1f ms, ratio %.3f (target <= 1.3)\n",
                    a, b, b / a);
        if (b / a > 1.3 || !indiceLote) {
            status = 1;
        }
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 2;
    }
    return status;
}
