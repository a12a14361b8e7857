// The order form's release button (B_LiberarProgramacao): releases the
// order for production or undoes the release, with the question, the
// permission dialog, the header's save and the state rules. The release
// itself is order/rules/liberacao_ordem.
#include <QToolButton>

#include "core/dataset.h"
#include "core/field.h"
#include "core/messages.h"
#include "framework/field_exit.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "order/rules/liberacao_ordem.h"
#include "platform/db_error.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

// A null LIBERADO counts as 0, that is, as an order not released.
long long inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// The line's reception requirement as the header row carries it.
std::optional<bool> obrigaOrdemRecebimentoDe(const Dataset& cabecalho) {
    // A missing field gives no value, which is kept apart from false; a field that is present but
    // null gives false.
    if (const Field* f = cabecalho.findField(QStringLiteral("OBRIGA_ORDEM_RECEBIMENTO_OP")))
        return inteiro(f->value()) == 1;
    return std::nullopt;
}

}  // namespace

void TF_ProgramacaoOrdemProducaoDetalhe::B_LiberarProgramacaoClick() {
    namespace lib = liberacao_ordem;
    if (!MainTable || !MainTable->active() || MainTable->isEmpty() || NO_Update || somenteConsulta()) return;
    ExecutaOnExit();
    const double id = MainTable->value(QStringLiteral("ID_TABELA_PCP")).toDouble();
    // The stored state picks the action: 1 leads to undoing, while 0 or null leads to releasing.
    const lib::Acao acao = lib::acaoPara(inteiro(MainTable->value(QStringLiteral("LIBERADO"))) != 0);
    const lib::Servico servico(MainTable->connection());
    try {
        // The starting check comes before the question when undoing and after it when releasing,
        // where it runs even if the answer was no.
        if (acao == lib::Acao::Desfazer) servico.verificaInicio(id, acao);
        const bool sim =
            Messages::question(lib::pergunta(acao, lib::Origem::Formulario), MsgButtons::YesNo) == MsgResult::Yes;
        if (acao == lib::Acao::Liberar) servico.verificaInicio(id, acao, obrigaOrdemRecebimentoDe(*MainTable));
        if (sim) {
            // The order counts: login, permission and slaughter date can each refuse before the
            // header is saved, while the export check follows the save.
            const QString usuario = TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::Confirma(this);
            if (usuario.isEmpty()) throw lib::Recusa(lib::loginNaoConfirmado());
            if (!servico.temPermissao(usuario, acao)) throw lib::Recusa(lib::semPermissao(acao));
            if (acao == lib::Acao::Liberar) servico.verificaDataAbate(id);
            if (cabecalhoEditando()) GravaCabecalho();
            if (acao == lib::Acao::Liberar) servico.verificaExportacao(id);
        }
        // Also called when the answer was no, with sim as false; the header fields are then left
        // alone.
        const lib::Resultado r = servico.executa(id, acao, sim, NomeEstacao());
        if (sim) {
            // The header shows what was stored, as stored: no pending change.
            const int row = MainTable->recNo();
            MainTable->setStoredValueAt(row, MainTable->field(QStringLiteral("LIBERADO")).index(), r.liberado ? 1 : 0);
            MainTable->setStoredValueAt(row, MainTable->field(QStringLiteral("DATA_LIBERADO")).index(), r.dataLiberado);
            MainTable->setStoredValueAt(row, MainTable->field(QStringLiteral("USUARIO_LIBERADO")).index(),
                                        r.usuarioLiberado);
            aplicaLiberacao();
        }
        // The form's state is worked out again whether or not the action was confirmed.
        VerificaSituacao();
    } catch (const lib::Recusa& recusa) {
        // A refusal carries its own text and icon. Other exceptions are not caught here and go on
        // to the caller; EAbort then ends the command without a second message of its own.
        Messages::instance().show(recusa.mensagem(), QString(), recusa.icone(), MsgButtons::Ok, this);
        throw EAbort();
    }
}

}  // namespace pp
