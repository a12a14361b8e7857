// The list's bulk release of the ticked orders of an industrialised line:
// one question, one permission check, each order on its own in grid order.
#include <gtest/gtest.h>

#include <QToolButton>

#include "core/dataset.h"
#include "scheduling/industrializados_fixture.h"
#include "support/permissao_liberacao.h"

namespace pp::test {
namespace {

// Checks that one click on the release button handles the ticked orders one by one, after a single
// question and a single permission check. SetUp points the database at the test server and creates
// the line; each test then creates its orders, opens the list, ticks rows with marca and scripts
// the answers before clicking. Results are read from the database by estado, and the form's
// selection is checked as well, since a finished run empties it and a refused one keeps it.
class LiberacaoListaTest : public IndustrializadosFixture {
protected:
    void SetUp() override {
        IndustrializadosFixture::SetUp();
        // the permission dialog connects to the session's server
        database.detach();
        // The server name is set while the database is detached, and the session is attached again
        // only afterwards.
        database.setParams({QStringLiteral("SERVER NAME=") + db.serverName()});
        database.attach(session);
        criaLinha();
    }
    static QString senha(const char* usuario) { return ClusterSettings::get().password(QString::fromLatin1(usuario)); }
    // Goes through the tick box's own handler rather than the dataset, so that the form's list of
    // selected orders and the button's caption follow. The row is looked up by id on each call.
    static void marca(TF_ProgramacaoOrdemProducao& f, long long id) {
        const int row = linhaDa(f, id);
        ASSERT_GE(row, 0) << id;
        f.cxGrid2DBBandedTableView1SELECIONADOPropertiesEditValueChanged(row, true);
    }
    // Gives one "released:history rows" pair per id, in the order asked for. "1:0" is an order
    // that was released from the start and never touched by the button, "0:1" one whose release
    // was undone once.
    QString estado(std::initializer_list<long long> ids) const {
        QStringList l;
        for (long long id : ids)
            l << dbValue(
                     "SELECT liberado || ':' || (SELECT count(*) FROM norda_pcp.tabela_pcp_liberacao h"
                     " WHERE h.id_tabela_pcp = t.id_tabela_pcp) FROM norda_pcp.tabela_pcp t"
                     " WHERE id_tabela_pcp = :id",
                     {{"id", id}})
                     .toString();
        return l.join(u' ');
    }
    // A null SELECIONADO converts to 0 and so counts as not ticked.
    static int marcadas(TF_ProgramacaoOrdemProducao& f) {
        int n = 0;
        for (int r = 0; r < f.MainTable->recordCount(); ++r)
            n += f.MainTable->valueAt(r, QStringLiteral("SELECIONADO")).toLongLong() != 0;
        return n;
    }
};

TEST_F(LiberacaoListaTest, ReleasesTheTickedOrdersWhoseStateFits) {
    const long long a = criaOrdem({.liberado = false});
    const long long b = criaOrdem({.liberado = true});
    const long long c = criaOrdem({.liberado = false});
    const long long naoMarcada = criaOrdem({.liberado = false});
    auto f = abreNaLinha();
    for (long long id : {a, b, c}) marca(*f, id);
    EXPECT_EQ(f->btnLiberarOP->text(), QStringLiteral("&Liberar OP"));  // the first ticked order's
    msgs.answers = {MsgResult::Yes};
    respondePermissao(msgs, QStringLiteral("PLANEJADOR"), senha("PLANEJADOR"));
    f->btnLiberarOP->click();
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("Confirma a liberação da Programação de todas as Ordens de "
                                         "Produção selecionadas para iniciar os processos de produção?")});
    // Order b was released already, so it is passed over without a history row (1:0), while a and
    // c each get one; the order left unticked stays at 0:0.
    EXPECT_EQ(estado({a, b, c, naoMarcada}), QStringLiteral("1:1 1:0 1:1 0:0"));
    EXPECT_TRUE(f->ordensSelecionadas().isEmpty());
    EXPECT_TRUE(f->legendasSelecionadas.isEmpty());
    EXPECT_EQ(marcadas(*f), 0);
    EXPECT_EQ(f->MainTable->value(QStringLiteral("LIBERADO")).toLongLong(), 1) << "reloaded";
}

