#pragma once
// Rules of the item dialog without widgets: when the line is locked for
// editing, the weight limits a new line takes, the quantity a customer
// order proposes, the pallet quantity and the validity date.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace pp {
namespace db {
class Connection;
}
}  // namespace pp

namespace pp::itens_dialogo {

// The line may not be edited: the order concluded or released, or a line
// being changed that has production or printed internal labels.
bool desabilitaEdicao(const QString& situacaoCabecalho, int liberado, bool editando, double quantidadeProduzida,
                      double etiquetasInternas);

// The weight limits of a new line: the product's own, else the gross weight
// less / plus the company's variation percentage.
struct Limites {
    double minimo = 0;
    double maximo = 0;
};
Limites limitesPeso(const QVariant& limiteMinimo, const QVariant& limiteMaximo, double pesoBruto, double variacao);

// What is left of a customer order's item once the other lines are counted;
// nothing when none is left.
std::optional<double> quantidadeEncomenda(double quantidadePedido, double programado);

// Pallet quantity: boxes per pallet for unit 'C' (boxes), else kilos
// (boxes per pallet × gross weight).
double quantidadePallet(const QString& unidade, double caixasPallet, double pesoBruto);

// The validity date: the label date ('E') or the slaughter date ('A') plus
// the days; invalid when either is missing.
QDate dataValidade(const QString& calculaSobre, const QVariant& dataEtiqueta, const QVariant& dataAbate,
                   const QVariant& dias);

// The unit choice is locked by a sales order or by a customer order on a
// line and product that use customer-order production.
bool unidadeBloqueada(long long ordemVenda, long long pedido, int linhaUtilizaEncomenda, int produtoPermiteEncomenda);

// One node of the technical sheet tree.
struct NoFicha {
    QString chave;
    QString chavePai;  // empty: a top item
    QString descricao;
    QVariant quantidade;
    QString unidade;
    QString cor;
    QString tipo;  // 'C' component, 'M' material, else group
};
// The sheet's items, parents before their children.
QList<NoFicha> arvoreFichaTecnica(db::Connection& con, const QVariant& idFichaTecnica);

}  // namespace pp::itens_dialogo
