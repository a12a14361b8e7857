#pragma once
// The printed production order sheet for the shop floor (A4 landscape): the
// order's line, number, family and programming date, the raw material to be
// used (deboning orders) and the products to produce with their label
// settings. Its three queries are opened for one order, the pages laid out
// from them, and the queries closed again by the caller.
#include <QDate>
#include <QImage>
#include <QString>
#include <QVariant>
#include <memory>

#include "core/paged_report.h"

namespace pp {

class Dataset;

class FichaOrdemProducao : public PagedReport {
public:
    FichaOrdemProducao();
    ~FichaOrdemProducao() override;

    // The order (master), its raw material and its products.
    Dataset* Q_Relatorio;
    Dataset* Q_Desossa;
    Dataset* Q_ItemProducao;

    // Opens the three queries for one order. An order that no longer
    // exists leaves them empty: the sheet then has its header and footer
    // only.
    void abre(const QVariant& idTabelaPcp);
    void fecha();
    // Whether the order was found (after abre()).
    bool ordemEncontrada() const;

    QPageLayout pageLayout() const override;
    QString documentName() const override;

    // Read when the pages are laid out: the company's logo (once per run),
    // the database user and the print date.
    const QImage& logotipo() const { return logotipo_; }
    QDate emissao() const { return emissao_; }

    // Heights of the bands, in units.
    static constexpr double AlturaCabecalho = 60;
    static constexpr double AlturaRodape = 26;
    static constexpr double AlturaSecao = 18;
    static constexpr double AlturaTitulos = 22;  // two lines
    static constexpr double AlturaLinha = 14;

protected:
    QList<ReportPage> layoutPages(const std::function<void(int page)>& progress) override;

private:
    std::unique_ptr<Dataset> relatorio_, desossa_, itemProducao_;
    QImage logotipo_;
    QString usuario_;
    QDate emissao_;
};

}  // namespace pp
