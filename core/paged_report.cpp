/*
 * Keeps each report page as a list of drawing items and replays that list on whatever painter is
 * given, so screen, printer and PDF show the same layout. A derived report fills the pages through
 * layoutPages(), which generate() calls; painting and printing then only read them. Positions are
 * in report units, and the callers of ReportPage::paint() here set the painter's scale and origin
 * beforehand. print() generates missing pages itself, while paintPage() draws nothing until the
 * pages exist.
 */
#include "core/paged_report.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "platform/db_error.h"

namespace pp {

namespace {

// A font of `pointSize` points on the painter's device, for a painter whose
// coordinates are report units: Qt turns points into device pixels with the
// device's resolution and then applies the painter's scale, so the size is
// given in points of a 96-dpi device.
QFont fontFor(const PageItem& item, const QPainter& painter) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    // At 1200 dpi an 8 point item gets 8 * 96 / 1200 = 0.64 points, about 10.7 device pixels; a
    // painter scale of 12.5 brings that to 133 pixels, which is 8 points again.
    f.setPointSizeF(item.pointSize * PagedReport::UnitsPerInch / (dpi > 0 ? dpi : 96));
    f.setBold(item.bold);
    return f;
}

void paintText(const PageItem& item, QPainter& painter) {
    const QFont font = fontFor(item, painter);
    painter.setFont(font);
    painter.setPen(item.color);
    QString text = item.text;
    if (!(item.flags & Qt::TextWordWrap)) {
        // a text wider than its place is cut with an ellipsis, never spills
        const QFontMetricsF metrics(font, painter.device());
        // The metrics belong to the painter's device and the corrected font, so they measure in
        // report units and compare directly with the item's width.
        text = metrics.elidedText(text, Qt::ElideRight, item.rect.width());
    }
    painter.drawText(item.rect, item.flags, text);
}

}  // namespace

// ---- ReportPage -------------------------------------------------------------

PageItem& ReportPage::text(const QRectF& rect, const QString& text, const QString& name, int flags, double pointSize,
                           bool bold) {
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.rect = rect;
    item.text = text;
    item.name = name;
    item.flags = flags;
    item.pointSize = pointSize;
    item.bold = bold;
    items.append(item);
    // The reference lets the caller adjust the new item, such as its colour. It holds only until
    // the next item is added, since the list may then move its elements.
    return items.last();
}

PageItem& ReportPage::line(const QPointF& from, const QPointF& to, double width) {
    PageItem item;
    item.kind = PageItem::Kind::Line;
    // The rectangle is left unnormalized: a line drawn upwards or to the left has a negative
    // height or width, and its corners still give back both end points.
    item.rect = QRectF(from, to);
    item.lineWidth = width;
    items.append(item);
    return items.last();
}

PageItem& ReportPage::box(const QRectF& rect, const QColor& fill, bool frame) {
    PageItem item;
    item.kind = PageItem::Kind::Box;
    item.rect = rect;
    item.fill = fill;
    item.frame = frame;
    items.append(item);
    return items.last();
}

PageItem& ReportPage::image(const QRectF& rect, const QImage& image, const QString& name) {
    PageItem item;
    item.kind = PageItem::Kind::Image;
    item.rect = rect;
    item.image = image;
    item.name = name;
    items.append(item);
    return items.last();
}

QStringList ReportPage::texts() const {
    QStringList r;
    for (const PageItem& i : items)
        if (i.kind == PageItem::Kind::Text) r << i.text;
    return r;
}

// Matches a whole item text with exact case: "Total" is not found in an item reading "Total: 5".
bool ReportPage::containsText(const QString& text) const { return texts().contains(text); }

const PageItem* ReportPage::find(const QString& name) const {
    for (const PageItem& i : items)
        if (i.name == name) return &i;
    return nullptr;
}

QList<const PageItem*> ReportPage::findAll(const QString& name) const {
    QList<const PageItem*> r;
    for (const PageItem& i : items)
        if (i.name == name) r << &i;
    return r;
}

QStringList ReportPage::textsOf(const QString& name) const {
    QStringList r;
    for (const PageItem* i : findAll(name)) r << i->text;
    return r;
}

