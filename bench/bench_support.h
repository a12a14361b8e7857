#pragma once
// What every benchmark needs: the private cluster named by PP_SETTINGS
// (tools/bench.sh sets it), administrator connections to its databases and
// the median of repeated runs.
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

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace pp::bench
