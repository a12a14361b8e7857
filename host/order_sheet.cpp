/*
 * Opens the module without modality, finds its window by object name and has that window write the
 * PDF through a call by method name. The plug-in must already be loaded and handed its session;
 * every return path unloads it.
 */
#include "host/order_sheet.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>

#include "host/plugin_loader.h"

namespace {

int failSheet(PluginLoader& plugin, const QString& text) {
    plugin.unload();
    std::fprintf(stderr, "erp-host: %s\n", text.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int writeOrderSheet(PluginLoader& plugin, const QString& order, const QString& pdfFile) {
    bool ok = false;
    // Blanks around the number are accepted, so " 123 " is order 123, while "12a", "0" and "-5"
    // are refused before the module is opened.
    const qlonglong id = order.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        return failSheet(plugin, QStringLiteral("--order-sheet needs an order number, not \"%1\"").arg(order));
    if (pdfFile.isEmpty()) return failSheet(plugin, QStringLiteral("--order-sheet needs --pdf FILE"));

    plugin.Ex_F_ProgramacaoOrdemProducao(nullptr, 0);
    QApplication::processEvents();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("F_ProgramacaoOrdemProducao") && w->isVisible()) window = w;
    if (!window) return failSheet(plugin, QStringLiteral("the module opened no window"));

    // the module's window writes the sheet: the plug-in keeps its three exports
    QString error;
    // A direct call runs the method at once, so error is filled on return. False means no
    // invokable method matches this name and these argument types.
    if (!QMetaObject::invokeMethod(window, "salvaFichaOrdemPdf", Qt::DirectConnection, Q_RETURN_ARG(QString, error),
                                   Q_ARG(qlonglong, id), Q_ARG(QString, pdfFile)))
        return failSheet(plugin, QStringLiteral("the module cannot write order sheets"));
    if (!error.isEmpty()) return failSheet(plugin, error);
    plugin.unload();
    return 0;
}
