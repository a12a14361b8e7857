// The shared search dialog and the multiple-selection search over a small
// table of cuts, on the session's "Data_Base" component.
#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QDate>
#include <QApplication>
#include <QTest>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaMultiplaSelecao5.h"
#include "framework/data_grid_view.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "core/field.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "support/scripted_messages.h"
#include "support/search_fixture.h"

using namespace pp;

namespace {

// Gives a test its own table of cuts, a connected session component and a queue of scripted
// dialogs. A test queues its actions with whenShown and then calls Open, which runs them where a
// user would work.
class SearchDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::createCortes(db);
        // The dialogs get no connection as an argument, so the component must be connected before
        // the first Open.
        database.attach(db.connect());
        saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override { QLocale::setDefault(saved); }

    // The next dialog: `actions` run on it, then it closes with what they
    // decided (OK by the one-row rule or by `result`).
    void whenShown(std::function<int(TF_PesquisaGlobal5&)> actions) {
        // An entry handles one shown dialog, so a test queues as many as it expects. The cast
        // takes for granted that the dialog is a TF_PesquisaGlobal5 or derived from it.
        msgs.dialogs.push_back([actions = std::move(actions)](QDialog* d) {
            // A dialog opened twice still holds its last result; without this reset an old
            // Accepted would look like a new one.
            d->setResult(QDialog::Rejected);
            auto& dialog = *static_cast<TF_PesquisaGlobal5*>(d);
            const int r = actions(dialog);
            // If the dialog accepted itself during the actions, that wins over the value they
            // return.
            return d->result() == QDialog::Accepted ? int(QDialog::Accepted) : r;
        });
    }
    static void search(TF_PesquisaGlobal5& d, const QString& column, const QString& op, const QString& text) {
        // A name missing from the list leaves a combo box that is not editable as it was, so the
        // column and operator must match its entries.
        d.ComboBox1->setCurrentText(column);
        d.ComboBox2->setCurrentText(op);
        d.Word_Search->setText(text);
        d.B_Localiza->click();
    }
    // Reads by row number through a const dataset, so the record the dialog would return is not
    // moved.
    static QList<long long> codes(const Dataset& q) {
        QList<long long> l;
        for (int r = 0; r < q.recordCount(); ++r) l << q.valueAt(r, "codigo").toLongLong();
        return l;
    }

    // Members are destroyed in reverse order, so the session component goes before the test
    // database it is connected to.
    test::TestDb db;
    db::Database database{QStringLiteral("Data_Base")};
    test::ScriptedMessages msgs;
    QLocale saved;
};

}  // namespace

