/*
 * Applies the rules of the consumption entry on top of the statements in consumo_insumos_sql, and
 * hands refusals back as message values instead of showing them. leContexto turns an order id and
 * a closure id (0 for the order itself) into a Contexto or a refusal, and both finalizaConsumo and
 * reabreConsumo call it after taking the row locks. finalizaConsumo then passes the requisitioned
 * inputs through verificaInsumo before its first write, so a refusal leaves nothing half done. The
 * checks of typed values are lighter: a cost object accepted while typing is still tested at
 * finalisation against the user and the account. Nothing is kept between calls; the state comes
 * from the arguments and the database.
 */
#include "consumption/rules/consumo_insumos_rules.h"

#include <QCoreApplication>
#include <QStringList>

#include "consumption/rules/consumo_insumos_sql.h"
#include "core/dataset.h"
#include "core/field.h"
#include "data/codigos.h"
#include "platform/connection.h"
#include "platform/transaction.h"

namespace pp::consumo {

namespace S = consumo_insumos_sql;

namespace {

// The context string is part of the key of a Qt translation, so these two names must match the
// ones in the translation files; a changed context silently falls back to the Portuguese source
// text.
QString trP(const char* texto) { return QCoreApplication::translate("pp::TF_ConsumoInsumosOrdemProducao", texto); }
QString trD(const char* texto) {
    return QCoreApplication::translate("pp::TF_ConsumoInsumosOrdemProducaoDetalhe", texto);
}

// QString::number writes plain digits without group separators, which the id array built in
// finalizaConsumo depends on.
QString numero(long long id) { return QString::number(id); }

using data::vazio;

// A typed code: digits only (anything else is no code of a registry).
std::optional<long long> codigoDigitado(const QVariant& v) {
    // The text is trimmed first, so " 12 " gives 12. "12a", "1,5", an empty text and a number
    // beyond 64 bits all leave ok false and give no code, which the callers treat like a code that
    // is not registered.
    bool ok = false;
    const long long c = v.toString().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return c;
}

// One answer for several cases: the order is gone, the closure does not belong to it, or the entry
// is no longer in the state the command expects.
Mensagem alteradoPorOutro() {
    return {trD("Atenção! A situação do consumo desta O.P. foi alterada por outro usuário. Verifique."),
            MsgIcon::Warning};
}

// A code that deCodigo does not recognise, or an empty one, yields an empty text, so the header
// shows no process rather than an error.
QString textoProcesso(const QString& codigo) {
    const auto tipo = data::deCodigo<data::TipoProcesso>(codigo);
    return tipo ? data::texto(*tipo) : QString();
}

// The requisitioned inputs as the entry shows them.
struct Insumo {
    long long id = 0;
    long long material = 0;
    QString descricao;
    double teorico = 0;
    double real = 0;
    bool descartado = false;
    bool rastreado = false;
    // Kept as QVariant so that a null column stays distinct from a code of 0; the checks below
    // test for the missing value with vazio.
    QVariant almoxarifado, conta, objetoCusto;
    bool centroCusto = false;
};

// The real consumption arrives already computed by the statement: 0 for a discarded input and the
// sum of the entries for a traced one. With a closure id of 0 the statement lists the inputs of
// the order, limited to products that produced.
QList<Insumo> leInsumos(db::Connection& con, long long idTabelaPcp, long long idEncerramento) {
    const db::Result r = con.exec(QString::fromUtf8(S::Insumos), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
                                                                  {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"),
                                                                   idEncerramento}});
    QList<Insumo> lista;
    for (int i = 0; i < r.rowCount(); ++i) {
        Insumo x;
        x.id = r.value(i, QStringLiteral("id_item_tabela_pcp_insumo")).toLongLong();
        x.material = r.value(i, QStringLiteral("codigo_material")).toLongLong();
        x.descricao = r.value(i, QStringLiteral("descricao_material")).toString();
        x.teorico = r.value(i, QStringLiteral("consumo_teorico")).toDouble();
        x.real = r.value(i, QStringLiteral("consumo_real")).toDouble();
        x.descartado = r.value(i, QStringLiteral("descartar")).toInt() == 1;
        x.rastreado = r.value(i, QStringLiteral("insumo_rastreado")).toInt() == 1;
        x.almoxarifado = r.value(i, QStringLiteral("codigo_almoxarifado"));
        x.conta = r.value(i, QStringLiteral("codigo_conta_contabil"));
        x.objetoCusto = r.value(i, QStringLiteral("codigo_objeto_custo"));
        x.centroCusto = r.value(i, QStringLiteral("possui_centro_custo")).toInt() == 1;
        lista.append(x);
    }
    return lista;
}

// Checks 4.1 to 4.4 of one input; empty when it passes.
Mensagem verificaInsumo(db::Connection& con, const Contexto& c, const Insumo& x, bool contabilizar) {
    // An input with a theoretical quantity may stay at zero only if it is discarded or a
    // substitute was consumed in its place. With theoretical 10 and real 0, substitutes adding up
    // to 4 let it pass, while a sum of 0 refuses it. An input whose theoretical quantity is 0
    // skips this test.
    if (x.teorico > 0 && x.real <= 0 && !x.descartado) {
        const double substitutos = con.scalar(QString::fromUtf8(S::ConsumoSubstitutos),
                                              {{QStringLiteral("ID_TABELA_PCP"), c.idTabelaPcp},
                                               {QStringLiteral("CODIGO_MATERIAL"), x.material}})
                                       .toDouble();
        if (substitutos <= 0)
            return {trD("ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!").arg(x.descricao)};
    }
    // A stored 0 counts as no warehouse, just like null. Unlike the consumption test above, this
    // one also applies to discarded inputs.
    if (vazio(x.almoxarifado) || x.almoxarifado.toLongLong() == 0)
        return {trD("ATENÇÃO: É necessário informar o Almoxarifado do Material %1").arg(x.descricao)};
    // Only a movement type that posts to accounting makes the account mandatory, and the cost
    // object is then required only if that account works with cost centres.
    if (contabilizar) {
        if (vazio(x.conta))
            return {trD("ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja "
                        "informado para o Material %1.")
                        .arg(x.descricao),
                    MsgIcon::Information};
        if (x.centroCusto && vazio(x.objetoCusto))
            return {trD("ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.")
                        .arg(x.descricao),
                    MsgIcon::Information};
    }
    // An account that is present is checked even when the movement type does not post to
    // accounting. No row means the account belongs neither to the order's company nor to one of
    // its branches.
    if (!vazio(x.conta)) {
        const db::Result r = con.exec(QString::fromUtf8(S::ContaDaEmpresa),
                                      {{QStringLiteral("CODIGO_CONTA_CONTABIL"), x.conta},
                                       {QStringLiteral("CODIGO_EMPRESA"), c.empresa}});
        if (r.rowCount() == 0)
            return {trD("ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !")};
        if (r.value(0, QStringLiteral("visivel_financeiro")).toInt() != 1)
            return {trD("ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. "
                        "Por favor, verifique !")};
        // Only a last-level account is accepted, so any child reported by the database function
        // refuses it.
        if (r.value(0, QStringLiteral("filhos")).toDouble() != 0)
            return {trD("ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. "
                        "Por favor, verifique !")};
        if (r.value(0, QStringLiteral("ativa")).toInt() != 1)
            return {trD("ATENÇÃO: Conta contábil cadastrada na Linha de Produção não está ativa. "
                        "Por favor, verifique !")};
    }
    // A cost object must be one the user may use (and the account's when
    // it has several), typed or searched, with an account or without.
    if (!vazio(x.objetoCusto)) {
        // A missing account is bound as null, which makes the statement skip its account condition
        // and test only that the object is active and linked to the user.
        const long long permitido = con.scalar(QString::fromUtf8(S::ObjetoCustoPermitido),
                                               {{QStringLiteral("CODIGO_OBJETO_CUSTO"), x.objetoCusto},
                                                {QStringLiteral("CODIGO_CONTA_CONTABIL"),
                                                 vazio(x.conta) ? QVariant() : x.conta}})
                                        .toLongLong();
        if (permitido == 0)
            return {trD("Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada "
                        "OU \robjeto custo não está ativo, por favor, verifique !")};
    }
    return {};
}

// Must run inside an open transaction, since the locks last only until it ends. The order is
// locked before the closure in both finalising and reopening; keeping that one sequence stops two
// sessions on the same order from each holding the row the other waits for. A missing row locks
// nothing and is refused later by leContexto.
void trava(db::Connection& con, long long idTabelaPcp, long long idEncerramento) {
    con.exec(QString::fromUtf8(S::TravaOrdem), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
    if (idEncerramento != 0)
        con.exec(QString::fromUtf8(S::TravaEncerramento),
                 {{QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), idEncerramento}});
}

}  // namespace

