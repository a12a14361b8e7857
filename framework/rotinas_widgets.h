#pragma once
// Shared routines that act on widgets: enabling a container's editors, the
// toolbar layout by tags and the grid export to a spreadsheet.
class QAbstractItemView;
class QWidget;

namespace pp {

void HabilitaControles(QWidget* container, bool habilita);
// Lays the toolbar's children out from the left in the order of their "Tag"
// property (0, 1, 2, ...); invisible ones take no room.
void OrganizaBarraFerramentas(QWidget* toolbar);
// A bar wider than its window wraps onto more rows (reading order kept) and
// grows to hold them; DesfazQuebraBarra puts it back on one row, where the
// functions that arrange the bar work.
void QuebraBarraEmLinhas(QWidget* toolbar);
void DesfazQuebraBarra(QWidget* toolbar);
void ExportaGridExcel(QAbstractItemView* grid);

}  // namespace pp
