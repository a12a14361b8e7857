#pragma once
// The planned load of a production line per day against its capacity: what
// the planner shows over each day, the warning before a move overloads a
// day, and the capacity values a user types.
#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

namespace pp::db {
class Connection;
}

namespace pp::carga_linha {

struct CargaDia {
    double quantidade = 0;             // orders of the day, cancelled ones left out
    std::optional<double> capacidade;  // none: no capacity set for the day
    QString unidade;                   // as the line counts ("kg", "cab", ...)
};
using Cargas = QMap<QDate, CargaDia>;

// Up to 90 % normal, above 90 % amber, above 100 % red. A capacity of 0
// with anything planned is above it.
enum class Nivel { SemCapacidade, Normal, Alerta, Excesso };
Nivel nivel(const CargaDia& carga);
QColor corNivel(Nivel nivel);
// Planned quantity over capacity (1.0 = full); 0 without a capacity.
double fracao(const CargaDia& carga);
// "42.300 / 40.000 kg · 106 %" with the session's separators; empty without
// a capacity (a capacity of 0 shows no percentage).
QString textoCarga(const CargaDia& carga);
// A quantity as the load shows it ("42.300", "1.250,5").
QString textoQuantidade(double quantidade);

// The loads of a line for every day of de..ate (one statement).
Cargas leCargas(db::Connection& connection, const QVariant& idLinha, const QDate& de, const QDate& ate);
bool algumaCapacidade(const Cargas& cargas);

// An order moved from one day to another (either may lie outside the loads
// read: that day is not counted).
struct Movimento {
    QDate de;
    QDate para;
    double quantidade = 0;
    bool cancelada = false;  // a cancelled order counts nowhere
};
// The loads after the moves.
Cargas aplica(const Cargas& cargas, const QList<Movimento>& movimentos);

// A day the moves put above its capacity, or further above it.
struct Sobrecarga {
    QDate dia;
    CargaDia antes;
    CargaDia depois;
};
QList<Sobrecarga> avaliaSobrecarga(const Cargas& cargas, const QList<Movimento>& movimentos);
// The question asked once before such a move, with the figures before and
// after of each day.
QString perguntaSobrecarga(const QList<Sobrecarga>& dias);

// A copy of the orders `origem` (0: those of list key 11), `copias` times,
// onto `dia` of line `idLinha`: the question to ask before it, empty when the
// day stays within its capacity (or has none).
QString perguntaSobrecargaCopia(db::Connection& connection, long long origem, int copias, const QVariant& idLinha,
                                const QDate& dia);

// A capacity as typed: digits and the session's decimal separator only, at
// least 0. Empty means "no capacity" (ok, no value); anything else not a
// number is refused with `erro` set.
struct ValorCapacidade {
    bool ok = false;
    std::optional<double> valor;
    QString erro;
};
ValorCapacidade leCapacidade(const QString& texto);

}  // namespace pp::carga_linha
