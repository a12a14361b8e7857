// The scheduling list's bulk release ("&Liberar OP" / "&Desfazer Liberação"
// of the industrialised view): one question and one permission check for
// the ticked orders, then each order whose state fits is released (or its
// release undone) on its own, in grid order.
#include <QToolButton>

#include "core/dataset.h"
#include "core/marcacao_rules.h"
#include "core/messages.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "order/rules/liberacao_ordem.h"
#include "platform/db_error.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "session/U_NORDA.h"

namespace pp {

void TF_ProgramacaoOrdemProducao::btnLiberarOPClick() {
    namespace lib = liberacao_ordem;
    if (!MainTable->active() || NO_Update) return;
    if (opsSelecionadas.isEmpty()) {
        Messages::warning(tr("Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!"));
        return;
    }
    // The action follows the first ticked order, as the button's caption.
    const int primeira = MainTable->findRow(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {opsSelecionadas.first(), 0});
    const lib::Acao acao =
        lib::acaoPara(primeira >= 0 && MainTable->valueAt(primeira, QStringLiteral("LIBERADO")).toLongLong() != 0);
    if (Messages::question(lib::pergunta(acao, lib::Origem::Lista), MsgButtons::YesNo) != MsgResult::Yes) return;
    const QString usuario = TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::Confirma(this);
    if (usuario.isEmpty()) {
        Messages::warning(lib::loginNaoConfirmado());
        return;
    }
    const lib::Servico servico(MainTable->connection());
    if (!servico.temPermissao(usuario, acao)) {
        Messages::warning(lib::semPermissao(acao));
        return;
    }

    const double atual = MainTable->value(QStringLiteral("ID_TABELA_PCP")).toDouble();
    const int campo = MainTable->field(QStringLiteral("SELECIONADO")).index();
    const QString estacao = NomeEstacao();
    auto fim = [&] {
        opsSelecionadas = QList<double>();
        legendasSelecionadas = QStringList();
        recarregaNaOrdem(atual);
    };
    try {
        for (int row = 0; row < MainTable->recordCount(); ++row) {
            if (!marcacao::marcada(*MainTable, row, campo)) continue;
            const bool liberado = MainTable->valueAt(row, QStringLiteral("LIBERADO")).toLongLong() != 0;
            if (lib::acaoPara(liberado) == acao) {
                const double id = MainTable->valueAt(row, QStringLiteral("ID_TABELA_PCP")).toDouble();
                const auto obriga = MainTable->valueAt(row, QStringLiteral("OBRIGA_ORDEM_RECEBIMENTO_OP"));
                servico.executaDaLista(id, acao, estacao, obriga.toLongLong() == 1);
            }
            marcacao::marca(*MainTable, row, campo, false);
        }
    } catch (const lib::Recusa& recusa) {
        Messages::instance().show(recusa.mensagem(), QString(), recusa.icone(), MsgButtons::Ok, this);
        fim();
        return;
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

}  // namespace pp
