/*
 * Derives an order's display situation, its input and output states and whether it is closed, from
 * values the caller has already read. The functions keep no state and touch no database.
 */
#include "data/situacao_exibicao.h"

#include <QVariant>

#include "data/codigos.h"

namespace pp::data {

namespace {
// Compared letter for letter with the server's text, so the wording must match it.
const QString kIniciada = QStringLiteral("Iniciada");
const QString kFinalizada = QStringLiteral("Finalizada");

bool historicoEm(const QString& historico, std::initializer_list<SituacaoHistorico> estados) {
    for (auto e : estados)
        if (historico == codigo(e)) return true;
    return false;
}

// With history 'E' the input side is started and the output side finished; 'A' starts both.
QString estadoControle(const QString& situacaoOrdem, const QString& historico, SituacaoHistorico lado) {
    if (situacaoOrdem == codigo(SituacaoOrdem::AguardandoAprovacao)) return codigo(EstadoControle::AguardandoAprovacao);
    return historicoEm(historico, {SituacaoHistorico::Ativa, lado}) ? codigo(EstadoControle::Iniciada)
                                                                    : codigo(EstadoControle::Finalizada);
}
}  // namespace

// The first matching rule wins. Its SQL twin, pacotes::SituacaoExibicao, must change along with
// it.
QString situacaoExibicao(RegraSituacao regra, const EstadoOrdem& e) {
    const QString& servidor = e.situacaoServidor;
    const QString& historico = e.situacaoHistorico;
    if (regra == RegraSituacao::Ordinaria) {
        // History 'S' gives "Programada" here but "Ativa" under the other rule.
        if (servidor == kIniciada && !historicoEm(historico, {SituacaoHistorico::Ativa, SituacaoHistorico::Entrada}))
            return QStringLiteral("Programada");
        return servidor;
    }
    // fechada counts only once the order is ended.
    if (e.encerrada) return e.fechada ? QStringLiteral("Fechada") : QStringLiteral("Encerrada");
    if (servidor == kIniciada &&
        historicoEm(historico, {SituacaoHistorico::Ativa, SituacaoHistorico::Entrada, SituacaoHistorico::Saida}))
        return QStringLiteral("Ativa");
    if (servidor == kFinalizada && historico == codigo(SituacaoHistorico::Parada)) return QStringLiteral("Desativada");
    // Left for a started order whose history is stopped or holds no known code.
    if (servidor == kIniciada) return QStringLiteral("Programada");
    return servidor;
}

bool ordemFechada(const QVariant& dataFechamento, const QVariant& usuarioFechamento) {
    return !dataFechamento.isNull() && dataFechamento.isValid() && !usuarioFechamento.isNull() &&
           !usuarioFechamento.toString().isEmpty();
}

QString estadoEntrada(const QString& situacaoOrdem, const QString& situacaoHistorico) {
    return estadoControle(situacaoOrdem, situacaoHistorico, SituacaoHistorico::Entrada);
}

QString estadoSaida(const QString& situacaoOrdem, const QString& situacaoHistorico) {
    return estadoControle(situacaoOrdem, situacaoHistorico, SituacaoHistorico::Saida);
}

}  // namespace pp::data
