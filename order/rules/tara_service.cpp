/*
 * Writes one tare value to a list of items and gathers a message for each item the database
 * refuses. A single transaction encloses the loop and commits at the end, whatever the number of
 * refusals.
 */
#include "order/rules/tara_service.h"

#include <QCoreApplication>

#include "core/erro_servidor_messages.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/transaction.h"

namespace pp::tara {

namespace {

QString trR(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

// Matching on the order as well keeps an item id of another order from being changed. The cast
// gives a type to the tare when it is bound as NULL to clear it.
const char* const kAlteraTara =
    "UPDATE norda_pcp.item_tabela_pcp SET tara_ordem_producao = CAST(:TARA_ORDEM_PRODUCAO AS double precision)"
    " WHERE id_item_tabela_pcp = CAST(:ID_ITEM_TABELA_PCP AS bigint)"
    "   AND id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

}  // namespace

QString mensagemConfirmacao() {
    return trR("Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! "
               "Deseja continuar?");
}
QString mensagemConcluido() { return trR("Processo de alteração da Tara Caixa Concluído!"); }
QString mensagemFalha(const QString& erro) {
    return trR("Falha ao atualizar a tara dos itens selecionados. Erro: ") + erro;
}

Resultado alteraTara(db::Connection& con, const QVariant& idTabelaPcp, const QList<QVariant>& itens,
                     const std::optional<double>& tara) {
    Resultado r;
    db::TransactionScope scope(con);
    for (const QVariant& item : itens) {
        try {
            // PostgreSQL rejects further statements in a transaction after an error until it is
            // rolled back to a savepoint. Declared inside the try, this one is destroyed before
            // the handler runs, so the next item can proceed.
            db::Savepoint sp(con);
            con.exec(QString::fromUtf8(kAlteraTara),
                     {{QStringLiteral("TARA_ORDEM_PRODUCAO"), tara ? QVariant(*tara) : QVariant()},
                      {QStringLiteral("ID_ITEM_TABELA_PCP"), item},
                      {QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
            sp.release();
            ++r.alterados;
        } catch (const db::DbError& e) {
            const QString legivel = ErroServidor::mensagem(e);
            // Falls back to the server's own text when ErroServidor has no readable message.
            r.falhas << mensagemFalha(legivel.isEmpty() ? e.message() : legivel);
        }
    }
    scope.commit();
    return r;
}

}  // namespace pp::tara
