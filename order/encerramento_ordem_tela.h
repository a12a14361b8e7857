#pragma once
// What the list and the order form show of the ending and closing service:
// a refusal in its box, and the closing that found inputs without stock
// (its message, then the list of those inputs).
#include "order/rules/encerramento_ordem.h"

class QWidget;

namespace pp::encerramento_ordem {

// Shows a refusal (nothing when done); returns whether it was done.
bool mostraResultado(const Resultado& r);

// Closes the order; inputs lacking stock are read into the list's dialog
// inside the transaction, and the message and the dialog are shown once it
// was rolled back.
Resultado fecharMostrandoEstoque(const Servico& servico, double id, QWidget* parent);

}  // namespace pp::encerramento_ordem