// ---- search ---------------------------------------------------------------------

bool dataVazia(const QDate& data) { return !data.isValid() || data <= QDate(1899, 12, 30); }

// "T" satisfies both halves of the search statement, whose pending part accepts P or T and
// finalised part F or T. The empty result would match neither; validaPesquisa refuses that choice.
QString situacaoPesquisa(bool pendente, bool finalizado) {
    if (pendente && finalizado) return QStringLiteral("T");
    if (pendente) return QStringLiteral("P");
    if (finalizado) return QStringLiteral("F");
    return QString();
}

// The dates are tested for presence before they are compared. A period of a single day passes,
// because only an end earlier than the start is refused: 10 to 10 is accepted, 10 to 9 is not.
Mensagem validaPesquisa(const QDate& inicio, const QDate& fim, bool pendente, bool finalizado) {
    if (dataVazia(inicio) || dataVazia(fim))
        return {trP("O período de encerramento deve ser informado corretamente!")};
    if (fim < inicio) return {trP("A data final deve ser maior que a data inicial!")};
    if (!pendente && !finalizado) return {trP("É Necessário Informar uma Situação!")};
    return {};
}

// ---- context ----------------------------------------------------------------------

LeituraContexto leContexto(db::Connection& con, long long idTabelaPcp, long long idEncerramento) {
    const db::Result r = con.exec(QString::fromUtf8(S::Contexto),
                                  {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp},
                                   {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), idEncerramento}});
    LeituraContexto l;
    // The closure is outer-joined on both its own id and the order's, so the order row still comes
    // back when the closure is gone or belongs to another order. The null closure id is what
    // reveals that case.
    if (r.rowCount() == 0 || (idEncerramento != 0 && r.isNull(0, r.columnIndex(QStringLiteral("id_tabela_pcp_encerramento"))))) {
        l.recusa = alteradoPorOutro();
        return l;
    }
    // An order without a line also ends here: the outer join leaves the line columns null, the
    // statement turns the control flag into 0, and the refusal is about the line instead of a
    // missing order.
    if (r.value(0, QStringLiteral("controlar_insumo")).toInt() != 1 ||
        r.value(0, QStringLiteral("linha_do_usuario")).toInt() != 1) {
        l.recusa = {trD("Atenção! A Linha de Produção da O.P. %1 não controla insumos ou não está liberada para o "
                        "usuário.")
                        .arg(numero(idTabelaPcp))};
        return l;
    }
    Contexto c;
    c.idTabelaPcp = idTabelaPcp;
    c.idEncerramento = idEncerramento;
    c.idLinha = r.value(0, QStringLiteral("id_linha_producao")).toLongLong();
    c.empresa = r.value(0, QStringLiteral("codigo_empresa")).toInt();
    c.empresaLinha = r.value(0, QStringLiteral("empresa_linha")).toInt();
    c.tipoMovimentacao = r.value(0, QStringLiteral("codigo_tipo_movimentacao"));
    c.producaoConjunta = r.value(0, QStringLiteral("producao_conjunta")).toInt() == 1;
    c.tipoEncerramento = r.value(0, QStringLiteral("tipo_encerramento")).toString();
    // The state comes from the row being worked on. If closure 7 is finalised while its order is
    // still open, reading with closure 7 gives true and reading the same order with 0 gives false.
    // The shut flag below follows the same choice.
    c.finalizado = idEncerramento != 0 ? !r.value(0, QStringLiteral("data_finalizacao_parcial")).isNull()
                                       : !r.value(0, QStringLiteral("data_finalizacao_consumo")).isNull();
    c.fechado = idEncerramento != 0 ? !r.value(0, QStringLiteral("data_fechamento_parcial")).isNull()
                                    : !r.value(0, QStringLiteral("data_fechamento")).isNull();
    c.linha = r.value(0, QStringLiteral("linha_producao")).toString();
    c.processo = textoProcesso(r.value(0, QStringLiteral("tipo_processo")).toString());
    c.descricao = r.value(0, QStringLiteral("descricao")).toString();
    // The text is set only on lines that close in parts and when a closure type was read;
    // otherwise it stays empty. A type other than EmElaboracao is shown as finished.
    if (r.value(0, QStringLiteral("permite_fechar_op_elaboracao")).toInt() == 1 && !c.tipoEncerramento.isEmpty())
        c.elaboracao = data::ehCodigo(c.tipoEncerramento, data::TipoEncerramento::EmElaboracao)
                           ? trD("Produção em Elaboração")
                           : trD("Produçao Finalizada");
    c.dataProgramacao = r.value(0, QStringLiteral("data_programacao")).toDateTime();
    c.dataEncerramento = idEncerramento != 0 ? r.value(0, QStringLiteral("data_encerramento_parcial")).toDateTime()
                                             : r.value(0, QStringLiteral("data_encerramento")).toDateTime();
    l.contexto = c;
    return l;
}

