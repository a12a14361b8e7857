#pragma once
// What the close button of an order does next, decided from the order's
// closures; its caption is derived from that state, never the other way.
#include <QString>
#include <QVariant>
#include <optional>

namespace pp {

namespace db {
class Connection;
}

enum class EstadoBotaoFechar {
    FecharParcial,   // close the open partial closure
    ReabrirParcial,  // reopen the latest partial closure
    Fechar,          // close the order
    Reabrir,         // reopen the order
};

// The latest closure of an order (the one with the greatest key).
struct UltimoEncerramento {
    QString tipo;          // "E" partial, "F" final
    bool fechado = false;  // closed for costing (closing date set)
};

// Lines that close orders in parts look at the latest closure: none, or a
// partial one still open, closes in part; a partial one closed reopens in
// part; a final one still open closes; a final one closed, or any other
// kind, reopens. Other lines close unless the order itself is closed.
EstadoBotaoFechar estadoBotaoFechar(bool permiteFecharOpElaboracao, const std::optional<UltimoEncerramento>& ultimo,
                                    bool ordemFechada);

// The state for an order (null `idTabelaPcp`: none), reading its latest
// closure when the line closes orders in parts.
EstadoBotaoFechar estadoBotaoFecharDaOrdem(db::Connection& con, bool permiteFecharOpElaboracao,
                                           const QVariant& idTabelaPcp, bool ordemFechada);

// "&Fechar Parcial", "&Reabrir Parcial", "&Fechar", "&Reabrir".
QString legendaBotaoFechar(EstadoBotaoFechar estado);

}  // namespace pp
