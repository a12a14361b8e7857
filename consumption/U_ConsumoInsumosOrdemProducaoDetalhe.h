#pragma once
// The requisitioned inputs of one ended order (or closure): real
// consumption, warehouse and cost object typed or searched, each row stored
// when it is posted, and the command that finalises or reopens the entry.
// It works from the order and closure read from the database, never from a
// row of the search.
#include <QVariant>
#include <optional>

#include "consumption/rules/consumo_insumos_rules.h"
#include "framework/C_Form5.h"

class QLabel;

namespace pp {

class Dataset;
class DatasetModel;
class GroupedDatasetModel;
class GroupedGridView;
class TF_ConsumoInsumosOrdemProducao;
class UpdateSql;

class TF_ConsumoInsumosOrdemProducaoDetalhe : public TF_Single_Form5 {
    Q_OBJECT
public:
    // `pesquisa`: the search whose current row is the order when
    // vIdTabelaPCP is 0.
    explicit TF_ConsumoInsumosOrdemProducaoDetalhe(TF_ConsumoInsumosOrdemProducao* pesquisa,
                                                   QWidget* parent = nullptr);
    ~TF_ConsumoInsumosOrdemProducaoDetalhe() override;

    double vIdTabelaPCP = 0;  // 0: the search's current order
    double vIdTabelaPCPEncerramento = 0;

    Dataset* Q_Insumos;
    UpdateSql* upd_Insumos;
    DatasetModel* DS_Insumos;
    GroupedDatasetModel* grdInsumosDBTableView1;
    GroupedGridView* grdInsumos;
    QToolButton* b_finalizar;
    QLabel* lblLinha;
    QLabel* lblOrdem;
    QLabel* lblDataProgramacao;
    QLabel* lblDataEncerramento;
    QLabel* lblProcesso;
    QLabel* lblDescricao;
    QLabel* lblElaboracao;

    // Reads the order, opens its inputs and lays the grid out; false (the
    // refusal shown) when the order cannot be worked on here.
    bool FormShow();
    void Q_InsumosBeforePost();
    void Q_InsumosAfterPost();
    // Warehouse: search and typed value (true when taken).
    void grdInsumosDBTVColumn6PropertiesButtonClick();
    bool grdInsumosDBTVColumn6PropertiesValidate(const QVariant& digitado);
    // Cost object: search and typed value.
    void grdInsumosDBTVColumn8PropertiesButtonClick();
    bool grdInsumosDBTVColumn8PropertiesValidate(const QVariant& digitado);
    void b_finalizarClick();

    // The entry's state ("&Fechar" while open, "&Reabrir" once finalised).
    bool finalizado() const { return finalizado_; }
    const std::optional<consumo::Contexto>& contexto() const { return contexto_; }

private:
    void aplicaEstado(bool finalizado);
    bool linhaEditavel(consumo::ColunaInsumo coluna) const;
    void gravaValor(const QString& campo, const QVariant& valor);

    TF_ConsumoInsumosOrdemProducao* pesquisa_;
    std::optional<consumo::Contexto> contexto_;
    bool finalizado_ = false;
};

}  // namespace pp
