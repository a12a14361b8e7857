#pragma once
// Box tare of the selected items of an order: one transaction, each item
// under its own savepoint, so a failing row is rolled back alone (with its
// warning) and the others are stored together.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace pp {

namespace db {
class Connection;
}

namespace tara {

struct Resultado {
    int alterados = 0;
    QStringList falhas;  // one warning text per item that failed, in order
};

// Sets TARA_ORDEM_PRODUCAO of the items `itens` (ID_ITEM_TABELA_PCP) of
// order `idTabelaPcp`, in that order, to `tara` (nullopt: cleared).
Resultado alteraTara(db::Connection& con, const QVariant& idTabelaPcp, const QList<QVariant>& itens,
                     const std::optional<double>& tara);

QString mensagemConfirmacao();
QString mensagemConcluido();
QString mensagemFalha(const QString& erro);

}  // namespace tara
}  // namespace pp
