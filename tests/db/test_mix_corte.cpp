// The derivation of an order's items and raw material from its cut-mix rows
// (pkg_tabela_pcp.atualizar_produtos_mix) at SQL level, and the demo's
// cut-mix line.
#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "platform/db_error.h"
#include "platform/result.h"
#include "support/test_database.h"

using namespace pp;

namespace {

// Runs the cut-mix derivation against a real database and compares the item and raw material rows
// it leaves behind. SetUp opens a connection and creates one order; a test then adds mix rows with
// mix(), calls deriva() or erro(), and reads the outcome through itens(), materia() or versoes().
// Adding, changing or deleting a mix row derives nothing by itself, so a test must call the
// derivation again before it looks at the rows. The helpers share the connection and the order
// number held in the fixture.
class MixCorteSqlTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = db.connect("PLANEJADOR", 1);
        ordem = novaOrdem();
    }

    // An order of the demo's cut-mix line, programmed in five days, shift 1.
    long long novaOrdem() {
        // RETURNING hands back the number drawn from the sequence, so creating the order and
        // learning its id take one statement.
        return conn
            ->scalar("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao,"
                     " data_programacao, id_linha_producao, descricao, turno1)"
                     " VALUES (nextval('norda_pcp.sq_tabela_pcp'), 1, 'A', 'P', 'P', current_date + 5, 30,"
                     " 'OP de teste', 1) RETURNING id_tabela_pcp")
            .toLongLong();
    }
    // The lot comes before the origin in the arguments but after it in the SQL: mix(2, 300, 2, 3)
    // stores lot 2 and id_procedencia 3. The slaughter date is today, and the returned id is the
    // link that the derived rows carry.
    long long mix(long long mixCorte, double quantidade, long long lote = 1, long long procedencia = 1) {
        return conn
            ->scalar("INSERT INTO norda_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte,"
                     " id_procedencia, id_parametro_lote, data_abate, quantidade_programada)"
                     " VALUES (nextval('norda_pcp.sq_item_tabela_pcp_mix'), :o, :m, :p, :l, current_date, :q)"
                     " RETURNING id_item_tabela_pcp_mix",
                     {{"o", ordem}, {"m", mixCorte}, {"p", procedencia}, {"l", lote}, {"q", quantidade}})
            .toLongLong();
    }
    void deriva(long long op = 0) {
        // 0 stands for the fixture's own order; another number is passed on as it is, which lets a
        // test ask for an order that does not exist.
        conn->exec("SELECT pkg_tabela_pcp.atualizar_produtos_mix(:o)", {{"o", op ? op : ordem}});
    }
    // "product:quantity" of the order's items (or raw material), by product.
    QStringList linhas(const char* tabela, const char* quantidade) const {
        // Table and column names cannot be bound as parameters, so they are put into the text and
        // must come from literals in this class. ORDER BY 1, 2 sorts by product code and then by
        // the quantity as a number, which places 2001:7 ahead of 2001:12.346.
        const db::Result r = conn->exec(QStringLiteral("SELECT p.codigo_produto, t.%2 FROM norda_pcp.%1 t"
                                                       " JOIN norda_ven.produto p USING (sequencial_produto)"
                                                       " WHERE t.id_tabela_pcp = :o ORDER BY 1, 2")
                                            .arg(QString::fromLatin1(tabela), QString::fromLatin1(quantidade)),
                                        {{"o", ordem}});
        QStringList l;
        // Going through a double drops trailing zeros, so a quantity of 50.000 reads "2001:50" in
        // the expected lists.
        for (int i = 0; i < r.rowCount(); ++i)
            l << QStringLiteral("%1:%2").arg(r.value(i, 0).toLongLong()).arg(r.value(i, 1).toDouble());
        return l;
    }
    QStringList itens() const { return linhas("item_tabela_pcp", "quantidade_produzir"); }
    QStringList materia() const { return linhas("ordem_producao", "quantidade"); }
    // Row versions of everything the order has: unchanged when nothing was written.
    QString versoes() const {
        // xmin is the transaction that wrote the row version. An UPDATE gives the row a new one
        // even if it sets the same values, so comparing this text before and after finds needless
        // writes that a comparison of quantities would miss. The sort inside string_agg keeps the
        // text independent of the order in which rows are read.
        return conn
            ->scalar("SELECT string_agg(v, ',' ORDER BY v) FROM ("
                     " SELECT 'i' || id_item_tabela_pcp || '/' || xmin::text v FROM norda_pcp.item_tabela_pcp"
                     "  WHERE id_tabela_pcp = :o UNION ALL"
                     " SELECT 'm' || id_ordem_producao || '/' || xmin::text FROM norda_pcp.ordem_producao"
                     "  WHERE id_tabela_pcp = :o) x",
                     {{"o", ordem}})
            .toString();
    }
    // Returns the database's message, or an empty string when the derivation went through, so one
    // helper serves both refusals and successes.
    QString erro(long long op = 0) {
        try {
            deriva(op);
        } catch (const db::DbError& e) {
            return e.message();
        }
        return QString();
    }

    pp::test::TestDb db;
    // Declared after db, so the connection is destroyed before the database object it came from.
    db::ConnectionPtr conn;
    long long ordem = 0;
};

