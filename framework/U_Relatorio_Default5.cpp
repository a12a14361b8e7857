/*
 * Paints a report page by page, each with header, body and footer, and leaves the body to the
 * descendant. All output goes through imprime: imprimePdf gives it a PDF printer, and visualiza
 * calls it whenever the preview asks for the pages. The descendant drives the page loop, as
 * imprimeCorpo fills the body area and tells whether another page is needed. One object can be
 * printed many times, so imprime sets the issue date and calls iniciaImpressao anew at each start.
 */
#include "framework/U_Relatorio_Default5.h"

#include "platform/db_error.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "session/U_NORDA.h"
#include "framework/exception_guard.h"
#include "core/messages.h"

namespace pp {

namespace {

constexpr double UnitsPerMm = 96.0 / 25.4;

// Adding 0.5 rounds to the nearest unit for the positive sizes used here: the portrait width of
// 190 mm is 718.1 units and gives 718, the landscape one of 277 mm is 1046.9 and gives 1047.
int mmToUnits(double mm) { return int(mm * UnitsPerMm + 0.5); }

// Footer printables at their design positions (portrait); the landscape
// switch moves the date and page texts right by the listing's shift.
constexpr int XRodapeEmpresa = 0;
constexpr int XEmissaoRotulo = 400;
constexpr int XEmissaoValor = 455;
constexpr int XPaginaRotulo = 600;
constexpr int XPaginaValor = 648;
constexpr int LarguraPaginaValor = 70;

}  // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent) : QObject(parent) {}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

int TF_Relatorio_Default5::larguraUtil(bool paisagem) { return mmToUnits((paisagem ? 297.0 : 210.0) - 2 * MargemMm); }

int TF_Relatorio_Default5::alturaUtil(bool paisagem) { return mmToUnits((paisagem ? 210.0 : 297.0) - 2 * MargemMm); }

void TF_Relatorio_Default5::carregaLogotipo() {
    if (!QRImage1Enabled || logoTried_) return;
    // Set before the load, so that a load that throws counts as tried as well.
    logoTried_ = true;
    try {
        QImage logo = LogotipoEmpresa();
        if (!logo.isNull()) QRImage1 = std::move(logo);
    } catch (...) {
        // The design picture stays; a listing never fails for its logo.
    }
}

void TF_Relatorio_Default5::imprime(QPrinter* printer) {
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(MargemMm, MargemMm, MargemMm, MargemMm), QPageLayout::Millimeter);
    emissao = QDateTime::currentDateTime();
    carregaLogotipo();
    // Lets the descendant start over; TF_Listagem5 goes back to its first row here, without which
    // a second run from the preview would go on where the first one ended.
    iniciaImpressao();

    QPainter painter;
    if (!painter.begin(printer)) throw AppError(tr("Não foi possível iniciar a impressão."));
    // From here on positions are in units of 1/96 inch: at 600 dpi the scale is 6.25, so 96 units
    // cover 600 dots.
    const double scale = printer->resolution() / 96.0;
    painter.scale(scale, scale);
    const QRectF page(0, 0, larguraUtil(paisagem), alturaUtil(paisagem));
    // In portrait the page is 1047 units high, so the body starts at 60 and gets 1047 - 60 - 30 =
    // 957.
    const QRectF body(0, AlturaCabecalho, page.width(), page.height() - AlturaCabecalho - AlturaRodape);
    // Header on the first page and footer on the last too; one page even
    // when there is nothing to list.
    for (int pagina = 1;; ++pagina) {
        carregaLogotipo();
        imprimeCabecalho(painter, page);
        const bool more = imprimeCorpo(painter, body, pagina);
        imprimeRodape(painter, page, pagina);
        if (!more) break;
        // A page is opened only after the body has asked for one, so no blank page follows the
        // last.
        printer->newPage();
    }
    painter.end();
}

void TF_Relatorio_Default5::imprimePdf(const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    imprime(&printer);
}

void TF_Relatorio_Default5::visualiza() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);  // default save type
    printer.setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer);
    dialog.setWindowTitle(tituloVisualizacao);
    dialog.setWindowState(Qt::WindowMaximized);
    // The dialog emits this each time it needs the pages, and the whole report is then painted
    // anew. imprime throws when the painter cannot start, hence guarded.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { guarded([&] { imprime(p); }); });
    if (auto* w = dialog.findChild<QPrintPreviewWidget*>()) w->setZoomMode(QPrintPreviewWidget::FitInView);
    Messages::exec(&dialog);
}

void TF_Relatorio_Default5::imprimeCabecalho(QPainter& painter, const QRectF& page) {
    // Saved and restored so that the bold title font does not carry over into the body, which the
    // same painter draws next.
    painter.save();
    const QRectF logoBox(0, 0, 150, 50);
    if (!QRImage1.isNull()) painter.drawImage(logoBox, QRImage1);  // stretched
    QFont f = painter.font();
    f.setPointSizeF(14);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(QRectF(160, 0, page.width() - 160, 50), Qt::AlignRight | Qt::AlignVCenter, QRLabel1);
    painter.drawLine(QPointF(0, 54), QPointF(page.width(), 54));
    painter.restore();
}

void TF_Relatorio_Default5::imprimeRodape(QPainter& painter, const QRectF& page, int pagina) {
    painter.save();
    const double top = page.height() - AlturaRodape;
    painter.drawLine(QPointF(0, top + 2), QPointF(page.width(), top + 2));
    QFont f = painter.font();
    f.setPointSizeF(8);
    painter.setFont(f);
    const double y = top + 6;
    const double h = AlturaRodape - 8;
    // In portrait, with no shift, the page number ends at 648 + 70 = 718, the right edge. With a
    // shift of 328 it ends at 1046, just inside the landscape width of 1047.
    const int d = deslocamentoRodape;
    painter.drawText(QRectF(XRodapeEmpresa, y, 300, h), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("NORDA - Sistema de Gestão Empresarial"));
    painter.drawText(QRectF(XEmissaoRotulo + d, y, 55, h), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Emissão:"));
    painter.drawText(QRectF(XEmissaoValor + d, y, 140, h), Qt::AlignLeft | Qt::AlignVCenter,
                     emissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    painter.drawText(QRectF(XPaginaRotulo + d, y, 48, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Página:"));
    painter.drawText(QRectF(XPaginaValor + d, y, LarguraPaginaValor, h), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(pagina));
    painter.restore();
}

}  // namespace pp
