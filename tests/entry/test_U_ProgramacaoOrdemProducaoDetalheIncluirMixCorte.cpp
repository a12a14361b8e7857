// The cut-mix inclusion dialog, opened from the order form's "Inclui Mix
// Corte" on an order of the demo's cut-mix line: the header it starts with,
// the lot and origin checks, OK writing mix by mix, a failure on the way,
// Cancel.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QToolButton>

#include "core/dataset.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/dataset_model.h"
#include "order/mix_corte_fixture.h"

namespace pp::test {
namespace {

// Runs the dialog from a real order form against the database. A test creates an order, may seed
// mixes with mix(), and then opens the form with abreOrdem. Inside that callback noDialogo is
// given the steps for the dialog before SpeedButton4 is clicked, because the click is what opens
// it. Typed values go through the header dataset Q_MixCorte and the list Q_MixCorteItens. The
// outcome is then read from the form's own datasets, from the messages collected in msgs and from
// the stored rows as mixes() returns them.
class IncluirMixCorteTest : public MixCorteFixture {};

// Mixes of the demo: 1 "Mix Churrasco", 2 "Mix Cozinha Industrial",
// 3 "Mix Exportação China". Lot parameters of company 1: number 1 (id 1) and
// 10 (id 5) are production lots, 2 a reprocessing lot, 4 a leftover lot.
TEST_F(IncluirMixCorteTest, OkWritesMixByMix) {
    struct Caso {
        const char* nome;
        std::function<void(long long)> antes;  // the order's mixes before
        const char* lote;                                      // typed; null: as the header starts
        const char* procedencia;
        bool dataAbate;  // a slaughter date (today - 1) in the header
        QList<QPair<long long, double>> quantidades;
        QStringList esperado;  // "mix:quantity:lot id:origin:date"
        long long itens;       // derived items afterwards
    };
    // Two different days, so a result shows where its date came from: yesterday is the date put in
    // the header, two days ago is the date of the rows that mix() seeds.
    const QString hoje1 = dia(-1), hoje2 = dia(-2);
    // The item counts add up per mix: mixes 1 and 2 derive three items each and mix 3 derives two,
    // so mixes 1 and 3 together give 3 + 2 = 5. Lots are typed by number but stored by id, so "10"
    // is expected back as 5. The quantity 250.1234 is expected back with three decimals, 250.123.
    const QList<Caso> casos{
        {"new order: two mixes",
         [](long long) {},
         "1",
         "2",
         true,
         {{1, 500}, {3, 300}},
         {"1:500:1:2:" + hoje1, "3:300:1:2:" + hoje1},
         3 + 2},
        {"zero and negative remove, a new mix without a date",
         [this](long long o) {
             // Both seeded mixes are removed by the quantities 0 and -5, so only the new mix 2 and
             // its three items may remain.
             mix(o, 1, 500);
             mix(o, 3, 300);
         },
         "1",
         "1",
         false,
         {{1, 0}, {3, -5}, {2, 200}},
         {"2:200:1:1:-"},
         3},
        {"without a header date a rewritten row keeps its date, takes lot and origin",
         [this](long long o) { mix(o, 1, 500); },
         "10",
         "4",
         false,
         {{1, 250.1234}},
         {"1:250.123:5:4:" + hoje2},
         3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new order for each case keeps the rows and counts of one case out of the next.
        const long long ordem = criaOrdem();
        c.antes(ordem);
        // Neither Accepted nor Rejected, so the check after the form fails if the dialog never
        // opened.
        int resultado = -1;
        abreOrdem(ordem, [&] {
            noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d) {
                digita(d.edtLote, QString::fromLatin1(c.lote));
                digita(d.DBEdit2, QString::fromLatin1(c.procedencia));
                // The null value matters when the order already has mixes: the header starts with
                // the date of the order's row, and without clearing it the third case would not
                // show that a row keeps its own date.
                d.Q_MixCorte->setValue("DATA_ABATE", c.dataAbate ? QVariant(QDate::currentDate().addDays(-1))
                                                                 : QVariant());
                for (const auto& [m, q] : c.quantidades) programa(d, m, q);
                d.SpeedButton2->click();
                resultado = d.result();
            });
            form->SpeedButton4->click();
            EXPECT_EQ(form->Q_MixCorte->recordCount(), c.esperado.size()) << "the tab lists the stored rows";
            EXPECT_EQ(form->Q_ItemTabelaPCP->recordCount(), c.itens) << "items listed again";
        });
        EXPECT_EQ(resultado, int(QDialog::Accepted));
        EXPECT_EQ(msgs.texts(), QStringList());
        EXPECT_EQ(mixes(ordem), c.esperado);
        EXPECT_EQ(conta("item_tabela_pcp", ordem), c.itens);
    }
}

TEST_F(IncluirMixCorteTest, HeaderStartsWithTheOrdersMixAndListsEveryMix) {
    const long long ordem = criaOrdem();
    // Lot id 5 and origin 4 differ from what mix() uses by default, so the header can only have
    // got them from this row. The lot is shown by its number, 10, not by its id.
    mix(ordem, 3, 150, 5, 4);
    abreOrdem(ordem, [&] {
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d) {
            EXPECT_EQ(d.windowTitle(), "Itens da Ordem de Produção - Mix Corte");
            EXPECT_EQ(d.edtLote->text(), "10");
            EXPECT_EQ(d.DBText1->text(), "Industrializados");
            EXPECT_EQ(d.DBEdit2->text(), "4");
            EXPECT_EQ(d.DBText2->text(), "Estoque Próprio");
            EXPECT_EQ(d.codigoOperacao(), "PR");
            Dataset& l = *d.Q_MixCorteItens;
            // The row indexes below rely on exactly three rows; a failed ASSERT leaves only this
            // lambda, not the whole test.
            ASSERT_EQ(l.recordCount(), 3);
            for (int r = 0; r < 3; ++r) {
                EXPECT_EQ(l.valueAt(r, "ID_MIX_CORTE").toLongLong(), r + 1);
                // Row 2 is mix 3, the only one the order has, so it shows the stored 150; mixes
                // the order lacks are listed with 0.
                EXPECT_DOUBLE_EQ(l.valueAt(r, "QUANTIDADE_PROGRAMADA").toDouble(), r == 2 ? 150 : 0);
            }
            // Only "Programado" can be typed in.
            auto* m = d.cxGridMixCorteDBTableView1;
            EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
            EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
            EXPECT_TRUE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
            d.SpeedButton1->click();
        });
        form->SpeedButton4->click();
    });
}

