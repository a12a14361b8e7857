// The production order schema and its stand-in server routines, at SQL
// level: the situation-only update, the list join, production control
// history, closing and reopening, and the open-orders check.
#include <gtest/gtest.h>

#include <QDateTime>

#include "support/lista_ordens_consulta.h"
#include "data/comandos_tabela_pcp.h"
#include "data/pacotes.h"
#include "data/tabelas.h"
#include "platform/db_error.h"
#include "support/test_database.h"

using namespace pp;

namespace {

// Exercises the production order tables and their server functions through one connection opened
// as PLANEJADOR. SetUp adds two production lines for the tests, and novaOrdem puts orders with
// fixed ids on them, so that expected texts can name the ids. A test then moves an order along
// with ativaDesativa, encerra or direct SQL and reads its state in three forms: the server's text,
// the letter of the current history period and the text shown in the order list. The order of
// calls matters: an order has to be ended before it can be closed, and closed before it can be
// reopened.
class TabelaPcpTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db.connect("PLANEJADOR", 1);
        // A line of its own, so the demo orders never take part.
        conn->exec(
            "INSERT INTO norda_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
            " VALUES (990, 1, 'Linha de Teste', 'I'), (991, 1, 'Outra Linha', 'I')");
    }

    // An order of the test line; dias = programming day relative to today.
    long long novaOrdem(long long id, int dias, const QString& origem = "I", long long linha = 990) {
        // The day is an offset added to current_date on the server, so the tests do not depend on
        // the calendar; the cast makes the parameter an integer, which adds days to a date.
        conn->exec(
            "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem,"
            " data_programacao, id_linha_producao, descricao)"
            " VALUES (:id, 1, 'A', :origem, current_date + :dias::int, :linha, 'OP de teste')",
            {{"id", id}, {"origem", origem}, {"dias", dias}, {"linha", linha}});
        return id;
    }

    // Gives the first value of a query whose one parameter must be named :id. The same parameter
    // also carries closure ids in the tests on closures.
    QVariant valor(const QString& sql, long long id) const { return conn->scalar(sql, {{"id", id}}); }
    QString situacao(long long id) const {
        return valor("SELECT pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(:id)", id).toString();
    }
    // Gives the letter of the current period, E for input, S for output, A for both and P for a
    // stop, or nothing if the order was never switched.
    QString historico(long long id) const {
        return valor("SELECT pkg_historico_horas_tabela_pcp.situacao_historico(:id)", id).toString();
    }
    // Searches the same list query that the list support uses and takes the row whose tabela_mae
    // is 0. An order missing from the list gives a null string, so a comparison with a situation
    // text fails instead of passing unnoticed.
    QString exibida(long long id) const {
        const db::Result lista = test::listaOrdens(*conn);
        for (int r = 0; r < lista.rowCount(); ++r)
            if (lista.value(r, "id_tabela_pcp").toLongLong() == id && lista.value(r, "tabela_mae").toLongLong() == 0)
                return lista.value(r, "situacao_tabela_pcp").toString();
        return QString();
    }
    // lado 'E' and 'S' are toggles whose effect depends on the present state, while 'A' and 'P'
    // set both sides at once. The cast gives the reason a type even when it is null.
    void ativaDesativa(long long id, const QString& lado, const QVariant& motivo = QVariant()) {
        conn->exec("SELECT pkg_historico_horas_tabela_pcp.ativa_desativa(:id, :motivo::varchar, :lado)",
                   {{"id", id}, {"motivo", motivo}, {"lado", lado}});
    }
    QString flags(long long id) const {
        // Input comes first: "1/0" is input on, output off.
        return valor(
                   "SELECT ativa_entrada || '/' || ativa_saida FROM norda_pcp.tabela_pcp"
                   " WHERE id_tabela_pcp = :id",
                   id)
            .toString();
    }
    // Ends the order but does not close it: data_fechamento and usuario_fechamento are left alone,
    // as closing is the job of fechar_ordem_producao.
    void encerra(long long id) {
        conn->exec(
            "UPDATE norda_pcp.tabela_pcp SET situacao = 'C', data_encerramento = localtimestamp(0)"
            " WHERE id_tabela_pcp = :id",
            {{"id", id}});
    }

    test::TestDb db;
    // Declared after db, so it is destroyed first.
    db::ConnectionPtr conn;
};

