// The order copy without the dialog: the confirm checks in their order with
// their exact messages, the products left out, and the server routine that
// copies (what a copy keeps and clears; all or nothing).
#include <gtest/gtest.h>

#include <QDate>

#include "platform/db_error.h"
#include "platform/result.h"
#include "scheduling/rules/copia_ordem_rules.h"
#include "session/U_NORDA.h"
#include "scheduling/lista_fixture.h"

namespace pp::test {
namespace {

using namespace copia_ordem;

// Tests the checks made before a production order is copied, the questions about products that
// will be left out, and the copy itself on the server. Rows are prepared and inspected through the
// admin connection, while the rules run on the planner's `session`. pedido() gives a request that
// passes the checks and each test changes what it needs; a source of 0 means the sources are those
// in clause list 11. Several tests find a new order through the last value of its id sequence, so
// nothing else may draw from that sequence between the copy and the query.
class CopiaOrdemRulesTest : public ListaOrdensFixture {
protected:
    // Takes the date from the server, because the orders are stored with its current_date and the
    // test machine's clock could disagree around midnight.
    QDate hoje() const { return dbValue(QStringLiteral("SELECT current_date")).toDate(); }
    // Counts the orders of all lines, so a copy that lands on the wrong line is noticed too.
    long long contaOrdens() const {
        return dbValue(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp")).toLongLong();
    }
    // A new deboning order of line 1 (family 1, Bovino Traseiro) with items
    // of the given products.
    long long ordemDesossa(const QList<long long>& produtos, const QString& descricao = QStringLiteral("Fonte")) {
        auto a = db.admin();
        // The id is drawn from the sequence before the insert, because the items below need it as
        // their parent.
        const long long id = a->scalar(QStringLiteral("SELECT nextval('norda_pcp.sq_tabela_pcp')")).toLongLong();
        a->exec(QStringLiteral("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, origem, descricao,"
                               " id_familia, quantidade, id_linha_producao, data_programacao, prioridade)"
                               " VALUES (:id, 1, 'P', :d, 1, 10, 1, current_date, 1)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("d"), descricao}});
        // One item per list entry: a repeated product gives a duplicate item, and an empty list
        // gives an order without items.
        for (long long p : produtos)
            a->exec(QStringLiteral("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                                   " codigo_empresa, sequencial_produto, quantidade_produzir)"
                                   " VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :t, 1, :p, 100)"),
                    {{QStringLiteral("t"), id}, {QStringLiteral("p"), p}});
        return id;
    }
    Pedido pedido(long long origem) const {
        Pedido p;
        p.origem = origem;
        p.idLinha = 1;
        p.programacao = hoje();
        p.dataServidor = hoje();
        p.diasLimiteRetroativa = 5;
        return p;
    }
};

// Each case takes a fresh valid request, applies its own change and compares the answer, so a
// refusal can be traced to that change.
TEST_F(CopiaOrdemRulesTest, ConfirmChecksInOrderWithTheirMessages) {
    const QDate d = hoje();
    const long long fonte = 1001;  // a demo deboning order of line 1
    auto a = db.admin();
    // No usuario_linha_producao row links this line to the planner, which is what makes it another
    // user's line even though it is active.
    const long long linhaAlheia =
        a->scalar(QStringLiteral("INSERT INTO norda_pcp.linha_producao (codigo_empresa, descricao, tipo_processo)"
                                 " VALUES (1, 'Linha de outro usuário', 'D') RETURNING id_linha_producao"))
            .toLongLong();
    const long long ordemAlheia = ordemDesossa({});
    a->exec(QStringLiteral("UPDATE norda_pcp.tabela_pcp SET id_linha_producao = :l WHERE id_tabela_pcp = :t"),
            {{QStringLiteral("l"), linhaAlheia}, {QStringLiteral("t"), ordemAlheia}});

    // The double spaces belong to the message, which is compared character by character.
    const QString linhaInvalida = QStringLiteral("Linha de Produção não  existe  ou está  desativada");
    const QString abateDepois =
        QStringLiteral("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.");
    // The limit in the text is counted back from the programming date, which the baseline sets to
    // today: today minus 5 days.
    const QString retroativa =
        QStringLiteral("Operação não permitida!\nInforme uma data de produção maior ou igual a ") +
        d.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" (data de programação menos 5 dias)");
    const QString abateTendal =
        QStringLiteral("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a ") +
        d.addDays(-5).toString(QStringLiteral("dd/MM/yyyy"));
    const QString origemInvalida = QStringLiteral("Ordem produção inválida !");
    const QString semProgramacao = QStringLiteral("ATENÇÃO: É necessário informar a data de programação !");

    struct Caso {
        const char* nome;
        // Changes the baseline request in place. The lambdas capture the local ids and dates by
        // reference, so the list must not outlive this test.
        std::function<void(Pedido&)> ajuste;
        QString texto;
        Campo campo;
        MsgIcon icone;
    };
    // An empty text means the request is accepted; the field and icon in those rows are fillers
    // that are not compared.
    const QList<Caso> casos = {
        {"nothing wrong", [](Pedido&) {}, QString(), Campo::Nenhum, MsgIcon::Error},
        {"no line", [](Pedido& p) { p.idLinha = QVariant(); }, linhaInvalida, Campo::Linha, MsgIcon::Warning},
        {"inactive line", [](Pedido& p) { p.idLinha = 9; }, linhaInvalida, Campo::Linha, MsgIcon::Warning},
        {"another user's line", [&](Pedido& p) { p.idLinha = linhaAlheia; }, linhaInvalida, Campo::Linha,
         MsgIcon::Warning},
        {"slaughter after production",
         [&](Pedido& p) {
             // Slaughter one day after production is refused, while the next case, with both on
             // the same day, passes.
             p.producao = d;
             p.abate = d.addDays(1);
         },
         abateDepois, Campo::DataProducao, MsgIcon::Warning},
        {"slaughter on the production day",
         [&](Pedido& p) {
             p.producao = d;
             p.abate = d;
         },
         QString(), Campo::Nenhum, MsgIcon::Error},
        {"production before the retroactive limit",
         [&](Pedido& p) {
             // The retroactive limit applies when stock on line is in use. Six days back is
             // refused here, and five days back, the limit itself, is accepted below.
             p.estoqueOnLine = true;
             p.producao = d.addDays(-6);
         },
         retroativa, Campo::DataProducao, MsgIcon::Warning},
        {"production on the retroactive limit",
         [&](Pedido& p) {
             p.estoqueOnLine = true;
             p.producao = d.addDays(-5);
         },
         QString(), Campo::Nenhum, MsgIcon::Error},
        {"no limit without stock on line", [&](Pedido& p) { p.producao = d.addDays(-30); }, QString(), Campo::Nenhum,
         MsgIcon::Error},
        {"early slaughter on a T line",
         [&](Pedido& p) {
             // The slaughter limit depends on the line's process type: the same early date that
             // fails on this T line passes on the D line further down.
             p.idLinha = 3;  // 5 days
             p.abate = d.addDays(-6);
         },
         abateTendal, Campo::DataAbate, MsgIcon::Error},
        {"slaughter on the T line's limit",
         [&](Pedido& p) {
             p.idLinha = 3;
             p.abate = d.addDays(-5);
         },
         QString(), Campo::Nenhum, MsgIcon::Error},
        {"early slaughter on a D line", [&](Pedido& p) { p.abate = d.addDays(-60); }, QString(), Campo::Nenhum,
         MsgIcon::Error},
        {"unknown source", [](Pedido& p) { p.origem = 999999; }, origemInvalida, Campo::Origem, MsgIcon::Error},
        {"source of another user's line", [&](Pedido& p) { p.origem = ordemAlheia; }, origemInvalida, Campo::Origem,
         MsgIcon::Error},
        {"no programming date", [](Pedido& p) { p.programacao = QDate(); }, semProgramacao, Campo::DataProgramacao,
         MsgIcon::Error},
        {"no programming date with generic orders",
         [](Pedido& p) {
             // A missing programming date is tolerated when generic orders are in use; the case
             // before this one shows it refused otherwise.
             p.programacao = QDate();
             p.usaOrdemGenerica = true;
         },
         QString(), Campo::Nenhum, MsgIcon::Error},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pedido p = pedido(fonte);
        c.ajuste(p);
        const Recusa r = verifica(*session, p);
        EXPECT_EQ(r.texto, c.texto);
        // On an accepted request the field and icon carry no meaning, so they are skipped.
        if (!r.recusado()) continue;
        EXPECT_EQ(r.campo, c.campo);
        EXPECT_EQ(r.icone, c.icone);
    }
    // The title is not part of the table, so it is checked once here on the slaughter date
    // refusal.
    EXPECT_EQ(verifica(*session,
                       [&] {
                           Pedido p = pedido(fonte);
                           p.producao = d;
                           p.abate = d.addDays(1);
                           return p;
                       }())
                  .titulo,
              QStringLiteral("Atenção"));
}

TEST_F(CopiaOrdemRulesTest, TickedSourcesAreCheckedToo) {
    const long long a = ordemDesossa({12001}), b = ordemDesossa({12001});
    // Emptied first, since any id already in the list would be checked as a source as well.
    LimpaClausulaIn(11);
    InsereClausulaIn(11, a);
    InsereClausulaIn(11, b);
    // Source 0 sends the check to the list, where both orders exist on a line of the planner.
    EXPECT_FALSE(verifica(*session, pedido(0)).recusado());
    // One unknown id among valid ones is enough to refuse the whole request.
    InsereClausulaIn(11, 999999LL);
    EXPECT_EQ(verifica(*session, pedido(0)).texto, QStringLiteral("Ordem produção inválida !"));
}

TEST_F(CopiaOrdemRulesTest, DuplicateProductIsListedAndLeftOut) {
    // Product 12001 appears twice and 12002 once.
    const long long fonte = ordemDesossa({12001, 12002, 12001});
    const QList<Produto> repetidos = produtosRepetidos(*session, fonte);
    // A product is listed once, however many items repeat it.
    ASSERT_EQ(repetidos.size(), 1);
    // The message shows the product code 2001 and not the internal number 12001 stored in the
    // item.
    EXPECT_EQ(
        perguntaRepetidos(repetidos),
        QStringLiteral("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido "
                       "a existência de mais de um item do mesmo.\nAbaixo segue relação dos produtos: \n"
                       "   2001 - Picanha Bovina\nDeseja Continuar ?"));
    // Without duplicates the question is empty, which tells the caller that there is nothing to
    // ask.
    EXPECT_TRUE(perguntaRepetidos(produtosRepetidos(*session, ordemDesossa({12001, 12002}))).isEmpty());

    const long long antes = contaOrdens();
    // Both items of the repeated product are dropped, not just the second one, so the copy ends up
    // with 12002 alone.
    copia(*session, pedido(fonte), true, 1);
    ASSERT_EQ(contaOrdens(), antes + 1);
    // The sequence still stands at the id of the order just copied, which is how the new order is
    // found.
    const db::Result itens = db.admin()->exec(
        QStringLiteral("SELECT i.sequencial_produto FROM norda_pcp.item_tabela_pcp i"
                       " WHERE i.id_tabela_pcp = (SELECT last_value FROM norda_pcp.sq_tabela_pcp)"));
    ASSERT_EQ(itens.rowCount(), 1);
    EXPECT_EQ(itens.value(0, 0).toLongLong(), 12002);
}

TEST_F(CopiaOrdemRulesTest, YieldFamilyAllOutsideRefusedSomeOutsideAsked) {
    // 12005 and 12006 are front-quarter cuts (family 2), 13001 a box (not
    // a product material), 12008 belongs to several families.
    const long long todos = ordemDesossa({12005, 12006, 13001, 12005});
    const ForaDaFamilia t = produtosForaDaFamilia(*session, todos, 4, true);
    EXPECT_TRUE(t.todos());
    EXPECT_EQ(t.produtos.size(), 3);
    // When everything is outside, the text is a refusal and does not end with the question whether
    // to continue.
    EXPECT_EQ(
        textoForaDaFamilia(t),
        QStringLiteral("ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia "
                       "de rendimento!\nAbaixo segue relação dos produtos: \n   2005 - Acém Bovino\n"
                       "   2006 - Paleta Bovina\n   3001 - Caixa de Papelão 20kg\n"));

    const long long alguns = ordemDesossa({12001, 12005, 12008});
    // 12001 and 12008 fit family 3 and 12005 does not. With something left to copy, the text
    // becomes a question.
    const ForaDaFamilia s = produtosForaDaFamilia(*session, alguns, 3, true);
    EXPECT_FALSE(s.todos());
    ASSERT_EQ(s.produtos.size(), 1);
    EXPECT_EQ(textoForaDaFamilia(s),
              QStringLiteral("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! "
                             "Produto(s) não cadastrado(s) para a familia de rendimento!\nAbaixo segue relação dos "
                             "produtos: \n   2005 - Acém Bovino\nDeseja Continuar ?"));
    // Without the yield check only the material type counts.
    EXPECT_TRUE(produtosForaDaFamilia(*session, alguns, 3, false).nenhum());

    // The copy leaves the outside product out.
    copia(*session, pedido(alguns), false, 1);
    // The aggregate is ordered by product so that the comparison does not depend on the order in
    // which rows are returned.
    EXPECT_EQ(dbValue(QStringLiteral("SELECT string_agg(sequencial_produto::text, ',' ORDER BY sequencial_produto)"
                                     "  FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp ="
                                     " (SELECT last_value FROM norda_pcp.sq_tabela_pcp)"))
                  .toString(),
              QStringLiteral("12001,12008"));
}

TEST_F(CopiaOrdemRulesTest, ACopyKeepsTheHeaderAndClearsProduction) {
    // A closed demo deboning order with a leftover, slaughter lots, inputs
    // and produced figures, copied to the pork deboning line of company 2
    // (without the yield check every item fits).
    auto a = db.admin();
    // With the yield check on, items of a beef order could be left out on the pork line, and the
    // item counts compared below would differ.
    a->exec(QStringLiteral("UPDATE norda.config_norda SET utiliza_rendimento = 0"));
    // Picks a closed order with a leftover, so that the checks on cleared closing data and on the
    // dropped leftover have something to act on.
    const long long fonte =
        a->scalar(QStringLiteral("SELECT min(t.id_tabela_pcp) FROM norda_pcp.tabela_pcp t"
                                 " WHERE t.id_linha_producao = 1 AND t.data_fechamento IS NOT NULL"
                                 "   AND EXISTS (SELECT 1 FROM norda_pcp.ordem_producao o"
                                 "                WHERE o.id_tabela_pcp = t.id_tabela_pcp AND o.sobra = 1)"))
            .toLongLong();
    // min() over no rows gives null, which converts to 0; the test stops here instead of copying a
    // source that does not exist.
    ASSERT_GT(fonte, 0);
    // Fills fields that the demo order might have empty. The mother order and the reception must
    // be cleared in the copy, while turno2 must be kept.
    a->exec(QStringLiteral("UPDATE norda_pcp.tabela_pcp SET id_tabela_pcp_mae = 901, id_recepcao_produto = 1,"
                           " turno2 = 1 WHERE id_tabela_pcp = :t"),
            {{QStringLiteral("t"), fonte}});
    // Gives the items a sales order number, so that finding it null in the copy proves it was
    // cleared.
    a->exec(QStringLiteral("UPDATE norda_pcp.item_tabela_pcp SET sequencial_pedido = 7003 WHERE id_tabela_pcp = :t"),
            {{QStringLiteral("t"), fonte}});
    Pedido p = pedido(fonte);
    p.idLinha = 7;
    // Slaughter is one day before production, so a mix-up of the two dates would show in the
    // items.
    p.producao = hoje().addDays(3);
    p.abate = hoje().addDays(2);
    p.programacao = hoje().addDays(3);
    const long long antes = contaOrdens();
    copia(*session, p, true, 2);
    ASSERT_EQ(contaOrdens(), antes + 2);

    const db::Result c = a->exec(
        QStringLiteral("SELECT n.*, o.descricao od, o.quantidade oq, o.operacao oo, o.id_familia of,"
                       "       (SELECT max(prioridade) FROM norda_pcp.tabela_pcp x WHERE x.id_linha_producao = 7"
                       "         AND x.id_tabela_pcp < n.id_tabela_pcp) prioridade_antes"
                       "  FROM norda_pcp.tabela_pcp n, norda_pcp.tabela_pcp o"
                       " WHERE o.id_tabela_pcp = :t AND n.id_tabela_pcp > (SELECT last_value - 2 FROM"
                       " norda_pcp.sq_tabela_pcp) AND n.id_tabela_pcp <= (SELECT last_value FROM norda_pcp.sq_tabela_pcp) ORDER BY n.id_tabela_pcp"),
        {{QStringLiteral("t"), fonte}});
    ASSERT_EQ(c.rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        // The description, quantity, operation and family must equal the source's; from the
        // company down, the values come from the request or are the starting values of a new
        // order.
        EXPECT_EQ(c.value(r, QStringLiteral("descricao")), c.value(r, QStringLiteral("od")));
        EXPECT_EQ(c.value(r, QStringLiteral("quantidade")), c.value(r, QStringLiteral("oq")));
        EXPECT_EQ(c.value(r, QStringLiteral("operacao")), c.value(r, QStringLiteral("oo")));
        EXPECT_EQ(c.value(r, QStringLiteral("id_familia")), c.value(r, QStringLiteral("of")));
        EXPECT_EQ(c.value(r, QStringLiteral("turno2")).toLongLong(), 1);
        EXPECT_EQ(c.value(r, QStringLiteral("codigo_empresa")).toLongLong(), 2);
        EXPECT_EQ(c.value(r, QStringLiteral("origem")).toString(), QStringLiteral("P"));
        EXPECT_EQ(c.value(r, QStringLiteral("situacao")).toString(), QStringLiteral("A"));
        EXPECT_EQ(c.value(r, QStringLiteral("liberado")).toLongLong(), 0);
        EXPECT_EQ(c.value(r, QStringLiteral("data_programacao")).toDateTime().date(), hoje().addDays(3));
        // Each copy goes to the end of the line's queue. The first copy counts for the second, so
        // if the highest priority was 4 they get 5 and 6.
        EXPECT_EQ(c.value(r, QStringLiteral("prioridade")).toLongLong(),
                  c.value(r, QStringLiteral("prioridade_antes")).toLongLong() + 1);
        // Closing data and links to other records must not follow the order into its copy.
        for (const char* vazio : {"data_encerramento", "data_fechamento", "usuario_fechamento",
                                  "data_finalizacao_consumo", "id_tabela_pcp_mae", "id_recepcao_produto"})
            EXPECT_TRUE(c.value(r, QString::fromLatin1(vazio)).isNull()) << vazio;
    }
    // The item, raw material and input checks below look at the first of the two copies.
    const long long copia1 = c.value(0, QStringLiteral("id_tabela_pcp")).toLongLong();
    // Binds both the new id and the source id, so the same helper can count on either side.
    const db::Params id{{QStringLiteral("n"), copia1}, {QStringLiteral("t"), fonte}};
    auto conta = [&](const char* sql) { return a->scalar(QString::fromUtf8(sql), id).toLongLong(); };
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :n"),
              conta("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :t"));
    // Counts the items that break a rule, so zero is the passing result: no produced quantity, no
    // sales order, company 2, and the request's own dates.
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :n AND (quantidade_produzida"
                    " IS NOT NULL OR sequencial_pedido IS NOT NULL OR codigo_empresa <> 2"
                    " OR data_producao::date <> current_date + 3 OR data_abate::date <> current_date + 2)"),
              0);
    // Raw material without the leftover and without slaughter lots.
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :n"),
              conta("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp = :t AND sobra = 0"));
    // Slaughter lots can be attached in two places, the column on the row and the separate lot
    // table, and both must be empty.
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.ordem_producao o WHERE o.id_tabela_pcp = :n AND"
                    " (o.id_lote_abate IS NOT NULL OR EXISTS (SELECT 1 FROM norda_pcp.ordem_producao_lote l"
                    "  WHERE l.id_ordem_producao = o.id_ordem_producao))"),
              0);
    // Inputs with their consumption reset.
    EXPECT_GT(conta("SELECT count(*) FROM norda_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = :n"), 0);
    // A count of zero would also come from a copy without inputs, which is why the check above
    // first requires at least one.
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = :n"
                    " AND (consumo_real <> 0 OR consumo_teorico <> 0 OR id_tabela_pcp_encerramento IS NOT NULL)"),
              0);
    // The hours recorded for the source stay with it; the copy starts without any.
    EXPECT_EQ(conta("SELECT count(*) FROM norda_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = :n"), 0);

    // Without the flag no raw material.
    copia(*session, pedido(fonte), false, 1);
    EXPECT_EQ(dbValue(QStringLiteral("SELECT count(*) FROM norda_pcp.ordem_producao WHERE id_tabela_pcp ="
                                     " (SELECT last_value FROM norda_pcp.sq_tabela_pcp)"))
                  .toLongLong(),
              0);
}

