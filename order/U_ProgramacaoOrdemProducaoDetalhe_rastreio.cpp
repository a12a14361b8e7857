// The order form's "Rastrear": the trace window on the order shown. A read:
// it works on every order that is stored, whatever its state.
#include <QStyle>
#include <QToolButton>

#include "core/messages.h"
#include "core/dataset.h"
#include "framework/comandos.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "trace/U_Rastreio.h"

namespace pp {

void TF_ProgramacaoOrdemProducaoDetalhe::criaRastreio() {
    B_Rastrear = criaBotao(QStringLiteral("B_Rastrear"), tr("Rastrear"),
                           tr("Rastrear a OP: lotes de abate, recepções, lotes produzidos, OPs e pedidos"), 10,
                           style()->standardIcon(QStyle::SP_FileDialogContentsView));
    conectaComando(B_Rastrear, this, [this] { B_RastrearClick(); });
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_RastrearClick() {
    const QVariant ordem = MainTable ? MainTable->value(QStringLiteral("ID_TABELA_PCP")) : QVariant();
    if (ordem.isNull() || cabecalhoInserindo()) {
        Messages::information(tr("Grave a OP antes de rastreá-la."));
        return;
    }
    TF_Rastreio rastreio(this);
    rastreio.rastreiaOrdem(ordem.toLongLong());
    Messages::exec(&rastreio);
}

}  // namespace pp