TEST_F(TabelaPcpTest, SituationOnlyUpdateLeavesAClosedOrderUntouched) {
    const auto aberta = novaOrdem(990001, 0);
    const auto fechada = novaOrdem(990002, 0);
    conn->exec(
        "UPDATE norda_pcp.tabela_pcp SET situacao = 'C', data_encerramento = localtimestamp(0),"
        " data_fechamento = localtimestamp(0), usuario_fechamento = 'SUPERVISOR' WHERE id_tabela_pcp = :id",
        {{"id", fechada}});
    // closing date without closing user: not closed, so it still changes
    const auto semUsuario = novaOrdem(990003, 0);
    conn->exec("UPDATE norda_pcp.tabela_pcp SET data_fechamento = localtimestamp(0) WHERE id_tabela_pcp = :id",
               {{"id", semUsuario}});

    // Runs the application's own statement and returns the number of rows it changed. The
    // condition sits in the statement, so a closed order shows up as 0 rows and not as an
    // exception.
    auto atualiza = [&](long long id) {
        return conn->exec(data::comandos::AtualizaSituacaoTabelaPcp, {{"SITUACAO", "P"}, {"OLD_ID_TABELA_PCP", id}})
            .affectedRows();
    };
    EXPECT_EQ(atualiza(fechada), 0);
    EXPECT_EQ(valor("SELECT situacao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", fechada).toString(), "C");
    EXPECT_EQ(atualiza(aberta), 1);
    EXPECT_EQ(valor("SELECT situacao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", aberta).toString(), "P");
    EXPECT_EQ(atualiza(semUsuario), 0) << "the statement needs both closing date and user null";
}

TEST_F(TabelaPcpTest, AnOrderWithoutLineStillLists) {
    conn->exec(
        "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao,"
        " data_programacao, id_familia, id_ordem_venda, id_entidade_terceira, id_recepcao_produto)"
        " VALUES (990010, 1, 'A', 'P', 'Sem linha', current_date, NULL, NULL, NULL, NULL)");
    // Gives the position of the order's own row, or -1 if the list lacks it. The assertions after
    // each call stop the test at -1, before that position is used to read a value.
    auto linhaDaOrdem = [&](const db::Result& lista) {
        int achada = -1;
        for (int i = 0; i < lista.rowCount(); ++i)
            if (lista.value(i, "id_tabela_pcp").toLongLong() == 990010 && lista.value(i, "tabela_mae").toLongLong() == 0)
                achada = i;
        return achada;
    };
    const auto r = test::listaOrdens(*conn);
    const int i = linhaDaOrdem(r);
    ASSERT_GE(i, 0);
    EXPECT_EQ(r.value(i, "descricao").toString(), "Sem linha");
    // The order is listed with an empty line description, so the lookup of the line must not drop
    // orders that have none.
    EXPECT_TRUE(r.value(i, "descricao_linha").isNull());
    EXPECT_EQ(r.value(i, "situacao_tabela_pcp").toString(), "Programada");
    // and a reception of another company does not hide the order either
    conn->exec(
        "UPDATE norda_pcp.tabela_pcp SET codigo_empresa = 2, id_recepcao_produto = 1 WHERE id_tabela_pcp = 990010");
    // The list has to be fetched again, since the first result was read before the update.
    const auto r2 = test::listaOrdens(*conn);
    const int j = linhaDaOrdem(r2);
    ASSERT_GE(j, 0);
    EXPECT_TRUE(r2.value(j, "nome_fornecedor").isNull());
}

