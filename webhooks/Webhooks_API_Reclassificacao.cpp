/*
 * Reports products that were turned into other products, as one header with a list of items. Two
 * statements do the reading, each a union of an "OP" and an "EP" half in which the tipo parameter
 * leaves one half active. Post_Reclassificacao first asks a TConexao whether the resource is
 * configured, then runs both statements on the caller's session connection, and finally sends the
 * document through the TConexao. No header row means there is nothing to report, whereas a header
 * without items is a failure. Failures inside the post are turned into the returned text, and
 * envio_ keeps what happened to the request.
 */
#include "webhooks/Webhooks_API_Reclassificacao.h"

#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "webhooks/Webhooks_API_Conn.h"
#include "webhooks/resultado_json.h"

namespace pp {

namespace {

using json = nlohmann::ordered_json;

// These two names select the receiver's address and service path, so they have to match the
// configured system and resource.
const QString kApi = QStringLiteral("CalvetraWebhooks");
const QString kRecurso = QStringLiteral("Reclassificacao");

// Header: a reclassification order with lots of its items ("OP"), or an
// order whose production orders weighed a product made of others ("EP").
const QString kCabecalho = QStringLiteral(
    "select t.codigo_empresa::integer codigo_empresa, t.data_abertura data, ('OP' || t.id_tabela_pcp)::text documento\n"
    "  from norda_pcp.tabela_pcp t\n"
    " where CAST(:tipo AS text) = 'OP' and t.id_tabela_pcp = CAST(:id_reclassificacao AS bigint)\n"
    "   and t.operacao = 'C'\n"
    "   and exists (select 1 from norda_pcp.item_tabela_pcp i\n"
    "                 join norda_pcp.lote_entrada le on le.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
    "                      and le.cancelado = 0 and le.especie_movimento = 'PRD'\n"
    "                where i.id_tabela_pcp = t.id_tabela_pcp)\n"
    "union all\n"
    "select t.codigo_empresa::integer, t.data_abertura, ('EP' || t.id_tabela_pcp)::text\n"
    "  from norda_pcp.tabela_pcp t\n"
    " where CAST(:tipo AS text) = 'EP' and t.id_tabela_pcp = CAST(:id_reclassificacao AS bigint)\n"
    "   and exists (select 1 from norda_pcp.ordem_producao op\n"
    "                 join norda_ven.produto p on p.sequencial_produto = op.sequencial_produto\n"
    "                where op.id_tabela_pcp = t.id_tabela_pcp\n"
    "                  and exists (select 1 from norda_pec.pesagem_desossa pd\n"
    "                               where pd.id_ordem_producao = op.id_ordem_producao)\n"
    "                  and exists (select 1 from norda_ven.composicao c\n"
    "                               where c.codigo_material_pai = p.codigo_material))");

// Items: per consumed product, produced product and lot warehouse ("OP");
// per composition child and weighed product, from the outgoing movements of
// requisition types that the weighings wrote for the children ("EP"). A row
// whose origin is its destination says nothing and is left out.
const QString kItens = QStringLiteral(
    "select codigo_produto_origem, codigo_almoxarifado_origem, id_endereco_origem, codigo_produto_destino,\n"
    "       codigo_almoxarifado_destino, id_endereco_destino, quantidade, peso\n"
    "  from (\n"
    "select po.codigo_produto::bigint codigo_produto_origem, le.codigo_almoxarifado::bigint "
    "codigo_almoxarifado_origem,\n"
    "       ' '::text id_endereco_origem, pd.codigo_produto::bigint codigo_produto_destino,\n"
    "       le.codigo_almoxarifado::bigint codigo_almoxarifado_destino, ' '::text id_endereco_destino,\n"
    "       count(*)::integer quantidade, sum(le.peso)::numeric peso\n"
    "  from (select distinct op.sequencial_produto from norda_pcp.ordem_producao op\n"
    "         where op.id_tabela_pcp = CAST(:id_reclassificacao AS bigint)) c\n"
    "  join norda_ven.produto po on po.sequencial_produto = c.sequencial_produto\n"
    "  cross join norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.lote_entrada le on le.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
    "       and le.cancelado = 0 and le.especie_movimento = 'PRD'\n"
    "  join norda_ven.produto pd on pd.sequencial_produto = le.sequencial_produto\n"
    " where CAST(:tipo AS text) = 'OP' and i.id_tabela_pcp = CAST(:id_reclassificacao AS bigint)\n"
    "   and po.codigo_produto <> pd.codigo_produto\n"
    " group by po.codigo_produto, pd.codigo_produto, le.codigo_almoxarifado\n"
    "union all\n"
    "select me.codigo_material::bigint, pw.codigo_almoxarifado::bigint, ' '::text, pw.codigo_produto::bigint,\n"
    "       pw.codigo_almoxarifado::bigint, ' '::text, count(*)::integer, sum(me.peso)::numeric\n"
    "  from norda_pcp.ordem_producao op\n"
    "  join norda_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao\n"
    "  join norda_ven.produto pw on pw.sequencial_produto = pd.sequencial_produto\n"
    "  join norda_mat.movimento_estoque me on me.id_pesagem_desossa = pd.id_pesagem_desossa\n"
    "  join norda_mat.tipo_movimentacao tm on tm.codigo_tipo_movimentacao = me.codigo_tipo_movimentacao\n"
    " where CAST(:tipo AS text) = 'EP' and op.id_tabela_pcp = CAST(:id_reclassificacao AS bigint)\n"
    "   and tm.operacao = 'S' and tm.classificacao = 'R' and me.quantidade > 0 and me.peso > 0\n"
    "   and exists (select 1 from norda_ven.composicao c\n"
    "                where c.codigo_material_pai = pw.codigo_material and c.codigo_material_filho = "
    "me.codigo_material)\n"
    "   and me.codigo_material <> pw.codigo_produto\n"
    " group by me.codigo_material, pw.codigo_produto, pw.codigo_almoxarifado\n"
    ") itens\n"
    " order by codigo_produto_origem, codigo_almoxarifado_origem, codigo_produto_destino, codigo_almoxarifado_destino");

}  // namespace

// Only a reference is kept, so the session must outlive this object.
TReclassificacao::TReclassificacao(db::Database& sessao) : sessao_(sessao) {}
TReclassificacao::TReclassificacao() : TReclassificacao(db::Database::alias(QStringLiteral("Data_Base"))) {}

// Two connections are in play: sessao_ supplies the data, including changes the caller has not
// committed, and conexao carries the configuration lookup, the sending and the log. Moving the two
// queries to conexao.Conexao() would hide those pending changes from the document.
QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno) {
    // Resets the flags of an earlier post; each return before the request then reports that
    // nothing was sent.
    envio_ = {};
    try {
        TConexao conexao(sessao_);
        if (!conexao.RecursoHabilitado(kApi, kRecurso)) return QStringLiteral("OK");
        // Checked after the resource, so an unsupported type yields "OK" where the resource is not
        // configured and this text where it is. Without the check, another type would match
        // neither half of the header query and pass as nothing to report.
        if (ATipoReclassificacao != u"OP" && ATipoReclassificacao != u"EP")
            return QStringLiteral("Tipo de reclassificação não suportado: ") + ATipoReclassificacao;

        // Both statements share these parameters, so the header and the items always describe the
        // same order and the same type.
        const db::Params params{{QStringLiteral("id_reclassificacao"), webhooks::chaveNumerica(AId_Reclassificacao)},
                                {QStringLiteral("tipo"), ATipoReclassificacao}};
        const db::Connection& sessao = sessao_.connection();
        const db::Result cabecalho = sessao.exec(kCabecalho, params);
        if (cabecalho.rowCount() == 0) return QStringLiteral("OK");  // nothing to report
        // For "OP", lots are counted and weighed per consumed product, produced product and
        // warehouse. If the order consumed product 100 and has three valid lots of product 200 in
        // warehouse 5 weighing 10, 12 and 8, the result is one item from 100 to 200 with
        // quantidade 3 and peso 30.
        const db::Result itens = sessao.exec(kItens, params);
        // A header can exist without items, for instance when the only produced product equals the
        // consumed one and its rows are filtered out. The throw is caught below and becomes the
        // returned text.
        if (itens.rowCount() == 0)
            throw AppError(QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") +
                           AId_Reclassificacao);

        const QString operacao = TConexao::RetornaOperacao(AOperacao);
        const QString servico = conexao.RetornaNomeServico(kApi, kRecurso);
        // The header columns become the top-level fields; for key 123 of type "OP", documento is
        // "OP123".
        json dados = webhooks::linhaJson(cabecalho, 0);
        // Dereferenced without a test because the row count was checked above.
        dados["itens"] = *webhooks::conjuntoJson(itens);
        const json documento =
            webhooks::envelope(QStringLiteral("Reclassificacao"), operacao, AId_Reclassificacao, std::move(dados));
        int status = 0;
        // From here on a failure counts as an attempted request; the earlier returns and throws
        // leave it false.
        envio_.enviado = true;
        try {
            return conexao.RequestJson(kApi, QStringLiteral("I"), servico, AId_Reclassificacao, documento, status,
                                       AOperacao, AJsonRetorno);
        } catch (const std::exception&) {
            // Copied while conexao is still alive, since unwinding to the outer handlers closes
            // it. The rethrow lets those handlers produce the text.
            envio_.falhouTransporte = conexao.FalhouTransporte();
            throw;
        }
    } catch (const db::DbError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

}  // namespace pp
