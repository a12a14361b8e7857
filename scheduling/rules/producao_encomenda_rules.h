#pragma once
// Production for customer orders without widgets: which ticked items may be
// programmed together, programming them into an order, and releasing
// customer orders for expedition.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace pp {

namespace db {
class Connection;
}

namespace producao_encomenda {

// A ticked row of "a Programar".
struct ItemMarcado {
    QVariant idFamilia;
    QVariant sequencialItemPedido;
};

// What programming the ticked items takes: their one family and the
// customer-order items without repeats, in ticking order.
struct Programacao {
    QVariant idFamilia;
    QStringList itens;
};

// The ticked rows must share one family ("Atenção! Não é permitido
// selecionar produtos de Famílias de Rendimento diferentes") and there
// must be one ("Selecione pelo menos um item para programar na OP.").
// The refusal is the text of an error box.
struct Selecao {
    std::optional<Programacao> programacao;
    QString recusa;
};
Selecao selecaoParaProgramar(const QList<ItemMarcado>& marcados);
// The items joined by ", " (the list the system builds).
QString itensTexto(const QStringList& itens);

// Adds every item to the order (gera_item_encomenda per item, the text
// split at "," and trimmed) in one transaction, joined when one is open.
void programaItens(db::Connection& con, double idTabelaPcp, const QString& itens);

// A customer order whose production is below what was programmed asks
// before it is released.
bool producaoIncompleta(double quantidadeProduzida, double quantidadeProduzir);
QString perguntaIncompleta(const QVariant& sequencialPedido);
// Releases one customer order for expedition ("FI") and concludes the
// items serving it, in one transaction.
void liberaParaExpedicao(db::Connection& con, const QVariant& sequencialPedido);
// "Pedido(s) 1, 2 liberado(s) para expedição com sucesso!"
QString sucessoExpedicao(const QStringList& pedidos);

}  // namespace producao_encomenda

}  // namespace pp
