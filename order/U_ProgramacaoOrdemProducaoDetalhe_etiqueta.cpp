// The items tab's identification labels: a label for each item marked in
// the grid, printed raw on the label queue of the installation. What a
// label holds and how it is sent are in order/rules/etiqueta_service.
#include <QHBoxLayout>
#include <QPushButton>

#include "core/dataset.h"
#include "core/messages.h"
#include "framework/comandos.h"
#include "framework/grouped_grid_view.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/etiqueta_service.h"
#include "order/rules/ordem_form_rules.h"
#include "platform/installation_settings.h"

namespace pp {

void TF_ProgramacaoOrdemProducaoDetalhe::criaBotoesEtiquetaTara() {
    // Several items can be marked; the commands take them in marking order.
    cxGridItens->setMultiSelect(true);
    pnlBotoesEtiquetaTara = new QWidget(TabItensProduzir);
    pnlBotoesEtiquetaTara->setObjectName(QStringLiteral("pnlBotoesEtiquetaTara"));
    auto* h = new QHBoxLayout(pnlBotoesEtiquetaTara);
    h->setContentsMargins(0, 0, 0, 0);
    h->addStretch(1);
    b_imprime_etiqueta = new QPushButton(tr("Etiqueta"), pnlBotoesEtiquetaTara);
    b_imprime_etiqueta->setObjectName(QStringLiteral("b_imprime_etiqueta"));
    b_imprime_etiqueta->setToolTip(tr("Imprime Etiqueta de Identificação"));
    btnAlterarTara = new QPushButton(tr("Tara"), pnlBotoesEtiquetaTara);
    btnAlterarTara->setObjectName(QStringLiteral("btnAlterarTara"));
    btnAlterarTara->setToolTip(tr("Alterar Tara da Caixa"));
    h->addWidget(b_imprime_etiqueta);
    h->addWidget(btnAlterarTara);
    TabItensProduzir->layout()->addWidget(pnlBotoesEtiquetaTara);
    conectaComando(b_imprime_etiqueta, this, [this] { b_imprime_etiquetaClick(); });
    conectaComando(btnAlterarTara, this, [this] { btnAlterarTaraClick(); });
    registraComando(b_imprime_etiqueta, ordem::CmdEdicao);
    registraComando(btnAlterarTara, ordem::CmdEdicao | ordem::CmdReprocesso);
}

QList<QVariant> TF_ProgramacaoOrdemProducaoDetalhe::itensSelecionados(const QString& campo) const {
    QList<QVariant> l;
    if (!Q_ItemTabelaPCP->active()) return l;
    for (Bookmark b : Q_ItemTabelaPCP->selectedRows()) {
        const int row = Q_ItemTabelaPCP->rowOf(b);
        if (row >= 0) l << Q_ItemTabelaPCP->valueAt(row, campo);
    }
    return l;
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_imprime_etiquetaClick() {
    if (!b_imprime_etiqueta->isEnabled() || !podeAlterarCabecalho()) return;
    for (const QVariant& produto : itensSelecionados(QStringLiteral("CODIGO_PRODUTO")))
        if (!ImprimeEtiqueta(produto)) break;  // the labels after a refused one are not printed
}

bool TF_ProgramacaoOrdemProducaoDetalhe::ImprimeEtiqueta(const QVariant& codigoProduto) {
    const etiqueta::Resultado r =
        etiqueta::ImprimeEtiqueta(MainTable->connection(), MainTable->value(QStringLiteral("CODIGO_EMPRESA")),
                                  codigoProduto, InstallationSettings::get().labelQueue);
    if (!r.recusou()) return true;
    Messages::error(r.mensagem);
    return false;
}

}  // namespace pp
