// Ending, reactivating, closing and reopening orders without widgets: every
// refusal leaves the order as it was, the sample labels are their own
// committed step, closing is one transaction with the procedure, the stock
// check, the outside-ERP call and the webhook documents.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "order/rules/encerramento_ordem.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/installation_settings.h"
#include "support/ordens_teste.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"
#include "webhooks/documento_fixture.h"
#include "webhooks/local_receiver.h"

namespace pp::encerramento_ordem {
namespace {

using test::OrdemTeste;

// Ends, reactivates, closes and reopens orders through the service, and compares what is stored
// before and after. Orders are prepared over `admin`, often straight into the state a test needs,
// and the service works on `sessao`, logged in as the user whose permission counts. Each operation
// returns a Resultado, with `feito` and the message, instead of showing a box. Derived fixtures
// add sample labels, closing with its webhook calls, and partial closures. SetUp must have logged
// in before the service is used, and a test may log in again as another user.
class EncerramentoTest : public ::testing::Test {
protected:
    // First on purpose: members are initialised in the order they are declared, and `admin` is
    // obtained from it.
    test::TestDb testDb;
    db::ConnectionPtr admin = testDb.admin();
    db::Database sessao{QStringLiteral("Data_Base")};
    // Copied before SetUp replaces the settings, so that TearDown can put them back. The settings
    // are shared by the process and would otherwise leak into other tests.
    InstallationSettings anterior = InstallationSettings::get();
    test::ScriptedMessages mensagens;
    long long linha = 0;

    void SetUp() override { conecta(QStringLiteral("PLANEJADOR")); }
    void TearDown() override { InstallationSettings::set(anterior); }

