#pragma once
// The statement of a filtered list: the list's SQL with its previous filter
// removed, the new criteria as a WHERE block with bound values, and the
// ordering tail kept after it.
#include <QStringList>

#include "core/criteria_sql.h"
#include "platform/sql_params.h"

namespace pp::filtro {

using criteria::kOrderMarker;
using criteria::kWhereMarker;
// Prefix of the bound criteria values among the list's parameters.
inline const QString kParamPrefix = QStringLiteral("filtro_criterio_");

// Operators offered, sorted as the dialog lists them.
const QStringList& operators();

struct Criterio {
    QString conector;  // "E", "OU"
    QString campo;
    QString operador;
    QString valor1;
    QString valor2;
};

using CampoLista = criteria::Column;

struct FiltroSql {
    QStringList text;   // the list's SQL without its old filter, plus the new block
    QStringList tail;   // the ordering lines, kept after the filter
    db::Params values;  // the criteria's bound values
    bool hasCriteria = false;

    // The test: no row, but every name, operator and value checked.
    QString testSql() const;
    QStringList finalLines() const { return text + tail; }
};

inline const QString kDataInvalida = QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA");
inline const QString kErroCriterio = QStringLiteral("Erro no Critério de Seleção!");

// Builds the filtered statement. Field names are taken only from `fields`
// (the list's columns as the server names them, matched without case) and
// quoted; every value is bound. Throws AppError
// with kDataInvalida for a date that does not parse, and with kErroCriterio
// for a field or operator that is not offered.
FiltroSql buildFiltro(const QStringList& sql, const QList<Criterio>& criteria, const QList<CampoLista>& fields);

}  // namespace pp::filtro