TEST_F(TabelaPcpTest, SwitchingInputAndOutputKeepsHistoryAndFlagsInStep) {
    const auto op = novaOrdem(990020, 0);
    // An order that was never switched has no history. The server calls it "Iniciada" all the
    // same, while the list shows "Programada".
    EXPECT_EQ(situacao(op), "Iniciada");
    EXPECT_TRUE(historico(op).isEmpty());
    EXPECT_EQ(exibida(op), "Programada");

    ativaDesativa(op, "E");  // input on
    EXPECT_EQ(historico(op), "E");
    EXPECT_EQ(flags(op), "1/0");
    EXPECT_EQ(exibida(op), "Ativa");
    ativaDesativa(op, "S");  // output on too
    // Both sides running is a single period 'A', not one period for each side.
    EXPECT_EQ(historico(op), "A");
    EXPECT_EQ(flags(op), "1/1");
    ativaDesativa(op, "E", "Parada para Intervalo (Almoço)");  // input off, output runs
    EXPECT_EQ(historico(op), "S");
    EXPECT_EQ(flags(op), "0/1");
    EXPECT_EQ(situacao(op), "Iniciada");
    EXPECT_EQ(exibida(op), "Ativa");
    ativaDesativa(op, "S", "Parada para Manutenção");  // everything off: a stop with its reason
    EXPECT_EQ(historico(op), "P");
    EXPECT_EQ(flags(op), "0/0");
    EXPECT_EQ(situacao(op), "Finalizada");
    EXPECT_EQ(exibida(op), "Desativada");

    // Four switches must have left four periods; the ascending id gives them in the order in which
    // they were written.
    const auto h = conn->exec(
        "SELECT situacao, data_fim IS NULL aberto, motivo_parada, usuario_inicio, usuario_fim"
        " FROM norda_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = :id"
        " ORDER BY id_historico_horas_tabela_pcp",
        {{"id", op}});
    // Stops here on another count, because the loop and the checks below read rows 0 to 3.
    ASSERT_EQ(h.rowCount(), 4);
    const char* estados[] = {"E", "A", "S", "P"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(h.value(i, "situacao").toString(), estados[i]);
        EXPECT_EQ(h.value(i, "aberto").toBool(), i == 3) << "only the latest period is open";
        EXPECT_EQ(h.value(i, "usuario_inicio").toString(), "PLANEJADOR");
    }
    // Switching to the next state closes the period before it and records who did so.
    EXPECT_EQ(h.value(2, "usuario_fim").toString(), "PLANEJADOR");
    // The reason is kept on the stop that it explains, not on the period that ended.
    EXPECT_EQ(h.value(3, "motivo_parada").toString(), QString::fromUtf8("Parada para Manutenção"));

    // reactivation passes the last state: switching the input on again
    ativaDesativa(op, "E");
    // From a full stop, 'E' starts the input alone, whatever ran before the stop.
    EXPECT_EQ(historico(op), "E");
    EXPECT_EQ(flags(op), "1/0");
    // 'P' stops both, 'A' starts both
    ativaDesativa(op, "P", "Produção Finalizada");
    EXPECT_EQ(flags(op), "0/0");
    ativaDesativa(op, "A");
    EXPECT_EQ(historico(op), "A");
    EXPECT_EQ(flags(op), "1/1");
    // the same state again writes nothing
    const auto antes = valor("SELECT count(*) FROM norda_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = :id", op);
    // 'A' does not toggle: repeated while both sides run, it neither stops them nor opens a new
    // period.
    ativaDesativa(op, "A");
    EXPECT_EQ(valor("SELECT count(*) FROM norda_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = :id", op), antes);
}

TEST_F(TabelaPcpTest, SwitchingRefusesUnknownOrdersAndSidesAndStopsNothingThatNeverRan) {
    const auto op = novaOrdem(990030, 0);
    // Stopping an order that never ran is accepted without an error but writes no period, so the
    // order does not turn into "Finalizada".
    ativaDesativa(op, "P", "Parada de Controle");
    EXPECT_EQ(
        valor("SELECT count(*) FROM norda_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = :id", op).toLongLong(),
        0);
    EXPECT_EQ(situacao(op), "Iniciada");
    // An unknown side, a null side and an unknown order must raise an error, in contrast to the
    // stop above.
    EXPECT_THROW(ativaDesativa(op, "X"), db::DbError);
    EXPECT_THROW(ativaDesativa(op, QString()), db::DbError);
    EXPECT_THROW(ativaDesativa(990099, "E"), db::DbError);
}

