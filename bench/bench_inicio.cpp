// Start-up of the module: erp-host started until the module's window is
// painted (--screenshot, offscreen), against a bare Qt program that logs in
// as the same user, runs the list's statement once and paints a window.
// Both run as processes of their own, several times; the medians of wall
// and CPU time and their ratios are printed, with the host's own account of
// where its time went (--timings).
//
// Needs the private cluster's settings (PP_SETTINGS, set by tools/bench.sh)
// and the demo database; erp-host and the plug-in are built with this
// benchmark.
#include <sys/resource.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "bench/bench_support.h"
#include "platform/connection.h"
#include "scheduling/rules/lista_ordens_sql.h"

using namespace pp;

namespace {

constexpr int kRuns = 7;
// Limit for the ratio of the wall times. The CPU ratio is printed beside it but does not affect
// the exit code.
constexpr double kMeta = 1.5;

// The bare program: what any Qt client of this database must do before its
// first window shows something.
int janelaNua(const QString& settings, const QString& png) {
    // The host is started with the path of this same settings file, so both programs read their
    // connection from one place.
    QSettings ini(settings, QSettings::IniFormat);
    db::ConnectionParams p;
    p.server = ini.value("database/server").toString();
    p.user = ini.value("database/user").toString();
    p.password = ini.value("database/password").toString();
    p.rolePassword = ini.value("database/role_password").toString();
    auto con = db::Connection::open(p);
    con->execScript(QStringLiteral("SELECT pkg_norda.set_empresa(1)"));
    const QDate hoje = QDate::currentDate();
    // The period is today alone and SITUACAO is bound as null. Only the number of rows is used
    // afterwards, for the label.
    const db::Result r = con->exec(QString::fromUtf8(lista_ordens_sql::MainTable),
                                   {{QStringLiteral("TIPO"), QStringLiteral("P")},
                                    {QStringLiteral("SITUACAO"), QVariant()},
                                    {QStringLiteral("DATA_BASE"), hoje},
                                    {QStringLiteral("DATA_INICIO"), hoje},
                                    {QStringLiteral("DATA_FINAL"), hoje},
                                    {QStringLiteral("ID_LINHA_PRODUCAO"), 1LL}});
    QWidget janela;
    // The layout and the label are children of the window, which deletes them when it goes out of
    // scope.
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(new QLabel(QStringLiteral("%1 ordens").arg(r.rowCount()), &janela));
    janela.resize(1280, 800);
    janela.show();
    // Lets the pending show and paint events run before the window is grabbed. The return value
    // becomes the process's exit code, so an image that could not be saved counts as a failed run
    // in executa.
    QApplication::processEvents();
    return janela.grab().save(png, "PNG") ? 0 : 1;
}

// Wall and CPU time are both in milliseconds; saida is the program's standard output, from which
// etapas reads the timings.
struct Medida {
    double parede = 0, cpu = 0;
    QString saida;
};

// CPU time, user and system, of the children that have ended and been waited for, added up since
// this process started. One reading therefore says nothing about one child; executa takes the
// difference of two. For example, 2 s and 500,000 us give 2000 + 500 = 2500 ms.
double cpuDosFilhos() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

bool executa(const QString& programa, const QStringList& argumentos, Medida& m) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    const double cpuAntes = cpuDosFilhos();
    QElapsedTimer t;
    t.start();
    p.start(programa, argumentos);
    // Waits up to two minutes. A program that could not start, timed out, crashed or returned a
    // code other than 0 gives false and leaves m unfilled. The wait must come before the second
    // CPU reading, since a child is counted only once it has ended.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(programa),
                     p.readAllStandardError().constData());
        return false;
    }
    m.parede = t.nsecsElapsed() / 1e6;
    m.cpu = cpuDosFilhos() - cpuAntes;
    m.saida = QString::fromLocal8Bit(p.readAllStandardOutput());
    return true;
}

