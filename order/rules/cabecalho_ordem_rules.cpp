/*
 * Derives the dependent texts and columns of an order header at save time and decides whether the
 * save may go on. regrasGravacao runs its checks in a fixed sequence, appends each derived value
 * to a list and stops at the first refusal, so a refused result still carries the values gathered
 * up to then. The production line is read early because company, origin and card text depend on
 * its row. The values go back in the result, for the caller to put into the row.
 */
#include "order/rules/cabecalho_ordem_rules.h"

#include <QCoreApplication>

#include "data/codigos.h"
#include "order/rules/cabecalho_ordem_sql.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {
// The texts belong to the list, whose save rules these are.
QString trL(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducao", text); }
QString S(const char* sql) { return QString::fromUtf8(sql); }
}  // namespace

QString descricaoTipoProcesso(const QString& tipoProcesso) {
    const auto tipo = data::deCodigo<data::TipoProcesso>(tipoProcesso);
    return tipo ? data::texto(*tipo) : QString();
}

QString descricaoSituacaoCabecalho(const QString& situacao) {
    const auto s = data::deCodigo<data::SituacaoOrdem>(situacao);
    if (!s) return QString();
    switch (*s) {
        case data::SituacaoOrdem::Ativa:
            return QStringLiteral("Ativa");
        case data::SituacaoOrdem::Concluida:
            return QStringLiteral("Concluida");
        case data::SituacaoOrdem::Pausa:
            return QStringLiteral("Pausa");
        case data::SituacaoOrdem::AguardandoAprovacao:
            return QStringLiteral("Ag.Aprovação");
        case data::SituacaoOrdem::Cancelada:
            return QStringLiteral("Cancelado");
    }
    return QString();
}

// Deboning is the one process replaced by another origin code here; any other text, even an empty
// one, passes through unchanged.
QString origemPorTipoProcesso(const QString& tipoProcesso) {
    return data::ehCodigo(tipoProcesso, data::TipoProcesso::Desossa) ? data::codigo(data::OrigemOrdem::Producao)
                                                                      : tipoProcesso;
}

QString numeroDescricaoOp(const QString& numero, const QString& processo, const QString& descricao) {
    return QStringLiteral("OP: ") + numero + u'\n' + QStringLiteral("Processo: ") + processo + QStringLiteral("\n\n") +
           descricao;
}

