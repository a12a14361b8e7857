/*
 * Draws a header in two rows, with section titles in the lower half and band captions in the upper
 * one. The band of each column comes from the model. The base class paints the sections first,
 * through paintSection, and paintEvent then draws the bands on top, one rectangle for each run of
 * sections with the same band. hasBands decides whether the split applies, for the height as well
 * as for the painting.
 */
#include "framework/banded_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

#include "framework/dataset_model.h"

namespace pp {

namespace {
int bandOf(const QAbstractItemModel* model, int logical) {
    const QVariant v = model->headerData(logical, Qt::Horizontal, DatasetModel::BandRole);
    // -1 stands for a column without a band, so a real band number must be 0 or more.
    return v.isValid() ? v.toInt() : -1;
}
}  // namespace

BandedHeaderView::BandedHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

bool BandedHeaderView::hasBands() const {
    if (!model()) return false;
    for (int i = 0; i < count(); ++i)
        if (bandOf(model(), i) >= 0) return true;
    return false;
}

QSize BandedHeaderView::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    if (hasBands()) s.setHeight(s.height() * 2);
    return s;
}

void BandedHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!hasBands()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // titles take the lower half; the bands are drawn over the upper half
    QRect lower = rect;
    // In a header 40 pixels high the titles start at 20 and bandRect covers 0 to 19, so the halves
    // meet without overlapping.
    lower.setTop(rect.top() + rect.height() / 2);
    QHeaderView::paintSection(painter, lower, logicalIndex);
}

QRect BandedHeaderView::bandRect(int firstVisual, int lastVisual) const {
    // The user may have moved columns, and positions and sizes are asked for by logical index, so
    // the visual ends are translated first.
    const int l = logicalIndex(firstVisual), r = logicalIndex(lastVisual);
    const int x1 = sectionViewportPosition(l);
    const int x2 = sectionViewportPosition(r) + sectionSize(r);
    return QRect(x1, 0, x2 - x1, viewport()->height() / 2);
}

void BandedHeaderView::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    if (!model() || !hasBands()) return;
    QPainter painter(viewport());
    const int n = count();
    int v = 0;
    while (v < n) {
        const int logical = logicalIndex(v);
        if (isSectionHidden(logical)) {
            ++v;
            continue;
        }
        const int band = bandOf(model(), logical);
        int last = v;
        // A hidden section does not end a run: with bands 1, 1 (hidden), 1, 2 the first run spans
        // sections 0 to 2 and the next starts at 3.
        for (int w = v + 1; w < n; ++w) {
            const int lw = logicalIndex(w);
            if (isSectionHidden(lw)) continue;
            if (bandOf(model(), lw) != band) break;
            last = w;
        }
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = bandRect(v, last);
        opt.section = logical;
        opt.textAlignment = Qt::AlignCenter;
        // A run without a band is drawn too, with no text, so that the upper half has no holes.
        opt.text = band >= 0 ? model()->headerData(logical, Qt::Horizontal, DatasetModel::BandCaptionRole).toString()
                             : QString();
        opt.sortIndicator = QStyleOptionHeader::None;
        style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
        v = last + 1;
    }
}

}  // namespace pp
