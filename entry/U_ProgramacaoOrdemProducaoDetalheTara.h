#pragma once
// "Detalhes Programação de Produção - Tara": the box tare to set on the
// selected items of an order, or "Limpar Conteúdo" to clear it. Confirming
// asks first; the order form stores the tare.
#include <optional>

#include "framework/C_Form5.h"

class QCheckBox;
class QToolButton;

namespace pp {

class TNumEdit;

class TF_ProgramacaoOrdemProducaoDetalheTara : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheTara(QWidget* parent = nullptr);

    TNumEdit* edtTara;  // "Tara da Caixa"
    QCheckBox* ckbLimparConteudo;
    QToolButton* B_Confirmar;

    // The tare to store: nullopt when "Limpar Conteúdo" is ticked; an empty
    // field is 0.
    std::optional<double> tara() const;

    void B_ConfirmarClick();
    void B_SairClick() override;
    void ckbLimparConteudoClick();

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace pp
