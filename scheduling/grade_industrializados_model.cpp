/*
 * Gives the cells of the controlled fields their own tick rules and leaves the others to
 * DatasetModel. flags asks editavel_ about each cell; setData accepts a tick only where flags
 * allows it and passes it to alteracao_ without writing to the dataset.
 */
#include "scheduling/grade_industrializados_model.h"

#include <QPointer>
#include <QTimer>

#include "core/dataset.h"
#include "framework/exception_guard.h"

namespace pp {

GradeIndustrializadosModel::GradeIndustrializadosModel(Dataset* dataset, QObject* parent)
    : DatasetModel(dataset, parent) {}

bool GradeIndustrializadosModel::controlado(int column) const {
    if (column < 0 || column >= columnCount()) return false;
    return campos_.contains(this->column(column).field, Qt::CaseInsensitive);
}

Qt::ItemFlags GradeIndustrializadosModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = DatasetModel::flags(index);
    if (!index.isValid() || !controlado(index.column())) return fl;
    // Inherited permissions are cleared first, so a missing callback means no tick.
    fl &= ~(Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
    if (!readOnly() && editavel_ && editavel_(index.row(), column(index.column()).field)) fl |= Qt::ItemIsUserCheckable;
    return fl;
}

bool GradeIndustrializadosModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !controlado(index.column())) return DatasetModel::setData(index, value, role);
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable) || !alteracao_) return false;
    const int row = index.row();
    const QString campo = column(index.column()).field;
    const bool marcado = value.toInt() == Qt::Checked;
    QPointer<GradeIndustrializadosModel> self(this);
    // Row and field are copied because a reload can invalidate the index before the timer fires.
    // True is returned before the handler has run.
    QTimer::singleShot(0, this, [self, row, campo, marcado] {
        if (self && self->alteracao_) guarded([&] { self->alteracao_(row, campo, marcado); });
    });
    return true;
}

}  // namespace pp