TEST_F(MixCorteSqlTest, DerivesItemsAndRawMaterialFromEveryMixRow) {
    const long long churrasco = mix(1, 500);
    // Lot 2 and id_procedencia 3 differ from the defaults of 1, so values taken from the wrong mix
    // row, or swapped between the two columns, would show further down.
    mix(2, 300, 2, 3);
    deriva();
    // Mix 1 puts 10, 15 and 20 percent of its 500 into products 2001, 2002 and 2003; mix 2 puts
    // 30, 25 and 10 percent of its 300 into 2005, 2006 and 2008.
    EXPECT_EQ(itens(), QStringList({"2001:50", "2002:75", "2003:100", "2005:90", "2006:75", "2008:30"}));
    // Raw material takes the full quantity of the mix, not a share of it.
    EXPECT_EQ(materia(), QStringList({"1001:500", "1002:300"}));

    // An item takes the mix row's lot and date, the order's day, company and
    // shifts, and the product's label, validity and weight defaults.
    const db::Result i = conn->exec(
        "SELECT i.*, p.dias_validade p_validade, p.id_layout_test_padrao p_layout, p.limite_peso_minimo p_minimo,"
        "       p.registro_rotulo p_rotulo, e.sif e_sif, t.data_programacao t_programacao"
        "  FROM norda_pcp.item_tabela_pcp i JOIN norda_ven.produto p USING (sequencial_produto)"
        "  JOIN norda_pcp.tabela_pcp t USING (id_tabela_pcp) JOIN norda_fis.empresa e ON e.codigo_empresa = t.codigo_empresa"
        " WHERE i.id_tabela_pcp = :o AND p.codigo_produto = 2001",
        {{"o", ordem}});
    // The later reads use row 0, so the test stops here if the product has no item or more than
    // one.
    ASSERT_EQ(i.rowCount(), 1);
    EXPECT_EQ(i.value(0, "id_item_tabela_pcp_mix").toLongLong(), churrasco);
    EXPECT_EQ(i.value(0, "id_parametro_lote").toLongLong(), 1);
    EXPECT_EQ(i.value(0, "data_abate").toDate(), QDate::currentDate());
    // The production day is the order's, five days ahead, and must not be mixed up with the
    // slaughter date of today checked above.
    EXPECT_EQ(i.value(0, "data_producao"), i.value(0, "t_programacao"));
    EXPECT_EQ(i.value(0, "situacao").toString(), "A");
    EXPECT_EQ(i.value(0, "turno1").toInt(), 1);
    EXPECT_EQ(i.value(0, "codigo_empresa").toInt(), 1);
    EXPECT_EQ(i.value(0, "dias_validade"), i.value(0, "p_validade"));
    // The source column has another name than the target: id_layout_test_padrao of the product
    // fills id_layout_exp of the item.
    EXPECT_EQ(i.value(0, "id_layout_exp"), i.value(0, "p_layout"));
    EXPECT_EQ(i.value(0, "limite_minimo_peso"), i.value(0, "p_minimo"));
    EXPECT_EQ(i.value(0, "registro_rotulo"), i.value(0, "p_rotulo"));
    // The sif number is taken from the order's company, not from the product.
    EXPECT_EQ(i.value(0, "sif"), i.value(0, "e_sif"));

    const db::Result m = conn->exec(
        "SELECT o.* FROM norda_pcp.ordem_producao o JOIN norda_ven.produto p USING (sequencial_produto)"
        " WHERE o.id_tabela_pcp = :o AND p.codigo_produto = 1002",
        {{"o", ordem}});
    // Product 1002 is the raw material of mix 2, so the row must show that mix's lot and origin.
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, "id_procedencia").toLongLong(), 3);
    EXPECT_EQ(m.value(0, "id_parametro_lote").toLongLong(), 2);
    EXPECT_EQ(m.value(0, "data_abate").toDate(), QDate::currentDate());
    EXPECT_EQ(m.value(0, "sobra").toInt(), 0);
    // Raw material starts with situacao 'P', where a derived item starts with 'A'.
    EXPECT_EQ(m.value(0, "situacao").toString(), "P");
}

