/*
 * Computes an order's yield from one query result and turns it into screen texts and into the
 * reason to be stored. calcula reads the order's figures from the first row, collects items from
 * the rows, then makes a second pass for the figures that need the programme's total. Derived
 * values stay optional throughout, so a missing weighing or expectation travels through the
 * subtractions as "no value" and ends as a dash, not as zero.
 */
#include "order/rules/rendimento_ordem.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "core/display_format.h"
#include "data/rendimento.h"
#include "order/rules/rendimento_ordem_sql.h"
#include "platform/connection.h"
#include "platform/result.h"

namespace pp::rendimento_ordem {

namespace {

QString trR(const char* texto) {
    return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoMotivoRendimento", texto);
}

std::optional<double> numero(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toDouble();
}

// Figures compared and shown with three decimals, as stored.
double arredonda(double v) { return std::round(v * 1000.0) / 1000.0; }

const QString kTraco = QStringLiteral("\u2014");

}  // namespace

std::optional<double> Item::variacao() const {
    if (!rendimento || !esperado) return std::nullopt;
    return arredonda(*rendimento - *esperado);
}

// Zero raw material gives no yield, which also avoids the division. With 1000 kg in and 785.4 kg
// out the result is 78.54.
std::optional<double> Rendimento::rendimento() const {
    if (!entrada || *entrada <= 0) return std::nullopt;
    return arredonda(100.0 * saida / *entrada);
}

// Unlike the yield, a loss exists for zero raw material too, and it is negative when more came out
// than went in.
std::optional<double> Rendimento::perda() const {
    if (!entrada) return std::nullopt;
    return arredonda(*entrada - saida);
}

std::optional<double> Rendimento::variacao() const {
    const std::optional<double> r = rendimento();
    if (!r || !esperado) return std::nullopt;
    return arredonda(*r - *esperado);
}

// Reaching the tolerance exactly is still within it: with a tolerance of 2, a variance of -2
// passes and -2.001 exceeds. Both sides are rounded to three decimals, so binary residue from the
// subtraction can't tip the comparison.
bool Rendimento::excedeTolerancia() const {
    const std::optional<double> v = variacao();
    return aplicavel && tolerancia && v && std::abs(*v) > arredonda(*tolerancia);
}

bool processoComRendimento(const QString& tipoProcesso) {
    // The length test has to stay: contains is true for an empty text, and would also accept
    // several adjacent letters as one type.
    return tipoProcesso.size() == 1 && QString::fromLatin1(data::rendimento::TiposProcesso).contains(tipoProcesso);
}

Rendimento calcula(db::Connection& connection, double idTabelaPcp) {
    Rendimento r;
    const db::Result res = connection.exec(QString::fromUtf8(rendimento_ordem_sql::RendimentoOrdem),
                                           {{QStringLiteral("ID_TABELA_PCP"), static_cast<long long>(idTabelaPcp)}});
    if (res.rowCount() == 0) return r;
    r.aplicavel = processoComRendimento(res.value(0, QStringLiteral("tipo_processo")).toString());
    if (!r.aplicavel) return r;
    r.entrada = numero(res.value(0, QStringLiteral("entrada_rendimento")));
    r.saida = res.value(0, QStringLiteral("saida_rendimento")).toDouble();
    r.esperado = numero(res.value(0, QStringLiteral("esperado_rendimento")));
    r.tolerancia = numero(res.value(0, QString::fromLatin1(data::rendimento::ToleranciaRendimento)));
    double programado = 0;
    for (int i = 0; i < res.rowCount(); ++i) {
        // An order without items still returns one row from the left join, with a null item id; it
        // carries only the order's figures.
        if (res.isNull(i, res.columnIndex(QStringLiteral("id_item_tabela_pcp")))) continue;
        Item it;
        it.idItem = res.value(i, QStringLiteral("id_item_tabela_pcp"));
        it.codigo = res.value(i, QStringLiteral("codigo_produto")).toString();
        it.descricao = res.value(i, QStringLiteral("descricao_produto")).toString();
        it.programado = res.value(i, QStringLiteral("quantidade_produzir")).toDouble();
        it.saida = res.value(i, QStringLiteral("saida_item")).toDouble();
        if (it.programado > 0) programado += it.programado;
        r.itens.append(it);
    }
    // Runs after the loop above because each share needs the complete programmed total. With 80 %
    // expected and items of 300 and 100, the shares are 60 and 20, which add up to the order's 80.
    for (Item& it : r.itens) {
        if (r.entrada && *r.entrada > 0) it.rendimento = arredonda(100.0 * it.saida / *r.entrada);
        if (r.esperado && programado > 0 && it.programado > 0)
            it.esperado = arredonda(*r.esperado * it.programado / programado);
    }
    return r;
}

QString textoPeso(const std::optional<double>& kg) { return kg ? formatNumber(*kg, QStringLiteral(",0.000")) : kTraco; }

QString textoPercentual(const std::optional<double>& pct) {
    return pct ? formatNumber(*pct, QStringLiteral(",0.00")) + QStringLiteral(" %") : kTraco;
}

QString textoVariacao(const std::optional<double>& pontos) {
    if (!pontos) return kTraco;
    const QString t = formatNumber(std::abs(*pontos), QStringLiteral(",0.00"));
    return (*pontos < 0 ? QStringLiteral("-") : QStringLiteral("+")) + t;
}

QStringList motivosPadrao() {
    return {trR("Matéria-prima fora do padrão"), trR("Falha na pesagem"), trR("Erro de apontamento da produção"),
            trR("Quebra ou parada de equipamento"), trR("Outro")};
}

QString montaMotivo(const QString& escolha, const QString& texto) {
    const QString e = escolha.trimmed(), t = texto.trimmed();
    // Text without a choice is dropped, not stored on its own.
    if (e.isEmpty()) return {};
    const QStringList padrao = motivosPadrao();
    // The last entry of motivosPadrao is the one that demands a text, so a new reason must be
    // inserted before it.
    if (e == padrao.last() && t.isEmpty()) return {};
    QString m = t.isEmpty() ? e : e + QStringLiteral(": ") + t;
    return m.left(4000);
}

}  // namespace pp::rendimento_ordem
