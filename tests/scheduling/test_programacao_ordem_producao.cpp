// The scheduling list on the demo plant: lines and views, new-order
// defaults, the header rules of every post, the commands a mother row
// disables, and moving a planner card.
#include <QApplication>

#include "framework/comandos.h"
#include <QDateEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "core/dataset.h"
#include "core/erro_servidor_messages.h"
#include "core/field.h"
#include "core/update_sql.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "platform/db_error.h"
#include "platform/transaction.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/week_planner.h"
#include "scheduling/lista_fixture.h"

namespace pp {
namespace {

using test::ListaOrdensFixture;

// Asks the tab bar and not the page: a page that is not the current one is hidden even though its
// tab is shown.
bool abaVisivel(TF_ProgramacaoOrdemProducao& f, QWidget* aba) {
    return f.PageControl1->isTabVisible(f.PageControl1->indexOf(aba));
}

// The helpers drive the list as a user would, while ordens and the direct queries look at the
// database. Tests compare the two, so a change that shows on screen but was not stored, or the
// reverse, is noticed.
class ListaOrdensTest : public ListaOrdensFixture {
protected:
    // Saves the new order the list opens the order form for, with the values
    // `preenche` writes; returns what Grava threw (nothing: saved).
    std::exception_ptr gravaNovaOrdem(TF_ProgramacaoOrdemProducao& f, std::function<void(Dataset&)> preenche) {
        // Filled by the handler while the click below is still running, so it is complete when the
        // function returns. An empty pointer means the save went through.
        std::exception_ptr falha;
        // The handler has to be in place before the button is clicked, because the form opens
        // during the click.
        quandoAbrir([&](QDialog* d) {
            auto* detalhe = qobject_cast<TF_ProgramacaoOrdemProducaoDetalhe*>(d);
            ASSERT_NE(detalhe, nullptr);
            ASSERT_EQ(f.MainTable->state(), DatasetState::Insert);
            preenche(*f.MainTable);
            // The exception is caught inside the handler because Qt does not support exceptions
            // passing through its signal and event code; the test rethrows it later to check its
            // type.
            try {
                detalhe->Grava();
            } catch (...) {
                falha = std::current_exception();
            }
        });
        f.B_Novo->click();
        return falha;
    }
    // The planner's view (company 1 opens on its generic orders).
    static void programadas(TF_ProgramacaoOrdemProducao& f) {
        // Choosing the tab also switches the list's TIPO parameter. The check makes sure of it
        // before a test relies on programmed orders being loaded.
        f.PageControl1->setCurrentWidget(f.TabProgramada);
        ASSERT_EQ(f.MainTable->param("TIPO").toString(), "P");
    }
    // Counts the orders of all lines and companies, so a row stored by mistake on another line is
    // noticed as well.
    long long ordens() const { return dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp").toLongLong(); }
    // Puts an order of a non-industrialised line on the planner's base date
    // and opens the list on its line, on that order.
    std::unique_ptr<TF_ProgramacaoOrdemProducao> abreNaOrdem(long long id) {
        // The date is changed before the list opens, because the list shows what it read at that
        // moment. Today lies inside the planner's window, so the order is sure to have a card.
        db.admin()->exec(
            "UPDATE norda_pcp.tabela_pcp SET data_programacao = current_date"
            " WHERE id_tabela_pcp = :id",
            {{"id", id}});
        auto f = abreLista();
        selecionaLinha(*f, dbValue("SELECT id_linha_producao FROM norda_pcp.tabela_pcp"
                                   " WHERE id_tabela_pcp = :id",
                                   {{"id", id}})
                               .toLongLong());
        programadas(*f);
        // TABELA_MAE = 0 keeps the search on the order when a mother row has the same number. The
        // list is left standing on this row, and callers go on from there with recNo or edit.
        EXPECT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {id, 0}));
        return f;
    }
};

TEST_F(ListaOrdensTest, OpensOnTheSessionCompanysFirstLineWithLiveWeeks) {
    auto f = abreLista();
    EXPECT_EQ(f->objectName(), "F_ProgramacaoOrdemProducao");
    EXPECT_EQ(f->windowTitle(), "Programação de Produção");
    ASSERT_GT(f->DBLookupComboBox1->count(), 0);
    EXPECT_EQ(f->Q_Empresa->value("CODIGO_EMPRESA").toLongLong(), 1);
    EXPECT_EQ(f->DBLookupComboBox1->currentText(), f->Q_Empresa->value("DESCRICAO").toString());
    // Inactive lines are never offered.
    EXPECT_LT(f->Q_Empresa->findRow("ID_LINHA_PRODUCAO", {9}), 0);

    // A deboning line: programmed orders on the planner, the window around
    // the base date.
    selecionaLinha(*f, 1);
    EXPECT_TRUE(abaVisivel(*f, f->TabProgramada));
    EXPECT_FALSE(abaVisivel(*f, f->TabIndustrializados));
    EXPECT_TRUE(f->B_Encerrar->isHidden());
    EXPECT_TRUE(f->b_fechar->isHidden());
    // The planner holds both orders and mother rows, so the expected number is the sum of both
    // tables over one month on either side of today. It is compared with the rows loaded and with
    // the cards drawn.
    const long long esperadas = dbValue(
                                    "SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 1"
                                    " AND data_programacao BETWEEN current_date - interval '1 month'"
                                    " AND current_date + interval '1 month'")
                                    .toLongLong() +
                                dbValue(
                                    "SELECT count(*) FROM norda_pcp.tabela_pcp_mae WHERE id_linha_producao = 1"
                                    " AND data_programacao BETWEEN current_date - interval '1 month'"
                                    " AND current_date + interval '1 month'")
                                    .toLongLong();
    ASSERT_GT(esperadas, 0) << "the demo plant programs orders around today";
    f->PageControl1->setCurrentWidget(f->TabProgramada);
    EXPECT_EQ(f->MainTable->recordCount(), esperadas);
    EXPECT_EQ(f->DBPlanner2->cartoes(), esperadas);
    // The first column in view must show the date in the period field; the window itself also
    // holds earlier days, reached by scrolling.
    EXPECT_EQ(f->DBPlanner2->diaDaColuna(f->DBPlanner2->primeiraColunaVisivel()), f->cxDatePeriodo->date());

    // An industrialised line: its grid, the ending and closing buttons.
    selecionaLinha(*f, 5);
    // The two views exclude each other: an industrialised line swaps the planner's tab for its
    // grid and brings back the two buttons hidden on the deboning line.
    EXPECT_TRUE(abaVisivel(*f, f->TabIndustrializados));
    EXPECT_FALSE(abaVisivel(*f, f->TabProgramada));
    EXPECT_FALSE(f->B_Encerrar->isHidden());
    EXPECT_FALSE(f->b_fechar->isHidden());
    EXPECT_FALSE(f->DBPlanner2->ativo());
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

TEST_F(ListaOrdensTest, StartUpRunsTheListStatementOnce) {
    // Opening the module costs one run of the list's statement, whatever view
    // the first line opens on (planner or industrialised grid).
    auto f = std::make_unique<TF_ProgramacaoOrdemProducao>();
    // The window is built here and not through abreLista, so that the counter is attached before
    // show; an opening that had already happened would be missed.
    int aberturas = 0;
    f->MainTable->afterOpen += [&aberturas](Dataset&) { ++aberturas; };
    f->show();
    // Lets work that was queued during show run as well, so a second opening put off to the event
    // loop would also be counted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    EXPECT_TRUE(f->MainTable->active());
    EXPECT_EQ(aberturas, 1);
}

TEST_F(ListaOrdensTest, UserWithoutLinesSeesNoLineAndANewOrderFailsOnTheLineCheck) {
    // The read-only user may insert here, so that the line rule is what refuses.
    db.admin()->exec("DELETE FROM norda.direito_tela WHERE usuario = 'CONSULTA'");
    // The new session starts after the rights rows are gone, so it cannot have read the old ones.
    conecta("CONSULTA");
    auto f = abreLista();
    EXPECT_EQ(f->DBLookupComboBox1->count(), 0);
    EXPECT_TRUE(f->Q_Empresa->isEmpty());
    EXPECT_TRUE(f->MainTable->isEmpty());

    const long long antes = ordens();
    const auto falha = gravaNovaOrdem(*f, [](Dataset& t) {
        // With no line to stand on, the new order starts with an empty line; family and
        // description are filled so that the line rule is the one that refuses.
        EXPECT_TRUE(t.value("ID_LINHA_PRODUCAO").isNull());
        t.setValue("CODIGO_FAMILIA", 100);
        t.setValue("DESCRICAO", "Sem linha");
    });
    ASSERT_TRUE(falha);
    // EAbort tells the caller to stop without a message of its own; the text was shown before it
    // was thrown, which is why exactly one message is expected.
    EXPECT_THROW(std::rethrow_exception(falha), EAbort);
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text.toStdString(), "ATENÇÃO: A linha de produção informada está desativada !");
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(ordens(), antes);
}

TEST_F(ListaOrdensTest, NewOrdersTakeTheLineDefaultsPriorityAndOriginByProcess) {
    struct Caso {
        const char* tipo;
        const char* origem;
        const char* processo;
    };
    // The process type and the origin are different codes: type D gives origin P, while M and E
    // keep their letter.
    const Caso casos[] = {{"D", "P", "Desossa"}, {"M", "M", "Miúdos"}, {"E", "E", "Embutidos"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Each case gets a line of its own without orders, so priorities start at 1 and the
        // planner ends with exactly the two cards added here.
        const long long linha = novaLinha(c.tipo);
        auto f = abreLista();
        selecionaLinha(*f, linha);
        programadas(*f);
        QVariant id;
        // Two orders are needed to see the priority grow: the first takes 1 on an empty line, the
        // second 1 + 1 = 2.
        for (int n = 1; n <= 2; ++n) {
            const auto falha = gravaNovaOrdem(*f, [&](Dataset& t) {
                EXPECT_EQ(t.value("ID_LINHA_PRODUCAO").toLongLong(), linha);
                EXPECT_EQ(t.value("SITUACAO").toString(), "A");
                EXPECT_EQ(t.value("OPERACAO").toString(), "P");
                EXPECT_EQ(t.value("LIBERADO").toLongLong(), 0);
                // The date field carries a time, and a new order must get midnight of the period's
                // date, not the moment it was created.
                EXPECT_EQ(t.value("DATA_PROGRAMACAO").toDateTime(), QDateTime(f->cxDatePeriodo->date(), QTime(0, 0)));
                EXPECT_EQ(t.value("PRIORIDADE").toLongLong(), n) << "1 + the line's highest";
                t.setValue("CODIGO_FAMILIA", 100);
                t.setValue("DESCRICAO", QString("Nova %1").arg(n));
                // Overwritten on each pass, so after the loop it holds the second order; that is
                // why the queries below expect priority 2 and the text "Nova 2".
                id = t.value("ID_TABELA_PCP");
            });
            // A failed save stops the test here, before the later checks would run against an
            // order that was never stored.
            ASSERT_FALSE(falha);
            ASSERT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
        }
        const auto r = db.admin()->exec(
            "SELECT origem, prioridade, id_familia, codigo_empresa, situacao"
            "  FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id",
            {{"id", id}});
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.value(0, 0).toString(), c.origem);
        EXPECT_EQ(r.value(0, 1).toLongLong(), 2);
        EXPECT_EQ(r.value(0, 2).toLongLong(), 1) << "family 100 looked up";
        EXPECT_EQ(r.value(0, 3).toLongLong(), 1);
        // The reload shows the new orders on the planner with their card text.
        ASSERT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {id, 0}));
        EXPECT_EQ(f->MainTable->value("NUMERO_DESCRICAO_OP").toString(),
                  QString("OP: %1\nProcesso: %2\n\nNova 2").arg(id.toLongLong()).arg(c.processo));
        EXPECT_EQ(f->DBPlanner2->cartoes(), 2);
    }
}

