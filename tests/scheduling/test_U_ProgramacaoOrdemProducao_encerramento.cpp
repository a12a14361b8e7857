// The list's ending and closing of the ticked orders: the walk's refusals,
// the question, the date dialog, one order after the other (a refused one
// does not stop the next), the reload; the partial captions do nothing; the
// day's theoretical consumption. Then the demo plant walked as a planner
// walks it: ending, closing, reopening and reactivating from the
// industrialised list and from the order form, with the documents reaching
// a receiver, and nothing changed while the receiver is down.
#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "platform/installation_settings.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/industrializados_fixture.h"
#include "webhooks/local_receiver.h"

namespace pp {
namespace {

using test::IndustrializadosFixture;

// The helpers tick rows, read an order's state from the database and answer the date dialog.
// Answers to questions and handlers for dialogs are two separate queues, both filled before the
// click that consumes them.
class EncerramentoListaTest : public IndustrializadosFixture {
protected:
    static void marca(TF_ProgramacaoOrdemProducao& f, long long id) {
        DatasetModel* m = f.cxGrid2DBBandedTableView1;
        const QModelIndex i = m->index(linhaDa(f, id), m->columnOf(QStringLiteral("SELECIONADO")));
        // The tick goes through the grid's model with the check role, as a click in the cell
        // would, so the form's own reactions to it take part.
        ASSERT_TRUE(m->setData(i, Qt::Checked, Qt::CheckStateRole));
        // Lets pending events run, so that what the tick sets off is finished before the test
        // reads the form.
        QCoreApplication::processEvents();
    }
    QString situacao(long long id) const {
        // Gives "A" for an order without an ending date and "C|" plus the day for an ended one.
        // The coalesce is needed because joining text with null gives null in SQL, which would
        // lose the status of an open order.
        return dbValue("select situacao || coalesce(to_char(data_encerramento, '|DD/MM/YYYY'), '')"
                       " from norda_pcp.tabela_pcp where id_tabela_pcp = :id",
                       {{"id", id}})
            .toString();
    }
    // The date dialog answered with `dia` (the default when null); records
    // whether the date could be changed.
    void respondeData(const QDate& dia, bool* editavel = nullptr, QDate* proposta = nullptr) {
        // Captured by value, as the handler runs after this function has returned. The two
        // pointers are copied as well, so the variables they point to must live until the dialog
        // has been shown.
        msgs.dialogs.push_back([=](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(d);
            if (!dlg) return int(QDialog::Rejected);
            // Both are read before the date is touched; afterwards the dialog would report the
            // test's own date instead of its proposal.
            if (editavel) *editavel = dlg->edtDataEncerramento->isEnabled();
            if (proposta) *proposta = dlg->data();
            // A null QDate is not valid, so the proposed date is left as it is and accepted.
            if (dia.isValid()) dlg->edtDataEncerramento->setDate(dia);
            // The form's own OK handler decides the result, which is handed back unchanged to the
            // code that opened the dialog.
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
    // With nothing ticked the walk ends at this message, before any question.
    EXPECT_EQ(msgs.texts(), QStringList{"Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!"});
    marca(*f, aberta);
    // One open and one ended order are ticked together. Ending objects to the ended one and
    // closing to the open one, and each message names only the order at fault.
    marca(*f, encerrada);
    msgs.clear();
    f->B_EncerrarClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Atenção! A(s) Ordem(ns) de Produção " + QString::number(encerrada) +
                                        " já esta(ão) encerrada(s). Por favor, verifique!"});
    msgs.clear();
    f->b_fecharClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Atenção! A(s) Ordem(ns) de Produção " + QString::number(aberta) +
                                        " não esta(ão) encerrada(s). Por favor, verifique!"});
    // One unsuitable order refuses the whole selection, so the open one is not ended either.
    EXPECT_EQ(situacao(aberta), "A");
}

TEST_F(EncerramentoListaTest, TwoTickedOrdersTheFirstRefusedTheSecondEnded) {
    criaLinha();
    db.admin()->exec("update norda_pcp.linha_producao set valida_data_encerramento_op = 'I' where id_linha_producao = :l",
                     {{"l", linha}});
    // An order with status "W" passes the walk over the ticked rows and is refused only when its
    // own turn to be ended comes. The refusal thus arrives after the question and the date.
    const long long primeira = criaOrdem({.situacao = "W"});
    const long long segunda = criaOrdem();
    auto f = abreNaLinha();
    marca(*f, primeira);
    marca(*f, segunda);
    msgs.answers = {MsgResult::Yes};
    bool editavel = true;
    QDate proposta;
    // The null date keeps the dialog's proposal; the pointers bring back what it proposed and
    // whether it could be edited.
    respondeData(QDate(), &editavel, &proposta);
    f->B_EncerrarClick();
    EXPECT_FALSE(editavel) << "'I' lines take the production day";
    EXPECT_EQ(proposta, QDate::currentDate()) << "no production: the server's day";
    ASSERT_EQ(msgs.shown.size(), 2);  // the question, then the first order's refusal
    EXPECT_EQ(msgs.shown[1].text, "Não é possivel Encerrar/Reativar esta Ordem de Produção!\nO.P " +
                                      QString::number(primeira) + " aguardando aprovação!");
    EXPECT_EQ(situacao(primeira), "W");
    // The second order is ended although the first was refused, so a refusal skips one order and
    // does not leave the loop.
    EXPECT_EQ(situacao(segunda), "C|" + QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(f->MainTable->valueAt(linhaDa(*f, segunda), "DATA_ENCERRAMENTO").isNull()) << "reloaded";
}

TEST_F(EncerramentoListaTest, CancelledDateOrNoAnswerStoresNothing) {
    criaLinha();
    const long long id = criaOrdem();
    auto f = abreNaLinha();
    marca(*f, id);
    // "No" to the question ends the attempt before the date dialog, so no handler is needed for
    // it.
    msgs.answers = {MsgResult::No};
    f->B_EncerrarClick();
    msgs.answers = {MsgResult::Yes};  // then the date dialog is left with Cancelar
    f->B_EncerrarClick();
    // Checked once after both attempts: neither leaves a status or an ending date behind.
    EXPECT_EQ(situacao(id), "A");
}

TEST_F(EncerramentoListaTest, ClosesAndReopensTheTickedOrders) {
    criaLinha();
    db.admin()->exec("update norda_pcp.linha_producao set reabertura_producao = 2 where id_linha_producao = :l",
                     {{"l", linha}});
    const long long id = criaOrdem({.encerrada = true});
    auto f = abreNaLinha();
    // The caption is read after ticking. It shows what the button will do to this order: ended but
    // not closed, so "&Fechar".
    marca(*f, id);
    EXPECT_EQ(f->b_fechar->text(), "&Fechar");
    msgs.answers = {MsgResult::Yes};
    f->b_fecharClick();
    EXPECT_EQ(msgs.texts(), QStringList{"Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?"});
    EXPECT_FALSE(dbValue("select data_fechamento from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}})
                     .isNull());
    // The order has to be ticked again after the closing, and the button now offers the opposite
    // action.
    marca(*f, id);
    EXPECT_EQ(f->b_fechar->text(), "&Reabrir");
    msgs.clear();
    msgs.answers = {MsgResult::Yes};
    // The same handler closes and reopens; the order's closing date decides which.
    f->b_fecharClick();
    EXPECT_TRUE(dbValue("select data_fechamento from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}})
                    .isNull());
}

TEST_F(EncerramentoListaTest, NoUpdateRightsDisableEndingAndClosing) {
    criaLinha();
    // An order is present, so the disabled buttons below cannot be put down to an empty list.
    criaOrdem();
    // Only updating is forbidden; inserting and deleting stay allowed. The row is stored before
    // the list opens, so the form finds it on opening.
    db.admin()->exec(
        "INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
        " VALUES ('PLANEJADOR', '7173', 0, 1, 0)");
    auto f = abreNaLinha();
    // Checks first that the right was really loaded, so that the two buttons are seen disabled for
    // that reason.
    ASSERT_TRUE(f->NO_Update);
    EXPECT_FALSE(f->B_Encerrar->isEnabled());
    EXPECT_FALSE(f->b_fechar->isEnabled());
}

TEST_F(EncerramentoListaTest, DefaultDateIsTheLatestProductionDayOfTheTickedOrders) {
    criaLinha();
    db.admin()->exec("update norda_pcp.linha_producao set valida_data_encerramento_op = 'M',"
                     " data_producao_igual_program = 0 where id_linha_producao = :l",
                     {{"l", linha}});
    const long long primeira = criaOrdem();
    const long long segunda = criaOrdem();
    // Gives each item of the first order a box from three days ago and each item of the second one
    // from yesterday. The boxes are made from the order's items, so an order without items would
    // get none.
    for (const auto& [id, dias] : {std::pair{primeira, -3}, std::pair{segunda, -1}})
        db.admin()->exec("insert into norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                         " sequencial_produto, data_producao, especie_movimento, cancelado, peso)"
                         " select nextval('norda_pcp.sq_lote_entrada'), 1, :id, i.sequencial_produto,"
                         "        current_date + CAST(:d AS int) + time '10:00', 'PRD', 0, 10"
                         "   from norda_pcp.item_tabela_pcp i where i.id_tabela_pcp = :id",
                         {{"id", id}, {"d", dias}});
    auto f = abreNaLinha();
    marca(*f, primeira);
    marca(*f, segunda);
    // The current row is the order with the older production. A proposal taken from the current
    // row would be three days ago, not yesterday.
    f->MainTable->setRecNo(linhaDa(*f, primeira));
    msgs.answers = {MsgResult::Yes};
    bool editavel = false;
    QDate proposta;
    respondeData(QDate(), &editavel, &proposta);
    f->B_EncerrarClick();
    // With 'M' the user may change the date, unlike the 'I' lines in the test above.
    EXPECT_TRUE(editavel);
    const QDate ontem = QDate::currentDate().addDays(-1);
    EXPECT_EQ(proposta, ontem) << "the latest of both, not the current order's";
    // One date serves the whole selection: the first order also ends yesterday, although its own
    // production was two days earlier.
    for (long long id : {primeira, segunda}) EXPECT_EQ(situacao(id), "C|" + ontem.toString("dd/MM/yyyy"));
}

TEST_F(EncerramentoListaTest, TheoreticalConsumptionRecomputesTheDaysOpenOrdersOnly) {
    criaLinha();
    const long long aberta = criaOrdem();
    const long long fechada = criaOrdem({.encerrada = true});
    // Ending alone does not protect an order from the recalculation here; the test sets the
    // closing date as well, so this order counts as closed.
    db.admin()->exec("update norda_pcp.tabela_pcp set data_fechamento = localtimestamp(0),"
                     " usuario_fechamento = 'PLANEJADOR' where id_tabela_pcp = :id",
                     {{"id", fechada}});
    // Differs from the first order only in its date, one day ahead.
    const long long amanha = criaOrdem({.dias = 1});
    // computed inputs left over from an earlier sheet on each order
    for (long long id : {aberta, fechada, amanha})
        db.admin()->exec("insert into norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
                         " codigo_material, consumo_previsto, consumo_teorico, origem)"
                         " select nextval('norda_pcp.sq_item_tabela_pcp_insumo'), :id, codigo_material, 99, 99, 'A'"
                         "   from norda_mat.material where codigo_material = 3007",
                         {{"id", id}});
    // Flattens an order's computed inputs into one text such as "3007:99.00". The rows are sorted
    // by material, so two readings compare equal whenever the contents do.
    auto insumos = [&](long long id) {
        return dbValue("select string_agg(concat_ws(':', codigo_material, CAST(consumo_teorico AS numeric(18,2))),"
                       " ',' order by codigo_material) from norda_pcp.item_tabela_pcp_insumo"
                       " where id_tabela_pcp = :id and origem = 'A'",
                       {{"id", id}})
            .toString();
    };
    const QString antesAberta = insumos(aberta), antesFechada = insumos(fechada), antesAmanha = insumos(amanha);
    // The insert above selects from the material table and would add nothing if 3007 were missing.
    // The comparisons below would then hold between empty texts and prove nothing.
    ASSERT_FALSE(antesFechada.isEmpty());
    auto f = abreNaLinha();
    ASSERT_TRUE(f->SpeedButton1->isEnabled());
    // The calculation works on the day in the period field, which must be today for the open order
    // to be included.
    ASSERT_EQ(f->cxDatePeriodo->date(), QDate::currentDate());
    msgs.answers = {MsgResult::No};
    f->SpeedButton1Click();
    // The question comes first, and "Não" must leave the leftover 99 in place.
    EXPECT_EQ(insumos(aberta), antesAberta) << "\"Não\": nothing computed";
    msgs.clear();
    msgs.answers = {MsgResult::Yes};
    f->SpeedButton1Click();
    EXPECT_EQ(msgs.texts(), (QStringList{"Deseja gerar o Consumo Teórico?", "Consumo Teórico gerado com sucesso!"}));
    // The recalculation replaces the computed rows rather than adding to them: the text changes,
    // and the leftover material disappears.
    EXPECT_NE(insumos(aberta), antesAberta) << "the open order of the day follows its sheet again";
    EXPECT_FALSE(insumos(aberta).contains("3007:")) << "the input no longer in the sheet is gone";
    EXPECT_EQ(insumos(fechada), antesFechada) << "a closed order is left alone";
    EXPECT_EQ(insumos(amanha), antesAmanha) << "another day is left alone";
}

// ---------------------------------------------------------------- the demo, as a planner walks it

class EncerramentoDemoTest : public EncerramentoListaTest {
protected:
    // Initialised when the test object is built, before SetUp replaces the global settings, so
    // TearDown can put the earlier ones back.
    InstallationSettings anterior = InstallationSettings::get();

    // Documents go out on a connection of their own, opened from the
    // session's parameters.
    void SetUp() override {
        EncerramentoListaTest::SetUp();
        // Starts from default settings and fills in the role password and short timeouts, so a
        // receiver that does not answer holds a test up for seconds only.
        InstallationSettings s;
        s.rolePassword = test::ClusterSettings::get().rolePassword;
        s.webhookConnectTimeoutSeconds = 3;
        s.webhookTimeoutSeconds = 5;
        InstallationSettings::set(s);
        // The parameters are replaced while the database object is detached, and the existing
        // session is attached again afterwards.
        database.detach();
        database.setParams({QStringLiteral("LANGUAGE=1"), QStringLiteral("SERVER NAME=") + db.serverName(),
                            QStringLiteral("USER NAME=PLANEJADOR"),
                            QStringLiteral("PASSWORD=") + test::ClusterSettings::get().password("PLANEJADOR"),
                            QStringLiteral("DEFAULT COMPANY=1")});
        database.attach(session);
    }
    // The settings are global to the process, so they would otherwise carry over into later tests.
    void TearDown() override { InstallationSettings::set(anterior); }

    // Points the stored webhook address at a server on this machine. It has to run before the
    // first closing, when the document is sent.
    void receptorEm(const std::string& url) {
        db.admin()->exec("update norda_mat.integracao_api set url = :url, usuario = 'integrador', senha = 'x'"
                         " where upper(nome) = 'CALVETRAWEBHOOKS'",
                         {{"url", QString::fromStdString(url)}});
    }
    // Answers each request with HTTP 200 and status "OK", the reply of a receiver that accepts the
    // document.
    static test::LocalReceiver::Responder recebe() {
        return test::LocalReceiver::answer(200, R"({"status":"OK","message":"Recebido"})");
    }
    // A demo order of line 6 (closes whole orders) programmed today, released
    // and running, without inputs.
    long long ordemLinha6() const {
        // min() makes the choice repeatable when several orders qualify. When none does it gives
        // null, which becomes 0, and the callers stop on that with their check for an id above 0.
        return dbValue("select min(t.id_tabela_pcp) from norda_pcp.tabela_pcp t"
                       " where t.id_linha_producao = 6 and t.data_programacao = current_date and t.liberado = 1"
                       "   and t.situacao = 'A' and t.data_encerramento is null and t.data_finalizacao_consumo is null"
                       "   and not exists (select 1 from norda_pcp.item_tabela_pcp_insumo i"
                       "                    where i.id_tabela_pcp = t.id_tabela_pcp)")
            .toLongLong();
    }
    QString estado(long long id) const {
        // Reads as status, ended, closed: "A|f|f" is running, "C|t|f" ended, "C|t|t" ended and
        // closed. PostgreSQL writes the two comparisons as t and f.
        return dbValue("select concat_ws('|', situacao, data_encerramento is not null, data_fechamento is not null)"
                       "  from norda_pcp.tabela_pcp where id_tabela_pcp = :id",
                       {{"id", id}})
            .toString();
    }
    long long pendentes(long long id) const {
        // The log keeps the order number as text, hence the conversion. Only entries still marked
        // for resolving are counted.
        return dbValue("select count(*) from norda_mat.integracao_log where chave = :c and resolve_integracao = 1",
                       {{"c", QString::number(id)}})
            .toLongLong();
    }
    // The order form of `id` (located in the list) open while `acoes` run.
    void noFormulario(TF_ProgramacaoOrdemProducao& f, long long id, std::function<void()> acoes) {
        // Searches again first, so the order is located in fresh rows and not in those from before
        // the last change.
        f.B_LocalizaClick();
        ASSERT_TRUE(f.MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id)) << id;
        bool aberto = false;
        // The references to locals are sound because the handler runs inside B_AlteraClick below,
        // before this function returns.
        msgs.dialogs.push_back([&, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            // The actions run only if the dialog is the order form; if another one opens, `aberto`
            // stays false and the test fails.
            if (d == f.F_ProgramacaoOrdemProducaoDetalhe) {
                aberto = true;
                acoes();
            }
            // The actions may already have closed the form themselves.
            if (d->isVisible()) d->hide();
            return d->result();
        });
        f.B_AlteraClick();
        EXPECT_TRUE(aberto);
    }
};

TEST_F(EncerramentoDemoTest, ListEndsClosesAndReopensTheFormReactivates) {
    // The receiver listens from here to the end of the test and keeps its requests, so the counts
    // below are running totals.
    test::LocalReceiver receptor(recebe());
    receptorEm(receptor.url());
    const long long id = ordemLinha6();
    ASSERT_GT(id, 0) << "demo order";
    auto f = abreLista();
    selecionaLinha(*f, 6);

    marca(*f, id);
    msgs.answers = {MsgResult::Yes};
    respondeData(QDate());
    f->B_EncerrarClick();
    // The messages shown so far are printed on failure, since a refusal by the list would appear
    // there and not as an exception.
    EXPECT_EQ(estado(id), "C|t|f") << msgs.texts().join("; ").toStdString();

    // the close button follows the current order
    f->MainTable->setRecNo(linhaDa(*f, id));
    marca(*f, id);
    ASSERT_EQ(f->b_fechar->text(), "&Fechar");
    msgs.clear();
    msgs.answers = {MsgResult::Yes};
    f->b_fecharClick();
    EXPECT_EQ(estado(id), "C|t|t") << msgs.texts().join("; ").toStdString();
    // One request in all for ending and closing together.
    ASSERT_EQ(receptor.requests().size(), 1u) << "the order's document";

    // the industrialised view sets the caption on reloading, from its first
    // row: set here for the closed order
    f->MainTable->setRecNo(linhaDa(*f, id));
    f->setarCaptionBotaoFechar(f->b_fechar);
    marca(*f, id);
    ASSERT_EQ(f->b_fechar->text(), "&Reabrir");
    msgs.clear();
    msgs.answers = {MsgResult::Yes};
    // The same button now reopens: the closing date goes, while the order stays ended.
    f->b_fecharClick();
    EXPECT_EQ(estado(id), "C|t|f") << msgs.texts().join("; ").toStdString();
    EXPECT_EQ(receptor.requests().size(), 2u) << "the reopening is sent too";

    noFormulario(*f, id, [&] {
        auto* form = f->F_ProgramacaoOrdemProducaoDetalhe.get();
        ASSERT_EQ(form->b_EncerrarFechamento->text(), "&Reativar Produção");
        msgs.clear();
        form->b_EncerrarFechamentoClick();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join("; ").toStdString();
        EXPECT_EQ(form->b_EncerrarFechamento->text(), "&Encerrar Produção");
    });
    // Reactivating returns the order to the state in which ordemLinha6 found it: running, neither
    // ended nor closed.
    EXPECT_EQ(estado(id), "A|f|f");
}

TEST_F(EncerramentoDemoTest, FormEndsClosesReopensAndReactivatesThroughTheClosures) {
    // the demo's released order of line 5, which closes during production
    test::LocalReceiver receptor(recebe());
    receptorEm(receptor.url());
    // This order is found by its description; a missing one gives 0 and stops the test at the next
    // check.
    const long long id =
        dbValue("select id_tabela_pcp from norda_pcp.tabela_pcp where descricao = 'Presunto cozido - encerrar e"
                " fechar' and id_linha_producao = 5")
            .toLongLong();
    ASSERT_GT(id, 0) << "demo order";
    auto f = abreLista();
    selecionaLinha(*f, 5);
    noFormulario(*f, id, [&] {
        auto* form = f->F_ProgramacaoOrdemProducaoDetalhe.get();
        // "Finalizado" in the closures dialog ends the order on the day shown
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        // Queued from inside the order form's own handler, because the closures dialog opens on
        // top of the form while it is still showing.
        msgs.dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar*>(d);
            if (!dlg) return int(QDialog::Rejected);
            d->show();
            QApplication::processEvents();
            // "Finalizado" must be preselected: the test ends the order without choosing an
            // option.
            EXPECT_TRUE(dlg->rbFinalizado->isChecked());
            dlg->btnEncerrarClick();
            d->hide();
            return int(QDialog::Accepted);
        });
        form->b_EncerrarFechamentoClick();
        EXPECT_EQ(msgs.texts(), QStringList{"Deseja Encerrar a Ordem de Produção? "});
        // Read from the database while the form is still open, so the ending is stored at once and
        // does not wait for the form to be saved.
        EXPECT_EQ(estado(id), "C|t|f");
        EXPECT_EQ(form->b_EncerrarFechamento->text(), "&Reativar Produção");

        // closing and reopening work on that final closure
        ASSERT_EQ(form->B_Fechar->text(), "&Fechar");
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        form->B_FecharClick();
        EXPECT_EQ(msgs.texts(), QStringList{"Deseja Fechar a Ordem de Produção " + QString::number(id) + " ?"});
        // As from the list, closing sends one document, and the reopening below brings the total
        // to two.
        EXPECT_EQ(receptor.requests().size(), 1u);
        ASSERT_EQ(form->B_Fechar->text(), "&Reabrir");
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        form->B_FecharClick();
        EXPECT_EQ(msgs.texts(), QStringList{"Deseja Reabrir a Ordem de Produção " + QString::number(id) + " ?"});
        EXPECT_EQ(receptor.requests().size(), 2u);
        EXPECT_EQ(form->B_Fechar->text(), "&Fechar");

        // deleting the final closure reactivates the order
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        msgs.dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar*>(d);
            if (!dlg) return int(QDialog::Rejected);
            d->show();
            QApplication::processEvents();
            dlg->btnExcluirClick();
            d->hide();
            return int(QDialog::Accepted);
        });
        // The same button opened the closures dialog for ending. Now that the order is ended it
        // leads there again, this time to delete the closure.
        form->b_EncerrarFechamentoClick();
        EXPECT_EQ(msgs.texts(), QStringList{"Deseja Excluir o Encerramento?"});
        EXPECT_EQ(form->b_EncerrarFechamento->text(), "&Encerrar Produção");
    });
    EXPECT_EQ(estado(id), "A|f|f");
    // The closure row itself must be gone, as a remaining one would contradict an order that is
    // running again.
    EXPECT_EQ(dbValue("select count(*) from norda_pcp.tabela_pcp_encerramento where id_tabela_pcp = :id",
                      {{"id", id}})
                  .toLongLong(),
              0);
}

