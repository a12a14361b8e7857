#pragma once
// Rules of an order's inputs without widgets: which recomputation from the
// technical sheets an order takes and the service that runs it, the checks
// of an input before it is saved, the delete rule, the grid colours and the
// texts the inputs tab shows.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "core/messages.h"

namespace pp {

namespace db {
class Connection;
}

namespace insumos {

// ---- recomputation ---------------------------------------------------------

enum class Recalculo { Nenhum, Consumido, ConsumoParcial };

struct EscolhaRecalculo {
    Recalculo tipo = Recalculo::Nenhum;
    long long encerramento = 0;  // the closure computed into (ConsumoParcial)
};

// Reclassification orders compute nothing; a line that does not close
// during production computes the order's own inputs; one that does
// computes into the order's latest closure, and without a closure nothing.
EscolhaRecalculo escolheRecalculo(const QString& operacao, bool permiteFecharElaboracao,
                                  std::optional<long long> ultimoEncerramento);

// Recomputes the order's inputs from the technical sheets of its items as
// escolheRecalculo decides, reading the order's own operation, line and
// latest closure. Joins the caller's transaction (or runs in its own).
// `encerrando` 1 computes the theoretical consumption from what was
// produced. Returns what it ran.
EscolhaRecalculo recalculaInsumos(db::Connection& con, long long ordem, int encerrando);

// The order's latest closure, when its line closes during production: a new
// input row is attached to it.
std::optional<long long> encerramentoDeNovoInsumo(db::Connection& con, long long ordem);

// Codes of the products of the order's items that have no technical sheet.
QStringList produtosSemFichaTecnica(db::Connection& con, long long ordem);
// "Não foi Possível gerar os Insumos pois o(s) Produto(s) \r" + codes + "\r" +
// " não possuem Ficha Técnica."
QString mensagemSemFichaTecnica(const QStringList& codigos);

// ---- checks before an input is saved ------------------------------------------

struct Insumo {
    long long ordem = 0;
    bool producaoConjunta = false;  // header PRODUCAO_CONJUNTA = 1
    bool inserindo = false;
    QVariant codigoProduto;
    QVariant sequencialProduto;
    QString descricaoProduto;
    QVariant codigoMaterial;
    QString origem;
    int descartar = 0;
    QVariant codigoObjetoCusto;
    QVariant codigoAlmoxarifado;
};

struct Verificacao {
    QString recusa;  // empty: accepted
    MsgIcon icone = MsgIcon::Information;
    bool cancelaLinha = false;  // the row is dropped, the user starts again
    QString campo;              // the field to put the focus back on
    // Accepted: the values the row takes.
    QVariant contaContabil;
    bool limpaObjetoCusto = false;

    bool recusado() const { return !recusa.isEmpty(); }
};

// The eight checks in order: product, material, product among the order's
// items, duplicate, ledger account, weighings, cost object, warehouse.
Verificacao verificaInsumo(db::Connection& con, const Insumo& insumo);

// The product is one of the order's items.
bool verificaProdutoExisteFicha(db::Connection& con, const QVariant& sequencialProduto, long long ordem);
// The material is already an input of the order for the product (an empty
// product counting as 0).
bool verificaMaterialExisteFicha(db::Connection& con, const QVariant& sequencialProduto, long long ordem,
                                 const QVariant& codigoMaterial);

// ---- delete --------------------------------------------------------------------

struct LinhaInsumo {
    long long id = 0;  // 0: a row of closures
    QString origem;
};

// Empty when the rows may go; otherwise the refusal, before any write: no
// row, a row of a closure, a row of the technical sheet.
QString verificaExclusao(const QList<LinhaInsumo>& linhas, MsgIcon* icone);
// Deletes the rows entered by hand in one transaction (joining the caller's);
// a row gone or changed meanwhile fails the whole delete.
void excluiInsumos(db::Connection& con, long long ordem, const QList<long long>& ids);

// ---- grid ----------------------------------------------------------------------

// Text colour of a row not focused: discarded grey, entered by hand blue,
// from the sheet green when it may be changed, black otherwise.
QColor corInsumo(int descartar, const QString& origem, int permiteAlteracao);
// The discard and species cells change only where the sheet allows.
bool permiteAlterarCelula(int permiteAlteracao);
QString mensagemAlteracaoNaoPermitida();

}  // namespace insumos

}  // namespace pp
