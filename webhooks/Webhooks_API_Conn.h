#pragma once
// The integration connection: a database session of its own, opened from the
// host's session parameters, that sends JSON documents to the webhook
// receiver configured in norda_mat.integracao_api / integracao_recurso and
// logs every attempt in norda_mat.integracao_log. Its writes commit at once,
// so the log survives a rollback of the operation that sent the document.
// One instance per document; the connection closes with the instance.
#include <QString>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace pp {

namespace db {
class Connection;
class Database;
}  // namespace db

class TConexao {
public:
    // Opens the integration connection from the parameters of `sessao`
    // ("SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY") and enables
    // the rights role with the installation's role password.
    explicit TConexao(db::Database& sessao);
    // The same on the session component "Data_Base".
    TConexao();
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // The resource is configured for a system (name matched in part) that has
    // an address. Runs on the session connection.
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    // The service path segment of the resource; the resource name itself when
    // there is none.
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    // "delete" for "D", "insert" for "I", "update" for anything else.
    static QString RetornaOperacao(const QString& AOperacao);

    // Sends AJson to the system's address + "/" + AServico with the method of
    // AOperacao's letter (I POST, U PUT, D DELETE, anything else sends
    // nothing), logs the attempt under the operation word of AMetodoLog and
    // returns the result text: the answer, or "OK" when AJsonRetorno is "N"
    // and the answer's status is "OK", or an error document. HTTP error
    // answers come back as the result; transport failures, non-standard
    // answers and a status other than "OK" are logged and thrown as AppError.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const nlohmann::ordered_json& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

    // The integration connection, for the document queries that must read
    // what is committed.
    db::Connection& Conexao() const;

    // The last RequestJson failed without an answer because the receiver
    // refused the connection or did not answer in time.
    bool FalhouTransporte() const { return falhouTransporte_; }

private:
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
    void GravaLog(const QString& AServico, const QString& AMetodoLog, const QString& AMensagem, const QString& ANomeApi,
                  const QString& AJsonRetorno, const QString& AJsonEnvio, const QString& AChave, int AStatusCode);

    db::Database& sessao_;
    std::shared_ptr<db::Connection> conexao_;
    bool falhouTransporte_ = false;
};

}  // namespace pp