TEST_F(CopiaOrdemRulesTest, MultiCopyIsOneCallAndAllOrNothing) {
    // The second order's description has no effect on the first copy; it is what the trigger
    // created further down reacts to.
    const long long a = ordemDesossa({12001}), b = ordemDesossa({12002}, QStringLiteral("FALHA-COPIA")),
                    c = ordemDesossa({12004});
    LimpaClausulaIn(11);
    for (long long op : {a, b, c}) InsereClausulaIn(11, op);
    long long antes = contaOrdens();
    // Three sources with two copies each in a single call: 3 x 2 = 6 new orders.
    copia(*session, pedido(0), true, 2);
    EXPECT_EQ(contaOrdens(), antes + 6);

    // A server error while copying the second source copies nothing.
    db.admin()->execScript(QStringLiteral(R"SQL(
CREATE FUNCTION norda_pcp.falha_copia() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.descricao = 'FALHA-COPIA' THEN RAISE EXCEPTION 'falha na cópia'; END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER falha_copia BEFORE INSERT ON norda_pcp.tabela_pcp
  FOR EACH ROW EXECUTE FUNCTION norda_pcp.falha_copia();
)SQL"));
    // Counted again because the six orders of the successful call are already there.
    antes = contaOrdens();
    const long long itensAntes = dbValue(QStringLiteral("SELECT count(*) FROM norda_pcp.item_tabela_pcp")).toLongLong();
    // The same call as before, now failing on the server; the error must reach the caller as an
    // exception.
    EXPECT_THROW(copia(*session, pedido(0), true, 2), db::DbError);
    EXPECT_EQ(contaOrdens(), antes);
    // Items are compared as well, since an order count alone would not show items left behind.
    EXPECT_EQ(dbValue(QStringLiteral("SELECT count(*) FROM norda_pcp.item_tabela_pcp")).toLongLong(), itensAntes);
    // The failed call must not leave the session inside a transaction, where later statements
    // would be refused.
    EXPECT_FALSE(session->inTransaction());

    // An unknown source raises.
    LimpaClausulaIn(11);
    // copia() is called here without verifica(), so the refusal of an unknown source comes from
    // the copy itself and not from the earlier check.
    EXPECT_THROW(copia(*session, pedido(999999), true, 1), db::DbError);
    EXPECT_EQ(contaOrdens(), antes);
}

}  // namespace
}  // namespace pp::test