TEST_F(ListaOrdensTest, HeaderRulesRefuseWithTheirMessagesAndStoreNothing) {
    // Orders the cases work on: one of the hanging-carcass line, one with
    // slaughter batches on its raw material, one plain deboning order.
    auto a = db.admin();
    // The family must be present beforehand, so that clearing it in the case below is a real
    // change.
    const long long tendal = a->scalar(
                                  "SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp"
                                  " WHERE id_linha_producao = 3 AND id_familia IS NOT NULL")
                                 .toLongLong();
    const long long comLote =
        a->scalar(
             "SELECT min(op.id_tabela_pcp) FROM norda_pcp.ordem_producao op"
             "  JOIN norda_pcp.ordem_producao_lote l ON l.id_ordem_producao = op.id_ordem_producao"
             "  JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp"
             " WHERE t.origem <> 'I'")
            .toLongLong();
    // The flag is switched on first; the case then switches it off, which is the change the rule
    // refuses while batches exist.
    a->exec("UPDATE norda_pcp.tabela_pcp SET lote_abate_etiqueta = 1 WHERE id_tabela_pcp = :id", {{"id", comLote}});
    const long long desossa = a->scalar(
                                   "SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp"
                                   " WHERE id_linha_producao = 1 AND id_recepcao_produto IS NULL")
                                  .toLongLong();
    // Company 2 receives the goods while the order belongs to a line of company 1, so the
    // reception exists but does not match.
    const long long recepcaoOutraEmpresa =
        a->scalar(
             "INSERT INTO norda_ven.recepcao_produto (codigo_empresa, id_entidade, data_recepcao)"
             " SELECT 2, min(id_entidade), localtimestamp(0) FROM norda_ven.entidade"
             " RETURNING id_recepcao_produto")
            .toLongLong();
    // min over no rows is null and reads as 0, so these checks stop the test when the demo data
    // lacks an order a case needs.
    ASSERT_GT(tendal, 0);
    ASSERT_GT(comLote, 0);
    ASSERT_GT(desossa, 0);
    ASSERT_GT(recepcaoOutraEmpresa, 0);

    struct Caso {
        const char* nome;
        long long ordem;  // 0: a new order
        long long linha;  // line to open the list on for a new order
        // Shows the order form while the row is posted. The first case needs it, because there the
        // missing family is refused with the form in use.
        bool formularioVisivel;
        std::function<void(Dataset&)> altera;
        QString mensagem;
        MsgIcon icone;
    };
    const QString semFamilia = "ATENÇÃO: É necessário informar a família !";
    // Each case breaks one rule and fills what the other rules ask for, since exactly one message
    // is expected. The inactive line, for example, gets family 100 so that the family rule has
    // nothing to refuse.
    const QList<Caso> casos = {
        {"family missing on a new order in the order form", 0, 1, true,
         [](Dataset& t) { t.setValue("DESCRICAO", "x"); }, semFamilia, MsgIcon::Error},
        {"hanging-carcass order without family", tendal, 0, false,
         [](Dataset& t) { t.setValue("CODIGO_FAMILIA", QVariant()); }, semFamilia, MsgIcon::Error},
        {"inactive line", 0, 1, false,
         [](Dataset& t) {
             t.setValue("CODIGO_FAMILIA", 100);
             t.setValue("ID_LINHA_PRODUCAO", 9);
         },
         "ATENÇÃO: A linha de produção informada está desativada !", MsgIcon::Error},
        {"no programming date where generic orders are not used", 0, 7, false,
         [](Dataset& t) {
             // The new order gets its date by default, so it must be cleared to reach the rule.
             t.setValue("CODIGO_FAMILIA", 100);
             t.setValue("DATA_PROGRAMACAO", QVariant());
         },
         "ATENÇÃO: É necessário informar a data de programação !", MsgIcon::Error},
        {"batch on labels switched off with batches given", comLote, 0, false,
         [](Dataset& t) { t.setValue("LOTE_ABATE_ETIQUETA", 0); },
         "Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas produzidas\", "
         "existem Lotes de Abate informados na aba \"Pesagem Matéria-Prima\"",
         MsgIcon::Warning},
        {"reception of another company", desossa, 0, false,
         [&](Dataset& t) { t.setValue("ID_RECEPCAO_PRODUTO", recepcaoOutraEmpresa); },
         "Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!", MsgIcon::Warning},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        msgs.clear();
        std::unique_ptr<TF_ProgramacaoOrdemProducao> f;
        // An existing order is opened on its own line and today's date; a new one only needs the
        // list to stand on the right line.
        if (c.ordem) {
            f = abreNaOrdem(c.ordem);
        } else {
            f = abreLista();
            selecionaLinha(*f, c.linha);
        }
        ASSERT_TRUE(msgs.shown.isEmpty());
        const long long antes = ordens();
        // The whole row is kept as text, so a change in any column shows up. For a new order the
        // number 0 matches no row, and both readings are equally empty.
        const QVariant antesLinha = dbValue(
            "SELECT row_to_json(t)::text FROM norda_pcp.tabela_pcp t WHERE id_tabela_pcp = :id", {{"id", c.ordem}});
        if (c.formularioVisivel) f->F_ProgramacaoOrdemProducaoDetalhe->show();
        Dataset& t = *f->MainTable;
        if (c.ordem)
            t.edit();
        else
            t.insert();
        c.altera(t);
        // Taken after the change and before the post: Edit for an existing order, Insert for a new
        // one. A refused post must leave the row in that state, so the user can correct it.
        const DatasetState estado = t.state();
        EXPECT_THROW(t.post(), EAbort);
        // The form is hidden again before the checks, since a failed ASSERT below would leave the
        // loop.
        f->F_ProgramacaoOrdemProducaoDetalhe->hide();
        ASSERT_EQ(msgs.shown.size(), 1) << msgs.texts().join("; ").toStdString();
        EXPECT_EQ(msgs.shown[0].text.toStdString(), c.mensagem.toStdString());
        EXPECT_EQ(msgs.shown[0].icon, c.icone);
        EXPECT_EQ(t.state(), estado) << "the row stays being edited";
        // Drops the row still being edited before the list of this case is destroyed.
        t.cancel();
        EXPECT_EQ(ordens(), antes);
        EXPECT_EQ(dbValue("SELECT row_to_json(t)::text FROM norda_pcp.tabela_pcp t"
                          " WHERE id_tabela_pcp = :id",
                          {{"id", c.ordem}}),
                  antesLinha);
    }
    // The batch rule puts the flag back on before it aborts.
    msgs.clear();
    // A fresh list is opened because the one in the loop was destroyed with its case.
    auto f = abreNaOrdem(comLote);
    f->MainTable->edit();
    f->MainTable->setValue("LOTE_ABATE_ETIQUETA", 0);
    EXPECT_THROW(f->MainTable->post(), EAbort);
    // The refused 0 does not stay in the row being edited: the value is 1 again although nothing
    // was cancelled here.
    EXPECT_EQ(f->MainTable->value("LOTE_ABATE_ETIQUETA").toLongLong(), 1);
}