TEST_F(SearchDialogTest, OneRowFoundClosesWithThatRow) {
    TF_PesquisaGlobal5 dialog;
    whenShown([](TF_PesquisaGlobal5& d) {
        EXPECT_TRUE(d.Panel1->isVisibleTo(&d));
        EXPECT_EQ(d.ComboBox1->currentText(), "DESCRICAO") << "DefaultField 2, as the dataset names it";
        EXPECT_EQ(d.ComboBox2->currentText(), "Contendo") << "DefaultOperator 3";
        search(d, "DESCRICAO", "Iniciado", "pica");
        // The actions return Rejected, yet Open gives 5: the search left one row and the dialog
        // accepted itself.
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(dialog.Open(test::kCortesSql, 1, 2, 3, pgWordSearch), QVariant(5LL));
    EXPECT_EQ(msgs.dialogTitles, QStringList{"Pesquisa "});
    EXPECT_FALSE(dialog.Query->active()) << "the query is closed after every use";
}

TEST_F(SearchDialogTest, SearchingAgainReplacesTheConditionAndComparesNumbersAsNumbers) {
    TF_PesquisaGlobal5 dialog;
    whenShown([](TF_PesquisaGlobal5& d) {
        search(d, "DESCRICAO", "Contendo", "alc");
        // The default case mode ignores case, so both the capitalised Alcatra and the lower-case
        // description of 49 are found.
        EXPECT_EQ(codes(*d.Query), (QList<long long>{1, 49}));
        search(d, "CODIGO", "<", "12");
        // Compared as texts, 100 would come before 12 and 5 after it, giving 1, 10 and 100
        // instead.
        EXPECT_EQ(codes(*d.Query), (QList<long long>{1, 5, 10})) << "not 100: numbers, not texts";
        const QStringList sql = d.Query->sql();
        // A new search must take the place of the old condition; one WHERE line and one marker
        // show that nothing was added on top.
        EXPECT_EQ(sql.filter(QRegularExpression("^WHERE")).size(), 1);
        EXPECT_EQ(sql.count("/* Clausula WHERE */"), 1);
        // The last row below 12 is code 10, and Open was asked for column 2, hence its description
        // and not its code.
        d.Query->last();
        d.B_OK->click();
        return d.result();
    });
    EXPECT_EQ(dialog.Open(test::kCortesSql, 2, 1, 1, pgWordSearch, " codigo "), QVariant("Fraldinha"));
}

TEST_F(SearchDialogTest, RefusedValueKeepsTheDialogOpenAndCancelGivesNull) {
    TF_PesquisaGlobal5 dialog;
    whenShown([](TF_PesquisaGlobal5& d) {
        d.ComboBox1->setCurrentText("CODIGO");
        d.ComboBox2->setCurrentText("=");
        d.Word_Search->setText("abc");
        // The handler is called directly because an exception must not travel through Qt's signal
        // delivery, as it would with click().
        EXPECT_THROW(d.B_LocalizaClick(), db::DbError);
        EXPECT_NE(d.result(), QDialog::Accepted);
        search(d, "DESCRICAO", "Contendo", "o'");  // a quote is just a character
        // No row found leaves the dialog open as well; it closes by itself when exactly one row is
        // left.
        EXPECT_EQ(d.Query->recordCount(), 0);
        d.B_Cancela->click();
        return d.result();
    });
    // Cancelling gives an invalid QVariant, which a caller can tell from an empty value found in a
    // row.
    EXPECT_FALSE(dialog.Open(test::kCortesSql, 1, 2, 1, pgWordSearch).isValid());
}

TEST_F(SearchDialogTest, RowidIsHiddenAndTitlesOrder) {
    TF_PesquisaGlobal5 dialog;
    whenShown([](TF_PesquisaGlobal5& d) {
        // The hidden column still counts: it is grid column 0, and the default field 3 passed to
        // Open is the description, though the combo box lists two names.
        EXPECT_TRUE(d.DBGrid1->isColumnHidden(0));
        QStringList items;
        for (int i = 0; i < d.ComboBox1->count(); ++i) items << d.ComboBox1->itemText(i);
        EXPECT_EQ(items, (QStringList{"CODIGO", "DESCRICAO"}));
        EXPECT_EQ(d.ComboBox1->currentText(), "DESCRICAO");
        // Two titles in a row show that the second order replaces the first, leaving one ORDER BY
        // marker.
        d.DBGrid1TitleClick(2);
        d.DBGrid1TitleClick(1);
        const QStringList sql = d.Query->sql();
        EXPECT_EQ(sql.count("/* Clausula ORDER BY */"), 1);
        EXPECT_EQ(sql.last(), "ORDER BY \"codigo\"");
        EXPECT_EQ(d.Query->value("descricao").toString(), "Alcatra");
        d.DBGrid1TitleClick(2);
        EXPECT_EQ(d.Query->value("descricao").toString(), "Alcatra");
        // Alcatra comes first by code and by description alike, so the second row decides:
        // Contra-filé by description, where the order by code would give Picanha.
        d.Query->next();
        EXPECT_EQ(d.Query->value("descricao").toString(), "Contra-filé");
        return int(QDialog::Accepted);
    });
    const QVariant v =
        dialog.Open("select codigo as rowid, codigo, descricao from norda_pcp.teste_corte", 3, 3, 1, pgWordSearch);
    EXPECT_EQ(v.toString(), "Contra-filé");
}

TEST_F(SearchDialogTest, SingleStyleHasNoSearchBarAndBadSqlRaisesBeforeShowing) {
    TF_PesquisaGlobal5 dialog;
    whenShown([](TF_PesquisaGlobal5& d) {
        EXPECT_FALSE(d.Panel1->isVisibleTo(&d));
        EXPECT_FALSE(d.Pesquisar1->isEnabled());
        EXPECT_EQ(d.Query->recordCount(), 6);
        return int(QDialog::Accepted);
    });
    // The dialog is accepted without a move, so the first row by description, Alcatra with code 1,
    // is the answer.
    EXPECT_EQ(dialog.Open(test::kCortesSql, 1, 1, 1, pgSingle, "descricao"), QVariant(1LL));
    // Nothing is queued for this call because the statement fails before the dialog is shown.
    EXPECT_THROW(dialog.Open("select x from norda_pcp.nao_existe", 1, 1, 1, pgWordSearch), db::DbError);
    EXPECT_EQ(msgs.dialogTitles.size(), 1) << "the failing statement showed nothing";
}

TEST_F(SearchDialogTest, SharedInstanceKeepsCaseModeAndSearchText) {
    TF_PesquisaGlobal5& shared = PesquisaGlobal5();
    EXPECT_EQ(&shared, &PesquisaGlobal5());
    whenShown([](TF_PesquisaGlobal5& d) {
        EXPECT_TRUE(d.RadioMaiuscula->isChecked()) << "the default case mode";
        d.RadioIdentico->setChecked(true);
        // In the default mode Alcatra would match too; the two rows would keep the dialog open and
        // the returned Rejected would cancel it.
        search(d, "DESCRICAO", "Iniciado", "alc");  // identical case: only the lower-case one
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(shared.Open(test::kCortesSql, 1, 2, 1, pgWordSearch), QVariant(49LL));
    whenShown([](TF_PesquisaGlobal5& d) {
        EXPECT_TRUE(d.RadioIdentico->isChecked());
        // Option and text survive between two uses of the shared object, but the statement starts
        // afresh, so the six rows are back.
        EXPECT_EQ(d.Word_Search->text(), "alc");
        EXPECT_TRUE(d.B_Localiza->isEnabled());
        EXPECT_EQ(d.Query->recordCount(), 6) << "the previous condition is gone";
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(shared.Open(test::kCortesSql, 1, 2, 1, pgWordSearch).isValid());
    // The shared dialog is not a local that ends with the test, so it is released while the
    // fixture's database still exists.
    LiberaPesquisaGlobal5();
}

TEST_F(SearchDialogTest, MultipleSelection) {
    {
        TF_PesquisaMultiplaSelecao5 dialog;
        EXPECT_EQ(dialog.B_SelecionaTudo->text(), "Selecionar &Tudo");
        whenShown([](TF_PesquisaGlobal5& d) {
            // The cast down is valid because the dialog opened in this block is a
            // TF_PesquisaMultiplaSelecao5.
            static_cast<TF_PesquisaMultiplaSelecao5&>(d).B_SelecionaTudo->click();
            return int(QDialog::Accepted);
        });
        const auto all = dialog.Open(test::kCortesSql, 1, 2, 3, pgWordSearchMultiplaSelecao, "codigo");
        ASSERT_TRUE(all.has_value());
        EXPECT_EQ(*all, (QStringList{"1", "5", "10", "12", "49", "100"}));
    }
    {
        TF_PesquisaMultiplaSelecao5 dialog;
        whenShown([](TF_PesquisaGlobal5& d) {
            auto* sel = d.DBGrid1->selectionModel();
            const auto* m = d.DBGrid1->model();
            // Row 3 is marked before row 1, yet the result lists row 1 first: it follows the rows
            // of the dataset, not the order of marking.
            sel->select(m->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            sel->select(m->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(dialog.Open(test::kCortesSql, 2, 2, 3, pgWordSearchMultiplaSelecao, "codigo"),
                  (QStringList{"Picanha", "Coração d'boi"}));
    }
    {
        TF_PesquisaMultiplaSelecao5 dialog;
        whenShown([](TF_PesquisaGlobal5& d) {
            // Nothing is marked here, so the current row is taken: record 2 counted from 0, code
            // 10. Its date comes back as text in the Brazilian form.
            d.Query->setRecNo(2);
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(dialog.Open(test::kCortesSql, 4, 2, 3, pgWordSearchMultiplaSelecao, "codigo"),
                  (QStringList{"02/04/2026"}))
            << "one row: the current one";
        // Rejecting gives no list at all, even with the rows marked, which differs from an empty
        // list.
        whenShown([](TF_PesquisaGlobal5& d) {
            static_cast<TF_PesquisaMultiplaSelecao5&>(d).B_SelecionaTudo->click();
            return int(QDialog::Rejected);
        });
        EXPECT_FALSE(dialog.Open(test::kCortesSql, 1, 2, 3, pgWordSearchMultiplaSelecao).has_value());
    }
}

TEST_F(SearchDialogTest, QuotedTitlesOfTheCallerSearchAndOrder) {
    // Titles in double quotes are names with accents and capitals; the
    // dataset shows them in upper case, the statement must use them as written.
    TF_PesquisaGlobal5 dialog;
    whenShown([](TF_PesquisaGlobal5& d) {
        d.DBGrid1TitleClick(1);
        EXPECT_EQ(d.Query->sql().last(), "ORDER BY \"Razão Social\"");
        EXPECT_EQ(d.Query->valueAt(0, 0).toLongLong(), 2) << "Carnes... before Frigorífico...";
        // Chosen by position because the list shows the title in upper case; the search then has
        // to lead from that form back to the column as written.
        d.ComboBox1->setCurrentIndex(1);
        search(d, d.ComboBox1->currentText(), "Contendo", "vale");
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(dialog.Open("select codigo_empresa \"Código\", razao_social \"Razão Social\""
                          " from norda_fis.empresa",
                          1, 1, 1, pgWordSearch, "Código"),
              QVariant(1LL));
}

TEST_F(SearchDialogTest, NamedParametersStayBoundThroughSearchesAndOrdering) {
    // The OR matters: a search condition joined to it without grouping would let in rows outside
    // the caller's limits.
    const QString sql = "select codigo, descricao from norda_pcp.teste_corte where valor < :limite or data = :dia";
    const db::Params limites{{"limite", 20}, {"dia", QDate(2026, 4, 2)}};
    TF_PesquisaGlobal5 dialog;
    whenShown([](TF_PesquisaGlobal5& d) {
        QList<long long> first = codes(*d.Query);
        // No order was asked for, so the server may return the rows in any order; they are sorted
        // before the comparison.
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first, (QList<long long>{1, 5, 10, 12})) << "the values reached the statement";
        d.DBGrid1TitleClick(1);
        EXPECT_EQ(codes(*d.Query), (QList<long long>{1, 12, 10, 5})) << "ordered, still limited";
        // Codes 49 and 100 also have an "a" in their descriptions and must stay out, since the
        // caller's values still apply.
        search(d, "DESCRICAO", "Contendo", "a");
        EXPECT_EQ(codes(*d.Query), (QList<long long>{1, 12, 10, 5})) << "a word search keeps the caller's values";
        search(d, "DESCRICAO", "Iniciado", "p");
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(dialog.Open(sql, limites, 1, 2, 3, pgWordSearch), QVariant(5LL)) << "one row left: chosen";

    TF_PesquisaMultiplaSelecao5 multipla;
    whenShown([](TF_PesquisaGlobal5& d) {
        static_cast<TF_PesquisaMultiplaSelecao5&>(d).B_SelecionaTudo->click();
        return int(QDialog::Accepted);
    });
    // A comparison with NULL is never true, so the date half of the OR selects nothing and only
    // values below 10 remain.
    EXPECT_EQ(multipla.Open(sql, db::Params{{"limite", 10}, {"dia", QVariant()}}, 1, 2, 3,
                            pgWordSearchMultiplaSelecao, "codigo"),
              (QStringList{"5", "12"}));
}

TEST_F(SearchDialogTest, OrderFieldInAnyCaseOrAsAQuotedTitleIsTheServersColumn) {
    const struct {
        const char* sql;
        const char* orderField;
    } cases[] = {
        {"select codigo, descricao from norda_pcp.teste_corte", "DESCRICAO"},
        {"select codigo, descricao from norda_pcp.teste_corte", " \"descricao\" "},
        {"select codigo, descricao from norda_pcp.teste_corte", "Descricao"},
        {"select codigo \"Código\", descricao \"Descrição\" from norda_pcp.teste_corte", "\"Descrição\""},
        {"select codigo \"Código\", descricao \"Descrição\" from norda_pcp.teste_corte", "DESCRIÇÃO"},
    };
    TF_PesquisaGlobal5 dialog;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderField);
        QList<long long> order;
        whenShown([&](TF_PesquisaGlobal5& d) {
            // Read by position, because the first column is called codigo in some statements and
            // Código in others.
            for (int r = 0; r < d.Query->recordCount(); ++r) order << d.Query->valueAt(r, 0).toLongLong();
            return int(QDialog::Rejected);
        });
        EXPECT_NO_THROW(dialog.Open(QString::fromUtf8(c.sql), 1, 2, 1, pgWordSearch, QString::fromUtf8(c.orderField)));
        // Code 49 comes last because its description starts with a lower-case letter, which this
        // server sorts after the capitals.
        EXPECT_EQ(order, (QList<long long>{1, 100, 12, 10, 5, 49})) << "by description, as the server sorts";
    }
}

// Keys of the shared search dialog, shown for real: Enter confirms from
// anywhere but the search text (where it searches), F3 searches in the
// word-search style only, Esc cancels.
TEST_F(SearchDialogTest, KeysEnterF3AndEsc) {
    enum Foco { Texto, Grade, Coluna, Operador, Caixa };
    const struct {
        const char* name;
        TPesquisaStyle style;
        Foco foco;
        int key;
        QVariant result;  // null: not confirmed
        // -1 stands for a dialog that has closed, so the same number says whether it should still
        // be open.
        int rows;         // rows shown afterwards (when still open)
    } cases[] = {
        {"Enter in the search text searches", pgWordSearch, Texto, Qt::Key_Return, QVariant(), 2},
        {"Enter in the grid confirms", pgWordSearch, Grade, Qt::Key_Return, 1LL, -1},
        {"Enter in the column box confirms", pgWordSearch, Coluna, Qt::Key_Return, 1LL, -1},
        {"keypad Enter in the operator box confirms", pgWordSearch, Operador, Qt::Key_Enter, 1LL, -1},
        {"Enter on a case option confirms", pgWordSearch, Caixa, Qt::Key_Return, 1LL, -1},
        {"F3 in the grid searches", pgWordSearch, Grade, Qt::Key_F3, QVariant(), 2},
        {"F3 in the search text searches", pgWordSearch, Texto, Qt::Key_F3, QVariant(), 2},
        {"Esc cancels", pgWordSearch, Coluna, Qt::Key_Escape, QVariant(), -1},
        {"Esc in the search text cancels", pgWordSearch, Texto, Qt::Key_Escape, QVariant(), -1},
        {"single style: Enter confirms", pgSingle, Grade, Qt::Key_Return, 1LL, -1},
        {"single style: F3 does nothing", pgSingle, Grade, Qt::Key_F3, QVariant(), 6},
        {"single style: Esc cancels", pgSingle, Grade, Qt::Key_Escape, QVariant(), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TF_PesquisaGlobal5 dialog;
        int rows = -1;
        bool open = false;
        whenShown([&](TF_PesquisaGlobal5& d) {
            // Key presses depend on the real focus, so unlike in the other tests the dialog is
            // shown and must become the active window.
            d.show();
            d.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            if (c.style != pgSingle) {
                d.ComboBox1->setCurrentText("DESCRICAO");
                d.ComboBox2->setCurrentText("Contendo");
                // The text is only filled in here. "alc" matches two rows, so a key that searches
                // leaves the dialog open with 2 of the 6 rows.
                d.Word_Search->setText("alc");
            }
            QWidget* alvo = c.foco == Texto      ? static_cast<QWidget*>(d.Word_Search)
                            : c.foco == Coluna   ? d.ComboBox1
                            : c.foco == Operador ? d.ComboBox2
                            : c.foco == Caixa    ? static_cast<QWidget*>(d.RadioMinuscula)
                                                 : d.DBGrid1;
            alvo->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(alvo->hasFocus());
            // Sent to the widget that holds the focus at this moment, as a real key press would
            // be.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.key),
                            c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Read before hide() below; a dialog that closed on the key reports its own result
            // instead.
            open = d.isVisible();
            if (open) {
                rows = d.Query->recordCount();
                d.hide();
                return int(QDialog::Rejected);
            }
            return d.result();
        });
        // Ordered by description, the current row is Alcatra, which is why the confirmed cases
        // expect code 1.
        const QVariant v = dialog.Open(test::kCortesSql, 1, 2, 1, c.style, "DESCRICAO");
        EXPECT_EQ(v, c.result);
        EXPECT_EQ(open, c.rows >= 0);
        if (c.rows >= 0) EXPECT_EQ(rows, c.rows);
    }
}
