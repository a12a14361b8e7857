#pragma once
// The order form: one production order header edited in place on the list's
// query. The list opens it through the record detail form's entry methods
// and validates the header in its own post rules.
#include <QString>

#include "framework/C_DetailGrid5.h"

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace pp {

class DataBindings;

class TF_ProgramacaoOrdemProducaoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalhe(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalhe() override;

    // The header SITUACAO as the list's post rules last saw it.
    QString situacao_atual;

    QLabel* DBText4;                     // ID_TABELA_PCP
    QLabel* DBText6;                     // DATA_ABERTURA
    QDateEdit* AdrockDBDateTimeEdit1;    // DATA_PROGRAMACAO
    QLineEdit* DBEdit6;                  // ID_LINHA_PRODUCAO
    QToolButton* b_linha;
    QLabel* DBText8;                     // DESCRICAO_LINHA
    QLineEdit* DBEdit1;                  // CODIGO_FAMILIA
    QLabel* DBText1;                     // DESCRICAO_FAMILIA
    QLineEdit* DBEdit4;                  // DESCRICAO
    QLineEdit* DBEdit5;                  // PRIORIDADE
    QGroupBox* cxDBRadioGroup1;          // OPERACAO
    QButtonGroup* operacoes;
    QPlainTextEdit* DBMemo1;             // JUSTIFICATIVA_REPROCESSO

    void FormShow() override;

private:
    void vincula();
    DataBindings* bindings_ = nullptr;
};

}  // namespace pp
