#pragma once
// The production order document ("OP"): what an order consumed and
// produced, read on the integration connection (so it is the order as last
// committed) and posted to the "OrdemProducao" resource of the webhook
// system. One instance per document, as the integration connection.
#include <QString>
#include <nlohmann/json.hpp>

namespace pp {

namespace db {
class Connection;
class Database;
}  // namespace db

// What the last Post did besides its result text.
struct EnvioWebhook {
    bool enviado = false;           // a request was attempted (and logged)
    bool falhouTransporte = false;  // refused or timed out: the receiver is not there
};

class TOrdem_Producao {
public:
    // The session whose parameters open the integration connection.
    explicit TOrdem_Producao(db::Database& sessao);
    TOrdem_Producao();  // on "Data_Base"

    // Builds the document of order AId_tabela_pcp and posts it; AOperacao
    // "I" (closing) or "D" (reopening) names the log's operation. "OK" when
    // delivered or when the resource is not configured; otherwise the
    // failure's text. Never throws for an ordinary failure.
    QString Post_Ordem_Producao(const QString& AId_tabela_pcp, const QString& AOperacao,
                                const QString& AJsonRetorno = QStringLiteral("N"));

    const EnvioWebhook& UltimoEnvio() const { return envio_; }

    // The document body ("dados") of an order read on `conexao`; throws
    // AppError "Não foi localizado a Ordem de Produção " + key when the
    // order has no document (missing, 'E' line, reclassification).
    static nlohmann::ordered_json Dados(const db::Connection& conexao, const QString& chave);

private:
    db::Database& sessao_;
    EnvioWebhook envio_;
};

}  // namespace pp
