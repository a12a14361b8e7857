/*
 * Sends JSON documents to outside systems over HTTP and records each logged attempt in database
 * tables. A TConexao opens its own connection with the session's credentials, so log rows commit
 * there without touching the session's open transaction. A request looks up the system's address,
 * sends the body, tests the answer, writes the log and then returns or raises the result. The log
 * closes earlier open attempts for the same resource, operation and key before adding its row. The
 * lookups between service and resource names fall back to the name they were given when no row
 * matches.
 */
#include "webhooks/Webhooks_API_Conn.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/installation_settings.h"
#include "session/U_NORDA.h"
#include "data/sequencias.h"
#include "platform/transaction.h"
#include "platform/http_client.h"

namespace pp {

namespace {

// Used both to draw the log row's id and to name the sequence in the error raised when the draw
// fails.
const QString kSequenciaLog = QString::fromLatin1(data::sequencias::IntegracaoLog);

const QString kTextoForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Calvetra ERP! Campos esperados: status e message, "
    "por favor verifique!");

// Resource of a system that has an address; the system name matches in part.
const QString kSqlRecursoDaApi = QStringLiteral(
    "select %1\n"
    "  from norda_mat.integracao_recurso ir\n"
    "  join norda_mat.integracao_api ia on ia.id_integracao_api = ir.id_integracao_api\n"
    " where %2\n"
    "   and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')\n"
    "   and ia.url                 is not null\n"
    " order by ir.id_integracao_recurso\n"
    " limit 1");

// The two texts become part of the SQL itself, so callers pass fixed fragments and bind the names
// they search for. Both are filled in by one arg call, so the first fragment is not scanned again
// for markers. With several matches the lowest resource id wins.
QString sqlRecursoDaApi(const QString& coluna, const QString& condicao) {
    return kSqlRecursoDaApi.arg(coluna, condicao);
}

// The error document: three string members, in this order.
QString documentoErro(const QString& mensagem) {
    // The ordered type keeps the members as inserted; the plain json type would sort them and put
    // message before status.
    nlohmann::ordered_json doc;
    doc["errorCode"] = "404";
    doc["status"] = "Erro";
    doc["message"] = mensagem.toStdString();
    // The replace handler swaps invalid UTF-8 for a substitute character. The default handler
    // would throw, and this document is also built while another error is being handled.
    return QString::fromStdString(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Looks only at the first character, in upper case; an empty text or any other letter gives PATCH.
// GravaLog stores this word and also matches earlier attempts by it, so changing a word would cut
// new rows off from the open ones already stored.
QString palavraOperacao(const QString& letra) {
    const QChar c = letra.isEmpty() ? QChar() : letra.at(0);
    if (c == u'I') return QStringLiteral("INCLUSÃO");
    if (c == u'U') return QStringLiteral("ALTERAÇÃO");
    if (c == u'G') return QStringLiteral("CONSULTA");
    if (c == u'D') return QStringLiteral("EXCLUSÃO");
    return QStringLiteral("PATCH");
}

// Method of a request operation letter; empty: no request is sent.
QByteArray metodoHttp(const QString& letra) {
    // An empty text yields a null character, which matches no letter and so gives no method;
    // reading at(0) of an empty string would be out of range.
    const QChar c = letra.isEmpty() ? QChar() : letra.at(0);
    if (c == u'I') return "POST";
    if (c == u'U') return "PUT";
    if (c == u'D') return "DELETE";
    return {};
}

// What a status code means to the log: situacao goes to the attempt's row and ultimaMensagem to
// the resource's row. A resolveIntegracao of 1 marks the attempt as still open, for a later one to
// close; 0 marks it as settled.
struct Desfecho {
    QString situacao;
    QString ultimaMensagem;
    int resolveIntegracao;
};

// Ranges are tested in order and codes outside them fall to the last line: 404 is pending at the
// client, 503 pending at the server, while 422 lies between the ranges and is unknown. Only 200 to
// 299 settles the attempt.
Desfecho desfechoDoStatus(int status) {
    const QString pendencias = QStringLiteral("Integração com pendências");
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), 0};
    if (status >= 300 && status <= 414) return {QStringLiteral("Integração Pendente (Cliente)"), pendencias, 1};
    if (status >= 500 && status <= 511) return {QStringLiteral("Integração Pendente (Servidor)"), pendencias, 1};
    // Not an HTTP status: RequestJson passes this number when the connection was refused and no
    // answer exists.
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"),
                1};
    return {QStringLiteral("ERRO DESCONHECIDO"), pendencias, 1};
}

