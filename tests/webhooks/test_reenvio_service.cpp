/*
 * Checks how open rows of the integration log are judged and sent again. The fixture writes eight
 * failed attempts over orders that are closed or open; TentativasAbertas gives the decision for
 * each, and Reenvia acts on a chosen list of ids and returns the outcomes. An insertion is still
 * true while its order is closed and a deletion while it is open; otherwise the attempt is
 * obsolete. The tests look at the returned outcomes, at the requests the receiver got and at the
 * state of the log rows.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include "webhooks/documento_fixture.h"
#include "webhooks/local_receiver.h"
#include "webhooks/reenvio_service.h"

using namespace pp;
using namespace pp::webhooks;
using test::LocalReceiver;

namespace {

const std::string kAceito = R"({"status":"OK","message":"Recebido"})";

// Open attempts over the plant's orders: 990001 and 990009 closed, 990006
// (reclassification) closed, the others open.
class ReenvioTest : public test::DocumentoTest {
protected:
    std::map<char, long long> id;  // attempt letter -> log id

    void SetUp() override {
        // The base set-up comes first: the statements below change the orders it provides.
        DocumentoTest::SetUp();
        admin->execScript(
            "delete from norda_mat.integracao_log;"
            "update norda_pcp.tabela_pcp set data_fechamento = '2030-03-12 10:00', usuario_fechamento = 'SUPERVISOR'"
            " where id_tabela_pcp in (990001, 990009, 990006);");
        // Seven attempts belong to resource 100 and one to 101. Letters rise with the ids drawn
        // from the sequence, so letter order is log order; the timestamp is the same for all eight
        // and cannot decide it.
        const struct {
            char letra;
            int recurso;
            const char* identificador;
            const char* chave;
        } tentativas[] = {
            {'a', 100, "INCLUSÃO", "990001"}, {'b', 100, "INCLUSÃO", "990003"}, {'c', 100, "EXCLUSÃO", "990009"},
            {'d', 100, "EXCLUSÃO", "990002"}, {'e', 100, "CONSULTA", "990001"}, {'f', 100, "INCLUSÃO", "abc"},
            {'g', 100, "INCLUSÃO", "123"},    {'h', 101, "INCLUSÃO", "990006"},
        };
        for (const auto& t : tentativas) {
            // Each attempt starts open, with resolve_integracao 1, and the id drawn by the insert
            // is kept under its letter.
            id[t.letra] = admin
                              ->scalar(
                                  "insert into norda_mat.integracao_log (id_integracao_log, id_integracao_recurso,"
                                  " timestamp_log, identificador, chave, situacao, resolve_integracao)"
                                  " values (nextval('norda_mat.sq_integracao_log'), :r, '2030-03-12 18:00', :i,"
                                  " :c, 'Conexão Recusada (Servidor não está online)', 1)"
                                  " returning id_integracao_log",
                                  {{"r", t.recurso}, {"i", QString::fromUtf8(t.identificador)}, {"c", t.chave}})
                              .toLongLong();
        }
    }

    // The map iterates by letter, so the ids come out rising, in log order.
    std::vector<long long> todos() const {
        std::vector<long long> v;
        for (const auto& [letra, i] : id) v.push_back(i);
        return v;
    }
    // resolve_integracao and id_resolve_integracao of an attempt.
    std::pair<int, QVariant> estado(char letra) const {
        // An open attempt reads as {1, null}; one replaced by a later row as 0 with the id of that
        // row.
        const auto r = admin->exec(
            "select resolve_integracao, id_resolve_integracao from norda_mat.integracao_log"
            " where id_integracao_log = :id",
            {{"id", id.at(letra)}});
        return {r.value(0, 0).toInt(), r.value(0, 1)};
    }
    // Lookup by id loses the order of the run, so the tests about order use the vector itself.
    std::map<long long, ResultadoReenvio> porId(const std::vector<ResultadoReenvio>& v) const {
        std::map<long long, ResultadoReenvio> m;
        for (const auto& r : v) m[r.idLog] = r;
        return m;
    }
};

TEST_F(ReenvioTest, EachOpenAttemptGetsItsDecisionInLogOrder) {
    // Gives the resources an address. Without one Reenvia ignores the attempts as not configured,
    // as a later test shows.
    configura("http://127.0.0.1:9/");
    const auto lista = ReenvioIntegracoes(session).TentativasAbertas();
    ASSERT_EQ(lista.size(), 8u);
    // Attempts a and b are insertions: 990001 is closed, so a goes again, while 990003 is open, so
    // b is obsolete. Deletions work in reverse: 990009 is closed, so c is obsolete, and 990002 is
    // open, so d goes again. The type follows the order, OP for the reclassification order 990006,
    // and stays empty where the key leads to no order.
    const struct {
        char letra;
        AcaoReenvio acao;
        MotivoReenvio motivo;
        const char* tipo;
    } esperado[] = {
        {'a', AcaoReenvio::Reenviar, MotivoReenvio::Nenhum, "EP"},
        {'b', AcaoReenvio::Obsoleta, MotivoReenvio::OrdemNaoFechada, "EP"},
        {'c', AcaoReenvio::Obsoleta, MotivoReenvio::OrdemFechada, "EP"},
        {'d', AcaoReenvio::Reenviar, MotivoReenvio::Nenhum, "EP"},
        {'e', AcaoReenvio::Ignorar, MotivoReenvio::OperacaoNaoReenviavel, "EP"},
        {'f', AcaoReenvio::Ignorar, MotivoReenvio::ChaveNaoNumerica, ""},
        {'g', AcaoReenvio::Ignorar, MotivoReenvio::OrdemNaoEncontrada, ""},
        {'h', AcaoReenvio::Reenviar, MotivoReenvio::Nenhum, "OP"},
    };
    for (size_t i = 0; i < lista.size(); ++i) {
        SCOPED_TRACE(esperado[i].letra);
        EXPECT_EQ(lista[i].idLog, id.at(esperado[i].letra));
        EXPECT_EQ(lista[i].acao, esperado[i].acao);
        EXPECT_EQ(lista[i].motivo, esperado[i].motivo);
        EXPECT_EQ(lista[i].tipoReclassificacao, QString::fromLatin1(esperado[i].tipo));
    }
    EXPECT_EQ(lista[0].recurso, "OrdemProducao");
    EXPECT_EQ(lista[0].identificador, "INCLUSÃO");
    EXPECT_EQ(lista[0].chave, "990001");
    EXPECT_EQ(lista[0].data, QDateTime(QDate(2030, 3, 12), QTime(18, 0)));
    EXPECT_EQ(lista[7].recurso, "Reclassificacao");

    // closing on a line that closes during production: its latest closure decides
    admin->exec(
        "insert into norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
        " data_encerramento, usuario_encerramento, tipo_encerramento) values (9900011, 990001,"
        " '2030-03-10 17:00', 'PLANEJADOR', 'E')");
    // The closure row inserted above turns a from resendable to obsolete, although data_fechamento
    // of the order is still set.
    EXPECT_EQ(ReenvioIntegracoes(session).TentativasAbertas()[0].motivo, MotivoReenvio::OrdemNaoFechada);
}

TEST_F(ReenvioTest, ResendsWhatIsStillTrueAndLeavesTheRestUntouched) {
    LocalReceiver receiver(LocalReceiver::answer(200, kAceito));
    configura(receiver.url());
    // All eight ids are passed and Reenvia applies the decisions itself, so a caller does not have
    // to filter the list first.
    const auto r = porId(ReenvioIntegracoes(session).Reenvia(todos()));

    EXPECT_EQ(r.at(id['a']).desfecho, DesfechoReenvio::Enviada);
    EXPECT_EQ(r.at(id['a']).texto, "OK");
    EXPECT_EQ(r.at(id['b']).desfecho, DesfechoReenvio::Obsoleta);
    EXPECT_EQ(r.at(id['b']).motivo, MotivoReenvio::OrdemNaoFechada);
    EXPECT_EQ(r.at(id['c']).desfecho, DesfechoReenvio::Obsoleta);
    EXPECT_EQ(r.at(id['c']).motivo, MotivoReenvio::OrdemFechada);
    EXPECT_EQ(r.at(id['d']).desfecho, DesfechoReenvio::Enviada);
    for (char l : {'e', 'f', 'g'}) EXPECT_EQ(r.at(id[l]).desfecho, DesfechoReenvio::Ignorada) << l;
    EXPECT_EQ(r.at(id['h']).desfecho, DesfechoReenvio::Enviada);

    // rebuilt from the current data, in log order
    const auto pedidos = receiver.requests();
    // One request each for a, d and h, in that order, which is why the checks below can go by
    // position.
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[0].path, "/ordem-producao");
    EXPECT_NE(pedidos[0].body.find(R"({"documento":"OP","operacao":"insert","id_integracao":990001,)"),
              std::string::npos);
    EXPECT_NE(pedidos[1].body.find(R"({"documento":"OP","operacao":"delete","id_integracao":990002,)"),
              std::string::npos);
    EXPECT_EQ(pedidos[2].path, "/reclassificacao");
    EXPECT_NE(pedidos[2].body.find(R"("documento":"OP990006")"), std::string::npos);

    // the new rows resolve the sent attempts; the others stay open
    for (char l : {'a', 'd', 'h'}) {
        // A sent attempt keeps its row and points to the new one that closed it.
        const auto [resolve, por] = estado(l);
        EXPECT_EQ(resolve, 0) << l;
        EXPECT_FALSE(por.isNull()) << l;
    }
    for (char l : {'b', 'c', 'e', 'f', 'g'}) {
        const auto [resolve, por] = estado(l);
        EXPECT_EQ(resolve, 1) << l;
        EXPECT_TRUE(por.isNull()) << l;
    }
    // Eight less the three sent. The rows written for the successful posts are closed from the
    // start and do not appear.
    EXPECT_EQ(ReenvioIntegracoes(session).TentativasAbertas().size(), 5u);
}

TEST_F(ReenvioTest, AnUnconfiguredResourceSendsNothing) {
    // There is no configura in this test, so the resources have no address. That reason wins over
    // the others, even for attempts that would be obsolete.
    const auto r = ReenvioIntegracoes(session).Reenvia(todos());
    for (const auto& x : r) {
        EXPECT_EQ(x.desfecho, DesfechoReenvio::Ignorada);
        EXPECT_EQ(x.motivo, MotivoReenvio::RecursoNaoConfigurado);
    }
    // The count is unchanged: ignoring an attempt neither closes it nor adds an open row.
    EXPECT_EQ(admin->scalar("select count(*) from norda_mat.integracao_log where resolve_integracao = 1").toInt(), 8);
    EXPECT_FALSE(ReenvioIntegracoes(session).AlgumRecursoConfigurado());
}

TEST_F(ReenvioTest, ARefusedConnectionStopsTheRun) {
    test::RefusingPort recusa;
    configura("http://127.0.0.1:" + std::to_string(recusa.port()));
    // Passed in reverse, yet handled as a, d, h.
    const auto r = ReenvioIntegracoes(session).Reenvia({id['h'], id['d'], id['a']});
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].idLog, id['a']) << "log order";
    EXPECT_EQ(r[0].desfecho, DesfechoReenvio::Falhou);
    EXPECT_FALSE(r[0].texto.isEmpty());
    // The run ends at the first refused connection. NaoTentada differs from Falhou in that no
    // request was tried, so these attempts can simply be chosen again.
    EXPECT_EQ(r[1].desfecho, DesfechoReenvio::NaoTentada);
    EXPECT_EQ(r[2].desfecho, DesfechoReenvio::NaoTentada);
    // the failed attempt replaced the old one; the untried ones are as they were
    EXPECT_EQ(estado('a').first, 0);
    EXPECT_EQ(estado('d').first, 1);
    EXPECT_EQ(estado('h').first, 1);
    // Just one insertion of 990001 is open, the row written by this run. Attempt e has the same
    // key but is a CONSULTA, so the filter on identificador keeps it out.
    EXPECT_EQ(admin
                  ->scalar("select count(*) from norda_mat.integracao_log where chave = '990001'"
                           " and identificador = 'INCLUSÃO' and resolve_integracao = 1")
                  .toInt(),
              1);
}

// While one session sends an attempt, another that tries the same one is
// told it is under way; once sent, it is resolved: the receiver gets it once.
TEST_F(ReenvioTest, TwoSimultaneousResendsDeliverOnce) {
    // A second session with a connection of its own, so the two resends compete through the
    // database and not through a shared object.
    db::Database outra{QStringLiteral("Data_Base_Outra")};
    outra.setParams(session.params());
    outra.attach(testDb.connect());
    // This and the counter are declared before the receiver, whose handler uses them by reference,
    // so they outlive it.
    std::vector<ResultadoReenvio> durante;
    std::atomic<int> pedidos{0};
    LocalReceiver receiver([&](const httplib::Request&, httplib::Response& res) {
        // Runs inside the first request, while the outer Reenvia still waits for its answer. The
        // count limits the inner call to that request, so a second delivery would raise pedidos to
        // 2 instead of nesting further.
        if (++pedidos == 1) durante = ReenvioIntegracoes(outra).Reenvia({id['a']});
        res.set_content(kAceito, "application/json");
    });
    configura(receiver.url());

    const auto primeiro = ReenvioIntegracoes(session).Reenvia({id['a']});
    ASSERT_EQ(durante.size(), 1u);
    // The inner call has to return without waiting for the outer one, because the outer one is
    // itself waiting for this handler to answer.
    EXPECT_EQ(durante[0].desfecho, DesfechoReenvio::EmAndamento);
    EXPECT_EQ(primeiro[0].desfecho, DesfechoReenvio::Enviada);
    // By now the first run has closed the attempt, so the outcome changes from EmAndamento to
    // JaResolvida, and the receiver is not contacted again.
    const auto depois = ReenvioIntegracoes(outra).Reenvia({id['a']});
    EXPECT_EQ(depois[0].desfecho, DesfechoReenvio::JaResolvida);
    EXPECT_EQ(pedidos.load(), 1);
    EXPECT_EQ(receiver.requests().size(), 1u);
}

}  // namespace
