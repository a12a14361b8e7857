/*
 * Checks links between an order and its external processing notes, and stores them. The verifica
 * functions only return a refusal for the caller to show; the grava functions send a dataset's
 * pending changes through gravaJuntos, where an exception leaves before the commit.
 */
#include "order/rules/beneficiamento_rules.h"

#include <QCoreApplication>

#include "core/dataset.h"
#include "data/codigos.h"
#include "order/rules/beneficiamento_sql.h"
#include "platform/connection.h"
#include "platform/transaction.h"

namespace pp::beneficiamento {

namespace {

// Uses the order form's class name as context, so the texts are looked up among that form's
// translations.
QString trR(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

using data::vazio;

// Applies the pending changes of `datasets` in one transaction and makes
// them saved once it commits; `passo` runs inside it after the first apply.
template <typename Passo>
void gravaJuntos(Dataset& principal, Dataset* outro, Passo passo) {
    db::Connection& con = principal.connection();
    db::TransactionScope scope(con);
    principal.applyUpdates();
    passo();
    if (outro) outro->applyUpdates();
    principal.commitUpdates();
    if (outro) outro->commitUpdates();
    scope.commit();
}

}  // namespace

QString tituloMensagens() { return trR("Programação da Produção"); }

Recusa verificaRemessa(db::Connection& con, const QVariant& idTabelaPcp, const QVariant& sequencialNotaSaida,
                       bool inserindo, bool notaMudou) {
    if (vazio(sequencialNotaSaida)) return {trR("É necessario informar a Nota de Saída."), true};
    // A stored link whose note is unchanged skips the count, since it would find itself: the count
    // would be 1 and the post refused.
    if (inserindo || notaMudou) {
        const long long vezes =
            con.scalar(QString::fromUtf8(beneficiamento_sql::RemessaJaLancada),
                       {{QStringLiteral("id_tabela_pcp"), idTabelaPcp},
                        {QStringLiteral("sequencial_nota_saida"), sequencialNotaSaida}})
                .toLongLong();
        if (vezes > 0) return {trR("Atenção! Esta nota já esta lançada para esta O.P!"), false};
    }
    return {};
}

// The note is checked first, so when both values are missing only the note is asked for.
Recusa verificaRetorno(const QVariant& sequencialNotaEntrada, const QVariant& tipoRetorno) {
    if (vazio(sequencialNotaEntrada)) return {trR("É necessario informar a Nota de Entrada."), true};
    if (vazio(tipoRetorno)) return {trR("É necessario informar o Tipo de Retorno"), true};
    return {};
}

QString mensagemSemEntidade() { return trR("É Necessário informar a entidade de terceiro!"); }
QString mensagemSemRemessa() { return trR("É Necessário Informar as Notas de Remessa!"); }

void gravaRemessa(Dataset& remessa) {
    gravaJuntos(remessa, nullptr, [] {});
}

int gravaRetorno(Dataset& retorno, const QVariant& idTabelaPcp) {
    long long tipados = 0;
    // The step runs after the links are applied, so the update already sees a return note added by
    // this very post and types its lines too.
    gravaJuntos(retorno, nullptr, [&] {
        tipados = retorno.connection()
                      .exec(QString::fromUtf8(beneficiamento_sql::RetornoItensTipoPadrao),
                            {{QStringLiteral("tipo"), data::codigo(data::TipoCusto::MateriaPrima)},
                             {QStringLiteral("id_tabela_pcp"), idTabelaPcp}})
                      .affectedRows();
    });
    return static_cast<int>(tipados);
}

void gravaTipoCusto(Dataset& itens) { gravaJuntos(itens, nullptr, [] {}); }

}  // namespace pp::beneficiamento
