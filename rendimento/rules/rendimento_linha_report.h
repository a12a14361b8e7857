#pragma once
// The printed yield listing "Rendimento por Linha" (A4 portrait): title,
// period, issue time and user on every page, the column headings, one row
// per line and day, a total per line and a total of the period. A period
// without rows prints its header and headings with "Nenhum registro no
// período.". The same rows go to a spreadsheet.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/paged_report.h"

namespace pp {

class Dataset;

struct RendimentoLinhaDia {
    QString linha;
    QDate dia;
    int ordens = 0;
    double entrada = 0, saida = 0;
    std::optional<double> esperado;
    std::optional<double> rendimento() const;
    std::optional<double> variacao() const;
};

struct RendimentoPeriodo {
    QDate inicio, fim;
    QList<RendimentoLinhaDia> linhas;  // by line, then day
    QString usuario;
    QDateTime emissao;
};

// The rows of the listing's dataset (RendimentoLinha statement).
QList<RendimentoLinhaDia> rendimentoDasLinhas(const Dataset& dataset);

// Totals of a set of rows (expected weighted by raw material in).
RendimentoLinhaDia totalRendimento(const QList<RendimentoLinhaDia>& linhas, const QString& legenda);

// The listing as a table: the headings, then a row per line and day, each
// line's total and the period's total.
QList<QStringList> gradeRendimento(const RendimentoPeriodo& periodo);

class RendimentoLinhaReport : public PagedReport {
public:
    explicit RendimentoLinhaReport(RendimentoPeriodo periodo) : periodo_(std::move(periodo)) {}
    const RendimentoPeriodo& periodo() const { return periodo_; }

    QString documentName() const override;

    static constexpr double AlturaTitulo = 44;
    static constexpr double AlturaLinha = 15;

protected:
    QList<ReportPage> layoutPages(const std::function<void(int page)>& progress) override;

private:
    RendimentoPeriodo periodo_;
};

}  // namespace pp
