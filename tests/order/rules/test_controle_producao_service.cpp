// Production control without widgets: the checks before switching input and
// output, the stop reason, one transaction for the whole switch, the item
// links of automatic consumption, and the shifts of orders.
#include <gtest/gtest.h>

#include <QDate>
#include <functional>

#include "order/rules/controle_producao_service.h"
#include "order/rules/turno_ordem_service.h"
#include "platform/connection.h"
#include "support/ordens_teste.h"
#include "support/test_database.h"

namespace pp::controle_producao {
namespace {

using test::OrdemTeste;

// Runs the production switches and the shift change against a test database and checks both the
// refusal text and what was stored. Orders are written and read back over `admin`, while the
// service works on `session`, so the assertions see committed results and not the service's own
// view. A switch goes through two steps: planeja turns a Pedido into a Plano that says whether a
// stop reason is needed, and executa carries the plan out. Either step may throw a Recusa, which
// the helper tenta turns into plain text, empty meaning accepted. The history table is the main
// evidence, since a refused switch must leave its row count unchanged.
class ControleProducaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        admin = db.admin();
        session = db.connect();
    }
    // Type "I" is the default line; the deboning cases ask for "D". Every call creates a new line,
    // so orders of one case do not meet those of another unless the same id is passed.
    long long linha(const QString& tipo = QStringLiteral("I")) { return test::criaLinhaTeste(*admin, tipo); }
    // Cases name only the fields they care about through designated initializers, and the rest
    // keep the defaults of OrdemTeste.
    long long ordem(OrdemTeste o) { return test::criaOrdemTeste(*admin, o); }
    // Counts open and finished rows alike. An order created with a running history starts at 1,
    // and stopping it gives 2: the finished row plus the open stop row.
    long long historicos(long long id) const {
        return admin
            ->scalar("SELECT count(*) FROM norda_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = :id",
                     {{"id", id}})
            .toLongLong();
    }
    // Counts the whole table and not one order, so a row wrongly added to another ticked order, or
    // to the order already running, is noticed too.
    long long todosHistoricos() const {
        return admin->scalar("SELECT count(*) FROM norda_pcp.historico_horas_tabela_pcp").toLongLong();
    }
    // The column name is spliced into the SQL text because a bind parameter cannot stand for an
    // identifier. Pass a literal column name from the test; the id itself is bound.
    QVariant coluna(long long id, const char* col) const {
        return admin->scalar(QStringLiteral("SELECT %1 FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id")
                                 .arg(QString::fromLatin1(col)),
                             {{"id", id}});
    }
    // `id` is the order the switch was asked on and `marcadas` the ticked ones, kept in ticking
    // order. The two are independent on purpose: the "not ticked" case passes an id that is absent
    // from the list. Ids travel as double, which holds whole numbers exactly up to 2^53.
    static Pedido pedido(Lado lado, bool ligar, long long id, QList<long long> marcadas, long long idLinha,
                         bool localiza = false) {
        Pedido p;
        p.lado = lado;
        p.ligar = ligar;
        p.idOrdem = double(id);
        for (long long m : marcadas) p.marcadas << double(m);
        p.idLinha = double(idLinha);
        p.localizaMateriaPrimaDesossa = localiza;
        return p;
    }
    // Plans and runs a switch as the list does (reason given when asked);
    // returns the refusal text, empty when it went through.
    QString tenta(const Pedido& p, const QString& motivo = QStringLiteral("Parada de Controle")) {
        Servico s(*session);
        // Planning and execution share one try because either may refuse. Nothing but Recusa is
        // caught, so a database error escapes and fails the test instead of passing for a refusal
        // message.
        try {
            const Plano plano = s.planeja(p);
            s.executa(plano, plano.pedeMotivo ? motivo : QString());
        } catch (const Recusa& r) {
            return r.mensagem();
        }
        return QString();
    }
    // Refusals quote the programming date as dd/MM/yyyy, so the expected texts are built from the
    // running day and not from a fixed date.
    static QString hoje() { return QDate::currentDate().toString("dd/MM/yyyy"); }

