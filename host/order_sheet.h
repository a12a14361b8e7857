#pragma once
// --order-sheet N --pdf FILE: the module's production order sheet of order N
// written to a PDF file, for machines without a printer.
#include <QString>

class PluginLoader;

// Opens the module, has its window write the sheet and unloads the plug-in.
// Returns the process's exit code (0 when the file was written); the reason
// of a failure goes to standard error.
int writeOrderSheet(PluginLoader& plugin, const QString& order, const QString& pdfFile);
