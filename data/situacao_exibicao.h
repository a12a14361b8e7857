#pragma once
// The situation an order list shows for an order, from the order's ending
// and closing and the two server texts (situacao_tabela_pcp and
// situacao_historico). The list queries compute the same in SQL with
// norda_pcp.situacao_exibicao; keep both in step.
#include <QString>

class QVariant;

namespace pp::data {

// Industrialised orders (origin 'I') show the full rule; the other orders
// only turn "Iniciada" into "Programada".
enum class RegraSituacao { Ordinaria, Industrializada };

struct EstadoOrdem {
    bool encerrada = false;     // DATA_ENCERRAMENTO set
    bool fechada = false;       // DATA_FECHAMENTO and USUARIO_FECHAMENTO set
    QString situacaoServidor;   // situacao_tabela_pcp: "Iniciada", "Finalizada", ...
    QString situacaoHistorico;  // situacao_historico: "A", "E", "S", "P" or empty
};

// "Encerrada", "Fechada", "Ativa", "Desativada", "Programada" or the
// server text.
QString situacaoExibicao(RegraSituacao regra, const EstadoOrdem& estado);

// Closed for costing: closing date and a non-empty closing user.
bool ordemFechada(const QVariant& dataFechamento, const QVariant& usuarioFechamento);

// Input and output state in production control: "A" while the order awaits
// approval (situation 'W'), "I" while that side runs, else "F".
QString estadoEntrada(const QString& situacaoOrdem, const QString& situacaoHistorico);
QString estadoSaida(const QString& situacaoOrdem, const QString& situacaoHistorico);

}  // namespace pp::data