    // Declared before the connections because members are destroyed in reverse order: `admin` and
    // `session` drop their pointers before the TestDb goes away.
    test::TestDb db;
    db::ConnectionPtr admin, session;
};

// One refused switch with the text it must give. `prepara` is called inside the loop and not when
// the table is built, so orders it writes do not exist yet while earlier cases run.
struct CasoRecusa {
    const char* nome;
    // writes the orders and returns the switch asked for
    std::function<Pedido()> prepara;
    QString mensagem;  // "%1", "%2": numbers the case keeps in `ids`
};

// Goes through the refusals of switching the input on, with orders written up front and shared by
// the cases. That sharing works because a refused switch changes nothing; if one case stored
// something, later ones would start from another situation.
TEST_F(ControleProducaoTest, InputOnRefusalsStoreNothing) {
    // The case lambdas capture this list by reference and fill it when they run, so it is declared
    // before the table and cleared before each case.
    QList<long long> ids;  // numbers a case wants in its message
    const long long l = linha();
    const long long livre = ordem({.linha = l});
    const long long naoLiberada = ordem({.linha = l, .liberado = false});
    const long long ativa = ordem({.linha = l, .historico = "E"});
    // deboning orders on a line of their own: same raw material, same day
    const long long ld = linha("D");
    const long long rodando = ordem({.linha = ld, .historico = "E", .origem = "P"});
    const long long parada = ordem({.linha = ld, .origem = "P"});
    // A second deboning line keeps `rodando` away from p1 and p2, so the clash in that case comes
    // from the two ticked orders and not from an order that was running beforehand.
    const long long ld2 = linha("D");
    const long long p1 = ordem({.linha = ld2, .origem = "P"});
    const long long p2 = ordem({.linha = ld2, .origem = "P"});

    const QString estados =
        "Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!";
    const QList<CasoRecusa> casos{
        {"not released", [&] { return pedido(Lado::Entrada, true, naoLiberada, {naoLiberada}, l); },
         "Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!"},
        {"not ticked", [&] { return pedido(Lado::Entrada, true, livre, {ativa}, l); },
         "Atenção! Está OP não esta selecionada. Por favor, verifique!"},
        {"ticked orders in different situations",
         [&] {
             // The order asked for is the one that is off. What brings the refusal is `ativa`,
             // ticked beside it in another situation: the selection is judged as a whole.
             return pedido(Lado::Entrada, true, livre, {livre, ativa}, l);
         },
         estados},
        {"the order is already on (the grid showed an older value)",
         [&] { return pedido(Lado::Entrada, true, ativa, {ativa}, l); }, estados},
        {"deboning raw material already running on the line",
         [&] {
             // The message must name the order already holding the raw material, not `parada`, the
             // one being switched on.
             ids = {rodando};
             return pedido(Lado::Entrada, true, parada, {parada}, ld, true);
         },
         "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima \nO.P: %1 - Ordem %1, "
         "Matéria-Prima: Pernil Suíno"},
        {"deboning clash between two ticked orders: the first one's switch counts",
         [&] {
             // Neither order is running at the start. p1 is switched on first within the request,
             // p2 then meets it, and the message names p1. The whole request is undone, which the
             // check on p1's flag after the loop confirms.
             ids = {p1};
             return pedido(Lado::Entrada, true, p1, {p1, p2}, ld2, true);
         },
         "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima \nO.P: %1 - Ordem %1, "
         "Matéria-Prima: Pernil Suíno"},
    };
    for (const CasoRecusa& c : casos) {
        SCOPED_TRACE(c.nome);
        ids.clear();
        const long long antes = todosHistoricos();
        const Pedido p = c.prepara();
        QString esperada = c.mensagem;
        // QString::arg replaces every occurrence of the lowest-numbered marker, so one id fills
        // both %1 of the deboning message: with id 7 it reads "O.P: 7 - Ordem 7". With two ids the
        // first call fills %1 and the second %2, so the order of `ids` matters.
        for (long long id : ids) esperada = esperada.arg(id);
        EXPECT_EQ(tenta(p), esperada);
        EXPECT_EQ(todosHistoricos(), antes) << "no history row added";
    }
    EXPECT_EQ(coluna(p1, "ativa_entrada").toInt(), 0) << "the first order's switch was rolled back";
    // without the company parameter the deboning check does not run
    EXPECT_EQ(tenta(pedido(Lado::Entrada, true, parada, {parada}, ld, false)), QString());
    // `rodando` is still on in the same line here, so the acceptance comes from the flag alone and
    // not from a changed situation.
    EXPECT_EQ(coluna(parada, "ativa_entrada").toInt(), 1);
}

