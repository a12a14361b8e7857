// The items tab's box tare: set or clear the tare of the items marked in
// the grid through the tare dialog; the items are read again in every case.
#include <QDialog>
#include <QPushButton>

#include "core/dataset.h"
#include "core/messages.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheTara.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/tara_service.h"
#include "platform/connection.h"

namespace pp {

void TF_ProgramacaoOrdemProducaoDetalhe::btnAlterarTaraClick() {
    if (!btnAlterarTara->isEnabled() || !podeAlterarCabecalho()) return;
    // A pending edit of the grid is posted first: reading the items again
    // would drop it. A refused post stops the command.
    if (Q_ItemTabelaPCP->active() && Q_ItemTabelaPCP->editing()) Q_ItemTabelaPCP->post();
    const QList<QVariant> itens = itensSelecionados(QStringLiteral("ID_ITEM_TABELA_PCP"));
    auto reabre = [this] {
        Q_ItemTabelaPCP->close();
        Q_ItemTabelaPCP->open();
    };
    try {
        TF_ProgramacaoOrdemProducaoDetalheTara dialogo(this);
        if (Messages::exec(&dialogo) == QDialog::Accepted) {
            const tara::Resultado r = tara::alteraTara(
                MainTable->connection(), MainTable->value(QStringLiteral("ID_TABELA_PCP")), itens, dialogo.tara());
            for (const QString& falha : r.falhas) Messages::warning(falha);
            Messages::information(tara::mensagemConcluido());
        }
    } catch (...) {
        try {
            reabre();
        } catch (...) {
        }
        throw;
    }
    reabre();
}

}  // namespace pp