// ---- the inputs grid ------------------------------------------------------------------

bool celulaEditavel(bool finalizado, bool descartado, bool rastreado, ColunaInsumo coluna) {
    // Finalised or discarded overrides whatever the column says. A traced input keeps its real
    // consumption closed because finalising stores the sum of its entries, which would replace a
    // typed figure; its warehouse and cost object can still be typed.
    if (finalizado || descartado) return false;
    switch (coluna) {
        case ColunaInsumo::ConsumoReal:
            return !rastreado;
        case ColunaInsumo::Almoxarifado:
        case ColunaInsumo::ObjetoCusto:
            return true;
        case ColunaInsumo::Outra:
            break;
    }
    return false;
}

QColor corFundoFoco() { return QColor(10, 36, 106); }

QColor corTexto(bool focado, bool descartado, const QString& origem) {
    // The order of the tests is the precedence: focus wins because the text has to stand out on
    // the dark background of corFundoFoco, and a discarded input is grey even when its origin is
    // "M".
    if (focado) return QColor(Qt::white);
    if (descartado) return QColor(Qt::gray);
    if (origem == QLatin1String("M")) return QColor(Qt::blue);  // entered by hand
    return QColor(Qt::black);
}

// Has to run before the post, while the value as read can still be compared with the edited one.
// Each column is judged alone, so changing the warehouse leaves the cost object's _ANTERIOR column
// as it was.
void aplicaAnteriores(Dataset& insumos) {
    Field& almox = insumos.field(QStringLiteral("CODIGO_ALMOXARIFADO"));
    if (almox.value() != almox.oldValue())
        insumos.setValue(QStringLiteral("CODIGO_ALMOXARIFADO_ANTERIOR"), almox.value());
    Field& objeto = insumos.field(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    if (objeto.value() != objeto.oldValue())
        insumos.setValue(QStringLiteral("CODIGO_OBJETO_CUSTO_ANTERIOR"), objeto.value());
}

Validacao validaAlmoxarifado(db::Connection& con, const QVariant& digitado, int empresaLinha) {
    // The warehouse is mandatory, so an empty value is refused here, whereas validaObjetoCusto
    // accepts one and clears the field.
    if (vazio(digitado)) return {false, {}, {trD("Atenção! É necessário informar o almoxarifado.")}};
    const auto codigo = codigoDigitado(digitado);
    // Text that is no code never reaches the database; the empty Result only fills the variable,
    // and the test below looks at the code before it asks for rows.
    const db::Result r = codigo ? con.exec(QString::fromUtf8(S::Almoxarifado),
                                           {{QStringLiteral("CODIGO_ALMOXARIFADO"), *codigo}})
                                : db::Result();
    if (!codigo || r.rowCount() == 0) return {false, {}, {trD("Atenção! Almoxarifado não cadastrado.")}};
    // Compared with the company of the line, not that of the order; the Contexto carries both and
    // they may differ.
    if (r.value(0, QStringLiteral("codigo_empresa")).toInt() != empresaLinha)
        return {false, {}, {trD("Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.")}};
    return {true, *codigo, {}};
}

Validacao validaObjetoCusto(db::Connection& con, const QVariant& digitado) {
    if (vazio(digitado)) return {true, QVariant(), {}};
    const auto codigo = codigoDigitado(digitado);
    const db::Result r = codigo ? con.exec(QString::fromUtf8(S::ObjetoCusto),
                                           {{QStringLiteral("CODIGO_OBJETO_CUSTO"), *codigo}})
                                : db::Result();
    // Accepted with a null value as well as a message: the caller has to store the null, so that
    // an unknown code does not leave the earlier object in the field.
    if (!codigo || r.rowCount() == 0) return {true, QVariant(), {trD("Objeto de Custo não encontrado!!")}};
    // Only existence and the active flag are tested here. Whether the user and the account allow
    // the object is left to verificaInsumo at finalisation.
    if (r.value(0, QStringLiteral("ativo")).toInt() != 1)
        return {false, {}, {trD("Objeto de Custo não esta Ativo!!")}};
    return {true, *codigo, {}};
}

// The company goes into the text as an integer, so nothing typed by the user becomes part of the
// SQL.
QString sqlPesquisaAlmoxarifados(int empresaLinha) {
    return QString::fromUtf8(S::PesquisaAlmoxarifados).arg(empresaLinha);
}

QString sqlPesquisaObjetosCusto(db::Connection& con, const QVariant& contaContabil) {
    if (vazio(contaContabil))
        return QString::fromUtf8(S::PesquisaObjetosUsuario).arg(QString::fromUtf8("Código"));
    // Q_ContaContabil: an account with several cost objects offers only its
    // own. The code comes from the row, never from typed text.
    const long long conta = contaContabil.toLongLong();
    const db::Result r =
        con.exec(QString::fromUtf8(S::ContaContabil), {{QStringLiteral("CODIGO_CONTA_CONTABIL"), conta}});
    // An account that is not found counts as having no objects and falls through to the user's
    // list.
    const long long objetos = r.rowCount() > 0 ? r.value(0, QStringLiteral("qtde_objetos_custo")).toLongLong() : 0;
    // The limit matches the one in ObjetoCustoPermitido: with two or more linked objects only
    // those are offered, while with one or none the user's whole list is shown and finalising
    // accepts any of it.
    if (objetos > 1) return QString::fromUtf8(S::PesquisaObjetosConta).arg(conta);
    return QString::fromUtf8(S::PesquisaObjetosUsuario).arg(QStringLiteral("Objeto de Custo"));
}

// ---- finalising and reopening -------------------------------------------------------------

Resultado finalizaConsumo(db::Connection& con, long long idTabelaPcp, long long idEncerramento) {
    db::TransactionScope tx(con);
    // The locks come before the read, so the state tested below cannot be changed by another
    // session before the writes. Reading first would let two users both find the entry open.
    trava(con, idTabelaPcp, idEncerramento);
    const LeituraContexto l = leContexto(con, idTabelaPcp, idEncerramento);
    if (!l.contexto) return {false, false, l.recusa};
    const Contexto& c = *l.contexto;
    // Reports the entry as finalised although this call wrote nothing, so the caller can bring the
    // screen in line with what is stored.
    if (c.finalizado) return {false, true, alteradoPorOutro()};

    // Looks at the order and all its closures together, so an order still in progress passes once
    // one of its closures has a closing date.
    if (con.scalar(QString::fromUtf8(S::DataEncerramentoMaisAntiga), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}})
            .isNull())
        return {false, false, {trD("Operação não permitida! Ordem de Produção não esta Encerrada.")}};
    // Tested before the inputs because the movement type decides whether their accounts and cost
    // objects are mandatory.
    if (vazio(c.tipoMovimentacao))
        return {false,
                false,
                {trD("Atenção Tipo de Movimentação não informado na Linha de Produção - Aba \"Matéria-Prima / "
                     "Insumos\" - Grupo \"Insumos\". Por Favor, verifique!")}};
    const bool contabilizar = con.scalar(QString::fromUtf8(S::Contabilizar),
                                         {{QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"), c.tipoMovimentacao}})
                                  .toInt() == 1;

    const QList<Insumo> insumos = leInsumos(con, idTabelaPcp, idEncerramento);
    QStringList rastreados;
    // The loop stops at the first input that fails, so the user sees one message at a time.
    // Writing starts only after the whole list has passed. A discarded input is left out of the
    // traced ids, so its stored consumption is not touched.
    for (const Insumo& x : insumos) {
        const Mensagem m = verificaInsumo(con, c, x, contabilizar);
        if (!m.vazia()) return {false, false, m};
        if (x.rastreado && !x.descartado) rastreados << numero(x.id);
    }

    // A traced input's consumption is the sum of its entries: stored now.
    if (!rastreados.isEmpty())
        con.exec(QString::fromUtf8(S::GravaRastreados),
                 {{QStringLiteral("IDS"), u'{' + rastreados.join(u',') + u'}'}});
    const db::Params ordem{{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}};
    if (idEncerramento != 0) {
        // A closure of the finishing type ends the order's entry as well, so both rows get the
        // date. For a closure still in elaboration only its own row is written, and the order
        // stays open for the closures to come.
        if (data::ehCodigo(c.tipoEncerramento, data::TipoEncerramento::Finalizada))
            con.exec(QString::fromUtf8(S::FinalizaOrdem), ordem);
        con.exec(QString::fromUtf8(S::FinalizaEncerramento),
                 {{QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), idEncerramento}});
    } else {
        con.exec(QString::fromUtf8(S::FinalizaOrdem), ordem);
    }
    // The returns above leave before this point; only here do the traced sums and the finalisation
    // dates become permanent together.
    tx.commit();
    return {true, true, {}};
}

Resultado reabreConsumo(db::Connection& con, long long idTabelaPcp, long long idEncerramento) {
    db::TransactionScope tx(con);
    // Same locks in the same sequence as finalizaConsumo, so a finalisation and a reopening of one
    // order wait for each other and the second one reads the state left by the first.
    trava(con, idTabelaPcp, idEncerramento);
    const LeituraContexto l = leContexto(con, idTabelaPcp, idEncerramento);
    if (!l.contexto) return {false, false, l.recusa};
    const Contexto& c = *l.contexto;
    if (!c.finalizado) return {false, false, alteradoPorOutro()};
    // Fechado follows the closure when one is given, else the order. The result keeps the entry as
    // finalised, since that is still what is stored.
    if (c.fechado)
        return {false,
                true,
                {trD("ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de "
                     "produção já foi fechada.")}};
    const db::Params ordem{{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}};
    if (idEncerramento != 0) {
        // Mirrors finalizaConsumo: the finishing closure had also marked the order, so both are
        // cleared. The consumption stored for traced inputs is not undone; the next finalisation
        // sums the entries again.
        if (data::ehCodigo(c.tipoEncerramento, data::TipoEncerramento::Finalizada))
            con.exec(QString::fromUtf8(S::ReabreOrdem), ordem);
        con.exec(QString::fromUtf8(S::ReabreEncerramento),
                 {{QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), idEncerramento}});
    } else {
        con.exec(QString::fromUtf8(S::ReabreOrdem), ordem);
    }
    tx.commit();
    return {true, false, {}};
}