TEST_F(ListaOrdensTest, HeaderPostFillsTheDerivedColumnsAndTheReception) {
    const long long recepcao = dbValue(
                                   "SELECT min(id_recepcao_produto) FROM norda_ven.recepcao_produto"
                                   " WHERE codigo_empresa = 1")
                                   .toLongLong();
    const long long id = dbValue(
                             "SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp"
                             " WHERE id_linha_producao = 2")
                             .toLongLong();
    ASSERT_GT(recepcao, 0);
    auto f = abreNaOrdem(id);
    Dataset& t = *f->MainTable;
    // The line's type alone decides the origin and the process name; the test sets only the
    // reception and the description and expects the other columns to be filled by the post.
    t.edit();
    t.setValue("ID_RECEPCAO_PRODUTO", recepcao);
    t.setValue("DESCRICAO", "Miúdos do dia");
    t.post();
    EXPECT_EQ(t.value("ORIGEM").toString(), "M");
    EXPECT_EQ(t.value("DESC_TIPO_PROCESSO").toString(), "Miúdos");
    // The card text is built from the new description, so it changes with the post and does not
    // wait for a reload.
    EXPECT_EQ(t.value("NUMERO_DESCRICAO_OP").toString(), QString("OP: %1\nProcesso: Miúdos\n\nMiúdos do dia").arg(id));
    // The supplier's name is not typed in: it comes from the entity of the chosen reception, which
    // the query looks up on its own for comparison.
    EXPECT_EQ(t.value("NOME_FORNECEDOR").toString(),
              dbValue("SELECT e.nome FROM norda_ven.recepcao_produto r JOIN norda_ven.entidade e"
                      " ON e.id_entidade = r.id_entidade WHERE r.id_recepcao_produto = :r",
                      {{"r", recepcao}})
                  .toString());
    // post only changes the list's own copy. applyUpdates writes it to the database and
    // commitUpdates then clears the pending changes, so the stored column is read after both.
    t.applyUpdates();
    t.commitUpdates();
    EXPECT_EQ(dbValue("SELECT id_recepcao_produto FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}})
                  .toLongLong(),
              recepcao);
}

TEST_F(ListaOrdensTest, MotherRowDisablesCopyPrintInputsEndCloseAndRelease) {
    db.admin()->exec(
        "INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao,"
        " id_linha_producao, data_programacao, id_familia)"
        " VALUES (nextval('norda_pcp.sq_tabela_pcp_mae'), 1, 'Mãe do dia', 1, current_date, 1)");
    auto f = abreLista();
    selecionaLinha(*f, 1);
    programadas(*f);
    Dataset& t = *f->MainTable;
    const int mae = t.findRow("TABELA_MAE", {1});
    ASSERT_GE(mae, 0);
    const QList<QToolButton*> botoes = {f->b_copiar,   f->B_Print,  f->B_Insumos,
                                        f->B_Encerrar, f->b_fechar, f->btnLiberarOP};
    // Moving the current record is enough to change the buttons; no click or reload is needed.
    t.setRecNo(mae);
    EXPECT_TRUE(t.value("NUMERO_DESCRICAO_OP").toString().startsWith("OP Mãe: "));
    for (QToolButton* b : botoes) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // A mother card does not move.
    EXPECT_GE(f->DBPlanner2->colunaDaLinha(mae), 0);
    const int ordem = t.findRow("TABELA_MAE", {0});
    ASSERT_GE(ordem, 0);
    t.setRecNo(ordem);
    // On an order they are enabled as soon as their commands are built.
    for (QToolButton* b : botoes) EXPECT_EQ(b->isEnabled(), temHandler(b)) << b->objectName().toStdString();
}

TEST_F(ListaOrdensTest, GenericTabFollowsTheCompanyAndListsOrdersWithoutDate) {
    // Company 1 uses generic orders: the tab is shown (the window opens on
    // the planner) and lists the line's generic orders of the chosen
    // situation.
    auto a = db.admin();
    // The order has no programming date, which makes it generic. Its 'P' is the situation for
    // paused and has nothing to do with the 'P' that TIPO uses for programmed orders.
    const long long generica =
        a->scalar(
             "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem,"
             " descricao, id_linha_producao, id_familia) VALUES (nextval('norda_pcp.sq_tabela_pcp'), 1, 'P', 1,"
             " 'P', 'Genérica em pausa', 1, 1) RETURNING id_tabela_pcp")
            .toLongLong();
    {
        auto f = abreLista();
        selecionaLinha(*f, 1);
        EXPECT_TRUE(abaVisivel(*f, f->TabGenerica));
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabProgramada);
        EXPECT_EQ(f->MainTable->param("TIPO").toString(), "P");
        f->PageControl1->setCurrentWidget(f->TabGenerica);
        EXPECT_EQ(f->MainTable->param("TIPO").toString(), "G");
        // Choosing another situation reads the list again, and it must stay on generic orders and
        // on this tab, not fall back to the planner.
        f->rbPausa->setChecked(true);
        EXPECT_EQ(f->MainTable->param("TIPO").toString(), "G");
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabGenerica);
        EXPECT_GE(f->MainTable->findRow("ID_TABELA_PCP;TABELA_MAE", {generica, 0}), 0);
        // Mother rows are left out of the check; the orders must be both undated and in the
        // situation just chosen.
        for (int r = 0; r < f->MainTable->recordCount(); ++r)
            if (f->MainTable->valueAt(r, "TABELA_MAE").toLongLong() == 0) {
                EXPECT_TRUE(f->MainTable->valueAt(r, "DATA_PROGRAMACAO").isNull());
                EXPECT_EQ(f->MainTable->valueAt(r, "SITUACAO").toString(), "P");
            }
        // The planner's tab shows programmed orders again.
        f->PageControl1->setCurrentWidget(f->TabProgramada);
        EXPECT_EQ(f->MainTable->param("TIPO").toString(), "P");
        // Without a date the order has no place on the planner, so it must be gone from the
        // programmed view.
        EXPECT_LT(f->MainTable->findRow("ID_TABELA_PCP;TABELA_MAE", {generica, 0}), 0);
    }
    // Company 2 does not: the tab is hidden and an order needs its date.
    conecta("PLANEJADOR", 2);
    auto f = abreLista();
    EXPECT_EQ(f->Q_Empresa->value("CODIGO_EMPRESA").toLongLong(), 2);
    EXPECT_FALSE(abaVisivel(*f, f->TabGenerica));
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabProgramada);
    // Removes the messages collected so far, since the comparison below is against the complete
    // text of all messages.
    msgs.clear();
    const auto falha = gravaNovaOrdem(*f, [](Dataset& t) {
        t.setValue("CODIGO_FAMILIA", 100);
        // The new order starts with the period's date, so it must be cleared to show that company
        // 2 insists on one.
        t.setValue("DATA_PROGRAMACAO", QVariant());
    });
    ASSERT_TRUE(falha);
    EXPECT_EQ(msgs.texts().join("|").toStdString(), "ATENÇÃO: É necessário informar a data de programação !");
}

