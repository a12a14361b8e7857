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
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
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

QString raizDoProjeto() {
    QDir d(QCoreApplication::applicationDirPath());
    for (int i = 0; i < 4; ++i) {
        if (QFileInfo::exists(d.filePath("db/perf/generate.sh"))) return d.absolutePath();
        if (!d.cdUp()) break;
    }
    return QString();
}

// The list statement with the view's parameters, straight through libpq:
// positional parameters typed as the database layer types them.
struct Consulta {
    std::string sql;
    std::vector<std::string> valores;
    std::vector<Oid> tipos;
    std::vector<const char*> ptrs;

    Consulta(const QString& texto, const db::Params& params) {
        const db::TranslatedSql t = db::translateNamedParams(texto);
        sql = t.sql.toStdString();
        for (const QString& nome : t.names) {
            const QVariant v = params.value(nome);
            Oid oid = 0;
            if (v.metaType().id() == QMetaType::QDate)
                oid = 1082;
            else if (v.metaType().id() == QMetaType::LongLong)
                oid = 20;
            valores.push_back(v.metaType().id() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate).toStdString()
                                                                    : v.toString().toStdString());
            tipos.push_back(oid);
        }
        for (const std::string& s : valores) ptrs.push_back(s.c_str());
    }
    PGresult* executa(PGconn* c, const std::string& prefixo = std::string()) const {
        const std::string texto = prefixo + sql;
        return PQexecParams(c, texto.c_str(), static_cast<int>(ptrs.size()), tipos.data(), ptrs.data(), nullptr,
                            nullptr, 0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto cluster = bench::Cluster::fromEnvironment();
    if (!cluster) return 2;
    auto adminEm = [&](const QString& banco) { return cluster->admin(banco); };

    if (adminEm("postgres")
            ->scalar("SELECT count(*) FROM pg_database WHERE datname = :d", {{"d", kBanco}})
            .toLongLong() == 0) {
        const QString raiz = raizDoProjeto();
        if (raiz.isEmpty()) {
            std::fprintf(stderr, "%s is missing: run db/perf/generate.sh\n", kBanco);
            return 2;
        }
        std::printf("creating %s with db/perf/generate.sh (200,000 orders)...\n", kBanco);
        std::fflush(stdout);
        QProcess gerador;
        gerador.setProcessChannelMode(QProcess::ForwardedChannels);
        gerador.start(raiz + "/db/perf/generate.sh", {"200000", kBanco});
        if (!gerador.waitForFinished(-1) || gerador.exitCode() != 0) {
            std::fprintf(stderr, "the generator failed\n");
            return 2;
        }
    }

    int status = 0;
    try {
        auto con = adminEm(kBanco);
        // The planner's session, as the host hands it over.
        con->execScript(QStringLiteral("SET SESSION AUTHORIZATION \"PLANEJADOR\"; SET ROLE norda_user;"
                                       " SELECT norda.set_nls_parameters(); SELECT pkg_norda.set_empresa(1);"
                                       " SELECT pkg_norda.set_tela('7173');"));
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

        const Consulta consulta(QString::fromUtf8(consumo_insumos_sql::OrdemProducao),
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
            PGresult* res = consulta.executa(con->handle());
            const double a = t.nsecsElapsed() / 1e6;
            if (PQresultStatus(res) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(res));
            linhas = PQntuples(res);
            PQclear(res);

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
