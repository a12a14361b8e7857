#pragma once
// The capacity of a production line as its dialog edits it: the value of
// each weekday and the exceptions on given dates, checked as typed and
// stored in one transaction without overwriting what another user saved
// meanwhile.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace pp::db {
class Connection;
}

namespace pp::capacidade_linha {

struct Excecao {
    QDate data;
    std::optional<double> capacidade;  // none: no capacity that day
    bool operator==(const Excecao&) const = default;
};

struct Capacidades {
    QString unidade = QStringLiteral("kg");
    std::array<std::optional<double>, 7> semana;  // Monday .. Sunday; none = no capacity
    QList<Excecao> excecoes;                      // by date
    bool operator==(const Capacidades&) const = default;
};

Capacidades leCapacidades(db::Connection& connection, const QVariant& idLinha);

// What the user typed: the unit, seven weekday texts and the exceptions as
// (date "dd/mm/yyyy", capacity) texts.
struct Digitado {
    QString unidade;
    QStringList semana;
    QList<QPair<QString, QString>> excecoes;
};
struct Validacao {
    bool ok = false;
    QString erro;  // the first refusal, for the user
    Capacidades valores;
};
Validacao valida(const Digitado& digitado);

// Stores `novas` in place of `lidas` inside the caller's transaction; false
// (nothing written) when the line's capacities are no longer `lidas`
// because another user saved them meanwhile.
bool grava(db::Connection& connection, const QVariant& idLinha, const Capacidades& lidas, const Capacidades& novas);

}  // namespace pp::capacidade_linha