// ---- the callers -------------------------------------------------------------------------

OrdemParaConsumo verificaOrdemParaConsumo(db::Connection& con, long long idTabelaPcp) {
    // A check without locks, meant to decide whether the entry can be opened; finalizaConsumo and
    // reabreConsumo read the state again under their own locks.
    OrdemParaConsumo o;
    const db::Result r =
        con.exec(QString::fromUtf8(S::SituacaoOrdem), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
    if (r.rowCount() == 0) {
        o.recusa = alteradoPorOutro();
        return o;
    }
    const QString n = numero(idTabelaPcp);
    const bool porEncerramento = r.value(0, QStringLiteral("permite_fechar_op_elaboracao")).toInt() == 1;
    // On lines that close in parts the order itself may have no closing date yet, so this test is
    // skipped for them and the existence of a closure is required further down.
    if (!porEncerramento && r.value(0, QStringLiteral("data_encerramento")).isNull()) {
        o.recusa = {trP("Atenção! A Ordem de Produção >> %1 << ainda não foi Encerrada!").arg(n), MsgIcon::Error};
        return o;
    }
    // The order counts as shut only with both a closing-for-costs date and a user; a date alone
    // does not block it here.
    if (!r.value(0, QStringLiteral("data_fechamento")).isNull() &&
        !vazio(r.value(0, QStringLiteral("usuario_fechamento")))) {
        o.recusa = {trP("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(n),
                    MsgIcon::Information};
        return o;
    }
    o.idLinha = r.value(0, QStringLiteral("id_linha_producao")).toLongLong();
    if (porEncerramento) {
        if (r.value(0, QStringLiteral("id_tabela_pcp_encerramento")).isNull()) {
            o.recusa = {trP("Atenção! A Ordem de Produção >> %1 << ainda nao foi encerrada.").arg(n),
                        MsgIcon::Information};
            return o;
        }
        // The statement returns only the closure with the highest id, so this id and the day below
        // belong to the same, latest closure.
        o.idEncerramento = r.value(0, QStringLiteral("id_tabela_pcp_encerramento")).toLongLong();
        o.data = r.value(0, QStringLiteral("data_encerramento_parcial")).toDateTime().date();
    } else {
        o.data = r.value(0, QStringLiteral("data_encerramento")).toDateTime().date();
    }
    return o;
}

QVariant dataFinalizacaoConsumo(db::Connection& con, long long idTabelaPcp) {
    return con.scalar(QString::fromUtf8(S::DataFinalizacaoConsumo), {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
}

}  // namespace pp::consumo
