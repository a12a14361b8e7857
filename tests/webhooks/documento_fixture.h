/*
 * Prepares a test on the webhook documents: it fills a test database with a fixed set of
 * production orders and opens a planner's session of company 1 on it. Two connections reach the
 * same database: admin loads the rows and changes the configuration, while session is the one
 * handed to the code under test. The installation settings are shared by the whole process, so
 * they are saved when the fixture object is built, replaced in SetUp and put back in TearDown. A
 * test derives from the class, calls configura once it knows its receiver's address, and then
 * works on orders 990001 to 990009.
 */
#pragma once
// A session on a fresh test database, the webhook system ready to be given
// an address, and a small plant of fixed orders whose documents the tests
// know by heart (dates far from the demo's, keys from 990001).
#include <gtest/gtest.h>

#include <QString>
#include <nlohmann/json.hpp>

#include "platform/connection.h"
#include "platform/database.h"
#include "platform/installation_settings.h"
#include "support/test_database.h"

namespace pp::test {

// Orders: 990001 deboning (family 1: two standard products, one
// complementary; lots, leftovers of the day and of an earlier order, items
// moved by hand, inputs discarded and traced, requisitions, composition
// movements); 990002 offal from the day's slaughter; 990003 quartering;
// 990004 external processing; 990005 sausages ('E' line); 990006 and
// 990007 reclassification with and without lots; 990008 deboning weighed
// without movements; 990009 the earlier order whose leftover 990001 weighed.
inline const char* const kPlantaDocumentos = R"SQL(
insert into norda_pcp.grupo (id_grupo, descricao, id_familia, apuracao_rendimento, rendimento_padrao)
  values (20, 'Aparas Finas Traseiro', 1, 'R', 5.5);
update norda_ven.produto set id_grupo = 20 where sequencial_produto = 12006;
update norda_ven.produto set movimentacao_producao = 'M' where sequencial_produto = 12004;
insert into norda_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)
  values (990, 1, 'Beneficiamento Externo', 'B');

insert into norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, data_abertura,
  data_encerramento, data_programacao, id_familia, id_linha_producao) values
 (990001, 1, 'C', 'P', 'P', '2030-03-05 08:00', '2030-03-10 17:00', '2030-03-10', 1, 1),
 (990002, 1, 'C', 'M', 'P', '2030-03-05 08:00', null, '2030-03-11', 3, 2),
 (990003, 1, 'A', 'T', 'P', '2030-03-05 08:00', null, '2030-03-12', 4, 3),
 (990004, 1, 'A', 'B', 'P', '2030-03-05 08:00', null, '2030-03-13', 7, 990),
 (990005, 1, 'A', 'E', 'P', '2030-03-05 08:00', null, '2030-03-13', 5, 4),
 (990006, 1, 'A', 'P', 'C', '2030-03-05 08:00', null, '2030-03-14', 2, 1),
 (990007, 1, 'A', 'P', 'C', '2030-03-05 08:00', null, '2030-03-14', 2, 1),
 (990008, 1, 'A', 'P', 'P', '2030-03-05 08:00', null, '2030-03-15', 1, 1),
 (990009, 1, 'C', 'P', 'P', '2030-03-04 08:00', '2030-03-09 17:00', '2030-03-09', 1, 1);

insert into norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
  id_processo, quantidade_produzida) values
 (9900011, 990001, 1, 12001, 3, null), (9900012, 990001, 1, 12008, 4, null), (9900013, 990001, 1, 12004, null, 10),
 (9900031, 990003, 1, 12201, null, null), (9900041, 990004, 1, 12502, null, 480),
 (9900061, 990006, 1, 12007, null, null), (9900091, 990009, 1, 12001, null, null);

