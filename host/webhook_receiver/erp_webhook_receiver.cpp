// The stand-in webhook receiver of the ERP (erp-webhook-receiver): listens
// on 127.0.0.1, checks the basic authentication of every request against
// the [receiver] section of the cluster's settings file (user, password,
// port), keeps each document it accepts as a file and answers
// {"status":"OK","message":"Recebido"}; with --falhar it answers 500.
//
//   erp-webhook-receiver --settings FILE --dir DIR [--port N] [--falhar]
#include <httplib.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

int uso() {
    std::fprintf(stderr, "usage: erp-webhook-receiver --settings FILE --dir DIR [--port N] [--falhar]\n");
    return 2;
}

// The ordered JSON type keeps "status" before "message" in the answer; the plain type would sort
// the keys.
std::string resposta(const char* status, const char* mensagem) {
    return nlohmann::ordered_json{{"status", status}, {"message", mensagem}}.dump();
}

// A name for the file of a document: its kind and key when it has them.
QString nomeDoArquivo(int numero, const std::string& corpo) {
    // These are the defaults for a body that is not JSON or lacks the keys. As number 7,
    // {"documento":"pedido","id_integracao":42} becomes "0007-pedido-42.json", and a body that
    // cannot be parsed becomes "0007-documento.json".
    QString documento = QStringLiteral("documento"), chave;
    try {
        const auto j = nlohmann::json::parse(corpo);
        if (j.contains("documento") && j["documento"].is_string())
            documento = QString::fromStdString(j["documento"].get<std::string>());
        // dump() accepts a number as well as a text. A text keeps its quotes, which are replaced
        // below, so "A1" ends up as "_A1_".
        if (j.contains("id_integracao")) chave = QString::fromStdString(j["id_integracao"].dump());
    } catch (const nlohmann::json::exception&) {
    }
    // Slashes and dots are replaced too, so the document's text cannot add a directory to the file
    // name.
    static const QRegularExpression naoSeguro(QStringLiteral("[^A-Za-z0-9_-]"));
    documento.replace(naoSeguro, QStringLiteral("_"));
    chave.replace(naoSeguro, QStringLiteral("_"));
    return QStringLiteral("%1-%2%3.json")
        .arg(numero, 4, 10, QLatin1Char('0'))
        .arg(documento, chave.isEmpty() ? QString() : u'-' + chave);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString settingsFile, pasta;
    int porta = 0;
    bool falhar = false;
    for (int i = 1; i < args.size(); ++i) {
        // An option that lacks its value fails the size test and falls through to the usage
        // message, as an unknown argument does.
        if (args[i] == u"--settings" && i + 1 < args.size())
            settingsFile = args[++i];
        else if (args[i] == u"--dir" && i + 1 < args.size())
            pasta = args[++i];
        else if (args[i] == u"--port" && i + 1 < args.size())
            porta = args[++i].toInt();
        else if (args[i] == u"--falhar")
            falhar = true;
        else
            return uso();
    }
    if (settingsFile.isEmpty() || pasta.isEmpty()) return uso();

    QSettings ini(settingsFile, QSettings::IniFormat);
    const QString usuario = ini.value(QStringLiteral("receiver/user")).toString();
    const QString senha = ini.value(QStringLiteral("receiver/password")).toString();
    // Zero means that no port was given. A --port text that is not a number also converts to 0 and
    // so takes the port of the settings file.
    if (porta == 0) porta = ini.value(QStringLiteral("receiver/port")).toInt();
    if (usuario.isEmpty() || senha.isEmpty() || porta <= 0) {
        std::fprintf(stderr, "erp-webhook-receiver: no [receiver] user, password and port in %s\n",
                     qPrintable(settingsFile));
        return 1;
    }
    if (!QDir().mkpath(pasta)) {
        std::fprintf(stderr, "erp-webhook-receiver: cannot create %s\n", qPrintable(pasta));
        return 1;
    }
    // The whole expected header is built once and compared as text: user "u" with password "p"
    // gives "Basic dTpw".
    const std::string esperado = "Basic " + (usuario + u':' + senha).toUtf8().toBase64().toStdString();

    httplib::Server servidor;
    // httplib runs handlers on several threads, so the counter is atomic and each accepted
    // document gets its own number. Numbering starts at 1 in each run.
    std::atomic<int> recebidos{0};
    auto atende = [&](const httplib::Request& req, httplib::Response& res) {
        // The credentials are checked before the simulated failure, so a wrong password answers
        // 401 even with --falhar. Neither refusal uses up a number or writes a file.
        if (req.get_header_value("Authorization") != esperado) {
            res.status = 401;
            res.set_header("WWW-Authenticate", "Basic realm=\"erp-webhooks\"");
            res.set_content(resposta("Erro", "Usuário ou senha inválidos"), "application/json");
            return;
        }
        if (falhar) {
            res.status = 500;
            res.set_content(resposta("Erro", "Falha simulada do receptor"), "application/json");
            return;
        }
        const int numero = ++recebidos;
        // The file is a local of the handler and is closed when it returns, before httplib sends
        // the answer. A sender that has the answer can therefore already read the document.
        QFile arquivo(QDir(pasta).filePath(nomeDoArquivo(numero, req.body)));
        if (arquivo.open(QIODevice::WriteOnly)) arquivo.write(req.body.data(), static_cast<qint64>(req.body.size()));
        std::printf("%s %s %s -> %s\n", qPrintable(QDateTime::currentDateTime().toString(Qt::ISODate)),
                    req.method.c_str(), req.path.c_str(), qPrintable(arquivo.fileName()));
        std::fflush(stdout);
        res.set_content(resposta("OK", "Recebido"), "application/json");
    };
    // The pattern takes any path. Only these three methods are registered, so a GET is answered
    // 404 by the library.
    servidor.Post(R"(/.*)", atende);
    servidor.Put(R"(/.*)", atende);
    servidor.Delete(R"(/.*)", atende);
    std::printf("erp-webhook-receiver on http://127.0.0.1:%d/ keeping documents in %s%s\n", porta, qPrintable(pasta),
                falhar ? " (answering 500)" : "");
    // listen() blocks while the server runs, so the line is flushed first for a script that waits
    // for it.
    std::fflush(stdout);
    if (!servidor.listen("127.0.0.1", porta)) {
        std::fprintf(stderr, "erp-webhook-receiver: cannot listen on 127.0.0.1:%d\n", porta);
        return 1;
    }
    return 0;
}
