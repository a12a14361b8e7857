// The order form's "Rendimento" tab and its ending on the demo's yield line
// (line 65, tolerance 2 points): the figures of the order 7 points under
// its expected yield, "—" for the order without weighings, and the ending
// that asks for a reason ("Cancelar" ends nothing, a reason goes with the
// ending's history row).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "core/dataset.h"
#include "entry/U_ProgramacaoOrdemProducaoMotivoRendimento.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

class RendimentoFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = db.connect(QStringLiteral("PLANEJADOR"), 1);
        session->exec(QStringLiteral("SELECT pkg_norda.set_tela('7173')"));
        database.attach(session);
        lista = std::make_unique<TF_ProgramacaoOrdemProducao>();
        lista->FormShow();
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        const int i = lista->Q_Empresa->findRow(QStringLiteral("ID_LINHA_PRODUCAO"), {65});
        ASSERT_GE(i, 0) << "demo line 65";
        lista->DBLookupComboBox1->setCurrentIndex(i);
    }
    void TearDown() override {
        lista.reset();
        database.detach();
    }
    long long demo(const char* descricao) {
        return db.admin()
            ->scalar("select id_tabela_pcp from norda_pcp.tabela_pcp where id_linha_producao = 65 and descricao = :d",
                     {{"d", QString::fromUtf8(descricao)}})
            .toLongLong();
    }
    // The actions have to be queued before B_AlteraClick, because that click shows the form and
    // the handler answers for it. If the order is not in the list, the assertion leaves this
    // method and the actions do not run.
    void comOrdem(long long id, std::function<void()> acoes) {
        lista->B_LocalizaClick();
        ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id)) << id;
        msgs.dialogs.push_back([this, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            if (d == form) acoes();
            // Hides the form when the actions left it open, so that the next comOrdem of the same
            // test can show it again.
            if (d->isVisible()) d->hide();
            return d->result();
        });
        lista->B_AlteraClick();
    }
    void abreAba() {
        form->PageControl1->setCurrentWidget(form->tbRendimento);
        QApplication::processEvents();
    }
    // The question Yes, the date dialog confirmed, the reason dialog answered by `motivo`.
    void encerra(std::function<int(TF_ProgramacaoOrdemProducaoMotivoRendimento*)> motivo) {
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        // Dialogs are answered in the order they are queued, the date first and the reason second.
        // In the other order both casts would fail and both dialogs would be rejected.
        msgs.dialogs.push_back([](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(d);
            if (!dlg) return int(QDialog::Rejected);
            dlg->btnOkClick();
            return dlg->result();
        });
        msgs.dialogs.push_back([motivo](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoMotivoRendimento*>(d);
            return dlg ? motivo(dlg) : int(QDialog::Rejected);
        });
        form->b_EncerrarFechamentoClick();
    }

    ScriptedMessages msgs;
    TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    // Borrowed from lista in SetUp; it must not be used once lista has been reset.
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
};

TEST_F(RendimentoFormTest, TheTabShowsTheYieldOrADash) {
    const long long fora = demo("Traseiro - rendimento abaixo da tolerância");
    const long long sem = demo("Traseiro - ainda sem pesagens");
    ASSERT_GT(fora, 0);
    ASSERT_GT(sem, 0);
    comOrdem(fora, [&] {
        EXPECT_TRUE(form->PageControl1->isTabVisible(form->PageControl1->indexOf(form->tbRendimento)));
        abreAba();
        // The figures hang together: 1000 in and 650 out leave a loss of 350 and a yield of 65 %.
        // Against the expected 72 % that is -7.00 points, well beyond the tolerance of 2.00.
        EXPECT_EQ(form->lblRendimentoEntrada->text(), "1.000,000");
        EXPECT_EQ(form->lblRendimentoSaida->text(), "650,000");  // the cancelled box left out
        EXPECT_EQ(form->lblRendimentoPerda->text(), "350,000");
        EXPECT_EQ(form->lblRendimentoPercentual->text(), "65,00 %");
        EXPECT_EQ(form->lblRendimentoEsperado->text(), "72,00 %");
        EXPECT_EQ(form->lblRendimentoVariacao->text(), "-7,00");
        EXPECT_EQ(form->lblRendimentoTolerancia->text(), "2,00");
        ASSERT_EQ(form->grdRendimentoItens->rowCount(), 3);
        EXPECT_EQ(form->grdRendimentoItens->item(0, 3)->text(), "330,000");
        // The item's share is measured against the whole input: 330 of 1000 is 33 %.
        EXPECT_EQ(form->grdRendimentoItens->item(0, 4)->text(), "33,00 %");
        EXPECT_EQ(form->grdRendimentoItens->item(0, 5)->text(), "35,00 %");  // 72 % x 350 / 720 programmed
    });
    comOrdem(sem, [&] {
        abreAba();
        EXPECT_EQ(form->lblRendimentoEntrada->text(), "\u2014");
        EXPECT_EQ(form->lblRendimentoPercentual->text(), "\u2014");
        EXPECT_EQ(form->lblRendimentoVariacao->text(), "\u2014");
    });
}

TEST_F(RendimentoFormTest, EndingBeyondTheToleranceCancelledThenWithAReason) {
    const long long fora = demo("Traseiro - rendimento abaixo da tolerância");
    // Asks the database anew at each call, so the same lambda serves before and after the ending.
    auto situacao = [&] {
        return db.admin()
            ->scalar("select situacao from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", fora}})
            .toString();
    };
    comOrdem(fora, [&] {
        encerra([](TF_ProgramacaoOrdemProducaoMotivoRendimento* d) {
            d->btnCancelar->click();
            return d->result();
        });
        EXPECT_EQ(situacao(), "A") << "Cancelar ends nothing";
        // The form's own record must agree with the database, or the screen would show an order as
        // closed that is still open.
        EXPECT_EQ(form->MainTable->value("SITUACAO").toString(), "A");

        // Runs in the same opened form, which shows that a cancelled ending leaves the order ready
        // to be ended again.
        encerra([](TF_ProgramacaoOrdemProducaoMotivoRendimento* d) {
            d->cbMotivo->setCurrentIndex(0);
            d->btnOkClick();
            return d->result();
        });
        EXPECT_EQ(situacao(), "C");
        EXPECT_EQ(form->MainTable->value("SITUACAO").toString(), "C");
    });
    // With distinct, several history rows with the same reason collapse into one text. A second,
    // different reason would appear after a '|' and fail the comparison. The expected text is the
    // reason at index 0, chosen above.
    EXPECT_EQ(db.admin()
                  ->scalar("select string_agg(distinct motivo, '|') from norda_pcp.historico_alteracao_pcp"
                           " where id_tabela_pcp = :id and acao = 'ENCERRAMENTO'",
                           {{"id", fora}})
                  .toString(),
              "Matéria-prima fora do padrão");
}

}  // namespace
}  // namespace pp::test
