/*
 * Shows a read-only list of inputs lacking stock, fed by one query through a model into the grid.
 * The constructor leaves the query closed, so VerificaInsumosSemEstoque has to run before the
 * dialog is shown or the grid has no rows. The export takes its data from the same grid.
 */
#include "order/U_ProgramacaoOrdemProducaoInsumosSemEstoque.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/rotinas_widgets.h"
#include "order/rules/insumos_sql.h"

namespace pp {

TF_ProgramacaoOrdemProducaoInsumosSemEstoque::TF_ProgramacaoOrdemProducaoInsumosSemEstoque(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoInsumosSemEstoque"));
    setWindowTitle(tr("Insumos Sem Estoque"));
    resize(760, 360);
    Q_InsumosSemEstoque = new Dataset(this);
    Q_InsumosSemEstoque->setObjectName(QStringLiteral("Q_InsumosSemEstoque"));
    Q_InsumosSemEstoque->setSql(QString::fromUtf8(insumos_sql::InsumosSemEstoque));
    Q_InsumosSemEstoque->setReadOnly(true);
    // The formats are set on the fields after each open, and a column absent from the result is
    // skipped. Five decimals keep small shortages visible: 0.00004 would read as 0.000 with three.
    Q_InsumosSemEstoque->afterOpen += [](Dataset& d) {
        for (const char* c : {"QTDE", "QTDE_ESTOQUE", "DIFERENCA"})
            if (Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.00000"));
    };

    auto* layout = new QVBoxLayout(Panel_Client);
    cxGrid1 = new DataGridView(Panel_Client);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBTableView1 = new DatasetModel(Q_InsumosSemEstoque, cxGrid1);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->addColumn(QStringLiteral("CODIGO_MATERIAL"), tr("Código"), 70);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DESCRICAO"), tr("Material"), 240);
    cxGrid1DBTableView1->addColumn(QStringLiteral("CODIGO_ALMOXARIFADO"), tr("Almoxarifado"), 90);
    cxGrid1DBTableView1->addColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("UND"), 50);
    cxGrid1DBTableView1->addColumn(QStringLiteral("QTDE"), tr("Requisitado"), 100);
    cxGrid1DBTableView1->addColumn(QStringLiteral("QTDE_ESTOQUE"), tr("Estoque (Hoje)"), 100);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DIFERENCA"), tr("Diferença"), 100);
    cxGrid1->setDatasetModel(cxGrid1DBTableView1);
    layout->addWidget(cxGrid1, 1);
    btnExportar = new QPushButton(tr("Exportar Dados para o Excel"), Panel_Client);
    btnExportar->setObjectName(QStringLiteral("btnExportar"));
    layout->addWidget(btnExportar, 0, Qt::AlignRight);
    // An exception must not leave a slot into Qt's event loop, so the click runs inside the guard.
    connect(btnExportar, &QPushButton::clicked, this, guard([this] { btnExportarClick(); }));
}

// Closing first forces a new read of the list. The rows stay loaded afterwards, for the grid to
// show.
bool TF_ProgramacaoOrdemProducaoInsumosSemEstoque::VerificaInsumosSemEstoque() {
    Q_InsumosSemEstoque->close();
    Q_InsumosSemEstoque->open();
    return !Q_InsumosSemEstoque->isEmpty();
}

// Does nothing while the list is unread or empty, so no empty spreadsheet is made.
void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::btnExportarClick() {
    if (!Q_InsumosSemEstoque->active() || Q_InsumosSemEstoque->isEmpty()) return;
    ExportaGridExcel(cxGrid1);
}

}  // namespace pp
