/*
 * Compares the JSON of production orders, text for text, with documents written out in the test,
 * then follows the same documents through sending and logging. The fixture reads a document on a
 * TConexao of its own, while the posting tests go through Post_Ordem_Producao and a local HTTP
 * receiver that records the requests. Nothing goes out until configura has stored the receiver's
 * address, so the order of these calls is part of what is tested. The outcome of a post is read
 * from the returned text and from UltimoEnvio, which tells whether anything left and whether the
 * transport failed.
 */
#include <gtest/gtest.h>

#include "platform/db_error.h"
#include "webhooks/Webhooks_API_Conn.h"
#include "webhooks/Webhooks_API_Ordem_Producao.h"
#include "webhooks/documento_fixture.h"
#include "webhooks/local_receiver.h"

using namespace pp;
using json = nlohmann::ordered_json;
using test::LocalReceiver;

namespace {

class OrdemProducaoTest : public test::DocumentoTest {
protected:
    // Gives the bare document, without the envelope and without sending it. The text is complete
    // before conexao is destroyed at the end of the call, so callers do not depend on the
    // connection.
    std::string dados(const QString& chave) {
        TConexao conexao(session);
        return TOrdem_Producao::Dados(conexao.Conexao(), chave).dump();
    }
};

// Members, types, filters and order of every part of the document, for one
// order of each kind of raw material.
TEST_F(OrdemProducaoTest, GoldenDocumentsOfEachKindOfOrder) {
    struct Caso {
        const char* chave;
        std::string documento;
    };
    // The strings pin member order as well as values, since they are compared with dump(). In the
    // first order P is 30 + 25.5 + 5 - 20 + 10 = 50.5 and S is 13.7775 + 20.04 = 33.8175, which
    // are 5.5 % and 8 % of E. consumo_consolidado repeats materia_prima, then the general inputs,
    // then the product inputs, with a null peso for inputs and null in place of their empty
    // id_processo. A part without rows, such as insumos_gerais in 990002, is absent rather than an
    // empty array.
    const Caso casos[] = {
        // deboning: lots (a cancelled and a non-production one left out), two
        // standard products of E = 250.5 and one complementary of
        // E - P - S = 250.5 - 50.5 - 33.8175 (P: lots 30 + 25.5, the day's
        // leftover 5, less the earlier leftover 20 weighed in, items moved by
        // hand 10); inputs discarded, traced (1.25 + 0.75) and of raw
        // material; a product without inputs; requisitions of type M only;
        // a carcass quartered on one of its lots
        {"990001",
         R"({"codigo_empresa":1,"id_linha_producao":1,"numero_op":990001,"data_programacao":"2030-03-10 00:00:00",)"
         R"("data_producao":"2030-03-10 17:00:00","origem":"D","operacao":"P",)"
         R"("materia_prima":[{"codigo":1001,"quantidade":3,"peso":270.5,"almoxarifado":101,"tipo":"M","id_processo":1},)"
         R"({"codigo":1003,"quantidade":1,"peso":160,"almoxarifado":103,"tipo":"M","id_processo":null}],)"
         R"("insumos_gerais":[{"codigo":3004,"quantidade":2,"almoxarifado":102,"tipo":"I","id_processo":""},)"
         R"({"codigo":3005,"quantidade":2.25,"almoxarifado":102,"tipo":"I","id_processo":""}],)"
         R"("produtos":[{"produto":2001,"quantidade":3,"peso":60.5,"almoxarifado":101,"id_processo":3,)"
         R"("insumos_produto":[{"codigo":3001,"quantidade":3,"almoxarifado":102,"tipo":"E"},)"
         R"({"codigo":3003,"quantidade":2,"almoxarifado":102,"tipo":"E"}]},)"
         R"({"produto":2006,"quantidade":1,"peso":13.7775,"almoxarifado":101,"id_processo":null},)"
         R"({"produto":2008,"quantidade":1,"peso":12,"almoxarifado":101,"id_processo":4},)"
         R"({"produto":2008,"quantidade":1,"peso":20.04,"almoxarifado":101,"id_processo":null},)"
         R"({"produto":2009,"quantidade":1,"peso":166.1825,"almoxarifado":101,"id_processo":null}],)"
         R"("consumo_consolidado":[)"
         R"({"codigo":1001,"quantidade":3,"peso":270.5,"almoxarifado":101,"tipo":"M","id_processo":1},)"
         R"({"codigo":1003,"quantidade":1,"peso":160,"almoxarifado":103,"tipo":"M","id_processo":null},)"
         R"({"codigo":3004,"quantidade":2,"peso":null,"almoxarifado":102,"tipo":"I","id_processo":null},)"
         R"({"codigo":3005,"quantidade":2.25,"peso":null,"almoxarifado":102,"tipo":"I","id_processo":null},)"
         R"({"codigo":3001,"quantidade":3,"peso":null,"almoxarifado":102,"tipo":"E","id_processo":null},)"
         R"({"codigo":3003,"quantidade":2,"peso":null,"almoxarifado":102,"tipo":"E","id_processo":null}]})"},
        // slaughter: pens of the day's lots of the company (22 + 8), without
        // requisitions or lots
        {"990002",
         R"({"codigo_empresa":1,"id_linha_producao":2,"numero_op":990002,"data_programacao":"2030-03-11 00:00:00",)"
         R"("data_producao":null,"origem":"A","operacao":"P",)"
         R"("materia_prima":[{"codigo":1003,"quantidade":30,"peso":null,"almoxarifado":101,"tipo":"M","id_processo":null}],)"
         R"("consumo_consolidado":[{"codigo":1003,"quantidade":30,"peso":null,"almoxarifado":101,"tipo":"M",)"
         R"("id_processo":null}]})"},
        // quartering: carcasses on the order and on its lot, the reversed
        // record left out
        {"990003",
         R"({"codigo_empresa":1,"id_linha_producao":3,"numero_op":990003,"data_programacao":"2030-03-12 00:00:00",)"
         R"("data_producao":null,"origem":"Q","operacao":"P",)"
         R"("materia_prima":[{"codigo":1003,"quantidade":3,"peso":551,"almoxarifado":103,"tipo":"M","id_processo":null}],)"
         R"("produtos":[{"produto":2201,"quantidade":1,"peso":100,"almoxarifado":101,"id_processo":null}],)"
         R"("consumo_consolidado":[{"codigo":1003,"quantidade":3,"peso":551,"almoxarifado":103,"tipo":"M",)"
         R"("id_processo":null}]})"},
        // external processing: the invoice that sent the material out, and
        // the items with what they produced
        {"990004",
         R"({"codigo_empresa":1,"id_linha_producao":990,"numero_op":990004,"data_programacao":"2030-03-13 00:00:00",)"
         R"("data_producao":null,"origem":"B","operacao":"P",)"
         R"("materia_prima":[{"codigo":2603,"quantidade":2,"peso":600,"almoxarifado":101,"tipo":"M","id_processo":null},)"
         R"({"codigo":3005,"quantidade":1,"peso":4,"almoxarifado":102,"tipo":"M","id_processo":null}],)"
         R"("produtos":[{"produto":2502,"quantidade":1,"peso":480,"almoxarifado":101,"id_processo":null}],)"
         R"("consumo_consolidado":[)"
         R"({"codigo":2603,"quantidade":2,"peso":600,"almoxarifado":101,"tipo":"M","id_processo":null},)"
         R"({"codigo":3005,"quantidade":1,"peso":4,"almoxarifado":102,"tipo":"M","id_processo":null}]})"},
    };
    for (const Caso& c : casos) {
        // Names the order in a failure message, since the four cases share one assertion.
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(dados(QString::fromLatin1(c.chave)), c.documento);
    }
}

// Absence is reported by an AppError that quotes the key as it was passed, so a key that is no
// number ends in the same text as a number that matches no order.
TEST_F(OrdemProducaoTest, OrdersWithoutADocumentAreNotFound) {
    // an 'E'-line order, a reclassification order, a missing one and a key
    // that is no number
    for (const char* chave : {"990005", "990006", "123", "abc"}) {
        SCOPED_TRACE(chave);
        try {
            // The returned text is dropped because the call is expected to throw; reaching the
            // next line fails the test.
            dados(QString::fromLatin1(chave));
            FAIL() << "no document";
        } catch (const AppError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Não foi localizado a Ordem de Produção ") + QString::fromLatin1(chave));
        }
    }
}

TEST_F(OrdemProducaoTest, PostSendsTheEnvelopeAsAPostAndLogsItUnderTheOperation) {
    // The answer has the form that counts as success: a status of OK together with a message.
    LocalReceiver receiver(LocalReceiver::answer(200, R"({"status":"OK","message":"Recebido"})"));
    configura(receiver.url());
    TOrdem_Producao op(session);

    // The letter D changes the operation written in the envelope and in the log, but not the HTTP
    // method.
    EXPECT_EQ(op.Post_Ordem_Producao("990003", "D", "N"), "OK");
    EXPECT_TRUE(op.UltimoEnvio().enviado);
    const auto pedidos = receiver.requests();
    // Stops here when nothing arrived, because the lines below index the first request.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST") << "a reopening is posted too";
    EXPECT_EQ(pedidos[0].path, "/ordem-producao");
    // id_integracao is a JSON number although the key is passed as text. dados equals the document
    // read directly, so a deletion carries the full order and not just its key.
    EXPECT_EQ(pedidos[0].body,
              R"({"documento":"OP","operacao":"delete","id_integracao":990003,"dados":)" + dados("990003") + "}");

    // The log keeps the key as text, and filtering by resource and key leaves the one row this
    // post wrote.
    const auto log = admin->exec(
        "select identificador, chave, situacao, json_envio, resolve_integracao from norda_mat.integracao_log"
        " where id_integracao_recurso = 100 and chave = '990003'");
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.value(0, 0).toString(), "EXCLUSÃO");
    EXPECT_EQ(log.value(0, 2).toString(), "Integração Concluida");
    // The logged text equals the body received, so the log shows exactly what went out.
    EXPECT_EQ(log.value(0, 3).toString().toStdString(), pedidos[0].body);
    // Zero marks the attempt as closed; an open one holds 1.
    EXPECT_EQ(log.value(0, 4).toInt(), 0);
}

