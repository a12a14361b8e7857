// The list's week planning on a line of its own: day loads against the
// capacity, the overload question, several cards moved at once (drag and
// keyboard), undo, the change history and the printed plan.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/update_sql.h"
#include "framework/exception_guard.h"
#include "scheduling/U_CapacidadeLinha.h"
#include "scheduling/lista_fixture.h"
#include "scheduling/rules/plano_semanal_report.h"
#include "scheduling/week_planner.h"

namespace pp::test {
namespace {

// Exercises week planning from the planner's cards down to the stored rows: moves, loads, undo,
// history, printing and the capacity dialog. SetUp gives each test a new line with four orders and
// a capacity of 100 for every weekday, and abre opens the list on it with today's column in view.
// Moves made by call, mouse or keyboard are then checked in three places: dates and history by
// SQL, loads in the planner and questions in msgs. Second connections play the other user, whose
// changes must make a move, an undo or a save be refused. The report test needs no database and
// lays out a plan built by hand.
class PlanoSemanalTest : public ListaOrdensFixture {
protected:
    void SetUp() override {
        ListaOrdensFixture::SetUp();
        // Taken from the client's clock, while the rows below use the server's current_date; the
        // expected days match only while both are on the same date.
        hoje = QDate::currentDate();
        linha = novaLinha(QStringLiteral("D"));
        // today 60 + 30, tomorrow 50, the day after a cancelled 500
        auto a = db.admin();
        a->exec(
            "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,"
            " operacao, data_programacao, quantidade, id_linha_producao, liberado)"
            " VALUES (870101, 1, 'A', 1, 'P', 'Dianteiro', 'P', current_date, 60, :l, 0),"
            "        (870102, 1, 'A', 2, 'P', 'Traseiro', 'P', current_date, 30, :l, 0),"
            "        (870103, 1, 'A', 3, 'P', 'Ponta de agulha', 'P', current_date + 1, 50, :l, 0),"
            "        (870104, 1, 'X', 4, 'P', 'Cancelada', 'P', current_date + 2, 500, :l, 0)",
            {{"l", linha}});
        // All seven weekdays get the same capacity, so the expected percentages hold on whatever
        // day the tests run.
        a->exec(
            "INSERT INTO norda_pcp.capacidade_linha (codigo_empresa, id_linha_producao, dia_semana, capacidade, "
            "unidade)"
            " SELECT 1, :l, d, 100, 'cab' FROM generate_series(1, 7) d",
            {{"l", linha}});
    }
    // The form is resized and its events processed before the planner is scrolled, so that the
    // columns have their final size. Tests that click on cards need those cards inside the
    // viewport.
    std::unique_ptr<TF_ProgramacaoOrdemProducao> abre() {
        auto f = abreLista();
        selecionaLinha(*f, linha);
        f->resize(1600, 800);
        QApplication::processEvents();
        f->DBPlanner2->setPrimeiraColunaVisivel(f->DBPlanner2->colunaDoDia(hoje));
        return f;
    }
    // Row numbers are positions in the dataset and can change when the list reloads, so tests ask
    // again after a move instead of keeping the old number.
    int row(TF_ProgramacaoOrdemProducao& f, long long id) {
        return f.MainTable->findRow("ID_TABELA_PCP;TABELA_MAE", {id, 0});
    }
    QDate dia(long long id) {
        return dbValue("SELECT data_programacao::date FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = :id",
                       {{"id", id}})
            .toDate();
    }
    // Without an action the parameter is bound as null and the second half of the condition lets
    // every action through; with "MOVER" just those rows count. The id range keeps other orders'
    // history out.
    long long historico(const QString& acao = QString()) {
        return dbValue(
                   "SELECT count(*) FROM norda_pcp.historico_alteracao_pcp WHERE id_tabela_pcp BETWEEN 870101 AND "
                   "870104"
                   " AND (acao = :a OR :a IS NULL)",
                   {{"a", acao.isEmpty() ? QVariant() : QVariant(acao)}})
            .toLongLong();
    }
    QDate hoje;
    long long linha = 0;
};

TEST_F(PlanoSemanalTest, DayLoadsAgainstCapacityCancelledLeftOut) {
    auto f = abre();
    TWeekPlanner& p = *f->DBPlanner2;
    ASSERT_TRUE(p.mostraCargas());
    EXPECT_EQ(p.alturaCabecalho(), TWeekPlanner::AlturaCabecalho + TWeekPlanner::AlturaCarga);
    EXPECT_EQ(p.cargas().value(hoje).quantidade, 90);
    EXPECT_EQ(p.cargas().value(hoje.addDays(1)).quantidade, 50);
    EXPECT_EQ(p.cargas().value(hoje.addDays(2)).quantidade, 0) << "cancelled";
    // 60 + 30 = 90 head against a capacity of 100 gives 90 %.
    EXPECT_EQ(carga_linha::textoCarga(p.cargas().value(hoje)), "90 / 100 cab · 90 %");
    // the first and last days of the grid have their loads too
    EXPECT_TRUE(p.cargas().contains(p.primeiroDia()));
    // Columns count from 0, so the last one is dias() - 1.
    EXPECT_TRUE(p.cargas().contains(p.diaDaColuna(p.dias() - 1)));

    // the plan's commands have places of their own on the toolbar
    for (QToolButton* b : {f->btnDesfazerMovimento, f->btnImprimirPlano, f->btnCapacidadeLinha})
        for (QToolButton* outro : f->ToolBar1->findChildren<QToolButton*>())
            if (outro != b && outro->isVisibleTo(f.get()) && b->isVisibleTo(f.get()))
                EXPECT_FALSE(outro->geometry().intersects(b->geometry()))
                    << b->objectName().toStdString() << " over " << outro->objectName().toStdString();

    // without capacity the planner looks as before
    db.admin()->exec("DELETE FROM norda_pcp.capacidade_linha WHERE id_linha_producao = :l", {{"l", linha}});
    // The capacity was deleted behind the form's back, so the search runs again to read it anew;
    // the header then loses the strip that held the loads.
    f->B_LocalizaClick();
    EXPECT_FALSE(p.mostraCargas());
    EXPECT_EQ(p.alturaCabecalho(), TWeekPlanner::AlturaCabecalho);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
}

TEST_F(PlanoSemanalTest, GenericViewFooterShowsTheWeeksLoads) {
    // The parameter is stored before the form opens, so that the list starts with the generic view
    // turned on.
    db.admin()->exec("UPDATE norda_pcp.parametros SET usa_ordem_producao_generica = 1 WHERE codigo_empresa = 1");
    auto f = abre();
    f->PageControl1->setCurrentWidget(f->TabGenerica);
    QApplication::processEvents();
    // isVisibleTo asks whether the label would show if the form did, so the result does not depend
    // on the form being on screen.
    EXPECT_TRUE(f->lbCargaGenerica->isVisibleTo(f.get()));
    EXPECT_TRUE(f->lbCargaGenerica->text().contains(hoje.toString("dd/MM") + ": 90 / 100 cab · 90 %"))
        << f->lbCargaGenerica->text().toStdString();
}

TEST_F(PlanoSemanalTest, OverloadIsAskedOnceAndNoChangesNothing) {
    auto f = abre();
    const int r = row(*f, 870101);
    ASSERT_GE(r, 0);
    // 60 more on tomorrow's 50: 110 %
    msgs.answers.push_back(MsgResult::No);
    // The question quotes the target day before and after the move: 50 of 100, then 50 + 60 = 110.
    // After "No" the date, the history, the undo levels and the dataset's pending changes must all
    // be as they were.
    EXPECT_FALSE(f->moveCartoes({{r, hoje.addDays(1)}}));
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.contains("50 / 100 cab · 50 %")) << msgs.shown[0].text.toStdString();
    EXPECT_TRUE(msgs.shown[0].text.contains("110 / 100 cab · 110 %")) << msgs.shown[0].text.toStdString();
    EXPECT_EQ(dia(870101), hoje);
    EXPECT_EQ(historico(), 0);
    EXPECT_EQ(f->niveisDesfazer(), 0);
    EXPECT_FALSE(f->MainTable->updatesPending());

