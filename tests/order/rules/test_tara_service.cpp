// Box tare of selected items: the chosen items of the order get the tare
// (or lose it), the others keep theirs, and a row the server refuses is
// rolled back alone, with or without a transaction already open.
#include <gtest/gtest.h>

#include "order/rules/tara_service.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

// Tests tara::alteraTara, which changes the box tare of chosen items, against a real database.
// SetUp stores an order with three items at 0.5; the tests make the changes over con and read the
// result with taras over the admin connection. Reading over the other connection matters, since it
// shows what was committed and not what con has pending.
class TaraServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        con = db.connect();
        auto a = db.admin();
        ordem = a->scalar("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao,"
                          " id_linha_producao) VALUES (nextval('norda_pcp.sq_tabela_pcp'), 1, 'Tara', 1)"
                          " RETURNING id_tabela_pcp");
        for (int i = 1; i <= 3; ++i)
            itens << a->scalar("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                               " codigo_empresa, tara_ordem_producao)"
                               " VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :o, 1, 0.5)"
                               " RETURNING id_item_tabela_pcp",
                               {{"o", ordem}});
    }
    // The items' tares as text ("null" when cleared).
    QStringList taras() const {
        QStringList l;
        for (const QVariant& i : itens) {
            const QVariant t = db.admin()->scalar("SELECT tara_ordem_producao FROM norda_pcp.item_tabela_pcp"
                                    " WHERE id_item_tabela_pcp = :i",
                                    {{"i", i}});
            // Going through a double drops trailing zeros, so the expected texts can be written as
            // "0.5" or "7" whatever scale the column has.
            l << (t.isNull() ? QStringLiteral("null") : QString::number(t.toDouble()));
        }
        return l;
    }

    TestDb db;
    db::ConnectionPtr con;
    QVariant ordem;
    QList<QVariant> itens;
};

TEST_F(TaraServiceTest, SetsAndClearsTheChosenItemsOnly) {
    // Leaves out the middle item, which must come back with its 0.5.
    const auto r = tara::alteraTara(*con, ordem, {itens[0], itens[2]}, 1.25);
    EXPECT_EQ(r.alterados, 2);
    EXPECT_TRUE(r.falhas.isEmpty());
    EXPECT_EQ(taras(), (QStringList{"1.25", "0.5", "1.25"}));

    // An empty optional stores null, which is not the same as a tare of 0.
    tara::alteraTara(*con, ordem, {itens[1]}, std::nullopt);  // "Limpar Conteúdo"
    EXPECT_EQ(taras(), (QStringList{"1.25", "null", "1.25"}));
    EXPECT_FALSE(con->inTransaction());

    // nothing selected changes nothing; an item of another order is not touched
    EXPECT_EQ(tara::alteraTara(*con, ordem, {}, 9.0).alterados, 0);
    const QVariant outraOrdem = db.admin()->scalar("SELECT max(id_tabela_pcp) FROM norda_pcp.tabela_pcp");
    tara::alteraTara(*con, outraOrdem, {itens[0]}, 9.0);
    EXPECT_EQ(taras()[0], "1.25");
}

TEST_F(TaraServiceTest, AFailingRowIsRolledBackAloneWithOrWithoutATransaction) {
    // The trigger refuses one row, the item named in teste.item, and lets the others through with
    // RETURN NEW. It refuses the value 7 alone, so that item can still be given another tare.
    db.admin()->execScript(QStringLiteral(R"SQL(
CREATE FUNCTION norda_pcp.recusa_tara_teste() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.tara_ordem_producao = 7 AND NEW.id_item_tabela_pcp = current_setting('teste.item')::bigint THEN
    RAISE EXCEPTION 'tara recusada pelo teste';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER recusa_tara_teste BEFORE UPDATE ON norda_pcp.item_tabela_pcp
  FOR EACH ROW EXECUTE FUNCTION norda_pcp.recusa_tara_teste();
)SQL"));
    for (const bool aberta : {false, true}) {
        SCOPED_TRACE(aberta ? "transaction already open" : "no transaction");
        // The setting must be made on con, because the trigger reads it in the session that runs
        // the update. The false keeps it for the session, so it outlasts the end of a transaction.
        con->exec("SELECT set_config('teste.item', :i, false)", {{"i", itens[1].toString()}});
        if (aberta) {
            con->begin();
            // Another pending change in the caller's transaction; finding it stored at the end
            // shows that the refused row did not undo it.
            con->exec("UPDATE norda_pcp.tabela_pcp SET descricao = 'junto' WHERE id_tabela_pcp = :o", {{"o", ordem}});
        }
        const auto r = tara::alteraTara(*con, ordem, itens, 7.0);
        EXPECT_EQ(r.alterados, 2);
        ASSERT_EQ(r.falhas.size(), 1);
        EXPECT_TRUE(r.falhas[0].startsWith(QStringLiteral("Falha ao atualizar a tara dos itens selecionados. Erro: ")));
        EXPECT_TRUE(r.falhas[0].contains(QStringLiteral("tara recusada pelo teste")));
        // the others were stored (and the transaction that was open with them)
        EXPECT_FALSE(con->inTransaction());
        EXPECT_EQ(taras(), (QStringList{"7", "0.5", "7"}));
        if (aberta)
            EXPECT_EQ(db.admin()->scalar("SELECT descricao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :o",
                                         {{"o", ordem}}),
                      QStringLiteral("junto"));
        // Puts the tares back, otherwise the second pass would start with items already at 7 and
        // its check would prove nothing.
        db.admin()->exec("UPDATE norda_pcp.item_tabela_pcp SET tara_ordem_producao = 0.5 WHERE id_tabela_pcp = :o",
                         {{"o", ordem}});
    }
}

}  // namespace
}  // namespace pp::test
