#pragma once
// Paged reports. A report lays its pages out once into a display list per
// page: positioned texts, lines, boxes and images. Painting a page onto any
// QPainter (printer, PDF, screen) replays that list, and tests read the same
// list. Positions are report units of 1/96 inch from the top left corner of
// the printable area (the page less its margins).
#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace pp {

struct PageItem {
    enum class Kind { Text, Line, Box, Image };
    Kind kind = Kind::Text;
    // A line runs from the top left to the bottom right corner.
    QRectF rect;
    QString text;
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    double pointSize = 8;
    bool bold = false;
    QColor color = Qt::black;  // text, line, box frame
    QColor fill;               // box background (none when invalid)
    bool frame = true;         // box outline
    double lineWidth = 0.5;    // units
    QImage image;              // stretched over rect
    // What the item shows ("Titulo", "Materia:Quantidade", ...) for whoever
    // reads the list; the painting ignores it.
    QString name;
};

class ReportPage {
public:
    QList<PageItem> items;

    PageItem& text(const QRectF& rect, const QString& text, const QString& name = QString(),
                   int flags = Qt::AlignLeft | Qt::AlignVCenter, double pointSize = 8, bool bold = false);
    PageItem& line(const QPointF& from, const QPointF& to, double width = 0.5);
    PageItem& box(const QRectF& rect, const QColor& fill, bool frame = true);
    PageItem& image(const QRectF& rect, const QImage& image, const QString& name = QString());

    // Every text in painting order.
    QStringList texts() const;
    bool containsText(const QString& text) const;
    // Items by name, in painting order.
    const PageItem* find(const QString& name) const;
    QList<const PageItem*> findAll(const QString& name) const;
    // Texts of the items named `name`, in painting order.
    QStringList textsOf(const QString& name) const;

    // Replays the list; the painter's coordinates are report units.
    void paint(QPainter& painter) const;
};

class PagedReport {
public:
    PagedReport() = default;
    virtual ~PagedReport();
    PagedReport(const PagedReport&) = delete;
    PagedReport& operator=(const PagedReport&) = delete;

    static constexpr double UnitsPerInch = 96.0;
    static double mmToUnits(double mm) { return mm * UnitsPerInch / 25.4; }

    // Paper, orientation and margins (A4 portrait with 10 mm margins unless
    // the report says otherwise).
    virtual QPageLayout pageLayout() const;
    // Whole page and printable area, in units.
    QSizeF pageSize() const;
    QRectF printableRect() const;
    virtual QString documentName() const { return QString(); }

    // Lays every page out again; `progress` hears the number of each page
    // as it is done. The pages stay until the next call or clear().
    void generate(const std::function<void(int page)>& progress = {});
    bool generated() const { return generated_; }
    void clear();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // 0-based.
    const ReportPage& page(int index) const { return pages_.at(index); }
    const QList<ReportPage>& pages() const { return pages_; }

    // Paints a page (0-based) with its margins into `target` (device
    // coordinates of the painter), keeping its proportions.
    void paintPage(int index, QPainter& painter, const QRectF& target) const;

    // Prints pages `from`..`to` (1-based; 0 = up to the last) on a printer
    // or a PDF writer in the report's page layout; generates the pages when
    // that has not been done. Throws when the device cannot be opened.
    void print(QPagedPaintDevice& device, int from = 1, int to = 0);
    // Writes every page to a PDF file. False, with the system's reason in
    // `error`, when the file cannot be written.
    bool savePdf(const QString& path, QString* error = nullptr);

protected:
    // Lays out every page of the report (each call starts afresh).
    virtual QList<ReportPage> layoutPages(const std::function<void(int page)>& progress) = 0;

private:
    QList<ReportPage> pages_;
    bool generated_ = false;
};

}  // namespace pp
