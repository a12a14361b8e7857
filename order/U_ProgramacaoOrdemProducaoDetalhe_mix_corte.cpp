// The order form's cut-mix tab ("Mix Corte "): the order's mix rows with
// their programmed quantity, the inclusion dialog and the delete button.
// Every stored change of a mix row derives the order's items and raw
// material again, in the same transaction, and both are listed again. The
// rules are in order/rules/mix_corte_rules.
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/update_sql.h"
#include "data/sequencias.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "framework/comandos.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/mix_corte_rules.h"
#include "order/rules/mix_corte_sql.h"
#include "order/rules/ordem_form_rules.h"
#include "platform/db_error.h"
#include "session/U_NORDA.h"

namespace pp {

// Only wires objects and opens no query; the rows come with reabreMixCorte. The hooks carry the
// rules of a change: insert fills the ids, before-post checks and rounds the quantity, and
// after-post stores.
void TF_ProgramacaoOrdemProducaoDetalhe::criaMixCorte() {
    Upd_MixCorte = new UpdateSql(this);
    Upd_MixCorte->setObjectName(QStringLiteral("Upd_MixCorte"));
    Upd_MixCorte->setInsertSql(QString::fromUtf8(mix_corte_sql::MixCorteInsert));
    Upd_MixCorte->setModifySql(QString::fromUtf8(mix_corte_sql::MixCorteModify));
    Upd_MixCorte->setDeleteSql(QString::fromUtf8(mix_corte_sql::MixCorteDelete));
    Q_MixCorte->setUpdateObject(Upd_MixCorte);
    Q_MixCorte->setKeyFields(QStringLiteral("ID_ITEM_TABELA_PCP_MIX"));
    Q_MixCorte->afterOpen += [](Dataset& d) {
        if (Field* f = d.findField(QStringLiteral("QUANTIDADE_PROGRAMADA"))) f->setDisplayFormat(QStringLiteral(",0.000"));
    };
    Q_MixCorte->afterInsert += [this](Dataset&) { Q_MixCorteAfterInsert(); };
    Q_MixCorte->beforePost += [this](Dataset&) { Q_MixCorteBeforePost(); };
    Q_MixCorte->afterPost += [this](Dataset&) { Q_MixCorteAfterPost(); };
    // A delete goes through the same handler as a post, because removing a mix changes the derived
    // items and raw material just as an edit does.
    Q_MixCorte->afterDelete += [this](Dataset&) { Q_MixCorteAfterPost(); };

    auto* botoes = new QHBoxLayout;
    SpeedButton4 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QString(), TabMixCorte);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setToolTip(tr("Inclui Mix Corte"));
    SpeedButton6 = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QString(), TabMixCorte);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setToolTip(tr("Exclui Mix Corte"));
    botoes->addWidget(SpeedButton4);
    botoes->addWidget(SpeedButton6);
    botoes->addStretch(1);
    // QLayout itself has no addLayout, hence the cast. It holds only while the tab page is built
    // with a vertical box layout.
    static_cast<QVBoxLayout*>(TabMixCorte->layout())->addLayout(botoes);

    cxGridMixCorte = new DataGridView(TabMixCorte);
    cxGridMixCorte->setObjectName(QStringLiteral("cxGridMixCorte"));
    cxGridMixCorteDBTableView1 = new DatasetModel(Q_MixCorte, cxGridMixCorte);
    configuraGradeMixCorte(cxGridMixCorteDBTableView1);
    cxGridMixCorte->setDatasetModel(cxGridMixCorteDBTableView1);
    TabMixCorte->layout()->addWidget(cxGridMixCorte);

    conectaComando(SpeedButton4, this, [this] { SpeedButton4Click(); });
    conectaComando(SpeedButton6, this, [this] { SpeedButton6Click(); });
    // The grid is registered under the same command as the two buttons, so the three follow one
    // rule.
    registraComando(SpeedButton4, ordem::CmdEdicao);
    registraComando(SpeedButton6, ordem::CmdEdicao);
    registraComando(cxGridMixCorte, ordem::CmdEdicao);
}

// Without an open header there is no order to filter by, so the list is left as it is.
void TF_ProgramacaoOrdemProducaoDetalhe::reabreMixCorte() {
    if (!MainTable || !MainTable->active()) return;
    abreQuery(Q_MixCorte, {{QStringLiteral("ID_TABELA_PCP"), ordemAtual()}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton4Click() {
    if (!SpeedButton4->isEnabled() || !MainTable || !MainTable->active()) return;
    // A pending row is posted before the dialog gets the same dataset. When the quantity check
    // refuses it, the exception leaves from here and the dialog does not open.
    if (Q_MixCorte->editing()) Q_MixCorte->post();
    if (cabecalhoEditando()) GravaCabecalho();
    {
        TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte dialogo(this);
        dialogo.Cabecalho = MainTable;
        dialogo.MixCorteOrdem = Q_MixCorte;
        dialogo.Lote = Q_Lote;
        try {
            // Called inside the try so that a failure while the dialog loads also reads the list
            // again.
            dialogo.FormShow();
            Messages::exec(&dialogo);
        } catch (...) {
            // Whatever the dialog stored stays; the list shows what is stored.
            reabreMixCorte();
            throw;
        }
    }
    reabreMixCorte();
}

// The delete itself stores nothing here; its after-delete hook does, and then lists the items and
// raw material again.
void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton6Click() {
    if (!SpeedButton6->isEnabled() || !Q_MixCorte->active() || Q_MixCorte->isEmpty()) return;
    if (Q_MixCorte->editing()) Q_MixCorte->cancel();
    Q_MixCorte->deleteRecord();
}

// The key and the order id are set as soon as the row exists, so it belongs to the order before
// the quantity is typed.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MixCorteAfterInsert() {
    Q_MixCorte->setValue(QStringLiteral("ID_ITEM_TABELA_PCP_MIX"),
                         static_cast<long long>(ProximoSequencial(QString::fromLatin1(data::sequencias::ItemTabelaPcpMix))));
    Q_MixCorte->setValue(QStringLiteral("ID_TABELA_PCP"), ordemAtual());
}

// The test runs on the rounded quantity, not on the typed one, so a positive entry that rounds to
// 0 is refused like an empty one.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MixCorteBeforePost() {
    const QVariant q = Q_MixCorte->value(QStringLiteral("QUANTIDADE_PROGRAMADA"));
    if (q.isNull() || mix_corte::quantidadeProgramada(q) <= 0) {
        // The row stays in edit; "Exclui Mix Corte" removes a mix.
        Messages::warning(mix_corte::mensagemInformeQuantidade());
        // The throw is what stops the post; returning after the warning would let the row through.
        throw EAbort();
    }
    const double arredondada = mix_corte::quantidadeProgramada(q);
    // Writes back only when rounding changed the number, so what is stored is the value that was
    // checked.
    if (q.toDouble() != arredondada) Q_MixCorte->setValue(QStringLiteral("QUANTIDADE_PROGRAMADA"), arredondada);
}

// Storing comes first because the two lists show what it derives. If it throws, neither list is
// read again. Closed lists are skipped, and each open one returns to its current row by its own
// key field.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MixCorteAfterPost() {
    mix_corte::gravaMixCorte(*Q_MixCorte, ordemAtual());
    for (Dataset* d : {Q_MateriaPrima, Q_ItemTabelaPCP})
        if (d->active())
            d->refreshKeepingKey(d == Q_ItemTabelaPCP ? QStringLiteral("ID_ITEM_TABELA_PCP")
                                                      : QStringLiteral("ID_ORDEM_PRODUCAO"));
}

}  // namespace pp
