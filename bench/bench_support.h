#pragma once
// What every benchmark needs: the private cluster named by PP_SETTINGS
// (tools/bench.sh sets it), administrator connections to its databases and
// the median of repeated runs.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/connection.h"

namespace pp::bench {

struct Cluster {
    QString socket;
    QString port;
    QString templateName;

    // The cluster of PP_SETTINGS; prints why and returns nothing when unset.
    static std::optional<Cluster> fromEnvironment() {
        const QString settingsFile = qEnvironmentVariable("PP_SETTINGS");
        if (settingsFile.isEmpty()) {
            std::fprintf(stderr, "PP_SETTINGS is not set (tools/bench.sh sets it)\n");
            return std::nullopt;
        }
        QSettings ini(settingsFile, QSettings::IniFormat);
        return Cluster{ini.value("cluster/socket_dir").toString(), ini.value("cluster/port").toString(),
                       ini.value("cluster/template").toString()};
    }

    // The cluster's administrator on `database`.
    db::ConnectionPtr admin(const QString& database) const {
        db::ConnectionParams p;
        p.server = socket + ":" + port + "/" + database;
        p.user = QStringLiteral("postgres");
        return db::Connection::open(p);
    }
};

// The large data set (db/perf/generate.sh, 200,000 orders) in `banco`,
// generated when it is missing; false (with the reason printed) when it
// cannot be had.
inline bool garanteBancoPerf(const Cluster& cluster, const char* banco) {
    if (cluster.admin("postgres")
            ->scalar("SELECT count(*) FROM pg_database WHERE datname = :d", {{"d", banco}})
            .toLongLong() > 0)
        return true;
    QString raiz;
    QDir d(QCoreApplication::applicationDirPath());
    for (int i = 0; i < 4 && raiz.isEmpty(); ++i) {
        if (QFileInfo::exists(d.filePath("db/perf/generate.sh"))) raiz = d.absolutePath();
        if (!d.cdUp()) break;
    }
    if (raiz.isEmpty()) {
        std::fprintf(stderr, "%s is missing: run db/perf/generate.sh\n", banco);
        return false;
    }
    std::printf("creating %s with db/perf/generate.sh (200,000 orders)...\n", banco);
    std::fflush(stdout);
    QProcess gerador;
    gerador.setProcessChannelMode(QProcess::ForwardedChannels);
    gerador.start(raiz + "/db/perf/generate.sh", {"200000", banco});
    if (!gerador.waitForFinished(-1) || gerador.exitCode() != 0) {
        std::fprintf(stderr, "the generator failed\n");
        return false;
    }
    return true;
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace pp::bench