TEST_F(TabelaPcpTest, ServerSituationTextsAndEndOfProduction) {
    const auto op = novaOrdem(990040, -1);
    // The end of production is null before the first period and again while a period is running.
    EXPECT_TRUE(valor("SELECT pkg_historico_horas_tabela_pcp.termino_producao(:id)", op).isNull());
    ativaDesativa(op, "A");
    EXPECT_TRUE(valor("SELECT pkg_historico_horas_tabela_pcp.termino_producao(:id)", op).isNull()) << "still running";
    ativaDesativa(op, "P", "Produção Finalizada");
    const QDateTime termino = valor("SELECT pkg_historico_horas_tabela_pcp.termino_producao(:id)", op).toDateTime();
    EXPECT_TRUE(termino.isValid());
    // The end is the moment at which the open stop period began, so it comes from data_inicio and
    // not from a data_fim.
    EXPECT_EQ(termino, valor("SELECT data_inicio FROM norda_pcp.historico_horas_tabela_pcp"
                             " WHERE id_tabela_pcp = :id AND data_fim IS NULL",
                             op)
                           .toDateTime());

    // set is the text of an SQL SET clause, esperado the server function's answer and exibida the
    // text in the list. The last two are kept apart because they can differ, as they do for an
    // order that was never switched.
    struct Caso {
        QString set;
        QString esperado;
        QString exibida;
    };
    // The later rows build on each other: 'C' alone is "Concluída", an end date makes it
    // "Encerrada", a closing date without a user changes nothing, and date and user together give
    // "Fechada".
    const Caso casos[] = {
        {"situacao = 'W'", QString::fromUtf8("Ag.Aprovação"), QString::fromUtf8("Ag.Aprovação")},
        {"situacao = 'X'", "Cancelada", "Cancelada"},
        {"situacao = 'P'", "Pausa", "Pausa"},
        {"situacao = 'C'", QString::fromUtf8("Concluída"), QString::fromUtf8("Concluída")},
        {"situacao = 'C', data_encerramento = localtimestamp(0)", "Encerrada", "Encerrada"},
        {"situacao = 'C', data_encerramento = localtimestamp(0), data_fechamento = localtimestamp(0)", "Encerrada",
         "Encerrada"},
        {"situacao = 'C', data_encerramento = localtimestamp(0), data_fechamento = localtimestamp(0),"
         " usuario_fechamento = 'SUPERVISOR'",
         "Fechada", "Fechada"},
    };
    long long id = 990041;
    // Each case gets a new order, 990041 to 990047, so that columns set by one case do not leak
    // into the next.
    for (const auto& c : casos) {
        novaOrdem(id, 0);
        conn->exec(QStringLiteral("UPDATE norda_pcp.tabela_pcp SET %1 WHERE id_tabela_pcp = :id").arg(c.set),
                   {{"id", id}});
        EXPECT_EQ(situacao(id), c.esperado) << c.set.toStdString();
        EXPECT_EQ(exibida(id), c.exibida) << c.set.toStdString();
        ++id;
    }
    // An unknown order gives null here, where ativa_desativa raises an error.
    EXPECT_TRUE(valor("SELECT pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(:id)", 990098).isNull());
}

TEST_F(TabelaPcpTest, ClosingAndReopeningAnOrder) {
    const auto op = novaOrdem(990050, -2);
    // enc is the id of a row in tabela_pcp_encerramento; 0 means that the order itself is closed
    // or reopened.
    auto fechar = [&](long long id, long long enc) {
        conn->exec("SELECT pkg_tabela_pcp.fechar_ordem_producao(:id, :enc)", {{"id", id}, {"enc", enc}});
    };
    auto reabrir = [&](long long id, long long enc) {
        conn->exec("SELECT pkg_tabela_pcp.reabrir_ordem_producao(:id, :enc)", {{"id", id}, {"enc", enc}});
    };
    try {
        // Written as try and catch because the text of the message is checked. FAIL leaves the
        // test at once, should the call go through.
        fechar(op, 0);
        FAIL() << "closed an order that was not ended";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("É Necessário Encerrar a Ordem de Produção!"));
    }
    encerra(op);
    fechar(op, 0);
    auto r = conn->exec(
        "SELECT data_fechamento, usuario_fechamento FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", op}});
    EXPECT_FALSE(r.value(0, "data_fechamento").isNull());
    // The call passes no user, so the function took it from the session.
    EXPECT_EQ(r.value(0, "usuario_fechamento").toString(), "PLANEJADOR");
    EXPECT_EQ(situacao(op), "Fechada");
    EXPECT_THROW(fechar(op, 0), db::DbError) << "already closed";

    reabrir(op, 0);
    r = conn->exec("SELECT data_fechamento, usuario_fechamento FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id",
                   {{"id", op}});
    // Both columns must be emptied, as the list and the server treat date and user together as
    // closed.
    EXPECT_TRUE(r.value(0, "data_fechamento").isNull());
    EXPECT_TRUE(r.value(0, "usuario_fechamento").isNull());
    // Reopening takes back the closing but not the end, so the order is "Encerrada" and could be
    // closed again without calling encerra.
    EXPECT_EQ(situacao(op), "Encerrada");
    EXPECT_THROW(reabrir(op, 0), db::DbError) << "not closed";
    EXPECT_THROW(fechar(990097, 0), db::DbError) << "no such order";
}

