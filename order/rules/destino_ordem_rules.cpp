/*
 * Checks the quantities of order items against the lot limit of their sales order's destination.
 * validaDestinoOP either tests the item in hand against a given sales order or walks the stored
 * items of a production order; both ways end in verificaItem. A refusal is returned, not thrown,
 * and an empty result means no objection.
 */
#include "order/rules/destino_ordem_rules.h"

#include <QCoreApplication>

#include "data/codigos.h"
#include "order/rules/destino_ordem_sql.h"
#include "platform/connection.h"
#include "platform/result.h"

namespace pp::destino_ordem {

namespace {

// The fixed context is part of the translation lookup key, so changing it or a text loses the
// existing translation.
QString tr(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", texto); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

}  // namespace

// The unit is tested before the amount because the limit is in kilograms and means nothing for
// other units. The limit itself is allowed: with 500, 500 passes and 500.5 is refused.
std::optional<Recusa> verificaItem(const Destino& destino, const ItemDestino& item) {
    if (!destino.controleLotePorOp) return std::nullopt;
    if (!data::ehCodigo(item.tipoUnidadeMedida, data::TipoUnidadeMedida::Peso))
        return Recusa{tr("Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG"),
                      item.idItemTabelaPcp};
    if (item.quantidadeProduzir > destino.qtdeMaximaKgLote)
        return Recusa{tr("Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem "
                         "de Venda!"),
                      item.idItemTabelaPcp};
    return std::nullopt;
}

// Empty means that no destination row was found, as distinct from a destination without lot
// control.
std::optional<Destino> destinoDaOrdemVenda(const db::Connection& con, double idOrdemVenda) {
    const db::Result r =
        con.exec(S(destino_ordem_sql::DestinoOrdemVenda), {{QStringLiteral("ID_ORDEM_VENDA"), idOrdemVenda}});
    if (r.rowCount() == 0) return std::nullopt;
    Destino d;
    d.controleLotePorOp = r.value(0, QStringLiteral("controle_lote_por_op")).toLongLong() == 1;
    d.qtdeMaximaKgLote = r.value(0, QStringLiteral("qtde_maxima_kg_lote")).toDouble();
    return d;
}

std::optional<Recusa> validaDestinoOP(const db::Connection& con, double idOrdemVenda, const ItemDestino& itemAtual,
                                      double idTabelaPcp) {
    // A sales order number takes precedence: only itemAtual is checked, and idTabelaPcp is not
    // used.
    if (idOrdemVenda != 0) {
        const std::optional<Destino> d = destinoDaOrdemVenda(con, idOrdemVenda);
        if (!d) return std::nullopt;
        return verificaItem(*d, itemAtual);
    }
    // With neither number there is nothing stored to check.
    if (idTabelaPcp == 0) return std::nullopt;
    const db::Result r =
        con.exec(S(destino_ordem_sql::ItensComDestino), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
    for (int i = 0; i < r.rowCount(); ++i) {
        Destino d;
        d.controleLotePorOp = r.value(i, QStringLiteral("controle_lote_por_op")).toLongLong() == 1;
        d.qtdeMaximaKgLote = r.value(i, QStringLiteral("qtde_maxima_kg_lote")).toDouble();
        ItemDestino item;
        item.idItemTabelaPcp = r.value(i, QStringLiteral("id_item_tabela_pcp"));
        item.tipoUnidadeMedida = r.value(i, QStringLiteral("tipo_unidade_medida")).toString();
        item.quantidadeProduzir = r.value(i, QStringLiteral("quantidade_produzir")).toDouble();
        // Each row carries its own destination limits; the first refused item ends the walk, so
        // later ones go unreported.
        if (std::optional<Recusa> recusa = verificaItem(d, item)) return recusa;
    }
    return std::nullopt;
}

}  // namespace pp::destino_ordem
