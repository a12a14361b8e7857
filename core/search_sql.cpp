/*
 * Builds and edits the search statement as a list of lines in which two marker lines bound the
 * parts that change. openLines() lays out the list; replaceCondition() then swaps what stands
 * between the markers and replaceOrder() swaps what follows the second, so either can be repeated
 * without touching the caller's SELECT. wordCondition() supplies the condition line and the value
 * to bind.
 */
#include "core/search_sql.h"

#include "core/criteria_sql.h"
#include "platform/result.h"

namespace pp::search {

// The order matters: wordCondition() takes positions 0 to 2 as LIKE searches and puts the text of
// the others into the SQL as the operator.
const QStringList& operators() {
    static const QStringList list{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                                  QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
                                  QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
    return list;
}

QStringList openLines(const QString& sql, const QString& orderField) {
    // PostgreSQL wants an alias on a sub-select in FROM.
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") pesquisa"), kWhereMarker, kOrderMarker};
    const QString order = orderField.trimmed();
    if (!order.isEmpty()) lines << QStringLiteral("ORDER BY ") + criteria::quoteIdentifier(order);
    return lines;
}

QString orderColumn(const QList<criteria::Column>& columns, const QString& orderField) {
    QString name = orderField.trimmed();
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (name.isEmpty()) return name;
    const criteria::Column* c = criteria::findColumn(columns, name);
    return c ? c->name : name;
}

WordCondition wordCondition(const QString& column, db::FieldType type, int operatorIndex, CaseMode mode,
                            const QString& typed) {
    const QString v = typed.trimmed();
    // An index outside the list falls back to equality.
    const QString op = operators().value(operatorIndex, QStringLiteral("="));
    const bool like = operatorIndex >= 0 && operatorIndex <= 2;
    const QString param = u':' + kValueParam;
    WordCondition c;
    if (!like && !criteria::isTextType(type)) {
        // A number or a date compares with a value of its own type.
        c.line = QStringLiteral("WHERE %1 %2 %3").arg(criteria::quoteIdentifier(column), op, param);
        c.value = criteria::typedValue(v, type);
        return c;
    }
    const QString text = criteria::textForm(column, type);
    // For the typed text "par" the three LIKE searches bind "par%", "%par" and "%par%"; the
    // comparisons bind it unchanged. An empty text gives LIKE patterns that match every value
    // except null.
    QString pattern = v;
    if (operatorIndex == 0) pattern = v + u'%';
    if (operatorIndex == 1) pattern = u'%' + v;
    if (operatorIndex == 2) pattern = u'%' + v + u'%';
    const QString predicate = like ? QStringLiteral("LIKE") : op;
    const QString bound = param + QStringLiteral("::text");
    // The case function runs on the server for both sides, so that accented
    // letters fold the same way.
    switch (mode) {
        case CaseMode::Maiusculas:
            c.line = QStringLiteral("WHERE Upper(%1) %2 Upper(%3)").arg(text, predicate, bound);
            break;
        case CaseMode::Minusculas:
            c.line = QStringLiteral("WHERE Lower(%1) %2 Lower(%3)").arg(text, predicate, bound);
            break;
        case CaseMode::Identico:
            c.line = QStringLiteral("WHERE %1 %2 %3").arg(text, predicate, bound);
            break;
    }
    c.value = pattern;
    return c;
}

namespace {
int indexOfLine(const QStringList& lines, const QString& marker) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(marker)) return i;
    return -1;
}
}  // namespace

void replaceCondition(QStringList& lines, const QString& line) {
    const int where = indexOfLine(lines, kWhereMarker);
    int order = indexOfLine(lines, kOrderMarker);
    if (order < 0) order = lines.size();
    int at = where >= 0 && where < order ? where : order;
    if (where >= 0 && where < order) lines.erase(lines.begin() + where, lines.begin() + order);
    lines.insert(at, kWhereMarker);
    lines.insert(at + 1, line);
}

void replaceOrder(QStringList& lines, const QString& column) {
    const int order = indexOfLine(lines, kOrderMarker);
    if (order >= 0) lines.erase(lines.begin() + order, lines.end());
    lines << kOrderMarker << QStringLiteral("ORDER BY ") + criteria::quoteIdentifier(column);
}

}  // namespace pp::search
