#pragma once
// Moves of cards on the week planner as this window made them: what each
// order held before and after, kept newest first so that they can be undone
// one level at a time; the check that an undo may still write the old dates
// back; and the change-history rows of a move or an undo.
#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

#include "session/historico_alteracao.h"

namespace pp::db {
class Connection;
}

namespace pp::movimento_plano {

struct ItemMovido {
    long long idTabelaPcp = 0;
    QDateTime antes;   // programming date before the move
    QDateTime depois;  // and after it
    // what the order was when it moved: an undo is refused once it has been
    // released, ended or closed since
    bool liberada = false;
    bool encerrada = false;
    bool fechada = false;
};
using Movimentacao = QList<ItemMovido>;

// The moves of one window, newest on top; the oldest levels go beyond
// `Niveis`.
class PilhaDesfazer {
public:
    static constexpr int Niveis = 50;
    void empilha(const Movimentacao& movimento);
    bool vazia() const { return pilha_.empty(); }
    int niveis() const { return static_cast<int>(pilha_.size()); }
    const Movimentacao& topo() const { return pilha_.back(); }
    void descartaTopo();
    void limpa() { pilha_.clear(); }

private:
    std::vector<Movimentacao> pilha_;
};

// Locks the orders of `movimento` until the caller's transaction ends and
// tells why its dates may no longer be written back (each order with its
// reason), empty when they may: an order removed, released, ended or closed
// since the move, or whose date another user changed meanwhile.
QString motivoRecusaDesfazer(db::Connection& connection, const Movimentacao& movimento);

// The history rows of a move (DATA_PROGRAMACAO before and after) or of its
// undo (after and before again).
QList<AlteracaoOrdem> historico(const Movimentacao& movimento, bool desfazendo);

}  // namespace pp::movimento_plano
