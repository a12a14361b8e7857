#pragma once
// How a planner card looks, from the values of its row alone.
#include <QColor>
#include <QString>

class QVariant;

namespace pp {

struct DadosCartao {
    bool mae = false;         // a mother order (TABELA_MAE = 1)
    bool liberado = false;    // released for production (LIBERADO not 0)
    bool processado = false;  // its gross requirements were processed
    bool fechada = false;     // closed for costing
    QString situacao;         // order situation code
};

struct AparenciaCartao {
    QColor texto;
    QColor fundo;
    bool negrito = false;
    int pontos = 7;
};

// The card data of a row: TABELA_MAE, LIBERADO and processado as stored
// (null counts as 0), closed when both the closing date and user are set.
DadosCartao dadosCartao(const QVariant& tabelaMae, const QVariant& liberado, const QVariant& processado,
                        const QVariant& dataFechamento, const QVariant& usuarioFechamento, const QVariant& situacao);

// Mother: orange bold. Not released: grey bold. Released: light yellow and
// bold until processed, then light green and regular; the text green when
// closed, else blue for 'A', black for 'C', red for 'P' (black otherwise).
AparenciaCartao aparenciaCartao(const DadosCartao& dados);

}  // namespace pp
