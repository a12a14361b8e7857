/*
 * Ticks, unticks or flips a dataset's rows through one shared loop, to which each command passes a
 * function from the current tick to the wanted one. marca skips rows already in the wanted state,
 * and its result decides which rows are reported.
 */
#include "core/marcacao_rules.h"

#include "core/dataset.h"

namespace pp::marcacao {

namespace {

// The rows `novo` changes, with the screens told once at the end.
QList<int> percorre(Dataset& ds, int campo, const PodeMarcar& podeMarcar, const std::function<bool(bool)>& novo) {
    QList<int> mudadas;
    if (!ds.active()) return mudadas;
    ds.disableControls();
    try {
        const int n = ds.recordCount();
        for (int row = 0; row < n; ++row) {
            // An empty podeMarcar allows every row; calling it unchecked would throw
            // std::bad_function_call.
            if (podeMarcar && !podeMarcar(row)) continue;
            if (marca(ds, row, campo, novo(marcada(ds, row, campo)))) mudadas.append(row);
        }
    } catch (...) {
        // Without this call an exception would leave the controls disabled. Rows ticked before it
        // keep their new state.
        ds.enableControls();
        throw;
    }
    ds.enableControls();
    return mudadas;
}

}  // namespace

// Null converts to 0 and so reads as unticked, as does a number other than 1.
bool marcada(const Dataset& ds, int row, int campo) { return ds.valueAt(row, campo).toLongLong() == 1; }

bool marca(Dataset& ds, int row, int campo, bool marcar) {
    if (marcada(ds, row, campo) == marcar) return false;
    ds.setClientValueAt(row, campo, marcar ? 1 : 0);
    return true;
}

QList<int> selecionarTodos(Dataset& ds, int campo, const PodeMarcar& podeMarcar) {
    return percorre(ds, campo, podeMarcar, [](bool) { return true; });
}

QList<int> desmarcarTodos(Dataset& ds, int campo, const PodeMarcar& podeMarcar) {
    return percorre(ds, campo, podeMarcar, [](bool) { return false; });
}

QList<int> inverterSelecao(Dataset& ds, int campo, const PodeMarcar& podeMarcar) {
    return percorre(ds, campo, podeMarcar, [](bool atual) { return !atual; });
}

}  // namespace pp::marcacao