TEST_F(MixCorteSqlTest, FollowsChangedAndRemovedMixRowsAndKeepsUnlinkedRows) {
    const long long churrasco = mix(1, 500);
    const long long cozinha = mix(2, 300);
    // A row the planner added by hand, of a product a mix also makes.
    conn->exec("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
               " sequencial_produto, quantidade_produzir, situacao)"
               " VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :o, 1, 12001, 7, 'C')",
               {{"o", ordem}});
    deriva();
    // Remembers the id of a derived row, to tell an update apart from a delete followed by an
    // insert. The filter on the mix id is needed because the row added by hand has the same
    // product.
    const QVariant idPicanha = conn->scalar(
        "SELECT id_item_tabela_pcp FROM norda_pcp.item_tabela_pcp WHERE id_item_tabela_pcp_mix = :x"
        " AND sequencial_produto = 12001",
        {{"x", churrasco}});

    // A new quantity (a negative one counts as 0), lot and date change the
    // derived rows in place.
    conn->exec("UPDATE norda_pcp.item_tabela_pcp_mix SET quantidade_programada = 123.457, id_parametro_lote = 2,"
               " data_abate = current_date - 1 WHERE id_item_tabela_pcp_mix = :x",
               {{"x", churrasco}});
    conn->exec("UPDATE norda_pcp.item_tabela_pcp_mix SET quantidade_programada = -5 WHERE id_item_tabela_pcp_mix = :x",
               {{"x", cozinha}});
    deriva();
    // The new quantity is shared out and rounded to three decimals: 10 percent of 123.457 is
    // 12.3457 and gives 12.346, 15 percent gives 18.519, 20 percent 24.691. The mix with -5 keeps
    // its three items at 0, since its row still exists. 2001:7 is the row added by hand.
    EXPECT_EQ(itens(), QStringList({"2001:7", "2001:12.346", "2002:18.519", "2003:24.691", "2005:0", "2006:0",
                                    "2008:0"}));
    EXPECT_EQ(conn->scalar("SELECT id_item_tabela_pcp FROM norda_pcp.item_tabela_pcp WHERE id_item_tabela_pcp_mix = :x"
                           " AND sequencial_produto = 12001",
                           {{"x", churrasco}}),
              idPicanha)
        << "changed in place";
    // The three items of the mix must have followed the new lot and date, not just the one looked
    // up above.
    EXPECT_EQ(conn->scalar("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_item_tabela_pcp_mix = :x"
                           " AND id_parametro_lote = 2 AND data_abate = current_date - 1",
                           {{"x", churrasco}})
                  .toInt(),
              3);

    // A removed mix and a removed composition line take their rows along;
    // the row added by hand stays as it was.
    conn->exec("DELETE FROM norda_pcp.item_tabela_pcp_mix WHERE id_item_tabela_pcp_mix = :x", {{"x", cozinha}});
    // sequencial_produto 12003 is the product with code 2003, so one item of the first mix has to
    // go while its other two stay.
    conn->exec("DELETE FROM norda_pcp.mix_corte_item WHERE id_mix_corte = 1 AND sequencial_produto = 12003");
    deriva();
    // Items 2005, 2006 and 2008 left with their mix and 2003 with its composition line.
    EXPECT_EQ(itens(), QStringList({"2001:7", "2001:12.346", "2002:18.519"}));
    EXPECT_EQ(materia(), QStringList({"1001:123.457"}));
    // A null mix id marks the row added by hand; its situacao 'C' would have turned into 'A' had
    // the derivation taken it over.
    EXPECT_EQ(conn->scalar("SELECT situacao FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o"
                           " AND id_item_tabela_pcp_mix IS NULL",
                           {{"o", ordem}})
                  .toString(),
              "C");

    // Everything in line: a second call writes nothing.
    const QString antes = versoes();
    deriva();
    EXPECT_EQ(versoes(), antes);
}