TEST_F(LiberacaoListaTest, UndoNeedsTheUndoPermissionAndAClosedOrderStopsTheWalk) {
    const long long a = criaOrdem({.liberado = true});
    const long long fechada = criaOrdem({.liberado = true});
    const long long c = criaOrdem({.liberado = true});
    const long long naoLiberada = criaOrdem({.liberado = false});
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET data_fechamento = localtimestamp(0) WHERE id_tabela_pcp = :id",
                     {{"id", fechada}});
    auto f = abreNaLinha();
    // The walk follows the grid, so the closed order must lie between the other two; otherwise c
    // could not show that the walk stopped.
    ASSERT_LT(linhaDa(*f, a), linhaDa(*f, fechada));
    ASSERT_LT(linhaDa(*f, fechada), linhaDa(*f, c));
    // The first order ticked decides the caption and the action: a is released, so the button
    // offers the undo even with an unreleased order among the ticks.
    for (long long id : {a, naoLiberada, fechada, c}) marca(*f, id);
    EXPECT_EQ(f->btnLiberarOP->text(), QStringLiteral("&Desfazer Liberação"));

    // a release-only user may not undo, also in bulk
    msgs.answers = {MsgResult::Yes};
    respondePermissao(msgs, QStringLiteral("PLANEJADOR"), senha("PLANEJADOR"));
    f->btnLiberarOP->click();
    EXPECT_EQ(msgs.texts().value(1), QStringLiteral("Usuário sem permissão para Desabilitar a Programação!"));
    EXPECT_EQ(estado({a, fechada, c, naoLiberada}), QStringLiteral("1:0 1:0 1:0 0:0"));
    EXPECT_EQ(f->ordensSelecionadas().size(), 4) << "nothing ran: the ticks stay";

    msgs.clear();
    msgs.answers = {MsgResult::Yes};
    respondePermissao(msgs, QStringLiteral("SUPERVISOR"), senha("SUPERVISOR"));
    f->btnLiberarOP->click();
    EXPECT_EQ(
        msgs.texts(),
        (QStringList{QStringLiteral("Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?"),
                     QStringLiteral("Atenção! Operação não permitida a Ordem de Produção está Fechada")}));
    // the order before the closed one stays done; the walk stopped there
    EXPECT_EQ(estado({a, fechada, c, naoLiberada}), QStringLiteral("0:1 1:0 1:0 0:0"));
    // Unlike after the refused permission, the selection is emptied although c was not reached, so
    // c has to be ticked again to be undone.
    EXPECT_TRUE(f->ordensSelecionadas().isEmpty());
}

TEST_F(LiberacaoListaTest, NothingTickedOrNoAnswer) {
    const long long a = criaOrdem({.liberado = false});
    auto f = abreNaLinha();
    f->btnLiberarOP->click();
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!")});

    marca(*f, a);
    msgs.clear();
    msgs.answers = {MsgResult::No};
    f->btnLiberarOP->click();
    EXPECT_TRUE(msgs.dialogTitles.isEmpty()) << "no permission dialog after No";

    msgs.clear();
    msgs.answers = {MsgResult::Yes};
    respondePermissao(msgs, QStringLiteral("SUPERVISOR"), senha("SUPERVISOR") + QStringLiteral("x"));
    f->btnLiberarOP->click();
    // The first text is the confirmation question, which mid(1) skips.
    EXPECT_EQ(msgs.texts().mid(1), (QStringList{QStringLiteral("Senha e usuário não combinam !"),
                                                QStringLiteral("ATENÇÃO! Informe usuário e senha corretamente!")}));
    EXPECT_EQ(estado({a}), QStringLiteral("0:0"));
}

TEST_F(LiberacaoListaTest, NoUpdateRightDisablesTheRelease) {
    criaOrdem({.liberado = false});
    db.admin()->exec(
        "INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
        " VALUES ('PLANEJADOR', '7173', 0, 1, 0)");
    auto f = abreNaLinha();
    // An unticked list leaves the button enabled, as the test above shows by clicking it, so
    // NO_Update is what disables it here.
    ASSERT_TRUE(f->NO_Update);
    EXPECT_FALSE(f->btnLiberarOP->isEnabled());
}

}  // namespace
}  // namespace pp::test
