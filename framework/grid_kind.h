#pragma once
// Which kind of grid an item view plays: the plain data grid (Enter moves to
// the next column, title clicks order the query) or a toolkit grid view
// (table or banded table). Views are toolkit grids unless marked plain.
class QAbstractItemView;
class QWidget;

namespace pp {

enum class GridKind { Toolkit, Plain };

void setGridKind(QAbstractItemView* view, GridKind kind);
GridKind gridKind(const QAbstractItemView* view);
// The item view `w` is or edits a cell of; nullptr when none.
QAbstractItemView* gradeDoControle(QWidget* w);

}  // namespace pp
