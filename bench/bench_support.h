#pragma once
// What every benchmark needs: the private cluster named by PP_SETTINGS
// (tools/bench.sh sets it), administrator connections to its databases, the
// large data set of db/perf/generate.sh, a statement run straight through
// libpq, and the median of repeated runs.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/connection.h"
#include "platform/sql_params.h"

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

    // The planner's session on `database`, as the host hands it over: the
    // role password enables the rights role in the transaction that checks
    // it; the company and the screen code set as the module sets them.
    db::ConnectionPtr planejador(const QString& database, int empresa = 1) const {
        auto con = admin(database);
        con->execScript(QStringLiteral("SET SESSION AUTHORIZATION \"PLANEJADOR\""));
        const QString senhaPapel = QSettings(qEnvironmentVariable("PP_SETTINGS"), QSettings::IniFormat)
                                       .value("database/role_password")
                                       .toString();
        db::enableSessionRole(*con, senhaPapel);
        con->execScript(
            QStringLiteral("SELECT pkg_norda.set_empresa(%1); SELECT pkg_norda.set_tela('7173');").arg(empresa));
        return con;
    }
};

// The checkout the benchmark was built from (where db/perf lives).
inline QString raizDoProjeto() {
    QDir d(QCoreApplication::applicationDirPath());
    for (int i = 0; i < 4; ++i) {
        if (QFileInfo::exists(d.filePath("db/perf/generate.sh"))) return d.absolutePath();
        if (!d.cdUp()) break;
    }
    return QString();
}

// Creates `banco` with db/perf/generate.sh (200,000 orders) when the cluster
// does not have it; false when that failed (the reason printed).
inline bool garanteBancoPerf(const Cluster& cluster, const char* banco) {
    if (cluster.admin("postgres")
            ->scalar("SELECT count(*) FROM pg_database WHERE datname = :d", {{"d", banco}})
            .toLongLong() > 0)
        return true;
    const QString raiz = raizDoProjeto();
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

// A list statement with a screen's parameters, straight through libpq:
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
    // Runs it once and returns its time in ms (rows fetched included);
    // `linhas` receives the row count. A failed statement throws.
    double mede(PGconn* c, int& linhas) const {
        QElapsedTimer t;
        t.start();
        PGresult* res = executa(c);
        const double ms = t.nsecsElapsed() / 1e6;
        if (PQresultStatus(res) != PGRES_TUPLES_OK) {
            const std::string erro = PQresultErrorMessage(res);
            PQclear(res);
            throw std::runtime_error(erro);
        }
        linhas = PQntuples(res);
        PQclear(res);
        return ms;
    }
};

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace pp::bench
