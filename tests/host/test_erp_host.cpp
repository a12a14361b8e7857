/*
 * Runs the host executable as a separate process against a test database and judges it from
 * outside, by exit code, error output, the image it writes and the files of the database cluster.
 * Each test writes a settings file first, since the host gets its connection data from there, and
 * some then spoil one value to force a refusal. The later tests share a helper that starts the
 * host without a display and gives back its exit code and error text.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "support/test_database.h"

using namespace pp;

namespace {
// Sets all six keys each time, so calling it again on the same directory restores a value that an
// earlier case changed or removed. The file lives in the caller's temporary directory, which must
// outlive the host run.
QString writeSettings(const QTemporaryDir& dir, const test::TestDb& db, const QString& user) {
    const QString path = dir.filePath("settings.ini");
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("database/server", db.serverName());
    ini.setValue("database/user", user);
    ini.setValue("database/password", test::ClusterSettings::get().password(user));
    ini.setValue("database/role_password", test::ClusterSettings::get().rolePassword);
    ini.setValue("database/company", 1);
    // The host is another process, so the values must be on disk before it starts.
    ini.sync();
    return path;
}
}  // namespace

TEST(ErpHost, ScreenshotOfTheModuleWithoutADisplay) {
    test::TestDb db;
    QTemporaryDir dir;
    const QString png = dir.filePath("module.png");
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.start(PP_HOST_PATH, {"--settings", writeSettings(dir, db, "PLANEJADOR"), "--screenshot", png});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    // A missing or unreadable file loads as a null image of width 0, so the width check also
    // proves that the screenshot was written.
    const QImage image(png);
    EXPECT_GE(image.width(), 800);
    // the hand-over rows, password included, were never committed
    EXPECT_EQ(db.admin()->scalar("select count(*) from norda.norda_session_dados").toInt(), 0);
}

TEST(ErpHost, AWrongPasswordIsRefusedWithoutShowingIt) {
    test::TestDb db;
    QTemporaryDir dir;
    const QString path = writeSettings(dir, db, "PLANEJADOR");
    {
        // The inner block ends the life of this QSettings, which writes the wrong password to the
        // file before the host reads it.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("database/password", "Wrong-Secret-99");
    }
    QProcess host;
    host.start(PP_HOST_PATH, {"--settings", path, "--screenshot", dir.filePath("x.png")});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_NE(host.exitCode(), 0);
    const QString err = QString::fromUtf8(host.readAllStandardError());
    EXPECT_TRUE(err.contains("cannot log in"));
    EXPECT_FALSE(err.contains("Wrong-Secret-99"));
}

namespace {
struct Saida {
    int code;
    QString err;
};
// Blocks until the host ends, for at most 60 seconds. The error text is trimmed, so a final line
// break does not count as another line.
Saida rodaHost(const QStringList& args) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.start(PP_HOST_PATH, args);
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        // The code -99 is not zero, so a test that expects a failure would accept it by the code
        // alone. The text has no "erp-host: " prefix, so the check for one line of the host's own
        // still fails.
        return {-99, "still running after 60 s"};
    }
    return {host.exitCode(), QString::fromUtf8(host.readAllStandardError()).trimmed()};
}
}  // namespace

// Each case starts from working settings and spoils a single one, so the cause named in the output
// can be tied to that change.
TEST(ErpHost, EachStartUpFailureEndsWithOneLineNamingItsCause) {
    test::TestDb db;
    QTemporaryDir dir;
    const QString png = dir.filePath("x.png");
    const struct {
        const char* what;
        std::function<void(QSettings&)> change;
        const char* cause;
    } casos[] = {
        {"no role password", [](QSettings& ini) { ini.remove("database/role_password"); }, "database/role_password"},
        {"company not a number", [](QSettings& ini) { ini.setValue("database/company", "abc"); },
         "database/company is not a number"},
        {"server not reachable",
         [](QSettings& ini) { ini.setValue("database/server", "/tmp/pp-no-such-dir:5999/pp_demo"); },
         "cannot reach the database server /tmp/pp-no-such-dir:5999/pp_demo"},
        {"wrong password", [](QSettings& ini) { ini.setValue("database/password", "Errada-1"); },
         "login refused for user PLANEJADOR: wrong password"},
        {"wrong role password", [](QSettings& ini) { ini.setValue("database/role_password", "Errada-2"); },
         "the role password was refused"},
    };
    for (const auto& caso : casos) {
        const QString path = writeSettings(dir, db, "PLANEJADOR");
        {
            QSettings ini(path, QSettings::IniFormat);
            caso.change(ini);
        }
        const Saida s = rodaHost({"--settings", path, "--screenshot", png});
        EXPECT_NE(s.code, 0) << caso.what;
        // one line of the host's own (Qt may add warnings of its own)
        const QStringList linhas = s.err.split('\n').filter(QRegularExpression("^erp-host: "));
        // This has to be an ASSERT because the next line reads the first element, which an empty
        // list does not have. It ends the whole test, so later cases do not run after it.
        ASSERT_EQ(linhas.size(), 1) << caso.what << ": " << s.err.toStdString();
        EXPECT_TRUE(linhas[0].contains(caso.cause)) << caso.what << ": " << s.err.toStdString();
        // Both wrong passwords, "Errada-1" and "Errada-2", share this beginning, so one check
        // covers them over the whole output, Qt's lines included.
        EXPECT_FALSE(s.err.contains("Errada")) << "no password is shown";
    }
    const Saida semArquivo = rodaHost({"--settings", dir.filePath("nenhum.ini"), "--screenshot", png});
    EXPECT_NE(semArquivo.code, 0);
    EXPECT_TRUE(semArquivo.err.contains("settings file " + dir.filePath("nenhum.ini") + " does not exist"))
        << semArquivo.err.toStdString();
}

// Searches the server log and each readable file under the data directory for the passwords as
// plain bytes. The checkpoint comes before the search so that changed pages still in the server's
// memory reach the files.
TEST(ErpHost, NoDemoPasswordIsFoundInTheClusterDataAfterAStartUp) {
    test::TestDb db;
    QTemporaryDir dir;
    const Saida s = rodaHost({"--settings", writeSettings(dir, db, "PLANEJADOR"), "--screenshot", dir.filePath("m.png")});
    // The search proves something only if the host really logged in, so a failed start ends the
    // test here.
    ASSERT_EQ(s.code, 0) << s.err.toStdString();
    // the module's second session logs in too (the audit log's)
    db.admin()->exec("CHECKPOINT");

    const auto& cluster = test::ClusterSettings::get();
    QList<QByteArray> segredos{cluster.rolePassword.toUtf8()};
    for (const char* user : {"PLANEJADOR", "SUPERVISOR", "OPERADOR", "CONSULTA", "NORDA"})
        segredos << cluster.password(user).toUtf8();
    // An empty password would be found in every file and a very short one could match by chance,
    // so the length is checked before the search.
    for (const QByteArray& s : segredos) ASSERT_GE(s.size(), 8);

    QStringList arquivos{cluster.socketDir + "/server.log"};
    QDirIterator it(cluster.socketDir + "/data", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) arquivos << it.next();
    int lidos = 0;
    for (const QString& caminho : arquivos) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) continue;  // a test database dropped meanwhile
        ++lidos;
        const QByteArray conteudo = f.readAll();
        for (const QByteArray& segredo : segredos)
            EXPECT_FALSE(conteudo.contains(segredo)) << "a password is stored in " << caminho.toStdString();
    }
    // With no file read, the loop above would pass without checking anything. The minimum shows
    // that a real data directory was searched.
    EXPECT_GT(lidos, 100);
}
