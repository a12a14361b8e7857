// The list's "Rastrear": the trace window on the current order; on a mother
// row or an empty list the window opens for a search.
#include <QStyle>
#include <QToolButton>

#include "core/dataset.h"
#include "core/messages.h"
#include "framework/comandos.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "trace/U_Rastreio.h"

namespace pp {

void TF_ProgramacaoOrdemProducao::criaRastreio() {
    btnRastrear =
        criaBotao(QStringLiteral("btnRastrear"), tr("Rastrear"), tr("Rastrear a OP ou pesquisar um lote ou etiqueta"),
                  97, style()->standardIcon(QStyle::SP_FileDialogContentsView));
    conectaComando(btnRastrear, this, [this] { btnRastrearClick(); });
}

void TF_ProgramacaoOrdemProducao::btnRastrearClick() {
    TF_Rastreio rastreio(this);
    if (MainTable && MainTable->active() && MainTable->recordCount() > 0 &&
        MainTable->value(QStringLiteral("TABELA_MAE")).toLongLong() == 0 &&
        !MainTable->value(QStringLiteral("ID_TABELA_PCP")).isNull())
        rastreio.rastreiaOrdem(MainTable->value(QStringLiteral("ID_TABELA_PCP")).toLongLong());
    Messages::exec(&rastreio);
}

}  // namespace pp