// Stops three running orders with one request, then compares situations in which the plan must not
// ask for a reason.
TEST_F(ControleProducaoTest, InputOffAsksOneReasonAndEveryStopCarriesIt) {
    const long long l = linha();
    QList<long long> ordens;
    for (int i = 0; i < 3; ++i) ordens << ordem({.linha = l, .historico = "E"});
    Servico s(*session);
    // The switch is asked on the middle order, yet the plan must hold all three ticked ones,
    // beginning with ordens[0]. An implementation that started from the clicked order would fail
    // the check on the first id.
    const Plano plano = s.planeja(pedido(Lado::Entrada, false, ordens[1], ordens, l));
    EXPECT_TRUE(plano.pedeMotivo);
    ASSERT_EQ(plano.ordens.size(), 3);
    EXPECT_EQ(plano.ordens[0].id, double(ordens[0])) << "ticking order";
    s.executa(plano, "Parada para Manutenção");
    for (long long id : ordens) {
        // Two rows: the running one written with the order, now finished, and the open one that
        // stands for the stop and carries the reason.
        EXPECT_EQ(historicos(id), 2) << id;
        EXPECT_EQ(admin
                      ->scalar("SELECT motivo_parada FROM norda_pcp.historico_horas_tabela_pcp"
                               " WHERE id_tabela_pcp = :id AND data_fim IS NULL",
                               {{"id", id}})
                      .toString(),
                  "Parada para Manutenção");
        EXPECT_EQ(coluna(id, "ativa_entrada").toInt(), 0);
    }

    // input off while the output runs: no reason (the order does not stop)
    const long long ambos = ordem({.linha = l, .historico = "A"});
    // `ambos` runs input and output, so taking the input off leaves the output going. The switch
    // is planned and not executed, which is enough to read pedeMotivo.
    const Plano semParada = s.planeja(pedido(Lado::Entrada, false, ambos, {ambos}, l));
    EXPECT_FALSE(semParada.pedeMotivo);
    // switching on never asks
    EXPECT_FALSE(s.planeja(pedido(Lado::Entrada, true, ordens[0], {ordens[0]}, l)).pedeMotivo);
}

// Covers three kinds of order that leave the normal path: one is passed over in silence, one is
// refused, and one moves both switches together.
TEST_F(ControleProducaoTest, AwaitingApprovalIsSkippedEndedIsRefusedHangingCarcassSwitchesBoth) {
    const long long l = linha();
    const long long aguardando = ordem({.linha = l, .situacao = "W"});
    // An empty answer does not prove that something was switched. The order awaiting approval
    // raises no refusal, and the missing history row is what shows it was left out.
    EXPECT_EQ(tenta(pedido(Lado::Entrada, true, aguardando, {aguardando}, l)), QString());
    EXPECT_EQ(historicos(aguardando), 0);

    Servico s(*session);
    const long long encerrada = ordem({.linha = l, .encerrada = true});
    try {
        // Calls the single-order switch directly, without a plan, to reach its own check for ended
        // orders. The try block is used because the message has to be read as well as the
        // exception type.
        s.AtivaDesativaEntrada(double(encerrada), QString());
        ADD_FAILURE() << "an ended order was switched";
    } catch (const Recusa& r) {
        EXPECT_EQ(r.mensagem(), QString("ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção %1 pois ela "
                                        "já foi encerrada. Por favor verifique.")
                                    .arg(encerrada));
    }
    EXPECT_EQ(historicos(encerrada), 0);

    const long long tendal = ordem({.linha = l, .origem = "T"});
    // The call takes no direction: it turns the current state round. For an order of origin "T"
    // one call on the input must open a single "A" situation and set both flags.
    s.AtivaDesativaEntrada(double(tendal), QString());
    EXPECT_EQ(admin
                  ->scalar("SELECT situacao FROM norda_pcp.historico_horas_tabela_pcp"
                           " WHERE id_tabela_pcp = :id AND data_fim IS NULL",
                           {{"id", tendal}})
                  .toString(),
              "A");
    EXPECT_EQ(coluna(tendal, "ativa_entrada").toInt(), 1);
    EXPECT_EQ(coluna(tendal, "ativa_saida").toInt(), 1);
    // The way back is tried from the other side: switching the output off must also clear the
    // input.
    s.AtivaDesativaSaida(double(tendal), "Produção Finalizada");
    EXPECT_EQ(coluna(tendal, "ativa_entrada").toInt(), 0);
    EXPECT_EQ(coluna(tendal, "ativa_saida").toInt(), 0);
    // a hanging-carcass order always stops when switched off: the reason is asked
    const long long tendal2 = ordem({.linha = l, .historico = "A", .origem = "T"});
    // Compare `ambos` in the previous test, which has the same history "A" but asks for no reason
    // when its input goes off. Origin "T" makes the difference.
    EXPECT_TRUE(s.planeja(pedido(Lado::Entrada, false, tendal2, {tendal2}, l)).pedeMotivo);
}

