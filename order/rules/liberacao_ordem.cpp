/*
 * Decides whether a production order may be released or have its release undone, and writes the
 * change. Checks throw Recusa before any write of their own, so a caller runs them first and
 * reaches executa only when none refused; executaDaLista is that whole chain for one order. The
 * checks read the order without a lock, so executa reads it again under a row lock and trusts only
 * that second reading. State passes between the steps through Contexto, and what the screen should
 * show afterwards comes back in Resultado.
 */
#include "order/rules/liberacao_ordem.h"

#include <QCoreApplication>

#include "data/historico_alteracao.h"
#include "data/sequencias.h"
#include "order/rules/destino_ordem_rules.h"
#include "order/rules/historico_ordem_rules.h"
#include "order/rules/liberacao_ordem_sql.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "platform/transaction.h"

namespace pp::liberacao_ordem {

namespace {

QString tr(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", texto); }
// Qt looks a text up by context and source text together. The list's questions belong to another
// context than tr(), and a text moved from one helper to the other would appear untranslated.
QString trLista(const char* texto) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", texto); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

// The id is bound as a double, which is exact for whole numbers up to 2^53; the statements that
// take this parameter cast it to bigint.
db::Params ordem(double id) { return {{QStringLiteral("ID_TABELA_PCP"), id}}; }

}  // namespace

Acao acaoPara(bool liberado) { return liberado ? Acao::Desfazer : Acao::Liberar; }

QString legenda(Acao acao) { return acao == Acao::Liberar ? tr("&Liberar OP") : tr("&Desfazer Liberação"); }

QString dica(Acao acao) {
    return acao == Acao::Liberar ? tr("Liberar a OP para a Produção") : tr("Voltar OP para Digitação");
}

QString pergunta(Acao acao, Origem origem) {
    if (origem == Origem::Lista)
        return acao == Acao::Liberar ? trLista(
                                           "Confirma a liberação da Programação de todas as Ordens de Produção "
                                           "selecionadas para iniciar os processos de produção?")
                                     : trLista(
                                           "Confirma Desabilitar Programação de todas as Ordens de Produção "
                                           "selecionadas?");
    return acao == Acao::Liberar
               ? tr("Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?")
               : tr("Confirma Desabilitar Programação dessa Ordem Produção?");
}

QString tipoPermissao(Acao acao) { return acao == Acao::Liberar ? QStringLiteral("L") : QStringLiteral("D"); }

QString semPermissao(Acao acao) {
    return acao == Acao::Liberar ? tr("Usuário sem permissão para realizar a Liberação da Programação!")
                                 : tr("Usuário sem permissão para Desabilitar a Programação!");
}

QString loginNaoConfirmado() { return tr("ATENÇÃO! Informe usuário e senha corretamente!"); }

Contexto Servico::contexto(double idTabelaPcp) const { return leContexto(idTabelaPcp, false); }

// The two statements differ only in the row lock, which lasts until the transaction ends, so
// `bloqueia` makes sense only inside an open one. An unknown id gives the default Contexto, with
// existe false and all flags off.
Contexto Servico::leContexto(double idTabelaPcp, bool bloqueia) const {
    const db::Result r = con_.exec(S(bloqueia ? liberacao_ordem_sql::ContextoBloqueado : liberacao_ordem_sql::Contexto),
                                   ordem(idTabelaPcp));
    Contexto c;
    if (r.rowCount() == 0) return c;
    c.existe = true;
    c.liberado = r.value(0, QStringLiteral("liberado")).toLongLong() != 0;
    c.dataLiberado = r.value(0, QStringLiteral("data_liberado"));
    c.usuarioLiberado = r.value(0, QStringLiteral("usuario_liberado"));
    c.situacao = r.value(0, QStringLiteral("situacao")).toString();
    // Any closing date counts, even one in the future; only null means open.
    c.fechada = !r.isNull(0, r.columnIndex(QStringLiteral("data_fechamento")));
    c.obrigaOrdemRecebimento = r.value(0, QStringLiteral("obriga_ordem_recebimento_op")).toLongLong() == 1;
    c.utilizaProducaoEncomenda = r.value(0, QStringLiteral("utiliza_producao_encomenda")).toLongLong() == 1;
    return c;
}

// For statements that return a single count and take no parameter but the order's id.
long long Servico::conta(const char* sql, double idTabelaPcp) const {
    return con_.scalar(S(sql), ordem(idTabelaPcp)).toLongLong();
}

namespace {

// The undo's refusal of a closed or ended order; a closing date wins.
void recusaDesfazer(const Contexto& c) {
    QString palavra;
    if (c.fechada)
        palavra = tr("Fechada");
    else if (c.situacao == QLatin1String("C"))
        palavra = tr("Encerrada");
    // An empty word means nothing forbids the undo. An order that was not found also passes here,
    // because its context has neither a closing date nor a situation.
    if (!palavra.isEmpty()) throw Recusa(tr("Atenção! Operação não permitida a Ordem de Produção está ") + palavra);
}

}  // namespace

// An undo ends after its own refusal and never reaches the destination and reception checks.
void Servico::verificaInicio(double idTabelaPcp, Acao acao, std::optional<bool> obrigaOrdemRecebimento) const {
    const Contexto c = contexto(idTabelaPcp);
    if (acao == Acao::Desfazer) {
        recusaDesfazer(c);
        return;
    }
    if (const auto r = destino_ordem::validaDestinoOP(con_, 0, {}, idTabelaPcp))
        throw Recusa(r->mensagem, MsgIcon::Error);
    // A flag given by the caller wins even when it is false: with false passed and 1 stored, the
    // receptions are not counted at all. One raw-material row naming a reception is enough, so 1
    // row out of 5 passes.
    if (obrigaOrdemRecebimento.value_or(c.obrigaOrdemRecebimento) &&
        conta(liberacao_ordem_sql::PossuiOrdemRecebimento, idTabelaPcp) == 0)
        throw Recusa(
            tr("Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a "
               "Matéria-Prima!"));
}

bool Servico::temPermissao(const QString& usuario, Acao acao) const {
    // A blank name is answered without a query. Trimming serves this test only; the query receives
    // the name as it was given.
    if (usuario.trimmed().isEmpty()) return false;
    const db::Result r =
        con_.exec(S(liberacao_ordem_sql::PermissaoUsuario),
                  {{QStringLiteral("USUARIO"), usuario}, {QStringLiteral("TIPO_PERMISSAO"), tipoPermissao(acao)}});
    return r.rowCount() > 0;
}

bool Servico::ExigeDataAbate(double idTabelaPcp) const {
    return conta(liberacao_ordem_sql::ExigeDataAbate, idTabelaPcp) > 0;
}

// True is the bad case here: at least one raw-material row lacks its slaughter date.
bool Servico::ValidaDataAbateMaterial(double idTabelaPcp) const {
    return conta(liberacao_ordem_sql::ValidaDataAbateMaterial, idTabelaPcp) > 0;
}

// Both conditions must hold to refuse, and the second query runs only when the first is true. An
// order without raw-material rows passes, since there is no row with a missing date.
void Servico::verificaDataAbate(double idTabelaPcp) const {
    if (ExigeDataAbate(idTabelaPcp) && ValidaDataAbateMaterial(idTabelaPcp))
        throw Recusa(tr("Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!"));
}

// The query returns export items only, with 0 where neither the item nor the header has a sales
// order. The first such row stops the loop, so the message names one product even if several lack
// the order.
void Servico::verificaExportacao(double idTabelaPcp) const {
    const db::Result r = con_.exec(S(liberacao_ordem_sql::ValidaOvOp), ordem(idTabelaPcp));
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.value(i, QStringLiteral("id_ordem_venda")).toLongLong() == 0)
            throw Recusa(tr("O Produto ") + r.value(i, QStringLiteral("codigo_produto")).toString() +
                         tr(" pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para "
                            "produção!"));
}

Resultado Servico::executa(double idTabelaPcp, Acao acao, bool confirmado, const QString& estacao) const {
    db::TransactionScope scope(con_);
    const Contexto c = leContexto(idTabelaPcp, true);
    Resultado res;
    // Leaves without a commit, as nothing has been written yet; the caller gets alterado and
    // liberado false.
    if (!c.existe) return res;
    const bool liberar = acao == Acao::Liberar;
    // Repeated on the locked row, because the order may have been closed or ended after
    // verificaInicio read it. It applies even when `confirmado` is false.
    if (!liberar) recusaDesfazer(c);
    res.liberado = c.liberado;
    // Writes only on a real change of state. If two users release the same order, the second waits
    // for the lock, then finds it released: no update, no second history row, and the result
    // carries the first user's name and date.
    if (confirmado && c.liberado != liberar) {
        historico_ordem::Registro historico(con_, {static_cast<long long>(idTabelaPcp)});
        const db::Result r = con_.exec(S(liberar ? liberacao_ordem_sql::Libera : liberacao_ordem_sql::DesfazLiberacao),
                                       ordem(idTabelaPcp));
        // A station name longer than 60 characters is cut to its first 60.
        con_.exec(S(liberacao_ordem_sql::InsereHistorico),
                  {{QStringLiteral("SEQUENCIA"), QString::fromLatin1(data::sequencias::TabelaPcpLiberacao)},
                   {QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
                   {QStringLiteral("ESTACAO_TRABALHO"), estacao.left(60)},
                   {QStringLiteral("LIBERADO"), liberar ? 1 : 0}});
        historico.grava(QString::fromLatin1(liberar ? data::historico_alteracao::AcaoLiberacao
                                                    : data::historico_alteracao::AcaoEstornoLiberacao));
        res.alterado = true;
        res.liberado = liberar;
        // Row 0 exists because the order was found and locked above. After an undo both values are
        // null.
        res.dataLiberado = r.value(0, QStringLiteral("data_liberado"));
        res.usuarioLiberado = r.value(0, QStringLiteral("usuario_liberado"));
    } else {
        res.dataLiberado = c.dataLiberado;
        res.usuarioLiberado = c.usuarioLiberado;
    }
    // Stands outside the test of state, so it also runs for an order already released or not
    // confirmed. Repeating it does not touch customer orders already at 'PR' or 'FI'.
    if (liberar) {
        con_.exec(S(liberacao_ordem_sql::AtualizaCertificadoRecepcao),
                  {{QStringLiteral("P_ID_TABELA_PCP"), idTabelaPcp}});
        if (c.utilizaProducaoEncomenda) con_.exec(S(liberacao_ordem_sql::PedidosEmProducao), ordem(idTabelaPcp));
    } else if (c.utilizaProducaoEncomenda) {
        con_.exec(S(liberacao_ordem_sql::PedidosPlanejados), ordem(idTabelaPcp));
    }
    // Comes last so that the order row, its history and the customer orders are stored together or
    // not at all.
    scope.commit();
    return res;
}

// A refusal throws before executa is called, so the refused order is left unwritten. An undo skips
// the slaughter date and export checks.
Resultado Servico::executaDaLista(double idTabelaPcp, Acao acao, const QString& estacao,
                                  std::optional<bool> obrigaOrdemRecebimento) const {
    verificaInicio(idTabelaPcp, acao, obrigaOrdemRecebimento);
    if (acao == Acao::Liberar) {
        verificaDataAbate(idTabelaPcp);
        verificaExportacao(idTabelaPcp);
    }
    return executa(idTabelaPcp, acao, true, estacao);
}

}  // namespace pp::liberacao_ordem
