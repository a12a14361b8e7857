/*
 * Finds and checks the lot parameter typed on an order's row. The header's operation is first
 * turned into a lot operation by operacaoLote, and that code then drives the lookup, the search
 * and the type check. Parameter builders stand apart from the SQL texts, so other code can run the
 * same statements with the same bindings. Problems come back as an empty result, false or a
 * message text, and showing them is left to the caller.
 */
#include "order/rules/lote_ordem_rules.h"

#include <QCoreApplication>

#include "data/codigos.h"
#include "platform/connection.h"
#include "platform/result.h"

namespace pp::lote_ordem {

namespace {

QString trO(const char* text) { return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalhe", text); }

QString S(const char* sql) { return QString::fromUtf8(sql); }

// Counts the links between one lot parameter and one family; a count above 0 means they are
// linked.
const char* const FamiliaDoLote =
    "select count(*) from norda_pcp.familia_lote\n"
    " where id_parametro_lote = CAST(:ID_PARAMETRO_LOTE AS bigint)\n"
    "   and id_familia = CAST(:ID_FAMILIA AS bigint)";

}  // namespace

// Any code other than production or reprocessing, an empty one included, falls through to "RC", so
// the result is never empty.
QString operacaoLote(const QString& operacaoOrdem) {
    if (data::ehCodigo(operacaoOrdem, data::OperacaoOrdem::Producao)) return QStringLiteral("PR");
    if (data::ehCodigo(operacaoOrdem, data::OperacaoOrdem::Reprocesso)) return QStringLiteral("RP");
    return QStringLiteral("RC");
}

// A null leftover flag counts as 0, so SOBRA 0 finds ordinary lots only and SOBRA 1 leftover lots
// only. A null company or number matches no row, since a comparison with null is never true.
const char* const Lote =
    "select /*PRG# 7173*/ l.id_parametro_lote, l.numero_lote, l.descricao, l.origem, l.operacao,\n"
    "       coalesce(l.sobra_producao, 0) sobra_producao\n"
    "  from norda_pcp.parametro_lote l\n"
    " where l.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "   and l.numero_lote = CAST(:NUMERO_LOTE AS integer)\n"
    "   and l.operacao = CAST(:OPERACAO AS varchar)\n"
    "   and coalesce(l.sobra_producao, 0) = CAST(:SOBRA AS smallint)";

db::Params parametrosLote(const QVariant& codigoEmpresa, const QVariant& numeroLote, const QString& operacao,
                          int sobra) {
    // a number beyond the column's range is simply not a lot
    QVariant n = data::codigoDigitado(numeroLote);
    // Without this the cast to integer in the statement would raise a database error. A typed
    // 3000000000 becomes null and simply finds nothing.
    if (!n.isNull() && (n.toLongLong() > 2147483647LL || n.toLongLong() < -2147483647LL)) n = QVariant();
    return {{QStringLiteral("CODIGO_EMPRESA"), data::codigoDigitado(codigoEmpresa)},
            {QStringLiteral("NUMERO_LOTE"), n},
            {QStringLiteral("OPERACAO"), operacao},
            {QStringLiteral("SOBRA"), sobra}};
}

std::optional<LoteOrdem> buscaLote(db::Connection& con, const QVariant& codigoEmpresa, const QVariant& numeroLote,
                                   const QString& operacao, int sobra) {
    const db::Params p = parametrosLote(codigoEmpresa, numeroLote, operacao, sobra);
    // Tests the converted value, so text, numbers out of range and 0 all end here without a query.
    if (p.value(QStringLiteral("NUMERO_LOTE")).isNull() || p.value(QStringLiteral("NUMERO_LOTE")).toLongLong() == 0)
        return std::nullopt;
    const db::Result r = con.exec(S(Lote), p);
    if (r.rowCount() == 0) return std::nullopt;
    LoteOrdem l;
    // Columns are read by position, so these indexes must follow the select list of Lote. The
    // sixth column, sobra_producao, is not carried over, as the caller chose it through `sobra`.
    l.idParametroLote = r.value(0, 0);
    l.numeroLote = r.value(0, 1);
    l.descricao = r.value(0, 2).toString();
    l.origem = r.value(0, 3).toString();
    l.operacao = r.value(0, 4).toString();
    return l;
}

// SOMENTE_SOBRA 0 makes the last condition true for every row, so leftover and ordinary lots are
// both listed; 1 keeps the leftover ones. This differs from Lote, where 0 excludes leftover lots.
// The quoted aliases become the column names of the result.
const char* const PesquisaLotes =
    "select l.numero_lote \"Número do Lote\", l.descricao \"Descrição\", l.origem \"Origem\",\n"
    "       l.operacao \"Operação\"\n"
    "  from norda_pcp.parametro_lote l\n"
    " where l.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "   and l.operacao = CAST(:OPERACAO AS varchar)\n"
    "   and (CAST(:SOMENTE_SOBRA AS smallint) = 0 or coalesce(l.sobra_producao, 0) = 1)";

db::Params parametrosPesquisa(const QVariant& codigoEmpresa, const QString& operacao, bool somenteSobra) {
    return {{QStringLiteral("CODIGO_EMPRESA"), data::codigoDigitado(codigoEmpresa)},
            {QStringLiteral("OPERACAO"), operacao},
            {QStringLiteral("SOMENTE_SOBRA"), somenteSobra ? 1 : 0}};
}

// The branches must stay in step with operacaoLote, or the message would name a different type
// from the one the check demands.
QString mensagemTipoLote(const QString& operacaoOrdem) {
    if (data::ehCodigo(operacaoOrdem, data::OperacaoOrdem::Producao))
        return trO("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\".");
    if (data::ehCodigo(operacaoOrdem, data::OperacaoOrdem::Reprocesso))
        return trO("Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\".");
    return trO("Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\".");
}

// Only the lot's code is trimmed before the comparison. An empty code is refused, because the
// expected one is always "PR", "RP" or "RC": for a production order, "PR " passes and "RP" does
// not.
QString verificaTipoLote(const QString& operacaoOrdem, const QString& operacaoDoLote) {
    return operacaoDoLote.trimmed() == operacaoLote(operacaoOrdem) ? QString() : mensagemTipoLote(operacaoOrdem);
}

bool lotePertenceFamilia(db::Connection& con, const QVariant& idParametroLote, const QVariant& idFamilia) {
    const QVariant lote = data::codigoDigitado(idParametroLote);
    const QVariant familia = data::codigoDigitado(idFamilia);
    // A missing lot or family counts as not linked, and no query is run.
    if (lote.isNull() || familia.isNull()) return false;
    return con.scalar(S(FamiliaDoLote), {{QStringLiteral("ID_PARAMETRO_LOTE"), lote},
                                         {QStringLiteral("ID_FAMILIA"), familia}})
               .toLongLong() > 0;
}

QString mensagemLoteForaDaFamilia(const QString& descricaoFamilia) {
    // The name is put in after translation, so a translated text must keep the %1 mark.
    return trO("Este Lote não pertence à Família %1!").arg(descricaoFamilia);
}

QString mensagemLoteNaoCadastrado() { return trO("Lote não Cadastrado!"); }

}  // namespace pp::lote_ordem
