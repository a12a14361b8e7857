/*
 * Tests the toolbar command and the window that send failed integration deliveries again, from the
 * scheduling list down to the HTTP request and the log table. The fixture gives the session the
 * connection parameters the integration needs, and configura stores the address to send to. The
 * tests set address and rights first and open the list afterwards, because the button's state is
 * checked on a newly opened list. A local receiver stands at the other end, so the test can count
 * what was really sent and compare it with the result shown on each row.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include "platform/installation_settings.h"
#include "scheduling/U_ReenvioIntegracoes.h"
#include "scheduling/lista_fixture.h"
#include "webhooks/local_receiver.h"

using namespace pp;
using test::LocalReceiver;

namespace {

class ReenvioIntegracoesTelaTest : public test::ListaOrdensFixture {
protected:
    // Read when the fixture is built, so it holds the settings from before SetUp replaces them;
    // TearDown puts them back for the tests that follow.
    InstallationSettings previous = InstallationSettings::get();

    // The session parameters the integration connection opens from.
    void SetUp() override {
        // The base set-up comes first: the lines below use the database, the session and the
        // server name that belong to it.
        ListaOrdensFixture::SetUp();
        InstallationSettings s;
        s.rolePassword = test::ClusterSettings::get().rolePassword;
        InstallationSettings::set(s);
        // The parameters are replaced while the component is detached, and it is then attached
        // again to the same session.
        database.detach();
        database.setParams({QStringLiteral("LANGUAGE=1"), QStringLiteral("SERVER NAME=") + db.serverName(),
                            QStringLiteral("USER NAME=PLANEJADOR"),
                            QStringLiteral("PASSWORD=") + test::ClusterSettings::get().password("PLANEJADOR"),
                            QStringLiteral("DEFAULT COMPANY=1")});
        database.attach(session);
    }
    void TearDown() override { InstallationSettings::set(previous); }

    // Changes the stored row as administrator, comparing the name in upper case so that its
    // spelling in the table does not matter.
    void configura(const std::string& url) {
        db.admin()->exec(
            "update norda_mat.integracao_api set url = :url, usuario = 'integrador', senha = 'x'"
            " where upper(nome) = 'CALVETRAWEBHOOKS'",
            {{"url", QString::fromStdString(url)}});
    }
    // The cell must hold an item, since QTableWidget returns null for one that was never filled.
    static QString texto(QTableWidget* g, int row, int col) { return g->item(row, col)->text(); }
};

TEST_F(ReenvioIntegracoesTelaTest, TheToolbarCommandFollowsTheConfigurationAndTheRights) {
    {
        // The inner block closes this list before the address changes, so the next one starts from
        // the new configuration.
        auto lista = abreLista();
        EXPECT_FALSE(lista->btnReenviarIntegracoes->isVisible()) << "the template's system has no address";
    }
    // Nothing is clicked in this test, so no server has to listen at this address.
    configura("http://127.0.0.1:9/");
    {
        auto lista = abreLista();
        EXPECT_TRUE(lista->btnReenviarIntegracoes->isVisible());
        EXPECT_TRUE(lista->btnReenviarIntegracoes->isEnabled());
    }
    db.admin()->exec(
        "insert into norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
        " values ('PLANEJADOR', '7173', 0, 1, 0)");
    auto lista = abreLista();
    EXPECT_TRUE(lista->btnReenviarIntegracoes->isVisible());
    EXPECT_FALSE(lista->btnReenviarIntegracoes->isEnabled()) << "NO_UPDATE";
}

// The demo's three open deliveries: the closed order's closing is sent
// again and resolved, the ended order's closing and the closed order's
// reopening are obsolete and stay open.
TEST_F(ReenvioIntegracoesTelaTest, ListsTheOpenAttemptsResendsTheTickedOnesAndShowsEachResult) {
    LocalReceiver receiver(LocalReceiver::answer(200, R"({"status":"OK","message":"Recebido"})"));
    configura(receiver.url());
    auto lista = abreLista();

    // The checks inside the handler count for nothing if the window never opens; this flag makes
    // that case fail too.
    bool aberto = false;
    quandoAbrir([&](QDialog* d) {
        aberto = true;
        auto* tela = qobject_cast<TF_ReenvioIntegracoes*>(d);
        // A failed ASSERT here leaves only the handler, not the test, and the code after the click
        // still runs.
        ASSERT_NE(tela, nullptr);
        QTableWidget* g = tela->Grid;
        ASSERT_EQ(g->rowCount(), 3);
        EXPECT_EQ(texto(g, 0, TF_ReenvioIntegracoes::ColOperacao), "INCLUSÃO");
        EXPECT_EQ(texto(g, 0, TF_ReenvioIntegracoes::ColAcao), "Reenviar");
        EXPECT_EQ(texto(g, 1, TF_ReenvioIntegracoes::ColAcao), "Obsoleta: a ordem de produção não está fechada");
        EXPECT_EQ(texto(g, 2, TF_ReenvioIntegracoes::ColOperacao), "EXCLUSÃO");
        EXPECT_EQ(texto(g, 2, TF_ReenvioIntegracoes::ColAcao), "Obsoleta: a ordem de produção está fechada");
        // Only the delivery that can be sent starts ticked; an obsolete one starts unticked.
        EXPECT_EQ(g->item(0, 0)->checkState(), Qt::Checked);
        EXPECT_EQ(g->item(1, 0)->checkState(), Qt::Unchecked);

        // nothing ticked
        g->item(0, 0)->setCheckState(Qt::Unchecked);
        tela->B_Reenviar->click();
        // With nothing ticked the user gets a message and the receiver sees no request.
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, "Selecione ao menos uma integração para reenviar.");
        EXPECT_TRUE(receiver.requests().empty());

        // the user ticks all three
        for (int i = 0; i < 3; ++i) g->item(i, 0)->setCheckState(Qt::Checked);
        // Ticking an obsolete delivery does not force it out: its row shows the reason as its
        // result and only the first row is sent.
        tela->B_Reenviar->click();
        EXPECT_EQ(texto(g, 0, TF_ReenvioIntegracoes::ColResultado), "Enviada");
        EXPECT_EQ(texto(g, 1, TF_ReenvioIntegracoes::ColResultado), "Obsoleta: a ordem de produção não está fechada");
        EXPECT_EQ(texto(g, 2, TF_ReenvioIntegracoes::ColResultado), "Obsoleta: a ordem de produção está fechada");
    });
    lista->btnReenviarIntegracoes->click();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(msgs.dialogTitles, QList<QString>{QStringLiteral("Reenviar Integrações")});
    // Three rows were ticked and one request arrived, which confirms at the receiver what the
    // result column said.
    ASSERT_EQ(receiver.requests().size(), 1u);
    EXPECT_EQ(dbValue("select count(*) from norda_mat.integracao_log where id_integracao_recurso = 100"
                      " and resolve_integracao = 1")
                  .toInt(),
              2);
    EXPECT_EQ(dbValue("select count(*) from norda_mat.integracao_log where id_integracao_recurso = 100"
                      " and situacao = 'Integração Concluida'")
                  .toInt(),
              1);
}

}  // namespace
