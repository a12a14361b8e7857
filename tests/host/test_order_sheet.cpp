// erp-host --order-sheet N --pdf FILE: the sheet of an order written without
// a printer, with as many pages as the module lays out.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/database.h"
#include "scheduling/rules/ficha_ordem_report.h"
#include "support/test_database.h"

using namespace pp;

namespace {

// The user is fixed here, and the password is looked up for that same user, so the two must be
// changed together.
QString writeSettings(const QTemporaryDir& dir, const test::TestDb& db) {
    const QString path = dir.filePath("settings.ini");
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("database/server", db.serverName());
    ini.setValue("database/user", "PLANEJADOR");
    ini.setValue("database/password", test::ClusterSettings::get().password("PLANEJADOR"));
    ini.setValue("database/role_password", test::ClusterSettings::get().rolePassword);
    ini.setValue("database/company", 1);
    ini.sync();
    return path;
}

struct HostRun {
    // A run that times out returns these defaults. The -1 fails the check for success, and the
    // empty error text fails the checks for a message.
    int exitCode = -1;
    QString error;
};

HostRun runHost(const QStringList& args) {
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.start(PP_HOST_PATH, args);
    if (!host.waitForFinished(60000)) return {};
    return {host.exitCode(), QString::fromLocal8Bit(host.readAllStandardError())};
}

// Counts the page objects in the raw PDF text. The pattern wants a character other than "s" after
// /Page, so "/Type /Page" counts and the page tree's "/Type /Pages" does not. Latin-1 turns each
// byte into one character, so binary parts do no harm. An unreadable file gives -1, which cannot
// equal the expected count.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

}  // namespace

TEST(ErpHostOrderSheet, WritesThePdfOfAnOrderAndRefusesWhatItCannotPrint) {
    test::TestDb db;
    // an order long enough for more than one page
    auto admin = db.admin();
    const long long order =
        admin->scalar("SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 1").toLongLong();
    // Adds 60 items of the same product, with ids 900001 to 900060 and quantities 101 to 160.
    admin->exec(
        "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
        " quantidade_produzir) SELECT 900000 + g, :t, 1, 12001, 100 + g FROM generate_series(1, 60) g",
        {{"t", order}});
    int expected = 0;
    {
        // The expected count comes from laying out the same order in this process, not from a
        // fixed number, so it follows changes to the layout. The block closes the sheet and its
        // database before the host starts.
        db::Database database{QStringLiteral("Data_Base")};
        database.attach(db.connect("PLANEJADOR", 1));
        FichaOrdemProducao sheet;
        sheet.abre(order);
        sheet.generate();
        expected = sheet.pageCount();
    }
    // With a single page, a host that printed only the first page would pass unnoticed.
    ASSERT_GE(expected, 2);

    QTemporaryDir dir;
    const QString settings = writeSettings(dir, db);
    const QString pdf = dir.filePath("sheet.pdf");
    HostRun run = runHost({"--settings", settings, "--order-sheet", QString::number(order), "--pdf", pdf});
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_EQ(pdfPages(pdf), expected);

    // Each row has one thing wrong. "12x" begins with digits, so it shows that the whole text must
    // be a number, and an empty file name means that --pdf is left out.
    const struct {
        const char* name;
        QString order;
        QString file;
        const char* error;
    } refused[] = {
        {"missing order", "987654321", dir.filePath("a.pdf"), "Ordem de produção 987654321 não encontrada."},
        {"not a number", "12x", dir.filePath("b.pdf"), "needs an order number"},
        {"no file", QString::number(order), QString(), "needs --pdf FILE"},
        {"unwritable file", QString::number(order), dir.filePath("no/such/dir/c.pdf"), "Não foi possível gravar"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        QStringList args{"--settings", settings, "--order-sheet", c.order};
        if (!c.file.isEmpty()) args << "--pdf" << c.file;
        run = runHost(args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.error.contains(QString::fromUtf8(c.error))) << run.error.toStdString();
        // A refusal must not leave a file behind, not even an empty one.
        if (!c.file.isEmpty()) EXPECT_FALSE(QFile::exists(c.file));
    }
}
