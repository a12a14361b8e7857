/*
 * Rebuilds a list's SQL around a new set of criteria. buildFiltro sets the ordering tail aside,
 * cuts the previous filter at its marker and appends one condition per criterion, with a Builder
 * turning each typed value into a named parameter. The new block begins with the same marker, so
 * the result can be filtered again without stacking conditions. Text and values belong together: a
 * statement from testSql or finalLines needs the parameters in the same FiltroSql.
 */
#include "core/filter_sql.h"

#include <QDateTime>
#include <QHash>

#include "core/criteria_sql.h"
#include "platform/db_error.h"
#include "platform/result.h"

namespace pp::filtro {

// Each name here has its branch in conditionOf; one added only to this list would end in
// kErroCriterio when chosen.
const QStringList& operators() {
    static const QStringList list{
        QStringLiteral("CONTENDO"),    QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"),   QStringLiteral("ENTRE"),
        QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),  QStringLiteral("INICIADO"),    QStringLiteral("MAIOR"),
        QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"),  QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
    return list;
}

// The always-false condition opens its own WHERE when there are no criteria and otherwise joins
// the existing one. The ordering tail is not part of the test.
QString FiltroSql::testSql() const {
    // The criteria stand in parentheses, so an "OU" cannot get round the guard.
    return (text + QStringList{hasCriteria ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0")}).join(u'\n');
}

namespace {

// Last line holding the marker; a marker on the first line counts as absent.
int lastMarker(const QStringList& lines, const QString& marker) {
    // Searching from the end picks the last marker, so an earlier line with the same marker stays
    // in the SQL.
    for (int i = lines.size() - 1; i > 0; --i)
        if (lines[i].contains(marker)) return i;
    return -1;
}

// Made anew for each criterion while writing into the shared parameter set. The criterion number
// keeps names apart when n_ restarts: the second value of criterion 3 is bound as
// filtro_criterio_3_2.
class Builder {
public:
    Builder(db::Params& values, int criterion) : values_(values), criterion_(criterion) {}

    QString bind(const QVariant& value) {
        const QString name = kParamPrefix + QString::number(criterion_) + u'_' + QString::number(++n_);
        values_.set(name, value);
        return u':' + name;
    }

    // A comparison value typed by the field's class.
    QString typed(const QString& text, const CampoLista& field) {
        const QString v = text.trimmed();
        if (field.type == db::FieldType::Date || field.type == db::FieldType::DateTime) {
            const QDate d = criteria::parseDate(v);
            if (!d.isValid()) throw AppError(kDataInvalida);
            // A date-time column is compared with midnight of the typed day, since parseDate
            // yields no time.
            return bind(field.type == db::FieldType::Date ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0))));
        }
        if (criteria::isTextType(field.type)) return bind(v);
        return bind(criteria::typedValue(v, field.type));
    }

private:
    db::Params& values_;
    int criterion_;
    int n_ = 0;
};

QString conditionOf(const Criterio& c, const CampoLista& field, Builder& b) {
    const QString column = criteria::quoteIdentifier(field.name);
    const QString op = c.operador.trimmed().toUpper();
    const QString v1 = c.valor1.trimmed();
    static const QHash<QString, QString> comparisons{
        {QStringLiteral("IGUAL"), QStringLiteral("=")}, {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("MAIOR"), QStringLiteral(">")}, {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
        {QStringLiteral("MENOR"), QStringLiteral("<")}, {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")}};
    if (comparisons.contains(op)) return column + u' ' + comparisons[op] + u' ' + b.typed(v1, field);
    if (op == QLatin1String("INICIADO") || op == QLatin1String("FINALIZADO") || op == QLatin1String("CONTENDO")) {
        QString pattern = v1;
        // For "abc" the pattern is "abc%" with INICIADO, "%abc" with FINALIZADO and "%abc%" with
        // CONTENDO.
        if (op != QLatin1String("FINALIZADO")) pattern += u'%';
        if (op != QLatin1String("INICIADO")) pattern.prepend(u'%');
        // Numbers and dates match on the text the list shows.
        return criteria::textForm(field.name, field.type) + QStringLiteral(" LIKE ") + b.bind(pattern) +
               QStringLiteral("::text");
    }
    if (op == QLatin1String("ENTRE")) {
        // The lower bound is bound in its own statement because C++ does not fix the order in
        // which the operands of + are evaluated; this way it always takes _1 and the upper bound
        // _2.
        const QString low = b.typed(v1, field);
        return column + QStringLiteral(" BETWEEN ") + low + QStringLiteral(" AND ") + b.typed(c.valor2, field);
    }
    if (op == QLatin1String("DENTRO")) {
        QStringList items;
        for (const QString& item : v1.split(u','))
            if (!item.trimmed().isEmpty()) items << b.typed(item, field);
        // With no items left, one empty value goes through typed, because IN () is not valid SQL.
        // A date column then throws kDataInvalida, and a text column is compared with an empty
        // text.
        if (items.isEmpty()) items << b.typed(QString(), field);
        return column + QStringLiteral(" IN (") + items.join(QStringLiteral(", ")) + u')';
    }
    if (op == QLatin1String("NULO")) return column + QStringLiteral(" IS NULL");
    throw AppError(kErroCriterio);
}

}  // namespace

FiltroSql buildFiltro(const QStringList& sql, const QList<Criterio>& criteria, const QList<CampoLista>& fields) {
    FiltroSql f;
    f.text = sql;
    // The tail must come off before the old filter is cut, because that cut drops everything from
    // its marker to the end and would take the ordering with it.
    const int order = lastMarker(f.text, kOrderMarker);
    if (order >= 0) {
        f.tail = f.text.mid(order);
        f.text = f.text.first(order);
    }
    const int where = lastMarker(f.text, kWhereMarker);
    if (where >= 0) f.text = f.text.first(where);

    for (int i = 0; i < criteria.size(); ++i) {
        const Criterio& c = criteria[i];
        const CampoLista* field = criteria::findColumn(fields, c.campo.trimmed());
        if (!field) throw AppError(kErroCriterio);
        Builder b(f.values, i + 1);
        const QString condition = conditionOf(c, *field, b);
        QString connector;
        // The first criterion's connector is ignored, and a later one other than "OU" counts as
        // AND. Conditions are not grouped further, so SQL precedence applies: a OR b AND c means a
        // OR (b AND c).
        if (i > 0)
            connector =
                c.conector.trimmed().toUpper() == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        if (i == 0) f.text << kWhereMarker << QStringLiteral("WHERE (");
        f.text << connector + QStringLiteral("  ") + condition;
    }
    f.hasCriteria = !criteria.isEmpty();
    if (f.hasCriteria) f.text << QStringLiteral(")");
    return f;
}

}  // namespace pp::filtro
