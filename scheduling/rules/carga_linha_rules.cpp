/*
 * Sets each day's planned quantity against the line's capacity and turns the result into levels,
 * colours, texts and warnings. leCargas builds a map by date from one query, aplica works out the
 * loads after some moves on a copy of that map, and avaliaSobrecarga compares both to find the
 * days that get worse. The question before a copy takes the same path with a single made-up move.
 * leCapacidade stands apart and parses what a user types.
 */
#include "scheduling/rules/carga_linha_rules.h"

#include <QCoreApplication>
#include <cmath>

#include "core/display_format.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "scheduling/rules/capacidade_linha_sql.h"

namespace pp::carga_linha {

namespace {
// The context names the planner's class, so translations of these texts must be filed under it.
QString tr(const char* texto) { return QCoreApplication::translate("pp::TWeekPlanner", texto); }
}  // namespace

// A capacity of 0 also gives 0 here, which guards the division; nivel must therefore decide that
// case itself.
double fracao(const CargaDia& carga) {
    if (!carga.capacidade || *carga.capacidade <= 0) return 0;
    return carga.quantidade / *carga.capacidade;
}

Nivel nivel(const CargaDia& carga) {
    if (!carga.capacidade) return Nivel::SemCapacidade;
    // Decided before the ratio is used, because fracao returns 0 for a zero capacity and an
    // overloaded day would pass as Normal.
    if (*carga.capacidade <= 0) return carga.quantidade > 0 ? Nivel::Excesso : Nivel::Normal;
    const double f = fracao(carga);
    // compared in whole parts per million, so 0.9 of 40.000 is exactly 90 %
    const long long ppm = std::llround(f * 1e6);
    // With a capacity of 40.000, a load of 40.000 gives 1000000 and is still Alerta, while 40.001
    // gives 1000025 and is Excesso.
    if (ppm > 1000000) return Nivel::Excesso;
    // Likewise 36.000 of 40.000 gives exactly 900000 and stays Normal; 36.001 gives 900025 and
    // turns Alerta.
    if (ppm > 900000) return Nivel::Alerta;
    return Nivel::Normal;
}

QColor corNivel(Nivel n) {
    switch (n) {
        case Nivel::Normal:
            return QColor(76, 160, 76);
        case Nivel::Alerta:
            return QColor(230, 160, 0);
        case Nivel::Excesso:
            return QColor(210, 40, 40);
        case Nivel::SemCapacidade:
            break;
    }
    // An invalid colour, which callers can tell apart with isValid().
    return QColor();
}

QString textoQuantidade(double quantidade) { return formatNumber(quantidade, QStringLiteral(",0.###")); }

QString textoCarga(const CargaDia& carga) {
    if (!carga.capacidade) return QString();
    QString t = textoQuantidade(carga.quantidade) + QStringLiteral(" / ") + textoQuantidade(*carga.capacidade);
    if (!carga.unidade.isEmpty()) t += u' ' + carga.unidade;
    // The percentage is rounded to a whole number, so 40.001 of 40.000 reads 100 % although its
    // level is already Excesso.
    if (*carga.capacidade > 0)
        t += QStringLiteral(" · ") + QString::number(std::llround(fracao(carga) * 100)) + QStringLiteral(" %");
    return t;
}

Cargas leCargas(db::Connection& connection, const QVariant& idLinha, const QDate& de, const QDate& ate) {
    Cargas cargas;
    // Without a line or a proper range the map is empty and the database is not asked.
    if (idLinha.isNull() || !de.isValid() || !ate.isValid() || ate < de) return cargas;
    const db::Result r = connection.exec(QString::fromUtf8(capacidade_linha_sql::CargaPorDia),
                                         {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha},
                                          {QStringLiteral("DATA_INICIO"), de},
                                          {QStringLiteral("DATA_FINAL"), ate}});
    // Columns are read by position, so their order in CargaPorDia must not change. The query
    // yields a row for each day of the range, also for days without orders, and aplica needs those
    // entries to add to.
    for (int i = 0; i < r.rowCount(); ++i) {
        CargaDia c;
        c.quantidade = r.value(i, 1).toDouble();
        // Null stays "no capacity"; converting it would give 0, which means that nothing fits on
        // the day.
        if (!r.value(i, 2).isNull()) c.capacidade = r.value(i, 2).toDouble();
        c.unidade = r.value(i, 3).toString();
        cargas.insert(r.value(i, 0).toDate(), c);
    }
    return cargas;
}