    // Can be called again in the middle of a test to change the user: the old connection is
    // detached before the new one is attached. The parameters name the same user as the
    // connection, since the service takes the user from the session. The short webhook timeouts
    // keep the offline cases from holding up the run.
    void conecta(const QString& usuario) {
        InstallationSettings s;
        s.rolePassword = test::ClusterSettings::get().rolePassword;
        s.webhookConnectTimeoutSeconds = 3;
        s.webhookTimeoutSeconds = 5;
        InstallationSettings::set(s);
        sessao.detach();
        sessao.setParams({QStringLiteral("LANGUAGE=1"), QStringLiteral("SERVER NAME=") + testDb.serverName(),
                          QStringLiteral("USER NAME=") + usuario,
                          QStringLiteral("PASSWORD=") + test::ClusterSettings::get().password(usuario),
                          QStringLiteral("DEFAULT COMPANY=1")});
        sessao.attach(testDb.connect(usuario));
    }
    // A line of its own with the closing rules of the case.
    long long novaLinha(const QString& tipo = QStringLiteral("I"), const QString& valida = QStringLiteral("M"),
                        int igualProgram = 0, int reabertura = 3, int parcial = 0) {
        // Every rule the cases vary is set here. `valida` "M" refuses an ending before the last
        // production and "I" one on any other day. `igualProgram` makes the programming date the
        // default, `reabertura` is the number of days for reactivating and reopening, and
        // `parcial` allows closures while the order is still in progress.
        const long long l = test::criaLinhaTeste(*admin, tipo);
        admin->exec(
            "update norda_pcp.linha_producao set valida_data_encerramento_op = nullif(:v, ''),"
            " data_producao_igual_program = :i, reabertura_producao = :r, permite_fechar_op_elaboracao = :p"
            " where id_linha_producao = :l",
            {{"v", valida}, {"i", igualProgram}, {"r", reabertura}, {"p", parcial}, {"l", l}});
        return l;
    }
    // Sets the line itself, so the cases leave it out of the OrdemTeste they pass.
    long long ordem(long long l, OrdemTeste o = {}) {
        o.linha = l;
        return test::criaOrdemTeste(*admin, o);
    }
    // Writes a production entry for the product of one item of the order; the `limit 1` keeps an
    // order with two items from getting two entries. The day is stored at midnight.
    void producao(long long id, const QDate& dia, double peso = 10) {
        admin->exec(
            "insert into norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, sequencial_produto,"
            " data_producao, especie_movimento, cancelado, peso)"
            " select nextval('norda_pcp.sq_lote_entrada'), 1, :id, i.sequencial_produto, :d, 'PRD', 0, :p"
            "   from norda_pcp.item_tabela_pcp i where i.id_tabela_pcp = :id limit 1",
            {{"id", id}, {"d", dia.startOfDay()}, {"p", peso}});
    }
    // The text goes into the SET clause as it stands, so one call can change several columns, SQL
    // functions included. Values inside it need their own quotes.
    void set(long long id, const QString& atribuicao) {
        admin->exec(QStringLiteral("update norda_pcp.tabela_pcp set %1 where id_tabela_pcp = :id").arg(atribuicao),
                    {{"id", id}});
    }
    QVariant coluna(long long id, const char* c) const {
        return admin->scalar(
            QStringLiteral("select %1 from norda_pcp.tabela_pcp where id_tabela_pcp = :id").arg(QLatin1String(c)),
            {{"id", id}});
    }
    // What an ending or closing may change, as one text.
    QString estado(long long id) const {
        // concat_ws leaves nulls out instead of keeping an empty place, so an order without a
        // closing date or user has a shorter text. The parts that follow the two switches are the
        // item situations in id order, the number of partial closures and the number of history
        // rows still open.
        return admin
            ->scalar(
                "select concat_ws('|', t.situacao, t.data_encerramento, t.data_fechamento, t.usuario_fechamento,"
                " t.ativa_entrada, t.ativa_saida,"
                " (select string_agg(i.situacao, ',' order by i.id_item_tabela_pcp) from norda_pcp.item_tabela_pcp i"
                "   where i.id_tabela_pcp = t.id_tabela_pcp),"
                " (select count(*) from norda_pcp.tabela_pcp_encerramento e where e.id_tabela_pcp = t.id_tabela_pcp),"
                " (select count(*) from norda_pcp.historico_horas_tabela_pcp h"
                "   where h.id_tabela_pcp = t.id_tabela_pcp and h.data_fim is null))"
                "  from norda_pcp.tabela_pcp t where t.id_tabela_pcp = :id",
                {{"id", id}})
            .toString();
    }
    // A new service for each call, all on the same session, so no state held by the service object
    // carries over from one operation to the next.
    Servico servico() { return Servico(sessao); }
    static QString n(long long id) { return QString::number(id); }
    static QDate hoje() { return QDate::currentDate(); }
};

// ---------------------------------------------------------------- ending

TEST_F(EncerramentoTest, EndingRefusalsStoreNothing) {
    // The defaults are the list screen and today's date, so a case states them only when they
    // matter to the refusal.
    struct Caso {
        const char* nome;
        std::function<long long()> prepara;  // the order
        // A function and not a text, because most messages quote the order id, which is known only
        // after `prepara` has run.
        std::function<QString(long long)> mensagem;
        Tela tela = Tela::Lista;
        QDate data = QDate::currentDate();
    };
    // Two lines that differ in the date rule alone. The cases for closed, ended and unapproved
    // orders use the "M" line without production, where the date cannot be the cause.
    const long long lM = novaLinha(QStringLiteral("I"), QStringLiteral("M"));
    const long long lI = novaLinha(QStringLiteral("I"), QStringLiteral("I"));
    const QString menor = "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> ";
    const QString diferente =
        "A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> ";
    const Caso casos[] = {
        {"closed",
         [&] {
             const long long id = ordem(lM);
             set(id, "data_fechamento = localtimestamp(0), usuario_fechamento = 'PLANEJADOR'");
             return id;
         },
         [](long long id) { return "Operação não permitida! A Ordem de Produção >> " + n(id) + " << está fechada."; }},
        {"ended", [&] { return ordem(lM, {.encerrada = true}); },
         [](long long id) {
             return "Operação não permitida! A Ordem de Produção >> " + n(id) +
                    " << ja está encerrada. Por favor, verifique!";
         }},
        {"awaiting approval", [&] { return ordem(lM, {.situacao = "W"}); },
         [](long long id) {
             return "Não é possivel Encerrar/Reativar esta Ordem de Produção!\nO.P " + n(id) + " aguardando aprovação!";
         }},
        {"consumption ended",
         [&] {
             const long long id = ordem(lM);
             set(id, "data_finalizacao_consumo = localtimestamp(0), usuario_finalizacao_consumo = 'PLANEJADOR'");
             return id;
         },
         [](long long) {
             return QString("Não é possivel Encerrar/Reativar esta Ordem de Produção!\nÉ Necessário Reabrir a "
                            "Digitação dos Consumos!");
         }},
        {"date before production (M)",
         [&] {
             // Produced today and ended yesterday. The message must quote the day of the last
             // production and not the date that was asked for.
             const long long id = ordem(lM);
             producao(id, hoje());
             return id;
         },
         [&](long long) { return menor + hoje().toString("dd/MM/yyyy"); }, Tela::Lista, hoje().addDays(-1)},
        {"date other than production (I)",
         [&] {
             // Today is later than the production of two days ago, which "M" would accept. The "I"
             // line insists on the same day.
             const long long id = ordem(lI);
             producao(id, hoje().addDays(-2));
             return id;
         },
         [&](long long) { return diferente + hoje().addDays(-2).toString("dd/MM/yyyy"); }},
        {"I without production, form: the programming date",
         [&] { return ordem(lI, {.dias = -3}); },
         [&](long long) { return diferente + hoje().addDays(-3).toString("dd/MM/yyyy"); }, Tela::Formulario},
        {"form: not released", [&] { return ordem(lM, {.liberado = false}); },
         [](long long id) {
             return "Operação não permitida! A Ordem de Produção >> " + n(id) + " não está Liberada.";
         },
         Tela::Formulario},
        {"form: no date", [&] { return ordem(lM); },
         [](long long) { return QString("É Necessário Informar uma Data de Encerramento para a Ordem de Produção!"); },
         Tela::Formulario, QDate()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const long long id = c.prepara();
        // Read after the case has prepared its order, so the comparison covers what the service
        // did and not the preparation.
        const QString antes = estado(id);
        const Resultado r = servico().encerrar(double(id), c.data, c.tela);
        EXPECT_FALSE(r.feito);
        EXPECT_EQ(r.mensagem, c.mensagem(id));
        EXPECT_EQ(estado(id), antes) << "nothing stored";
    }
}

TEST_F(EncerramentoTest, UserWithoutPermissionCannotEnd) {
    const long long l = novaLinha();
    const long long id = ordem(l);
    // The order is prepared first and the user changed afterwards, so the permission is the single
    // thing that differs from a normal ending.
    conecta(QStringLiteral("OPERADOR"));
    const QString antes = estado(id);
    const Resultado r = servico().encerrar(double(id), hoje(), Tela::Lista);
    EXPECT_EQ(r.mensagem,
              "Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o "
              "Cadastro do Funcionário.");
    EXPECT_EQ(r.icone, Icone::Aviso);
    EXPECT_EQ(estado(id), antes);
}

// The strict "I" rule has nothing to compare with when there is no production, so the list accepts
// a date five days ahead although the order was programmed three days ago. The form, in the same
// situation, falls back on the programming date and refuses.
TEST_F(EncerramentoTest, ListEndsOnAnyDateWithoutProductionAndClosesTheHistory) {
    const long long l = novaLinha(QStringLiteral("I"), QStringLiteral("I"));
    const long long id = ordem(l, {.historico = "A", .dias = -3});
    // Adds a second item that is already concluded, beside the one still open, so the ending meets
    // both kinds.
    admin->exec("insert into norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                " sequencial_produto, situacao) select nextval('norda_pcp.sq_item_tabela_pcp'), :id, 1,"
                " sequencial_produto, 'C' from norda_pcp.item_tabela_pcp where id_tabela_pcp = :id",
                {{"id", id}});
    const Resultado r = servico().encerrar(double(id), hoje().addDays(5), Tela::Lista);
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    // Reads as ended, the chosen day at midnight, both switches off, both items concluded, no
    // partial closure and no open history row. The closing date and user are null and so leave no
    // gap in the text.
    EXPECT_EQ(estado(id), "C|" + hoje().addDays(5).toString("yyyy-MM-dd") + " 00:00:00|0|0|C,C|0|0");
    // The open history row must have been finished too, in the name of the user logged in on the
    // session.
    EXPECT_EQ(admin->scalar("select situacao || '|' || usuario_fim from norda_pcp.historico_horas_tabela_pcp"
                            " where id_tabela_pcp = :id",
                            {{"id", id}})
                  .toString(),
              "P|PLANEJADOR");
}

TEST_F(EncerramentoTest, ReactivationRestoresTheOutputAndDropsYields) {
    const long long l = novaLinha(QStringLiteral("I"), QStringLiteral("M"), 0, 3);
    // the output ran alone until the ending stopped everything
    const long long id = ordem(l, {.encerrada = true, .historico = "S"});
    admin->exec("update norda_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp(0), usuario_fim = 'X'"
                " where id_tabela_pcp = :id",
                {{"id", id}});
    set(id, "ativa_saida = 0");
    admin->exec("update norda_pcp.item_tabela_pcp set situacao = 'C' where id_tabela_pcp = :id", {{"id", id}});
    // A yield row as left by an ending. Reactivating has to delete it, since yields are worked out
    // again at the next ending.
    admin->exec("insert into norda_pcp.tabela_pcp_rendimento (id_tabela_pcp_rendimento, id_tabela_pcp,"
                " quantidade, peso) values (nextval('norda_pcp.sq_tabela_pcp_rendimento'), :id, 1, 1)",
                {{"id", id}});
    const Resultado r = servico().reativar(double(id));
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    EXPECT_EQ(coluna(id, "situacao").toString(), "A");
    EXPECT_TRUE(coluna(id, "data_encerramento").isNull());
    // The flag was set to 0 by hand above, so a 1 here can only come from the reactivation reading
    // the history.
    EXPECT_EQ(coluna(id, "ativa_saida").toInt(), 1) << "the output history switched again";
    EXPECT_EQ(admin->scalar("select count(*) from norda_pcp.tabela_pcp_rendimento where id_tabela_pcp = :id",
                            {{"id", id}})
                  .toInt(),
              0);
    EXPECT_EQ(admin->scalar("select string_agg(situacao, ',') from norda_pcp.item_tabela_pcp where id_tabela_pcp = :id",
                            {{"id", id}})
                  .toString(),
              "C")
        << "a concluded item stays concluded";
}

TEST_F(EncerramentoTest, ReactivationWindowCountsWholeDays) {
    const long long l = novaLinha(QStringLiteral("I"), QStringLiteral("M"), 0, 3);
    // Dated three calendar days back but late in the evening. Days are counted by date, so the
    // hour plays no part and the order is still inside a window of 3; the next one, four days
    // back, is outside.
    const long long dentro = ordem(l, {.encerrada = true});
    set(dentro, "data_encerramento = current_date - 3 + time '23:00'");
    const long long fora = ordem(l, {.encerrada = true});
    set(fora, "data_encerramento = current_date - 4");
    EXPECT_TRUE(servico().reativar(double(dentro)).feito);
    const Resultado r = servico().reativar(double(fora));
    EXPECT_EQ(r.mensagem, "Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a "
                          "menos de 3 dias! Verifique no cadastro de Linha de Produção!");
    EXPECT_EQ(coluna(fora, "situacao").toString(), "C");
}

TEST_F(EncerramentoTest, DefaultEndingDatesOfTheListAndTheForm) {
    const long long l = novaLinha(QStringLiteral("I"), QStringLiteral("M"));
    // The third argument, 1, marks a line that produces on its programming date. Everything else
    // equals the line above, so differing results come from this setting.
    const long long programacao = novaLinha(QStringLiteral("I"), QStringLiteral("M"), 1);
    // all programmed in four days; production on other days
    const long long entrada = ordem(l, {.dias = 4});
    producao(entrada, hoje().addDays(-3));
    const long long desossa = ordem(l, {.dias = 4});
    // Weighed yesterday at 23:30. The hour must be dropped, and a deboning weighing has to count
    // as production just like an entry: together with the entry of three days ago, the latest day
    // is yesterday.
    admin->exec("insert into norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
                " data_movimento, usuario) select nextval('norda_pec.sq_pesagem_desossa'), op.id_ordem_producao, 1,"
                " 10, current_date - 1 + time '23:30', 'OPERADOR'"
                " from norda_pcp.ordem_producao op where op.id_tabela_pcp = :id",
                {{"id", desossa}});
    const long long semProducao = ordem(l, {.dias = 4});
    const long long igual = ordem(programacao, {.dias = 4});
    // Produced yesterday but programmed in four days. Without the line's setting the answer would
    // be yesterday, so getting the programming date proves that the setting wins.
    producao(igual, hoje().addDays(-1));
    const Servico s = servico();
    // Dereferences the lookup directly, which holds because each id passed belongs to an order
    // created above.
    auto o = [&](long long id) { return *s.ordem(double(id)); };
    const QDate emQuatro = hoje().addDays(4);
    struct Caso {
        const char* nome;
        QDate obtida, esperada;
    };
    const Caso casos[] = {
        // the list: production days only, the latest of the ticked orders
        {"list: entry and deboning weighing", s.dataPadraoEncerramento({double(entrada), double(desossa)}, o(entrada)),
         hoje().addDays(-1)},
        {"list: no production", s.dataPadraoEncerramento({double(semProducao)}, o(semProducao)), hoje()},
        {"list: line producing on the programming date",
         s.dataPadraoEncerramento({double(igual), double(entrada)}, o(igual)), emQuatro},
        // the form: its own production, else the programming date
        {"form: production", s.ultimaProducaoFormulario(o(entrada)), hoje().addDays(-3)},
        {"form: no production", s.ultimaProducaoFormulario(o(semProducao)), emQuatro},
        {"form: line producing on the programming date", s.ultimaProducaoFormulario(o(igual)), emQuatro},
    };
    // The dates were already computed while the table was being built, from one service and with
    // no change to the data in between. The order of the cases therefore has no effect.
    for (const Caso& c : casos) EXPECT_EQ(c.obtida, c.esperada) << c.nome;
}

TEST_F(EncerramentoTest, DemoSampledOrderWaitsForItsUncollectedSample) {
    // Found by its description and line because its id is not fixed. If the order were missing,
    // the lookup would give 0 and the ASSERT below would stop the test with a clear cause.
    const long long id =
        admin->scalar("select id_tabela_pcp from norda_pcp.tabela_pcp where descricao = 'Contrafilé China - amostras"
                      " de lote' and id_linha_producao = 1")
            .toLongLong();
    ASSERT_GT(id, 0) << "demo order";
    const QString antes = estado(id);
    const Resultado r = servico().encerrar(double(id), hoje(), Tela::Lista);
    EXPECT_EQ(r.mensagem.toStdString(),
              "ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de "
              "Lotes de Separação");
    EXPECT_EQ(estado(id), antes) << "not ended";
    EXPECT_EQ(admin->scalar("select situacao from norda_pcp.lote_separacao where id_lote_separacao = 84001")
                  .toString(),
              "I");
    // concat_ws skips a null collection date, so the bare "S" says two things at once: the box is
    // a sample and it has not been collected.
    EXPECT_EQ(admin->scalar("select concat_ws(':', amostra, data_coleta_amostra) from norda_pcp.pre_etiqueta"
                            " where id_pre_etiqueta = 84001")
                  .toString(),
              "S") << "the first box is still a sample to collect";
}

// ---------------------------------------------------------------- sample labels

TEST(AmostrasEncerramento, FirstLastAndSpreadSamples) {
    // Works on labels in memory, without a database. The expected sequences agree with a step of
    // 100 / (3 - 1) = 50 kg for three spread samples, and of 100 / 2 = 50 kg for two when the
    // first box is a sample as well. One spread sample without the first box gives a divisor of 0,
    // and then nothing is marked.
    struct Caso {
        const char* nome;
        bool primeira, ultima, aleatoria;
        int quantidade;
        QVariant limite;
        QList<int> esperadas;  // sequences marked
    };
    // ten boxes of 10 kg, the last one flagged as the lot's last
    const Caso casos[] = {
        {"first box", true, false, false, 0, 100, {1}},
        {"last box", false, true, false, 0, 100, {10}},
        {"spread, 3 samples over 100 kg (step 50)", false, false, true, 3, 100, {5, 10}},
        {"first + spread 2 (step 50)", true, false, true, 2, 100, {1, 5, 10}},
        {"zero divisor spreads nothing", false, false, true, 1, 100, {}},
        {"no weight limit spreads nothing", false, false, true, 3, QVariant(), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<PreEtiqueta> etiquetas;
        for (int s = 1; s <= 10; ++s) {
            PreEtiqueta e;
            // The id equals the sequence, so the ids returned can be compared directly with the
            // expected sequences.
            e.id = s;
            e.lote = 1;
            e.sequencia = s;
            // At 10.2 kg the running weight is 40.8 after four boxes, 51 after five and 102 after
            // ten. Boxes 5 and 10 are thus the first to reach 50 and 100, which gives the expected
            // {5, 10}.
            e.pesoLiquido = 10.2;
            // The field is null on all labels but the last one, and its presence is what tells the
            // "last box" case which label ends the lot.
            e.ultimaEtiquetaLote = s == 10 ? QVariant(10) : QVariant();
            e.pesoLimiteLote = c.limite;
            e.primeira = c.primeira;
            e.ultima = c.ultima;
            e.aleatoria = c.aleatoria;
            e.quantidade = c.quantidade;
            etiquetas << e;
        }
        QList<int> marcadas;
        for (double id : amostrasDoEncerramento(etiquetas)) marcadas << int(id);
        EXPECT_EQ(marcadas, c.esperadas);
    }
}

// Adds to the base fixture an order whose item goes to a destination that asks for a sample from
// the first box. The chain runs from the item to its sales order, to the destination, and over the
// labels to the separation lot.
class AmostrasTest : public EncerramentoTest {
protected:
    long long id = 0;
    void SetUp() override {
        // The base SetUp comes first because it logs the session in, which the service needs in
        // every test of this class.
        EncerramentoTest::SetUp();
        linha = novaLinha(QStringLiteral("I"), QStringLiteral("N"));
        id = ordem(linha);
        admin->execScript(R"(
            insert into norda_pec.destino_abate (id_destino_abate, sigla, descricao, utiliza_coleta_lote,
              coleta_primeira_caixa_lote) values (84501, 'AMT', 'Destino com amostras', 1, 1);
            insert into norda_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, id_destino_abate)
              values (84501, 1, 'Pedido com amostras', 84501);
            update norda_ven.produto set utiliza_pre_pesagem = 1 where codigo_produto = 2401;
            insert into norda_pcp.lote_separacao (id_lote_separacao, id_destino_abate, peso_limite_lote)
              values (84501, 84501, 100);
        )");
        // Ties the item to the sales order inserted above. Without this link the destination and
        // its sample rules would not be reached from the order.
        admin->exec("update norda_pcp.item_tabela_pcp set id_ordem_venda = 84501 where id_tabela_pcp = :id",
                    {{"id", id}});
        // Three labels with ids 84501 to 84503 and 10 kg each. The third carries its own sequence,
        // 3, as the last-label mark, while the first two have none.
        admin->exec("insert into norda_pcp.pre_etiqueta (id_pre_etiqueta, id_item_tabela_pcp, id_lote_separacao,"
                    " sequencia_etiqueta, peso_liquido, ultima_etiqueta_lote)"
                    " select 84500 + s, i.id_item_tabela_pcp, 84501, s, 10, case when s = 3 then 3 end"
                    "   from norda_pcp.item_tabela_pcp i, generate_series(1, 3) s where i.id_tabela_pcp = :id",
                    {{"id", id}});
    }
    QString etiquetas() const {
        // One entry per label: sequence, sample mark, the mark set by the ending, and the
        // last-label flag, with nulls skipped. Before an ending the text is "1,2,3:3", so a bare
        // "2" is an untouched label.
        return admin
            ->scalar("select string_agg(concat_ws(':', sequencia_etiqueta, amostra, amostra_setada_enc_op,"
                     " ultima_etiqueta_lote), ',' order by sequencia_etiqueta) from norda_pcp.pre_etiqueta"
                     " where id_lote_separacao = 84501")
            .toString();
    }
    QString lote() const {
        return admin->scalar("select situacao from norda_pcp.lote_separacao where id_lote_separacao = 84501")
            .toString();
    }
};

// The marking of samples is committed on its own, before the ending is decided. The refusal
// therefore leaves the order as it was but keeps the marks, and someone can now see which box to
// collect.
TEST_F(AmostrasTest, PendingSampleRefusesTheEndingButKeepsTheMarks) {
    const QString antes = estado(id);
    const Resultado r = servico().encerrar(double(id), hoje(), Tela::Lista);
    EXPECT_EQ(r.mensagem.toStdString(),
              "ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de "
              "Lotes de Separação");
    EXPECT_EQ(estado(id), antes) << "the order is not ended";
    // Label 1 gained the sample mark and the sign that the ending set it. On label 3 the
    // last-label flag went from 3 to 1, and label 2 has no mark.
    EXPECT_EQ(etiquetas(), "1:S:1,2,3:1") << "first box marked, the last label's flag set to 1";
    EXPECT_EQ(lote(), "I");
}

TEST_F(AmostrasTest, CollectedSamplesFinishTheLotAndEnd) {
    // Marks and collects the first box beforehand. With the one required sample already taken,
    // nothing is pending and the ending can finish the lot.
    admin->exec("update norda_pcp.pre_etiqueta set amostra = 'S', data_coleta_amostra = localtimestamp(0)"
                " where id_pre_etiqueta = 84501");
    const Resultado r = servico().encerrar(double(id), hoje(), Tela::Lista);
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    EXPECT_EQ(lote(), "F");
    EXPECT_EQ(coluna(id, "situacao").toString(), "C");
}

// ---------------------------------------------------------------- closing

class FechamentoTest : public EncerramentoTest {
protected:
    // Writes an order that is already ended, so closing is tested without running encerrar first.
    // It also sets the fixture's `linha`, and each call makes a new line with a window of 3 days.
    // `operacao` needs its own quotes because `set` places the text in the SQL as it is.
    long long ordemEncerrada(const QString& tipo = QStringLiteral("I"), const QString& operacao = "P") {
        linha = novaLinha(tipo, QStringLiteral("M"), 0, 3);
        const long long id = ordem(linha, {.encerrada = true});
        set(id, "operacao = '" + operacao + "'");
        return id;
    }
    // Updates an integration row that must already exist; the name is compared in upper case.
    // Called again in the same test, it points the service to another address.
    void configuraWebhooks(const std::string& url) {
        admin->exec("update norda_mat.integracao_api set url = :url, usuario = 'integrador', senha = 'S3nha-teste'"
                    " where upper(nome) = 'CALVETRAWEBHOOKS'",
                    {{"url", QString::fromStdString(url)}});
    }
    // The log keeps the order id as text, so the id is converted before it is bound. The value 1
    // picks the attempts that still have to be resolved.
    long long pendentes(long long id) const {
        return admin
            ->scalar("select count(*) from norda_mat.integracao_log where chave = :c and resolve_integracao = 1",
                     {{"c", n(id)}})
            .toLongLong();
    }
    bool fechada(long long id) const { return !coluna(id, "data_fechamento").isNull(); }
};

TEST_F(FechamentoTest, ClosingRefusalsChangeNothing) {
    // not ended
    linha = novaLinha();
    const long long aberta = ordem(linha);
    Resultado r = servico().fechar(double(aberta));
    EXPECT_EQ(r.mensagem, "É Necessário Encerrar a Ordem de Produção!");
    EXPECT_FALSE(fechada(aberta));

    // the day's cost closed (criterion: ending date)
    const long long id = ordemEncerrada();
    // Inserted after the first refusal, so the missing ending and the closed cost day are checked
    // apart. The criterion 'E' makes the ending date the one compared, and that day is today.
    admin->execScript(R"(
        insert into norda_cst.base_custo (id_base_custo, id_unidade, criterio_data_op) values (84501, 1, 'E');
        insert into norda_cst.industrial (codigo_empresa, data, data_fechamento, usuario_fechamento)
          values (1, current_date, localtimestamp(0), 'CUSTOS');
    )");
    r = servico().fechar(double(id));
    EXPECT_EQ(r.mensagem, "A Ordem de Produção não pode ser finalizada pois o custo do dia " +
                              hoje().toString("dd/MM/yyyy") + " foi fechado. Entre em contato com a área de custos!");
    EXPECT_FALSE(fechada(id));
}

TEST_F(FechamentoTest, StockShortageReadsTheListAndRollsBack) {
    const long long id = ordemEncerrada();
    // A consumption of 999999 on a requisitioned input, chosen to exceed any stock at hand.
    admin->exec("insert into norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
                " codigo_material, codigo_almoxarifado, requisicao, consumo_real)"
                " values (nextval('norda_pcp.sq_item_tabela_pcp_insumo'), :id, 3001, 102, 1, 999999)",
                {{"id", id}});
    int lidos = 0;
    const Resultado r = servico().fechar(double(id), [&] {
        // The callback runs while the closing transaction is still open and reads through the
        // service's own connection. Rows that are not committed cannot be seen from `admin`, and
        // after the rollback they are gone.
        lidos = sessao.connection().scalar("select count(*) from norda_pcp.temp_item_consumo_sem_estoque").toInt();
    });
    // The shortage has a flag of its own, so a caller can tell it from other refusals without
    // comparing the message.
    EXPECT_TRUE(r.estoqueNegativo);
    EXPECT_EQ(r.mensagem, "Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!");
    EXPECT_EQ(lidos, 1) << "the list is read before the rollback";
    EXPECT_FALSE(fechada(id));
}

TEST_F(FechamentoTest, ReceiverErrorOrOfflineLeavesTheOrderOpenAndTheAttemptPending) {
    const long long id = ordemEncerrada();
    {
        // The receiver lives inside this block only. It answers with status 500, so the document
        // does arrive but is turned down.
        test::LocalReceiver receptor(
            test::LocalReceiver::answer(500, R"({"status":"ERRO","message":"Falha no receptor"})"));
        configuraWebhooks(receptor.url());
        const Resultado r = servico().fechar(double(id));
        EXPECT_FALSE(r.feito);
        EXPECT_TRUE(r.mensagem.startsWith("Erro ao comunicar com o WebHooks \r")) << r.mensagem.toStdString();
        EXPECT_FALSE(fechada(id));
        // The closing is rolled back while the log entry stays: the attempt has to be stored apart
        // from the closing transaction, or the failure would leave no trace to resolve.
        EXPECT_EQ(pendentes(id), 1);
    }
    // Second kind of failure: nothing accepts the connection. The object stays in scope until the
    // end of the test, so the port is still held during the call.
    test::RefusingPort porta;
    configuraWebhooks("http://127.0.0.1:" + std::to_string(porta.port()));
    const Resultado r = servico().fechar(double(id));
    EXPECT_TRUE(r.mensagem.startsWith("Erro ao comunicar com o WebHooks \r")) << r.mensagem.toStdString();
    EXPECT_FALSE(fechada(id));
    // At least one, because the attempt from the first half is already there. Whether the second
    // adds a row or reuses that one is left open.
    EXPECT_GE(pendentes(id), 1);
}

TEST_F(FechamentoTest, ClosingSendsTheOrderAndReopeningWithinTheWindow) {
    const long long id = ordemEncerrada();
    test::LocalReceiver receptor(test::LocalReceiver::answer(200, R"({"status":"OK","message":"Recebido"})"));
    configuraWebhooks(receptor.url());
    ASSERT_TRUE(servico().fechar(double(id)).feito);
    EXPECT_TRUE(fechada(id));
    // ASSERT and not EXPECT, since the next line reads the first request and would go past the end
    // of an empty list.
    ASSERT_EQ(receptor.requests().size(), 1u);
    EXPECT_EQ(receptor.requests()[0].method, "POST");

    // reopening: at N days it may, at N + 1 it may not
    set(id, "data_fechamento = current_date - 4");
    // Four days back with a window of 3: refused, and the order stays closed. The date is then
    // moved to three days back, where the same call succeeds.
    Resultado r = servico().reabrir(double(id));
    EXPECT_EQ(r.mensagem, "Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a "
                          "menos de 3 dias! Verifique no cadastro de Linha de Produção!");
    EXPECT_TRUE(fechada(id));
    set(id, "data_fechamento = current_date - 3");
    r = servico().reabrir(double(id));
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    EXPECT_FALSE(fechada(id));
    // One request for the closing and one for the accepted reopening. The refused reopening in
    // between sent none.
    EXPECT_EQ(receptor.requests().size(), 2u) << "the reopening is sent too";
}

TEST_F(FechamentoTest, SausageLineSendsNothingAndReclassificationSendsItsDocument) {
    test::LocalReceiver receptor(test::LocalReceiver::answer(200, R"({"status":"OK","message":"Recebido"})"));
    configuraWebhooks(receptor.url());
    // Type "E" is the sausage line. Closing works as for other lines and differs only in that the
    // receiver gets nothing.
    const long long embutidos = ordemEncerrada(QStringLiteral("E"));
    ASSERT_TRUE(servico().fechar(double(embutidos)).feito);
    EXPECT_TRUE(fechada(embutidos));
    EXPECT_TRUE(receptor.requests().empty()) << "no document for a sausage line";

    // the documents' reclassification order with lots, on a line of its own
    admin->execScript(QString::fromUtf8(test::kPlantaDocumentos));
    // This order comes from the script just run, and the UPDATE below repeats its id as a literal.
    // Both have to change together.
    const long long reclass = 990006;
    // Moves the order to a line with known closing rules and marks it ended, since the script's
    // own line might refuse the closing for other reasons.
    linha = novaLinha(QStringLiteral("D"), QStringLiteral("M"), 0, 3);
    admin->exec("update norda_pcp.tabela_pcp set id_linha_producao = :l, situacao = 'C',"
                " data_encerramento = localtimestamp(0) where id_tabela_pcp = 990006",
                {{"l", linha}});
    const Resultado r = servico().fechar(double(reclass));
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    // Exactly one request, because the sausage order above sent none to the same receiver.
    ASSERT_EQ(receptor.requests().size(), 1u);
    EXPECT_NE(receptor.requests()[0].path.find("reclassificacao"), std::string::npos) << receptor.requests()[0].path;
}

TEST_F(FechamentoTest, OutsideErpFailureClosesNothingAndSendsNothing) {
    test::LocalReceiver receptor(test::LocalReceiver::answer(200, R"({"status":"OK","message":"Recebido"})"));
    configuraWebhooks(receptor.url());
    // Sets up an outside procedure that raises an error on any call and registers it for the
    // integration. The grants are needed because the service does not run with the rights of
    // `admin`; without them the call would fail on permission instead of with the expected text.
    admin->execScript(R"(
        create procedure public.erp_fora(a text, b text) language plpgsql
          as $$ begin raise exception 'ERP indisponível'; end $$;
        grant usage on schema public to norda_user;
        grant execute on procedure public.erp_fora(text, text) to norda_user;
        insert into norda_mat.integracao_api values (84501, 'Protheus ERP', 'http://erp', null, null);
        insert into norda_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,
          stored_procedure) values (84501, 84501, 'ABATE', 'public.erp_fora');
    )");
    const long long id = ordemEncerrada();
    const Resultado r = servico().fechar(double(id));
    EXPECT_FALSE(r.feito);
    EXPECT_TRUE(r.mensagem.contains("ERP indisponível")) << r.mensagem.toStdString();
    EXPECT_FALSE(fechada(id));
    // The receiver is up and would have answered OK. Its empty list shows that a failure in the
    // outside call stops the closing before any document leaves.
    EXPECT_TRUE(receptor.requests().empty());
    EXPECT_TRUE(mensagens.shown.isEmpty()) << "the service shows no box";
}

// ---------------------------------------------------------------- partial closures

class ParcialTest : public EncerramentoTest {
protected:
    long long id = 0;
    // The line differs from the plain ones in its last argument, 1, which allows closures while
    // the order is in progress. The order itself is left open.
    void SetUp() override {
        EncerramentoTest::SetUp();
        linha = novaLinha(QStringLiteral("D"), QStringLiteral("M"), 0, 3, 1);
        id = ordem(linha);
    }
    // Writes a closure directly, past the service's rules. `fechado` fills the closing date and
    // user together; otherwise both stay null.
    void encerramento(const QDate& d, bool fechado, const char* tipo = "E") {
        admin->exec("insert into norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
                    " data_encerramento, usuario_encerramento, data_fechamento, usuario_fechamento, tipo_encerramento)"
                    " values (nextval('norda_pcp.sq_tabela_pcp_encerramento'), :id, :d, 'PLANEJADOR',"
                    " CASE WHEN :f = 1 THEN localtimestamp(0) END, CASE WHEN :f = 1 THEN 'CUSTOS' END, :t)",
                    {{"id", id}, {"d", d.startOfDay()}, {"f", fechado ? 1 : 0}, {"t", tipo}});
    }
    int encerramentos() const {
        return admin
            ->scalar("select count(*) from norda_pcp.tabela_pcp_encerramento where id_tabela_pcp = :id", {{"id", id}})
            .toInt();
    }
};

TEST_F(ParcialTest, ElaborationClosureRules) {
    // Next year's dates lie clear of anything written for today, and whole months are available
    // whatever the day of the run.
    const int ano = hoje().year() + 1;
    // The cases build on each other and their order must be kept. April is accepted and stays
    // open, which blocks May; the next case closes it, so March fails for being earlier and April
    // for being a repeat.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QDate data;
        QString mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {"29 April is not a month's last day", [] {}, QDate(ano, 4, 29),
         "Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!"},
        {"no date", [] {}, QDate(), "Atenção! Informe a data de Encerramento!"},
        {"30 April", [] {}, QDate(ano, 4, 30), ""},
        {"the previous closure not closed", [] {}, QDate(ano, 5, 31),
         "Operação não permitida! O encerramento anterior não esta fechado."},
        {"earlier than the previous closure",
         [&] { admin->exec("update norda_pcp.tabela_pcp_encerramento set data_fechamento = localtimestamp(0)"); },
         QDate(ano, 3, 31), "Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!"},
        {"a second closure in April", [] {}, QDate(ano, 4, 30), "Atenção! Encerramento já informado para esse mês!"},
        {"weighing after the date",
         [&] {
             // Weighed on 1 June, one day past the closure asked for on 31 May. The row stays for
             // the last case, whose message is nevertheless the one about production, so
             // production is checked first.
             admin->exec("insert into norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso,"
                         " data_movimento) select 84501, id_ordem_producao, 10, :d from norda_pcp.ordem_producao"
                         " where id_tabela_pcp = :id",
                         {{"id", id}, {"d", QDate(ano, 6, 1).startOfDay()}});
         },
         QDate(ano, 5, 31),
         "Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!"},
        {"production", [&] { producao(id, QDate(ano, 5, 2)); }, QDate(ano, 5, 31),
         "Atenção! Esta O.P. já possui produção!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        const int antes = encerramentos();
        const Resultado r = servico().inserirEncerramentoParcial(double(id), "E", c.data);
        EXPECT_EQ(r.mensagem, c.mensagem);
        // One more closure when a case is accepted and the same number when it is refused. The
        // order's closures thus stay at one after the April case.
        EXPECT_EQ(encerramentos(), antes + (c.mensagem.isEmpty() ? 1 : 0));
    }
}

TEST_F(ParcialTest, MarchClosureMadeInAprilAttachesTheWeighings) {
    // closed on a day of the next month, the closure still belongs to March
    const int ano = hoje().year() + 1;
    // A closure for March that is already closed, so the one for April is not held back by an open
    // predecessor.
    encerramento(QDate(ano, 3, 31), true);
    admin->exec("update norda_pcp.tabela_pcp_encerramento set data_encerramento = :d", {{"d", QDate(ano, 3, 31)}});
    Resultado r = servico().inserirEncerramentoParcial(double(id), "E", QDate(ano, 3, 31));
    EXPECT_EQ(r.mensagem, "Atenção! Encerramento já informado para esse mês!");
    // Weighed on 20 April, after the March closure and before the one of 30 April, so it belongs
    // to the new closure.
    admin->exec("insert into norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, data_movimento)"
                " select 84502, id_ordem_producao, 10, :d from norda_pcp.ordem_producao where id_tabela_pcp = :id",
                {{"id", id}, {"d", QDate(ano, 4, 20).startOfDay()}});
    double novo = 0;
    r = servico().inserirEncerramentoParcial(double(id), "E", QDate(ano, 4, 30), &novo);
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    // The id handed back through `novo` must be the one written on the weighing: making a closure
    // also attaches the weighings it covers.
    EXPECT_EQ(admin->scalar("select id_tabela_pcp_encerramento from norda_pec.pesagem_desossa"
                            " where id_pesagem_desossa = 84502")
                  .toDouble(),
              novo);
}

TEST_F(ParcialTest, ClosureDeletes) {
    const int ano = hoje().year() + 1;
    encerramento(QDate(ano, 3, 31), true);
    encerramento(QDate(ano, 4, 30), false);
    // Sorted by id, which follows the order of insertion: ids[0] is the closed March closure and
    // ids[1] the open April one.
    const QList<double> ids = [&] {
        QList<double> l;
        const db::Result r = admin->exec(
            "select id_tabela_pcp_encerramento from norda_pcp.tabela_pcp_encerramento where id_tabela_pcp = :id"
            " order by 1",
            {{"id", id}});
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toDouble();
        return l;
    }();
    EXPECT_EQ(servico().excluirEncerramento(ids[0]).mensagem, "Atenção! Já possui um encerramento posterior!");
    // Two inputs hang on the April closure: origin 'A' is computed and 'M' entered by hand.
    // Deleting the closure has to treat them differently.
    admin->exec("insert into norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
                " codigo_material, origem, id_tabela_pcp_encerramento) values"
                " (nextval('norda_pcp.sq_item_tabela_pcp_insumo'), :id, 3001, 'A', :e),"
                " (nextval('norda_pcp.sq_item_tabela_pcp_insumo'), :id, 3002, 'M', :e)",
                {{"id", id}, {"e", ids[1]}});
    set(id, "data_finalizacao_consumo = localtimestamp(0)");
    EXPECT_EQ(servico().excluirEncerramento(ids[1]).mensagem, "Atenção! Já foi fechado os Consumos de Insumos!");
    set(id, "data_finalizacao_consumo = null");
    ASSERT_TRUE(servico().excluirEncerramento(ids[1]).feito);
    EXPECT_EQ(encerramentos(), 1);
    // Each remaining input gives its origin followed by the closure id, or '-' when it has none.
    // "M-" is therefore a single hand-entered input that no longer points to a closure.
    EXPECT_EQ(admin->scalar("select string_agg(origem || coalesce(CAST(id_tabela_pcp_encerramento AS text), '-'), ',')"
                            " from norda_pcp.item_tabela_pcp_insumo where id_tabela_pcp = :id",
                            {{"id", id}})
                  .toString(),
              "M-")
        << "computed inputs deleted, hand-entered ones detached";
    // The same call as at the start gives another refusal. With the April closure deleted no later
    // one stands in the way, and the next obstacle is that March itself is closed.
    EXPECT_EQ(servico().excluirEncerramento(ids[0]).mensagem, "Atenção! Esta O.P. já possui um fechamento parcial!");
}

TEST_F(ParcialTest, FormEndingMakesTheFinalClosureAndDeletingItReactivates) {
    const QDate d = hoje();
    // Ending from the form on a line with partial closures also writes a closure of type 'F'. The
    // list's way of ending is not used here.
    const Resultado r = servico().encerrar(double(id), d, Tela::Formulario);
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    EXPECT_EQ(coluna(id, "situacao").toString(), "C");
    const double enc = admin
                           ->scalar("select id_tabela_pcp_encerramento from norda_pcp.tabela_pcp_encerramento"
                                    " where id_tabela_pcp = :id and tipo_encerramento = 'F'",
                                    {{"id", id}})
                           .toDouble();
    ASSERT_GT(enc, 0);
    // Deleting the final closure takes the ending back with it. If it did not, the order would
    // stay ended with no closure to show for it.
    ASSERT_TRUE(servico().excluirEncerramento(enc).feito);
    EXPECT_EQ(coluna(id, "situacao").toString(), "A");
    EXPECT_EQ(encerramentos(), 0);
}

TEST_F(ParcialTest, RefusedFormEndingLeavesNoFinalClosure) {
    producao(id, hoje());
    // Produced today and ended yesterday, which the "M" rule refuses. The count of 0 proves that
    // the final closure is not left behind when the ending fails.
    const Resultado r = servico().encerrar(double(id), hoje().addDays(-1), Tela::Formulario);
    EXPECT_FALSE(r.feito);
    EXPECT_EQ(encerramentos(), 0) << "no orphan closure";
}

// ---------------------------------------------------------------- yields

TEST_F(EncerramentoTest, FormEndingWritesStandardAndComplementaryYields) {
    // family 84501: a standard group of 60 %, a complementary one and a
    // weighed one; 1000 kg of input, 300 kg weighed out
    admin->execScript(R"(
        insert into norda_pcp.familia (id_familia, codigo_familia, descricao) values (84501, 84501, 'Rendimento');
        insert into norda_pcp.grupo (id_grupo, descricao, id_familia, apuracao_rendimento, rendimento_padrao) values
          (84501, 'Padrão', 84501, 'R', 60), (84502, 'Complemento', 84501, 'D', null),
          (84503, 'Pesado', 84501, 'P', null);
        update norda_ven.produto set id_grupo = 84501 where codigo_produto = 2401;
        update norda_ven.produto set id_grupo = 84502 where codigo_produto = 2602;
    )");
    // Deboning line with the date rule "N", so that the ending date plays no part in the yields.
    linha = novaLinha(QStringLiteral("D"), QStringLiteral("N"));
    const long long id = ordem(linha);
    set(id, "id_familia = 84501");
    // Puts one product that has no group yet into the weighed group. It runs after the script on
    // purpose: 2401 and 2602 already have their groups by then and cannot be picked.
    admin->exec("update norda_ven.produto set id_grupo = 84503 where sequencial_produto ="
                " (select min(sequencial_produto) from norda_ven.produto where id_grupo is null)");
    // Four weighings of 250 kg make the 1000 kg of input, and four is also the number of pieces:
    // 60 % of 4 gives the quantity 2.4.
    admin->exec("insert into norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, data_movimento)"
                " select 84510 + s, id_ordem_producao, 250, current_date from norda_pcp.ordem_producao,"
                " generate_series(1, 4) s where id_tabela_pcp = :id",
                {{"id", id}});
    // The 300 kg go to the product of the weighed group, which has one member, so a single entry
    // is written. The weight is taken off what is left for the complementary group.
    admin->exec("insert into norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                " sequencial_produto, data_producao, especie_movimento, cancelado, peso)"
                " select nextval('norda_pcp.sq_lote_entrada'), 1, :id, sequencial_produto, current_date, 'PRD', 0, 300"
                "   from norda_ven.produto where id_grupo = 84503",
                {{"id", id}});
    const Resultado r = servico().encerrar(double(id), hoje(), Tela::Formulario);
    ASSERT_TRUE(r.feito) << r.mensagem.toStdString();
    // Sorting by weight fixes the order of the two rows. The complementary row has no quantity,
    // and without coalesce the null would wipe out its whole text and drop it from the list.
    EXPECT_EQ(admin->scalar("select string_agg(CAST(round(peso) AS text) || '/' || coalesce(CAST(round(quantidade, 1) AS text), ''),"
                            " ',' order by peso desc) from norda_pcp.tabela_pcp_rendimento where id_tabela_pcp = :id",
                            {{"id", id}})
                  .toString(),
              "600/2.4,100/")
        << "R: 60 % of 1000 kg and of 4 pieces; D: 1000 - 300 - 600";
}

}  // namespace
}  // namespace pp::encerramento_ordem