    msgs.answers.push_back(MsgResult::Yes);
    // The row number r is still good here, because the refused move changed nothing.
    EXPECT_TRUE(f->moveCartoes({{r, hoje.addDays(1)}}));
    // The count runs over both attempts: one question for the "No" and one for the "Yes".
    EXPECT_EQ(msgs.shown.size(), 2) << "asked once";
    EXPECT_EQ(dia(870101), hoje.addDays(1));
    EXPECT_EQ(historico("MOVER"), 1);
    EXPECT_EQ(f->DBPlanner2->cargas().value(hoje.addDays(1)).quantidade, 110) << "loads read again";
    EXPECT_FALSE(session->inTransaction());

    // under capacity: no question
    const int r3 = row(*f, 870103);
    // The 50 head go to a day with no orders, which stays at half its capacity.
    EXPECT_TRUE(f->moveCartoes({{r3, hoje.addDays(3)}}));
    EXPECT_EQ(msgs.shown.size(), 2);
}

TEST_F(PlanoSemanalTest, SeveralCardsMoveTogetherAllOrNothing) {
    auto f = abre();
    TWeekPlanner& p = *f->DBPlanner2;
    const int a = row(*f, 870101), b = row(*f, 870103);
    // Ctrl+click selects both cards; dragging one moves both two days on
    QWidget* vp = p.viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {}, p.retanguloCartao(a).center());
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, p.retanguloCartao(b).center());
    EXPECT_EQ(p.linhasMarcadas(), (QList<int>{a, b}));
    const QPoint de = p.retanguloCartao(a).center();
    // The target is a cell two columns to the right of the dragged card; the column decides the
    // new date.
    const QPoint ate = p.retanguloCelula(p.colunaDaLinha(a) + 2, 5).center();
    QTest::mousePress(vp, Qt::LeftButton, {}, de);
    // The move event is built by hand with the left button held down, which is what makes the
    // planner see a drag rather than a hovering mouse.
    QMouseEvent m(QEvent::MouseMove, ate, vp->mapToGlobal(ate), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &m);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, ate);
    EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
    // Each card keeps its distance to the other: the drag is two days long, so today's card lands
    // on day 2 and tomorrow's on day 3. The loads there are 60 and 50, as the cancelled 500 does
    // not count, so no question comes up.
    EXPECT_EQ(dia(870101), hoje.addDays(2));
    EXPECT_EQ(dia(870103), hoje.addDays(3));
    // In PostgreSQL xmin is the id of the transaction that wrote the row, so one distinct value
    // means both history rows were written together. The cast to text is needed because xid has no
    // sort order, which count(DISTINCT) relies on.
    EXPECT_EQ(dbValue("SELECT count(DISTINCT xmin::text) FROM norda_pcp.historico_alteracao_pcp"
                      " WHERE id_tabela_pcp IN (870101, 870103)")
                  .toLongLong(),
              1)
        << "one transaction";
    EXPECT_EQ(historico("MOVER"), 2);

    // another user changes one of them meanwhile: neither moves, no history
    auto outro = db.connect("SUPERVISOR");
    // The form still holds day 3 for this order, so its next write meets a row that is no longer
    // as it was read.
    outro->exec("UPDATE norda_pcp.tabela_pcp SET data_programacao = current_date + 10 WHERE id_tabela_pcp = 870103");
    const int a2 = row(*f, 870101), b2 = row(*f, 870103);
    // Order 870101 could be moved on its own, but it shares the transaction with the changed one,
    // so it must be back on day 2 after the exception.
    EXPECT_THROW(f->DBPlanner2ItensMove({a2, b2}, 1), RegistroAlteradoError);
    EXPECT_EQ(dia(870101), hoje.addDays(2));
    EXPECT_EQ(dia(870103), hoje.addDays(10));
    EXPECT_EQ(historico("MOVER"), 2);
    EXPECT_FALSE(f->MainTable->updatesPending());
    EXPECT_FALSE(session->inTransaction());
    // The one level left belongs to the drag above.
    EXPECT_EQ(f->niveisDesfazer(), 1) << "the refused move is not undoable";
}