namespace cabecalho_ordem {

long long posicaoNoDia(db::Connection& con, const QVariant& idLinhaProducao, const QVariant& dataProgramacao,
                       const QVariant& prioridade, const QVariant& idTabelaPcp) {
    // Without a date the order belongs to no planner day, so the position is 0 and no query runs.
    if (dataProgramacao.isNull()) return 0;
    return con
        .scalar(S(cabecalho_ordem_sql::PosicaoNoDia), {{QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao},
                                                      {QStringLiteral("DATA_PROGRAMACAO"), dataProgramacao},
                                                      {QStringLiteral("PRIORIDADE"), prioridade},
                                                      {QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}})
        .toLongLong();
}

Resultado regrasGravacao(db::Connection& con, const Gravacao& g) {
    Resultado r;
    auto escreve = [&r](const char* campo, const QVariant& valor) {
        r.valores.append({QString::fromLatin1(campo), valor});
    };
    // Fills the shared result and returns a copy of it, so each `return recusa(...)` carries the
    // values written before it.
    auto recusa = [&r](const QString& texto, Aviso aviso = Aviso::Erro, const QString& titulo = QString()) {
        r.recusa = texto;
        r.aviso = aviso;
        r.titulo = titulo;
        return r;
    };
    const QString msgFamilia = trL("ATENÇÃO: É necessário informar a família !");

    // 1. family
    const bool semFamilia = g.codigoFamilia.isNull();
    // An insert always counts as a change. An edit that leaves the family as it was passes this
    // step even when the family is empty; only the carcass rule in step 2 can then still refuse it
    // for that reason.
    const bool familiaMudou = g.inserindo || (g.editando && g.codigoFamilia != g.codigoFamiliaAnterior);
    if (semFamilia && familiaMudou && g.formularioVisivel) return recusa(msgFamilia);
    escreve("id_familia", semFamilia ? QVariant()
                                     : BuscaValor(QStringLiteral("norda_pcp.familia"), QStringLiteral("id_familia"),
                                                  QStringLiteral("codigo_familia"), g.codigoFamilia));

    // 2. hanging-carcass orders always need a family
    if (data::ehCodigo(g.tipoProcesso, data::TipoProcesso::Tendal) && semFamilia) return recusa(msgFamilia);

    // 3. the line must be active
    const db::Result linha = con.exec(S(cabecalho_ordem_sql::LinhaDaOrdem),
                                      {{QStringLiteral("ID_LINHA_PRODUCAO"), g.idLinhaProducao}});
    // A line id that finds no row is refused with the same message as an inactive line, which also
    // keeps the reads of row 0 below valid.
    if (linha.rowCount() == 0 || linha.value(0, QStringLiteral("ativa")).toLongLong() != 1)
        return recusa(trL("ATENÇÃO: A linha de produção informada está desativada !"));

    // 4. what follows from the line and the situation
    const QString tipoProcesso = linha.value(0, QStringLiteral("tipo_processo")).toString();
    const QVariant empresa = linha.value(0, QStringLiteral("codigo_empresa"));
    const QString descTipoProcesso = descricaoTipoProcesso(tipoProcesso);
    // From here on the process letter is the one read from the line, while step 2 tested the
    // letter the row held before the save.
    escreve("tipo_processo", tipoProcesso);
    escreve("codigo_empresa", empresa);
    escreve("codigo_empresa_linha", empresa);
    escreve("ORIGEM", origemPorTipoProcesso(tipoProcesso));
    escreve("DESC_TIPO_PROCESSO", descTipoProcesso);
    escreve("descricao_situacao", descricaoSituacaoCabecalho(g.situacao));

    // 5. without generic orders every order is programmed
    if (!g.usaOrdemGenerica && g.dataProgramacao.isNull())
        return recusa(trL("ATENÇÃO: É necessário informar a data de programação !"));

    // 6. the planner card's position in its day, as the list numbers it
    escreve("campo_resource", posicaoNoDia(con, g.idLinhaProducao, g.dataProgramacao, g.prioridade, g.idTabelaPcp));

    // 7. the planner card's text
    escreve("NUMERO_DESCRICAO_OP", numeroDescricaoOp(g.numero, descTipoProcesso, g.descricao));

    // 8. the slaughter batch on labels stays required once batches were given
    if (g.editando && g.loteAbateEtiquetaAnterior.toLongLong() == 1 && !g.loteAbateEtiqueta.isNull() &&
        g.loteAbateEtiqueta.toLongLong() == 0) {
        // Reached only when an edit turns the flag from 1 to an explicit 0; a null new value does
        // not count as switching it off.
        const db::Result lotes = con.exec(S(cabecalho_ordem_sql::LotesAbateDaOrdem),
                                          {{QStringLiteral("ID_TABELA_PCP"), g.idTabelaPcp}});
        if (lotes.rowCount() > 0) {
            // The 1 goes into the values before the refusal, so the row gets its old setting back
            // together with the message.
            escreve("LOTE_ABATE_ETIQUETA", 1);
            return recusa(trL("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas "
                              "produzidas\", existem Lotes de Abate informados na aba \"Pesagem Matéria-Prima\""),
                          Aviso::Advertencia);
        }
    }

    // 9. third party of external processing
    if (!g.codigoEntidadeTerceira.isNull() && g.codigoEntidadeTerceira.toLongLong() != 0)
        escreve("ID_ENTIDADE_TERCEIRA", BuscaValor(QStringLiteral("NORDA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                                   QStringLiteral("CODIGO_ENTIDADE"), g.codigoEntidadeTerceira));

    // 10. display situation
    if (g.situacaoTabelaPcp.isEmpty())
        escreve("SITUACAO_TABELA_PCP", con.scalar(S(cabecalho_ordem_sql::SituacaoDaOrdem),
                                                  {{QStringLiteral("ID_TABELA_PCP"), g.idTabelaPcp}}));

    // 11. the reception order must belong to the order's company
    if (g.idRecepcaoProduto.isNull()) {
        // Both fields are cleared so that an order without a reception does not keep the supplier
        // and certificate of a former one.
        escreve("nome_fornecedor", QVariant());
        escreve("certificado_sanitario", QVariant());
    } else {
        // The company tested is that of the production line read in step 3, the same one written
        // to the order above.
        const db::Result recepcao = con.exec(S(cabecalho_ordem_sql::RecepcaoDaOrdem),
                                             {{QStringLiteral("CODIGO_EMPRESA"), empresa},
                                              {QStringLiteral("ID_RECEPCAO_PRODUTO"), g.idRecepcaoProduto}});
        if (recepcao.rowCount() == 0)
            return recusa(trL("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"),
                          Aviso::Advertencia, trL("Atenção"));
        // Read by position, so these two lines depend on the column order of RecepcaoDaOrdem:
        // supplier name, then certificate.
        escreve("nome_fornecedor", recepcao.value(0, 0));
        escreve("certificado_sanitario", recepcao.value(0, 1));
    }
    return r;
}

}  // namespace cabecalho_ordem

}  // namespace pp