void ReportPage::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem& item : items) {
        switch (item.kind) {
            case PageItem::Kind::Text:
                paintText(item, painter);
                break;
            case PageItem::Kind::Line:
                painter.setPen(QPen(item.color, item.lineWidth));
                painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
                break;
            case PageItem::Kind::Box:
                painter.setPen(item.frame ? QPen(item.color, item.lineWidth) : QPen(Qt::NoPen));
                painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : QBrush(Qt::NoBrush));
                painter.drawRect(item.rect);
                painter.setBrush(Qt::NoBrush);
                break;
            case PageItem::Kind::Image:
                if (!item.image.isNull()) painter.drawImage(item.rect, item.image);
                break;
        }
    }
    painter.restore();
}

// ---- PagedReport ------------------------------------------------------------

PagedReport::~PagedReport() = default;

QPageLayout PagedReport::pageLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

QSizeF PagedReport::pageSize() const {
    const QRectF full = pageLayout().fullRect(QPageLayout::Millimeter);
    return QSizeF(mmToUnits(full.width()), mmToUnits(full.height()));
}

QRectF PagedReport::printableRect() const {
    const QRectF paint = pageLayout().paintRect(QPageLayout::Millimeter);
    return QRectF(mmToUnits(paint.left()), mmToUnits(paint.top()), mmToUnits(paint.width()), mmToUnits(paint.height()));
}

void PagedReport::generate(const std::function<void(int page)>& progress) {
    // Clearing first means that a layoutPages() that throws leaves no pages and generated_ false,
    // so the next print() lays them out again.
    clear();
    pages_ = layoutPages(progress);
    generated_ = true;
}

void PagedReport::clear() {
    pages_.clear();
    generated_ = false;
}

void PagedReport::paintPage(int index, QPainter& painter, const QRectF& target) const {
    if (index < 0 || index >= pageCount()) return;
    const QSizeF size = pageSize();
    // The smaller ratio keeps the whole page inside the target. A4 is about 794 x 1123 units, so a
    // target of 800 x 600 gives min(1.01, 0.53) = 0.53, and the page sits at the target's top left
    // corner.
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    const QRectF printable = printableRect();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    // Comes after the scale, so the margin is moved in report units; items count from the
    // printable area, not from the paper's corner.
    painter.translate(printable.topLeft());
    pages_.at(index).paint(painter);
    painter.restore();
}

void PagedReport::print(QPagedPaintDevice& device, int from, int to) {
    if (!generated_) generate();
    device.setPageLayout(pageLayout());
    const int last = pageCount();
    if (from < 1) from = 1;
    // Of 5 pages, from 2 and to 0 print pages 2 to 5. A `from` past the last page leaves the loop
    // with nothing to draw.
    if (to < 1 || to > last) to = last;
    QPainter painter;
    if (!painter.begin(&device))
        // the printed reports share one context
        throw AppError(QCoreApplication::translate("pp::TF_Relatorio_Default5", "Não foi possível iniciar a impressão."));
    // the painter starts at the top left corner of the printable area
    const double scale = device.logicalDpiX() / UnitsPerInch;
    painter.scale(scale, scale);
    for (int p = from; p <= to; ++p) {
        // The painter opens the device on a first page, so a new one is asked for only before the
        // later pages; asking after each would leave a blank sheet at the end.
        if (p > from) device.newPage();
        pages_.at(p - 1).paint(painter);
    }
    painter.end();
}

bool PagedReport::savePdf(const QString& path, QString* error) {
    {
        // QPdfWriter reports no reason; see first whether the file can be written
        QFile probe(path);
        // Asked before the open, which creates a missing file.
        const bool existed = probe.exists();
        // Append keeps the contents of an existing file during the probe, where plain WriteOnly
        // would empty it.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            if (error) *error = probe.errorString();
            return false;
        }
        probe.close();
        if (!existed) probe.remove();
    }
    QPdfWriter writer(path);
    writer.setTitle(documentName());
    writer.setCreator(QStringLiteral("Programação de Produção"));
    try {
        print(writer);
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

}  // namespace pp