// A receiver answering with the Portuguese key is read like one answering
// with "message": only the first occurrence, as the receivers send one.
void traduzChaveMensagem(QString& resposta) {
    // The quotes are part of the search, so the word inside a longer text is left alone. For
    // example {"status":"OK","mensagem":"x"} becomes {"status":"OK","message":"x"}, changed in
    // place; without a match the answer stays as it was.
    static const QString de = QStringLiteral("\"mensagem\""), para = QStringLiteral("\"message\"");
    const qsizetype pos = resposta.indexOf(de);
    if (pos >= 0) resposta.replace(pos, de.size(), para);
}

// The checked result of an answer that carries "status" and "message".
QString resultadoVerificado(const QString& resposta) {
    nlohmann::ordered_json doc;
    try {
        // A parse failure is turned into an AppError here, so the text that reaches the log and
        // the caller says the answer was not JSON.
        doc = nlohmann::ordered_json::parse(resposta.toStdString());
    } catch (const nlohmann::json::exception& e) {
        throw AppError(
            QStringLiteral("Resposta do servidor não é um JSON válido: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!doc.is_object()) throw AppError(QStringLiteral("Resposta do servidor não é um objeto JSON."));
    const auto status = doc.find("status");
    // The caller's check only looks for the words somewhere in the text, so the member itself can
    // still be absent, for instance when it is nested deeper. Such an answer goes back unjudged.
    if (status == doc.end()) return resposta;
    // The comparison is exact, so "ok" or a numeric status counts as a refusal. The is_string test
    // must come first, because get<std::string> throws on other types.
    if (status->is_string() && status->get<std::string>() == "OK") return QStringLiteral("OK");
    const auto message = doc.find("message");
    if (message == doc.end()) throw AppError(resposta);
    // A message that is not a string is raised as its JSON text: {"status":"Erro","message":["a"]}
    // gives ["a"].
    throw AppError(message->is_string() ? QString::fromStdString(message->get<std::string>())
                                        : QString::fromStdString(message->dump()));
}

}  // namespace

TConexao::TConexao(db::Database& sessao) : sessao_(sessao) {
    db::ConnectionParams params;
    params.server = sessao.param(QStringLiteral("SERVER NAME"));
    params.user = sessao.param(QStringLiteral("USER NAME"));
    params.password = sessao.param(QStringLiteral("PASSWORD"));
    // The role is always enabled; a missing setting fails the check on the
    // server instead of leaving a session without rights.
    const QString& senhaPapel = InstallationSettings::get().rolePassword;
    params.rolePassword = senhaPapel.isNull() ? QStringLiteral("") : senhaPapel;
    // never waits for ever on a row the session's own open transaction holds
    params.lockTimeoutSeconds = InstallationSettings::get().lockTimeoutSeconds;

    // The documents are written for the session's company: without one (or
    // with a text that is no number) the connection refuses, rather than
    // write them as another company's.
    bool numero = false;
    // Surrounding blanks are accepted, so " 7 " gives 7, while an empty text or "7a" leaves numero
    // false. The check comes before the connection is opened, so a refusal leaves none behind.
    const QString textoEmpresa = sessao.param(QStringLiteral("DEFAULT COMPANY")).trimmed();
    const int empresa = textoEmpresa.toInt(&numero);
    if (!numero)
        throw AppError(QStringLiteral("Empresa padrão da sessão não informada ou inválida (\"%1\"): a conexão de "
                                      "integração não foi aberta.")
                           .arg(textoEmpresa));
    conexao_ = db::Connection::open(params);
    // Must run before any other statement on this connection, since the company is set per
    // connection and the session's own setting does not carry over.
    conexao_->exec(QStringLiteral("SELECT pkg_norda.set_empresa(:empresa)"), {{QStringLiteral("empresa"), empresa}});
}

TConexao::TConexao() : TConexao(db::Database::alias(QStringLiteral("Data_Base"))) {}

TConexao::~TConexao() = default;

// Work done through this reference is outside the session's transaction: it neither sees the
// session's uncommitted rows nor is undone with them.
db::Connection& TConexao::Conexao() const { return *conexao_; }

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso) {
    return ApiRecursoConfigurado(ANomeApi, ANomeRecurso);
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso) {
    // Runs on the session's connection, unlike the reverse lookup, so it also sees resource rows
    // the session has changed but not yet committed.
    const db::Result r = sessao_.connection().exec(
        sqlRecursoDaApi(QStringLiteral("ir.stored_procedure"),
                        QStringLiteral("upper(ir.nome_recurso) = upper(:NomeRecurso)")),
        {{QStringLiteral("NomeRecurso"), ANomeRecurso}, {QStringLiteral("nomeApi"), ANomeApi}});
    return r.rowCount() > 0 ? r.value(0, 0).toString() : ANomeRecurso;
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico) {
    // The reverse of RetornaNomeServico, on the integration connection. GravaLog depends on it to
    // find the resource a service belongs to.
    const db::Result r =
        conexao_->exec(sqlRecursoDaApi(QStringLiteral("ir.nome_recurso"),
                                       QStringLiteral("upper(ir.stored_procedure) = upper(:NomeServico)")),
                       {{QStringLiteral("NomeServico"), AServico}, {QStringLiteral("nomeApi"), ANomeApi}});
    return r.rowCount() > 0 ? r.value(0, 0).toString() : AServico;
}

QString TConexao::RetornaOperacao(const QString& AOperacao) {
    // Compares the whole text, not just its first letter; "U", an empty text and anything else
    // unmatched give update.
    if (AOperacao == u"D") return QStringLiteral("delete");
    if (AOperacao == u"I") return QStringLiteral("insert");
    return QStringLiteral("update");
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const nlohmann::ordered_json& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno) {
    // The same serialized text is sent and logged, so the log shows what the receiver got. Invalid
    // UTF-8 is replaced instead of raising an error before the request.
    const std::string corpo = AJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const QString envio = QString::fromStdString(corpo);

    // The system name must match in full here, apart from case, whereas the resource lookups
    // accept a partial match. A name good enough for those can therefore find no address.
    const db::Result api =
        conexao_->exec(QStringLiteral("select url, usuario, senha from norda_mat.integracao_api\n"
                                      " where upper(nome) = :nome_api order by id_integracao_api limit 1"),
                       {{QStringLiteral("nome_api"), ANomeApi.toUpper()}});
    QString url = api.rowCount() > 0 ? api.value(0, QStringLiteral("url")).toString() : QString();
    // Leaves before anything is sent or logged; AStatusCode and falhouTransporte_ keep the values
    // they had.
    if (url.isEmpty()) return documentoErro(QStringLiteral("URL API não informado."));
    // Keeps the join below from doubling the slash: "base/" and "base" both give "base/servico".
    // Only one trailing slash is removed.
    if (url.endsWith(u'/')) url.chop(1);

    webhooks::HttpRequest pedido;
    pedido.method = metodoHttp(AOperacao);
    pedido.url = url + u'/' + AServico;
    pedido.body = QByteArray::fromStdString(corpo);
    pedido.user = api.value(0, QStringLiteral("usuario")).toString().trimmed();
    pedido.password = api.value(0, QStringLiteral("senha")).toString().trimmed();
    pedido.headers = {
        "Content-Type: application/json",
        "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8",
        "User-Agent: Mozilla/3.0 (compatible; Indy Library)",
    };
    const InstallationSettings& settings = InstallationSettings::get();
    pedido.connectTimeoutSeconds = settings.webhookConnectTimeoutSeconds;
    pedido.timeoutSeconds = settings.webhookTimeoutSeconds;
    pedido.caFile = settings.webhookCaFile;

    // Cleared for each attempt, so a refusal or timeout of an earlier request is not taken for
    // this one's.
    falhouTransporte_ = false;
    QString resposta;
    bool foraDoPadrao = false;
    try {
        if (!pedido.method.isEmpty()) {
            const webhooks::HttpResponse recebido = webhooks::sendHttpRequest(pedido);
            // Set only when an answer arrived. On a transport failure the catch below logs its own
            // status and leaves the caller's variable alone.
            AStatusCode = recebido.status;
            resposta = QString::fromUtf8(recebido.body);
            if (recebido.status < 200 || recebido.status > 299) {
                // An error answer is the caller's result, logged, not raised.
                QString resultado = resposta;
                if (recebido.status == 403 && resultado.trimmed().isEmpty())
                    resultado = documentoErro(QStringLiteral("403 : Permissão negada"));
                GravaLog(AServico, AMetodoLog, resultado, ANomeApi, resultado, envio, Aid_integracao, AStatusCode);
                return resultado;
            }
        }
        // Must precede the check below, which would otherwise reject an answer that uses the
        // Portuguese key.
        traduzChaveMensagem(resposta);
        if (!resposta.contains(QStringLiteral("status")) || !resposta.contains(QStringLiteral("message"))) {
            // Tells the catch below that an answer was received, so that it logs the raw text
            // instead of an error document.
            foraDoPadrao = true;
            throw AppError(kTextoForaDoPadrao);
        }
        GravaLog(AServico, AMetodoLog, resposta, ANomeApi, resposta, envio, Aid_integracao, AStatusCode);
        // Only "N" asks for the answer to be judged. A refusal raised there comes after the row
        // above was written and lands in the catch, which logs a second row with status 404.
        if (AJsonRetorno != u"N") return resposta;
        return resultadoVerificado(resposta);
    } catch (const std::exception& e) {
        const QString texto = QString::fromUtf8(e.what());
        const auto* transporte = dynamic_cast<const webhooks::HttpTransportError*>(&e);
        const int status =
            transporte && transporte->kind() == webhooks::HttpTransportError::Kind::Refused ? 10061 : 404;
        // The exception is rethrown below as a plain AppError, which loses its kind; this flag
        // keeps the fact that the server refused or timed out. Other transport failures leave it
        // false.
        falhouTransporte_ = transporte && (transporte->kind() == webhooks::HttpTransportError::Kind::Refused ||
                                           transporte->kind() == webhooks::HttpTransportError::Kind::TimedOut);
        const QString resultado = foraDoPadrao ? resposta : documentoErro(texto);
        // For an answer outside the expected format the message is the explanation and the JSON is
        // what was received; for other failures the error document fills both.
        GravaLog(AServico, AMetodoLog, foraDoPadrao ? texto : resultado, ANomeApi, resultado, envio, Aid_integracao,
                 status);
        throw AppError(texto);
    }
}

void TConexao::GravaLog(const QString& AServico, const QString& AMetodoLog, const QString& AMensagem,
                        const QString& ANomeApi, const QString& AJsonRetorno, const QString& AJsonEnvio,
                        const QString& AChave, int AStatusCode) {
    const QString identificador = palavraOperacao(AMetodoLog);
    const Desfecho desfecho = desfechoDoStatus(AStatusCode);
    // Only a null message is replaced by the answer; an empty one that is not null is stored as
    // empty.
    const QString mensagem = AMensagem.isNull() ? AJsonRetorno : AMensagem;

    const db::Result recurso =
        conexao_->exec(QStringLiteral("select r.id_integracao_recurso from norda_mat.integracao_recurso r\n"
                                      " where upper(r.nome_recurso) = upper( :nome_recurso )\n"
                                      "   and upper(r.stored_procedure) like ('%'||upper(:stored_procedure)||'%')\n"
                                      " order by r.id_integracao_recurso limit 1"),
                       {{QStringLiteral("nome_recurso"), RetornaNomeRecurso(ANomeApi, AServico)},
                        {QStringLiteral("stored_procedure"), AServico.toUpper()}});
    // A service without a registered resource leaves no log and raises nothing, so the request's
    // result still reaches the caller.
    if (recurso.rowCount() == 0) return;
    const QVariant idRecurso = recurso.value(0, 0);

    // drawn on the integration connection: nothing of the log touches the
    // session's transaction
    QVariant novoId;
    // Drawn before the transaction because both writes need the id. A sequence value is not given
    // back on rollback, so a failed write leaves a gap in the ids.
    try {
        novoId = conexao_->scalar(QStringLiteral("SELECT nextval(CAST(:seq AS regclass))"),
                                  {{QStringLiteral("seq"), kSequenciaLog}});
    } catch (const db::DbError&) {
        throw AppError(QStringLiteral("Sequence ") + kSequenciaLog + QStringLiteral(" não existe!"));
    }

    // The writes below go together, so that an earlier attempt never points
    // to a row that was not written. They commit here, on the integration
    // connection, whatever becomes of the session's transaction.
    db::TransactionScope escopo(*conexao_);

    // Closes open attempts whatever the new outcome, so at most the newest stays open. If 41
    // failed and 42 fails too, 41 points to 42 and 42 is stored open; when 43 succeeds, 42 points
    // to 43 and nothing is left open.
    const db::Result resolvidos =
        conexao_->exec(QStringLiteral("update norda_mat.integracao_log\n"
                                      "   set id_resolve_integracao = :novo_id, resolve_integracao = 0\n"
                                      " where id_integracao_recurso = :id_recurso\n"
                                      "   and identificador = :identificador\n"
                                      "   and chave = :chave\n"
                                      "   and resolve_integracao = 1\n"
                                      "   and id_integracao_log < :novo_id"),
                       {{QStringLiteral("novo_id"), novoId},
                        {QStringLiteral("id_recurso"), idRecurso},
                        {QStringLiteral("identificador"), identificador},
                        {QStringLiteral("chave"), AChave}});

    conexao_->exec(QStringLiteral("insert into norda_mat.integracao_log\n"
                                  "  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,\n"
                                  "   situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)\n"
                                  "values (:id, :id_recurso, :agora, :identificador, :chave,\n"
                                  "        :situacao, :json_envio, :json_retorno, :mensagem, :resolve)"),
                   {{QStringLiteral("id"), novoId},
                    {QStringLiteral("id_recurso"), idRecurso},
                    {QStringLiteral("agora"), QDateTime::currentDateTime()},
                    {QStringLiteral("identificador"), identificador},
                    {QStringLiteral("chave"), AChave},
                    {QStringLiteral("situacao"), desfecho.situacao},
                    {QStringLiteral("json_envio"), AJsonEnvio},
                    {QStringLiteral("json_retorno"), AJsonRetorno},
                    {QStringLiteral("mensagem"), mensagem},
                    {QStringLiteral("resolve"), desfecho.resolveIntegracao}});

    // Only an attempt that closed no earlier one moves the resource's pointer and last message;
    // one that followed an open attempt leaves them as they were.
    if (resolvidos.affectedRows() == 0) {
        conexao_->exec(
            QStringLiteral("update norda_mat.integracao_recurso\n"
                           "   set ponteiro_integracao = :ponteiro, ultima_mensagem = :ultima_mensagem\n"
                           " where id_integracao_recurso = :id_recurso"),
            {{QStringLiteral("ponteiro"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))},
             {QStringLiteral("ultima_mensagem"), desfecho.ultimaMensagem},
             {QStringLiteral("id_recurso"), idRecurso}});
    }
    // A statement that throws above skips this commit, so closed attempts and the new row are not
    // committed one without the other.
    escopo.commit();
}

}  // namespace pp
