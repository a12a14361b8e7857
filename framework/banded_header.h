#pragma once
// A horizontal header that draws bands above groups of columns: adjacent
// visible sections whose headerData(BandRole) is the same band share one
// caption (headerData(BandCaptionRole)) drawn across them. Without bands it
// looks like a plain header.
#include <QHeaderView>

namespace pp {

class BandedHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit BandedHeaderView(QWidget* parent = nullptr);

    // Whether the model gives any column a band (then the header is twice
    // as high).
    bool hasBands() const;
    // The band row's rectangle of a band spanning visual sections, in
    // viewport coordinates (for tests and listings).
    QRect bandRect(int firstVisual, int lastVisual) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace pp
