// The process of an order's rows, the lot of its rows and whether it runs
// in production control (rules shared by items and raw material), on a copy
// of the demo plant.
#include <gtest/gtest.h>

#include "order/rules/controle_producao_ordem_rules.h"
#include "order/rules/lote_ordem_rules.h"
#include "order/rules/processo_ordem_rules.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

// Google Test builds a new fixture for each test, so each one starts with its own order and no
// rows in it. Test data is written through db.admin(), while the rules under test read through
// con.
class ProcessoOrdemRulesTest : public ::testing::Test {
protected:
    // The grouping and the order must exist before item() or materia() is called, since both
    // insert rows that refer to ordem.
    void SetUp() override {
        con = db.connect(QStringLiteral("PLANEJADOR"), 1);
        // line 1: processes 1 and 2 in group 1, 3 and 4 in group 2
        db.admin()->exec("UPDATE norda_pcp.linha_producao_processo SET agrupar = CASE WHEN id_processo IN (3, 4)"
                         " THEN 2 ELSE 1 END WHERE id_linha_producao = 1");
        // RETURNING hands back the id drawn from the sequence in the same statement, so no second
        // query is needed to find the order.
        ordem = db.admin()
                    ->scalar("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem,"
                             " operacao, data_programacao, id_linha_producao, descricao)"
                             " VALUES (nextval('norda_pcp.sq_tabela_pcp'), 1, 'A', 'P', 'P', current_date, 1, 'teste')"
                             " RETURNING id_tabela_pcp")
                    .toLongLong();
    }
    // Adds an item with the given process to the order and returns its id. min() without GROUP BY
    // yields exactly one row, so one item is inserted whatever the number of products; which
    // product it is does not matter to the process rules.
    long long item(int processo) {
        return db.admin()
            ->scalar("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                     " sequencial_produto, quantidade_produzir, id_processo)"
                     " SELECT nextval('norda_pcp.sq_item_tabela_pcp'), :o, 1, min(sequencial_produto), 10, :p"
                     "   FROM norda_ven.produto RETURNING id_item_tabela_pcp",
                     {{"o", ordem}, {"p", processo}})
            .toLongLong();
    }
    // The raw material counterpart of item(). The returned id can be passed to verifica() as
    // materiaAtual to mark this row as the one being saved.
    long long materia(int processo) {
        return db.admin()
            ->scalar("INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                     " quantidade, id_processo) VALUES (nextval('norda_pcp.sq_ordem_producao'), :o, 1, 5, :p)"
                     " RETURNING id_ordem_producao",
                     {{"o", ordem}, {"p", processo}})
            .toLongLong();
    }
    processo_ordem::VerificacaoProcesso verifica(const QVariant& processo, long long itemAtual = 0,
                                                 long long materiaAtual = 0, bool etapas = true, bool sobra = false) {
        processo_ordem::ProcessoLinha p;
        p.possuiEtapas = etapas;
        p.sobra = sobra;
        p.idProcesso = processo;
        p.idLinhaProducao = 1;
        p.ordem = ordem;
        p.idItemTabelaPcp = itemAtual;
        p.idOrdemProducao = materiaAtual;
        return processo_ordem::verificaProcesso(*con, p);
    }

    // Declared before con, so con is destroyed first, as members go in reverse order.
    TestDb db;
    db::ConnectionPtr con;
    long long ordem = 0;
};

