#pragma once
// The mother-order form ("Ordem de Produção Mãe"): one mother order edited
// on the list's Q_TabelaMae through the record detail form's entry methods,
// with its related orders and read-only lists summed over them.
#include <QString>

#include "framework/C_DetailGrid5.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace pp {

class DataBindings;
class DataGridView;
class DatasetModel;
class LookupField;
class UpdateSql;

class TF_ProgramacaoOrdemProducaoDetalheMae : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheMae(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMae() override;

    // TIPO of the list row the mother was opened from ("G" or "P").
    QString tipo;

    // ---- header
    QLabel* DBTextMae;                // ID_TABELA_PCP_MAE
    QLabel* DBTextCriacao;            // DATA_CRIACAO
    QLabel* DBTextUsuario;            // USUARIO_CRIACAO
    QLabel* DBTextUsuarioFechamento;  // USUARIO_FECHAMENTO
    QLabel* DBTextIdLinha;            // ID_LINHA_PRODUCAO
    QLabel* DBTextLinha;              // DESCRICAO_LINHA
    LookupField* lfFamilia;
    QLineEdit* DBEditFamilia;  // CODIGO_FAMILIA (F3)
    QToolButton* b_familia;
    QLabel* DBTextFamilia;         // DESCRICAO_FAMILIA
    QDateEdit* DBDateProgramacao;  // DATA_PROGRAMACAO
    QLineEdit* DBEditDescricao;    // DESCRICAO

    // ---- tabs
    QTabWidget* PageControl1;
    QWidget* TabOpRelacionadas;
    QWidget* TabMateriaPrima;
    QWidget* TabEscalaAbate;
    QWidget* TabSobras;
    QWidget* TabItensOP;
    QWidget* TabInsumos;
    QToolButton* btnAddOP;     // "Inclui Item"
    QToolButton* btnExcluiOP;  // "Exclui Item"

    Dataset* Q_OpRelacionadas;
    UpdateSql* Upd_OpRelacionadas;
    Dataset* Q_MateriaPrima;
    Dataset* Q_EscalaAbate;
    Dataset* Q_Sobras;
    Dataset* Q_ItensOP;
    Dataset* Q_Insumos;
    DatasetModel* gridOpRelacionadas;
    DatasetModel* gridMateriaPrima;
    DatasetModel* gridEscalaAbate;
    DatasetModel* gridSobras;
    DatasetModel* gridItensOP;
    DatasetModel* gridInsumos;

    void FormShow() override;
    void DBEditFamiliaExit();
    void b_familiaClick();
    void btnAddOPClick();
    void btnExcluiOPClick();
    // Family and programming date can change only while no order is related.
    void travaCabecalho();
    // Reopens the related orders and every list of the tabs.
    void abreListas();

private:
    DataGridView* novaGrade(QWidget* aba, DatasetModel* modelo);
    DatasetModel* novoModelo(Dataset* ds, const QList<QPair<const char*, QString>>& colunas);
    void abreLista(Dataset* ds);
    QString tipoProcesso() const;
    bool porProcesso() const;
    DataBindings* bindings_ = nullptr;
};

}  // namespace pp