TEST_F(ListaOrdensTest, CardDraggedToAnotherDayIsStoredAtOnce) {
    // An order with a family and without a reception passes the header rules, so a failure here
    // points to the move and not to the data.
    const long long id = dbValue(
                             "SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp"
                             " WHERE id_linha_producao = 1 AND id_familia IS NOT NULL"
                             "   AND id_recepcao_produto IS NULL")
                             .toLongLong();
    auto f = abreNaOrdem(id);
    // The window gets a fixed size and its pending layout is carried out first, because the
    // positions below are taken from cards and cells as they are drawn.
    f->resize(1400, 800);
    QApplication::processEvents();
    TWeekPlanner& p = *f->DBPlanner2;
    const int row = f->MainTable->recNo();
    const QRect cartao = p.retanguloCartao(row);
    ASSERT_FALSE(cartao.isEmpty());
    // The target lies two columns to the right in the card's own position, so only the day
    // changes. The day is read from the planner before the drag and compared with the stored date
    // afterwards.
    const int alvo = p.colunaDaLinha(row) + 2;
    const QDate novoDia = p.diaDaColuna(alvo);
    const QPoint destino = p.retanguloCelula(alvo, p.posicaoDaLinha(row)).center();

    QWidget* vp = p.viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, cartao.center());
    // A drag needs a first movement before it starts; these 20 pixels stay apart from the jump to
    // the target, so the start of the drag and the travel are separate events.
    const QPoint inicio = cartao.center() + QPoint(20, 0);
    // The event is built by hand so that it carries the left button as held down. The button that
    // caused it is none, as is usual for a movement.
    QMouseEvent arrasta(QEvent::MouseMove, inicio, vp->mapToGlobal(inicio), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
    // sendEvent delivers the event at once, so press, moves and release arrive in this order
    // without the event loop running in between.
    QApplication::sendEvent(vp, &arrasta);
    QMouseEvent move(QEvent::MouseMove, destino, vp->mapToGlobal(destino), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, destino);

    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    // The drop stores midnight of the new day. No button is pressed to save, so the date must
    // already be in the database when the release returns.
    EXPECT_EQ(dbValue("SELECT data_programacao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}})
                  .toDateTime(),
              QDateTime(novoDia, QTime(0, 0)));
    // Three things must hold together after the drop: no change waits in the list, no transaction
    // is left open, and the card stands in its new column.
    EXPECT_FALSE(f->MainTable->updatesPending());
    EXPECT_FALSE(session->inTransaction()) << "committed";
    EXPECT_EQ(p.colunaDaLinha(row), alvo);

    // A user who may not change orders cannot move them.
    db.admin()->exec(
        "INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
        " VALUES ('PLANEJADOR', '7173', 0, 1, 0)");
    // Opening again puts the order back on today's date and gives a window that starts after the
    // rights were changed.
    auto g = abreNaOrdem(id);
    g->resize(1400, 800);
    QApplication::processEvents();
    TWeekPlanner& q = *g->DBPlanner2;
    const int r2 = g->MainTable->recNo();
    const QPoint origem = q.retanguloCartao(r2).center();
    const QPoint longe = q.retanguloCelula(q.colunaDaLinha(r2) + 1, q.posicaoDaLinha(r2)).center();
    QTest::mousePress(q.viewport(), Qt::LeftButton, {}, origem);
    // The same gesture as before, one column to the right. The date must still be today's, the one
    // abreNaOrdem had just written.
    QMouseEvent move2(QEvent::MouseMove, longe, q.viewport()->mapToGlobal(longe), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(q.viewport(), &move2);
    QTest::mouseRelease(q.viewport(), Qt::LeftButton, {}, longe);
    EXPECT_EQ(dbValue("SELECT data_programacao::date FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}})
                  .toDate(),
              QDate::currentDate());
}

TEST_F(ListaOrdensTest, MovingAMotherRowNeverWritesAnOrder) {
    // A mother row shares its number with an ordinary order: the header's
    // update statements must not reach that order.
    auto a = db.admin();
    // The number must not yet belong to a mother row, since one is inserted with exactly this
    // number below.
    const long long id = a->scalar(
                              "SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp"
                              " WHERE id_linha_producao = 1 AND id_tabela_pcp NOT IN"
                              " (SELECT id_tabela_pcp_mae FROM norda_pcp.tabela_pcp_mae)")
                             .toLongLong();
    a->exec(
        "INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao,"
        " id_linha_producao, data_programacao, id_familia)"
        " VALUES (:id, 1, 'Mãe', 1, current_date, 1)",
        {{"id", id}});
    auto f = abreLista();
    selecionaLinha(*f, 1);
    const QVariant antes = dbValue(
        "SELECT row_to_json(t)::text FROM norda_pcp.tabela_pcp t"
        " WHERE id_tabela_pcp = :id",
        {{"id", id}});
    // The value 1 picks the mother row of the pair; a search by number alone could stop at the
    // order.
    ASSERT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {id, 1}));
    f->MainTable->edit();
    f->MainTable->setValue("DESCRICAO", "sobrescrita");
    f->MainTable->setValue("CODIGO_FAMILIA", 100);
    // The post succeeds, as it only touches the list's copy. The refusal comes when the update is
    // applied, before the order with the same number could be overwritten.
    f->MainTable->post();
    EXPECT_THROW(f->MainTable->applyUpdates(), AppError);
    // The complete row is compared, so neither the description nor the family set on the mother
    // row may have reached the order.
    EXPECT_EQ(dbValue("SELECT row_to_json(t)::text FROM norda_pcp.tabela_pcp t"
                      " WHERE id_tabela_pcp = :id",
                      {{"id", id}}),
              antes);
}

}  // namespace
}  // namespace pp