// The order of the steps matters: the checks run first on an order without rows, then with an item
// of group 2, then with a raw material of group 1 added.
TEST_F(ProcessoOrdemRulesTest, ProcessCheckInOrder) {
    // cleared without stages or for a leftover, whatever was typed
    EXPECT_TRUE(verifica(99, 0, 0, false).limpa);
    // A missing process would normally be refused as mandatory; the leftover flag is looked at
    // before that.
    EXPECT_TRUE(verifica(QVariant(), 0, 0, true, true).limpa);
    EXPECT_FALSE(verifica(99, 0, 0, false).recusado());

    struct Caso {
        QVariant processo;
        QString recusa;
    };
    // Null, 0 and text that is not a number all count as no process given. With no rows in the
    // order no group is set yet, so process 2 of group 1 and process 3 of group 2 are both
    // accepted, shown by an empty recusa.
    const QList<Caso> semLinhas{
        {QVariant(), processo_ordem::mensagemProcessoObrigatorio()},
        {0, processo_ordem::mensagemProcessoObrigatorio()},
        {"abc", processo_ordem::mensagemProcessoObrigatorio()},
        {5, processo_ordem::mensagemProcessoForaDaLinha()},  // a process of another line
        {99, processo_ordem::mensagemProcessoForaDaLinha()},
        {2, QString()},
        {3, QString()},
    };
    for (const Caso& c : semLinhas) EXPECT_EQ(verifica(c.processo).recusa, c.recusa) << c.processo.toString().toStdString();
    // The icon depends on the kind of refusal: a process outside the line is a warning, a clash of
    // groups, checked below, an error.
    EXPECT_EQ(verifica(5).icone, MsgIcon::Warning);

    // an item in group 2: a raw material of group 1 refused with the items' group
    const long long i = item(3);
    auto v = verifica(1);
    // The message carries the group already used by the items, 2, and not group 1 of the process
    // that was tried.
    EXPECT_EQ(v.recusa, processo_ordem::mensagemGrupoItens(2));
    EXPECT_EQ(v.icone, MsgIcon::Error);
    EXPECT_TRUE(v.recusa.contains("\"2\""));
    EXPECT_FALSE(verifica(4).recusado()) << "same group";
    // The item is the only row so far, so leaving it out removes the last group to compare with
    // and process 1 is free again.
    EXPECT_FALSE(verifica(1, i).recusado()) << "the item being saved does not count against itself";

    // a raw material row in group 1: the items' group is told first, then the raw materials'
    const long long m = materia(1);
    EXPECT_EQ(verifica(1).recusa, processo_ordem::mensagemGrupoItens(2)) << "two failures show the items' first";
    // Process 3 is in group 2 like the item, so the items' check passes and the refusal comes from
    // the raw material in group 1.
    EXPECT_EQ(verifica(3, 0, 0).recusa, processo_ordem::mensagemGrupoMaterias(1));
    // With that raw material left out, only the item of group 2 remains, which process 3 matches.
    EXPECT_FALSE(verifica(3, 0, m).recusado()) << "the raw material row being saved does not count";
}

TEST_F(ProcessoOrdemRulesTest, ProcessSearchAndExit) {
    // The rule returns an optional. value_or turns a missing description into a plain mismatch,
    // where dereferencing an empty optional would be undefined.
    EXPECT_EQ(processo_ordem::descricaoProcesso(*con, 2, 1).value_or("?"), "Desossa");
    EXPECT_FALSE(processo_ordem::descricaoProcesso(*con, 5, 1)) << "not a process of line 1";
    EXPECT_FALSE(processo_ordem::descricaoProcesso(*con, "x", 1));
    // The query and its parameters are a pair: parametrosPesquisa has to supply every name that
    // PesquisaProcessos binds.
    const db::Result r = con->exec(QString::fromUtf8(processo_ordem::PesquisaProcessos),
                                   processo_ordem::parametrosPesquisa(1));
    EXPECT_EQ(r.rowCount(), 4) << "the four processes of line 1";
}

