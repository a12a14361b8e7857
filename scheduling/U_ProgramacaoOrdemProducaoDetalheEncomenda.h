#pragma once
// "Detalhes Produção Encomenda": what the orders serving one customer order
// programmed and produced, item by item (read-only, modal).
#include <QVariant>

#include "framework/C_Form5.h"

namespace pp {

class Dataset;
class DataGridView;
class DatasetModel;

class TF_ProgramacaoOrdemProducaoDetalheEncomenda : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Opens Q_ProducaoEncomenda for the customer order.
    explicit TF_ProgramacaoOrdemProducaoDetalheEncomenda(const QVariant& sequencialPedido, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheEncomenda() override;

    // Shows the detail of a customer order modally.
    static void Executa(const QVariant& sequencialPedido, QWidget* parent = nullptr);

    Dataset* Q_ProducaoEncomenda;
    DatasetModel* cxGrid1DBTableView1;
    DataGridView* cxGrid1;
};

}  // namespace pp
