/*
 * Checks which product movements TReclassificacao reports and what it leaves unsent, by posting to
 * a local receiver and comparing the recorded requests. The type given with the key picks the
 * source: OP takes the order's consumed product and its lots, EP the movements of its weighings. A
 * result of OK does not imply a request, so the returned text, the enviado flag and the receiver's
 * count are checked together. The document is read on the caller's session, which the second test
 * shows by posting inside an open transaction.
 */
#include <gtest/gtest.h>

#include "webhooks/Webhooks_API_Reclassificacao.h"
#include "webhooks/documento_fixture.h"
#include "webhooks/local_receiver.h"

using namespace pp;
using test::LocalReceiver;

namespace {

class ReclassificacaoTest : public test::DocumentoTest {};

TEST_F(ReclassificacaoTest, GoldenDocumentsAndWhatIsNotSent) {
    LocalReceiver receiver(LocalReceiver::answer(200, R"({"status":"OK","message":"Recebido"})"));
    configura(receiver.url());
    struct Caso {
        const char* chave;
        const char* tipo;
        QString resultado;
        std::string documento;  // empty: nothing sent
    };
    // The type prefixes the key in the inner documento, as in OP990006 and EP990001. OP goes from
    // the consumed 2005 to the 2007 of the lots, whereas EP goes from the children 2001 and 2002
    // to the material 1001. The address members carry a single blank, not an empty string or null.
    const Caso casos[] = {
        // reclassification order: consumed 2005 into the lots of 2007 (the lot
        // of 2005 itself says nothing)
        {"990006", "OP", "OK",
         R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":990006,"dados":{"codigo_empresa":1,)"
         R"("data":"2030-03-05 08:00:00","documento":"OP990006","itens":[{"codigo_produto_origem":2005,)"
         R"("codigo_almoxarifado_origem":101,"id_endereco_origem":" ","codigo_produto_destino":2007,)"
         R"("codigo_almoxarifado_destino":101,"id_endereco_destino":" ","quantidade":2,"peso":30}]}})"},
        // without lots: nothing to report
        {"990007", "OP", "OK", ""},
        // deboning: the composition children's outgoing requisition movements
        // of its weighings (an entry, a zero weight and a material that is
        // no child left out)
        {"990001", "EP", "OK",
         R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":990001,"dados":{"codigo_empresa":1,)"
         R"("data":"2030-03-05 08:00:00","documento":"EP990001","itens":[{"codigo_produto_origem":2001,)"
         R"("codigo_almoxarifado_origem":101,"id_endereco_origem":" ","codigo_produto_destino":1001,)"
         R"("codigo_almoxarifado_destino":101,"id_endereco_destino":" ","quantidade":2,"peso":12.525},)"
         R"({"codigo_produto_origem":2002,"codigo_almoxarifado_origem":101,"id_endereco_origem":" ",)"
         R"("codigo_produto_destino":1001,"codigo_almoxarifado_destino":101,"id_endereco_destino":" ",)"
         R"("quantidade":1,"peso":10}]}})"},
        // weighed but without movements
        {"990008", "EP", "Não foi encontrado o item para a Reclassificacao informada: 990008", ""},
        // nothing weighed
        {"990003", "EP", "OK", ""},
        {"990006", "NF", "Tipo de reclassificação não suportado: NF", ""},
        {"990006", "FAT", "Tipo de reclassificação não suportado: FAT", ""},
    };
    // Running total for the receiver that the cases share: it goes to 1 with 990006, stays there
    // for 990007, reaches 2 with EP 990001 and does not move again.
    size_t enviados = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.chave) + " " + c.tipo);
        // A new object for each case, so UltimoEnvio cannot hold the result of the case before.
        TReclassificacao r(session);
        EXPECT_EQ(r.Post_Reclassificacao(c.chave, "I", c.tipo, "N"), c.resultado);
        EXPECT_EQ(r.UltimoEnvio().enviado, !c.documento.empty());
        const auto pedidos = receiver.requests();
        if (c.documento.empty()) {
            EXPECT_EQ(pedidos.size(), enviados);
            continue;
        }
        // Incremented inside the assertion: exactly one more request than before, so a repeated
        // post would fail too.
        ASSERT_EQ(pedidos.size(), ++enviados);
        EXPECT_EQ(pedidos.back().method, "POST");
        EXPECT_EQ(pedidos.back().path, "/reclassificacao");
        EXPECT_EQ(pedidos.back().body, c.documento);
    }
}

// The document is read on the session: a reclassification the caller has
// not committed yet is reported.
TEST_F(ReclassificacaoTest, ReadsWhatTheSessionHasNotCommitted) {
    LocalReceiver receiver(LocalReceiver::answer(200, R"({"status":"OK","message":"Recebido"})"));
    configura(receiver.url());
    // 990007 is the order without lots in the table above. The rows inserted here exist only
    // inside this transaction, so another connection would still find nothing to report.
    session.connection().begin();
    session.connection().execScript(
        "insert into norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto)"
        " values (9900070, 990007, 1, 12005);"
        "insert into norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto)"
        " values (9900071, 990007, 1, 12007);"
        "insert into norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,"
        " sequencial_produto, data_producao, peso, codigo_almoxarifado)"
        " values (99000711, 1, 990007, 9900071, 12007, '2030-03-14 10:00', 11, 101)");
    TReclassificacao r(session);
    EXPECT_EQ(r.Post_Reclassificacao("990007", "I", "OP", "N"), "OK");
    // Undone before the assertion below, since ASSERT_EQ can leave the test early and the
    // transaction would stay open.
    session.connection().rollback();
    ASSERT_EQ(receiver.requests().size(), 1u);
    EXPECT_NE(receiver.requests()[0].body.find(R"("documento":"OP990007")"), std::string::npos);
}

}  // namespace
