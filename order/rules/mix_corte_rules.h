#pragma once
// Rules of an order's cut mixes, shared by the order form's mix tab and the
// inclusion dialog: storing one mix row (its change, the derivation of items
// and raw material and the commit, together) and the inclusion dialog's
// writing, mix by mix. The lot operation and lot query are the order's
// (order/rules/lote_ordem_rules).
#include <QList>
#include <QString>
#include <QVariant>
#include <exception>

namespace pp {

class Dataset;

namespace db {
class Connection;
}

namespace mix_corte {

// A lot number that clears the lot without a message: empty or 0.
bool loteVazio(const QVariant& numero);

// A programmed quantity as stored: three decimals, null counting as 0.
double quantidadeProgramada(const QVariant& valor);

QString mensagemInformeLote();
QString mensagemInformeProcedencia();
QString mensagemInformeQuantidade();

// Runs the derivation of the order's items and raw material from its mix rows.
void atualizaProdutosMix(db::Connection& con, const QVariant& idTabelaPcp);

// Stores the pending change of the order's mix list (`mixCorte`, the order
// form's dataset) and derives the items and raw material, in one
// transaction (joining the caller's when there is one). On failure the
// transaction is rolled back, the pending change is dropped (a deleted row
// comes back, an edit gets its stored values back) and the error goes on.
void gravaMixCorte(Dataset& mixCorte, const QVariant& idTabelaPcp);

// The inclusion dialog's header: what every written mix row takes.
struct Cabecalho {
    QVariant idParametroLote;
    QVariant idProcedencia;
    QVariant dataAbate;  // null: an existing row keeps its date, a new one has none
};

struct LinhaMix {
    QVariant idMixCorte;
    QVariant quantidade;
};

enum class Recusa { Nenhuma, Lote, Procedencia };
// The lot and then the origin must be given, whatever the quantities.
Recusa verificaCabecalho(const Cabecalho& cabecalho);

// Writes the list into the order's mix rows, one mix at a time in the
// list's order, each in a transaction of its own that is committed before
// the next: a quantity of 0 or less removes the mix from the order (a mix
// the order does not have is left alone); a positive one changes the
// order's row of that mix or adds one, with the header's lot, origin and
// (when given) slaughter date. Each write runs the mix list's own post or
// delete rules (the order form stores and derives there). The first
// failure rolls back its mix and stops: the mixes before it stay written;
// the error is returned, `gravados` tells how many mixes were handled.
struct Resultado {
    int gravados = 0;
    std::exception_ptr falha;
};
Resultado gravaMixes(Dataset& mixCorte, const Cabecalho& cabecalho, const QList<LinhaMix>& lista);

}  // namespace mix_corte
}  // namespace pp
