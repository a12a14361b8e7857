#pragma once
// Planned against actual yield of one order: raw material in (kg) from the
// stored deboning weighings, products out per item (kg) from the produced
// lots, the yield against the expected one (cut mix, technical sheets or
// yield family) and the loss. An order without weighings has no yield
// ("—"), never 0 %. Ending asks for a reason when the line has a tolerance
// and the variance goes beyond it.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace pp::db {
class Connection;
}

namespace pp::rendimento_ordem {

struct Item {
    QVariant idItem;
    QString codigo, descricao;
    double programado = 0;             // quantity to produce
    double saida = 0;                  // kg of its produced lots
    std::optional<double> rendimento;  // % of the raw material in
    std::optional<double> esperado;    // the order's expected yield by the item's share of the programme
    std::optional<double> variacao() const;
};

struct Rendimento {
    bool aplicavel = false;            // a deboning, offal or hanging-carcass line
    std::optional<double> entrada;     // kg weighed in; none without weighings
    double saida = 0;                  // kg of produced lots
    std::optional<double> esperado;    // expected yield, %
    std::optional<double> tolerancia;  // the line's, percentage points
    QList<Item> itens;

    bool temPesagem() const { return entrada.has_value(); }
    std::optional<double> rendimento() const;  // saida / entrada, %
    std::optional<double> perda() const;       // entrada - saida, kg
    std::optional<double> variacao() const;    // rendimento - esperado, percentage points
    // A tolerance is set and the variance goes beyond it, either way.
    bool excedeTolerancia() const;
};

// Whether orders of a line of this process type have a yield.
bool processoComRendimento(const QString& tipoProcesso);

// The order's yield as stored, in one statement; an unknown order gives a
// Rendimento that does not apply.
Rendimento calcula(db::Connection& connection, double idTabelaPcp);

// Texts as the screens show them: "—" when there is no value.
QString textoPeso(const std::optional<double>& kg);
QString textoPercentual(const std::optional<double>& pct);
// The variance with its sign ("+1,50" / "-3,25"), "—" when none.
QString textoVariacao(const std::optional<double>& pontos);

// The short list of reasons a yield beyond tolerance is ended with; the
// last one asks for the text.
QStringList motivosPadrao();
// The reason stored: the choice, and the text when there is one
// ("Choice: text"); empty when neither is given or "Outro" lacks its text.
QString montaMotivo(const QString& escolha, const QString& texto);

}  // namespace pp::rendimento_ordem