TEST_F(OrdemProducaoTest, FailuresComeBackAsTextAndNothingIsSentWithoutAnAddress) {
    TOrdem_Producao op(session);
    // OK here means there was nothing to do. Callers that need to know whether the document left
    // must look at enviado, not at the text.
    EXPECT_EQ(op.Post_Ordem_Producao("990001", "I"), "OK") << "the template's system has no address";
    EXPECT_FALSE(op.UltimoEnvio().enviado);

    LocalReceiver receiver(LocalReceiver::answer(200, R"({"status":"Erro","message":"Produto 2009 sem cadastro"})"));
    // From here on an address exists, so the following calls get as far as reading the order.
    configura(receiver.url());
    // The document is read before any request is made, so an order without one leaves the receiver
    // untouched. What Dados throws comes back here as the returned text.
    EXPECT_EQ(op.Post_Ordem_Producao("990005", "I"), "Não foi localizado a Ordem de Produção 990005");
    EXPECT_FALSE(op.UltimoEnvio().enviado);
    EXPECT_TRUE(receiver.requests().empty());
    // HTTP 200 with a status other than OK is a refusal, and its message is returned. The exchange
    // itself worked, hence enviado true and falhouTransporte false.
    EXPECT_EQ(op.Post_Ordem_Producao("990001", "I"), "Produto 2009 sem cadastro");
    EXPECT_TRUE(op.UltimoEnvio().enviado);
    EXPECT_FALSE(op.UltimoEnvio().falhouTransporte);

    test::RefusingPort recusa;
    configura("http://127.0.0.1:" + std::to_string(recusa.port()));
    // The text is compared with OK alone, as its wording comes from the transport error.
    // falhouTransporte is what separates this case from a refusal by the receiver.
    EXPECT_NE(op.Post_Ordem_Producao("990001", "I"), "OK");
    EXPECT_TRUE(op.UltimoEnvio().falhouTransporte);
}

}  // namespace
