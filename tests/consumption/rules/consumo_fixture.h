/*
 * Writes the test data through an admin connection while the code under test works on a separate
 * user session. SetUp logs the planner in; a test then creates an order and passes its id on to
 * the helpers for inputs and closures, which need that order to exist. Each of these helpers
 * inserts a valid default row first and applies the caller's `extra` as an UPDATE afterwards, so a
 * test spells out only what differs. Results are read back through the admin connection too, not
 * through the session being tested.
 */
#pragma once
// Ended orders with requisitioned inputs on a fresh copy of the demo plant,
// built by each test: the order (with one produced item so its inputs are
// listed), its inputs and closures, and a session of the planner on the
// "Data_Base" component.
#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "platform/connection.h"
#include "platform/database.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"

namespace pp::test {

class ConsumoFixture : public ::testing::Test {
protected:
    void SetUp() override { conecta(); }
    // Detaches while the session still exists, since the members are destroyed only after
    // TearDown.
    void TearDown() override { database.detach(); }

    // May be called again in the middle of a test to change the user. The component is detached
    // before `session` is replaced, so it is not left attached to the former connection.
    void conecta(const QString& usuario = QStringLiteral("PLANEJADOR"), int empresa = 1) {
        database.detach();
        session = db.connect(usuario, empresa);
        // Has to be repeated for every new connection, which is why it sits here and not in SetUp.
        session->exec(QStringLiteral("SELECT pkg_norda.set_tela('7173')"));
        database.attach(session);
    }

