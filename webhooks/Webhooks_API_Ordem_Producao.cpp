/*
 * Builds the JSON document of one production order and posts it to the webhook receiver.
 * Post_Ordem_Producao opens a TConexao, checks that the resource is configured, and has Dados read
 * the order on that same integration connection before wrapping and sending the result. The first
 * query in Dados both proves that the order has a document and supplies the process type that
 * selects branches in the later ones. Failures inside the post, including opening the connection,
 * come back as text, while envio_ records whether a request was attempted.
 */
#include "webhooks/Webhooks_API_Ordem_Producao.h"

#include <map>
#include <vector>

#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "webhooks/Webhooks_API_Conn.h"
#include "webhooks/ordem_producao_sql.h"
#include "webhooks/resultado_json.h"

namespace pp {

namespace {

using json = nlohmann::ordered_json;
namespace sql = webhooks::ordem_producao_sql;

const QString kApi = QStringLiteral("CalvetraWebhooks");
const QString kRecurso = QStringLiteral("OrdemProducao");

// Prefers the database error's own message() over what(); other exceptions are read as UTF-8.
QString textoDoErro(const std::exception& e) {
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

TOrdem_Producao::TOrdem_Producao(db::Database& sessao) : sessao_(sessao) {}
TOrdem_Producao::TOrdem_Producao() : TOrdem_Producao(db::Database::alias(QStringLiteral("Data_Base"))) {}

// Keys keep their insertion order because json is ordered_json, so the order of the queries here
// is also the order of the sections in the document.
json TOrdem_Producao::Dados(const db::Connection& conexao, const QString& chave) {
    const db::Params ordem{{QStringLiteral("ID_TABELA_PCP"), webhooks::chaveNumerica(chave)}};
    const db::Result dadosOrdem = conexao.exec(sql::DadosOrdemProducao(), ordem);
    if (dadosOrdem.rowCount() == 0) throw AppError(QStringLiteral("Não foi localizado a Ordem de Produção ") + chave);

    json dados = webhooks::linhaJson(dadosOrdem, 0);
    // Dropped from the document only; the value is still taken from the result row below as the
    // TIPO_PROCESSO parameter.
    dados.erase("tipo_processo");
    const db::Params params{{QStringLiteral("ID_TABELA_PCP"), webhooks::chaveNumerica(chave)},
                            {QStringLiteral("TIPO_PROCESSO"), dadosOrdem.value(0, QStringLiteral("tipo_processo"))}};

    // When conjuntoJson gives no value, the section's key is left out; the same holds for the
    // other optional sections.
    if (auto materia = webhooks::conjuntoJson(conexao.exec(sql::MateriaPrima(), params)))
        dados["materia_prima"] = std::move(*materia);
    if (auto gerais = webhooks::conjuntoJson(conexao.exec(sql::InsumosGerais(), ordem)))
        dados["insumos_gerais"] = std::move(*gerais);

    const db::Result produtos = conexao.exec(sql::Produtos(), params);
    if (produtos.rowCount() > 0) {
        // The consumed inputs of every product in one statement, handed to
        // each product row by its sequencial_produto.
        const db::Result insumos = conexao.exec(sql::InsumosProdutos(), ordem);
        // Rows for products 7, 7 and 9 become two lists: two inputs under 7 and one under 9.
        std::map<long long, json> insumosPorProduto;
        if (insumos.rowCount() > 0) {
            const json linhas = *webhooks::conjuntoJson(insumos);
            for (int i = 0; i < insumos.rowCount(); ++i) {
                json linha = linhas[static_cast<size_t>(i)];
                const long long produto = linha["sequencial_produto"].get<long long>();
                linha.erase("sequencial_produto");
                auto& lista = insumosPorProduto[produto];
                if (lista.is_null()) lista = json::array();
                lista.push_back(std::move(linha));
            }
        }
        json linhas = *webhooks::conjuntoJson(produtos);
        for (json& linha : linhas) {
            const long long produto = linha["sequencial_produto"].get<long long>();
            linha.erase("sequencial_produto");
            const auto achado = insumosPorProduto.find(produto);
            // Copied, not moved: a product has one row per warehouse, so the same list may be
            // needed again.
            if (achado != insumosPorProduto.end()) linha["insumos_produto"] = achado->second;
        }
        dados["produtos"] = std::move(linhas);
    }

    if (auto consumo = webhooks::conjuntoJson(conexao.exec(sql::ConsumoConsolidado(), params)))
        dados["consumo_consolidado"] = std::move(*consumo);
    return dados;
}

QString TOrdem_Producao::Post_Ordem_Producao(const QString& AId_tabela_pcp, const QString& AOperacao,
                                             const QString& AJsonRetorno) {
    // Cleared first, so an early return does not show the previous document's flags.
    envio_ = {};
    try {
        TConexao conexao(sessao_);
        if (!conexao.RecursoHabilitado(kApi, kRecurso)) return QStringLiteral("OK");
        const QString operacao = TConexao::RetornaOperacao(AOperacao);
        const QString servico = conexao.RetornaNomeServico(kApi, kRecurso);
        const json documento = webhooks::envelope(QStringLiteral("OP"), operacao, AId_tabela_pcp,
                                                  Dados(conexao.Conexao(), AId_tabela_pcp));
        int status = 0;
        // Set after the document is built, so a failure in Dados leaves it false, and before the
        // request, so a failed request still counts as attempted.
        envio_.enviado = true;
        try {
            // Always a POST; the log names the operation the document reports.
            return conexao.RequestJson(kApi, QStringLiteral("I"), servico, AId_tabela_pcp, documento, status, AOperacao,
                                       AJsonRetorno);
        } catch (const std::exception&) {
            // Must be read here: conexao is destroyed before the outer handler runs.
            envio_.falhouTransporte = conexao.FalhouTransporte();
            throw;
        }
    } catch (const std::exception& e) {
        return textoDoErro(e);
    }
}

}  // namespace pp
