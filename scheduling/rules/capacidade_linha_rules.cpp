/*
 * Reads, checks and replaces the capacities of a production line, held per weekday and per
 * exception date. leCapacidades loads what is stored, valida turns typed text into the same
 * structure, and grava compares the values read earlier with the current ones before replacing
 * them. grava neither starts nor commits a transaction, so the caller must hold one for its lock,
 * delete and inserts to act as a unit.
 */
#include "scheduling/rules/capacidade_linha_rules.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

#include "platform/connection.h"
#include "platform/result.h"
#include "scheduling/rules/capacidade_linha_sql.h"
#include "scheduling/rules/carga_linha_rules.h"

namespace pp::capacidade_linha {

namespace {
QString tr(const char* texto) { return QCoreApplication::translate("pp::TF_CapacidadeLinha", texto); }

// Index 0 is Monday, the same order as semana.
const char* const NomesDias[] = {"Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"};
}  // namespace

Capacidades leCapacidades(db::Connection& connection, const QVariant& idLinha) {
    Capacidades c;
    const db::Result r = connection.exec(QString::fromUtf8(capacidade_linha_sql::CapacidadesDaLinha),
                                         {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}});
    // The unit is taken from the first row only. With no rows, the default of Capacidades remains.
    bool unidadeLida = false;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QVariant capacidade = r.value(i, QStringLiteral("capacidade"));
        const std::optional<double> valor =
            capacidade.isNull() ? std::nullopt : std::optional<double>(capacidade.toDouble());
        if (!unidadeLida) {
            c.unidade = r.value(i, QStringLiteral("unidade")).toString();
            unidadeLida = true;
        }
        const QVariant dia = r.value(i, QStringLiteral("dia_semana"));
        if (!dia.isNull()) {
            const int d = static_cast<int>(dia.toLongLong());
            // Stored days 1 to 7 become indexes 0 to 6, so day 3 fills semana[2]; numbers outside
            // that range are skipped.
            if (d >= 1 && d <= 7) c.semana[static_cast<size_t>(d - 1)] = valor;
        } else {
            // A row without a weekday is a dated exception. It is kept even when its capacity is
            // null, since the date alone is an entry.
            c.excecoes.append({r.value(i, QStringLiteral("data")).toDate(), valor});
        }
    }
    return c;
}

// Stops at the first error, leaving valores partly filled; ok is set only at the very end, so the
// caller must test it before using the values.
Validacao valida(const Digitado& digitado) {
    Validacao v;
    v.valores.unidade = digitado.unidade.trimmed();
    if (v.valores.unidade.isEmpty()) {
        v.erro = tr("Informe a unidade da capacidade.");
        return v;
    }
    if (v.valores.unidade.size() > 6) {
        v.erro = tr("A unidade da capacidade tem no máximo 6 caracteres.");
        return v;
    }
    // A shorter list is accepted and the days not given stay without a value; entries past the
    // seventh are ignored.
    for (int d = 0; d < 7 && d < digitado.semana.size(); ++d) {
        const carga_linha::ValorCapacidade c = carga_linha::leCapacidade(digitado.semana[d]);
        if (!c.ok) {
            v.erro = tr(NomesDias[d]) + QStringLiteral(": ") + c.erro;
            return v;
        }
        v.valores.semana[static_cast<size_t>(d)] = c.valor;
    }
    QSet<QDate> vistas;
    for (const auto& [textoData, textoCapacidade] : digitado.excecoes) {
        const QDate data = QDate::fromString(textoData.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid()) {
            v.erro = tr("Data inválida na exceção: \"%1\" (use dd/mm/aaaa).").arg(textoData);
            return v;
        }
        // Repetition is checked on the parsed date, so the same day typed once with surrounding
        // spaces and once without is still caught.
        if (vistas.contains(data)) {
            v.erro = tr("A data %1 aparece em mais de uma exceção.").arg(data.toString(QStringLiteral("dd/MM/yyyy")));
            return v;
        }
        vistas.insert(data);
        const carga_linha::ValorCapacidade c = carga_linha::leCapacidade(textoCapacidade);
        if (!c.ok) {
            v.erro = data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(": ") + c.erro;
            return v;
        }
        v.valores.excecoes.append({data, c.valor});
    }
    std::sort(v.valores.excecoes.begin(), v.valores.excecoes.end(),
              [](const Excecao& a, const Excecao& b) { return a.data < b.data; });
    v.ok = true;
    return v;
}

bool grava(db::Connection& connection, const QVariant& idLinha, const Capacidades& lidas, const Capacidades& novas) {
    // The line's row is locked so that two saves of its capacity run one
    // after the other; the second finds the first's rows and is refused.
    connection.exec(QString::fromUtf8(capacidade_linha_sql::TravaLinha),
                    {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}});
    // This read must come after the lock. Read earlier, two concurrent saves could both match
    // their old values and the later one would overwrite the first.
    Capacidades agora = leCapacidades(connection, idLinha);
    Capacidades esperadas = lidas;
    // with no row stored the unit is only the default
    const bool semLinhas =
        std::none_of(agora.semana.begin(), agora.semana.end(), [](auto v) { return v.has_value(); }) &&
        agora.excecoes.isEmpty();
    if (semLinhas) agora.unidade = esperadas.unidade;
    // Returns before the delete, so a refused save leaves the stored rows untouched. False means
    // that the capacities differ from those the caller had read.
    if (!(agora == esperadas)) return false;
    // Everything is deleted and inserted again, which is how a weekday or exception removed by the
    // user disappears.
    connection.exec(QString::fromUtf8(capacidade_linha_sql::ApagaCapacidadesDaLinha),
                    {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha}});
    // Each call passes either a weekday or a date and leaves the other null, which is how
    // leCapacidades tells the two kinds apart. The unit is repeated on every row; if nothing is
    // inserted, it is not stored at all.
    auto insere = [&](const QVariant& dia, const QVariant& data, const std::optional<double>& capacidade) {
        connection.exec(QString::fromUtf8(capacidade_linha_sql::InsereCapacidade),
                        {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinha},
                         {QStringLiteral("DIA_SEMANA"), dia},
                         {QStringLiteral("DATA"), data},
                         {QStringLiteral("CAPACIDADE"), capacidade ? QVariant(*capacidade) : QVariant()},
                         {QStringLiteral("UNIDADE"), novas.unidade}});
    };
    // A weekday without a value gets no row. The + 1 undoes the shift made on reading: index 2 is
    // stored as day 3.
    for (int d = 0; d < 7; ++d)
        if (novas.semana[static_cast<size_t>(d)]) insere(d + 1, QVariant(), novas.semana[static_cast<size_t>(d)]);
    // Unlike weekdays, an exception without a capacity is still inserted, with a null, so that its
    // date survives the next read.
    for (const Excecao& e : novas.excecoes) insere(QVariant(), e.data, e.capacidade);
    return true;
}

}  // namespace pp::capacidade_linha