namespace pp {
namespace {

TEST_F(ListaOrdensTest, RefusedMoveLeavesTheOrderWhereItWas) {
    // A hanging-carcass order without family cannot be saved: the move is
    // refused with the header rule's message and nothing changes.
    const long long id = dbValue(
                             "SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp"
                             " WHERE id_linha_producao = 3")
                             .toLongLong();
    // The family is removed directly in the database, which no header rule watches, to get an
    // order that cannot be saved.
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET id_familia = NULL WHERE id_tabela_pcp = :id", {{"id", id}});
    auto f = abreNaOrdem(id);
    const int row = f->MainTable->recNo();
    const int coluna = f->DBPlanner2->colunaDaLinha(row);
    ASSERT_GE(coluna, 0);
    // The planner's move handler is called directly, without mouse events, so that its exception
    // reaches the test.
    EXPECT_THROW(f->DBPlanner2ItemMove(row, f->DBPlanner2->diaDaColuna(coluna + 1)), EAbort);
    EXPECT_EQ(msgs.texts().join("|").toStdString(), "ATENÇÃO: É necessário informar a família !");
    // The refused move must be undone completely: no row being edited, no pending change, no open
    // transaction, and the card in its old column. Otherwise the next save would carry the new
    // date along.
    EXPECT_FALSE(f->MainTable->editing());
    EXPECT_FALSE(f->MainTable->updatesPending());
    EXPECT_FALSE(session->inTransaction());
    EXPECT_EQ(f->DBPlanner2->colunaDaLinha(row), coluna);
    EXPECT_EQ(dbValue("SELECT data_programacao::date FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}})
                  .toDate(),
              QDate::currentDate());
}

TEST_F(ListaOrdensTest, DeletingAMotherAsksAndReleasesItsOrders) {
    auto a = db.admin();
    // The mother row is dated today so that it falls inside the window the list loads.
    const long long mae =
        a->scalar(
             "INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao,"
             " id_linha_producao, data_programacao, id_familia)"
             " VALUES (nextval('norda_pcp.sq_tabela_pcp_mae'), 1, 'Mãe a excluir', 1, current_date, 1)"
             " RETURNING id_tabela_pcp_mae")
            .toLongLong();
    const long long filha = a->scalar(
                                 "SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp"
                                 " WHERE id_linha_producao = 1")
                                .toLongLong();
    // Ties one order to the mother row before the list opens; the deletion must later cut this
    // link and keep the order.
    a->exec("UPDATE norda_pcp.tabela_pcp SET id_tabela_pcp_mae = :m WHERE id_tabela_pcp = :id",
            {{"m", mae}, {"id", filha}});
    auto f = abreLista();
    selecionaLinha(*f, 1);
    ASSERT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {mae, 1}));