insert into norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, id_parametro_lote, data_producao, especie_movimento, cancelado, peso, codigo_almoxarifado, sobra)
values
 (99000901, 1, 990009, 9900091, 12001, 4, '2030-03-09 12:00', 'PRD', 0, 20.000, 101, 1),
 (99000111, 1, 990001, 9900011, 12001, 1, '2030-03-10 10:00', 'PRD', 0, 30.000, 101, 0),
 (99000112, 1, 990001, 9900011, 12001, 1, '2030-03-10 11:00', 'PRD', 0, 25.500, 101, 0),
 (99000113, 1, 990001, 9900011, 12001, 1, '2030-03-10 12:00', 'PRD', 1, 99.000, 101, 0),
 (99000114, 1, 990001, 9900011, 12001, 4, '2030-03-10 13:00', 'PRD', 0, 5.000, 101, 1),
 (99000115, 1, 990001, 9900012, 12008, 1, '2030-03-10 14:00', 'PRD', 0, 12.000, 101, 0),
 (99000116, 1, 990001, 9900011, 12001, 1, '2030-03-10 15:00', 'DEV', 0, 7.000, 101, 0),
 (99000311, 1, 990003, 9900031, 12201, 7, '2030-03-12 10:00', 'PRD', 0, 100.000, 101, 0),
 (99000611, 1, 990006, 9900061, 12007, 3, '2030-03-14 10:00', 'PRD', 0, 15.500, 101, 0),
 (99000612, 1, 990006, 9900061, 12007, 3, '2030-03-14 11:00', 'PRD', 0, 14.500, 101, 0),
 (99000613, 1, 990006, 9900061, 12005, 3, '2030-03-14 12:00', 'PRD', 0, 9.000, 101, 0);

insert into norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_processo)
values (9900010, 990001, 1, 11001, 1), (9900060, 990006, 1, 12005, null), (9900080, 990008, 1, 11001, null);
insert into norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
  id_lote_entrada) values
 (99000101, 9900010, 1, 100.000, 11001, null), (99000102, 9900010, 2, 150.500, 11001, null),
 (99000103, 9900010, 3, 0, 11001, null), (99000104, 9900010, 4, 20.000, 12001, 99000901),
 (99000801, 9900080, 1, 80.000, 11001, null);
insert into norda_mat.movimento_estoque (codigo_empresa, codigo_tipo_movimentacao, codigo_material,
  codigo_almoxarifado, quantidade, peso, data, id_pesagem_desossa) values
 (1, 10, 2001, 103, 1, 5.000, '2030-03-10 07:20', 99000101),
 (1, 10, 2002, 103, 1, 10.000, '2030-03-10 07:20', 99000101),
 (1, 10, 2001, 103, 1, 7.525, '2030-03-10 07:40', 99000102),
 (1, 11, 2001, 103, 1, 3.000, '2030-03-10 07:40', 99000102),
 (1, 10, 2002, 103, 1, 0, '2030-03-10 07:40', 99000102),
 (1, 10, 3001, 103, 1, 1.000, '2030-03-10 07:40', 99000102);

insert into norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, especie,
  sequencial_produto, codigo_almoxarifado, consumo_real, descartar, insumo_rastreado) values
 (99000121, 990001, 3001, 'E', 12001, 102, 2.5, 0, 0),
 (99000122, 990001, 3002, 'E', 12001, 102, 4.0, 1, 0),
 (99000123, 990001, 3003, 'E', 12001, 102, 99, 0, 1),
 (99000124, 990001, 1001, 'M', 12001, 103, 50, 0, 0),
 (99000125, 990001, 3001, 'E', 12008, 102, 0, 0, 0),
 (99000126, 990001, 3001, 'E', 12001, 102, 0.5, 0, 0);
insert into norda_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumo, quantidade) values
 (99000123, 1.25), (99000123, 0.75);
insert into norda_mat.requisicao (id_requisicao, codigo_empresa, id_tabela_pcp, tipo) values
 (990001, 1, 990001, 'M'), (990002, 1, 990001, 'T');
insert into norda_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, codigo_almoxarifado,
  quantidade, quantidade_retirada) values
 (9900011, 990001, 3004, 102, 2, 1.5), (9900012, 990001, 3004, 102, 1, 0.5), (9900013, 990001, 3005, 102, 3, 2.25),
 (9900021, 990002, 3006, 102, 9, 9);

insert into norda_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate) values
 (99001, 1, '2030-03-11'), (99002, 2, '2030-03-11');
insert into norda_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, data_abate, id_ordem_compra_gado) values
 (990011, 1, 1, '2030-03-11', 99001), (990012, 1, 2, '2030-03-11', 99001), (990013, 1, 1, '2030-03-12', 99001),
 (990014, 2, 1, '2030-03-11', 99002);
insert into norda_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral, quantidade) values
 (9900111, 990011, 'C01', 10), (9900112, 990011, 'C02', 12), (9900121, 990012, 'C03', 8),
 (9900131, 990013, 'C04', 50), (9900141, 990014, 'C05', 70);
insert into norda_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) values (99001, 99001), (99002, 99002);
insert into norda_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
values (990011, 99001, 1, 20), (990012, 99001, 1, 10), (990021, 99002, 1, 70);

