/*
 * Keeps a grid's kind as a dynamic property on the view itself, so an item view of whatever class
 * can be marked without subclassing.
 */
#include "framework/grid_kind.h"

#include <QAbstractItemView>

namespace pp {

namespace {
const char* const KindProperty = "pp_gridKindPlain";
}

void setGridKind(QAbstractItemView* view, GridKind kind) { view->setProperty(KindProperty, kind == GridKind::Plain); }

GridKind gridKind(const QAbstractItemView* view) {
    return view->property(KindProperty).toBool() ? GridKind::Plain : GridKind::Toolkit;
}

QAbstractItemView* gradeDoControle(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(p)) return view;
        // Parents beyond the window are not climbed: a dialog owned by a grid is not inside it.
        if (p->isWindow()) break;
    }
    return nullptr;
}

}  // namespace pp
