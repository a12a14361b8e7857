#pragma once
// Rules of the order copy, without widgets: the date and source checks of
// the confirm button in their order, the products the copy leaves out and
// the texts that list them, and the copy itself (one transaction).
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "core/messages.h"

namespace pp::db {
class Connection;
}

namespace pp::copia_ordem {

// The field a refusal sends the user back to.
enum class Campo { Nenhum, Origem, Linha, DataProducao, DataAbate, DataProgramacao };

struct Recusa {
    QString texto;
    QString titulo;
    MsgIcon icone = MsgIcon::Error;
    Campo campo = Campo::Nenhum;
    bool recusado() const { return !texto.isEmpty(); }
};

// What the dialog holds when the user confirms. Dates are null when empty.
struct Pedido {
    long long origem = 0;  // 0: the orders of the scratch list key 11
    QDate producao, abate, programacao, etiqueta;
    QVariant idLinha;               // target line, null when empty
    bool estoqueOnLine = false;     // configuration estoque_on_line = 1
    QVariant diasLimiteRetroativa;  // company parameter DIAS_LIMITE_PROD_RETROATIVA
    bool usaOrdemGenerica = false;  // company parameter USA_ORDEM_PRODUCAO_GENERICA = 1
    QDate dataServidor;
};

// The checks after the question, in order: target line, slaughter against
// production date, the retroactive limit of the production date, the
// slaughter-date limit of "T" lines, the sources, the programming date.
Recusa verifica(db::Connection& con, const Pedido& p);

struct Produto {
    QString codigo;
    QString descricao;
};
// "   code - description" lines, each ending with a line break.
QString listaProdutos(const QList<Produto>& produtos);

// Products in more than one item of a source (origem 0: list key 11).
QList<Produto> produtosRepetidos(db::Connection& con, long long origem);
// The question about them; empty when there are none.
QString perguntaRepetidos(const QList<Produto>& produtos);

// Products of a single deboning source outside its yield family.
struct ForaDaFamilia {
    QList<Produto> produtos;
    long long itens = 0;  // items of those products
    long long total = 0;  // items of the order
    bool nenhum() const { return produtos.isEmpty(); }
    // Every item is outside: the copy is refused.
    bool todos() const { return !produtos.isEmpty() && itens >= total; }
};
ForaDaFamilia produtosForaDaFamilia(db::Connection& con, long long origem, long long total, bool utilizaRendimento);
// The refusal (every item outside) or the question (some), by the case.
QString textoForaDaFamilia(const ForaDaFamilia& f);

// Copies in one transaction, with the copies' history rows; any failure
// rolls it back whole and propagates.
void copia(db::Connection& con, const Pedido& p, bool copiarMateriaPrima, int quantidade);

}  // namespace pp::copia_ordem
