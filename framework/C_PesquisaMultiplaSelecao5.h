#pragma once
// The search dialog with multiple selection: returns one column of every
// selected row (of the current row when at most one is selected).
#include <QStringList>
#include <optional>

#include "framework/C_PesquisaGlobal5.h"

namespace pp {

class TF_PesquisaMultiplaSelecao5 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaMultiplaSelecao5(QWidget* parent = nullptr);

    // After OK, the texts of column `ResultField` (1-based) of the selected
    // rows in grid order; after Cancel, no list.
    std::optional<QStringList> Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                    TPesquisaStyle Style, const QString& OrderField = QString());
    // With named parameters bound for the whole use, as the single search.
    std::optional<QStringList> Open(const QString& SQL, const db::Params& Params, int ResultField, int DefaultField,
                                    int DefaultOperator, TPesquisaStyle Style, const QString& OrderField = QString());

    QToolButton* B_SelecionaTudo;  // "Selecionar &Tudo"
    void B_SelecionaTudoClick();
};

}  // namespace pp