// Goes through two families of refusals, the next process on the same line and a destination line,
// then one accepted switch that must link the item to the raw material.
TEST_F(ControleProducaoTest, OutputOnRefusalsStoreNothingAndSuccessLinksTheItems) {
    QList<long long> ids;
    // a line whose items are cooked (9) and then sliced (11, weighed automatically)
    auto linhaComEtapas = [&] {
        const long long l = linha();
        // The second step has to be there: the orders of this line produce at process 9, and the
        // check looks for a running order at the process that follows, 11.
        test::criaProcessoLinha(*admin, l, 9, 1);
        test::criaProcessoLinha(*admin, l, 11, 2, "A");
        return l;
    };
    auto cozida = [&](long long l) { return ordem({.linha = l, .processoItem = 9}); };
    // a running order slicing `produto`
    auto fatiando = [&](long long l, int produto) {
        // The orders being switched produce item 2401, as the last refusal text spells out. Raw
        // material 2401 therefore takes the product and 2402 does not.
        return ordem({.linha = l, .historico = "E", .produtoMateria = produto, .processoMateria = 11});
    };
    // the destination line of automatic consumption: smoking (10)
    const long long destino = linha();
    // Created without a history, so its output is off and can be switched on. The destination line
    // and process 10 are what bring in the checks on the other line.
    auto consome = [&](long long l) { return ordem({.linha = l, .linhaDestino = destino, .processoDestino = 10}); };
    // `dias` moves the programming date: 0 is today, 1 tomorrow.
    auto destinoRodando = [&](int produto, int dias = 0) {
        return ordem(
            {.linha = destino, .historico = "E", .dias = dias, .produtoMateria = produto, .processoMateria = 10});
    };
    // The destination line is shared by several cases, so orders left running by one would be
    // counted in the next. Closing their open history rows takes them out. greatest() keeps the
    // end from falling before the start when the row began later than the truncated current
    // second.
    auto limpaDestino = [&] {
        admin->exec(
            "UPDATE norda_pcp.historico_horas_tabela_pcp h SET data_fim = greatest(localtimestamp(0), h.data_inicio),"
            " usuario_fim = 'OPERADOR' FROM norda_pcp.tabela_pcp t"
            " WHERE t.id_tabela_pcp = h.id_tabela_pcp AND t.id_linha_producao = :l AND h.data_fim IS NULL",
            {{"l", destino}});
    };
    const QString destinoTexto = "Linha Teste I e Processo: Defumação na Data de Programação: " + hoje() + "!";

    const QList<CasoRecusa> casos{
        {"no running order at the next process",
         [&] {
             const long long l = linhaComEtapas();
             const long long o = cozida(l);
             return pedido(Lado::Saida, true, o, {o}, l);
         },
         "Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: Fatiamento com a data de "
         "Programação maior ou igual: " +
             hoje() + "!"},
        {"two running orders take the product",
         [&] {
             const long long l = linhaComEtapas();
             // Braced lists are evaluated left to right, so the ids stand in creation order, the
             // order in which the message names them as %1 and %2.
             ids = {fatiando(l, 2401), fatiando(l, 2401)};
             const long long o = cozida(l);
             return pedido(Lado::Saida, true, o, {o}, l);
         },
         "Atenção! A Produção de Presunto Cozido gera consumo automático no processo de Fatiamento, e foram "
         "localizados mais de uma O.P ativa (OP %1, OP %2)!"},
        {"the running order does not take the product",
         [&] {
             const long long l = linhaComEtapas();
             // An order is running at the next process, but it consumes 2402, so the text differs
             // from the one for no running order.
             fatiando(l, 2402);
             const long long o = cozida(l);
             return pedido(Lado::Saida, true, o, {o}, l);
         },
         "Atenção! A Produção de Presunto Cozido gera consumo automático no processo de Fatiamento, não foi "
         "localizado este produto cadastrado como Matéria-Prima!"},
        {"an earlier order of the line still has its output on",
         [&] {
             const long long l = linha();
             // Programmed yesterday with its output still on. The order being switched is today's,
             // on the same line.
             ids = {ordem({.linha = l, .historico = "S", .dias = -1})};
             const long long o = ordem({.linha = l});
             return pedido(Lado::Saida, true, o, {o}, l);
         },
         "Não é possível ativar a OP pois existem OPs não finalizadas: %1."},
        {"no destination order with input on",
         [&] {
             limpaDestino();
             const long long l = linha();
             const long long o = consome(l);
             return pedido(Lado::Saida, true, o, {o}, l);
         },
         "Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: " + destinoTexto},
        {"two destination orders with input on",
         [&] {
             limpaDestino();
             destinoRodando(2401);
             destinoRodando(2401);
             const long long l = linha();
             const long long o = consome(l);
             return pedido(Lado::Saida, true, o, {o}, l);
         },
         "Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: " + destinoTexto},
        {"the destination order is programmed on another day",
         [&] {
             limpaDestino();
             // The order is programmed tomorrow while its raw material is redated to today. It is
             // therefore found as the destination and then refused for its own date, instead of
             // giving the "no order" text.
             const long long d = destinoRodando(2401, 1);
             ids = {d};
             // its raw material is dated today
             admin->exec("UPDATE norda_pcp.ordem_producao SET data = current_date WHERE id_tabela_pcp = :d",
                         {{"d", d}});
             const long long l = linha();
             const long long o = consome(l);
             return pedido(Lado::Saida, true, o, {o}, l);
         },
         "Atenção! A OP %1 da Linha de Produção Linha Teste I e Processo Defumação não está com Data Programação "
         "igual a " +
             hoje()},
        {"the product is not raw material of the destination order",
         [&] {
             limpaDestino();
             ids = {destinoRodando(2402)};
             const long long l = linha();
             const long long o = consome(l);
             return pedido(Lado::Saida, true, o, {o}, l);
         },
         "Atenção! O Produto 2401 - Presunto Cozido não está cadastrado como Matéria-Prima na OP %1 da Linha de "
         "Produção Linha Teste I e Processo Defumação"},
    };
    for (const CasoRecusa& c : casos) {
        SCOPED_TRACE(c.nome);
        ids.clear();
        const Pedido p = c.prepara();
        // Taken after `prepara`, because running orders created there bring history rows of their
        // own that must not be blamed on the service.
        const long long antes = todosHistoricos();
        QString esperada = c.mensagem;
        for (long long id : ids) esperada = esperada.arg(id);
        EXPECT_EQ(tenta(p), esperada);
        EXPECT_EQ(todosHistoricos(), antes) << "no history row added";
        // Counts links in the whole table. Zero is right for each refusal because the accepted
        // switch, which does create a link, comes after the loop.
        EXPECT_EQ(admin
                      ->scalar("SELECT count(*) FROM norda_pcp.item_tabela_pcp"
                               " WHERE id_ordem_producao_processo IS NOT NULL")
                      .toLongLong(),
                  0)
            << "no item linked";
    }

    // accepted: the item is linked to the destination's raw material
    limpaDestino();
    // The last refused case left a destination order running with 2402. It has just been cleared,
    // so this one is the single candidate.
    const long long d = destinoRodando(2401);
    const long long l = linha();
    const long long o = consome(l);
    EXPECT_EQ(tenta(pedido(Lado::Saida, true, o, {o}, l)), QString());
    // Compares the item's link with the raw material row of `d`. A link left null makes the
    // comparison null, which reads as false and fails the check.
    EXPECT_EQ(admin
                  ->scalar("SELECT i.id_ordem_producao_processo = mp.id_ordem_producao"
                           "  FROM norda_pcp.item_tabela_pcp i, norda_pcp.ordem_producao mp"
                           " WHERE i.id_tabela_pcp = :o AND mp.id_tabela_pcp = :d",
                           {{"o", o}, {"d", d}})
                  .toBool(),
              true);
    EXPECT_EQ(coluna(o, "ativa_saida").toInt(), 1);
    EXPECT_EQ(historicos(o), 1);
}

