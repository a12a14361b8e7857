#pragma once
// Shifts of orders: the shift flags of an order's items and raw material
// follow its header, whether the order form or the scheduling list changes
// the header's shift.
#include <QList>
#include <QVariant>

namespace pp {

namespace db {
class Connection;
}

namespace turno_ordem {

// Sets shift `turno` (1..4) of the items and the raw material of an order
// to `valor` (1 or 0); joins the caller's transaction (one of its own when
// none is open).
void AtualizaTurnoItens(db::Connection& con, const QVariant& idTabelaPcp, int turno, int valor);

// Sets shift `turno` on the header of every order given that is not ended,
// with its items and raw material, in one transaction; returns the orders
// changed. A failure rolls every order back.
QList<double> alteraTurnoOrdens(db::Connection& con, const QList<double>& ordens, int turno, int valor);

}  // namespace turno_ordem

}  // namespace pp