TEST_F(MixCorteSqlTest, RowsWithProductionAreNotTakenOutOfTheMix) {
    const long long cozinha = mix(2, 300);
    mix(1, 100);
    deriva();
    // Taken before the mix row is deleted, so it still holds the rows that the refused derivations
    // must leave in place.
    const QString antes = itens().join(' ') + " | " + materia().join(' ');
    // The derived rows keep pointing to the deleted id until the next derivation, which is why the
    // cases below can still find them by :x.
    conn->exec("DELETE FROM norda_pcp.item_tabela_pcp_mix WHERE id_item_tabela_pcp_mix = :x", {{"x", cozinha}});

    // The inserts pick an item by sequencial_produto while the message shows the product code:
    // 12006 becomes "2006".
    struct Caso {
        const char* nome;
        const char* producao;
        const char* produto;  // in the message; empty: no refusal
    } casos[] = {
        {"produced box of an item",
         "INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,"
         " sequencial_produto, data_producao)"
         " SELECT nextval('norda_pcp.sq_lote_entrada'), 1, i.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto,"
         " localtimestamp FROM norda_pcp.item_tabela_pcp i WHERE i.id_item_tabela_pcp_mix = :x"
         " AND i.sequencial_produto = 12006",
         "2006"},
        {"weighing of raw material",
         "INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso)"
         " SELECT nextval('norda_pec.sq_pesagem_desossa'), o.id_ordem_producao, 12"
         "  FROM norda_pcp.ordem_producao o WHERE o.id_item_tabela_pcp_mix = :x",
         "1002"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The transaction confines the case's production row. A refusal leaves it aborted, so the
        // message is fetched first and ROLLBACK then clears the way for the next case; the
        // deletion of the mix row came before BEGIN and stays in force.
        conn->exec("BEGIN");
        conn->exec(QString::fromUtf8(c.producao), {{"x", cozinha}});
        const QString msg = erro();
        conn->exec("ROLLBACK");
        EXPECT_EQ(msg, QStringLiteral("Atenção! O produto %1 da O.P. %2 já possui produção e não pode ser retirado do "
                                      "Mix Corte.")
                           .arg(QString::fromLatin1(c.produto))
                           .arg(ordem));
        EXPECT_EQ(itens().join(' ') + " | " + materia().join(' '), antes) << "nothing changed";
    }
    // A cancelled box is no production: the item goes, the box stays.
    const long long caixa =
        conn->scalar("INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                     " id_item_tabela_pcp, sequencial_produto, data_producao, cancelado)"
                     " SELECT nextval('norda_pcp.sq_lote_entrada'), 1, :o, i.id_item_tabela_pcp, 12006, localtimestamp, 1"
                     "  FROM norda_pcp.item_tabela_pcp i WHERE i.id_item_tabela_pcp_mix = :x"
                     "   AND i.sequencial_produto = 12006 RETURNING id_lote_entrada",
                     {{"o", ordem}, {"x", cozinha}})
            .toLongLong();
    // The same item that was refused with a produced box is released when cancelado is 1.
    EXPECT_EQ(erro(), QString());
    // What remains is the first mix alone: 10, 15 and 20 percent of 100.
    EXPECT_EQ(itens(), QStringList({"2001:10", "2002:15", "2003:20"}));
    EXPECT_EQ(conn->scalar("SELECT id_tabela_pcp FROM norda_pcp.lote_entrada WHERE id_lote_entrada = :c",
                           {{"c", caixa}})
                  .toLongLong(),
              ordem);
}

