#pragma once
// Rules of the manual deboning weighings of an order without widgets: the
// raw material row a product's weighings hang on, the numbering of the
// pieces, the lot a user may give and the checks of a weighing's save.
#include <QString>
#include <QVariant>
#include <optional>

#include "core/messages.h"

namespace pp {

namespace db {
class Connection;
}

namespace materia_prima_manual {

// The order's raw material row (not a leftover) of a product.
struct MateriaPrima {
    long long idOrdemProducao = 0;
    long long sequencialProduto = 0;
    double quantidade = 0;  // pieces of the raw material
    QString descricao;
    int pesagens = 0;  // manual weighings of the product in the order
};

// `idFamilia` null: no yield-family restriction; otherwise only products
// whose material is a raw material of the family.
std::optional<MateriaPrima> materiaPrimaDoProduto(db::Connection& con, long long ordem, const QVariant& codigoProduto,
                                                  const QVariant& idFamilia);
// The next piece number of a raw material row: its highest number + 1.
int proximoNumero(db::Connection& con, long long idOrdemProducao);

struct Lote {
    QString recusa;  // empty: accepted
    MsgIcon icone = MsgIcon::Error;
    QVariant idParametroLote;
    QString descricao;

    bool recusado() const { return !recusa.isEmpty(); }
};
// The lot a user types: one of the header's company that the session's user
// may use ("Lote não Cadastrado!" otherwise); with yield families in use
// (`idFamilia` not null), one linked to the header's family ("Este Lote não
// pertence à Família " + family + "!").
Lote verificaLote(db::Connection& con, const QVariant& numeroLote, const QVariant& codigoEmpresa,
                  const QVariant& idFamilia, const QString& descricaoFamilia);

// What a save of a weighing reads and what it writes.
struct Pesagem {
    long long ordem = 0;
    bool inserindo = false;
    QVariant codigoProduto;
    QVariant numeroLote;
    QVariant codigoEmpresa;
    QVariant idFamilia;  // null unless yield families are in use
};
struct Gravacao {
    QString recusa;
    MsgIcon icone = MsgIcon::Error;
    QString campo;  // field to put the focus back on
    // Accepted, on insert: the raw material row and product; always: the lot.
    QVariant idOrdemProducao;
    QVariant sequencialProduto;
    QVariant idParametroLote;

    bool recusado() const { return !recusa.isEmpty(); }
};
// The product must be a raw material of the order; on insert the pieces of
// the raw material row must not be all weighed yet.
Gravacao verificaPesagem(db::Connection& con, const Pesagem& p);

QString mensagemProdutoNaoMateriaPrima();     // the dialog's (product exit)
QString mensagemOrdemComProducaoEncerrada();  // add/delete on a closed production

}  // namespace materia_prima_manual

}  // namespace pp
