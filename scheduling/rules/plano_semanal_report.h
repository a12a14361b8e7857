#pragma once
// The printed week plan of a production line (A4 landscape): one page per
// week with the days as columns, each day's load against its capacity and
// its cards (number, product text, quantity, the card's colours), a legend
// of the colours, and at the end the orders moved since the plan was last
// printed for the line. The same grid goes to a spreadsheet.
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "core/paged_report.h"
#include "scheduling/rules/carga_linha_rules.h"

namespace pp::db {
class Connection;
}

namespace pp {

struct CartaoPlano {
    QString numero;
    QString texto;  // the product text of the order
    double quantidade = 0;
    QColor fundo;  // the card's colours on the planner
    QColor cor;
    bool mae = false;
};

struct DiaPlano {
    QDate dia;
    QList<CartaoPlano> cartoes;  // by position in the day
    carga_linha::CargaDia carga;
};

struct OrdemMovida {
    long long idHistorico = 0;
    QString numero;
    QString descricao;
    QString de, para;  // dd/mm/yyyy
    QString usuario;
    QDateTime quando;
    QString acao;
};

struct PlanoSemanal {
    QString linha;         // the line's description
    QList<DiaPlano> dias;  // whole weeks, Monday first
    QList<OrdemMovida> movidas;
    QString usuario;
    QDateTime emissao;
};

// Orders of a line moved (or moved back) since its plan was last printed.
QList<OrdemMovida> leOrdensMovidas(db::Connection& connection, const QVariant& idLinha);
// Records that the plan of the line was printed now, with the moves it listed.
void registraImpressaoPlano(db::Connection& connection, const QVariant& idLinha, const QList<OrdemMovida>& listadas);

// The plan as a table: a heading row of days, a row of day totals against
// capacity, then one row per card position ("OP 1051 · 40" + product text).
QList<QStringList> gradePlano(const PlanoSemanal& plano);

class PlanoSemanalReport : public PagedReport {
public:
    explicit PlanoSemanalReport(PlanoSemanal plano) : plano_(std::move(plano)) {}
    const PlanoSemanal& plano() const { return plano_; }

    QPageLayout pageLayout() const override;
    QString documentName() const override;

    static constexpr double AlturaTitulo = 40;
    static constexpr double AlturaDia = 18;
    static constexpr double AlturaCarga = 16;
    static constexpr double AlturaCartao = 40;
    static constexpr double AlturaLegenda = 18;
    static constexpr double AlturaLinha = 14;

protected:
    QList<ReportPage> layoutPages(const std::function<void(int page)>& progress) override;

private:
    PlanoSemanal plano_;
};

}  // namespace pp
