// The order form's release button and the permission dialog, on orders of
// an industrialised line of the test's own, opened from the list as the
// planner opens them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

#include "core/dataset.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "scheduling/industrializados_fixture.h"
#include "support/permissao_liberacao.h"

namespace pp::test {
namespace {

using Permissao = TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao;

// Drives the order form's release button from the list and compares what the form shows with what
// the database holds. A test creates an order, opens the list on the line, queues the answer and,
// where a password is expected, a permission reply in msgs, then calls clicaLiberar. The handler
// queued there clicks the button and copies captions and header values into the fixture's fields,
// which the test reads once the form has closed. The last test works on the permission dialog
// alone, without list or database fixture.
class LiberacaoFormTest : public IndustrializadosFixture {
protected:
    void SetUp() override {
        IndustrializadosFixture::SetUp();
        // the permission dialog connects to the session's server
        database.detach();
        // The parameters are replaced while the database is detached, and it is attached to the
        // session again before the line is created.
        database.setParams({QStringLiteral("SERVER NAME=") + db.serverName()});
        database.attach(session);
        criaLinha();
    }
    // The password is looked up from the cluster settings under the capitalised name, even where a
    // test types the user in lower case.
    static QString senha(const char* usuario) { return ClusterSettings::get().password(QString::fromLatin1(usuario)); }
    // Call this before clicaLiberar, because the permission dialog opens during the click made
    // there.
    void permissao(const QString& usuario, const QString& senhaDigitada) {
        respondePermissao(msgs, usuario, senhaDigitada);
    }
    // Opens the order's form from the list and clicks its release button.
    void clicaLiberar(TF_ProgramacaoOrdemProducao& f, long long id) {
        ASSERT_TRUE(f.MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id));
        // The order form opens first and the permission dialog from inside it, so this handler
        // goes to the front of the queue, ahead of a reply that permissao has already queued.
        msgs.dialogs.push_front([this, &f](QDialog* d) {
            form = f.F_ProgramacaoOrdemProducaoDetalhe;
            EXPECT_EQ(d, form);
            d->show();
            EXPECT_TRUE(form->B_LiberarProgramacao->isEnabled());
            legendaAntes = form->B_LiberarProgramacao->text();
            form->B_LiberarProgramacao->click();
            // click() returns only after the question and the permission dialog are done, so the
            // caption read here is already the final one.
            legendaDepois = form->B_LiberarProgramacao->text();
            dicaDepois = form->B_LiberarProgramacao->toolTip();
            Dataset& cab = *form->MainTable;
            // The header values are taken from the open form's dataset straight after the click,
            // which shows whether the release updated them in place.
            liberadoNaTela = cab.value(QStringLiteral("LIBERADO")).toLongLong();
            usuarioNaTela = cab.value(QStringLiteral("USUARIO_LIBERADO")).toString();
            dataNaTela = cab.value(QStringLiteral("DATA_LIBERADO"));
            alterado = cab.recordModified();
            d->hide();
            return int(QDialog::Accepted);
        });
        f.B_AlteraClick();
    }
    long long liberado(long long id) const {
        return dbValue("SELECT liberado FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}})
            .toLongLong();
    }
    // A release and an undo each add a row, so the count tells how many changes were accepted: 1
    // after the release, 2 after the undo.
    long long historicos(long long id) const {
        return dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp_liberacao WHERE id_tabela_pcp = :id", {{"id", id}})
            .toLongLong();
    }

    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
    QString legendaAntes, legendaDepois, dicaDepois, usuarioNaTela;
    // No test expects -1, so a form handler that never ran cannot pass for a stored 0 or 1.
    long long liberadoNaTela = -1;
    QVariant dataNaTela;
    bool alterado = true;
};

TEST_F(LiberacaoFormTest, SupervisorReleasesAndUndoesWithHisPassword) {
    const long long id = criaOrdem({.liberado = false});
    auto f = abreNaLinha();
    msgs.answers = {MsgResult::Yes};
    permissao(QStringLiteral("supervisor"), senha("SUPERVISOR"));
    clicaLiberar(*f, id);
    // The question is the only message: a correct password adds none.
    EXPECT_EQ(msgs.shown.size(), 1) << msgs.texts().join("; ").toStdString();
    EXPECT_EQ(msgs.shown.value(0).text, QStringLiteral("Confirma a liberação da Programação dessa Ordem Produção para "
                                                       "iniciar os processos de produção?"));
    // Title 0 is the order form and title 1 the dialog opened from it.
    EXPECT_EQ(msgs.dialogTitles.value(1), QStringLiteral("Permissão Usuário"));
    EXPECT_EQ(legendaAntes, QStringLiteral("&Liberar OP"));
    EXPECT_EQ(legendaDepois, QStringLiteral("&Desfazer Liberação"));
    EXPECT_EQ(dicaDepois, QStringLiteral("Voltar OP para Digitação"));
    EXPECT_EQ(liberado(id), 1);
    EXPECT_EQ(historicos(id), 1);
    // the header shows the stored values without reading them again, and
    // they count as stored
    EXPECT_EQ(liberadoNaTela, 1);
    // SUPERVISOR gave the password, yet the header names PLANEJADOR: whoever authorises the
    // release is not the user recorded with it.
    EXPECT_EQ(usuarioNaTela, QStringLiteral("PLANEJADOR"));
    EXPECT_EQ(dataNaTela,
              dbValue("SELECT data_liberado FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}}));
    EXPECT_FALSE(alterado);

    // Without this the first round's question would still be in texts(), and the exact comparison
    // below would fail.
    msgs.clear();
    f->B_LocalizaClick();
    msgs.answers = {MsgResult::Yes};
    permissao(QStringLiteral("SUPERVISOR"), senha("SUPERVISOR"));
    clicaLiberar(*f, id);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Confirma Desabilitar Programação dessa Ordem Produção?")});
    EXPECT_EQ(legendaAntes, QStringLiteral("&Desfazer Liberação"));
    EXPECT_EQ(legendaDepois, QStringLiteral("&Liberar OP"));
    EXPECT_EQ(liberado(id), 0);
    // The undo is recorded as a second row; the release's row is kept.
    EXPECT_EQ(historicos(id), 2);
    EXPECT_EQ(liberadoNaTela, 0);
    // Undoing also empties the release date instead of leaving the old one.
    EXPECT_TRUE(dataNaTela.isNull());
    EXPECT_FALSE(alterado);
}

TEST_F(LiberacaoFormTest, RefusalsWriteNothing) {
    struct Caso {
        const char* nome;
        // The starting state decides which way the button acts, and so which refusal is expected.
        bool liberada;
        QString usuario;
        QString senha;
        QStringList mensagens;  // after the question
    };
    const QString naoCombinam = QStringLiteral("Senha e usuário não combinam !");
    const QString informe = QStringLiteral("ATENÇÃO! Informe usuário e senha corretamente!");
    // The wrong password is the right one plus an "x", so it stays wrong whatever the settings
    // hold. That case gives two messages, one for the attempt and one for closing the dialog
    // unproved.
    const Caso casos[] = {
        {"wrong password, then closed",
         false,
         QStringLiteral("SUPERVISOR"),
         senha("SUPERVISOR") + "x",
         {naoCombinam, informe}},
        {"operator without permission",
         false,
         QStringLiteral("OPERADOR"),
         senha("OPERADOR"),
         {QStringLiteral("Usuário sem permissão para realizar a Liberação da Programação!")}},
        {"release-only user cannot undo",
         true,
         QStringLiteral("PLANEJADOR"),
         senha("PLANEJADOR"),
         {QStringLiteral("Usuário sem permissão para Desabilitar a Programação!")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const long long id = criaOrdem({.liberado = c.liberada});
        msgs.clear();
        // The list is opened after criaOrdem so that it can locate the new order.
        auto f = abreNaLinha();
        msgs.answers = {MsgResult::Yes};
        permissao(c.usuario, c.senha);
        clicaLiberar(*f, id);
        // mid(1) drops the question, which comes first in each case.
        EXPECT_EQ(msgs.texts().mid(1), c.mensagens);
        EXPECT_EQ(liberado(id), c.liberada ? 1 : 0);
        // This holds for the released case too, since criaOrdem sets the flag without a history
        // row.
        EXPECT_EQ(historicos(id), 0);
        EXPECT_EQ(legendaDepois, legendaAntes);
    }
}

TEST_F(LiberacaoFormTest, DeclinedQuestionAsksNoPasswordAndKeepsTheOrder) {
    const long long id = criaOrdem({.liberado = false});
    auto f = abreNaLinha();
    // No permission reply is queued, as none may be needed after a No.
    msgs.answers = {MsgResult::No};
    clicaLiberar(*f, id);
    EXPECT_EQ(msgs.dialogTitles.size(), 1);  // the order form only
    EXPECT_EQ(liberado(id), 0);
    EXPECT_EQ(historicos(id), 0);
    EXPECT_EQ(legendaDepois, QStringLiteral("&Liberar OP"));
    EXPECT_EQ(liberadoNaTela, 0);
}

TEST_F(LiberacaoFormTest, UndoOfAClosedOrderIsRefusedBeforeTheQuestion) {
    const long long id = criaOrdem({.liberado = true, .situacao = QStringLiteral("C")});
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET data_fechamento = localtimestamp(0) WHERE id_tabela_pcp = :id",
                     {{"id", id}});
    auto f = abreNaLinha();
    f->PageControl1->setCurrentWidget(f->TabIndustrializados);
    // clicaLiberar expects the button enabled even here; the refusal comes from the click, not
    // from a disabled button.
    clicaLiberar(*f, id);
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral("Atenção! Operação não permitida a Ordem de Produção está Fechada")});
    EXPECT_EQ(liberado(id), 1);
}

TEST(PermissaoLiberacaoTest, ShowAndExits) {
    ScriptedMessages msgs;
    Permissao d;
    d.Edit1->setText(QStringLiteral("supervisor"));
    d.Edit1Exit();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("SUPERVISOR"));
    // A name in double quotes keeps its case, as a quoted SQL identifier does, while a plain one
    // is turned to capitals.
    d.Edit1->setText(QStringLiteral("\"Quoted\""));
    d.Edit1Exit();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("\"Quoted\""));
    EXPECT_EQ(d.Edit2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Permissão Usuário"));
    // leaving an empty password does nothing; cancelling proves nobody
    d.Edit2Exit();
    EXPECT_TRUE(msgs.shown.isEmpty());
    // setText does not run the exit, so the cancel is tried with a password typed but never
    // checked.
    d.Edit2->setText(QStringLiteral("x"));
    d.SpeedButton1Click();
    EXPECT_FALSE(d.Conectou);
    EXPECT_TRUE(d.usuario().isEmpty());
    EXPECT_TRUE(msgs.shown.isEmpty());
}

}  // namespace
}  // namespace pp::test