TEST_F(TabelaPcpTest, ClosingAndReopeningPartialAndFinalClosures) {
    const auto op = novaOrdem(990060, -40);
    // A second order with a closure of its own, to show that closing one order does not touch the
    // other.
    const auto outra = novaOrdem(990061, -40);
    conn->exec(
        "INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
        " data_encerramento, usuario_encerramento, tipo_encerramento) VALUES"
        " (99001, 990060, current_date - 20, 'PLANEJADOR', 'E'),"
        " (99002, 990061, current_date - 20, 'PLANEJADOR', 'E')");
    // With a closure id the row in tabela_pcp_encerramento is closed; its tipo_encerramento
    // decides whether the order follows.
    auto fechar = [&](long long id, long long enc) {
        conn->exec("SELECT pkg_tabela_pcp.fechar_ordem_producao(:id, :enc)", {{"id", id}, {"enc", enc}});
    };
    auto reabrir = [&](long long id, long long enc) {
        conn->exec("SELECT pkg_tabela_pcp.reabrir_ordem_producao(:id, :enc)", {{"id", id}, {"enc", enc}});
    };
    // True only if the closure has a closing date and PLANEJADOR is recorded as the one who closed
    // it.
    auto fechadaEnc = [&](long long enc) {
        return valor(
                   "SELECT data_fechamento IS NOT NULL AND usuario_fechamento = 'PLANEJADOR'"
                   " FROM norda_pcp.tabela_pcp_encerramento WHERE id_tabela_pcp_encerramento = :id",
                   enc)
            .toBool();
    };
    auto fechadaOp = [&](long long id) {
        return valor("SELECT data_fechamento IS NOT NULL FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", id)
            .toBool();
    };

    // Order and closure are checked as a pair: 99002 exists, but it belongs to order 990061.
    EXPECT_THROW(fechar(op, 99002), db::DbError) << "a closure of another order";
    fechar(op, 99001);  // partial closure: the order stays open
    EXPECT_TRUE(fechadaEnc(99001));
    EXPECT_FALSE(fechadaOp(op));
    EXPECT_FALSE(fechadaEnc(99002));
    EXPECT_FALSE(fechadaOp(outra));
    EXPECT_THROW(fechar(op, 99001), db::DbError) << "already closed";

    // The order is ended before the closure of type 'F' is closed, as that step closes the order
    // as well; the partial closure above went through without it.
    encerra(op);
    conn->exec(
        "INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
        " data_encerramento, usuario_encerramento, tipo_encerramento)"
        " VALUES (99003, 990060, localtimestamp(0), 'PLANEJADOR', 'F')");
    fechar(op, 99003);  // final closure closes the order too
    EXPECT_TRUE(fechadaEnc(99003));
    EXPECT_TRUE(fechadaOp(op));

    // The way back mirrors the way in: reopening the final closure reopens the order with it.
    reabrir(op, 99003);
    EXPECT_FALSE(fechadaEnc(99003));
    EXPECT_FALSE(fechadaOp(op));
    EXPECT_TRUE(fechadaEnc(99001)) << "earlier closures stay closed";
    reabrir(op, 99001);
    EXPECT_FALSE(fechadaEnc(99001));
    // A closure that is open again cannot be reopened once more.
    EXPECT_THROW(reabrir(op, 99001), db::DbError);
}