// Shows that the switch of the first order is visible to the check of the second, and that the
// refusal of the second takes the first back.
TEST_F(ControleProducaoTest, OutputOnForTwoOrdersIsAllOrNothing) {
    const long long l = linha();
    const long long primeira = ordem({.linha = l});
    const long long segunda = ordem({.linha = l});
    // the first is switched on, so the second finds it still open
    EXPECT_EQ(tenta(pedido(Lado::Saida, true, primeira, {primeira, segunda}, l)),
              QString("Não é possível ativar a OP pois existem OPs não finalizadas: %1.").arg(primeira));
    // The refusal names `primeira` as still open, yet it has no history row afterwards: the row
    // existed only inside the undone transaction.
    EXPECT_EQ(historicos(primeira), 0);
    EXPECT_EQ(historicos(segunda), 0);
    EXPECT_EQ(coluna(primeira, "ativa_saida").toInt(), 0);
    EXPECT_EQ(coluna(segunda, "ativa_saida").toInt(), 0);
}

TEST_F(ControleProducaoTest, ShiftsReachTickedOrdersNotEndedWithItemsAndRawMaterial) {
    const long long l = linha();
    const long long a = ordem({.linha = l});
    const long long b = ordem({.linha = l});
    const long long encerrada = ordem({.linha = l, .encerrada = true});
    const long long fora = ordem({.linha = l});
    // The 2 selects the second shift column and the 1 is the value written to it. The returned
    // list holds the changed orders in the order given, so the ended one is missing from it.
    const QList<double> alteradas =
        turno_ordem::alteraTurnoOrdens(*session, {double(a), double(b), double(encerrada)}, 2, 1);
    EXPECT_EQ(alteradas, QList<double>({double(a), double(b)}));
    // Reads the shift from the order, its item and its raw material as one text. "1/1/1" means
    // that the change reached all three tables, and "0/0/0" that none was touched. A null in one
    // of them would make the whole text null.
    auto turnos = [&](long long id) {
        return admin
            ->scalar(
                "SELECT t.turno2 || '/' || i.turno2 || '/' || mp.turno2 FROM norda_pcp.tabela_pcp t"
                " JOIN norda_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp"
                " JOIN norda_pcp.ordem_producao mp ON mp.id_tabela_pcp = t.id_tabela_pcp"
                " WHERE t.id_tabela_pcp = :id",
                {{"id", id}})
            .toString();
    };
    EXPECT_EQ(turnos(a), "1/1/1");
    EXPECT_EQ(turnos(b), "1/1/1");
    EXPECT_EQ(turnos(encerrada), "0/0/0");
    EXPECT_EQ(turnos(fora), "0/0/0");
    // A first argument of 5 must throw and not be ignored. The expectation names the base class,
    // so the kind of exception is left open.
    EXPECT_THROW(turno_ordem::alteraTurnoOrdens(*session, {double(a)}, 5, 1), std::exception);
}

}  // namespace
}  // namespace pp::controle_producao
