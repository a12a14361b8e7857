#pragma once
// The statement of the search dialogs: the caller's SELECT wrapped as a
// sub-select with the marker lines, the word-search condition (replaced at
// every search) and the ordering by a column title.
#include <QStringList>

#include "core/criteria_sql.h"

namespace pp::search {

using criteria::kOrderMarker;
using criteria::kWhereMarker;
// Name of the bound search value.
inline const QString kValueParam = QStringLiteral("pesquisa_valor");

enum class CaseMode { Maiusculas, Minusculas, Identico };

// "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"
const QStringList& operators();

// "SELECT * FROM (", the caller's SQL, ") <alias>", the two markers and,
// with an ordering column, "ORDER BY " + the trimmed name quoted.
QStringList openLines(const QString& sql, const QString& orderField);

// The column an ordering names, as the server spells it: the name may come
// in any case ("DESCRICAO") or as a quoted title ("\"Descrição\""); blanks
// around it are dropped. A name matching no column is returned unquoted.
QString orderColumn(const QList<criteria::Column>& columns, const QString& orderField);

struct WordCondition {
    QString line;    // "WHERE ..." with :pesquisa_valor
    QVariant value;  // bound to :pesquisa_valor
};

// The condition of a word search on one column. Text columns take the case
// function on both sides; other columns compare as their own type, and only
// their text form takes LIKE and the case function. `operatorIndex` is
// 0-based in operators().
WordCondition wordCondition(const QString& column, db::FieldType type, int operatorIndex, CaseMode mode,
                            const QString& typed);

// Drops the previous condition (from the WHERE marker to the ORDER BY
// marker) and puts the marker and `line` back in its place.
void replaceCondition(QStringList& lines, const QString& line);

// Drops the ORDER BY marker and everything after it, then adds the marker
// and "ORDER BY " + the quoted column.
void replaceOrder(QStringList& lines, const QString& column);

}  // namespace pp::search
