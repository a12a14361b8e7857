// Opening a dataset of 100,000 rows and 40 columns against libpq alone
// fetching the same rows, and the cost of a grid model over it.
//
// Needs the private cluster's settings (PP_SETTINGS); creates a scratch
// database from the template and drops it at the end.
#include <libpq-fe.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/bench_support.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "platform/connection.h"
#include "platform/database.h"

using namespace pp;

namespace {
// The generator fills the table with this many rows, and both loads are checked against the same
// constant, so a short fetch stops the run instead of looking fast.
constexpr int kRows = 100000;
constexpr int kColumns = 40;
constexpr int kRuns = 5;

// 40 columns of the kinds the screens read: keys, codes, texts, quantities,
// dates and date-times.
QString tableSql() {
    QStringList cols, values;
    for (int c = 0; c < kColumns; ++c) {
        // The number is padded to two digits with zeros, giving c00 to c39. The SELECT orders by
        // c00, so that name must stay as it is built here.
        const QString name = QStringLiteral("c%1").arg(c, 2, 10, QChar(u'0'));
        switch (c % 5) {
            case 0:
                cols << name + " numeric(10)";
                // Column 0 gets g * 1, so c00 is unique and the order by it is total. The largest
                // value is in column 35, 100000 * 36 = 3,600,000, which fits ten digits.
                values << QStringLiteral("g * %1").arg(c + 1);
                break;
            case 1:
                cols << name + " varchar(40)";
                values << QStringLiteral("'Produto ' || g || ' coluna %1'").arg(c);
                break;
            case 2:
                cols << name + " numeric(15,3)";
                // The space after the modulo sign keeps arg() from reading it as a place marker.
                // The three decimals fill the scale exactly: g = 1001 in column 2 gives 1 * 1.125
                // + 2 = 3.125.
                values << QStringLiteral("(g % 1000) * 1.125 + %1").arg(c);
                break;
            case 3:
                cols << name + " date";
                values << QStringLiteral("date '2026-01-01' + (g % 365)");
                break;
            default:
                cols << name + " timestamp";
                values << QStringLiteral("timestamp '2026-01-01 08:00' + (g % 1000) * interval '1 minute'");
                break;
        }
    }
    // The two lists go in with one arg() call, so that neither is searched for markers while the
    // other is put in; the row count then takes the marker that is left.
    return QStringLiteral(
               "CREATE TABLE big (%1); INSERT INTO big SELECT %2 FROM generate_series(1, %3) g; ANALYZE big;")
        .arg(cols.join(", "), values.join(", "))
        .arg(kRows);
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto cluster = bench::Cluster::fromEnvironment();
    if (!cluster) return 2;
    const QString templ = cluster->templateName;
    // The process id in the name keeps two runs at the same time on databases of their own.
    const QString dbName = QStringLiteral("pp_bench_%1").arg(getpid());

    auto adminOn = [&](const QString& database) { return cluster->admin(database); };
    {
        // The connection goes to postgres because PostgreSQL refuses to copy a template database
        // while other sessions are connected to it.
        auto admin = adminOn("postgres");
        admin->exec(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(dbName, templ));
    }
    int status = 0;
    try {
        auto conn = adminOn(dbName);
        std::printf("creating %d rows x %d columns...\n", kRows, kColumns);
        conn->execScript(tableSql());
        const QString select = QStringLiteral("SELECT * FROM big ORDER BY c00");

        db::Database database(QStringLiteral("Data_Base"));
        database.attach(conn);
        Dataset ds(database);
        ds.setSql(select);

        // warm the server's cache once
        PQclear(PQexec(conn->handle(), select.toUtf8().constData()));

        std::vector<double> libpq, dataset;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            PGresult* res = PQexec(conn->handle(), select.toUtf8().constData());
            const int n = PQntuples(res);
            // The clock is read before PQclear, so freeing the result is not charged to libpq,
            // just as ds.close() below is left out of the dataset's time.
            libpq.push_back(t.nsecsElapsed() / 1e6);
            PQclear(res);
            if (n != kRows) throw std::runtime_error("libpq fetched the wrong number of rows");

            t.restart();
            ds.open();
            dataset.push_back(t.nsecsElapsed() / 1e6);
            if (ds.recordCount() != kRows || ds.fieldCount() != kColumns)
                throw std::runtime_error("the dataset opened the wrong number of rows");
            ds.close();
            std::printf("run %d: libpq %.1f ms, dataset %.1f ms\n", run + 1, libpq.back(), dataset.back());
        }
        const double a = bench::median(libpq), b = bench::median(dataset);
        std::printf("median: libpq PQexec %.1f ms, Dataset::open %.1f ms, ratio %.3f (target <= 1.3)\n", a, b, b / a);

        // a grid over it reads only what it shows
        ds.open();
        QElapsedTimer t;
        t.start();
        DatasetModel model(&ds);
        const double create = t.nsecsElapsed() / 1e3;
        t.restart();
        qint64 chars = 0;
        // Forty rows from the middle of the set by 40 columns make 1,600 cells read. Their text
        // lengths are summed and printed, so the results of the reads are used.
        for (int row = 50000; row < 50040; ++row)
            for (int c = 0; c < model.columnCount(); ++c) chars += model.data(model.index(row, c)).toString().size();
        const double window = t.nsecsElapsed() / 1e3;
        std::printf("grid model: %d rows, creation %.1f us, one window of 40 rows x %d columns %.1f us (%lld chars)\n",
                    model.rowCount(), create, model.columnCount(), window, static_cast<long long>(chars));
        ds.close();
        // Only the opening decides the status: 200 ms against 250 ms is 1.25 and passes, 270 ms is
        // 1.35 and gives 1. The grid's times are just printed.
        if (b / a > 1.3) status = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        status = 2;
    }
    try {
        // This runs after a failed measurement too. FORCE ends sessions still connected to the
        // scratch database, which would otherwise make the drop fail.
        adminOn("postgres")->exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(dbName));
    } catch (...) {
    }
    return status;
}