TEST_F(IncluirMixCorteTest, LotAndOriginAreRequiredAndChecked) {
    const long long ordem = criaOrdem();
    mix(ordem, 1, 500);
    mix(ordem, 3, 300);
    abreOrdem(ordem, [&] {
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d) {
            // Unknown, of another operation, a leftover lot, not a number:
            // refused and cleared; 0 clears silently.
            for (const char* lote : {"77", "2", "4"}) {
                SCOPED_TRACE(lote);
                // Cleared on every round so that the exact comparison below sees the message of
                // this lot alone.
                msgs.clear();
                digita(d.edtLote, QString::fromLatin1(lote));
                EXPECT_EQ(msgs.texts(), QStringList{"Lote não Cadastrado!"});
                EXPECT_TRUE(d.Q_MixCorte->value("NUMERO_LOTE").isNull());
                EXPECT_TRUE(d.Q_MixCorte->value("ID_PARAMETRO_LOTE").isNull());
            }
            // A valid lot first fills the id, so the 0 typed next has something to clear.
            digita(d.edtLote, "1");
            EXPECT_EQ(d.Q_MixCorte->value("ID_PARAMETRO_LOTE").toLongLong(), 1);
            msgs.clear();
            digita(d.edtLote, "0");
            EXPECT_EQ(msgs.texts(), QStringList());
            EXPECT_TRUE(d.Q_MixCorte->value("ID_PARAMETRO_LOTE").isNull());

            // Every quantity 0: the lot, then the origin are still required.
            for (long long m : {1, 2, 3}) programa(d, m, 0);
            d.SpeedButton2->click();
            EXPECT_EQ(msgs.texts(), QStringList{"Atenção! Informe o campo Lote!"});
            digita(d.edtLote, "1");
            // Now the lot is valid and the origin blank, which moves the refusal on to the second
            // check.
            digita(d.DBEdit2, "");
            msgs.clear();
            d.SpeedButton2->click();
            EXPECT_EQ(msgs.texts(), QStringList{"Atenção! Informe o campo Procedência!"});
            EXPECT_EQ(mixes(ordem).size(), 2) << "nothing written yet";
            // A refusal for a missing field leaves the dialog open, so the same instance can be
            // corrected and confirmed below.
            EXPECT_TRUE(d.isVisible());
            digita(d.DBEdit2, "1");
            msgs.clear();
            d.SpeedButton2->click();
            EXPECT_EQ(d.result(), int(QDialog::Accepted));
        });
        form->SpeedButton4->click();
    });
    EXPECT_EQ(msgs.texts(), QStringList());
    EXPECT_EQ(mixes(ordem), QStringList()) << "OK removed every mix";
    // Counts cannot be negative, so a sum of 0 means that both tables have no row left for this
    // order.
    EXPECT_EQ(conta("item_tabela_pcp", ordem) + conta("ordem_producao", ordem), 0);
}

