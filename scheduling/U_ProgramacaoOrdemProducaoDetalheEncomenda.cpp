/*
 * Shows a read-only grid of what was programmed and produced for one customer order. Executa
 * builds the form with the order's key, the constructor wires the query, its column formats and
 * the grid, then opens the query, and the dialog runs modally until closed. Nothing here writes
 * data or reopens the query, so the figures are those of the moment the form was built.
 */
#include "scheduling/U_ProgramacaoOrdemProducaoDetalheEncomenda.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/messages.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "scheduling/rules/detalhe_encomenda_sql.h"

namespace pp {

TF_ProgramacaoOrdemProducaoDetalheEncomenda::TF_ProgramacaoOrdemProducaoDetalheEncomenda(
    const QVariant& sequencialPedido, QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncomenda"));
    setWindowTitle(tr("Detalhes Produção Encomenda"));
    resize(820, 420);

    Q_ProducaoEncomenda = new Dataset(this);
    Q_ProducaoEncomenda->setObjectName(QStringLiteral("Q_ProducaoEncomenda"));
    Q_ProducaoEncomenda->setSql(QString::fromUtf8(detalhe_encomenda_sql::ProducaoEncomenda));
    // The formats hang on the open event because the fields are looked up on the opened dataset; a
    // column the query does not return is skipped.
    Q_ProducaoEncomenda->afterOpen += [](Dataset& d) {
        for (const char* c : {"QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA", "PERCENTUAL_PRODUZIDO"})
            if (Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.00"));
    };

    cxGrid1DBTableView1 = new DatasetModel(Q_ProducaoEncomenda, this);
    cxGrid1DBTableView1->addColumn(QStringLiteral("ID_TABELA_PCP"), tr("OP"), 70);
    cxGrid1DBTableView1->addColumn(QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 70);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 260);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DATA_PROGRAMACAO"), tr("Data Programação"), 110);
    cxGrid1DBTableView1->addColumn(QStringLiteral("QUANTIDADE_PRODUZIR"), tr("Programado"), 90);
    cxGrid1DBTableView1->addColumn(QStringLiteral("QUANTIDADE_PRODUZIDA"), tr("Produzido"), 90);
    cxGrid1DBTableView1->addColumn(QStringLiteral("PERCENTUAL_PRODUZIDO"), tr("%"), 60);
    cxGrid1DBTableView1->setReadOnly(true);
    auto* l = new QVBoxLayout(Panel_Client);
    cxGrid1 = new DataGridView(Panel_Client);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDatasetModel(cxGrid1DBTableView1);
    l->addWidget(cxGrid1);

    // Opening comes last: the parameter, the format hook and the grid model have to be in place
    // before rows arrive.
    Q_ProducaoEncomenda->setParam(QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido);
    Q_ProducaoEncomenda->open();
}

TF_ProgramacaoOrdemProducaoDetalheEncomenda::~TF_ProgramacaoOrdemProducaoDetalheEncomenda() = default;

// The form lives on the stack, so exec must block until it is closed; the dataset, model and grid
// go with it on return.
void TF_ProgramacaoOrdemProducaoDetalheEncomenda::Executa(const QVariant& sequencialPedido, QWidget* parent) {
    TF_ProgramacaoOrdemProducaoDetalheEncomenda form(sequencialPedido, parent);
    Messages::exec(&form);
}

}  // namespace pp
