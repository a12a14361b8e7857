#pragma once
// The scheduling list's own statement over every line, for tests that read
// what the lists show: programmed orders within a month of today and
// industrialised orders within `dias` days of today.
#include <QDate>
#include <QString>

#include "platform/connection.h"
#include "platform/result.h"
#include "scheduling/rules/lista_ordens_sql.h"

namespace pp::test {

inline db::Result listaOrdens(db::Connection& c, int dias = 400) {
    const QDate hoje = c.scalar(QStringLiteral("SELECT current_date")).toDate();
    return c.exec(QString::fromUtf8(lista_ordens_sql::MainTable),
                  {{QStringLiteral("TIPO"), QStringLiteral("P")},
                   {QStringLiteral("SITUACAO"), QStringLiteral("A")},
                   {QStringLiteral("ID_LINHA_PRODUCAO"), 0},
                   {QStringLiteral("DATA_BASE"), hoje},
                   {QStringLiteral("DATA_INICIO"), hoje.addDays(-dias)},
                   {QStringLiteral("DATA_FINAL"), hoje.addDays(dias)}});
}

}  // namespace pp::test
