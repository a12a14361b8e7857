#pragma once
// "Insumos Sem Estoque": the inputs of the order being closed whose real
// consumption exceeds the stock of their warehouse (the session's list the
// closing fills on the server), with their export to a spreadsheet.
#include "framework/C_Form5.h"

class QPushButton;

namespace pp {

class Dataset;
class DataGridView;
class DatasetModel;

class TF_ProgramacaoOrdemProducaoInsumosSemEstoque : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoInsumosSemEstoque(QWidget* parent = nullptr);

    Dataset* Q_InsumosSemEstoque;
    DataGridView* cxGrid1;
    DatasetModel* cxGrid1DBTableView1;
    QPushButton* btnExportar;  // "Exportar Dados para o Excel"

    // Reads the session's list again; true when some input lacks stock.
    bool VerificaInsumosSemEstoque();
    void btnExportarClick();
};

}  // namespace pp
