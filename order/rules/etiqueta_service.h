#pragma once
// Printing the identification label of one product: the company's active
// identification layout, its stored query run for the product (read only,
// under a savepoint that is always rolled back, with a time limit), its
// fields formatted line by line (order/rules/etiqueta_rules), a private
// temporary file in Windows-1252 with CR LF sent raw to the printer queue
// with "lp" (argument list, never a shell), waited for and removed.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace pp {

namespace db {
class Connection;
}

namespace etiqueta {

struct Resultado {
    QString mensagem;     // empty: printed (or nothing to print); else an error to show
    QStringList linhas;   // what the file held (tests, the support line)
    bool enviado = false;  // the file went to the printer
    bool recusou() const { return !mensagem.isEmpty(); }
};

// Seconds "lp" may take before the label counts as failed.
inline constexpr int kEsperaImpressoraSegundos = 30;

// One label of `codigoProduto` for company `empresa`, sent to `fila`
// (empty: the default printer).
Resultado ImprimeEtiqueta(db::Connection& con, const QVariant& empresa, const QVariant& codigoProduto,
                          const QString& fila);

// Sends `arquivo` raw to `fila` with lp and waits for it; empty when it
// went, else the reason (lp's own text).
QString enviaImpressora(const QString& arquivo, const QString& fila, int esperaSegundos = kEsperaImpressoraSegundos);

}  // namespace etiqueta
}  // namespace pp
