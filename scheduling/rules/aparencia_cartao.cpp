/*
 * Works in two steps: dadosCartao reduces the raw row values to flags, and aparenciaCartao picks
 * the colours from them by precedence, mother first, then not released, then the rest.
 */
#include "scheduling/rules/aparencia_cartao.h"

#include <QVariant>

#include "data/codigos.h"
#include "data/situacao_exibicao.h"

namespace pp {

namespace {
const QColor Laranja(255, 128, 0);
const QColor Cinza(128, 128, 128);
const QColor AmareloClaro(255, 255, 192);
const QColor VerdeClaro(200, 240, 200);
const QColor Verde(0, 128, 0);
const QColor Branco(255, 255, 255);
}  // namespace

DadosCartao dadosCartao(const QVariant& tabelaMae, const QVariant& liberado, const QVariant& processado,
                        const QVariant& dataFechamento, const QVariant& usuarioFechamento, const QVariant& situacao) {
    DadosCartao d;
    d.mae = tabelaMae.toLongLong() != 0;
    d.liberado = liberado.toLongLong() != 0;
    // Only exactly 1 counts as processed, whereas any non-zero value counts as released: a 2 is
    // true for liberado and false here.
    d.processado = processado.toLongLong() == 1;
    d.fechada = data::ordemFechada(dataFechamento, usuarioFechamento);
    d.situacao = situacao.toString();
    return d;
}

AparenciaCartao aparenciaCartao(const DadosCartao& d) {
    AparenciaCartao a;
    a.fundo = Branco;
    a.texto = QColor(Qt::black);
    // The early return keeps a mother white and orange even when it is also released or closed.
    if (d.mae) {
        a.texto = Laranja;
        a.negrito = true;
        return a;
    }
    if (!d.liberado) {
        a.texto = Cinza;
        a.negrito = true;
        return a;
    }
    a.fundo = d.processado ? VerdeClaro : AmareloClaro;
    a.negrito = !d.processado;
    // Closing outranks the situation, so a closed order still coded as active is green, not blue.
    if (d.fechada)
        a.texto = Verde;
    else if (data::ehCodigo(d.situacao, data::SituacaoOrdem::Ativa))
        a.texto = QColor(Qt::blue);
    else if (data::ehCodigo(d.situacao, data::SituacaoOrdem::Pausa))
        a.texto = QColor(Qt::red);
    return a;
}

}  // namespace pp