TEST_F(IncluirMixCorteTest, SearchesOfferTheCompanysLotsOfTheOperationAndEveryOrigin) {
    // A reprocessing order: its lots are those of operation "RP".
    const long long ordem = criaOrdem();
    // Changed before the form opens, so that the dialog sees the operation as "RP" instead of
    // "PR".
    db.admin()->exec("UPDATE norda_pcp.tabela_pcp SET operacao = 'R' WHERE id_tabela_pcp = :o", {{"o", ordem}});
    // What each search showed: preselected column and operator, rows.
    struct Busca {
        QString coluna;
        QString operador;
        int linhas;
    };
    QList<Busca> vistas;
    // Queues the answer to the next search dialog, so it must be called before the button is
    // clicked. The column and value are captured by copy because the handler runs after this call
    // has returned; vistas outlives it and is captured by reference.
    auto escolhe = [&](const char* coluna, long long valor) {
        msgs.dialogs.push_back([&vistas, coluna, valor](QDialog* d) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(d);
            // Any other dialog is rejected without being recorded, which the size check on vistas
            // then reveals.
            if (!p) return int(QDialog::Rejected);
            // Recorded before locate moves the query, so the entry describes the search as it was
            // offered. Accepted is returned only if the wanted row was found.
            vistas.append({p->ComboBox1->currentText(), p->ComboBox2->currentText(), p->Query->recordCount()});
            return int(p->Query->locate(QString::fromUtf8(coluna), valor) ? QDialog::Accepted : QDialog::Rejected);
        });
    };
    abreOrdem(ordem, [&] {
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d) {
            EXPECT_EQ(d.codigoOperacao(), "RP");
            escolhe("Número do Lote", 2);
            d.b_lote->click();
            EXPECT_EQ(d.edtLote->text(), "2");
            EXPECT_EQ(d.DBText1->text(), "Reprocesso") << "the exit ran";
            EXPECT_EQ(d.Q_MixCorte->value("ID_PARAMETRO_LOTE").toLongLong(), 2);
            escolhe("Código", 3);
            d.b_procedencia->click();
            EXPECT_EQ(d.DBEdit2->text(), "3");
            EXPECT_EQ(d.DBText2->text(), "Abate do Dia Anterior");
            d.SpeedButton1->click();
        });
        form->SpeedButton4->click();
    });
    // Stops the test before vistas is indexed if a search did not open.
    ASSERT_EQ(vistas.size(), 2);
    EXPECT_EQ(vistas[0].coluna, "Descrição");
    EXPECT_EQ(vistas[0].operador, "Contendo");
    EXPECT_EQ(vistas[0].linhas, 1) << "company 1's reprocessing lots";
    EXPECT_EQ(vistas[1].coluna, "Código");
    EXPECT_EQ(vistas[1].operador, "Iniciado");
    // Compared with the table's own count, so the check does not depend on how many origins the
    // demo has.
    EXPECT_EQ(vistas[1].linhas, db.admin()->scalar("SELECT count(*) FROM norda_pcp.procedencia").toLongLong())
        << "every origin";
    EXPECT_EQ(msgs.texts(), QStringList());
}

TEST_F(IncluirMixCorteTest, UnknownOriginIsRefusedByTheDatabase) {
    const long long ordem = criaOrdem();
    abreOrdem(ordem, [&] {
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d) {
            digita(d.edtLote, "1");
            digita(d.DBEdit2, "999");
            EXPECT_EQ(msgs.texts(), QStringList()) << "the dialog does not refuse it";
            // The blank name is the only sign of the unknown code until OK is pressed.
            EXPECT_EQ(d.DBText2->text(), "");
            programa(d, 2, 10);
            d.SpeedButton2->click();
            // Unlike a missing field, a failed write closes the dialog, and with Rejected.
            EXPECT_EQ(d.result(), int(QDialog::Rejected));
            EXPECT_FALSE(d.isVisible());
        });
        form->SpeedButton4->click();
        EXPECT_EQ(form->Q_MixCorte->recordCount(), 0);
    });
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(mixes(ordem), QStringList());
}

