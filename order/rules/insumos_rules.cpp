/*
 * Chooses and runs the recomputation of an order's inputs, checks an input before it is saved, and
 * handles the delete and the grid's colours. escolheRecalculo() decides from plain values, and
 * recalculaInsumos() reads those values and executes the choice in a transaction. The checks
 * report a refusal as text with an icon instead of throwing, and empty text means accepted.
 * excluiInsumos() does not repeat the tests of verificaExclusao(), so the caller has to run that
 * check first.
 */
#include "order/rules/insumos_rules.h"

#include <QCoreApplication>

#include "data/codigos.h"
#include "order/rules/insumos_sql.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/transaction.h"

namespace pp::insumos {

namespace {

QString trI(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

// Null becomes 0, and so does text that is not a number, which lets the checks below treat a
// missing value and 0 alike.
long long inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

using data::vazio;

}  // namespace

// ---------------------------------------------------------------- recomputation

EscolhaRecalculo escolheRecalculo(const QString& operacao, bool permiteFecharElaboracao,
                                  std::optional<long long> ultimoEncerramento) {
    // Operation "C" wins over everything else. For other operations, a line that closes during
    // production with closure 42 gives {ConsumoParcial, 42}, and with no closure gives Nenhum. A
    // line that does not close gives {Consumido, 0}, even when a closure exists.
    if (operacao == QLatin1String("C")) return {};
    if (!permiteFecharElaboracao) return {Recalculo::Consumido, 0};
    if (ultimoEncerramento) return {Recalculo::ConsumoParcial, *ultimoEncerramento};
    return {};
}

// An order that is not found returns Nenhum, the same result as an order with nothing to compute.
EscolhaRecalculo recalculaInsumos(db::Connection& con, long long ordem, int encerrando) {
    const db::Params chave{{QStringLiteral("ID_TABELA_PCP"), ordem}};
    const db::Result r = con.exec(S(insumos_sql::SituacaoRecalculo), chave);
    if (r.rowCount() == 0) return {};
    std::optional<long long> ultimo;
    // A null closure must stay nullopt: read as 0 it would count as a closure and select
    // ConsumoParcial.
    if (!r.isNull(0, 2)) ultimo = r.value(0, 2).toLongLong();
    const EscolhaRecalculo e =
        escolheRecalculo(r.value(0, 0).toString(), inteiro(r.value(0, 1)) == 1, ultimo);
    // Leaves before the transaction is opened, as there is nothing to write.
    if (e.tipo == Recalculo::Nenhum) return e;
    db::TransactionScope scope(con);
    if (e.tipo == Recalculo::Consumido)
        con.exec(S(insumos_sql::CalcConsumido),
                 {{QStringLiteral("ID_TABELA_PCP"), ordem}, {QStringLiteral("ENCERRANDO"), encerrando}});
    else
        con.exec(S(insumos_sql::CalcConsumParc), {{QStringLiteral("ID_TABELA_PCP"), ordem},
                                                  {QStringLiteral("ENCERRANDO"), encerrando},
                                                  {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), e.encerramento}});
    // Reached only when the calculation did not throw; an exception leaves the scope without a
    // commit.
    scope.commit();
    return e;
}

// Uses the same row as recalculaInsumos() but does not look at the operation, so an order with
// operation "C" can still yield a closure here.
std::optional<long long> encerramentoDeNovoInsumo(db::Connection& con, long long ordem) {
    const db::Result r = con.exec(S(insumos_sql::SituacaoRecalculo), {{QStringLiteral("ID_TABELA_PCP"), ordem}});
    if (r.rowCount() == 0 || inteiro(r.value(0, 1)) != 1 || r.isNull(0, 2)) return std::nullopt;
    return r.value(0, 2).toLongLong();
}

QStringList produtosSemFichaTecnica(db::Connection& con, long long ordem) {
    const db::Result r = con.exec(S(insumos_sql::ItensSemFichaTecnica), {{QStringLiteral("ID_TABELA_PCP"), ordem}});
    QStringList codigos;
    for (int i = 0; i < r.rowCount(); ++i) codigos << r.value(i, 0).toString();
    return codigos;
}

// The first \r is part of the text to translate, so a translation has to keep it; the second is
// added outside the translated text.
QString mensagemSemFichaTecnica(const QStringList& codigos) {
    return trI("Não foi Possível gerar os Insumos pois o(s) Produto(s) \r") + codigos.join(QStringLiteral(", ")) +
           QStringLiteral("\r") + trI(" não possuem Ficha Técnica.");
}

// ---------------------------------------------------------------- checks

bool verificaProdutoExisteFicha(db::Connection& con, const QVariant& sequencialProduto, long long ordem) {
    return inteiro(con.scalar(S(insumos_sql::ProdutoNaOrdem), {{QStringLiteral("ID_TABELA_PCP"), ordem},
                                                                {QStringLiteral("SEQUENCIAL_PRODUTO"),
                                                                 sequencialProduto}})) > 0;
}

bool verificaMaterialExisteFicha(db::Connection& con, const QVariant& sequencialProduto, long long ordem,
                                 const QVariant& codigoMaterial) {
    return inteiro(con.scalar(S(insumos_sql::MaterialNaOrdem),
                              {{QStringLiteral("ID_TABELA_PCP"), ordem},
                               {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto},
                               {QStringLiteral("CODIGO_MATERIAL"), codigoMaterial}})) > 0;
}

// Stops at the first check that fails, with the checks needing no query placed first. A refusal
// from check 6 or 8 already carries contaContabil, so callers must test recusado() before they use
// any value.
Verificacao verificaInsumo(db::Connection& con, const Insumo& in) {
    Verificacao v;
    // Fills the shared result and returns a copy of it. Checks 1 to 4 keep the row so the user can
    // correct it; from the ledger account on, a refusal cancels the row.
    auto recusa = [&](const QString& texto, MsgIcon icone, const QString& campo, bool cancela) {
        v.recusa = texto;
        v.icone = icone;
        v.campo = campo;
        v.cancelaLinha = cancela;
        return v;
    };
    const QString produto = QStringLiteral("CODIGO_PRODUTO");
    const QString material = QStringLiteral("CODIGO_MATERIAL");
    // 1. product
    if (!in.producaoConjunta && vazio(in.codigoProduto))
        return recusa(trI("ATENÇÃO! É necessário informar um produto."), MsgIcon::Information, produto, false);
    // 2. material
    if (inteiro(in.codigoMaterial) <= 0)
        return recusa(trI("ATENÇÃO! É necessário informar um material."), MsgIcon::Information, material, false);
    // 3. product among the items to produce
    if (!in.producaoConjunta && !verificaProdutoExisteFicha(con, in.sequencialProduto, in.ordem))
        return recusa(trI("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\"."),
                      MsgIcon::Information, produto, false);
    // 4. not yet an input of the product
    if (in.inserindo && verificaMaterialExisteFicha(con, in.sequencialProduto, in.ordem, in.codigoMaterial))
        return recusa(trI("ATENÇÃO! Material já relacionado como insumo para o produto ") +
                          (in.codigoProduto.isNull() ? QString() : in.codigoProduto.toString()) +
                          QStringLiteral("-") + in.descricaoProduto,
                      MsgIcon::Information, material, false);
    // 5. ledger account: the line's, else the one of the line's cost object
    const db::Result linha = con.exec(S(insumos_sql::LinhaDaOrdem), {{QStringLiteral("ID_TABELA_PCP"), in.ordem}});
    // Stays null when the order's line is not found, which inteiro() reads as 0, so that case ends
    // in the same refusal as a missing account.
    QVariant conta;
    if (linha.rowCount() > 0) {
        conta = linha.value(0, QStringLiteral("codigo_conta_contabil_consumo"));
        // Only a null account falls back to the cost object. An account stored as 0 is not
        // replaced and is refused below.
        if (conta.isNull())
            conta = con.scalar(S(insumos_sql::ContaContabilInsumo),
                               {{QStringLiteral("CODIGO_MATERIAL"), in.codigoMaterial},
                                {QStringLiteral("CODIGO_OBJETO_CUSTO"),
                                 linha.value(0, QStringLiteral("codigo_objeto_custo"))},
                                {QStringLiteral("CODIGO_EMPRESA"), linha.value(0, QStringLiteral("codigo_empresa"))}});
    }
    if (inteiro(conta) == 0)
        return recusa(trI("Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção."),
                      MsgIcon::Warning, material, true);
    v.contaContabil = inteiro(conta);
    // 6. a hand-entered input of a material whose product was already weighed
    if (in.origem == QLatin1String("M") && in.descartar != 1 &&
        inteiro(con.scalar(S(insumos_sql::PesagensDoMaterial),
                           {{QStringLiteral("ID_TABELA_PCP"), in.ordem},
                            {QStringLiteral("CODIGO_MATERIAL"), in.codigoMaterial}})) > 0)
        return recusa(trI("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de "
                          "Produção!"),
                      MsgIcon::Warning, material, true);
    // 7. cost object 0 is none
    v.limpaObjetoCusto = !in.codigoObjetoCusto.isNull() && inteiro(in.codigoObjetoCusto) == 0;
    // 8. warehouse
    if (inteiro(in.codigoAlmoxarifado) == 0) {
        // Read by position, so LinhaDaOrdem must keep the line's id and description as its first
        // two columns.
        const QString id = linha.rowCount() > 0 ? linha.value(0, 0).toString() : QString();
        const QString descricao = linha.rowCount() > 0 ? linha.value(0, 1).toString() : QString();
        return recusa(trI("Almoxarifado de Insumos não preenchido na Linha Produção: ") + id + QStringLiteral(" - ") +
                          descricao + trI(". Por favor Verifique!"),
                      MsgIcon::Warning, material, true);
    }
    // Accepted: recusa is still empty, and the caller applies contaContabil and limpaObjetoCusto
    // to the row.
    return v;
}

// ---------------------------------------------------------------- delete

QString verificaExclusao(const QList<LinhaInsumo>& linhas, MsgIcon* icone) {
    if (linhas.isEmpty()) {
        if (icone) *icone = MsgIcon::Information;
        return trI("É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!");
    }
    // Set before the rows are examined, so the icon is Warning even when the delete is allowed;
    // the returned text decides, not the icon.
    if (icone) *icone = MsgIcon::Warning;
    // Two separate passes give closure rows priority. With a sheet row first and a row of id 0
    // second, the message is still the one about the closure.
    for (const LinhaInsumo& l : linhas)
        if (l.id == 0) return trI("Operação não permitida! Insumo vinculado a um encerramento.");
    for (const LinhaInsumo& l : linhas)
        if (l.origem != QLatin1String("M")) return trI("Não é permitido excluir um insumo inserido pela Ficha Técnica!");
    return QString();
}

void excluiInsumos(db::Connection& con, long long ordem, const QList<long long>& ids) {
    db::TransactionScope scope(con);
    for (long long id : ids) {
        const db::Result r = con.exec(S(insumos_sql::ExcluiInsumo), {{QStringLiteral("ID_TABELA_PCP"), ordem},
                                                                     {QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"), id}});
        // Anything but exactly one affected row throws before the commit, so the deletes already
        // run in this loop are not committed either.
        if (r.affectedRows() != 1) throw AppError(QStringLiteral("Update failed"));
    }
    scope.commit();
}

// ---------------------------------------------------------------- grid

QColor corInsumo(int descartar, const QString& origem, int permiteAlteracao) {
    // The order of the tests sets the priority: a discarded row entered by hand is grey, not blue,
    // and a row entered by hand is blue even when permiteAlteracao is 1.
    if (descartar == 1) return QColor(Qt::gray);
    if (origem == QLatin1String("M")) return QColor(Qt::blue);
    if (permiteAlteracao == 1) return QColor(Qt::darkGreen);
    return QColor(Qt::black);
}

// Only 0 blocks the change.
bool permiteAlterarCelula(int permiteAlteracao) { return permiteAlteracao != 0; }

QString mensagemAlteracaoNaoPermitida() {
    return trI("Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu "
               "cadastro da ficha técnica.");
}

}  // namespace pp::insumos
