#pragma once
// Resending the webhook deliveries that are still open in the request log
// (resolve_integracao = 1) of the "OrdemProducao" and "Reclassificacao"
// resources. Each open attempt gets a decision from what the order is now:
// a closing ("INCLUSÃO") is sent again only while the order (or its latest
// closure) is closed, a reopening ("EXCLUSÃO") only while it is open; the
// document is built again from the current data and its new log row
// resolves the attempt. Attempts go one at a time in log order, each under
// an advisory lock so that two users cannot send the same one twice; a
// receiver that refuses the connection or does not answer stops the run.
#include <QDateTime>
#include <QString>
#include <vector>

namespace pp::db {
class Database;
}

namespace pp::webhooks {

enum class AcaoReenvio { Reenviar, Obsoleta, Ignorar };

enum class MotivoReenvio {
    Nenhum,
    OrdemNaoFechada,        // a closing whose order is open again
    OrdemFechada,           // a reopening whose order is closed again
    RecursoNaoConfigurado,  // the resource's system has no address
    OperacaoNaoReenviavel,  // neither a closing nor a reopening
    ChaveNaoNumerica,
    OrdemNaoEncontrada,
};

struct TentativaAberta {
    long long idLog = 0;
    QDateTime data;
    QString recurso;        // "OrdemProducao" or "Reclassificacao"
    QString identificador;  // "INCLUSÃO", "EXCLUSÃO", ...
    QString chave;          // the order number as logged
    QString situacao;       // outcome of the attempt
    QString mensagem;
    AcaoReenvio acao = AcaoReenvio::Ignorar;
    MotivoReenvio motivo = MotivoReenvio::Nenhum;
    QString tipoReclassificacao;  // "OP" for a reclassification order, else "EP"
};

enum class DesfechoReenvio {
    Enviada,      // delivered; the attempt is resolved
    Falhou,       // sent and refused, or not built: the text says why
    NadaAEnviar,  // the document has nothing to report now; the attempt stays open
    Obsoleta,     // left untouched (motivo)
    Ignorada,     // left untouched (motivo)
    JaResolvida,  // resolved by someone else meanwhile
    EmAndamento,  // another session is sending it right now
    NaoTentada,   // the run stopped before it
};

struct ResultadoReenvio {
    long long idLog = 0;
    DesfechoReenvio desfecho = DesfechoReenvio::NaoTentada;
    MotivoReenvio motivo = MotivoReenvio::Nenhum;
    QString texto;  // the delivery's result text when it was sent or failed
};

class ReenvioIntegracoes {
public:
    explicit ReenvioIntegracoes(db::Database& sessao);

    // The open attempts of both resources in log order, with their decision.
    std::vector<TentativaAberta> TentativasAbertas() const;

    // Resends the chosen attempts (log ids) in log order, each decided
    // again under its lock; one result per id, in that order.
    std::vector<ResultadoReenvio> Reenvia(std::vector<long long> ids) const;

    // True when either resource is configured for a system with an address.
    bool AlgumRecursoConfigurado() const;

private:
    std::vector<TentativaAberta> le(const std::vector<long long>* ids) const;
    db::Database& sessao_;
};

}  // namespace pp::webhooks
