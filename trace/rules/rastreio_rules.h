#pragma once
// The trace as a tree: an order backward and forward, the orders that used
// or made a typed lot or label, and the recall report of a slaughter
// period. The same tree is shown, printed and exported.
#include <QDate>
#include <QList>
#include <QString>

#include "core/paged_report.h"

namespace pp::db {
class Connection;
}

namespace pp::rastreio {

struct No {
    QString texto;              // "OP 1234 - Desossa", "Lote Abate 81001", ...
    QString detalhe;            // line, rancher, client, ...
    QString data;               // dd/mm/yyyy
    QString quantidade;         // boxes and weight, heads, ...
    long long idTabelaPcp = 0;  // the order a node names (0 for others)
    QList<No> filhos;
};

struct Arvore {
    QString titulo;
    QString subtitulo;  // what was traced, or the period
    QList<No> raizes;
    bool vazia() const { return raizes.isEmpty(); }
};

// "Lote ou etiqueta não encontrado."
QString textoNaoEncontrado();

// The order backward and forward. An unknown order gives an empty tree.
Arvore rastreiaOrdem(db::Connection& connection, long long idTabelaPcp);

// What `texto` names for the company (a slaughter lot number, a label
// number, a traceability label of a weighing, a product lot code, a traced
// received lot) and every order that used or made it, with the orders that
// consumed their boxes and the customer orders they served. `mensagem` is
// textoNaoEncontrado() when nothing was found (empty text included).
struct Pesquisa {
    Arvore arvore;
    QString mensagem;
};
Pesquisa pesquisaLote(db::Connection& connection, int empresa, const QString& texto);

// Every slaughter lot of the company slaughtered in the period with the
// orders that used or made it, the orders that consumed their boxes and the
// customer orders served: the recall report. A period without lots gives an
// empty tree with its title (never an error); `de` after `ate` too.
Arvore relatorioRecall(db::Connection& connection, int empresa, const QDate& de, const QDate& ate);

// The tree as lines in display order, each with its depth (0 = root).
struct Linha {
    int nivel = 0;
    const No* no = nullptr;
};
QList<Linha> linhas(const Arvore& arvore);

// Column titles of the tree, printed report and spreadsheet.
QStringList titulosColunas();

// The tree on A4 portrait pages: title, subtitle, issue date, column titles
// on every page, one line per node indented by depth.
class RastreioReport : public PagedReport {
public:
    explicit RastreioReport(Arvore arvore) : arvore_(std::move(arvore)) {}
    const Arvore& arvore() const { return arvore_; }
    QString documentName() const override { return arvore_.titulo; }

    static constexpr double AlturaLinha = 14;
    static constexpr double Recuo = 12;

protected:
    QList<ReportPage> layoutPages(const std::function<void(int page)>& progress) override;

private:
    Arvore arvore_;
};

}  // namespace pp::rastreio
