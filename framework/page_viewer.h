#pragma once
// The page viewer of the report preview: one page of a paged report at a
// time on a grey background, with a margin around it, zoomed to the page
// width, the whole page or a percentage (100 % is the printed size at the
// screen's 96 units per inch), scrolled in steps.
#include <QAbstractScrollArea>

namespace pp {

class PagedReport;

class PageViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit PageViewer(QWidget* parent = nullptr);

    // The report shown (not owned); its pages are shown once generated.
    void setReport(PagedReport* report);
    PagedReport* report() const { return report_; }
    // Lays the report's pages out (the status tells the progress) and
    // shows the first one.
    void generatePages();

    int pageCount() const;
    // 1-based; 0 while there are no pages.
    int pageNumber() const { return page_; }
    // Goes to a page (the nearest one that exists), at its top.
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(page_ - 1); }
    void nextPage() { gotoPage(page_ + 1); }
    void lastPage() { gotoPage(pageCount()); }

    void setZoomSetting(ZoomSetting setting);
    ZoomSetting zoomSetting() const { return zoomSetting_; }
    void setZoomPercentage(int percent);
    // The zoom in effect, in percent of the printed size.
    double zoomPercentage() const { return scale() * 100.0; }

    static constexpr int Margin = 30;
    static constexpr int ScrollStep = 20;
    int margin() const { return Margin; }

    bool atTop() const;
    bool atBottom() const;
    void scrollToTop();
    void scrollToBottom();
    // Scrolls by whole steps (negative: left or up).
    void scrollSteps(int horizontal, int vertical);

    // Where the page is painted in the viewport.
    QRectF pageRect() const;
    QString status() const { return status_; }

signals:
    void pageChanged(int page);
    void statusChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double scale() const;
    void updateScrollBars();
    void setStatus(const QString& text);
    void showPageStatus();

    PagedReport* report_ = nullptr;
    int page_ = 0;
    ZoomSetting zoomSetting_ = ZoomSetting::PageWidth;
    int percent_ = 100;
    QString status_;
};

}  // namespace pp