TEST_F(IncluirMixCorteTest, FailureOnTheThirdOfFiveMixesKeepsTheFirstTwo) {
    // Five registered mixes; the third one's item already has a produced box.
    db.admin()->exec("INSERT INTO norda_pcp.mix_corte (id_mix_corte, descricao, codigo_empresa) VALUES"
                     " (85001, 'Mix Teste A', 1), (85002, 'Mix Teste B', 1)");
    db.admin()->exec("INSERT INTO norda_pcp.mix_corte_item (id_mix_corte, tipo, sequencial_produto, fator) VALUES"
                     " (85001, 'P', 12004, 0.5), (85002, 'P', 12007, 0.5)");
    const long long ordem = criaOrdem();
    mix(ordem, 3, 100);
    // Needs the items that mix() derived above: the SELECT takes the box's item from them, and
    // would insert nothing if product 12007 were not there yet.
    db.admin()->exec("INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                     " id_item_tabela_pcp, sequencial_produto, data_producao)"
                     " SELECT nextval('norda_pcp.sq_lote_entrada'), 1, :o, id_item_tabela_pcp, sequencial_produto,"
                     " localtimestamp FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = :o AND sequencial_produto = 12007",
                     {{"o", ordem}});
    abreOrdem(ordem, [&] {
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d) {
            ASSERT_EQ(d.Q_MixCorteItens->recordCount(), 5);
            digita(d.DBEdit2, "1");
            programa(d, 1, 10);
            programa(d, 2, 20);
            // Zero asks for the removal of mix 3, which its produced box prevents.
            programa(d, 3, 0);
            programa(d, 85001, 30);
            programa(d, 85002, 40);
            d.SpeedButton2->click();
            EXPECT_FALSE(d.isVisible()) << "the dialog closes";
        });
        form->SpeedButton4->click();
        // Mixes 1 and 2 were written and mix 3 stayed; 85001 and 85002 come after the failure and
        // were not reached.
        EXPECT_EQ(form->Q_MixCorte->recordCount(), 3) << "the tab shows the stored rows";
    });
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_TRUE(msgs.shown[0].text.contains(
        QStringLiteral("Atenção! O produto 2007 da O.P. %1 já possui produção e não pode ser retirado do Mix Corte.")
            .arg(ordem)))
        << msgs.shown[0].text.toStdString();
    const QString d2 = dia(-2);
    // The header started with the order's row: its lot, origin and date.
    EXPECT_EQ(mixes(ordem), QStringList({"1:10:1:1:" + d2, "2:20:1:1:" + d2, "3:100:1:1:" + d2}));
    EXPECT_EQ(conta("item_tabela_pcp", ordem), 3 + 3 + 2) << "the first two derived, the third kept";
}

TEST_F(IncluirMixCorteTest, NoRegisteredMixWritesNothing) {
    // With no mix registered the dialog has nothing to list and OK has nothing to write.
    db.admin()->exec("DELETE FROM norda_pcp.item_tabela_pcp_mix");
    db.admin()->exec("DELETE FROM norda_pcp.mix_corte");
    const long long ordem = criaOrdem();
    abreOrdem(ordem, [&] {
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d) {
            EXPECT_EQ(d.Q_MixCorteItens->recordCount(), 0);
            EXPECT_TRUE(d.Q_MixCorte->editing()) << "a blank header row";
            // Lot and origin are filled in so that the required-field checks do not stop OK.
            digita(d.edtLote, "1");
            digita(d.DBEdit2, "1");
            d.SpeedButton2->click();
            EXPECT_EQ(d.result(), int(QDialog::Accepted));
        });
        form->SpeedButton4->click();
    });
    EXPECT_EQ(msgs.texts(), QStringList());
    EXPECT_EQ(mixes(ordem), QStringList());
}

TEST_F(IncluirMixCorteTest, CancelWritesNothingAndTheTabIsReadAgain) {
    const long long ordem = criaOrdem();
    mix(ordem, 1, 500);
    abreOrdem(ordem, [&] {
        noDialogo([&](TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte& d) {
            // Two pending changes, a removal and an addition, that Cancel must drop.
            programa(d, 1, 0);
            programa(d, 2, 300);
            // Someone else adds a mix meanwhile.
            mix(ordem, 3, 50);
            d.SpeedButton1->click();
            EXPECT_EQ(d.result(), int(QDialog::Rejected));
        });
        form->SpeedButton4->click();
        // Mix 1 and the mix 3 added while the dialog was open; the form can know the second only
        // by reading again.
        EXPECT_EQ(form->Q_MixCorte->recordCount(), 2);
    });
    EXPECT_EQ(mixes(ordem).size(), 2);
    // The count alone would not prove the cancel: had the typed values been written, mixes 2 and 3
    // would also make two rows. Mix 1 still holding 500 settles it.
    EXPECT_TRUE(mixes(ordem).first().startsWith("1:500:"));
}

}  // namespace
}  // namespace pp::test