TEST_F(TabelaPcpTest, ClosingListsConsumedInputsWithoutStockInTheSession) {
    const auto op = novaOrdem(990080, -2);
    encerra(op);
    conn->exec(
        "INSERT INTO norda_mat.estoque_material (codigo_almoxarifado, codigo_material, quantidade)"
        " VALUES (103, 3001, 50)");
    // store 103 holds no salt; film is discarded; labels were not requisitioned
    conn->exec(
        "INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
        " codigo_material, codigo_almoxarifado, requisicao, descartar, consumo_real) VALUES"
        " (9900801, 990080, 3004, 103, 1, 0, 3), (9900802, 990080, 3004, 103, 1, 0, 2),"
        " (9900803, 990080, 3001, 103, 1, 0, 10), (9900804, 990080, 3002, 103, 1, 1, 7),"
        " (9900805, 990080, 3003, 103, 0, 0, 3)");
    // Closing fills the list for the session as a by-product, so closing and reading must use the
    // same connection.
    conn->exec("SELECT pkg_tabela_pcp.fechar_ordem_producao(:id, 0)", {{"id", op}});
    const auto r = conn->exec(
        "SELECT codigo_material, qtde, qtde_estoque, codigo_almoxarifado, codigo_unidade_medida"
        " FROM norda_pcp.temp_item_consumo_sem_estoque");
    // Of the five inputs one row is left. Material 3001 needs 10 and has 50 in store, 3002 is to
    // be discarded, 3003 was not requisitioned, and the two rows of 3004 are merged.
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, "codigo_material").toLongLong(), 3004);
    // The consumption of both rows added up, 3 + 2. The store has no record of the material, which
    // is reported as a stock of 0 and not as null.
    EXPECT_DOUBLE_EQ(r.value(0, "qtde").toDouble(), 5);
    EXPECT_DOUBLE_EQ(r.value(0, "qtde_estoque").toDouble(), 0);
    EXPECT_EQ(r.value(0, "codigo_almoxarifado").toLongLong(), 103);
    EXPECT_EQ(r.value(0, "codigo_unidade_medida").toString(), "KG");
    // private to the session that closed
    EXPECT_EQ(
        db.connect("SUPERVISOR")->scalar("SELECT count(*) FROM norda_pcp.temp_item_consumo_sem_estoque").toLongLong(),
        0);

    // with stock the next closing leaves the list empty
    conn->exec(
        "INSERT INTO norda_mat.estoque_material (codigo_almoxarifado, codigo_material, quantidade)"
        " VALUES (103, 3004, 5)");
    // A closed order cannot be closed again, so it is reopened first.
    conn->exec("SELECT pkg_tabela_pcp.reabrir_ordem_producao(:id, 0)", {{"id", op}});
    conn->exec("SELECT pkg_tabela_pcp.fechar_ordem_producao(:id, 0)", {{"id", op}});
    // A stock of 5 covers a consumption of exactly 5. The row of the first closing must be gone
    // too, so each closing starts the list afresh.
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM norda_pcp.temp_item_consumo_sem_estoque").toLongLong(), 0);
}

TEST_F(TabelaPcpTest, OpenOrdersBeforeThisOneOnTheLine) {
    const auto a = novaOrdem(990071, -3);
    const auto b = novaOrdem(990072, -2);
    const auto c = novaOrdem(990073, -1);
    const auto alvo = novaOrdem(990074, 0);
    const auto depois = novaOrdem(990075, 1);
    // Programmed for the same day as the target but with a smaller id, which makes it count as
    // earlier.
    const auto mesmoDiaMenor = novaOrdem(990070, 0);
    const auto outraLinha = novaOrdem(990076, -5, "I", 991);
    auto abertas = [&](long long id, long long linha) {
        return conn->scalar("SELECT pkg_tabela_pcp.op_abertas(:id, :linha)", {{"id", id}, {"linha", linha}});
    };
    EXPECT_TRUE(abertas(alvo, 990).isNull()) << "no order produces yet";

    // Switches the output on; the target stays off, as the question is about the orders before it.
    for (auto id : {a, b, c, depois, mesmoDiaMenor, outraLinha}) ativaDesativa(id, "S");
    // Sorted by programming day and then by id, so 990070 comes last although its id is the
    // smallest. 990075 is programmed for the next day and is left out.
    EXPECT_EQ(abertas(alvo, 990).toString(), "990071, 990072, 990073, 990070");
    EXPECT_EQ(abertas(alvo, 0).toString(), "990071, 990072, 990073, 990070") << "0 = the order's own line";

    encerra(a);             // ended orders are done
    ativaDesativa(b, "S");  // output switched off
    conn->exec("UPDATE norda_pcp.tabela_pcp SET situacao = 'X' WHERE id_tabela_pcp = :id", {{"id", c}});
    // The three orders dropped out for three different reasons, which leaves the one of the same
    // day.
    EXPECT_EQ(abertas(alvo, 990).toString(), "990070");
    EXPECT_TRUE(abertas(mesmoDiaMenor, 990).isNull()) << "the earlier ones are ended, off or cancelled";
}

}  // namespace

