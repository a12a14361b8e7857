/*
 * Checks the process given to an item or raw material row of an order, and supplies the search and
 * the messages that go with it. verificaProcesso settles what it can without the database, then
 * reads in one query the process's group on the line and the groups already used by the order's
 * other rows, and refuses a process of a different group. It saves nothing: the caller has to act
 * on the returned limpa or recusa. A process counts as found only when it is linked to the
 * production line, in the check, the description lookup and the search alike.
 */
#include "order/rules/processo_ordem_rules.h"

#include <QCoreApplication>

#include "data/codigos.h"
#include "platform/connection.h"
#include "platform/result.h"

namespace pp::processo_ordem {

namespace {

QString trO(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

// The process on the line with its group, and the lowest groups of the
// order's other items and other raw material rows on that line.
const char* const ProcessoDaLinha =
    "select /*PRG# 7173*/ p.id_processo, lp.agrupar,\n"
    "       (select min(lpi.agrupar)\n"
    "          from norda_pcp.item_tabela_pcp i\n"
    "          join norda_pcp.linha_producao_processo lpi\n"
    "            on lpi.id_processo = i.id_processo and lpi.id_linha_producao = lp.id_linha_producao\n"
    "         where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "           and i.id_item_tabela_pcp <> CAST(:ID_ITEM_TABELA_PCP AS bigint)) grupo_itens,\n"
    "       (select min(lpm.agrupar)\n"
    "          from norda_pcp.ordem_producao o\n"
    "          join norda_pcp.linha_producao_processo lpm\n"
    "            on lpm.id_processo = o.id_processo and lpm.id_linha_producao = lp.id_linha_producao\n"
    "         where o.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "           and o.id_ordem_producao <> CAST(:ID_ORDEM_PRODUCAO AS bigint)) grupo_materias\n"
    "  from norda_pcp.processo p\n"
    "  join norda_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo\n"
    " where p.id_processo = CAST(:ID_PROCESSO AS bigint)\n"
    "   and lp.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)";

// The join makes a process that exists but is not linked to the line return no row, the same as an
// unknown code.
const char* const DescricaoProcesso =
    "select p.descricao\n"
    "  from norda_pcp.processo p\n"
    "  join norda_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo\n"
    " where p.id_processo = CAST(:ID_PROCESSO AS bigint)\n"
    "   and lp.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)";

}  // namespace

// The group column lets the user see which processes verificaProcesso accepts together in one
// order. parametrosPesquisa supplies its only placeholder.
const char* const PesquisaProcessos =
    "select p.id_processo \"Código\", p.descricao \"Descrição\", lp.agrupar \"Grupo\"\n"
    "  from norda_pcp.processo p\n"
    "  join norda_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo\n"
    " where lp.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)";

db::Params parametrosPesquisa(const QVariant& idLinhaProducao) {
    return {{QStringLiteral("ID_LINHA_PRODUCAO"), data::codigoDigitado(idLinhaProducao)}};
}

std::optional<QString> descricaoProcesso(db::Connection& con, const QVariant& idProcesso,
                                         const QVariant& idLinhaProducao) {
    const QVariant processo = data::codigoDigitado(idProcesso);
    const QVariant linha = data::codigoDigitado(idLinhaProducao);
    // Without both codes nothing could match, so the query is spared.
    if (processo.isNull() || linha.isNull()) return std::nullopt;
    const db::Result r = con.exec(S(DescricaoProcesso), {{QStringLiteral("ID_PROCESSO"), processo},
                                                         {QStringLiteral("ID_LINHA_PRODUCAO"), linha}});
    if (r.rowCount() == 0) return std::nullopt;
    // A process found with a null description gives an empty string, which differs from the
    // nullopt of one not found.
    return r.value(0, 0).toString();
}

QString mensagemProcessoNaoLocalizado() { return trO("ATENÇÃO! Processo não localizado. Por favor verifique."); }

QString mensagemProcessoObrigatorio() {
    return trO("Operação não permitida! É obrigatório informar o Processo. Por favor verifique.");
}

QString mensagemProcessoForaDaLinha() {
    return trO("ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.");
}

// The group named is the one already used in the order, not that of the refused process.
QString mensagemGrupoItens(const QVariant& grupo) {
    return trO("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo \"%1\", "
               "somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")
        .arg(grupo.toString());
}

QString mensagemGrupoMaterias(const QVariant& grupo) {
    return trO("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo \"%1\", "
               "somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")
        .arg(grupo.toString());
}

VerificacaoProcesso verificaProcesso(db::Connection& con, const ProcessoLinha& p) {
    VerificacaoProcesso v;
    // Lines without stages and leftover rows take no process: only limpa is set, and the groups
    // stay unfilled.
    if (!p.possuiEtapas || p.sobra) {
        v.limpa = true;
        return v;
    }
    const QVariant processo = data::codigoDigitado(p.idProcesso);
    // Zero counts as not informed, just like null.
    if (processo.isNull() || processo.toLongLong() == 0) {
        v.recusa = mensagemProcessoObrigatorio();
        return v;
    }
    // The two row ids keep the row being saved from being compared with itself. They must not be
    // null: in SQL <> null is true for no row, so the others' group would come back empty and the
    // check would pass.
    const db::Result r = con.exec(S(ProcessoDaLinha), {{QStringLiteral("ID_PROCESSO"), processo},
                                                       {QStringLiteral("ID_LINHA_PRODUCAO"), data::codigoDigitado(p.idLinhaProducao)},
                                                       {QStringLiteral("ID_TABELA_PCP"), p.ordem},
                                                       {QStringLiteral("ID_ITEM_TABELA_PCP"), p.idItemTabelaPcp},
                                                       {QStringLiteral("ID_ORDEM_PRODUCAO"), p.idOrdemProducao}});
    if (r.rowCount() == 0) {
        v.recusa = mensagemProcessoForaDaLinha();
        return v;
    }
    // Read by position, so the select list of ProcessoDaLinha must keep its sequence.
    v.grupo = r.value(0, 1);
    v.grupoItens = r.value(0, 2);
    v.grupoMaterias = r.value(0, 3);
    // No group among the others means nothing to disagree with. Against an existing group 2, a
    // process of group 2 passes, while one of group 3 or with no group is refused.
    auto difere = [&](const QVariant& g) { return !g.isNull() && (v.grupo.isNull() || g.toLongLong() != v.grupo.toLongLong()); };
    // Items are tested first, so when both sides differ only their message is given. The error
    // icon marks group conflicts; the earlier refusals keep the default one.
    if (difere(v.grupoItens)) {
        v.recusa = mensagemGrupoItens(v.grupoItens);
        v.icone = MsgIcon::Error;
    } else if (difere(v.grupoMaterias)) {
        v.recusa = mensagemGrupoMaterias(v.grupoMaterias);
        v.icone = MsgIcon::Error;
    }
    return v;
}

}  // namespace pp::processo_ordem