    // The queued answer is given to the next question. With No the row must still be there, so the
    // second half of the test can delete the same one.
    msgs.answers = {MsgResult::No};
    f->B_Exclui->click();
    EXPECT_EQ(msgs.texts().join("|").toStdString(), QString("Deseja excluir a OP Mãe %1?").arg(mae).toStdString());
    EXPECT_EQ(dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp_mae WHERE id_tabela_pcp_mae = :m", {{"m", mae}})
                  .toLongLong(),
              1);

    msgs.answers = {MsgResult::Yes};
    // The list is placed on the mother row again, because the delete command works on the current
    // row.
    ASSERT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {mae, 1}));
    f->B_Exclui->click();
    EXPECT_EQ(dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp_mae WHERE id_tabela_pcp_mae = :m", {{"m", mae}})
                  .toLongLong(),
              0);
    // The order survives with an empty link; only the mother row is gone.
    EXPECT_TRUE(dbValue("SELECT id_tabela_pcp_mae FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", filha}})
                    .isNull());
    EXPECT_LT(f->MainTable->findRow("ID_TABELA_PCP;TABELA_MAE", {mae, 1}), 0) << "reloaded";
    EXPECT_FALSE(session->inTransaction());
}

TEST_F(ListaOrdensTest, TwoPlannersOnOneOrderNeverOverwriteEachOtherSilently) {
    // An open order, situation A, is needed for the other planner to end it. Family and no
    // reception keep the header rules from refusing the move.
    const long long id = dbValue(
                             "SELECT min(id_tabela_pcp) FROM norda_pcp.tabela_pcp"
                             " WHERE id_linha_producao = 1 AND situacao = 'A' AND id_familia IS NOT NULL"
                             "   AND id_recepcao_produto IS NULL")
                             .toLongLong();
    auto f = abreNaOrdem(id);
    const int row = f->MainTable->recNo();
    // another planner ends the order after this list read it
    auto outro = db.connect("SUPERVISOR");
    outro->exec(
        "UPDATE norda_pcp.tabela_pcp SET situacao = 'C', data_encerramento = localtimestamp(0)"
        " WHERE id_tabela_pcp = :id",
        {{"id", id}});

    // a card moved on the planner writes its date only: the ending stands
    const QDate dia = f->DBPlanner2->diaDaColuna(f->DBPlanner2->colunaDaLinha(row) + 1);
    // The list still holds situation A from its first reading. Had the move written that too, the
    // order would be open again; the two checks after it expect the new date and C side by side.
    f->DBPlanner2ItemMove(row, dia);
    EXPECT_EQ(dbValue("SELECT data_programacao::date FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}})
                  .toDate(),
              dia);
    EXPECT_EQ(dbValue("SELECT situacao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}}).toString(),
              "C");

    // a header saved from what the list read before the ending is refused
    ASSERT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {id, 0}));
    // Unlike the move, this goes through the ordinary header save, starting from a row read before
    // the order was ended.
    f->MainTable->edit();
    f->MainTable->setValue("DESCRICAO", "Salva por cima");
    f->MainTable->post();
    {
        // The scope gives applyUpdates a transaction to run in. Nothing commits it here, as the
        // update is expected to fail.
        db::TransactionScope scope(f->MainTable->connection());
        EXPECT_THROW(f->MainTable->applyUpdates(), RegistroAlteradoError);
    }
    EXPECT_EQ(dbValue("SELECT situacao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}}).toString(),
              "C");
    EXPECT_NE(dbValue("SELECT descricao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}}).toString(),
              "Salva por cima");
    // The ending date set by the other planner must still be there; together with the situation
    // and description it shows that no part of the stale row was written.
    EXPECT_NE(dbValue("SELECT data_encerramento FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}}),
              QVariant());
    // the list shows the order as it is stored now
    EXPECT_FALSE(f->MainTable->updatesPending());
    // The refused row is not left pending, and the list already shows C, so the user goes on from
    // the current data and not from the stale copy.
    ASSERT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {id, 0}));
    EXPECT_EQ(f->MainTable->value("SITUACAO").toString(), "C");
}

TEST_F(ListaOrdensTest, AnOrderWithProductionCannotBeDeletedFromTheList) {
    // Looks for an order of company 1 on a planner line that has entry lots recorded. The
    // industrialised type 'I' is left out because abreNaOrdem works on the planner's view.
    const long long id = dbValue(
                             "SELECT min(t.id_tabela_pcp) FROM norda_pcp.tabela_pcp t"
                             " JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao"
                             " WHERE l.tipo_processo <> 'I' AND l.codigo_empresa = 1 AND t.id_recepcao_produto IS NULL"
                             "   AND EXISTS (SELECT 1 FROM norda_pcp.lote_entrada e WHERE e.id_tabela_pcp = t.id_tabela_pcp)")
                             .toLongLong();
    ASSERT_GT(id, 0);
    // Counted before the attempt, so a deletion that removed the lots but failed on the order
    // would be noticed.
    const long long caixas =
        dbValue("SELECT count(*) FROM norda_pcp.lote_entrada WHERE id_tabela_pcp = :id", {{"id", id}}).toLongLong();
    auto f = abreNaOrdem(id);
    // The exception is caught by hand and not with EXPECT_THROW, because its translated message is
    // checked too.
    try {
        // The form's routine is called directly and handed Yes as the answer, so the refusal has
        // to come from the database.
        f->F_ProgramacaoOrdemProducaoDetalhe->ExcluiRegistro(*f->MainTable, false, MsgResult::Yes);
        ADD_FAILURE() << "the order was deleted";
    } catch (const db::DbError& e) {
        // Only the first 40 characters are compared, which end in the middle of a word; what
        // follows may vary without breaking the test.
        EXPECT_EQ(ErroServidor::mensagem(e).left(40), "Registro não pode ser excluído ou altera");
    }
    EXPECT_EQ(dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id", {{"id", id}}).toInt(), 1);
    EXPECT_EQ(dbValue("SELECT count(*) FROM norda_pcp.lote_entrada WHERE id_tabela_pcp = :id", {{"id", id}}).toLongLong(),
              caixas);
    // The row leaves the list during the deletion, so the failure has to bring it back and leave
    // nothing pending.
    EXPECT_TRUE(f->MainTable->locate("ID_TABELA_PCP;TABELA_MAE", {id, 0})) << "the row is back in the list";
    EXPECT_FALSE(f->MainTable->updatesPending());
}

}  // namespace
}  // namespace pp

