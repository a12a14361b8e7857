/*
 * One page number, page_, drives the viewer: 0 means nothing to show, otherwise it is a 1-based
 * page of the report. Navigation and zoom change the state, recompute the scroll ranges and
 * request a repaint, and painting derives the page's place from the scale and the scroll bars. The
 * report must outlive its use here or be replaced through setReport. generatePages() has to run
 * before an ungenerated report shows anything.
 */
#include "framework/page_viewer.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "core/paged_report.h"

namespace pp {

PageViewer::PageViewer(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("ppViewer1"));
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setSingleStep(ScrollStep);
}

void PageViewer::setReport(PagedReport* report) {
    report_ = report;
    // A report that is already generated shows its first page at once. This route emits neither
    // pageChanged nor a new status.
    page_ = report_ && report_->generated() && report_->pageCount() > 0 ? 1 : 0;
    updateScrollBars();
    scrollToTop();
    viewport()->update();
}

void PageViewer::generatePages() {
    if (!report_) return;
    // While the layout runs there is no current page, so a repaint in the meantime draws only the
    // grey background.
    page_ = 0;
    setStatus(tr("Gerando páginas..."));
    try {
        report_->generate([this](int page) { setStatus(tr("Gerando página %1...").arg(page)); });
    } catch (...) {
        // The progress text would otherwise stay after a failure; the exception still reaches the
        // caller, and no page is shown.
        setStatus(QString());
        viewport()->update();
        throw;
    }
    // Zeroed again so that gotoPage(1) counts as a change and emits pageChanged, even if page_
    // moved during the layout.
    page_ = 0;
    gotoPage(1);
    // Needed for a report without pages: gotoPage() returns early then, and this clears the
    // progress text.
    showPageStatus();
}

int PageViewer::pageCount() const { return report_ && report_->generated() ? report_->pageCount() : 0; }

void PageViewer::gotoPage(int page) {
    const int count = pageCount();
    if (count == 0) return;
    // The count is known to be at least 1 here, which std::clamp needs for a valid range. On page
    // 1, priorPage() asks for 0 and stays on 1.
    page = std::clamp(page, 1, count);
    const bool changed = page != page_;
    page_ = page;
    updateScrollBars();
    scrollToTop();
    viewport()->update();
    if (changed) {
        showPageStatus();
        emit pageChanged(page_);
    }
}

void PageViewer::setZoomSetting(ZoomSetting setting) {
    zoomSetting_ = setting;
    updateScrollBars();
    viewport()->update();
}

void PageViewer::setZoomPercentage(int percent) {
    // A percentage below 1 would give a page of no size or a negative one.
    percent_ = std::max(1, percent);
    setZoomSetting(ZoomSetting::Percentage);
}

double PageViewer::scale() const {
    if (!report_) return 1.0;
    const QSizeF page = report_->pageSize();
    // Room for the page between both margins: a viewport 860 wide leaves 800, so a page 400 wide
    // gets scale 2.0. The floor of 1 keeps the scale positive in a tiny window.
    const double w = std::max(1, viewport()->width() - 2 * Margin);
    const double h = std::max(1, viewport()->height() - 2 * Margin);
    switch (zoomSetting_) {
        case ZoomSetting::PageWidth:
            return w / page.width();
        case ZoomSetting::WholePage:
            return std::min(w / page.width(), h / page.height());
        case ZoomSetting::Percentage:
            break;
    }
    return percent_ / 100.0;
}

QRectF PageViewer::pageRect() const {
    if (!report_) return QRectF();
    const QSizeF size = report_->pageSize() * scale();
    // For a page 600 wide in a viewport of 1000, the content is 660 and x becomes 200. A page 960
    // wide needs 1020, so x starts at 30 and moves with the scroll bar.
    const double contentWidth = size.width() + 2 * Margin;
    // a page narrower than the window stands in its middle
    double x = contentWidth < viewport()->width() ? (viewport()->width() - size.width()) / 2.0
                                                  : Margin - horizontalScrollBar()->value();
    const double y = Margin - verticalScrollBar()->value();
    return QRectF(x, y, size.width(), size.height());
}

void PageViewer::updateScrollBars() {
    QSizeF size = report_ ? report_->pageSize() * scale() : QSizeF();
    // Rounded up so that a last fraction of a pixel can still be scrolled into view. The scroll
    // range is only the part that does not fit: 1020 in a viewport of 1000 gives 0 to 20.
    const int contentWidth = int(std::ceil(size.width())) + 2 * Margin;
    const int contentHeight = int(std::ceil(size.height())) + 2 * Margin;
    horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

bool PageViewer::atTop() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }

// When the page fits, minimum and maximum are equal, so atTop() and atBottom() are both true.
bool PageViewer::atBottom() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }

void PageViewer::scrollToTop() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }

void PageViewer::scrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void PageViewer::scrollSteps(int horizontal, int vertical) {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setValue(h->value() + horizontal * h->singleStep());
    v->setValue(v->value() + vertical * v->singleStep());
}

void PageViewer::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(128, 128, 128));
    // Also guards report_ below, because pageCount() is 0 without a report.
    if (page_ < 1 || page_ > pageCount()) return;
    const QRectF page = pageRect();
    // The shadow goes first; the white page then covers all but its right and bottom edges.
    painter.fillRect(page.translated(3, 3), QColor(64, 64, 64));
    painter.fillRect(page, Qt::white);
    report_->paintPage(page_ - 1, painter, page);
}

void PageViewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Two of the zoom settings depend on the viewport size, so the scroll ranges must be
    // recomputed.
    updateScrollBars();
}

// pageRect() reads the scroll bars when painting, so a full repaint is enough to move the page.
void PageViewer::scrollContentsBy(int, int) { viewport()->update(); }

void PageViewer::setStatus(const QString& text) {
    if (text == status_) return;
    status_ = text;
    emit statusChanged(status_);
}

void PageViewer::showPageStatus() {
    const int count = pageCount();
    setStatus(count > 0 ? tr("Página %1 de %2").arg(page_).arg(count) : QString());
}

}  // namespace pp
