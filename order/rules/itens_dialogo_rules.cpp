/*
 * Turns the values of the item dialog into locks, limits, quantities and dates, and orders the
 * technical sheet tree. Apart from the tree, the functions work on their arguments alone and share
 * no state, so their order of calls is free. The tree reads its rows through the given connection
 * and then sorts them in memory.
 */
#include "order/rules/itens_dialogo_rules.h"

#include <QDateTime>
#include <QSet>

#include "order/rules/itens_dialogo_sql.h"
#include "platform/connection.h"
#include "platform/result.h"

namespace pp::itens_dialogo {

bool desabilitaEdicao(const QString& situacaoCabecalho, int liberado, bool editando, double quantidadeProduzida,
                      double etiquetasInternas) {
    if (situacaoCabecalho == QLatin1String("C") || liberado == 1) return true;
    return editando && (quantidadeProduzida > 0 || etiquetasInternas > 0);
}

Limites limitesPeso(const QVariant& limiteMinimo, const QVariant& limiteMaximo, double pesoBruto, double variacao) {
    Limites l;
    // Each side falls back on its own: gross weight 20 with variation 5 gives 19 and 21, and a
    // stored minimum of 18 changes only the first.
    l.minimo = limiteMinimo.isNull() ? pesoBruto - pesoBruto * variacao / 100.0 : limiteMinimo.toDouble();
    l.maximo = limiteMaximo.isNull() ? pesoBruto + pesoBruto * variacao / 100.0 : limiteMaximo.toDouble();
    return l;
}

std::optional<double> quantidadeEncomenda(double quantidadePedido, double programado) {
    if (quantidadePedido <= programado) return std::nullopt;
    return quantidadePedido - programado;
}

double quantidadePallet(const QString& unidade, double caixasPallet, double pesoBruto) {
    return unidade == QLatin1String("C") ? caixasPallet : caixasPallet * pesoBruto;
}

QDate dataValidade(const QString& calculaSobre, const QVariant& dataEtiqueta, const QVariant& dataAbate,
                   const QVariant& dias) {
    const QVariant base = calculaSobre == QLatin1String("A") ? dataAbate : dataEtiqueta;
    // Without this test a null day count would convert to 0 and yield the base date.
    if (base.isNull() || dias.isNull()) return QDate();
    return base.toDateTime().date().addDays(dias.toLongLong());
}

bool unidadeBloqueada(long long ordemVenda, long long pedido, int linhaUtilizaEncomenda, int produtoPermiteEncomenda) {
    if (ordemVenda > 0) return true;
    return pedido > 0 && linhaUtilizaEncomenda == 1 && produtoPermiteEncomenda == 1;
}

QList<NoFicha> arvoreFichaTecnica(db::Connection& con, const QVariant& idFichaTecnica) {
    QList<NoFicha> lidos;
    if (idFichaTecnica.isNull()) return lidos;
    const db::Result r = con.exec(QString::fromUtf8(itens_dialogo_sql::ArvoreFichaTecnica),
                                  {{QStringLiteral("ID_FICHA_TECNICA"), idFichaTecnica}});
    for (int i = 0; i < r.rowCount(); ++i)
        lidos.append({r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3),
                      r.value(i, 4).toString(), r.value(i, 5).toString(), r.value(i, 6).toString()});
    // Parents first: a row goes once its parent is placed.
    QList<NoFicha> ordem;
    QSet<QString> postos{QString()};
    // The query sorts by level and type, so a child can precede its parent; it then waits for a
    // later pass.
    while (!lidos.isEmpty()) {
        bool andou = false;
        for (int i = 0; i < lidos.size();) {
            if (postos.contains(lidos[i].chavePai)) {
                postos.insert(lidos[i].chave);
                // takeAt moves the next row into position i, so i stays.
                ordem.append(lidos.takeAt(i));
                andou = true;
            } else {
                ++i;
            }
        }
        // Otherwise the loop would never end; rows left in lidos are dropped.
        if (!andou) break;  // a row whose parent is not in the sheet
    }
    return ordem;
}

}  // namespace pp::itens_dialogo
