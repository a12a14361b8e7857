#pragma once
// Lot-size rule of the slaughter destination of a sales order
// (validaDestinoOP): when the destination controls its lots per production
// order, the items made for that sales order are produced by weight and
// no item may ask for more than the destination's largest lot. The item
// entry checks the item being saved; the release checks every item of the
// order. No widget: the caller shows the refusal (an error box) and aborts.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace pp {

namespace db {
class Connection;
}

namespace destino_ordem {

// The item the rule looks at.
struct ItemDestino {
    QVariant idItemTabelaPcp;   // null for an item not yet stored
    QString tipoUnidadeMedida;  // 'P' weight, 'U' units
    double quantidadeProduzir = 0;
};

// The lot rules of a sales order's slaughter destination.
struct Destino {
    bool controleLotePorOp = false;  // controle_lote_por_op = 1
    double qtdeMaximaKgLote = 0;     // qtde_maxima_kg_lote, null as 0
};

// A refusal: the text of the error box and the item that failed.
struct Recusa {
    QString mensagem;
    QVariant idItemTabelaPcp;
};

// The rule for one item against one destination; nothing when it passes.
std::optional<Recusa> verificaItem(const Destino& destino, const ItemDestino& item);

// The destination rules of a sales order; nothing when the sales order or
// its destination does not exist.
std::optional<Destino> destinoDaOrdemVenda(const db::Connection& con, double idOrdemVenda);

// validaDestinoOP. With a sales order (idOrdemVenda != 0): `itemAtual`
// against that sales order's destination. With 0: every stored item of the
// order idTabelaPcp that has a sales order (its own, else the header's),
// in item order; the first failure is returned. Reads only.
std::optional<Recusa> validaDestinoOP(const db::Connection& con, double idOrdemVenda, const ItemDestino& itemAtual = {},
                                      double idTabelaPcp = 0);

}  // namespace destino_ordem

}  // namespace pp