    // An order of `linha` ended yesterday at 17:00 (`extra`: more SET
    // assignments), with an item of the line's first product that produced
    // one box.
    long long criaOrdem(long long linha, const QString& extra = QString()) {
        auto a = db.admin();
        // Leaves a wide gap above the highest id: with 500 as the maximum the new order gets
        // 100500, and the next one 200500. On an empty table the first id is 100000.
        const long long id = a->scalar(QStringLiteral("SELECT coalesce(max(id_tabela_pcp), 0) + 100000"
                                                      " FROM norda_pcp.tabela_pcp"))
                                 .toLongLong();
        // Company and origin come from the line, with process type 'D' stored as 'P' and the
        // others unchanged. As this is an INSERT from a SELECT, an unknown line adds no row and
        // raises no error, yet the id is still returned.
        a->exec(QStringLiteral(
                    "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem,"
                    " descricao, operacao, data_programacao, data_encerramento, id_familia, quantidade,"
                    " id_linha_producao, liberado)"
                    " SELECT :id, l.codigo_empresa, 'C', 1, CASE l.tipo_processo WHEN 'D' THEN 'P'"
                    " ELSE l.tipo_processo END, 'Ordem de consumo', 'P', current_date - 2,"
                    " current_date - 1 + time '17:00', 1, 10, l.id_linha_producao, 1"
                    " FROM norda_pcp.linha_producao l WHERE l.id_linha_producao = :l"),
                {{QStringLiteral("id"), id}, {QStringLiteral("l"), linha}});
        // `extra` is pasted into the statement as SQL text, so it must be a list of assignments
        // such as "data_encerramento = NULL". Values set here win over the defaults above.
        if (!extra.isEmpty())
            a->exec(QStringLiteral("UPDATE norda_pcp.tabela_pcp SET ") + extra +
                        QStringLiteral(" WHERE id_tabela_pcp = :id"),
                    {{QStringLiteral("id"), id}});
        // The item id is ten times the order id, so order 100500 gets item 1005000. Product 12301
        // is used for every line and must match the one in criaInsumo.
        a->exec(QStringLiteral("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                               " codigo_empresa, sequencial_produto, quantidade_produzir)"
                               " SELECT :id * 10, :id, codigo_empresa, 12301, 100 FROM norda_pcp.tabela_pcp"
                               " WHERE id_tabela_pcp = :id"),
                {{QStringLiteral("id"), id}});
        // The entry must point at the item just inserted, so it comes last; its own id reuses the
        // same number. It is dated two days ago, the planned day and before the default end of the
        // order.
        a->exec(QStringLiteral("INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                               " id_item_tabela_pcp, sequencial_produto, data_producao, peso)"
                               " SELECT :id * 10, codigo_empresa, :id, :id * 10, 12301, current_date - 2, 20"
                               " FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id"),
                {{QStringLiteral("id"), id}});
        return id;
    }

    // A requisitioned input of the order's product: warehouse 102, account
    // 3102 (with cost centre), cost object 501 unless `extra` changes them.
    long long criaInsumo(long long ordem, long long material, double teorico, double real,
                         const QString& extra = QString(), const QVariant& encerramento = QVariant()) {
        auto a = db.admin();
        const long long id =
            a->scalar(QStringLiteral("SELECT nextval('norda_pcp.sq_item_tabela_pcp_insumo')")).toLongLong();
        // A null :e leaves the input with the order as a whole, while a closure id ties it to that
        // closure. Theoretical and real consumption are given separately so that a test can leave
        // one at zero.
        a->exec(QStringLiteral(
                    "INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
                    " codigo_material, codigo_unidade_medida, requisicao, consumo_teorico, consumo_real,"
                    " codigo_almoxarifado, codigo_conta_contabil, codigo_objeto_custo, origem, sequencial_produto,"
                    " id_tabela_pcp_encerramento)"
                    " VALUES (:id, :o, :m, 'KG', 1, :t, :r, 102, 3102, 501, 'A', 12301, :e)"),
                {{QStringLiteral("id"), id},
                 {QStringLiteral("o"), ordem},
                 {QStringLiteral("m"), material},
                 {QStringLiteral("t"), teorico},
                 {QStringLiteral("r"), real},
                 {QStringLiteral("e"), encerramento}});
        // Runs after the insert so that it can also clear a default, for example
        // "codigo_almoxarifado = NULL".
        if (!extra.isEmpty())
            a->exec(QStringLiteral("UPDATE norda_pcp.item_tabela_pcp_insumo SET ") + extra +
                        QStringLiteral(" WHERE id_item_tabela_pcp_insumo = :id"),
                    {{QStringLiteral("id"), id}});
        return id;
    }

    // Adds a closure of yesterday at 18:00 without touching the order row. A test that wants the
    // order ended by its closures alone must also pass "data_encerramento = NULL" to criaOrdem.
    // The tests use 'E' for a partial closure and 'F' for the final one.
    long long criaEncerramento(long long ordem, const QString& tipo, const QString& extra = QString()) {
        auto a = db.admin();
        const long long id =
            a->scalar(QStringLiteral("SELECT nextval('norda_pcp.sq_tabela_pcp_encerramento')")).toLongLong();
        a->exec(QStringLiteral("INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento,"
                               " id_tabela_pcp, data_encerramento, usuario_encerramento, tipo_encerramento)"
                               " VALUES (:id, :o, current_date - 1 + time '18:00', 'PLANEJADOR', :t)"),
                {{QStringLiteral("id"), id}, {QStringLiteral("o"), ordem}, {QStringLiteral("t"), tipo}});
        if (!extra.isEmpty())
            a->exec(QStringLiteral("UPDATE norda_pcp.tabela_pcp_encerramento SET ") + extra +
                        QStringLiteral(" WHERE id_tabela_pcp_encerramento = :id"),
                    {{QStringLiteral("id"), id}});
        return id;
    }

    QVariant valor(const QString& sql, const db::Params& p = {}) const { return db.admin()->scalar(sql, p); }
    // Null while the consumption entry is open, a date once it is finalised.
    QVariant finalizacaoOrdem(long long ordem) const {
        return valor(QStringLiteral("SELECT data_finalizacao_consumo FROM norda_pcp.tabela_pcp"
                                    " WHERE id_tabela_pcp = :o"),
                     {{QStringLiteral("o"), ordem}});
    }
    // Kept apart from the order's date, because finalising a partial closure sets this one and
    // leaves the order's null.
    QVariant finalizacaoEncerramento(long long encerramento) const {
        return valor(QStringLiteral("SELECT data_finalizacao_consumo FROM norda_pcp.tabela_pcp_encerramento"
                                    " WHERE id_tabela_pcp_encerramento = :e"),
                     {{QStringLiteral("e"), encerramento}});
    }

    // Lines of the demo plant: 4 sausages (inputs, closes whole orders,
    // requisitions that post to accounting), 5 processed products (closes
    // in parts), 3 hanging carcasses (no input control).
    static constexpr long long kLinhaEmbutidos = 4;
    static constexpr long long kLinhaParcial = 5;
    static constexpr long long kLinhaSemInsumo = 3;

    ScriptedMessages msgs;
    // Members are destroyed in reverse order, so the component goes first, then the session, and
    // the test database last. Keep `db` above the two that depend on it.
    TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
};

}  // namespace pp::test