TEST_F(MixCorteSqlTest, RefusesUnknownAndEndedOrders) {
    EXPECT_FALSE(erro(ordem + 999999).isEmpty());
    // Without this mix row the empty item list at the end would prove nothing, as there would be
    // nothing to derive.
    mix(1, 10);
    conn->exec("UPDATE norda_pcp.tabela_pcp SET situacao = 'C', data_encerramento = localtimestamp WHERE id_tabela_pcp = :o",
               {{"o", ordem}});
    EXPECT_FALSE(erro().isEmpty());
    EXPECT_TRUE(itens().isEmpty());
}

TEST_F(MixCorteSqlTest, DemoLineIsProgrammedByMix) {
    const db::Result l = conn->exec(
        "SELECT l.utiliza_mix_corte, l.tipo_processo, l.codigo_empresa,"
        " (SELECT count(*) FROM norda_pcp.linha_producao_processo p WHERE p.id_linha_producao = 30) processos,"
        " (SELECT string_agg(usuario, ',' ORDER BY usuario) FROM norda_pcp.usuario_linha_producao u"
        "   WHERE u.id_linha_producao = 30) usuarios"
        " FROM norda_pcp.linha_producao l WHERE l.id_linha_producao = 30");
    ASSERT_EQ(l.rowCount(), 1);
    EXPECT_EQ(l.value(0, "utiliza_mix_corte").toInt(), 1);
    EXPECT_EQ(l.value(0, "tipo_processo").toString(), "D");
    EXPECT_GE(l.value(0, "processos").toInt(), 1);
    // string_agg sorts the names, so the text does not depend on the order in which users were
    // assigned.
    EXPECT_EQ(l.value(0, "usuarios").toString(), "PLANEJADOR,SUPERVISOR");
    EXPECT_EQ(conn->scalar("SELECT count(DISTINCT id_mix_corte) FROM norda_pcp.mix_corte_item").toInt(), 3);

    // Programmed, to program and ended orders; the derived rows of both
    // programmed ones in line with their mixes.
    const db::Result o = conn->exec(
        "SELECT t.descricao, t.data_encerramento IS NOT NULL encerrada,"
        " (SELECT count(*) FROM norda_pcp.item_tabela_pcp_mix x WHERE x.id_tabela_pcp = t.id_tabela_pcp) mixes,"
        " (SELECT count(*) FROM norda_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = t.id_tabela_pcp"
        "   AND i.id_item_tabela_pcp_mix IS NOT NULL) itens"
        " FROM norda_pcp.tabela_pcp t WHERE t.id_linha_producao = 30 AND t.descricao LIKE 'Mix Corte%'"
        " ORDER BY t.prioridade");
    ASSERT_EQ(o.rowCount(), 3);
    EXPECT_EQ(o.value(0, "mixes").toInt(), 2);
    EXPECT_EQ(o.value(0, "itens").toInt(), 6);
    EXPECT_EQ(o.value(1, "mixes").toInt(), 0);
    EXPECT_TRUE(o.value(2, "encerrada").toBool());
    EXPECT_EQ(o.value(2, "mixes").toInt(), 2);
    EXPECT_EQ(o.value(2, "itens").toInt(), 5);
}

}  // namespace
