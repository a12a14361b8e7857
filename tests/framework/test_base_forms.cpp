// The simple form: Esc clicks the exit button (a replaced click handler
// included) and the Enter key moves through the controls except where a
// control needs it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include "framework/C_DetailGrid5.h"
#include "framework/C_Form5.h"
#include "framework/grid_kind.h"

using namespace pp;

namespace {

// The five controls cover the cases the Enter rule tells apart: two line edits, a memo, a grid
// marked plain and a toolkit grid. B_SairClick is overridden to count the calls, which shows that
// Esc reaches the replaced handler.
class SampleSingle : public TF_Single_Form5 {
public:
    SampleSingle() {
        auto* l = new QVBoxLayout(Panel_Client);
        // The order of this list puts edit2 straight after edit1, which the Enter test expects.
        // Adding the widgets to the layout also hands them to Panel_Client, which then owns them.
        for (QWidget* w : QList<QWidget*>{edit1, edit2, memo, plain, toolkit}) l->addWidget(w);
        model.setRowCount(2);
        model.setColumnCount(3);
        plain->setModel(&model);
        toolkit->setModel(&model);
        // Only this grid is marked; `toolkit` is left as created and is treated by the rule as a
        // toolkit grid.
        setGridKind(plain, GridKind::Plain);
    }
    void B_SairClick() override {
        ++exits;
        // The base handler does the closing; without this call Esc would be counted but the form
        // would stay open.
        TF_Single_Form5::B_SairClick();
    }
    int exits = 0;
    QStandardItemModel model;
    QLineEdit* edit1 = new QLineEdit;
    QLineEdit* edit2 = new QLineEdit;
    QPlainTextEdit* memo = new QPlainTextEdit;
    QTableView* plain = new QTableView;
    QTableView* toolkit = new QTableView;
};

void showActive(QWidget* w) {
    w->show();
    w->activateWindow();
    // ASSERT_TRUE returns from this helper only, so it needs a void function and a caller runs on
    // after a failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

}  // namespace

TEST(SingleForm, EscClicksTheExitButtonWhichClosesTheForm) {
    SampleSingle f;
    showActive(&f);
    f.edit1->setFocus();
    QTest::keyClick(f.edit1, Qt::Key_Escape);
    EXPECT_EQ(f.exits, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(f.B_Sair->text(), "&Sair");
    EXPECT_EQ(f.B_Sair->toolTip(), "Fechar a tela");
    EXPECT_EQ(f.B_Sair->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(f.B_Sair->property("Tag").isValid());
}

TEST(SingleForm, EnterKeyRule) {
    SampleSingle f;
    showActive(&f);

    f.edit1->setFocus();
    QTest::keyClick(f.edit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.edit2) << "Enter moves to the next control";

    f.memo->setFocus();
    QTest::keyClick(f.memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.memo);
    EXPECT_EQ(f.memo->toPlainText(), "\n") << "a memo keeps its Enter";

    f.plain->setFocus();
    // Starting in the last column of the last row shows that Enter goes to column 0 of the same
    // row: (1, 2) becomes (1, 0).
    f.plain->setCurrentIndex(f.model.index(1, 2));
    QTest::keyClick(f.plain, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.plain);
    EXPECT_EQ(f.plain->currentIndex().column(), 0) << "last column wraps to the first";
    EXPECT_EQ(f.plain->currentIndex().row(), 1);

    f.toolkit->setFocus();
    QTest::keyClick(f.toolkit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.toolkit) << "toolkit grid cells keep Enter here";

    // Ctrl+Enter is not the Enter of the rule.
    f.edit1->setFocus();
    QTest::keyClick(f.edit1, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.edit1);
}

TEST(SingleForm, ToolbarLayoutFollowsTags) {
    TF_Single_Form5 f;
    // The buttons are created in the opposite order to their tags, 5 and then -1, so the positions
    // below can only come from the tags; the exit button's falls between the two.
    QToolButton* extra = f.criaBotao("B_Extra", "&Extra", "Extra", 5, QIcon());
    QToolButton* first = f.criaBotao("B_Primeiro", "&Primeiro", "Primeiro", -1, QIcon());
    f.posicionaBotoesDesenho();
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(f.B_Sair->x(), first->width());
    EXPECT_EQ(extra->x(), first->width() + f.B_Sair->width());
}

TEST(SingleForm, ToolbarButtonsFitTheirCaptions) {
    // A long caption widens its button instead of being cut, also when it
    // changes on an open form; what stands to its right moves along.
    TF_Single_Form5 f;
    QToolButton* nova = f.criaBotao("B_Nova", "N&ova OP Mãe", "", -1, QIcon());
    f.posicionaBotoesDesenho();
    f.resize(1000, 300);  // wide enough for one row
    f.show();
    QCoreApplication::processEvents();
    // The "&" marks the shortcut letter and is not drawn, so it is left out of the measured text.
    // Only room for the caption is asked for, not for an icon or padding.
    const auto cabe = [](QToolButton* b) {
        const QString texto = QString(b->text()).remove(u'&');
        return b->width() >= QFontMetrics(b->font()).horizontalAdvance(texto);
    };
    EXPECT_TRUE(cabe(nova)) << nova->width();
    EXPECT_EQ(f.B_Sair->x(), nova->x() + nova->width());

    nova->setText("Reenviar Integrações Pendentes");
    QCoreApplication::processEvents();
    EXPECT_TRUE(cabe(nova)) << nova->width();
    EXPECT_EQ(f.B_Sair->x(), nova->x() + nova->width());
    EXPECT_TRUE(cabe(f.B_Sair));
}

TEST(SingleForm, ToolbarWiderThanTheWindowWrapsOntoMoreRows) {
    // Every button stays on screen: a narrow window wraps the bar in reading
    // order and the bar grows; a wide one puts it back on one row.
    TF_Single_Form5 f;
    QList<QToolButton*> botoes;
    // Tags run from -10 to -3, which puts all eight left of the exit button, so the list with
    // B_Sair added last is the expected reading order.
    for (int i = 0; i < 8; ++i)
        botoes << f.criaBotao(QStringLiteral("B_%1").arg(i), QStringLiteral("Comando %1").arg(i), "", i - 10, QIcon());
    botoes << f.B_Sair;
    f.posicionaBotoesDesenho();
    f.resize(300, 400);
    f.show();
    QCoreApplication::processEvents();
    QWidget* barra = f.ToolBar1;
    const int linha = botoes[0]->height();
    EXPECT_GT(barra->height(), linha) << "the bar grew to hold its rows";
    for (QToolButton* b : botoes) {
        EXPECT_LE(b->x() + b->width(), barra->width()) << b->objectName().toStdString();
        EXPECT_LE(b->y() + b->height(), barra->height()) << b->objectName().toStdString();
    }
    for (int i = 1; i < botoes.size(); ++i) {
        // Later in reading order means on a lower row, or on the same row and further right.
        const bool depois = botoes[i]->y() > botoes[i - 1]->y() ||
                            (botoes[i]->y() == botoes[i - 1]->y() && botoes[i]->x() > botoes[i - 1]->x());
        EXPECT_TRUE(depois) << "reading order kept at " << i;
    }

    f.resize(3000, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(barra->height(), linha);
    for (int i = 1; i < botoes.size(); ++i) {
        EXPECT_EQ(botoes[i]->y(), 0);
        EXPECT_EQ(botoes[i]->x(), botoes[i - 1]->x() + botoes[i - 1]->width()) << i;
    }
}

TEST(FormTexts, CataloguesTranslateTheFormTexts) {
    struct Case {
        const char* file;
        QString ids0, ids1, listagem;
    };
    const QList<Case> cases = {
        {"framework_es.qm", "Desea borrar el registro?", "Desea gravar el registro?", "Listado"},
        {"framework_en.qm", "Do you delete record?", "Do you save record?", "Report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QTranslator t;
        // Embedded in the library, or beside the test binary where the build compiles them.
        const QString name = QString::fromLatin1(c.file);
        ASSERT_TRUE(t.load(":/i18n/" + name) || t.load(QCoreApplication::applicationDirPath() + '/' + name));
        QCoreApplication::installTranslator(&t);
        EXPECT_EQ(TF_DetailGrid5::IDS_0(), c.ids0);
        EXPECT_EQ(TF_DetailGrid5::IDS_1(), c.ids1);
        // The lookup key is the exact context and source text, including the space at the end of
        // "Listagem ".
        EXPECT_EQ(QCoreApplication::translate("pp::TF_EntryGrid5", "Listagem "), c.listagem);
        // `t` dies at the end of each round; removing it keeps the next language from being tested
        // on top of it, and lets the last check below see the built-in Portuguese text again.
        QCoreApplication::removeTranslator(&t);
    }
    EXPECT_EQ(TF_DetailGrid5::IDS_1(), "Dados alterados. Deseja gravar o registro?");
}

TEST(SingleForm, ListAndDetailFormsTakeEnterFromToolkitGrids) {
    SampleSingle f;
    showActive(&f);
    f.toolkit->setFocus();
    f.toolkit->setCurrentIndex(f.model.index(0, 0));
    // The event is handed to regraEnter directly, so the same grid can be tried under both
    // settings of the last argument: true leaves Enter to the toolkit grid and returns false,
    // while false takes the key, returns true and moves the focus.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    EXPECT_FALSE(regraEnter(&f, &enter, true));
    EXPECT_EQ(QApplication::focusWidget(), f.toolkit);
    EXPECT_TRUE(regraEnter(&f, &enter, false));
    EXPECT_NE(QApplication::focusWidget(), f.toolkit);
}