namespace pp::test {
namespace {
// The position a save gives a card is the one the next reload gives it: for
// every programmed order of the planner, posting the row unchanged keeps its
// CAMPO_RESOURCE, and a card moved to another day keeps its place after a
// reload. The demo has days where other lines' orders share the same time.
class PosicaoCartaoTest : public ListaOrdensFixture {
protected:
    // Card positions only: without line capacities no move asks about them.
    void SetUp() override {
        // The base set-up must run first, as the deletion goes through its administrator
        // connection.
        ListaOrdensFixture::SetUp();
        db.admin()->exec("DELETE FROM norda_pcp.capacidade_linha");
    }
};

TEST_F(PosicaoCartaoTest, SavedCardKeepsThePositionTheReloadGivesIt) {
    auto f = abreLista();
    // Counts cards whose position is above 0, which means they are not the first of their day. If
    // all were first, every comparison would be 0 against 0 and prove nothing.
    int naoPrimeiros = 0;
    for (const long long linha : {1LL, 2LL}) {
        SCOPED_TRACE(linha);
        selecionaLinha(*f, linha);
        Dataset& t = *f->MainTable;
        int conferidos = 0;
        for (int r = 0; r < t.recordCount(); ++r) {
            // Mother rows are passed over; the test is about the position of orders.
            if (t.valueAt(r, "TABELA_MAE").toLongLong() != 0) continue;
            t.setRecNo(r);
            // The value from the loading of the list is kept first, because the post works the
            // position out again and writes it to the same field.
            const long long recarregada = t.value("CAMPO_RESOURCE").toLongLong();
            t.edit();
            t.post();
            EXPECT_EQ(t.value("CAMPO_RESOURCE").toLongLong(), recarregada) << "order " << t.value("ID_TABELA_PCP").toLongLong();
            // Takes back the posted row before the next one, so each order is checked against the
            // list as it was loaded and nothing is written to the database.
            t.cancelUpdates();
            ++conferidos;
            if (recarregada > 0) ++naoPrimeiros;
        }
        // At least four orders per line must have been compared, so the test cannot pass on a
        // nearly empty line.
        EXPECT_GT(conferidos, 3);
    }
    EXPECT_GT(naoPrimeiros, 0) << "some day holds more than one card";
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

TEST_F(PosicaoCartaoTest, CardMovedToAnotherDayStaysThereAfterTheReload) {
    auto f = abreLista();
    selecionaLinha(*f, 1);
    Dataset& t = *f->MainTable;
    // The busiest day of the line in the window receives the card.
    const QDate dia = dbValue(
                          "SELECT data_programacao::date FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 1"
                          "   AND data_programacao BETWEEN current_date - 20 AND current_date + 20"
                          " GROUP BY 1 ORDER BY count(*) DESC, 1 LIMIT 1")
                          .toDate();
    // A card of another day that sorts after that day's cards (the highest
    // priority and number), so that it lands among them, not first.
    int row = -1;
    for (int r = 0; r < t.recordCount(); ++r) {
        // Leaves out what would spoil the move: mother rows, orders without family, orders with a
        // reception, and those already on the target day.
        if (t.valueAt(r, "TABELA_MAE").toLongLong() != 0 || t.valueAt(r, "ID_FAMILIA").isNull() ||
            !t.valueAt(r, "ID_RECEPCAO_PRODUTO").isNull() || t.valueAt(r, "DATA_PROGRAMACAO").toDate() == dia)
            continue;
        // Pairs are compared by priority first and by number only on a tie: (2, 10) is greater
        // than (1, 99), and (2, 11) greater than (2, 10).
        const auto chave = [&t](int i) {
            return std::make_pair(t.valueAt(i, "PRIORIDADE").toLongLong(), t.valueAt(i, "ID_TABELA_PCP").toLongLong());
        };
        if (row < 0 || chave(r) > chave(row)) row = r;
    }
    ASSERT_GE(row, 0);
    const long long id = t.valueAt(row, "ID_TABELA_PCP").toLongLong();
    // The list is not necessarily on this row afterwards, so the order is located again by its
    // number before its position is read.
    f->DBPlanner2ItemMove(row, dia);
    ASSERT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    ASSERT_TRUE(t.locate("ID_TABELA_PCP", id));
    // This is the position the save worked out. The reload below works it out again from the
    // database, and the two must agree or the card would jump.
    const long long salva = t.value("CAMPO_RESOURCE").toLongLong();
    f->B_LocalizaClick();
    ASSERT_TRUE(t.locate("ID_TABELA_PCP", id));
    EXPECT_EQ(t.value("CAMPO_RESOURCE").toLongLong(), salva);
    EXPECT_GT(salva, 0) << "the day had other cards";
}
}  // namespace
}  // namespace pp::test

#include <QPushButton>
#include <QToolButton>

#include "framework/comandos.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"

namespace pp::test {
namespace {
// Every visible command of the list and of the order form, on a demo order
// of a planner line and of an industrialised line: none is enabled without a
// handler. Commands still to be built are disabled and keep their hint.
class ComandosTest : public ListaOrdensFixture {};

TEST_F(ComandosTest, NoEnabledCommandWithoutAHandler) {
    // Switches on the theoretical consumption before the list opens; the last check of the test
    // expects its button to be shown.
    db.admin()->exec("UPDATE norda.config_norda SET gerar_consumo_teorico = 1");
    auto f = abreLista();
    for (const long long linha : {1LL, 5LL}) {
        SCOPED_TRACE(linha);
        selecionaLinha(*f, linha);
        Dataset& t = *f->MainTable;
        int row = -1;
        // Stops at the first order, since on a mother row several commands are disabled by rule
        // and would hide a missing handler.
        for (int r = 0; r < t.recordCount() && row < 0; ++r)
            if (t.valueAt(r, "TABELA_MAE").toLongLong() == 0) row = r;
        ASSERT_GE(row, 0);
        t.setRecNo(row);
        // Comparing with an empty list, and not just a count, makes a failure print the names of
        // the commands concerned.
        EXPECT_EQ(comandosSemHandler(f.get(), f->ToolBar1), QStringList());
        // ending and closing follow their rules (orders, not mother rows)
        if (linha == 5)
            for (QAbstractButton* b : {static_cast<QAbstractButton*>(f->B_Encerrar),
                                       static_cast<QAbstractButton*>(f->b_fechar)})
                EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // built: they follow their rules again
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(f->B_Altera), static_cast<QAbstractButton*>(f->b_copiar),
                                   static_cast<QAbstractButton*>(f->btnOPMae), static_cast<QAbstractButton*>(f->B_Print),
                                   static_cast<QAbstractButton*>(f->btnLiberarOP),
                                   static_cast<QAbstractButton*>(f->btnRastrear)})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // week planning: the plan's commands on planner lines only; undo
        // once this window moved something
        EXPECT_TRUE(f->btnCapacidadeLinha->isEnabled());
        // the yield listing on every line
        EXPECT_TRUE(f->btnRendimentoLinha->isEnabled());
        // isVisibleTo asks whether the button would show if the window did, so the answer does not
        // depend on the window being on screen.
        EXPECT_EQ(f->btnImprimirPlano->isVisibleTo(f.get()), linha == 1);
        // No card has been moved in this window, so there is nothing to undo on either line.
        EXPECT_FALSE(f->btnDesfazerMovimento->isEnabled());

        int vistos = 0;
        quandoAbrir([&](QDialog*) {
            auto* form = f->F_ProgramacaoOrdemProducaoDetalhe.get();
            // The form is shown and the event loop run before its toolbar is examined, because
            // only visible commands are walked through.
            form->show();
            QApplication::processEvents();
            EXPECT_EQ(comandosSemHandler(form, form->ToolBar1), QStringList());
            EXPECT_TRUE(form->B_LiberarProgramacao->isEnabled());
            EXPECT_TRUE(form->B_Rastrear->isEnabled());
            form->hide();
            ++vistos;
        });
        f->B_AlteraClick();
        // Shows that the handler ran exactly once for this line; without it, a form that never
        // opened would leave its checks undone.
        EXPECT_EQ(vistos, 1);
    }
    EXPECT_TRUE(f->SpeedButton1->isVisibleTo(f.get())) << "Gerar Consumo is shown and walked";
}
}  // namespace
}  // namespace pp::test
