#pragma once
// "Programação Ordem Produção Detalhe Insumos": adds one input (packaging,
// ingredient or other material) to a product of the order, on the order
// form's inputs query. The order form owns the row's defaults and save
// checks; the dialog checks product and material as the user leaves them.
#include <QString>
#include <QVariant>
#include <functional>

#include "framework/C_DetailGrid5.h"

class QLabel;
class QLineEdit;

namespace pp {

class DataBindings;
class LookupField;

class TF_ProgramacaoOrdemProducaoDetalheInsumos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheInsumos(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheInsumos() override;

    // The order header (the list's row the order form edits).
    Dataset* Cabecalho = nullptr;
    // The product of the order form's current input row, set before each
    // opening.
    QString codigo_produto;

    LookupField* lfProduto;
    QLineEdit* edtCodigoProduto;  // CODIGO_PRODUTO
    QToolButton* btnProduto;
    QLabel* txtProduto;  // PRODUTO
    LookupField* lfMaterial;
    QLineEdit* edtCodigoMaterial;  // CODIGO_MATERIAL
    QToolButton* btnMaterial;
    QLabel* txtMaterial;  // MATERIAL

    void FormShow() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    void btnProdutoClick();
    void edtCodigoProdutoExit();
    void btnMaterialClick();
    void edtCodigoMaterialExit();
    // The product's sequential number by its code (trimmed); 0 when the code
    // is empty or unknown.
    long long retornaSequencialProduto(const QString& codigo);
    // Puts the focus on the editor of a field (after a refused save).
    void focaCampo(const QString& campo);

private:
    long long ordem() const;
    bool producaoConjunta() const;
    void vincula();
    void salva(const std::function<void()>& acao);
    DataBindings* bindings_ = nullptr;
};

}  // namespace pp
