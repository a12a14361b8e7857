#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "support/test_database.h"

using namespace pp;

namespace {
QString writeSettings(const QTemporaryDir& dir, const test::TestDb& db, const QString& user) {
    const QString path = dir.filePath("settings.ini");
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("database/server", db.serverName());
    ini.setValue("database/user", user);
    ini.setValue("database/password", test::ClusterSettings::get().password(user));
    ini.setValue("database/role_password", test::ClusterSettings::get().rolePassword);
    ini.setValue("database/company", 1);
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
