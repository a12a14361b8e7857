/*
 * Drives TConexao::RequestJson against local receivers and checks what the caller gets, what went
 * over the wire and what was written to the log and the resource row. Tests store the system's
 * address with configure, send with envia and read back through admin. RequestJson sends first and
 * logs afterwards, on a connection of its own, so the log does not follow the session's
 * transaction. A later log row closes an earlier open one of the same key and operation, which is
 * why cases that share a test clear the tables or change the key.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/installation_settings.h"
#include "support/test_database.h"
#include "webhooks/Webhooks_API_Conn.h"
#include "webhooks/local_receiver.h"
#include "webhooks/test_certificate.h"

using namespace pp;
using test::LocalReceiver;
using json = nlohmann::ordered_json;

namespace {

const QString kApi = QStringLiteral("CalvetraWebhooks");
const QString kServico = QStringLiteral("ordem-producao");
const QString kUsuario = QStringLiteral("integrador");
// A text unlikely to occur by chance, since PasswordNeverReachesTheLogOrAnErrorText searches the
// collected texts for it.
const QString kSenha = QStringLiteral("Receptor#Senha-91x");
// Raised when an answer has neither status nor message, and also when the operation letter led to
// no request at all.
const QString kForaDoPadrao = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Calvetra ERP! Campos esperados: status e message, "
    "por favor verifique!");
const std::string kAceito = R"({"status":"OK","message":"Recebido"})";

// Builds the error document in the member order the tests expect. The message is dumped as a JSON
// string, so quotes and line breaks in it are escaped. errorCode is 404 whatever the HTTP status:
// a 403 without a body gives errorCode 404 and the message "403 : Permissão negada".
QString documentoErro(const QString& mensagem) {
    return QStringLiteral(R"({"errorCode":"404","status":"Erro","message":)") +
           QString::fromStdString(json(mensagem.toStdString()).dump()) + u'}';
}

// One row of the log, filled by position in logRows, so the fields must keep the order of that
// query. resolve is 1 while the attempt is open and 0 once closed; idResolve names the later row
// that closed it and is null when the attempt succeeded by itself.
struct LinhaLog {
    long long id = 0;
    QString identificador, chave, situacao, envio, retorno, mensagem;
    int resolve = -1;
    QVariant idResolve;
    QDateTime momento;
};

// ponteiro is a date and time kept as text. An attempt that replaces an open one leaves both
// fields as they were, as LaterAttemptsResolveEarlierOpenOnesOfTheSameKeyAndOperation shows.
struct Recurso {
    QString ponteiro;
    QString ultimaMensagem;
};

// GoogleTest builds a new fixture object for each test, so each has its own testDb member. admin
// sets up and reads back, while session is the one handed to TConexao.
class ConexaoTest : public ::testing::Test {
protected:
    test::TestDb testDb;
    db::ConnectionPtr admin = testDb.admin();
    db::Database session{QStringLiteral("Data_Base")};
    // Taken while the fixture is built, before SetUp replaces the settings, so TearDown can put
    // them back for the tests that follow in the same process.
    InstallationSettings previous = InstallationSettings::get();

    void SetUp() override {
        InstallationSettings s;
        s.rolePassword = test::ClusterSettings::get().rolePassword;
        // Ample for a receiver on the same machine; the timeout test shortens both with
        // setTimeouts.
        s.webhookConnectTimeoutSeconds = 5;
        s.webhookTimeoutSeconds = 10;
        InstallationSettings::set(s);
        setSessionParams(1);
    }
    void TearDown() override { InstallationSettings::set(previous); }

    void setSessionParams(int company) {
        // The old connection goes before the parameters change, and a new one is attached after.
        // The integration connection takes its login and company from these lines, so they must be
        // complete before a TConexao is made.
        session.detach();
        session.setParams({QStringLiteral("LANGUAGE=1"), QStringLiteral("SERVER NAME=") + testDb.serverName(),
                           QStringLiteral("USER NAME=PLANEJADOR"),
                           QStringLiteral("PASSWORD=") + test::ClusterSettings::get().password("PLANEJADOR"),
                           QStringLiteral("DEFAULT COMPANY=%1").arg(company)});
        session.attach(testDb.connect());
    }

    // Starts from the current settings so that the role password stored in SetUp survives. An
    // empty caFile leaves the decision about certificates to the system's authorities.
    void setTimeouts(int connectSeconds, int totalSeconds, const QString& caFile = QString()) {
        InstallationSettings s = InstallationSettings::get();
        s.webhookConnectTimeoutSeconds = connectSeconds;
        s.webhookTimeoutSeconds = totalSeconds;
        s.webhookCaFile = caFile;
        InstallationSettings::set(s);
    }

    // The system with its address and the "OrdemProducao" resource.
    void configure(const QVariant& url) {
        // User and password are stored with blanks around them on purpose: the Authorization
        // header must come from the trimmed values.
        admin->exec(
            "insert into norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
            " values (1, :nome, :url, :usuario, :senha)",
            {{"nome", kApi}, {"url", url}, {"usuario", "  " + kUsuario + " "}, {"senha", kSenha + "  "}});
        // Id 10 is the row that logRows and recurso filter by. stored_procedure holds the service
        // name by which RequestJson finds the resource to log under.
        admin->exec(
            "insert into norda_mat.integracao_recurso"
            " (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
            " values (10, 1, 'OrdemProducao', :servico)",
            {{"servico", kServico}});
    }
    // Receivers give their address as std::string; the QVariant form stays available for storing a
    // null address.
    void configure(const std::string& url) { configure(QVariant(QString::fromStdString(url))); }

    std::vector<LinhaLog> logRows() const {
        // Ordered by id, so the first element is the oldest attempt and back() the latest.
        const auto r = admin->exec(
            "select id_integracao_log, identificador, chave, situacao, json_envio, json_retorno,"
            " mensagem_retorno, resolve_integracao, id_resolve_integracao, timestamp_log"
            " from norda_mat.integracao_log where id_integracao_recurso = 10 order by id_integracao_log");
        std::vector<LinhaLog> rows;
        for (int i = 0; i < r.rowCount(); ++i)
            rows.push_back({r.value(i, 0).toLongLong(), r.value(i, 1).toString(), r.value(i, 2).toString(),
                            r.value(i, 3).toString(), r.value(i, 4).toString(), r.value(i, 5).toString(),
                            r.value(i, 6).toString(), r.value(i, 7).toInt(), r.value(i, 8),
                            r.value(i, 9).toDateTime()});
        return rows;
    }

    Recurso recurso() const {
        const auto r = admin->exec(
            "select ponteiro_integracao, ultima_mensagem from norda_mat.integracao_recurso"
            " where id_integracao_recurso = 10");
        return {r.value(0, 0).toString(), r.value(0, 1).toString()};
    }

    // Puts recognisable old values in place, so that a test can tell an untouched row from one
    // written again.
    void setPointer(const QString& ponteiro, const QString& mensagem) {
        admin->exec(
            "update norda_mat.integracao_recurso set ponteiro_integracao = :p,"
            " ultima_mensagem = :m where id_integracao_recurso = 10",
            {{"p", ponteiro}, {"m", mensagem}});
    }

    static json documento(const QString& chave = QStringLiteral("1234")) {
        // ordered_json keeps the members as inserted, which lets the tests compare the body
        // received with documento().dump() as text.
        json doc;
        doc["documento"] = "OP";
        doc["operacao"] = "insert";
        doc["id_integracao"] = chave.toLongLong();
        doc["dados"] = json::object({{"descricao", "Linguiça defumada"}});
        return doc;
    }

    // RequestJson as the order document calls it; the error text when it raises.
    struct Envio {
        // Stays null when RequestJson raises, and erro stays empty when it returns. status keeps
        // its -1 when no HTTP answer arrived.
        QString resultado;
        std::optional<QString> erro;
        int status = -1;
    };
    Envio envia(const QString& chave = QStringLiteral("1234"), const QString& operacao = QStringLiteral("I"),
                const QString& metodoLog = QStringLiteral("I"), const QString& retorno = QStringLiteral("N"),
                const QString& servico = kServico) {
        // Opened outside the try, so a failure to connect ends the test instead of passing for an
        // error of RequestJson.
        TConexao conexao(session);
        Envio e;
        try {
            // e.status is filled by reference, so it is known even when the call raises
            // afterwards, as with a 200 whose content has the wrong form.
            e.resultado =
                conexao.RequestJson(kApi, operacao, servico, chave, documento(chave), e.status, metodoLog, retorno);
        } catch (const AppError& err) {
            e.erro = err.text();
        }
        return e;
    }
};

// A failed ASSERT leaves just this helper, not the calling test. The five seconds cover the time
// between writing the pointer and reading it here.
void expectPointerIsNow(const Recurso& r) {
    static const QRegularExpression formato(QStringLiteral(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)"));
    ASSERT_TRUE(formato.match(r.ponteiro).hasMatch()) << r.ponteiro.toStdString();
    // Read as local time and compared with the local clock, so the pointer has to be written in
    // local time too.
    const QDateTime quando = QDateTime::fromString(r.ponteiro, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    EXPECT_LE(qAbs(quando.secsTo(QDateTime::currentDateTime())), 5);
}

}  // namespace

TEST_F(ConexaoTest, DeliveredDocumentIsSentOnceWithItsHeadersAndLogged) {
    LocalReceiver receiver(LocalReceiver::answer(200, kAceito));
    configure(receiver.url() + "/");  // one slash between address and service
    const Envio e = envia();

    ASSERT_FALSE(e.erro) << e.erro->toStdString();
    EXPECT_EQ(e.resultado, "OK");
    EXPECT_EQ(e.status, 200);

    const auto pedidos = receiver.requests();
    ASSERT_EQ(pedidos.size(), 1u);
    const auto& p = pedidos[0];
    EXPECT_EQ(p.method, "POST");
    EXPECT_EQ(p.path, "/ordem-producao");
    EXPECT_EQ(p.body, documento().dump());
    EXPECT_EQ(json::parse(p.body)["dados"]["descricao"], "Linguiça defumada") << "UTF-8 body";
    EXPECT_EQ(p.header("Content-Type"), "application/json");
    EXPECT_EQ(p.header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(p.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    const std::string credenciais = (kUsuario + ":" + kSenha).toStdString();
    EXPECT_EQ(p.header("Authorization"), "Basic " + QByteArray::fromStdString(credenciais).toBase64().toStdString())
        << "blanks around the stored user and password are removed";

    const auto log = logRows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].identificador, "INCLUSÃO");
    EXPECT_EQ(log[0].chave, "1234");
    EXPECT_EQ(log[0].situacao, "Integração Concluida");
    EXPECT_EQ(log[0].envio.toStdString(), documento().dump());
    EXPECT_EQ(log[0].retorno.toStdString(), kAceito);
    // On success both columns hold the raw answer; when the answer has the wrong form they differ,
    // with the reason in mensagem.
    EXPECT_EQ(log[0].mensagem.toStdString(), kAceito);
    // Closed on its own, so no later row is named as having resolved it.
    EXPECT_EQ(log[0].resolve, 0);
    EXPECT_TRUE(log[0].idResolve.isNull());
    EXPECT_LE(qAbs(log[0].momento.secsTo(QDateTime::currentDateTime())), 5);

    const Recurso r = recurso();
    expectPointerIsNow(r);
    EXPECT_EQ(r.ultimaMensagem, "Integração OK");
}

TEST_F(ConexaoTest, OperationLettersChooseTheMethodAndTheLoggedOperation) {
    struct Caso {
        QString operacao, metodoLog;
        std::string metodo;  // empty: nothing is sent
        QString identificador;
    };
    // G and X lead to no request, yet each gets a row in the log, CONSULTA for G and PATCH for X.
    const Caso casos[] = {
        {"I", "I", "POST", "INCLUSÃO"},   {"U", "U", "PUT", "ALTERAÇÃO"},
        {"D", "D", "DELETE", "EXCLUSÃO"}, {"I", "D", "POST", "EXCLUSÃO"},  // the order document always posts
        {"G", "G", "", "CONSULTA"},       {"X", "X", "", "PATCH"},
    };
    LocalReceiver receiver(LocalReceiver::answer(200, kAceito));
    configure(receiver.url());
    // A new key for each case, 1 to 6, so no attempt closes one of an earlier case.
    int chave = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao.toStdString() + "/" + c.metodoLog.toStdString());
        // The receiver is shared by the cases, so its count is compared with the one before the
        // call.
        const size_t antes = receiver.requests().size();
        const QString key = QString::number(chave++);
        const Envio e = envia(key, c.operacao, c.metodoLog);
        const auto log = logRows();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().identificador, c.identificador);
        EXPECT_EQ(log.back().chave, key);
        if (c.metodo.empty()) {
            EXPECT_EQ(receiver.requests().size(), antes);
            EXPECT_EQ(e.erro, kForaDoPadrao) << "no answer is not a standard answer";
            EXPECT_EQ(log.back().situacao, "Integração Pendente (Cliente)");
        } else {
            ASSERT_EQ(receiver.requests().size(), antes + 1);
            EXPECT_EQ(receiver.requests().back().method, c.metodo);
            EXPECT_EQ(receiver.requests().back().body, documento(key).dump()) << "body sent with every method";
            EXPECT_EQ(e.resultado, "OK");
        }
    }
}

TEST_F(ConexaoTest, AnswersWithStatusAndMessageAreCheckedWhenAsked) {
    struct Caso {
        std::string resposta;
        QString retorno;
        QString resultado;            // when not raised
        std::optional<QString> erro;  // when raised
    };
    // With N a status of OK gives just OK, and a status of Erro raises the message. With S the
    // document comes back without raising, even for Erro, and mensagem is renamed to message in
    // its place. The fourth answer has no status member, only that word as a value; it still
    // passes the form check and is returned as it came.
    const Caso casos[] = {
        {R"({"mensagem":"x","status":"OK"})", "N", "OK", {}},
        {R"({"mensagem":"x","status":"OK"})", "S", R"({"message":"x","status":"OK"})", {}},
        {R"({"status":"Erro","message":"Produto 12 sem cadastro"})",
         "S",
         R"({"status":"Erro","message":"Produto 12 sem cadastro"})",
         {}},
        {R"({"x":"status","message":"sem membro"})", "N", R"({"x":"status","message":"sem membro"})", {}},
        {R"({"status":"Erro","mensagem":"Produto 12 sem cadastro"})", "N", {}, "Produto 12 sem cadastro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta + " " + c.retorno.toStdString());
        // Emptied so that configure can insert the system and the resource under the same ids
        // again and logRows shows this case alone.
        admin->execScript(
            "delete from norda_mat.integracao_log; delete from norda_mat.integracao_recurso;"
            " delete from norda_mat.integracao_api");
        LocalReceiver receiver(LocalReceiver::answer(200, c.resposta));
        configure(receiver.url());
        const Envio e = envia(QStringLiteral("77"), QStringLiteral("I"), QStringLiteral("I"), c.retorno);
        EXPECT_EQ(e.status, 200);
        const auto log = logRows();
        ASSERT_FALSE(log.empty());
        // The HTTP exchange succeeded, and its row says so even when the content is a refusal.
        EXPECT_EQ(log[0].situacao, "Integração Concluida");
        if (c.erro) {
            EXPECT_EQ(e.erro, c.erro);
            // The refusal is logged after the exchange itself, as still open.
            ASSERT_EQ(log.size(), 2u);
            EXPECT_EQ(log[1].situacao, "Integração Pendente (Cliente)");
            EXPECT_EQ(log[1].retorno, documentoErro(*c.erro));
            EXPECT_EQ(log[1].mensagem, documentoErro(*c.erro));
            EXPECT_EQ(log[1].resolve, 1);
            // The resource shows the refusal, although the row of the exchange counts as
            // concluded.
            EXPECT_EQ(recurso().ultimaMensagem, "Integração com pendências");
        } else {
            ASSERT_FALSE(e.erro) << e.erro->toStdString();
            EXPECT_EQ(e.resultado, c.resultado);
            ASSERT_EQ(log.size(), 1u);
        }
    }
}

TEST_F(ConexaoTest, AnswerWithoutStatusAndMessageIsLoggedAsPendingAndRaised) {
    const std::string resposta = R"({"recebido":true})";
    LocalReceiver receiver(LocalReceiver::answer(200, resposta));
    configure(receiver.url());
    const Envio e = envia();

    // Raised although HTTP gave 200: the form of the answer counts as well as its status.
    EXPECT_EQ(e.erro, kForaDoPadrao);
    EXPECT_EQ(e.status, 200);
    const auto log = logRows();
    // One row, unlike a refusal in the expected form, which gets a second one.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(log[0].retorno.toStdString(), resposta);
    // retorno keeps what arrived, mensagem the reason why it was not accepted.
    EXPECT_EQ(log[0].mensagem, kForaDoPadrao);
    EXPECT_EQ(log[0].resolve, 1);
    EXPECT_EQ(recurso().ultimaMensagem, "Integração com pendências");
    expectPointerIsNow(recurso());
}

TEST_F(ConexaoTest, HttpErrorAnswersAreReturnedAndLoggedWithoutRaising) {
    struct Caso {
        int status;
        std::string corpo;
        QString resultado;
        QString situacao;
    };
    // The HTTP status gives situacao: 302, 401, 403 and 414 fall to the client, 500 and 511 to the
    // server, while 450 and 512 are unknown. A 403 whose body is empty or blank gets a text of its
    // own, but one with a body keeps it, and an empty 401 stays empty.
    const Caso casos[] = {
        {403, "", documentoErro("403 : Permissão negada"), "Integração Pendente (Cliente)"},
        {403, "  \n", documentoErro("403 : Permissão negada"), "Integração Pendente (Cliente)"},
        {403, R"({"erro":"sem acesso"})", R"({"erro":"sem acesso"})", "Integração Pendente (Cliente)"},
        {302, "movido", "movido", "Integração Pendente (Cliente)"},
        {401, "", "", "Integração Pendente (Cliente)"},
        {414, "longo", "longo", "Integração Pendente (Cliente)"},
        {450, "bloqueado", "bloqueado", "ERRO DESCONHECIDO"},
        {500, "falhou", "falhou", "Integração Pendente (Servidor)"},
        {511, "rede", "rede", "Integração Pendente (Servidor)"},
        {512, "estranho", "estranho", "ERRO DESCONHECIDO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        admin->execScript(
            "delete from norda_mat.integracao_log; delete from norda_mat.integracao_recurso;"
            " delete from norda_mat.integracao_api");
        LocalReceiver receiver([&c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            // With a Location header the redirect could be followed, so the single request counted
            // below shows that it is not.
            if (c.status == 302) res.set_header("Location", "/outro-lugar");
            if (!c.corpo.empty()) res.set_content(c.corpo, "text/plain");
        });
        configure(receiver.url());
        const Envio e = envia();

        EXPECT_FALSE(e.erro) << e.erro.value_or("").toStdString();
        EXPECT_EQ(e.resultado, c.resultado);
        EXPECT_EQ(e.status, c.status);
        EXPECT_EQ(receiver.requests().size(), 1u) << "no redirect, no retry";
        const auto log = logRows();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].situacao, c.situacao);
        // What the caller gets is also what both log columns hold, the empty text of the 401
        // included.
        EXPECT_EQ(log[0].retorno, c.resultado);
        EXPECT_EQ(log[0].mensagem, c.resultado);
        EXPECT_EQ(log[0].resolve, 1);
        EXPECT_EQ(recurso().ultimaMensagem, "Integração com pendências");
        expectPointerIsNow(recurso());
    }
}

TEST_F(ConexaoTest, RefusedConnectionIsLoggedAsServerOffline) {
    // Holds a port on which connections are refused, so the failure comes before anything is sent.
    test::RefusingPort porta;
    configure("http://127.0.0.1:" + std::to_string(porta.port()));
    const Envio e = envia();

    ASSERT_TRUE(e.erro);
    EXPECT_EQ(e.status, -1) << "no answer, no status";
    const auto log = logRows();
    ASSERT_EQ(log.size(), 1u);
    // A refused connection has its own situacao and last message, apart from other transport
    // failures such as a timeout.
    EXPECT_EQ(log[0].situacao, "Conexão Recusada (Servidor não está online)");
    // The raised text is logged inside an error document, while the caller gets it bare.
    EXPECT_EQ(log[0].retorno, documentoErro(*e.erro));
    EXPECT_EQ(log[0].mensagem, documentoErro(*e.erro));
    EXPECT_EQ(log[0].resolve, 1);
    EXPECT_EQ(recurso().ultimaMensagem, "Não Houve Integração");
    expectPointerIsNow(recurso());
}

TEST_F(ConexaoTest, ReceiverThatNeverAnswersTimesOutAsATransportFailure) {
    // Takes the request but gives no answer, so what runs out is the wait for the answer and not
    // the one for the connection.
    auto receiver = LocalReceiver::silent();
    configure(receiver->url());
    // One second each in place of 5 and 10. The limit of 4 seconds below leaves room for a slow
    // machine and still fails if the 10 applied.
    setTimeouts(1, 1);
    const auto inicio = std::chrono::steady_clock::now();
    const Envio e = envia();
    const auto duracao = std::chrono::steady_clock::now() - inicio;

    EXPECT_LT(duracao, std::chrono::seconds(4));
    ASSERT_TRUE(e.erro);
    // The request did arrive, and it is not sent a second time after the timeout.
    EXPECT_EQ(receiver->requests().size(), 1u);
    const auto log = logRows();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(log[0].retorno, documentoErro(*e.erro));
    EXPECT_EQ(recurso().ultimaMensagem, "Integração com pendências");
    expectPointerIsNow(recurso());
}

TEST_F(ConexaoTest, LaterAttemptsResolveEarlierOpenOnesOfTheSameKeyAndOperation) {
    // The rows build up in this order: log[0] and log[1] are failed insertions of 1234, log[2] is
    // a failed deletion of it, log[3] a failed insertion of 999 and log[4] the insertion of 1234
    // that succeeds.
    LocalReceiver falha(LocalReceiver::answer(500, R"({"status":"Erro","message":"fora do ar"})"));
    configure(falha.url());

    envia("1234");  // first attempt of the key: sets pointer and last message
    auto log = logRows();
    ASSERT_EQ(log.size(), 1u);
    expectPointerIsNow(recurso());
    EXPECT_EQ(recurso().ultimaMensagem, "Integração com pendências");

    setPointer("01/01/2000 00:00:00", "marca");
    envia("1234");            // second failure: resolves the first, pointer untouched
    envia("1234", "I", "D");  // another operation of the key: its own first attempt
    log = logRows();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].resolve, 0);
    // A failed attempt takes over from the one before it, so a single row stays open for the key
    // and operation however often it fails.
    EXPECT_EQ(log[0].idResolve.toLongLong(), log[1].id);
    EXPECT_EQ(log[1].resolve, 1);
    EXPECT_TRUE(log[1].idResolve.isNull());
    EXPECT_EQ(log[2].identificador, "EXCLUSÃO");
    EXPECT_EQ(log[2].resolve, 1);
    EXPECT_EQ(recurso().ultimaMensagem, "Integração com pendências") << "the deletion's first attempt";
    expectPointerIsNow(recurso());

    setPointer("01/01/2000 00:00:00", "marca");
    envia("999");  // another key: its own first attempt
    EXPECT_EQ(recurso().ultimaMensagem, "Integração com pendências");

    setPointer("01/01/2000 00:00:00", "marca");
    LocalReceiver aceita(LocalReceiver::answer(200, kAceito));
    // Changes the address in place and keeps the resource with its log, so the next attempt meets
    // the open rows.
    admin->exec("update norda_mat.integracao_api set url = :url", {{"url", QString::fromStdString(aceita.url())}});
    const Envio ok = envia("1234");  // the success closes the open attempt
    EXPECT_EQ(ok.resultado, "OK");
    log = logRows();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[1].resolve, 0);
    // log[4] closes log[1], the one row still open for this key and operation.
    EXPECT_EQ(log[1].idResolve.toLongLong(), log[4].id);
    EXPECT_EQ(log[2].resolve, 1) << "other operation stays open";
    EXPECT_EQ(log[3].resolve, 1) << "other key stays open";
    EXPECT_EQ(log[4].situacao, "Integração Concluida");
    // Replacing an open attempt leaves pointer and last message alone even when the new one
    // succeeds.
    EXPECT_EQ(recurso().ponteiro, "01/01/2000 00:00:00");
    EXPECT_EQ(recurso().ultimaMensagem, "marca");
}

TEST_F(ConexaoTest, SystemWithoutAddressSendsAndLogsNothing) {
    // There are two ways to have no address: no row for the system, or a row whose url is null.
    for (const bool semLinha : {true, false}) {
        SCOPED_TRACE(semLinha ? "no system" : "no address");
        admin->execScript(
            "delete from norda_mat.integracao_log; delete from norda_mat.integracao_recurso;"
            " delete from norda_mat.integracao_api");
        if (!semLinha) configure(QVariant(QString()));
        const Envio e = envia();
        EXPECT_FALSE(e.erro);
        // Returned, not raised, so a caller that watches for exceptions alone would take this for
        // a sent document.
        EXPECT_EQ(e.resultado, documentoErro("URL API não informado."));
        EXPECT_EQ(e.status, -1);
        EXPECT_TRUE(logRows().empty());
    }
}

TEST_F(ConexaoTest, HttpsReceiverMustBeTrustedAndNamedInItsCertificate) {
    struct Caso {
        std::string nomes;
        bool confiavel;
        bool aceito;
    };
    // Trust and name are tested apart: the second case has the right names but no trust, the third
    // is trusted under the wrong name.
    const Caso casos[] = {
        {"IP:127.0.0.1,DNS:localhost", true, true},
        {"IP:127.0.0.1,DNS:localhost", false, false},  // the system's authorities do not know it
        {"DNS:receptor.invalid", true, false},         // trusted, but for another name
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nomes + (c.confiavel ? " trusted" : " untrusted"));
        admin->execScript(
            "delete from norda_mat.integracao_log; delete from norda_mat.integracao_recurso;"
            " delete from norda_mat.integracao_api");
        test::TestCertificate certificado(c.nomes);
        LocalReceiver receiver(certificado.certFile(), certificado.keyFile(), LocalReceiver::answer(200, kAceito));
        configure(receiver.url("https"));
        // The certificate is self-signed, so giving it as the authority file is enough to trust
        // it.
        setTimeouts(5, 10, c.confiavel ? QString::fromStdString(certificado.certFile()) : QString());
        const Envio e = envia();
        const auto log = logRows();
        ASSERT_EQ(log.size(), 1u);
        if (c.aceito) {
            EXPECT_FALSE(e.erro) << e.erro->toStdString();
            EXPECT_EQ(e.resultado, "OK");
            EXPECT_EQ(receiver.requests().size(), 1u);
            EXPECT_EQ(log[0].situacao, "Integração Concluida");
        } else {
            ASSERT_TRUE(e.erro);
            EXPECT_TRUE(receiver.requests().empty()) << "nothing is sent to an unverified receiver";
            // Counts as a pending client failure, like a timeout, and not as a refused connection.
            EXPECT_EQ(log[0].situacao, "Integração Pendente (Cliente)");
            EXPECT_EQ(log[0].retorno, documentoErro(*e.erro));
        }
    }
}

TEST_F(ConexaoTest, PasswordNeverReachesTheLogOrAnErrorText) {
    // Gathers the texts of four calls that go wrong in different places: an HTTP 500, an address
    // with a space and a line break, a refused port and a certificate that is not trusted.
    std::vector<QString> textos;
    // Both outcomes are kept, since a call leaves either a result or an error text.
    auto colhe = [&](const Envio& e) {
        textos.push_back(e.resultado);
        if (e.erro) textos.push_back(*e.erro);
    };
    {
        LocalReceiver receiver(LocalReceiver::answer(500, "falhou"));
        configure(receiver.url());
        colhe(envia());
        admin->exec("update norda_mat.integracao_api set url = :url",
                    {{"url", QString::fromStdString(receiver.url() + "/caminho inexistente\n")}});
        colhe(envia());
    }
    test::RefusingPort porta;
    admin->exec("update norda_mat.integracao_api set url = :url",
                {{"url", QString::fromStdString("http://127.0.0.1:" + std::to_string(porta.port()))}});
    colhe(envia());
    test::TestCertificate certificado("IP:127.0.0.1");
    LocalReceiver tls(certificado.certFile(), certificado.keyFile(), LocalReceiver::answer(200, kAceito));
    // No authority file is set in this test, so the self-signed receiver is rejected and the error
    // text of that path is searched too.
    admin->exec("update norda_mat.integracao_api set url = :url", {{"url", QString::fromStdString(tls.url("https"))}});
    colhe(envia());

    const auto log = logRows();
    // A lower bound that keeps the search below from passing on an empty log.
    EXPECT_GE(log.size(), 3u);
    for (const LinhaLog& l : log)
        for (const QString& t : {l.envio, l.retorno, l.mensagem, l.situacao}) textos.push_back(t);
    for (const QString& t : textos) EXPECT_FALSE(t.contains(kSenha)) << t.toStdString();
}

TEST_F(ConexaoTest, LogSurvivesARollbackOfTheSessionAndCommitsNothingOfIt) {
    LocalReceiver receiver(LocalReceiver::answer(500, "falhou"));
    configure(receiver.url());

    db::Connection& sessao = session.connection();
    // The session holds an open transaction with a row for the same resource, so logRows would
    // show that row if sending committed it.
    sessao.begin();
    sessao.exec(
        "insert into norda_mat.integracao_log (id_integracao_log, id_integracao_recurso, chave)"
        " values (-1, 10, 'da sessao')");
    envia();
    EXPECT_TRUE(sessao.inTransaction()) << "the session's transaction is left alone";
    sessao.rollback();

    const auto log = logRows();
    ASSERT_EQ(log.size(), 1u) << "the log row stays, the session's row is undone";
    EXPECT_EQ(log[0].chave, "1234");
    EXPECT_EQ(log[0].situacao, "Integração Pendente (Servidor)");
    // The resource row is written apart from the session's transaction as well, so it outlives the
    // rollback together with the log row.
    EXPECT_EQ(recurso().ultimaMensagem, "Integração com pendências");
}

TEST_F(ConexaoTest, MissingLogSequenceIsReportedAndWritesNothing) {
    LocalReceiver receiver(LocalReceiver::answer(200, kAceito));
    configure(receiver.url());
    // Known values, to show that a log step that fails leaves the resource row alone.
    setPointer("01/01/2000 00:00:00", "marca");
    // The ids of the log come from this sequence, so without it the exchange works but its row
    // cannot be written.
    admin->exec("drop sequence norda_mat.sq_integracao_log");

    const Envio e = envia();
    EXPECT_EQ(e.erro, "Sequence norda_mat.sq_integracao_log não existe!");
    // The document was delivered before the logging failed: an error from RequestJson does not
    // prove that the receiver got nothing.
    EXPECT_EQ(receiver.requests().size(), 1u);
    EXPECT_TRUE(logRows().empty());
    EXPECT_EQ(recurso().ponteiro, "01/01/2000 00:00:00");
}

TEST_F(ConexaoTest, ExchangeForAnUnconfiguredServiceHappensWithoutALogRow) {
    LocalReceiver receiver(LocalReceiver::answer(200, kAceito));
    configure(receiver.url());
    // No resource has this service name, so there is nothing to log under. The address belongs to
    // the system and is found all the same.
    const Envio e = envia("1234", "I", "I", "N", "outro-servico");
    EXPECT_EQ(e.resultado, "OK");
    ASSERT_EQ(receiver.requests().size(), 1u);
    EXPECT_EQ(receiver.requests()[0].path, "/outro-servico");
    EXPECT_TRUE(logRows().empty());
}

TEST_F(ConexaoTest, ResourceLookupsAndOperationNames) {
    configure(std::string("http://127.0.0.1:1"));
    // A second system without an address, which will own the resource Reclassificacao.
    admin->exec("insert into norda_mat.integracao_api values (2, 'OutroSistema', null, null, null)");
    admin->exec(
        "insert into norda_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
        " nome_recurso, stored_procedure) values (20, 2, 'Reclassificacao', 'reclass')");
    TConexao conexao(session);

    EXPECT_TRUE(conexao.RecursoHabilitado(kApi, "OrdemProducao"));
    EXPECT_TRUE(conexao.RecursoHabilitado("webhooks", "ordemproducao")) << "name in part, any case";
    EXPECT_FALSE(conexao.RecursoHabilitado(kApi, "Reclassificacao"));
    EXPECT_FALSE(conexao.RecursoHabilitado("OutroSistema", "Reclassificacao")) << "system without address";

    EXPECT_EQ(conexao.RetornaNomeServico(kApi, "OrdemProducao"), kServico);
    // Reclassificacao belongs to the other system, where its service is reclass. For kApi it is
    // unknown, and then the name asked for comes back unchanged.
    EXPECT_EQ(conexao.RetornaNomeServico(kApi, "Reclassificacao"), "Reclassificacao");

    const std::pair<const char*, const char*> operacoes[] = {
        {"D", "delete"}, {"I", "insert"}, {"U", "update"}, {"G", "update"}, {"", "update"}};
    for (const auto& [letra, nome] : operacoes) EXPECT_EQ(TConexao::RetornaOperacao(letra), nome) << letra;
}

TEST_F(ConexaoTest, IntegrationConnectionIsASessionOfItsOwnWithRoleAndCompany) {
    // Company 2 differs from the 1 of SetUp, so a fixed default could not pass for the session's
    // value.
    setSessionParams(2);
    TConexao conexao(session);
    // session_user is the login and current_user the role in force after it. The backend pid
    // identifies the server process, and PostgreSQL runs one for each connection.
    const auto r = conexao.Conexao().exec(
        "select session_user::text u, current_user::text r, pkg_norda.get_empresa() e, pg_backend_pid() pid");
    EXPECT_EQ(r.value(0, "u").toString(), "PLANEJADOR");
    EXPECT_EQ(r.value(0, "r").toString(), "norda_user");
    EXPECT_EQ(r.value(0, "e").toInt(), 2);
    EXPECT_NE(r.value(0, "pid"), session.connection().scalar("select pg_backend_pid()"));

    InstallationSettings s = InstallationSettings::get();
    // The role password is read from the installation settings when a TConexao is made, not from
    // the session's parameters. TearDown puts the right one back.
    s.rolePassword = "errada";
    InstallationSettings::set(s);
    try {
        TConexao semPapel(session);
        FAIL() << "opened with a wrong role password";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.rawText().contains("errada"));
    }
}

TEST_F(ConexaoTest, AMissingOrNonNumericCompanyIsRefusedAndTheLockWaitIsBounded) {
    // The null text leaves the company line out altogether; abc keeps the line with a value that
    // is no number.
    for (const QString& empresa : {QString(), QStringLiteral("abc")}) {
        session.detach();
        // A copy is edited and handed back whole, so the other parameters stay as SetUp made them.
        QStringList params = session.params();
        params.removeIf([](const QString& l) { return l.startsWith("DEFAULT COMPANY="); });
        if (!empresa.isNull()) params << "DEFAULT COMPANY=" + empresa;
        session.setParams(params);
        session.attach(testDb.connect());
        // The constructor itself refuses, so no TConexao comes to exist without a company to work
        // for.
        EXPECT_THROW(TConexao conexao(session), AppError) << empresa.toStdString();
    }
    // The loop leaves the session without a usable company, so it is rebuilt before a connection
    // is opened.
    setSessionParams(1);
    TConexao conexao(session);
    // A statement that waits for a lock fails after ten seconds instead of waiting without end.
    EXPECT_EQ(conexao.Conexao().scalar("SHOW lock_timeout").toString(), "10s");
}

TEST_F(ConexaoTest, TheLogIdIsDrawnOnTheIntegrationConnectionNotOnTheSession) {
    LocalReceiver receiver(LocalReceiver::answer(200, kAceito));
    configure(receiver.url());
    db::Connection& sessao = session.connection();
    // The savepoint below needs an open transaction, which also shows that envia works while the
    // session is in one.
    sessao.begin();
    envia();
    // the session never drew from the log's sequence (currval is per session)
    sessao.exec("SAVEPOINT s");
    EXPECT_THROW(sessao.exec("SELECT currval('norda_mat.sq_integracao_log')"), db::DbError);
    // The failed statement has aborted the transaction; going back to the savepoint makes it
    // usable again.
    sessao.exec("ROLLBACK TO SAVEPOINT s");
    sessao.rollback();
    // The row exists, so an id was drawn, and the failing currval above shows that it was not
    // drawn on the session.
    EXPECT_EQ(logRows().size(), 1u);
}