// "timings: login 12.3, plug-in load 40.1, ..." → {login: 12.3, ...}
QMap<QString, double> etapas(const QString& saida) {
    QMap<QString, double> e;
    for (const QString& linha : saida.split(u'\n')) {
        if (!linha.startsWith(QLatin1String("timings: "))) continue;
        for (const QString& parte : linha.mid(9).split(QLatin1String(", "))) {
            // The last space divides name and value, because names can hold spaces: "plug-in load
            // 40.1" is cut at position 12 into "plug-in load" and 40.1.
            const int espaco = parte.lastIndexOf(u' ');
            e[parte.left(espaco)] = parte.mid(espaco + 1).toDouble();
        }
    }
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    // The benchmark starts its own executable with this argument for the bare window. The test
    // comes before the application object below is made, because a process can have only one and
    // widgets need a QApplication.
    if (argc == 4 && QByteArray(argv[1]) == "--janela-nua") {
        QApplication app(argc, argv);
        try {
            return janelaNua(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
    const QString settings = qEnvironmentVariable("PP_SETTINGS");
    if (settings.isEmpty()) {
        std::fprintf(stderr, "PP_SETTINGS is not set (tools/bench.sh sets it)\n");
        return 2;
    }
    const QString dir = QCoreApplication::applicationDirPath();
    const QString host = dir + QStringLiteral("/erp-host");
    // Both programs write to this one path, the second over the first. The process id keeps
    // benchmarks running at the same time apart.
    const QString png = QDir::temp().filePath(QStringLiteral("bench_inicio_%1.png").arg(QCoreApplication::applicationPid()));

    std::vector<double> hostParede, hostCpu, nuaParede, nuaCpu;
    QMap<QString, std::vector<double>> porEtapa;
    QStringList ordemEtapas;
    for (int run = -1; run < kRuns; ++run) {  // run -1 warms both up
        Medida h, n;
        if (!executa(host, {QStringLiteral("--settings"), settings, QStringLiteral("--screenshot"), png,
                            QStringLiteral("--timings")},
                     h) ||
            !executa(QCoreApplication::applicationFilePath(), {QStringLiteral("--janela-nua"), settings, png}, n)) {
            QFile::remove(png);
            return 2;
        }
        if (run < 0) continue;
        hostParede.push_back(h.parede);
        hostCpu.push_back(h.cpu);
        nuaParede.push_back(n.parede);
        nuaCpu.push_back(n.cpu);
        double contadas = 0;
        const QMap<QString, double> e = etapas(h.saida);
        for (auto it = e.begin(); it != e.end(); ++it) {
            porEtapa[it.key()].push_back(it.value());
            contadas += it.value();
        }
        // What the host's own account does not cover: with 500 ms of wall time and steps adding up
        // to 420 ms, 80 ms go here.
        porEtapa[QStringLiteral("process start and exit")].push_back(h.parede - contadas);
        // The map sorts its keys by name, so the order in which the host lists its steps is taken
        // from the first measured run. Dropping the last word of each part gives the same names
        // that etapas uses as keys.
        if (ordemEtapas.isEmpty()) {
            const QString linha = h.saida.section(QLatin1String("timings: "), 1).section(u'\n', 0, 0);
            for (const QString& parte : linha.split(QLatin1String(", "))) ordemEtapas << parte.section(u' ', 0, -2);
            ordemEtapas << QStringLiteral("process start and exit");
        }
        std::printf("run %d: host %.0f ms (CPU %.0f), bare window %.0f ms (CPU %.0f)\n", run + 1, h.parede, h.cpu,
                    n.parede, n.cpu);
    }
    QFile::remove(png);

    std::printf("where the host's time goes (medians):\n");
    for (const QString& nome : ordemEtapas)
        std::printf("  %-24s %7.1f ms\n", qPrintable(nome), bench::median(porEtapa.value(nome)));
    const double hp = bench::median(hostParede), hc = bench::median(hostCpu);
    const double np = bench::median(nuaParede), nc = bench::median(nuaCpu);
    std::printf("median: host to the painted module %.0f ms (CPU %.0f), bare window %.0f ms (CPU %.0f)\n", hp, hc, np,
                nc);
    std::printf("ratio: wall %.2f, CPU %.2f (target <= %.1f)\n", hp / np, hc / nc, kMeta);
    // A host at 600 ms against a bare window at 400 ms is exactly 1.5 and still passes; only a
    // larger ratio gives 1.
    return hp / np > kMeta ? 1 : 0;
}
