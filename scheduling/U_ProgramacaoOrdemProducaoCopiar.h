#pragma once
// "Copiar Ordem Produção...": new orders from one order (or, from the
// industrialised view, from every ticked order, listed in the scratch list
// key 11) for another day or line. The checks and the copy are in
// scheduling/rules/copia_ordem_rules.h.
#include <QDate>
#include <QVariant>

#include "framework/C_Filter5.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace pp {

class Dataset;
class LookupField;

class TF_ProgramacaoOrdemProducaoCopiar : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoCopiar(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoCopiar() override;

    // ---- what the list hands over before showing the dialog
    QVariant linhaLista;                  // the list's current line
    bool dataProducaoIgualLista = false;  // DATA_PRODUCAO_IGUAL_PROGRAM = 1 of the list's row
    bool estoqueOnLine = false;
    QVariant diasLimiteRetroativa;  // DIAS_LIMITE_PROD_RETROATIVA of the company
    bool usaOrdemGenerica = false;
    // The sources are the orders of list key 11: the source field is hidden.
    void setCopiaMultipla(bool multipla);
    bool copiaMultipla() const { return multipla_; }

    // ---- controls
    QWidget* pnlOrigem;
    LookupField* lfOrdem;
    QLineEdit* EdOrdemOrigem;  // "Ordem Produção Origem"
    QToolButton* b_ordem;
    QLabel* lbDescricaoOrdem;
    QDateEdit* AdrockDateTimeEdit1;  // "Data Produção"
    QDateEdit* AdrockDateTimeEdit2;  // "Data Abate"
    QDateEdit* AdrockDateTimeEdit3;  // "Programação"
    LookupField* lfLinha;
    QLineEdit* EdLinhaProducao;  // "Linha"
    QToolButton* b_linha;
    QLabel* lbDescricaoLinha;
    QDateEdit* dedtDataEtiqueta;  // "Data Etiqueta"
    QCheckBox* cbxCopiarMateriaPrima;
    QCheckBox* chkCopiarMaisDeUmaOP;
    QLabel* lblQuantidade;
    QSpinBox* edtQuantidade;  // "Quantidade", 1..99

    Dataset* QryOrdemOrigem;

    // Production date follows the programming date (and cannot be edited).
    bool dataProducaoIgualProgramacao() const { return igualProgramacao_; }

    // A date edit's value: null when empty.
    static QDate data(const QDateEdit* edit);
    static void setData(QDateEdit* edit, const QDate& date);

    void FormShow();
    void SpeedButton2Click() override;
    void AdrockDateTimeEdit3Exit();
    void chkCopiarMaisDeUmaOPClick();
    void b_ordemClick();
    void EdOrdemOrigemExit();
    void b_linhaClick();
    void EdLinhaProducaoExit();
    // Copies asked for: the quantity while "Mais de uma Cópia" is ticked, else 1.
    int quantidadeCopias() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setIgualProgramacao(bool igual);
    void foco(QWidget* w);
    bool multipla_ = false;
    bool igualProgramacao_ = false;
};

}  // namespace pp
