#pragma once
// Ticks of a list kept in a client field of its dataset (1 ticked, 0 or
// null not): ticking, "Selecionar Todos", "Desmarcar Todos" and "Inverter
// Seleção". Ticks live only on the client: no statement runs and the rows'
// update status does not change.
#include <QList>
#include <functional>

namespace pp {

class Dataset;

namespace marcacao {

// Whether a row may be ticked (a mother row may not); rows it refuses are
// never changed by the commands below.
using PodeMarcar = std::function<bool(int row)>;

bool marcada(const Dataset& ds, int row, int campo);
// Ticks or unticks one row; returns whether its tick changed.
bool marca(Dataset& ds, int row, int campo, bool marcar);

// Each returns the rows whose tick changed, in the order of the rows. The
// screens are told once, at the end.
QList<int> selecionarTodos(Dataset& ds, int campo, const PodeMarcar& podeMarcar);
QList<int> desmarcarTodos(Dataset& ds, int campo, const PodeMarcar& podeMarcar);
QList<int> inverterSelecao(Dataset& ds, int campo, const PodeMarcar& podeMarcar);

}  // namespace marcacao

}  // namespace pp
