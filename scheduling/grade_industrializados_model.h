#pragma once
// Model of the industrialised view's grid: the tick cells (the order's tick,
// input, output, shifts) are editable row by row, and a click on one goes
// to the list's handler instead of editing the row.
#include <functional>

#include "framework/dataset_model.h"

namespace pp {

class GradeIndustrializadosModel : public DatasetModel {
    Q_OBJECT
public:
    // Whether the cell of `campo` may change on `row`.
    using Editavel = std::function<bool(int row, const QString& campo)>;
    // The user ticked (`marcado`) or cleared the cell of `campo` on `row`.
    using Alteracao = std::function<void(int row, const QString& campo, bool marcado)>;

    explicit GradeIndustrializadosModel(Dataset* dataset, QObject* parent = nullptr);

    // The fields whose cells are handled here (case-insensitive).
    void setCamposControlados(const QStringList& campos) { campos_ = campos; }
    void setEditavel(Editavel editavel) { editavel_ = std::move(editavel); }
    void setAlteracao(Alteracao alteracao) { alteracao_ = std::move(alteracao); }

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A tick on a handled cell is passed on once control returns to the
    // event loop (the handler reloads the list, which resets this model).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    bool controlado(int column) const;

    QStringList campos_;
    Editavel editavel_;
    Alteracao alteracao_;
};

}  // namespace pp
