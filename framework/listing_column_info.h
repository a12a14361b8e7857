#pragma once
// What a listing needs to know of a grid column beyond its header: the field
// it shows and whether that field is numeric (right-aligned).
#include <QString>

class QAbstractItemModel;

namespace pp {

QString nomeCampoDaColuna(const QAbstractItemModel* model, int column);
bool colunaNumerica(const QAbstractItemModel* model, int column);

}  // namespace pp
