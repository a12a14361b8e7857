// erp-host: a small stand-in for the host ERP. It logs in as the ERP user,
// hands its session to the plug-in (DBSync) and opens the module from its
// menu "Produção > Programação de Produção" or from the command line.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QCommandLineParser>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "host/host_session.h"
#include "host/order_sheet.h"
#include "host/plugin_loader.h"

namespace {

// The window is found by its object name among the visible top-level widgets, because opening the
// module returns no pointer to it. The name must match the one the module gives its main window.
QWidget* moduleWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("F_ProgramacaoOrdemProducao") && w->isVisible()) return w;
    return nullptr;
}

int fail(const QString& text) {
    std::fprintf(stderr, "erp-host: %s\n", text.toLocal8Bit().constData());
    return 1;
}

// With --timings the host prints how long each step of a start took (the
// start-up benchmark reads it).
struct Etapas {
    bool ativo = false;
    QElapsedTimer relogio;
    QStringList partes;
    qint64 anterior = 0;
    void marca(const char* nome) {
        if (!ativo) return;
        // Each entry is the time since the previous mark, in milliseconds with one decimal: marks
        // at 41,200,000 ns and 95,700,000 ns give "application 41.2" and "login 54.5". The clock
        // starts before QApplication is built, so the first step includes that.
        const qint64 agora = relogio.nsecsElapsed();
        partes << QStringLiteral("%1 %2").arg(QLatin1String(nome)).arg((agora - anterior) / 1e6, 0, 'f', 1);
        anterior = agora;
    }
    void imprime() const {
        if (ativo) std::printf("timings: %s\n", partes.join(QLatin1String(", ")).toLocal8Bit().constData());
    }
};

}  // namespace

