// The order's history: the header's save writes the rows of the values it
// changed in its own transaction, and the read-only "Histórico" tab lists
// the order's changes, releases and production periods, newest first, read
// each time the tab comes to the front (one statement).
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "data/historico_alteracao.h"
#include "framework/exception_guard.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/historico_ordem_rules.h"
#include "platform/connection.h"
#include "platform/transaction.h"

namespace pp {

// Saving the header and showing its history meet here. For an order that already has an id, the
// recorder is created before the inherited save and written after it, both inside one transaction,
// so a failure in either leaves before the commit. An order without an id goes straight to the
// inherited save and records nothing. The grid is read again after that transaction's block has
// ended, and only if its tab is in front; otherwise the tab change reads it.
void TF_ProgramacaoOrdemProducaoDetalhe::Grava() {
    if (!MainTable) return;
    const QVariant id = MainTable->value(QStringLiteral("ID_TABELA_PCP"));
    if (id.isNull()) {
        TF_DetailGrid5::Grava();
        return;
    }
    db::Connection& con = MainTable->connection();
    {
        db::TransactionScope scope(con);
        historico_ordem::Registro historico(con, {id.toLongLong()});
        TF_DetailGrid5::Grava();
        historico.grava(QString::fromLatin1(data::historico_alteracao::AcaoGravacao));
        scope.commit();
    }
    if (PageControl1->currentWidget() == tbHistorico) abreHistorico();
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaHistorico() {
    tbHistorico = novaPagina("tbHistorico", tr("Histórico"));
    gradeHistorico = new QTableWidget(0, 7, tbHistorico);
    gradeHistorico->setObjectName(QStringLiteral("gradeHistorico"));
    gradeHistorico->setHorizontalHeaderLabels({tr("Data/Hora"), tr("Usuário"), tr("Campo"), tr("Anterior"), tr("Novo"),
                                               tr("Ação"), tr("Motivo")});
    gradeHistorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gradeHistorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradeHistorico->verticalHeader()->setVisible(false);
    gradeHistorico->horizontalHeader()->setStretchLastSection(true);
    tbHistorico->layout()->addWidget(gradeHistorico);
    // Bringing the tab to the front is what loads the grid, so nothing is read while another tab
    // is in use. The guard keeps an exception from the query from escaping through the Qt signal.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        guarded([this] {
            if (PageControl1->currentWidget() == tbHistorico) abreHistorico();
        });
    });
}

// Once moved, the tab is addressed by its new position: going from 5 to 2, the visibility is set
// on 2, because 5 then belongs to another tab.
void TF_ProgramacaoOrdemProducaoDetalhe::mostraAbaHistorico(int posicao) {
    const int de = PageControl1->indexOf(tbHistorico);
    if (de < 0) return;
    if (de != posicao) PageControl1->tabBar()->moveTab(de, posicao);
    // an order not saved yet has no history
    PageControl1->setTabVisible(posicao, MainTable && MainTable->active() && !cabecalhoInserindo());
}

void TF_ProgramacaoOrdemProducaoDetalhe::abreHistorico() {
    // Cleared before the checks, so an order with no id shows an empty grid and not the previous
    // order's rows.
    gradeHistorico->setRowCount(0);
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    const QVariant id = MainTable->value(QStringLiteral("ID_TABELA_PCP"));
    if (id.isNull()) return;
    const QList<historico_ordem::Linha> linhas = historico_ordem::linhas(MainTable->connection(), id.toLongLong());
    gradeHistorico->setRowCount(linhas.size());
    for (int r = 0; r < linhas.size(); ++r) {
        const historico_ordem::Linha& l = linhas.at(r);
        // The cells follow the order of the header labels set in criaAbaHistorico; a new column
        // has to be added in both.
        const QStringList celulas{l.dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                  l.usuario,
                                  l.campo,
                                  l.anterior,
                                  l.novo,
                                  l.acao,
                                  l.motivo};
        for (int c = 0; c < celulas.size(); ++c) gradeHistorico->setItem(r, c, new QTableWidgetItem(celulas.at(c)));
    }
    gradeHistorico->resizeColumnsToContents();
}

}  // namespace pp