TEST_F(TabelaPcpTest, DeletingAnOrderTakesItsOwnLinesButNeverProductionClosureOrHistory) {
    // an order with items and raw material only goes with them
    const long long livre = novaOrdem(9901, 0);
    conn->exec(
        "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa)"
        " VALUES (:id * 1000, :id, 1)",
        {{"id", livre}});
    // The item created above does not block the deletion; it is removed together with the order.
    conn->exec("DELETE FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", livre}});
    EXPECT_EQ(valor("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :id", livre).toInt(), 0);

    // each kind of record the order cannot take with it
    const struct {
        const char* what;
        const char* insert;
    } casos[] = {
        {"produced box",
         "INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, codigo_empresa, data_producao)"
         " VALUES (:id * 1000, :id, 1, now())"},
        {"closure",
         "INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
         " tipo_encerramento, data_encerramento, usuario_encerramento) VALUES (:id * 1000, :id, 'F', now(), 'PLANEJADOR')"},
        {"history", "INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio,"
                    " usuario_inicio) VALUES (:id, 'A', now(), 'PLANEJADOR')"},
        {"requisition", "INSERT INTO norda_mat.requisicao (id_requisicao, id_tabela_pcp, codigo_empresa)"
                        " VALUES (:id * 1000, :id, 1)"},
    };
    // Raised before use, so the four cases take 9911 to 9914, and their dependent rows take a
    // thousand times the id, such as 9911000.
    long long id = 9910;
    for (const auto& caso : casos) {
        novaOrdem(++id, 0);
        // Every case also has an item, which alone would go with the order, to show that a refused
        // deletion leaves it in place.
        conn->exec(
            "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa)"
            " VALUES (:id * 1000, :id, 1)",
            {{"id", id}});
        conn->exec(caso.insert, {{"id", id}});
        try {
            conn->exec("DELETE FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}});
            // Records the failure without ending the test, so the remaining kinds are still tried.
            ADD_FAILURE() << caso.what << ": the order was deleted";
        } catch (const db::DbError& e) {
            // 23503 is PostgreSQL's code for a foreign key violation: the refusal comes from the
            // constraint and not from some other error.
            EXPECT_EQ(e.sqlState(), "23503") << caso.what;
            // The raw error goes through the server's own translation. Only the first 40
            // characters are compared, counted as characters and not bytes, so the accented
            // letters count once each.
            EXPECT_EQ(conn->scalar("select pkg_erro.mensagem_erro(:t)", {{"t", e.rawText()}}).toString().left(40),
                      "Registro não pode ser excluído ou altera")
                << caso.what;
        }
        EXPECT_EQ(valor("SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", id).toInt(), 1);
        // The deletion fails as a whole, so the item it would have taken along is still there.
        EXPECT_EQ(valor("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :id", id).toInt(), 1);
    }

    // the demo's closed orders with produced boxes stay whole
    const long long fechada = conn->scalar(
                                      "SELECT min(l.id_tabela_pcp) FROM norda_pcp.lote_entrada l"
                                      " JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp"
                                      " WHERE t.data_fechamento IS NOT NULL")
                                  .toLongLong();
    // min() over no rows is null and reads as 0, so demo data without a closed order that has
    // boxes stops the test here.
    ASSERT_GT(fechada, 0);
    const long long caixas =
        valor("SELECT count(*) FROM norda_pcp.lote_entrada WHERE id_tabela_pcp = :id", fechada).toLongLong();
    EXPECT_THROW(conn->exec("DELETE FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", fechada}}),
                 db::DbError);
    // Compared with the count taken before the attempt, so the check does not depend on how many
    // boxes the demo holds.
    EXPECT_EQ(valor("SELECT count(*) FROM norda_pcp.lote_entrada WHERE id_tabela_pcp = :id", fechada).toLongLong(),
              caixas);
}
