#pragma once
// The mother-order form: one mother order edited on the list's Q_TabelaMae
// through the record detail form's entry methods.
#include <QString>

#include "framework/C_DetailGrid5.h"

class QDateEdit;
class QLabel;
class QLineEdit;

namespace pp {

class DataBindings;

class TF_ProgramacaoOrdemProducaoDetalheMae : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheMae(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMae() override;

    // TIPO of the list row the mother was opened from ("G" or "P").
    QString tipo;

    QLabel* DBTextMae;             // ID_TABELA_PCP_MAE
    QLabel* DBTextCriacao;         // DATA_CRIACAO
    QLabel* DBTextUsuario;         // USUARIO_CRIACAO
    QLabel* DBTextLinha;           // DESCRICAO_LINHA
    QLineEdit* DBEditFamilia;      // CODIGO_FAMILIA
    QLabel* DBTextFamilia;         // DESCRICAO_FAMILIA
    QDateEdit* DBDateProgramacao;  // DATA_PROGRAMACAO
    QLineEdit* DBEditDescricao;    // DESCRICAO

    void FormShow() override;

private:
    DataBindings* bindings_ = nullptr;
};

}  // namespace pp