TEST_F(PlanoSemanalTest, KeyboardMovesFocusOpensAndMovesSelection) {
    auto f = abre();
    TWeekPlanner& p = *f->DBPlanner2;
    const int a = row(*f, 870101), b = row(*f, 870102), c = row(*f, 870103);
    QTest::mouseClick(p.viewport(), Qt::LeftButton, {}, p.retanguloCartao(a).center());
    ASSERT_EQ(p.linhaSelecionada(), a);
    // down to the other card of the day, right to tomorrow's
    QTest::keyClick(&p, Qt::Key_Down);
    EXPECT_EQ(p.linhaSelecionada(), b);
    EXPECT_EQ(f->MainTable->recNo(), b);
    QTest::keyClick(&p, Qt::Key_Right);
    EXPECT_EQ(p.linhaSelecionada(), c);
    // Today has two cards, so only the column is checked here; which of them got the focus is read
    // afterwards into focado.
    QTest::keyClick(&p, Qt::Key_Left);
    EXPECT_EQ(p.colunaDaLinha(p.linhaSelecionada()), p.colunaDoDia(hoje));
    // Enter opens the focused order as a double click does (the order form,
    // answered by the script, and the list reloads after it)
    const int focado = p.linhaSelecionada();
    int abertos = 0;
    // The callback must be in place before the key press, since the order form opens while the key
    // is being handled. The same holds for the signal spy below.
    quandoAbrir([&](QDialog*) { ++abertos; });
    QSignalSpy abrir(&p, &TWeekPlanner::itemDuploClique);
    QTest::keyClick(&p, Qt::Key_Return);
    ASSERT_EQ(abrir.count(), 1);
    EXPECT_EQ(abrir[0][0].toInt(), focado);
    EXPECT_EQ(abertos, 1);

    // Shift+arrow selects on, Ctrl+Right moves the selection one day
    p.selecionaLinha(a);
    QTest::keyClick(&p, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(p.linhasMarcadas(), (QList<int>{a, c}));
    // Tomorrow gains the 60 of one card and loses the 50 of the other, so it ends at 60 of 100.
    QTest::keyClick(&p, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(dia(870101), hoje.addDays(1));
    EXPECT_EQ(dia(870103), hoje.addDays(2));
    EXPECT_EQ(historico("MOVER"), 2);

    // a user who may not change orders moves nothing by keyboard
    db.admin()->exec(
        "INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
        " VALUES ('PLANEJADOR', '7173', 0, 1, 0)");
    // A new form is opened so that the right just stored applies; order 870102 has not been moved
    // so far and must still be on today.
    auto g = abre();
    TWeekPlanner& q = *g->DBPlanner2;
    QTest::mouseClick(q.viewport(), Qt::LeftButton, {}, q.retanguloCartao(row(*g, 870102)).center());
    QTest::keyClick(&q, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(dia(870102), hoje);
}

TEST_F(PlanoSemanalTest, UndoWritesBackNewestFirstAndIsRefusedAfterAnotherChange) {
    auto f = abre();
    EXPECT_FALSE(f->btnDesfazerMovimento->isEnabled());
    EXPECT_TRUE(f->moveCartoes({{row(*f, 870102), hoje.addDays(3)}}));
    // Two cards in one call make one undo level, so the two calls give 2 levels although three
    // dates were written.
    EXPECT_TRUE(f->moveCartoes({{row(*f, 870101), hoje.addDays(4)}, {row(*f, 870102), hoje.addDays(5)}}));
    EXPECT_EQ(f->niveisDesfazer(), 2);
    EXPECT_TRUE(f->btnDesfazerMovimento->isEnabled());
    EXPECT_EQ(f->btnDesfazerMovimento->shortcut(), QKeySequence(QKeySequence::Undo));

    f->btnDesfazerMovimento->click();  // the multi move
    // Undo restores the dates from before that move, not the first ones: 870101 returns from day 4
    // to today, but 870102 returns from day 5 to day 3, where the earlier move had put it.
    EXPECT_EQ(dia(870101), hoje);
    EXPECT_EQ(dia(870102), hoje.addDays(3));
    EXPECT_EQ(historico("DESFAZER"), 2);
    // The undo is logged as a change of its own, so the old value is the day being left (day 4)
    // and the new one the day restored. Both are stored as text with a time part.
    EXPECT_EQ(dbValue("SELECT valor_anterior || '>' || valor_novo FROM norda_pcp.historico_alteracao_pcp"
                      " WHERE id_tabela_pcp = 870101 AND acao = 'DESFAZER'")
                  .toString(),
              hoje.addDays(4).toString("yyyy-MM-dd 00:00:00") + ">" + hoje.toString("yyyy-MM-dd 00:00:00"));
    EXPECT_EQ(
        dbValue("SELECT usuario FROM norda_pcp.historico_alteracao_pcp WHERE acao = 'DESFAZER' LIMIT 1").toString(),
        "PLANEJADOR");

    // the older move's order is released by someone else: refused, nothing written
    db.connect("SUPERVISOR")->exec("UPDATE norda_pcp.tabela_pcp SET liberado = 1 WHERE id_tabela_pcp = 870102");
    // The handler is called inside guarded so that a refusal raised as an exception ends up as a
    // message the test can read, instead of failing the test.
    guarded([&] { f->btnDesfazerMovimentoClick(); });
    ASSERT_FALSE(msgs.shown.isEmpty());
    EXPECT_TRUE(msgs.shown.last().text.contains("A OP 870102 foi liberada")) << msgs.shown.last().text.toStdString();
    EXPECT_EQ(dia(870102), hoje.addDays(3));
    EXPECT_EQ(historico("DESFAZER"), 2);
    // A refused level is dropped and not kept for another try, so the count falls from 1 to 0 and
    // the button is disabled.
    EXPECT_EQ(f->niveisDesfazer(), 0);
    EXPECT_FALSE(f->btnDesfazerMovimento->isEnabled());
    EXPECT_FALSE(session->inTransaction());

    // a move whose order another user moved again since is refused too
    EXPECT_TRUE(f->moveCartoes({{row(*f, 870101), hoje.addDays(2)}}));
    db.connect("SUPERVISOR")
        ->exec(
            "UPDATE norda_pcp.tabela_pcp SET data_programacao = current_date + 6"
            " WHERE id_tabela_pcp = 870101");
    guarded([&] { f->btnDesfazerMovimentoClick(); });
    // The move had written day 2 and the row now holds day 6, so undoing it would overwrite a date
    // the form never set.
    EXPECT_TRUE(msgs.shown.last().text.contains("A OP 870101 foi alterada por outro usuário"))
        << msgs.shown.last().text.toStdString();
    EXPECT_EQ(dia(870101), hoje.addDays(6)) << "the other user's move stands";
}

TEST_F(PlanoSemanalTest, PrintedPlanWithDayTotalsAndTheOrdersMovedSinceTheLastPrint) {
    auto f = abre();
    EXPECT_TRUE(f->moveCartoes({{row(*f, 870102), hoje.addDays(1)}}));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("plano.pdf");
    // An empty text means success; the returned string would otherwise carry the error.
    EXPECT_EQ(f->salvaPlanoPdf(pdf), QString());
    EXPECT_GT(QFile(pdf).size(), 1000);
    // Saving the plan also records a print for the line, and that record is the point from which
    // the next plan counts moved orders.
    EXPECT_EQ(dbValue("SELECT count(*) FROM norda_pcp.impressao_plano_pcp WHERE id_linha_producao = :l", {{"l", linha}})
                  .toLongLong(),
              1);
    // the next print lists nothing moved before this one
    auto s = db.connect();
    // Order 870102 was moved before the print, so it is no longer listed. The reading goes through
    // a separate connection and thus sees committed data only.
    EXPECT_TRUE(leOrdensMovidas(*s, linha).isEmpty());
    EXPECT_TRUE(f->moveCartoes({{row(*f, 870101), hoje.addDays(3)}}));
    const QList<OrdemMovida> movidas = leOrdensMovidas(*s, linha);
    ASSERT_EQ(movidas.size(), 1);
    EXPECT_EQ(movidas[0].numero, "870101");
    EXPECT_EQ(movidas[0].para, hoje.addDays(3).toString("dd/MM/yyyy"));

    // XLSX of the same grid
    const QString xlsx = dir.filePath("plano.xlsx");
    EXPECT_EQ(f->exportaPlanoXlsx(xlsx), QString());
    EXPECT_GT(QFile(xlsx).size(), 1000);
}

TEST_F(PlanoSemanalTest, CopyOntoAFullDayAsksFirst) {
    auto s = db.connect();
    // two copies of the 60-head order onto tomorrow's 50: 170 of 100
    const QString pergunta = carga_linha::perguntaSobrecargaCopia(*s, 870101, 2, linha, hoje.addDays(1));
    EXPECT_TRUE(pergunta.contains("50 / 100 cab · 50 %")) << pergunta.toStdString();
    EXPECT_TRUE(pergunta.contains("170 / 100 cab · 170 %")) << pergunta.toStdString();
    // within capacity, or onto a line without capacity: nothing to ask
    EXPECT_TRUE(carga_linha::perguntaSobrecargaCopia(*s, 870101, 1, linha, hoje.addDays(3)).isEmpty());
    // Five copies would be 300 head, but the new line has no capacity rows, so there is nothing to
    // compare with.
    EXPECT_TRUE(carga_linha::perguntaSobrecargaCopia(*s, 870101, 5, novaLinha("D"), hoje).isEmpty());
}

TEST(PlanoSemanalReport, LaysOutDaysLoadsCardsLegendAndMovedOrders) {
    PlanoSemanal plano;
    plano.linha = "Desossa Bovinos";
    plano.usuario = "PLANEJADOR";
    plano.emissao = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    for (int d = 0; d < 14; ++d) {
        DiaPlano dia;
        dia.dia = QDate(2026, 3, 2).addDays(d);
        dia.carga.quantidade = d == 0 ? 42300 : 100;
        // Only the first seven days get a capacity, so the same plan covers both forms of the load
        // line, with a percentage and as a bare total.
        if (d < 7) dia.carga.capacidade = 40000;
        dia.carga.unidade = "kg";
        plano.dias.append(dia);
    }
    // Monday with more cards than a page holds
    for (int i = 0; i < 30; ++i)
        plano.dias[0].cartoes.append(
            {QString::number(1000 + i), "Dianteiro", 1410, QColor(255, 255, 192), Qt::blue, false});
    plano.movidas.append({1, "1000", "Dianteiro", "01/03/2026", "02/03/2026", "PLANEJADOR", QDateTime(), "MOVER"});
    PlanoSemanalReport r(plano);
    r.generate();
    EXPECT_EQ(r.pageLayout().orientation(), QPageLayout::Landscape);
    ASSERT_GE(r.pageCount(), 4) << "week 1 continued, week 2, moved orders";
    const ReportPage& p1 = r.page(0);
    EXPECT_EQ(p1.textsOf("Dia").size(), 7);
    // 42300 / 40000 is 105.75 %, printed rounded as 106 %.
    EXPECT_EQ(p1.textsOf("Carga:2026-03-02"), QStringList{"42.300 / 40.000 kg · 106 %"});
    EXPECT_TRUE(p1.find("Carga:2026-03-02")->bold) << "over capacity";
    EXPECT_TRUE(p1.containsText("OP 1000 · 1.410"));
    EXPECT_FALSE(p1.textsOf("Legenda:Item").isEmpty());
    EXPECT_TRUE(r.page(1).textsOf("Semana").value(0).contains("continuação"));
    // Cards are gathered from all pages, because Monday's 30 run over to the continuation page; a
    // total of exactly 30 rules out both lost cards and cards repeated there.
    QStringList cartoes;
    for (int i = 0; i < r.pageCount(); ++i) cartoes += r.page(i).textsOf("Cartao");
    EXPECT_EQ(cartoes.size(), 30) << "every card printed once";
    bool semana2 = false, movida = false;
    for (int i = 0; i < r.pageCount(); ++i) {
        // 9 March is the eighth day of the plan, the first one without a capacity.
        semana2 |= r.page(i).textsOf("Carga:2026-03-09") == QStringList{"Total: 100"};
        movida |= r.page(i).textsOf("Movidas:Linha").contains("1000");
    }
    EXPECT_TRUE(semana2) << "a day without capacity prints its total";
    EXPECT_TRUE(movida);
    // QList::value returns an empty default for an index out of range, so a grid that is too small
    // fails the comparison instead of crashing.
    EXPECT_EQ(gradePlano(plano).value(1).value(0), "42.300 / 40.000 kg · 106 %");
}

TEST_F(PlanoSemanalTest, CapacityDialogChecksStoresAndIsReadOnlyForViewers) {
    {
        TF_CapacidadeLinha d(linha, "Linha", false);
        // The fields count from 0 and dia_semana from 1: edSemana[0] is Monday, stored as day 1.
        EXPECT_EQ(d.edSemana[0]->text(), "100");
        EXPECT_EQ(d.edUnidade->text(), "cab");
        // bad input: a message, nothing stored
        d.edSemana[0]->setText("12a");
        d.B_GravarClick();
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_TRUE(msgs.shown[0].text.startsWith("Segunda: Capacidade inválida")) << msgs.shown[0].text.toStdString();
        // An empty field removes the weekday's capacity, which is not the same as 0: the exception
        // below stores a real 0 for its date.
        d.edSemana[0]->setText("");  // no capacity on Mondays
        d.edSemana[1]->setText("80,5");
        d.B_IncluirExcecaoClick();
        d.GridExcecoes->item(0, 0)->setText("01/01/2020");  // a past date is allowed
        d.GridExcecoes->item(0, 1)->setText("0");
        d.B_IncluirExcecaoClick();
        // February has no 31st, so this second exception makes the save fail.
        d.GridExcecoes->item(1, 0)->setText("31/02/2026");
        d.B_GravarClick();
        EXPECT_TRUE(msgs.shown.last().text.contains("Data inválida")) << msgs.shown.last().text.toStdString();
        // The save is all or nothing: the seven weekday rows are still there, so neither Monday's
        // removal nor the valid first exception was written.
        EXPECT_EQ(
            dbValue("SELECT count(*) FROM norda_pcp.capacidade_linha WHERE id_linha_producao = :l", {{"l", linha}})
                .toLongLong(),
            7);
        // Removes the row with the bad date, after which the other edits can be stored.
        d.B_ExcluirExcecaoClick();
        d.B_GravarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // The condition is pasted into the SQL text, so it has to be a literal written in this test.
    // When no row matches, the result is a null value, which the Monday check below relies on.
    auto cap = [&](const char* cond) {
        return dbValue(
            QString("SELECT capacidade FROM norda_pcp.capacidade_linha WHERE id_linha_producao = :l AND %1").arg(cond),
            {{"l", linha}});
    };
    EXPECT_TRUE(cap("dia_semana = 1").isNull());
    EXPECT_EQ(cap("dia_semana = 2").toDouble(), 80.5);
    EXPECT_EQ(cap("data = DATE '2020-01-01'").toDouble(), 0);

    // two users: the second save is refused and reloaded
    TF_CapacidadeLinha d1(linha, "Linha", false);
    db.admin()->exec(
        "UPDATE norda_pcp.capacidade_linha SET capacidade = 77 WHERE id_linha_producao = :l AND dia_semana = 3",
        {{"l", linha}});
    // The edit is on Thursday (day 4) while the other user changed Wednesday (day 3). The save is
    // refused even so, which is why day 4 must still be 100 in the database.
    d1.edSemana[3]->setText("1");
    d1.B_GravarClick();
    EXPECT_TRUE(msgs.shown.last().text.contains("alterado por outro usuário")) << msgs.shown.last().text.toStdString();
    EXPECT_EQ(cap("dia_semana = 3").toDouble(), 77);
    EXPECT_EQ(cap("dia_semana = 4").toDouble(), 100);
    EXPECT_EQ(d1.edSemana[2]->text(), "77") << "reloaded";

    // a viewer reads it only
    TF_CapacidadeLinha v(linha, "Linha", true);
    // The last constructor argument makes the dialog read-only: the fields still show the stored
    // values, with a decimal comma, but cannot be edited, and the save button is hidden.
    EXPECT_TRUE(v.edSemana[1]->isReadOnly());
    EXPECT_FALSE(v.B_Gravar->isVisibleTo(&v));
    EXPECT_EQ(v.edSemana[1]->text(), "80,5");
}

}  // namespace
}  // namespace pp::test