int main(int argc, char** argv) {
    Etapas etapas;
    etapas.relogio.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("erp-host"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in host ERP for the production scheduling module"));
    parser.addHelpOption();
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"), QStringLiteral("INI file with the [database] connection"), QStringLiteral("file"));
    // The plug-in of the build tree, or the one installed beside the host
    // (package layout: bin/erp-host, lib/libprogramacao_producao.so).
    QString pluginPadrao = QStringLiteral(PP_PLUGIN_PATH);
    // applicationDirPath needs the application object, so this comes after it is built. The
    // build-tree library wins when it exists; otherwise the installed one is used if it is there.
    // The result is only the default of --plugin.
    const QString pluginInstalado =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libprogramacao_producao.so");
    if (!QFileInfo::exists(pluginPadrao) && QFileInfo::exists(pluginInstalado)) pluginPadrao = pluginInstalado;
    const QCommandLineOption pluginOption(QStringLiteral("plugin"), QStringLiteral("plug-in library to load"),
                                          QStringLiteral("path"), pluginPadrao);
    const QCommandLineOption openOption(QStringLiteral("open"), QStringLiteral("open the module at start"));
    const QCommandLineOption modalOption(QStringLiteral("modal"), QStringLiteral("open the module modally"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("session language: 1 Portuguese, 2 Spanish, 3 English"),
                                            QStringLiteral("n"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("render the module's window to a PNG and exit"),
                                              QStringLiteral("file"));
    const QCommandLineOption orderSheetOption(
        QStringLiteral("order-sheet"), QStringLiteral("write the sheet of a production order (with --pdf) and exit"),
        QStringLiteral("n"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"), QStringLiteral("PDF file of --order-sheet"),
                                       QStringLiteral("file"));
    const QCommandLineOption timingsOption(QStringLiteral("timings"),
                                           QStringLiteral("print the time of each start-up step (in ms)"));
    parser.addOptions({settingsOption, pluginOption, openOption, modalOption, languageOption, screenshotOption,
                       orderSheetOption, pdfOption, timingsOption});
    // process() ends the program by itself on --help or an unknown option, so the code below sees
    // only options declared above.
    parser.process(app);
    etapas.ativo = parser.isSet(timingsOption);
    etapas.marca("application");

    const QString settingsPath = parser.value(settingsOption);
    if (settingsPath.isEmpty()) return fail(QStringLiteral("--settings FILE is required"));
    HostSettings settings;
    QString problem;
    if (!HostSettings::read(settingsPath, settings, problem)) return fail(problem);
    // The command line wins over the INI file. The value has to be in settings before
    // beginHandOver, which sends it to the plug-in as the language row.
    if (parser.isSet(languageOption)) {
        bool ok = false;
        settings.language = parser.value(languageOption).toInt(&ok);
        if (!ok) return fail(QStringLiteral("--language must be a number (1, 2 or 3)"));
    }
    // Without anybody to answer it (a screenshot, or no display), a message
    // box of the module would wait for ever: it is answered "Cancel", its
    // text printed, and the host ends with an error.
    QString stoppedOn;
    const bool unattended = parser.isSet(screenshotOption) ||
                            QGuiApplication::platformName() == QLatin1String("offscreen") ||
                            QGuiApplication::platformName() == QLatin1String("minimal");
    QTimer watchdog;
    if (unattended) {
        // The timer also fires inside the nested event loop of a modal dialog, so it can answer a
        // box while the plug-in call that opened it is still blocked. Label and memo texts are
        // joined into one line before the dialog is rejected.
        QObject::connect(&watchdog, &QTimer::timeout, [&stoppedOn] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            QStringList texts;
            for (auto* label : dialog->findChildren<QLabel*>())
                if (!label->text().trimmed().isEmpty()) texts << label->text().trimmed();
            for (auto* memo : dialog->findChildren<QPlainTextEdit*>()) texts << memo->toPlainText().trimmed();
            const QString text = texts.join(QLatin1String(" ")).simplified();
            std::fprintf(stderr, "erp-host: the module showed a message nobody can answer: %s\n",
                         text.toLocal8Bit().constData());
            // Only the first message is kept as the reason of the stop, since later ones may be
            // its consequences. The placeholder keeps stoppedOn non-empty for a dialog without
            // text, so the stop is still noticed.
            if (stoppedOn.isEmpty()) stoppedOn = text.isEmpty() ? QStringLiteral("(no text)") : text;
            dialog->reject();
        });
        watchdog.start(100);
    }
    // the plug-in reads its installation settings from the same file
    qputenv("PP_SETTINGS", settingsPath.toLocal8Bit());

    HostSession session;
    if (!session.open(settings)) return fail(QStringLiteral("cannot log in: ") + session.error());
    etapas.marca("login");

    PluginLoader plugin;
    if (!plugin.load(parser.value(pluginOption))) return fail(plugin.error());
    etapas.marca("plug-in load");
    // DBSync has to run between beginHandOver and commit, on this same connection: the rows are
    // uncommitted and no other session can see them. If it throws, the rollback discards them.
    if (!session.beginHandOver(settings)) return fail(session.error());
    try {
        plugin.DBSync(nullptr, session.handle(), nullptr);
    } catch (const std::exception& e) {
        session.rollback();
        return fail(QStringLiteral("DBSync failed: ") + QString::fromUtf8(e.what()));
    }
    if (!session.commit()) return fail(session.error());
    etapas.marca("hand-over");

    // The order sheet run ends here with its own exit code; writeOrderSheet unloads the plug-in on
    // success and on failure.
    if (parser.isSet(orderSheetOption))
        return writeOrderSheet(plugin, parser.value(orderSheetOption), parser.value(pdfOption));

    const bool modal = parser.isSet(modalOption);
    if (parser.isSet(screenshotOption)) {
        // The second argument is the modal flag. It is 0 here, so that control comes back with the
        // window open and it can be grabbed. processEvents then lets pending show and layout
        // events run before the window is looked up.
        plugin.Ex_F_ProgramacaoOrdemProducao(nullptr, 0);
        QApplication::processEvents();
        etapas.marca("module open");
        QWidget* window = moduleWindow();
        if (!window) {
            plugin.unload();
            if (!stoppedOn.isEmpty()) return fail(QStringLiteral("the module stopped on a message: ") + stoppedOn);
            return fail(QStringLiteral("the module opened no window"));
        }
        window->resize(1280, 800);
        // The resize is delivered before the grab, so the picture shows the layout at 1280 by 800.
        QApplication::processEvents();
        // The picture is a copy held by the host. It is taken before unload(), after which the
        // module's window must not be touched.
        const QPixmap pintura = window->grab();
        etapas.marca("paint");
        const bool saved = pintura.save(parser.value(screenshotOption), "PNG");
        plugin.unload();
        etapas.marca("save and unload");
        etapas.imprime();
        // A message that was answered by the timer makes the run fail even when the picture was
        // saved, because the module may have stopped half way.
        if (!stoppedOn.isEmpty()) return fail(QStringLiteral("the module stopped on a message: ") + stoppedOn);
        return saved ? 0 : fail(QStringLiteral("cannot write ") + parser.value(screenshotOption));
    }

    QMainWindow main;
    main.setWindowTitle(QStringLiteral("ERP — %1").arg(settings.user));
    QMenu* producao = main.menuBar()->addMenu(QStringLiteral("&Produção"));
    QAction* open = producao->addAction(QStringLiteral("Programação de Produção"));
    // The handler captures plugin and modal by reference; both are locals of this function and
    // outlive the event loop that triggers it.
    QObject::connect(open, &QAction::triggered, &main,
                     [&] { plugin.Ex_F_ProgramacaoOrdemProducao(nullptr, modal ? 1 : 0); });
    main.setCentralWidget(new QLabel(QStringLiteral("  Produção > Programação de Produção abre o módulo."), &main));
    main.resize(640, 160);
    main.show();
    // The zero timer fires once app.exec() is running, so the module opens from a live event loop,
    // by the same action as the menu. --modal also opens it without --open.
    if (parser.isSet(openOption) || modal) QTimer::singleShot(0, open, &QAction::trigger);
    const int result = app.exec();
    // Unloaded only after the event loop has ended, when no menu action can call into the library
    // any more.
    plugin.unload();
    return result;
}