bool algumaCapacidade(const Cargas& cargas) {
    for (const CargaDia& c : cargas)
        if (c.capacidade) return true;
    return false;
}

Cargas aplica(const Cargas& cargas, const QList<Movimento>& movimentos) {
    Cargas depois = cargas;
    for (const Movimento& m : movimentos) {
        // A move within one day would cancel itself out.
        if (m.cancelada || m.de == m.para) continue;
        // find, not operator[], so that a day outside the range read is skipped instead of being
        // added as an empty load.
        if (auto it = depois.find(m.de); it != depois.end()) it->quantidade -= m.quantidade;
        if (auto it = depois.find(m.para); it != depois.end()) it->quantidade += m.quantidade;
    }
    return depois;
}

QList<Sobrecarga> avaliaSobrecarga(const Cargas& cargas, const QList<Movimento>& movimentos) {
    QList<Sobrecarga> dias;
    const Cargas depois = aplica(cargas, movimentos);
    for (auto it = depois.cbegin(); it != depois.cend(); ++it) {
        // value() returns a temporary; the const reference keeps it alive until the end of this
        // pass.
        const CargaDia& antes = cargas.value(it.key());
        // A day already too full is reported only if it grows: with a capacity of 40.000, going
        // from 42.000 to 41.000 is silent, from 42.000 to 43.000 is not.
        if (nivel(*it) == Nivel::Excesso && it->quantidade > antes.quantidade) dias.append({it.key(), antes, *it});
    }
    return dias;
}

// Returns the heading and the question even for an empty list, so the caller tests the list first.
QString perguntaSobrecarga(const QList<Sobrecarga>& dias) {
    QString t = tr("O movimento deixa acima da capacidade:");
    for (const Sobrecarga& s : dias)
        t += QStringLiteral("\n") + s.dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(": ") + tr("antes") +
             u' ' + textoCarga(s.antes) + QStringLiteral(", ") + tr("depois") + u' ' + textoCarga(s.depois);
    t += QStringLiteral("\n\n") + tr("Deseja continuar?");
    return t;
}

QString perguntaSobrecargaCopia(db::Connection& connection, long long origem, int copias, const QVariant& idLinha,
                                const QDate& dia) {
    if (idLinha.isNull() || !dia.isValid() || copias <= 0) return QString();
    const Cargas cargas = leCargas(connection, idLinha, dia, dia);
    // Without a capacity no overload is possible, so the quantity query is spared.
    if (!algumaCapacidade(cargas)) return QString();
    const double quantidade =
        connection
            .scalar(QString::fromUtf8(capacidade_linha_sql::QuantidadeDasOrigens), {{QStringLiteral("ORIGEM"), origem}})
            .toDouble();
    // The null start date is not in the map, so nothing is subtracted and the copies only add: 3
    // copies of 5.000 onto a day of 30.000 give 45.000.
    const QList<Sobrecarga> s = avaliaSobrecarga(cargas, {{QDate(), dia, quantidade * copias, false}});
    return s.isEmpty() ? QString() : perguntaSobrecarga(s);
}

ValorCapacidade leCapacidade(const QString& texto) {
    ValorCapacidade v;
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        v.ok = true;
        return v;
    }
    const QChar decimal = decimalSeparator();
    int separadores = 0;
    // isDigit also accepts digits of other scripts, hence the limit of 127. Signs and thousands
    // separators are refused too: with a decimal comma, "1250,5" passes and "1.250,5" does not.
    bool valido = true;
    for (const QChar c : t) {
        if (c == decimal)
            ++separadores;
        else if (!c.isDigit() || c.unicode() > 127)
            valido = false;
    }
    if (!valido || separadores > 1 || t == QString(decimal)) {
        v.erro = tr("Capacidade inválida: informe somente números e \"%1\" como separador decimal.").arg(decimal);
        return v;
    }
    QString normal = t;
    normal.replace(decimal, u'.');
    bool convertido = false;
    const double d = normal.toDouble(&convertido);
    if (!convertido || d > 999999999999.0) {
        v.erro = tr("Capacidade inválida: informe somente números e \"%1\" como separador decimal.").arg(decimal);
        return v;
    }
    v.ok = true;
    v.valor = d;
    return v;
}

}  // namespace pp::carga_linha
