#include "framework/title_click_order.h"

#include "core/dataset.h"
#include "framework/wait_cursor.h"
#include "platform/sql_params.h"

namespace pp {

namespace {
const QString MarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString MarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

QString identificador(const QString& nome) { return db::quoteIdentifier(nome); }
}  // namespace

QString nomeNoServidor(const QString& campo) {
    // A field named in upper case is an unquoted column, which the server
    // spells in lower case; a quoted alias keeps its own spelling.
    return campo == campo.toUpper() ? campo.toLower() : campo;
}

QStringList sqlOrdenadoPor(const QStringList& sql, const QString& campo, const QString& direcao) {
    QStringList lines = sql;
    const bool temWhere = lines.join(u'\n').contains(MarcaWhere);
    int last = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(MarcaOrderBy)) last = i;
    if (last > 0) lines.erase(lines.begin() + last, lines.end());
    if (!temWhere) lines << MarcaWhere;
    lines << MarcaOrderBy;
    QString order = QStringLiteral("ORDER BY ") + identificador(campo);
    if (!direcao.isEmpty()) order += u' ' + direcao;
    lines << order;
    return lines;
}

void ordenaPorCampo(Dataset& dataset, const QString& campo, const QString& direcao) {
    WaitCursor espera;
    dataset.close();
    dataset.setSql(sqlOrdenadoPor(dataset.sql(), nomeNoServidor(campo), direcao));
    dataset.open();
}

}  // namespace pp