insert into norda_pcp.quarteio (id_quarteio, id_tabela_pcp, id_lote_entrada, estornado) values
 (99001, 990003, null, 0), (99002, null, 99000311, 0), (99003, 990003, null, 1), (99004, null, 99000111, 0);
insert into norda_pec.carcaca_pesagem (id_carcaca_pesagem, id_especie_gado, peso_banda_a, peso_banda_b,
  codigo_almoxarifado, id_quarteio) values
 (9900011, 1, 120.5, 119.5, 103, 99001), (9900012, 2, 110, null, 103, 99001), (9900021, 1, 100, 101, 103, 99002),
 (9900031, 1, 90, 90, 103, 99003), (9900041, 1, 80, 80, 103, 99004);

insert into norda_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) values (99001, 1, 99001);
insert into norda_nfe.item_nota (id_item_nota, sequencial_nota_saida, codigo_material, quantidade) values
 (9900011, 99001, 2603, 520), (9900012, 99001, 2603, 80), (9900013, 99001, 3005, 4);
insert into norda_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp_rem_benefi, id_tabela_pcp, sequencial_nota_saida)
values (99001, 990004, 99001);
)SQL";

// The order of the members matters: C++ initialises them from top to bottom and destroys them from
// bottom to top. testDb therefore exists before admin asks it for a connection, and it goes last,
// after both connections have been let go.
class DocumentoTest : public ::testing::Test {
protected:
    TestDb testDb;
    // Stays open for the whole test, because configura needs it after SetUp has loaded the plant.
    // A test can use it as well to change or read rows outside the planner's session.
    db::ConnectionPtr admin = testDb.admin();
    db::Database session{QStringLiteral("Data_Base")};
    // Copied while the object is being built, that is before SetUp runs. Reading it after the call
    // to set would save the test's own values, and TearDown would then restore nothing.
    InstallationSettings previous = InstallationSettings::get();

    void SetUp() override {
        // Starts from the default values, not from the current settings, so that a setting left by
        // the environment does not reach the test. Only the role password and the two time-outs
        // are filled in; a test that depends on another setting has to set it itself.
        InstallationSettings s;
        // Carried over from the test cluster's settings, since the default object knows nothing of
        // the roles created there.
        s.rolePassword = ClusterSettings::get().rolePassword;
        s.webhookConnectTimeoutSeconds = 5;
        // Longer than the 8 seconds after which LocalReceiver::silent() gives up and answers 504.
        // With 10 seconds a client would see that answer first, so a test of the time-out itself
        // needs a value below 8.
        s.webhookTimeoutSeconds = 10;
        InstallationSettings::set(s);
        // The session is described as KEY=value lines. The server name comes from testDb, so that
        // it names the same database as the connection attached below, and the password is looked
        // up for the same user. The default company is 1, to which the nine orders belong; the
        // plant also has a slaughter lot of company 2, 990014, on the same day as the lots of
        // company 1.
        session.setParams({QStringLiteral("LANGUAGE=1"), QStringLiteral("SERVER NAME=") + testDb.serverName(),
                           QStringLiteral("USER NAME=PLANEJADOR"),
                           QStringLiteral("PASSWORD=") + ClusterSettings::get().password("PLANEJADOR"),
                           QStringLiteral("DEFAULT COMPANY=1")});
        session.attach(testDb.connect());
        // Many rows differ from their neighbours in one column, to show whether it is respected.
        // Of the boxes of product 12001 in order 990001, those of 30.000 and 25.500 are plain and
        // add up to 55.500; the others are one cancelled (99.000), one marked as leftover (5.000)
        // and one with movement 'DEV' (7.000). Changing a weight or adding a row changes the
        // figures that the tests expect.
        admin->execScript(QString::fromUtf8(kPlantaDocumentos));
    }
    // GoogleTest also calls this when an assertion in the test has failed, so the next test in the
    // process does not inherit these time-outs.
    void TearDown() override { InstallationSettings::set(previous); }

    // The demo's webhook system gets an address and credentials.
    void configura(const std::string& url) {
        // The row must already be there: an UPDATE that matches no name changes nothing and raises
        // no error. The name is compared in upper case, so its spelling in the table may vary.
        // Only the address differs between tests; SetUp cannot fill it in, because a local
        // receiver's port is known only once it has started.
        admin->exec(
            "update norda_mat.integracao_api set url = :url, usuario = 'integrador', senha = 'S3nha-teste'"
            " where upper(nome) = 'CALVETRAWEBHOOKS'",
            {{"url", QString::fromStdString(url)}});
    }
};

}  // namespace pp::test
