// The yield listing "Rendimento por Linha" on the large data set: listing
// one month of every line (the statement, the dataset and the grid's first
// screen of rows) against the same statement run alone through libpq.
//
// Needs the private cluster's settings (PP_SETTINGS, set by tools/bench.sh)
// and the database of db/perf/generate.sh (pp_perf, 200,000 orders, with
// the weighings and lots of db/perf/generate_rendimento.sql); when it is
// missing the benchmark runs the generator first. A pp_perf made before
// that file existed has no weighings: drop it and run again.
#include <libpq-fe.h>

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/bench_support.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "rendimento/U_RendimentoLinha.h"
#include "rendimento/rules/rendimento_linha_sql.h"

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
        // the last whole month
        const QDate hoje = QDate::currentDate();
        const QDate inicio = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
        const QDate fim = inicio.addMonths(1).addDays(-1);
        const long long pesagens =
            con->scalar(
                   "SELECT count(*) FROM norda_pec.pesagem_desossa p JOIN norda_pcp.ordem_producao o"
                   " ON o.id_ordem_producao = p.id_ordem_producao JOIN norda_pcp.tabela_pcp t"
                   " ON t.id_tabela_pcp = o.id_tabela_pcp WHERE t.data_programacao >= CAST(:i AS date)"
                   " AND t.data_programacao < CAST(:f AS date) + 1",
                   {{"i", inicio}, {"f", fim}})
                .toLongLong();
        if (pesagens == 0) throw std::runtime_error("pp_perf has no weighings in the month: drop it and run again");

        db::Database database(QStringLiteral("Data_Base"));
        database.attach(con);
        TF_RendimentoLinha tela;
        tela.resize(1200, 800);
        tela.edtDataInicio->setDate(inicio);
        tela.edtDataFinal->setDate(fim);
        const bench::Consulta consulta(QString::fromUtf8(rendimento_linha_sql::RendimentoLinha),
                                       {{QStringLiteral("DATA_INICIO"), inicio}, {QStringLiteral("DATA_FINAL"), fim}});
        std::vector<double> libpq, listagem;
        int linhas = 0;
        for (int run = -1; run < kRuns; ++run) {  // run -1 warms both up
            QElapsedTimer t;
            t.start();
            const double a = consulta.mede(con->handle(), linhas);

            t.restart();
            tela.Localiza();
            DatasetModel* m = tela.cxGridDBTableView1;
            for (int r = 0; r < std::min(40, m->rowCount()); ++r)
                for (int c = 0; c < m->columnCount(); ++c) m->data(m->index(r, c), Qt::DisplayRole);
            const double b = t.nsecsElapsed() / 1e6;
            if (tela.Q_Rendimento->recordCount() != linhas)
                throw std::runtime_error("the listing did not load the statement's rows");
            if (run < 0) continue;
            libpq.push_back(a);
            listagem.push_back(b);
            std::printf("run %d: libpq %.1f ms, listing %.1f ms\n", run + 1, a, b);
        }
        const double a = bench::median(libpq), b = bench::median(listagem);
        std::printf("%s..%s: %d rows (line and day), %lld weighings\n", qPrintable(inicio.toString("dd/MM/yyyy")),
                    qPrintable(fim.toString("dd/MM/yyyy")), linhas, pesagens);
        std::printf("median: statement alone through libpq %.1f ms, listing %.1f ms, ratio %.3f (target <= 1.3)\n", a,
                    b, b / a);
        if (b / a > 1.3) status = 1;
        database.detach();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 2;
    }
    return status;
}
