/*
 * The model's concrete type decides how each answer is found. A DatasetModel is asked directly,
 * while for another model the header text serves as the field name and the cells are examined for
 * a number.
 */
#include "framework/listing_column_info.h"

#include <QAbstractItemModel>

#include "core/field_values.h"
#include "framework/dataset_model.h"

namespace pp {

QString nomeCampoDaColuna(const QAbstractItemModel* model, int column) {
    if (auto* dm = qobject_cast<const DatasetModel*>(model)) return dm->column(column).field;
    return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool colunaNumerica(const QAbstractItemModel* model, int column) {
    if (auto* dm = qobject_cast<const DatasetModel*>(model)) return dm->isNumericColumn(column);
    // Another model: judged by the first value it has.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant v = model->data(model->index(row, column), Qt::EditRole);
        // Null cells decide nothing, so a column with no rows or only nulls counts as not numeric.
        if (v.isNull()) continue;
        return fieldvalues::isNumber(v);
    }
    return false;
}

}  // namespace pp
