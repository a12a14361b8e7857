// Release of an order and its undo without widgets: permissions, the
// checks in their order, what "Não" still runs, the history, the customer
// orders served, and one transaction per order.
#include <gtest/gtest.h>

#include <functional>

#include "order/rules/liberacao_ordem.h"
#include "platform/connection.h"
#include "support/ordens_teste.h"
#include "support/test_database.h"

namespace pp::liberacao_ordem {
namespace {

// Each test gets its own fixture object. It arranges data and reads results back through `admin`,
// while the service under test works on `session`, so an assertion looks at the tables over a
// different connection from the one that wrote them. Helpers that take an order id expect it to
// come from `ordem()`, which already gives the order one raw-material row; `pedidoServido` and
// `recepcaoNaMateriaPrima` then hang customer orders and receptions on it.
class LiberacaoOrdemTest : public ::testing::Test {
protected:
    // The line has to exist before the first `ordem()` call, because every order made here is put
    // on `linha`.
    void SetUp() override {
        admin = db.admin();
        session = db.connect();
        linha = test::criaLinhaTeste(*admin, QStringLiteral("I"));
    }
    // Every call inserts a new order on the fixture's line, so a test that loops over cases can
    // take a fresh one each time. With no arguments the order is unreleased and in situation 'A',
    // the starting point for a release.
    long long ordem(bool liberado = false, const QString& situacao = QStringLiteral("A")) {
        test::OrdemTeste o;
        o.linha = linha;
        o.liberado = liberado;
        o.situacao = situacao;
        return test::criaOrdemTeste(*admin, o);
    }
    // Parameter names are given without the colon: {"id", id} fills :id in the text.
    void sql(const char* texto, const db::Params& p = {}) { admin->exec(QString::fromUtf8(texto), p); }
    QVariant valor(const char* texto, const db::Params& p = {}) { return admin->scalar(QString::fromUtf8(texto), p); }
    // Reads the stored flag as a number. A NULL would also come out as 0, so 0 means "not
    // released" rather than proving that something wrote a zero.
    long long liberado(long long id) {
        return valor("SELECT liberado FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}}).toLongLong();
    }
    // Counts the history rows of the order. The tests use 0 to show that a refused, declined or
    // needless action left no trace.
    long long historicos(long long id) {
        return valor("SELECT count(*) FROM norda_pcp.tabela_pcp_liberacao WHERE id_tabela_pcp = :id", {{"id", id}})
            .toLongLong();
    }
    // Gives the production situation the service moves: 'PL' becomes 'PR' on release and goes back
    // on undo, while 'FI' is left as it is.
    QString situacaoPedido(long long pedido) {
        return valor("SELECT situacao_producao FROM norda_ven.pedido WHERE sequencial_pedido = :p", {{"p", pedido}})
            .toString();
    }
    // A customer order of company 1 in `situacao`, served by the order's item.
    long long pedidoServido(long long id, const QString& situacao) {
        // Numbers the test's customer orders from 83900 upward by counting those already there:
        // three calls in a row give 83900, 83901 and 83902. This holds only while none of them is
        // deleted, since a gap would make the count point at a number still in use.
        const long long p =
            valor("SELECT 83900 + count(*) FROM norda_ven.pedido WHERE sequencial_pedido >= 83900").toLongLong();
        // The new customer order gets the situation the caller asks for, so a test can start from
        // 'PL', 'PR' or 'FI' and see which ones the service moves.
        sql("INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao,"
            " situacao_producao) VALUES (:p, 1, 1001, 'A', :s)",
            {{"p", p}, {"s", situacao}});
        // The item's sequencial_pedido is what ties the customer order to the production order.
        // The item is added to the order, so several calls give one order that serves several
        // customer orders.
        sql("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
            " sequencial_produto, sequencial_pedido) VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :id, 1, 12401, "
            ":p)",
            {{"id", id}, {"p", p}});
        return p;
    }
    // A production lot made for the customer order.
    void produzidoPara(long long id, long long pedido) {
        // The lot names both the order and the customer order. Its presence is what makes an undo
        // leave that customer order in 'PR' instead of returning it to 'PL'.
        sql("INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, sequencial_produto,"
            " data_producao, peso, sequencial_pedido) VALUES (nextval('norda_pcp.sq_lote_entrada'), 1, :id, 12401,"
            " localtimestamp(0), 20, :p)",
            {{"id", id}, {"p", pedido}});
    }
    // A product reception with a certificate linked to the order's raw material.
    long long recepcaoNaMateriaPrima(long long id, const QString& certificado) {
        // min() without GROUP BY yields exactly one row, so one reception is inserted however many
        // entities exist, and RETURNING hands its id to scalar().
        const long long r = valor(
                                "INSERT INTO norda_ven.recepcao_produto (codigo_empresa, id_entidade, data_recepcao,"
                                " certificado_sanitario) SELECT 1, min(id_entidade), localtimestamp(0), :c"
                                " FROM norda_ven.entidade RETURNING id_recepcao_produto",
                                {{"c", certificado}})
                                .toLongLong();
        // This reaches all raw-material rows the order has at the moment of the call. A row that
        // must stay without a reception has to be inserted afterwards.
        sql("UPDATE norda_pcp.ordem_producao SET id_recepcao_produto = :r WHERE id_tabela_pcp = :id",
            {{"r", r}, {"id", id}});
        return r;
    }
    // An empty certificate reads as '-', which tells it apart from a filled one. With several rows
    // the order of the list is not fixed, so use this only where the order has a single
    // raw-material row.
    QString certificado(long long id) {
        return valor(
                   "SELECT string_agg(coalesce(numero_certificado, '-'), ',') FROM norda_pcp.ordem_producao"
                   " WHERE id_tabela_pcp = :id",
                   {{"id", id}})
            .toString();
    }
    // Runs the list's path; the refusal text, empty when it went through.
    QString daLista(long long id, Acao acao) {
        // Only a Recusa is turned into text. Any other exception, such as a database error, leaves
        // the helper and fails the test instead of looking like a refusal.
        try {
            Servico(*session).executaDaLista(double(id), acao, QStringLiteral("ESTACAO01"));
        } catch (const Recusa& r) {
            return r.mensagem();
        }
        return QString();
    }

    // Declared before the connections so that it is destroyed after them: members go in reverse
    // order of declaration.
    test::TestDb db;
    db::ConnectionPtr admin, session;
    long long linha = 0;
};

// Needs no database, so it is a plain TEST. The action comes from the current state: an unreleased
// order offers Liberar, a released one Desfazer. The & in the captions marks the keyboard shortcut
// in Qt.
TEST(LiberacaoOrdemTextos, CaptionsFollowTheState) {
    EXPECT_EQ(acaoPara(false), Acao::Liberar);
    EXPECT_EQ(acaoPara(true), Acao::Desfazer);
    EXPECT_EQ(legenda(Acao::Liberar), QStringLiteral("&Liberar OP"));
    EXPECT_EQ(legenda(Acao::Desfazer), QStringLiteral("&Desfazer Liberação"));
    EXPECT_EQ(dica(Acao::Liberar), QStringLiteral("Liberar a OP para a Produção"));
    EXPECT_EQ(dica(Acao::Desfazer), QStringLiteral("Voltar OP para Digitação"));
}

// Permission rows × action × origin: the list asks what the form asks
// (an undo needs 'D' or 'A' from both).
TEST_F(LiberacaoOrdemTest, PermissionTable) {
    // U83LD holds 'L' and 'D' in two separate rows, so the answer has to consider all rows of a
    // user, not just the first found. U83X gets no row and stands for a user without any
    // permission.
    sql("INSERT INTO norda_pcp.parametro_usuario_liberacao (usuario, tipo_permissao) VALUES"
        " ('U83L', 'L'), ('U83D', 'D'), ('U83A', 'A'), ('U83LD', 'L'), ('U83LD', 'D')");
    struct Caso {
        const char* usuario;
        Acao acao;
        bool pode;
    };
    // 'L' allows only the release, 'D' only the undo and 'A' both. The last two cases cover an
    // empty user name and the lower-case "u83a", which is refused although U83A holds 'A': names
    // are compared with their case.
    const Caso casos[] = {
        {"U83L", Acao::Liberar, true},   {"U83L", Acao::Desfazer, false}, {"U83D", Acao::Liberar, false},
        {"U83D", Acao::Desfazer, true},  {"U83A", Acao::Liberar, true},   {"U83A", Acao::Desfazer, true},
        {"U83LD", Acao::Liberar, true},  {"U83LD", Acao::Desfazer, true}, {"U83X", Acao::Liberar, false},
        {"U83X", Acao::Desfazer, false}, {"", Acao::Liberar, false},      {"u83a", Acao::Liberar, false},
    };
    const Servico s(*session);
    // temPermissao takes no origin, so the list and the form share one answer; here the origin
    // only labels the failure text.
    for (const Origem origem : {Origem::Formulario, Origem::Lista}) {
        for (const Caso& c : casos)
            EXPECT_EQ(s.temPermissao(QString::fromLatin1(c.usuario), c.acao), c.pode)
                << c.usuario << " " << (c.acao == Acao::Liberar ? "L" : "D") << " "
                << (origem == Origem::Lista ? "lista" : "form");
    }
    // the demo's users
    EXPECT_TRUE(s.temPermissao(QStringLiteral("SUPERVISOR"), Acao::Desfazer));
    // PLANEJADOR may release but not undo. That matters further down, where the same user's
    // session undoes orders through the service.
    EXPECT_TRUE(s.temPermissao(QStringLiteral("PLANEJADOR"), Acao::Liberar));
    EXPECT_FALSE(s.temPermissao(QStringLiteral("PLANEJADOR"), Acao::Desfazer));
    EXPECT_FALSE(s.temPermissao(QStringLiteral("OPERADOR"), Acao::Liberar));
}

// Each check refuses with its text and nothing is written; the fixed
// order passes.
TEST_F(LiberacaoOrdemTest, ReleaseChecks) {
    // `prepara` breaks one rule on a fresh order and `corrige` repairs that same order. The second
    // attempt passing shows that the broken rule was the only thing in the way.
    struct Caso {
        const char* nome;
        std::function<void(long long id)> prepara;
        QString mensagem;
        std::function<void(long long id)> corrige;
    };
    const QString recepcao = QStringLiteral(
        "Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!");
    const QString abate =
        QStringLiteral("Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!");
    const QString exportacao = QStringLiteral(
        "O Produto 2003 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para "
        "produção!");
    // Builds a step that applies one SET fragment to all items of the order. The captured pointer
    // stays valid because the fragments are string literals, and the joined QByteArray lives until
    // the end of the call that reads its constData().
    auto item = [this](const char* set) {
        return [this, set](long long id) {
            sql((QByteArray("UPDATE norda_pcp.item_tabela_pcp SET ") + set + " WHERE id_tabela_pcp = :id").constData(),
                {{"id", id}});
        };
    };
    // The first fix also clears the sales order. With 5003 kept, unit 'P' and quantity 100 the
    // order would run into the missing slaughter date next, which is exactly the state the third
    // case sets up.
    const Caso casos[] = {
        {"destination lot rule", item("id_ordem_venda = 5003, tipo_unidade_medida = 'U'"),
         QStringLiteral("Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG"),
         item("tipo_unidade_medida = 'P', quantidade_produzir = 100, id_ordem_venda = NULL")},
        {"reception required by the line",
         [this](long long) {
             // The flag sits on the line, not on the order, so it applies to every order of this
             // test until the loop resets it.
             sql("UPDATE norda_pcp.linha_producao SET obriga_ordem_recebimento_op = 1 WHERE id_linha_producao = :l",
                 {{"l", linha}});
         },
         recepcao, [this](long long id) { recepcaoNaMateriaPrima(id, QStringLiteral("CERT-1")); }},
        {"slaughter date the destination requires",
         item("id_ordem_venda = 5003, tipo_unidade_medida = 'P', quantidade_produzir = 100"), abate,
         [this](long long id) {
             // The slaughter date is read from the raw-material row, so the repair is made there
             // and the item keeps its destination.
             sql("UPDATE norda_pcp.ordem_producao SET data_abate = current_date WHERE id_tabela_pcp = :id",
                 {{"id", id}});
         }},
        {"export product without a sales order", item("sequencial_produto = 12003"), exportacao,
         item("id_ordem_venda = 5001")},
        {"export product, the header's sales order counts", item("sequencial_produto = 12003"), exportacao,
         [this](long long id) {
             // The item still has no sales order after this fix; the one on the header is enough
             // for the export rule.
             sql("UPDATE norda_pcp.tabela_pcp SET id_ordem_venda = 5001 WHERE id_tabela_pcp = :id", {{"id", id}});
         }},
    };
    for (const Caso& c : casos) {
        const long long id = ordem();
        c.prepara(id);
        // The list's path must return the exact text, and the two checks after it show that
        // neither the flag nor the history was written before the refusal.
        EXPECT_EQ(daLista(id, Acao::Liberar), c.mensagem) << c.nome;
        EXPECT_EQ(liberado(id), 0) << c.nome;
        EXPECT_EQ(historicos(id), 0) << c.nome;
        c.corrige(id);
        EXPECT_EQ(daLista(id, Acao::Liberar), QString()) << c.nome;
        EXPECT_EQ(liberado(id), 1) << c.nome;
        // All cases share one line. Without this reset the later orders, which have no reception,
        // would still be refused after their own fix.
        sql("UPDATE norda_pcp.linha_producao SET obriga_ordem_recebimento_op = 0 WHERE id_linha_producao = :l",
            {{"l", linha}});
    }
}

TEST_F(LiberacaoOrdemTest, DestinationRefusalIsAnErrorBox) {
    const long long id = ordem();
    // Unit 'P' gets past the rule that asks for KG, so 30000 reaches the next limit, the quantity
    // of the destination.
    sql("UPDATE norda_pcp.item_tabela_pcp SET id_ordem_venda = 5003, tipo_unidade_medida = 'P',"
        " quantidade_produzir = 30000 WHERE id_tabela_pcp = :id",
        {{"id", id}});
    try {
        // Only the opening check is called here, without executing anything, so the caller can
        // learn the icon and the text before it asks its question.
        Servico(*session).verificaInicio(double(id), Acao::Liberar);
        // FAIL() ends the test, so this line is reached only when no Recusa was thrown.
        FAIL() << "no refusal";
    } catch (const Recusa& r) {
        EXPECT_EQ(r.icone(), MsgIcon::Error);
        EXPECT_EQ(r.mensagem(), QStringLiteral("Atenção! A Quantidade a Produzir não pode ser maior que a quantidade "
                                               "do Destino da Ordem de Venda!"));
    }
}

TEST_F(LiberacaoOrdemTest, ReleaseAndUndoWriteOrderHistoryAndCustomerOrders) {
    const long long id = ordem();
    // Two customer orders start in 'PL' and one in 'FI'. The release should move only the first
    // kind; the third one differs from the first only later, when a lot is produced for it.
    const long long planejado = pedidoServido(id, QStringLiteral("PL"));
    const long long finalizado = pedidoServido(id, QStringLiteral("FI"));
    const long long produzido = pedidoServido(id, QStringLiteral("PL"));
    const Servico s(*session);

    // The `true` is the answer "Sim" to the question, and the last argument is the workstation
    // that goes into the history row.
    const Resultado r = s.executa(double(id), Acao::Liberar, true, QStringLiteral("ESTACAO01"));
    EXPECT_TRUE(r.alterado);
    EXPECT_TRUE(r.liberado);
    EXPECT_EQ(r.usuarioLiberado.toString(), QStringLiteral("PLANEJADOR"));
    EXPECT_TRUE(r.dataLiberado.toDateTime().isValid());
    EXPECT_EQ(liberado(id), 1);
    // Compares the stored timestamp with the returned one inside the database, so the caller is
    // known to hold the saved moment and not a clock reading of its own.
    EXPECT_EQ(valor("SELECT usuario_liberado || '|' || CAST(data_liberado = :d AS text) FROM norda_pcp.tabela_pcp"
                    " WHERE id_tabela_pcp = :id",
                    {{"id", id}, {"d", r.dataLiberado}})
                  .toString(),
              QStringLiteral("PLANEJADOR|true"));
    EXPECT_EQ(valor("SELECT usuario || '|' || estacao_trabalho || '|' || liberado FROM norda_pcp.tabela_pcp_liberacao"
                    " WHERE id_tabela_pcp = :id",
                    {{"id", id}})
                  .toString(),
              QStringLiteral("PLANEJADOR|ESTACAO01|1"));
    EXPECT_EQ(situacaoPedido(planejado), QStringLiteral("PR"));
    EXPECT_EQ(situacaoPedido(finalizado), QStringLiteral("FI"));
    EXPECT_EQ(situacaoPedido(produzido), QStringLiteral("PR"));

    // Must come between release and undo: the lot is what separates `produzido` from `planejado`
    // when the undo looks at them.
    produzidoPara(id, produzido);
    // The session's user is PLANEJADOR, who has no undo permission, and the undo still runs.
    // executa does not ask for permission, so a caller has to use temPermissao first.
    const Resultado u = s.executa(double(id), Acao::Desfazer, true, QStringLiteral("ESTACAO02"));
    EXPECT_TRUE(u.alterado);
    EXPECT_FALSE(u.liberado);
    EXPECT_TRUE(u.dataLiberado.isNull());
    // The undo empties both the date and the user. coalesce is needed because joining a NULL with
    // || would make the whole text NULL.
    EXPECT_EQ(valor("SELECT liberado || '|' || coalesce(CAST(data_liberado AS text), '-') || '|' ||"
                    " coalesce(usuario_liberado, '-') FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id",
                    {{"id", id}})
                  .toString(),
              QStringLiteral("0|-|-"));
    // The undo adds a second history row with 0 and leaves the release's row in place, so the
    // history keeps both workstations in order.
    EXPECT_EQ(valor("SELECT string_agg(estacao_trabalho || ':' || liberado, ',' ORDER BY id_tabela_pcp_liberacao)"
                    " FROM norda_pcp.tabela_pcp_liberacao WHERE id_tabela_pcp = :id",
                    {{"id", id}})
                  .toString(),
              QStringLiteral("ESTACAO01:1,ESTACAO02:0"));
    EXPECT_EQ(situacaoPedido(planejado), QStringLiteral("PL"));
    EXPECT_EQ(situacaoPedido(finalizado), QStringLiteral("FI"));
    EXPECT_EQ(situacaoPedido(produzido), QStringLiteral("PR"));  // lots were produced for it
}

TEST_F(LiberacaoOrdemTest, CustomerOrdersOnlyWhereTheCompanyProducesForThem) {
    // With the parameter off the order itself is still released, but the customer order it serves
    // stays in 'PL'.
    sql("UPDATE norda_pcp.parametros SET utiliza_producao_encomenda = 0 WHERE codigo_empresa = 1");
    const long long id = ordem();
    const long long pedido = pedidoServido(id, QStringLiteral("PL"));
    Servico(*session).executa(double(id), Acao::Liberar, true, QStringLiteral("E"));
    EXPECT_EQ(liberado(id), 1);
    EXPECT_EQ(situacaoPedido(pedido), QStringLiteral("PL"));
}

// "Não": the order, its caption and its history stay; the other steps run.
TEST_F(LiberacaoOrdemTest, DeclinedQuestionStillRunsTheOtherSteps) {
    // pedidoAntes and pedidoDepois are the customer order's situations around the call;
    // preencheCertificado says whether the certificate step belongs to the action.
    struct Caso {
        const char* nome;
        bool liberadaAntes;
        Acao acao;
        const char* pedidoAntes;
        const char* pedidoDepois;
        bool preencheCertificado;
    };
    // A declined release still moves the customer order from 'PL' to 'PR' and fills the
    // certificate. A declined undo moves it from 'PR' to 'PL' and fills nothing, as the
    // certificate step goes with the release only.
    const Caso casos[] = {
        {"release declined", false, Acao::Liberar, "PL", "PR", true},
        {"undo declined", true, Acao::Desfazer, "PR", "PL", false},
    };
    for (const Caso& c : casos) {
        const long long id = ordem(c.liberadaAntes);
        const long long pedido = pedidoServido(id, QString::fromLatin1(c.pedidoAntes));
        // Linked in both cases, so a '-' after the undo means the step did not run and not that
        // there was no certificate to copy.
        recepcaoNaMateriaPrima(id, QStringLiteral("CERT-83"));
        const Resultado r = Servico(*session).executa(double(id), c.acao, false, QStringLiteral("E"));
        EXPECT_FALSE(r.alterado) << c.nome;
        // The result reports the state the order kept, which lets the caller leave its caption as
        // it was.
        EXPECT_EQ(r.liberado, c.liberadaAntes) << c.nome;
        EXPECT_EQ(liberado(id), c.liberadaAntes ? 1 : 0) << c.nome;
        EXPECT_EQ(historicos(id), 0) << c.nome;
        EXPECT_EQ(situacaoPedido(pedido), QString::fromLatin1(c.pedidoDepois)) << c.nome;
        EXPECT_EQ(certificado(id), c.preencheCertificado ? QStringLiteral("CERT-83") : QStringLiteral("-")) << c.nome;
    }
}

TEST_F(LiberacaoOrdemTest, CertificateFillsOnlyEmptyRows) {
    const long long id = ordem();
    // Comes before the two inserts below because it links every raw-material row present; called
    // later it would give the third row a reception as well.
    recepcaoNaMateriaPrima(id, QStringLiteral("CERT-NOVO"));
    // a second raw-material row that already has a certificate
    sql("INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_recepcao_produto,"
        " numero_certificado) SELECT nextval('norda_pcp.sq_ordem_producao'), id_tabela_pcp, 1, id_recepcao_produto,"
        " 'CERT-ANTIGO' FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :id",
        {{"id", id}});
    // and one without a reception
    sql("INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa)"
        " VALUES (nextval('norda_pcp.sq_ordem_producao'), :id, 1)",
        {{"id", id}});
    // Only the first row changes: the second keeps CERT-ANTIGO although its reception carries
    // CERT-NOVO, and the third has no reception to copy from.
    Servico(*session).executa(double(id), Acao::Liberar, true, QStringLiteral("E"));
    EXPECT_EQ(valor("SELECT string_agg(coalesce(numero_certificado, '-'), ',' ORDER BY id_ordem_producao)"
                    " FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :id",
                    {{"id", id}})
                  .toString(),
              QStringLiteral("CERT-NOVO,CERT-ANTIGO,-"));
}

TEST_F(LiberacaoOrdemTest, UndoRefusedForClosedOrEndedOrders) {
    struct Caso {
        const char* nome;
        const char* situacao;
        bool fechada;
        QString mensagem;
    };
    const QString base = QStringLiteral("Atenção! Operação não permitida a Ordem de Produção está ");
    // "Closed" comes from data_fechamento and "ended" from situation 'C'. When both hold, closed
    // is reported. The paused order has an empty text, which means the undo must go through.
    const Caso casos[] = {
        {"closed", "A", true, base + QStringLiteral("Fechada")},
        {"closed and ended says closed", "C", true, base + QStringLiteral("Fechada")},
        {"ended", "C", false, base + QStringLiteral("Encerrada")},
        {"paused", "P", false, QString()},
    };
    for (const Caso& c : casos) {
        const long long id = ordem(true, QString::fromLatin1(c.situacao));
        if (c.fechada)
            sql("UPDATE norda_pcp.tabela_pcp SET data_fechamento = localtimestamp(0) WHERE id_tabela_pcp = :id",
                {{"id", id}});
        EXPECT_EQ(daLista(id, Acao::Desfazer), c.mensagem) << c.nome;
        // An empty text expects the undo to have happened and the flag to be 0; after a refusal
        // the order must still be released.
        EXPECT_EQ(liberado(id), c.mensagem.isEmpty() ? 0 : 1) << c.nome;
        // the writes re-check under the lock too
        if (!c.mensagem.isEmpty()) {
            // Calls executa directly, skipping the opening check, as when an order is closed while
            // the question is on the screen. It has to throw by itself and leave no history.
            EXPECT_THROW(Servico(*session).executa(double(id), Acao::Desfazer, true, QStringLiteral("E")), Recusa)
                << c.nome;
            EXPECT_EQ(historicos(id), 0) << c.nome;
        }
    }
    // the release does not look at the situation
    const long long encerrada = ordem(false, QStringLiteral("C"));
    // The same situation 'C' that blocks an undo does not block a release.
    EXPECT_EQ(daLista(encerrada, Acao::Liberar), QString());
    EXPECT_EQ(liberado(encerrada), 1);
}

TEST_F(LiberacaoOrdemTest, OrderAlreadyInTheAskedStateWritesNothing) {
    const long long id = ordem(true);
    // Gives the release a recognisable earlier owner, so that an overwrite by the session's user
    // would show.
    sql("UPDATE norda_pcp.tabela_pcp SET data_liberado = timestamp '2026-01-02 03:04:05', usuario_liberado = 'OUTRO'"
        " WHERE id_tabela_pcp = :id",
        {{"id", id}});
    // Asking for a state the order already has is not a refusal. The result says nothing changed
    // and carries the stored user OUTRO, not the caller.
    const Resultado r = Servico(*session).executa(double(id), Acao::Liberar, true, QStringLiteral("E"));
    EXPECT_FALSE(r.alterado);
    EXPECT_TRUE(r.liberado);
    EXPECT_EQ(r.usuarioLiberado.toString(), QStringLiteral("OUTRO"));
    EXPECT_EQ(historicos(id), 0);
    EXPECT_EQ(
        valor("SELECT usuario_liberado FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}}).toString(),
        QStringLiteral("OUTRO"));
}

TEST_F(LiberacaoOrdemTest, OneTransactionPerOrder) {
    const long long id = ordem();
    const long long pedido = pedidoServido(id, QStringLiteral("PL"));
    // a failing customer-order update takes the release and its history back
    sql("CREATE FUNCTION norda_ven.recusa_pedido() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN RAISE EXCEPTION 'pedido bloqueado'; END $$");
    // The trigger lets the order and history writes succeed and breaks the customer-order update,
    // so a partial commit would be visible in the checks below.
    sql("CREATE TRIGGER recusa_pedido BEFORE UPDATE ON norda_ven.pedido FOR EACH ROW"
        " EXECUTE FUNCTION norda_ven.recusa_pedido()");
    EXPECT_ANY_THROW(Servico(*session).executa(double(id), Acao::Liberar, true, QStringLiteral("E")));
    // After the failure the session must be out of the transaction, or its next statement would
    // run inside an aborted one.
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(liberado(id), 0);
    EXPECT_EQ(historicos(id), 0);
    EXPECT_EQ(situacaoPedido(pedido), QStringLiteral("PL"));
}

}  // namespace
}  // namespace pp::liberacao_ordem