TEST_F(ProcessoOrdemRulesTest, LotOperationTypeAndFamily) {
    EXPECT_EQ(lote_ordem::operacaoLote("P"), "PR");
    EXPECT_EQ(lote_ordem::operacaoLote("R"), "RP");
    EXPECT_EQ(lote_ordem::operacaoLote("C"), "RC");
    EXPECT_EQ(lote_ordem::operacaoLote(""), "RC");
    // An empty result means the lot type fits the operation; otherwise the text is the message to
    // show.
    EXPECT_TRUE(lote_ordem::verificaTipoLote("P", "PR").isEmpty());
    // The message names the type the order needs, not the one the lot has: operation "P" with an
    // "RP" lot asks for "Produção".
    EXPECT_EQ(lote_ordem::verificaTipoLote("P", "RP"),
              QString::fromUtf8("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"."));
    EXPECT_EQ(lote_ordem::verificaTipoLote("R", "PR"),
              QString::fromUtf8("Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\"."));
    EXPECT_EQ(lote_ordem::verificaTipoLote("C", "PR"),
              QString::fromUtf8("Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\"."));

    auto admin = db.admin();
    // Number 81001 is used by two companies on purpose, under ids 81001 and 81003, so a search
    // that ignored the company would be caught. Lot 81002 differs from the first in being a
    // leftover lot.
    admin->exec("INSERT INTO norda_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao,"
                " operacao, sobra_producao) VALUES (81001, 1, 81001, 'Lote produção', 'PR', 0),"
                " (81002, 1, 81002, 'Lote sobra', 'PR', 1), (81003, 2, 81001, 'Outra empresa', 'PR', 0)");
    admin->exec("INSERT INTO norda_pcp.familia_lote (id_familia, id_parametro_lote) VALUES (1, 81001)");
    // The number is passed as text here and as an integer below; both must find the lot.
    const auto l = lote_ordem::buscaLote(*con, 1, "81001", "PR", 0);
    // ASSERT stops the test here, because the next lines dereference the optional.
    ASSERT_TRUE(l);
    EXPECT_EQ(l->idParametroLote.toLongLong(), 81001);
    EXPECT_EQ(l->descricao, "Lote produção");
    EXPECT_FALSE(lote_ordem::buscaLote(*con, 1, 81001, "RP", 0)) << "another operation";
    EXPECT_FALSE(lote_ordem::buscaLote(*con, 1, 81001, "PR", 1)) << "not a leftover lot";
    EXPECT_TRUE(lote_ordem::buscaLote(*con, 1, 81002, "PR", 1));
    EXPECT_FALSE(lote_ordem::buscaLote(*con, 1, 81002, "PR", 0)) << "a leftover lot is not a production lot";
    EXPECT_FALSE(lote_ordem::buscaLote(*con, 1, "", "PR", 0));
    EXPECT_FALSE(lote_ordem::buscaLote(*con, 1, "9999999999999", "PR", 0)) << "beyond the column: not a lot";
    // Same number and operation as the first search, but company 2 gets its own lot.
    EXPECT_EQ(lote_ordem::buscaLote(*con, 2, 81001, "PR", 0)->descricao, "Outra empresa");

    EXPECT_TRUE(lote_ordem::lotePertenceFamilia(*con, 81001, 1));
    EXPECT_FALSE(lote_ordem::lotePertenceFamilia(*con, 81001, 2));
    // A null family matches nothing, and the call answers false instead of failing.
    EXPECT_FALSE(lote_ordem::lotePertenceFamilia(*con, 81002, QVariant()));

    // the search lists the company's lots of the operation; leftover mode only leftover lots
    auto conta = [&](bool sobra) {
        // Wraps the search in a count limited to the two lots inserted for company 1, so other
        // lots in the database do not disturb the result. The quoted column name must match the
        // alias in PesquisaLotes exactly, accent and case included.
        return con
            ->exec("select count(*) from (" + QString::fromUtf8(lote_ordem::PesquisaLotes) +
                       ") s where \"Número do Lote\" in (81001, 81002)",
                   lote_ordem::parametrosPesquisa(1, "PR", sobra))
            .value(0, 0)
            .toLongLong();
    };
    // Without leftover mode the list holds both lots, unlike buscaLote, where 0 excludes the
    // leftover one. The other company's lot has number 81001 too and would make this 3 if it were
    // let in.
    EXPECT_EQ(conta(false), 2);
    EXPECT_EQ(conta(true), 1);
}

// An order counts as running when it has a period that is both in situation "A" and still open.
// The cases after the first break one of these conditions at a time.
TEST_F(ProcessoOrdemRulesTest, RunningInProductionControl) {
    auto historico = [&](const QString& situacao, bool aberto) {
        // Clears the earlier period so that the order has exactly one. Otherwise the open "A"
        // period of the first call would still make the later cases true.
        db.admin()->exec("DELETE FROM norda_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = :o", {{"o", ordem}});
        // An open period has a null data_fim. A closed one ends now, an hour after it began. The
        // CAST gives the bound parameter a definite type for the comparison.
        db.admin()->exec("INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio,"
                         " usuario_inicio, data_fim) VALUES (:o, :s, localtimestamp(0) - interval '1 hour', 'X',"
                         " CASE WHEN CAST(:a AS integer) = 1 THEN NULL ELSE localtimestamp(0) END)",
                         {{"o", ordem}, {"s", situacao}, {"a", aberto ? 1 : 0}});
    };
    // Has to come before the first call of historico(), while the order has no period at all.
    EXPECT_FALSE(controle_producao::ordemAtivaNoControleProducao(*con, ordem)) << "no history";
    historico("A", true);
    EXPECT_TRUE(controle_producao::ordemAtivaNoControleProducao(*con, ordem));
    historico("A", false);
    EXPECT_FALSE(controle_producao::ordemAtivaNoControleProducao(*con, ordem)) << "a closed period";
    historico("E", true);
    // The period is open, so the situation alone decides here.
    EXPECT_FALSE(controle_producao::ordemAtivaNoControleProducao(*con, ordem)) << "input only is not 'A'";
    EXPECT_EQ(controle_producao::mensagemOrdemAtivaNoControleProducao(),
              QString::fromUtf8("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
}

}  // namespace
}  // namespace pp::test
