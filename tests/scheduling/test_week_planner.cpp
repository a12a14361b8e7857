// The week planner over a small dataset, the look of its cards, the close
// button's state and the calendar position of the scheduling list.
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "core/dataset.h"
#include "core/update_sql.h"
#include "scheduling/rules/aparencia_cartao.h"
#include "order/rules/botao_fechar_rules.h"
#include "scheduling/rules/lista_ordens_rules.h"
#include "scheduling/week_planner.h"
#include "scheduling/lista_fixture.h"

namespace pp {
namespace {

// The rows pin an order of precedence: a mother row is orange whatever its other values, then a
// row that isn't released is grey, both bold on white. For released rows the processed flag picks
// the background and weight, while the closure or else the situation picks the text colour.
TEST(AparenciaCartao, EachKindOfRowHasItsLook) {
    const QColor laranja(255, 128, 0), cinza(128, 128, 128), amarelo(255, 255, 192), verdeClaro(200, 240, 200),
        verde(0, 128, 0), branco(Qt::white);
    struct Caso {
        const char* nome;
        // QVariant lets a row hold {} for a database null, which has to be told apart from 0. The
        // release flag treats both alike, as the third row shows.
        QVariant mae, liberado, processado, dataFechamento, usuarioFechamento, situacao;
        QColor texto, fundo;
        bool negrito;
    };
    const QDateTime ontem = QDateTime::currentDateTime().addDays(-1);
    // Closed takes both a date and a user. With both, situation A gives green instead of blue;
    // with a date alone, situation C keeps its black. Processed 1 gives light green and normal
    // weight, 0 or null gives yellow and bold.
    const QList<Caso> casos = {
        {"mother, whatever else", 1, 1, 1, ontem, "SUP", "A", laranja, branco, true},
        {"not released", 0, 0, 0, {}, {}, "A", cinza, branco, true},
        {"release flag null counts as not released", 0, {}, 1, {}, {}, "C", cinza, branco, true},
        {"released, not processed, active", 0, 1, 0, {}, {}, "A", QColor(Qt::blue), amarelo, true},
        {"released, processed, concluded", 0, 1, 1, {}, {}, "C", QColor(Qt::black), verdeClaro, false},
        {"released, paused", 0, 1, {}, {}, {}, "P", QColor(Qt::red), amarelo, true},
        {"released and closed", 0, 1, 1, ontem, "SUP", "A", verde, verdeClaro, false},
        {"closing date without user is not closed", 0, 1, 0, ontem, {}, "C", QColor(Qt::black), amarelo, true},
        {"other situations keep black", 0, 1, 0, {}, {}, "X", QColor(Qt::black), amarelo, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The raw column values go through dadosCartao first, so its reading of nulls is tested
        // together with the choice of colours.
        const AparenciaCartao a = aparenciaCartao(
            dadosCartao(c.mae, c.liberado, c.processado, c.dataFechamento, c.usuarioFechamento, c.situacao));
        EXPECT_EQ(a.texto, c.texto);
        EXPECT_EQ(a.fundo, c.fundo);
        EXPECT_EQ(a.negrito, c.negrito);
        EXPECT_EQ(a.pontos, 7);
    }
}

// On a partial line the last closure decides: its kind picks the partial or the full caption and
// its flag picks close or reopen. On a plain line the closure is ignored and ordemFechada decides
// alone, which is why that row passes a closed "E" and still expects Fechar.
TEST(BotaoFechar, StateAndCaptionFollowTheClosures) {
    struct Caso {
        const char* nome;
        bool parcial;
        std::optional<UltimoEncerramento> ultimo;
        bool ordemFechada;
        EstadoBotaoFechar estado;
        const char* legenda;
    };
    // "E" is a partial closure and "F" a final one. A kind that is neither, such as "Z", ends in
    // Reabrir even though its flag says it isn't closed.
    const QList<Caso> casos = {
        {"partial line, no closure", true, std::nullopt, false, EstadoBotaoFechar::FecharParcial, "&Fechar Parcial"},
        {"partial closure open", true, UltimoEncerramento{"E", false}, false, EstadoBotaoFechar::FecharParcial,
         "&Fechar Parcial"},
        {"partial closure closed", true, UltimoEncerramento{"E", true}, false, EstadoBotaoFechar::ReabrirParcial,
         "&Reabrir Parcial"},
        {"final closure open", true, UltimoEncerramento{"F", false}, false, EstadoBotaoFechar::Fechar, "&Fechar"},
        {"final closure closed", true, UltimoEncerramento{"F", true}, true, EstadoBotaoFechar::Reabrir, "&Reabrir"},
        {"unknown closure kind", true, UltimoEncerramento{"Z", false}, false, EstadoBotaoFechar::Reabrir, "&Reabrir"},
        {"plain line, order open", false, UltimoEncerramento{"E", true}, false, EstadoBotaoFechar::Fechar, "&Fechar"},
        {"plain line, order closed", false, std::nullopt, true, EstadoBotaoFechar::Reabrir, "&Reabrir"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const EstadoBotaoFechar e = estadoBotaoFechar(c.parcial, c.ultimo, c.ordemFechada);
        EXPECT_EQ(e, c.estado);
        EXPECT_EQ(legendaBotaoFechar(e), c.legenda);
    }
}

TEST(PosicaoCalendario, FirstVisibleColumnIsTheBaseDate) {
    // The server's answer for a base date, worked out from the calendar: the
    // month before it, that month's first weekday (1 Sunday .. 7 Saturday)
    // and last day.
    for (const QDate base : {QDate(2026, 3, 15), QDate(2026, 1, 1), QDate(2026, 3, 31), QDate(2025, 6, 1),
                             QDate(2026, 9, 7), QDate(2024, 3, 29), QDate(2026, 12, 31), QDate(2025, 2, 28)}) {
        SCOPED_TRACE(base.toString(Qt::ISODate).toStdString());
        // Qt shortens the day when the month before lacks it, so 31 March gives 28 February. Just
        // the month and year are used from here on, and the year matters: 1 January 2026 leads to
        // December 2025.
        const QDate anterior = base.addMonths(-1);
        const QDate primeiro(anterior.year(), anterior.month(), 1);
        // Qt counts Monday as 1 and Sunday as 7, while the server counts Sunday as 1. 1 February
        // 2026 is a Sunday: 7 % 7 + 1 = 1; a Saturday gives 6 + 1 = 7.
        const int diaSemana = primeiro.dayOfWeek() % 7 + 1;
        const int coluna = primeiraColunaVisivel(diaSemana, primeiro.daysInMonth(), base.day());
        // The column is an offset in days from the start of the grid, so the two functions must
        // agree on that start. Changing one without the other moves the calendar off the base
        // date.
        EXPECT_EQ(inicioDaGrade(anterior.month(), anterior.year()).addDays(coluna), base);
        EXPECT_EQ(inicioDaGrade(anterior.month(), anterior.year()).dayOfWeek(), 1);
    }
}

// A planner over a fixed set of rows.
class PlannerTest : public test::ListaOrdensFixture {
protected:
    void SetUp() override {
        ListaOrdensFixture::SetUp();
        // ORDER BY 1 fixes the row numbers the tests use: they count from zero, so row 0 is id 1
        // and row 5 is id 6.
        ds.setSql(
            "SELECT * FROM (VALUES"
            " (1, timestamp '2026-03-02 00:00', 0, 'OP: 1'),"
            " (2, timestamp '2026-03-02 00:00', 1, 'OP: 2'),"
            " (3, timestamp '2026-03-02 08:30', 0, 'OP: 3'),"    // same day, same position
            " (4, timestamp '2026-03-04 00:00', 250, 'OP: 4'),"  // position past the last
            " (5, NULL, 0, 'OP: 5'),"                            // no date: no card
            " (6, timestamp '2026-06-01 00:00', 0, 'OP: 6')"     // outside the grid
            ") v(id_tabela_pcp, data_programacao, campo_resource, numero_descricao_op)"
            " ORDER BY 1");
        // The rows come from a VALUES list with no table behind it, so the statement holds nothing
        // but an SQL comment and a post has nothing to write back.
        upd.setModifySql("/* a cached edit only */");
        ds.setUpdateObject(&upd);
        ds.open();
        p.resize(800, 400);
        p.setDataset(&ds);
        p.setGrade(QDate(2026, 3, 1), QDate(2026, 3, 20));
        // The widget is shown and its events are run before a test asks for card rectangles or
        // sends mouse input, as both depend on a finished layout.
        p.show();
        QApplication::processEvents();
    }
    // The order of these three matters. The dataset is given a pointer to upd and the planner a
    // pointer to ds, and C++ destroys members in reverse, so each user goes before what it points
    // to.
    UpdateSql upd;
    Dataset ds;
    TWeekPlanner p;
};

TEST_F(PlannerTest, LaysCardsOutByDayAndPositionWithoutHidingAny) {
    EXPECT_EQ(p.primeiroDia(), QDate(2026, 2, 23)) << "Monday on or before";
    EXPECT_EQ(p.dias(), 28) << "whole weeks up to Sunday 22/03";
    // Rows 0 to 3 get cards. Row 4 has no date and row 5 falls in June, and both report column -1
    // below.
    EXPECT_EQ(p.cartoes(), 4);
    EXPECT_EQ(p.colunaDaLinha(0), p.colunaDoDia(QDate(2026, 3, 2)));
    EXPECT_EQ(p.posicaoDaLinha(0), 0);
    EXPECT_EQ(p.posicaoDaLinha(1), 1);
    EXPECT_EQ(p.colunaDaLinha(2), p.colunaDaLinha(0));
    // Row 2 asks for position 0 at 08:30. The time doesn't matter for the column, and since rows 0
    // and 1 hold positions 0 and 1 of that day, it lands on 2.
    EXPECT_EQ(p.posicaoDaLinha(2), 2) << "a taken position moves the card to the next free one";
    EXPECT_EQ(p.posicaoDaLinha(3), TWeekPlanner::Posicoes - 1);
    EXPECT_EQ(p.colunaDaLinha(4), -1);
    EXPECT_EQ(p.colunaDaLinha(5), -1);

    // Inactive source: no cards; active again: all back.
    p.setAtivo(false);
    EXPECT_EQ(p.cartoes(), 0);
    p.setAtivo(true);
    EXPECT_EQ(p.cartoes(), 4);

    // A stored change moves the card.
    ds.setRecNo(0);
    ds.edit();
    ds.setValue("DATA_PROGRAMACAO", QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    ds.post();
    // No refresh is called here: the planner has to follow the dataset's post by itself.
    EXPECT_EQ(p.colunaDaLinha(0), p.colunaDoDia(QDate(2026, 3, 10)));
}

TEST_F(PlannerTest, ClickSelectsDoubleClickOpensDragMoves) {
    QSignalSpy selecionado(&p, &TWeekPlanner::itemSelecionado);
    QSignalSpy duplo(&p, &TWeekPlanner::itemDuploClique);
    QSignalSpy movido(&p, &TWeekPlanner::itemMovido);
    // Mouse events go to viewport coordinates, so the grid is scrolled until the days used below,
    // 2 to 4 March, stand near the left edge.
    p.setPrimeiraColunaVisivel(p.colunaDoDia(QDate(2026, 3, 1)));
    QWidget* vp = p.viewport();

    const QRect r = p.retanguloCartao(1);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(vp, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(ds.recNo(), 1);
    ASSERT_EQ(selecionado.count(), 1);
    EXPECT_EQ(selecionado[0][0].toInt(), 1);
    QTest::mouseDClick(vp, Qt::LeftButton, {}, r.center());
    ASSERT_EQ(duplo.count(), 1);
    EXPECT_EQ(duplo[0][0].toInt(), 1);
    // A click beside the cards selects nothing.
    QTest::mouseClick(vp, Qt::LeftButton, {}, p.retanguloCelula(p.colunaDaLinha(1), 50).center());
    // Position 50 of that day is empty, its three cards being at 0 to 2, so the record stays where
    // the first click put it.
    EXPECT_EQ(ds.recNo(), 1);

    // Drags a card to position 3 of the given column. The move event is built by hand with the
    // left button held, as in a real drag, and sendEvent handles it before the release follows.
    auto arrasta = [&](int row, int coluna) {
        const QPoint de = p.retanguloCartao(row).center();
        const QPoint ate = p.retanguloCelula(coluna, 3).center();
        QTest::mousePress(vp, Qt::LeftButton, {}, de);
        QMouseEvent m(QEvent::MouseMove, ate, vp->mapToGlobal(ate), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &m);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, ate);
    };
    const int dia = p.colunaDaLinha(1);
    arrasta(1, dia + 2);
    ASSERT_EQ(movido.count(), 1);
    EXPECT_EQ(movido[0][0].toInt(), 1);
    EXPECT_EQ(movido[0][1].toDate(), QDate(2026, 3, 4));
    // The planner announces a move and leaves the row as it was. Nothing here answers the signal,
    // so the card is still on 2 March and `dia` is still its own day.
    arrasta(1, dia);  // dropped on its own day: nothing moves
    EXPECT_EQ(movido.count(), 1);
    p.setCartaoMovel([](int row) { return row != 1; });
    arrasta(1, dia + 1);
    EXPECT_EQ(movido.count(), 1) << "a card that may not move stays";
    // An empty function lifts the rule for single cards, which leaves the general switch as the
    // one thing that can stop the next drag.
    p.setCartaoMovel({});
    p.setMovimentoPermitido(false);
    arrasta(0, dia + 1);
    EXPECT_EQ(movido.count(), 1) << "moving switched off";
}

// The steps build on each other: Ctrl+PageDown moves one week, from column 0 to 7, and the
// vertical keys leave that column alone, so the last check expects 7 + 1 = 8.
TEST_F(PlannerTest, KeysAndWheelScroll) {
    p.setPrimeiraColunaVisivel(0);
    QTest::keyClick(&p, Qt::Key_Right);
    EXPECT_EQ(p.primeiraColunaVisivel(), 1);
    QTest::keyClick(&p, Qt::Key_Left);
    EXPECT_EQ(p.primeiraColunaVisivel(), 0);
    QTest::keyClick(&p, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(p.primeiraColunaVisivel(), 7);
    QTest::keyClick(&p, Qt::Key_Down);
    EXPECT_EQ(p.primeiraPosicaoVisivel(), 1);
    QTest::keyClick(&p, Qt::Key_End);
    EXPECT_EQ(p.primeiraPosicaoVisivel(), p.verticalScrollBar()->maximum());
    QTest::keyClick(&p, Qt::Key_Home);
    EXPECT_EQ(p.primeiraPosicaoVisivel(), 0);

    const QPoint centro = p.viewport()->rect().center();
    // A delta of -120 is one notch of a common wheel, turned towards the user. It scrolls down by
    // the system's number of lines, or by a single column when Shift is held.
    QWheelEvent baixo(centro, p.viewport()->mapToGlobal(centro), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(p.viewport(), &baixo);
    EXPECT_EQ(p.primeiraPosicaoVisivel(), QApplication::wheelScrollLines());
    QWheelEvent lado(centro, p.viewport()->mapToGlobal(centro), {}, {0, -120}, Qt::NoButton, Qt::ShiftModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(p.viewport(), &lado);
    EXPECT_EQ(p.primeiraColunaVisivel(), 8);
}

}  // namespace
}  // namespace pp
