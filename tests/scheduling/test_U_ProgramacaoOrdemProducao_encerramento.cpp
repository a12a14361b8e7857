// The list's ending and closing of the ticked orders: the walk's refusals,
// the question, the date dialog, one order after the other (a refused one
// does not stop the next), the reload; the partial captions do nothing.
#include <QCoreApplication>
#include <QDateEdit>
#include <QToolButton>

#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/industrializados_fixture.h"

namespace pp {
namespace {

using test::IndustrializadosFixture;

class EncerramentoListaTest : public IndustrializadosFixture {
protected:
    static void marca(TF_ProgramacaoOrdemProducao& f, long long id) {
        DatasetModel* m = f.cxGrid2DBBandedTableView1;
        const QModelIndex i = m->index(linhaDa(f, id), m->columnOf(QStringLiteral("SELECIONADO")));
        ASSERT_TRUE(m->setData(i, Qt::Checked, Qt::CheckStateRole));
        QCoreApplication::processEvents();
    }
    QString situacao(long long id) const {
        return dbValue("select situacao || coalesce(to_char(data_encerramento, '|DD/MM/YYYY'), '')"
                       " from norda_pcp.tabela_pcp where id_tabela_pcp = :id",
                       {{"id", id}})
            .toString();
    }
    // The date dialog answered with `dia` (the default when null); records
    // whether the date could be changed.
    void respondeData(const QDate& dia, bool* editavel = nullptr, QDate* proposta = nullptr) {
        msgs.dialogs.push_back([=](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(d);
            if (!dlg) return int(QDialog::Rejected);
            if (editavel) *editavel = dlg->edtDataEncerramento->isEnabled();
            if (proposta) *proposta = dlg->data();
            if (dia.isValid()) dlg->edtDataEncerramento->setDate(dia);
            dlg->btnOkClick();
            return dlg->result();
        });
    }
};

TEST_F(EncerramentoListaTest, WalkRefusals) {
    criaLinha();
    const long long aberta = criaOrdem();
    const long long encerrada = criaOrdem({.encerrada = true});
    auto f = abreNaLinha();
    f->B_EncerrarClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!"});
    marca(*f, aberta);
    marca(*f, encerrada);
    msgs.clear();
    f->B_EncerrarClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Atenção! A(s) Ordem(ns) de Produção " + QString::number(encerrada) +
                                        " já esta(ão) encerrada(s). Por favor, verifique!"});
    msgs.clear();
    f->b_fecharClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Atenção! A(s) Ordem(ns) de Produção " + QString::number(aberta) +
                                        " não esta(ão) encerrada(s). Por favor, verifique!"});
    EXPECT_EQ(situacao(aberta), "A");
}

TEST_F(EncerramentoListaTest, TwoTickedOrdersTheFirstRefusedTheSecondEnded) {
    criaLinha();
    db.admin()->exec("update norda_pcp.linha_producao set valida_data_encerramento_op = 'I' where id_linha_producao = :l",
                     {{"l", linha}});
    const long long primeira = criaOrdem({.situacao = "W"});
    const long long segunda = criaOrdem();
    auto f = abreNaLinha();
    marca(*f, primeira);
    marca(*f, segunda);
    msgs.answers = {MsgResult::Yes};
    bool editavel = true;
    QDate proposta;
    respondeData(QDate(), &editavel, &proposta);
    f->B_EncerrarClick();
    EXPECT_FALSE(editavel) << "'I' lines take the production day";
    EXPECT_EQ(proposta, QDate::currentDate()) << "no production: the server's day";
    ASSERT_EQ(msgs.shown.size(), 2);  // the question, then the first order's refusal
    EXPECT_EQ(msgs.shown[1].text, "Não é possivel Encerrar/Reativar esta Ordem de Produção!\nO.P " +
                                      QString::number(primeira) + " aguardando aprovação!");
    EXPECT_EQ(situacao(primeira), "W");
    EXPECT_EQ(situacao(segunda), "C|" + QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(f->MainTable->valueAt(linhaDa(*f, segunda), "DATA_ENCERRAMENTO").isNull()) << "reloaded";
}

TEST_F(EncerramentoListaTest, CancelledDateOrNoAnswerStoresNothing) {
    criaLinha();
    const long long id = criaOrdem();
    auto f = abreNaLinha();
    marca(*f, id);
    msgs.answers = {MsgResult::No};
    f->B_EncerrarClick();
    msgs.answers = {MsgResult::Yes};  // then the date dialog is left with Cancelar
    f->B_EncerrarClick();
    EXPECT_EQ(situacao(id), "A");
}

TEST_F(EncerramentoListaTest, ClosesAndReopensTheTickedOrders) {
    criaLinha();
    db.admin()->exec("update norda_pcp.linha_producao set reabertura_producao = 2 where id_linha_producao = :l",
                     {{"l", linha}});
    const long long id = criaOrdem({.encerrada = true});
    auto f = abreNaLinha();
    marca(*f, id);
    EXPECT_EQ(f->b_fechar->text(), "&Fechar");
    msgs.answers = {MsgResult::Yes};
    f->b_fecharClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?"});
    EXPECT_FALSE(dbValue("select data_fechamento from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}})
                     .isNull());
    marca(*f, id);
    EXPECT_EQ(f->b_fechar->text(), "&Reabrir");
    msgs.clear();
    msgs.answers = {MsgResult::Yes};
    f->b_fecharClick();
    EXPECT_TRUE(dbValue("select data_fechamento from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}})
                    .isNull());
}

TEST_F(EncerramentoListaTest, NoUpdateRightsDisableEndingAndClosing) {
    criaLinha();
    criaOrdem();
    db.admin()->exec(
        "INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
        " VALUES ('PLANEJADOR', '7173', 0, 1, 0)");
    auto f = abreNaLinha();
    ASSERT_TRUE(f->NO_Update);
    EXPECT_FALSE(f->B_Encerrar->isEnabled());
    EXPECT_FALSE(f->b_fechar->isEnabled());
}

}  // namespace
}  // namespace pp
