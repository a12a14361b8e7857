// The order form's ending and reactivation on demo lines, opened from the
// list as the planner opens it: the question, the date dialog, the header
// read again; the reclassification weights that refuse an ending.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>

#include "core/dataset.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

class EncerramentoFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = db.connect(QStringLiteral("PLANEJADOR"), 1);
        session->exec(QStringLiteral("SELECT pkg_norda.set_tela('7173')"));
        database.attach(session);
    }
    void TearDown() override {
        lista.reset();
        database.detach();
    }
    void abreLista(long long linha) {
        lista = std::make_unique<TF_ProgramacaoOrdemProducao>();
        lista->FormShow();
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        const int i = lista->Q_Empresa->findRow(QStringLiteral("ID_LINHA_PRODUCAO"), {linha});
        ASSERT_GE(i, 0);
        if (lista->DBLookupComboBox1->currentIndex() == i)
            lista->DBLookupComboBox1Change(i);
        else
            lista->DBLookupComboBox1->setCurrentIndex(i);
    }
    // The order form of `id` open while `acoes` run.
    void comOrdem(long long id, std::function<void()> acoes) {
        lista->B_LocalizaClick();
        ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id)) << id;
        msgs.dialogs.push_back([this, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            if (d == form) acoes();
            if (d->isVisible()) d->hide();
            return d->result();
        });
        lista->B_AlteraClick();
    }
    QVariant banco(const QString& sql, const db::Params& p = {}) { return db.admin()->scalar(sql, p); }

    ScriptedMessages msgs;
    TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
};

TEST_F(EncerramentoFormTest, ReclassificationWithUnequalWeightsCannotEnd) {
    const long long id =
        banco("select id_tabela_pcp from norda_pcp.tabela_pcp where descricao like 'Reclassificação picanha%'")
            .toLongLong();
    ASSERT_GT(id, 0) << "demo order";
    abreLista(1);
    comOrdem(id, [&] {
        msgs.clear();
        EXPECT_FALSE(form->encerrarReabrirOP(QDate::currentDate()));
        EXPECT_EQ(msgs.texts(), QStringList{"Atenção! Faltam itens a serem classificados! Foi consumido 100 do produto "
                                            "origem e gerado 99,5 Kg dos produtos destino! Verifique"});
    });
    EXPECT_EQ(banco("select situacao from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}}).toString(),
              "A");
}

TEST_F(EncerramentoFormTest, EndsWithTheDateDialogAndReactivates) {
    // line 6: industrialised, closes whole orders, date not before production
    const long long id = banco("select nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
    db.admin()->exec(
        "insert into norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,"
        " operacao, data_programacao, id_linha_producao, liberado) values"
        " (:id, 1, 'A', 1, 'I', 'Encerrar pelo formulário', 'P', current_date, 6, 1)",
        {{"id", id}});
    abreLista(6);
    comOrdem(id, [&] {
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        bool editavel = false;
        msgs.dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(d);
            if (!dlg) return int(QDialog::Rejected);
            editavel = dlg->edtDataEncerramento->isEnabled();
            EXPECT_EQ(dlg->data(), QDate::currentDate()) << "no production: the programming date";
            dlg->edtDataEncerramento->setDate(QDate::currentDate().addDays(1));
            dlg->btnOkClick();
            return dlg->result();
        });
        form->b_EncerrarFechamentoClick();
        EXPECT_TRUE(editavel);
        EXPECT_EQ(msgs.texts(), QStringList{"Deseja Encerrar a Ordem de Produção? "});
        EXPECT_EQ(form->MainTable->value("SITUACAO").toString(), "C") << "the header read again";
        EXPECT_EQ(form->b_EncerrarFechamento->text(), "&Reativar Produção");

        msgs.clear();
        form->b_EncerrarFechamentoClick();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join("; ").toStdString();
        EXPECT_EQ(form->MainTable->value("SITUACAO").toString(), "A");
    });
    EXPECT_EQ(banco("select situacao from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}}).toString(),
              "A");
}

}  // namespace
}  // namespace pp::test