TEST_F(EncerramentoDemoTest, WithTheReceiverDownClosingIsRefusedAndNothingChanges) {
    // Stands for a receiver that is down: connecting to its port is refused. The object has to
    // live as long as the test, as the port is used again from the form.
    test::RefusingPort porta;
    receptorEm("http://127.0.0.1:" + std::to_string(porta.port()));
    const long long id = ordemLinha6();
    ASSERT_GT(id, 0) << "demo order";
    // The order is ended directly in the database, so closing is the first step in this test that
    // needs the receiver.
    db.admin()->exec("update norda_pcp.tabela_pcp set situacao = 'C', data_encerramento = current_date"
                     " where id_tabela_pcp = :id",
                     {{"id", id}});
    auto f = abreLista();
    selecionaLinha(*f, 6);
    // from the list
    f->MainTable->setRecNo(linhaDa(*f, id));
    marca(*f, id);
    msgs.answers = {MsgResult::Yes};
    f->b_fecharClick();
    // The question, then the communication error. The assertion guards the access to the second
    // message.
    ASSERT_EQ(msgs.shown.size(), 2);
    EXPECT_TRUE(msgs.shown[1].text.startsWith("Erro ao comunicar com o WebHooks \r")) << msgs.shown[1].text.toStdString();
    // Sending fails, so the closing date must not be stored: an order counts as closed only once
    // its document was accepted.
    EXPECT_EQ(estado(id), "C|t|f");
    // The log entry survives although the closing does not, so undoing the one must not undo the
    // other.
    EXPECT_EQ(pendentes(id), 1) << "the attempt stays open for resending";
    // and from the order form
    noFormulario(*f, id, [&] {
        auto* form = f->F_ProgramacaoOrdemProducaoDetalhe.get();
        ASSERT_EQ(form->B_Fechar->text(), "&Fechar");
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        form->B_FecharClick();
        ASSERT_EQ(msgs.shown.size(), 2);
        EXPECT_TRUE(msgs.shown[1].text.startsWith("Erro ao comunicar com o WebHooks \r"));
        // The caption still offers closing, so the form has not taken the failed attempt for a
        // success.
        EXPECT_EQ(form->B_Fechar->text(), "&Fechar");
    });
    EXPECT_EQ(estado(id), "C|t|f");
    // At least one, because the second attempt may add an entry or use the open one; the test
    // accepts both.
    EXPECT_GE(pendentes(id), 1);
}

}  // namespace
}  // namespace pp
