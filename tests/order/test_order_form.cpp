// The order form on the demo plant, opened from the scheduling list as the
// planner opens it: header exit checks, tabs by line, state rules, shift
// propagation, saving through the list and the close paths.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/comandos.h"
#include "core/dataset.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/week_planner.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

// Checks the order form as it is reached from the scheduling list, against a demo database.
// abreLista opens the list on a production line and takes the form from it; novaOrdem and
// alteraOrdem then queue the test's actions through aoAbrir and click the list's button that shows
// the form. Inside the actions a test sets header fields through cab and calls the exit handlers
// by hand, with recusa telling whether one refused. banco reads the outcome on the admin
// connection, apart from the form's own session. Line settings, rights and orders are prepared
// there too, and settings that matter on opening must be in place before abreLista.
class OrderFormTest : public ::testing::Test {
protected:
    // Opens no list yet, so a test can still change line settings, rights or the user before the
    // forms read them.
    void SetUp() override {
        session = db.connect(QStringLiteral("PLANEJADOR"), 1);
        // '7173' is also the screen value in the norda.direito_tela rows that the tests on rights
        // insert.
        session->exec(QStringLiteral("SELECT pkg_norda.set_tela('7173')"));
        database.attach(session);
    }
    // The list and its form go first, while the database they work on is still attached.
    void TearDown() override {
        lista.reset();
        database.detach();
    }

    void abreLista(long long linha) {
        lista = std::make_unique<TF_ProgramacaoOrdemProducao>();
        lista->FormShow();
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        const int i = lista->Q_Empresa->findRow(QStringLiteral("ID_LINHA_PRODUCAO"), {linha});
        ASSERT_GE(i, 0) << "line " << linha << " not offered";
        // Setting a combo box to the index it already has emits no change signal. The handler is
        // then called directly, so the line is loaded in both cases.
        if (lista->DBLookupComboBox1->currentIndex() == i)
            lista->DBLookupComboBox1Change(i);
        else
            lista->DBLookupComboBox1->setCurrentIndex(i);
        lista->PageControl1->setCurrentWidget(lista->TabProgramada);
    }

    // An order of the demo plant programmed for today.
    long long criaOrdem(long long linha, const QString& situacao = QStringLiteral("A"),
                        const QString& extra = QString()) {
        // Leaves a wide gap above the existing ids, and two calls in a row cannot collide: with a
        // highest id of 500 they give 100500 and 200500.
        const long long id =
            db.admin()
                ->scalar(QStringLiteral("SELECT coalesce(max(id_tabela_pcp), 0) + 100000 FROM norda_pcp.tabela_pcp"))
                .toLongLong();
        // The company and origin come from the line itself: process type D gives origin P, while
        // other types are taken over as they are. Because the row is selected from linha_producao,
        // an unknown line would insert nothing although an id is still returned.
        db.admin()->exec(
            QStringLiteral("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade,"
                           " origem, descricao, operacao, data_programacao, id_familia, quantidade,"
                           " id_linha_producao)"
                           " SELECT :id, l.codigo_empresa, :s, 1, CASE l.tipo_processo WHEN 'D' THEN 'P'"
                           " ELSE l.tipo_processo END, 'Ordem de teste', 'P', current_date, 1, 10, l.id_linha_producao"
                           " FROM norda_pcp.linha_producao l WHERE l.id_linha_producao = :l"),
            {{QStringLiteral("id"), id}, {QStringLiteral("s"), situacao}, {QStringLiteral("l"), linha}});
        // The extra text is pasted into the statement as a SET list, such as "liberado = 1". It
        // runs after the insert, so it can override a column the insert has filled.
        if (!extra.isEmpty())
            db.admin()->exec(QStringLiteral("UPDATE norda_pcp.tabela_pcp SET ") + extra +
                                 QStringLiteral(" WHERE id_tabela_pcp = :id"),
                             {{QStringLiteral("id"), id}});
        return id;
    }

    // Queues the actions for the next dialog and returns at once; they run later, when the click
    // that follows shows the form. A caller that clicked first would have no handler waiting.
    void aoAbrir(std::function<void()> acoes) {
        msgs.dialogs.push_back([this, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            // The actions belong to the order form alone. Another dialog that reaches this handler
            // is shown and hidden without running them.
            if (d == form) acoes();
            QApplication::processEvents();
            // Saving or leaving through the form's buttons has already hidden it; this covers
            // actions that simply end.
            if (d->isVisible()) d->hide();
            return d->result();
        });
    }

    // B_LocalizaClick comes first because tests also create orders after the list was opened, and
    // locate has to find them. When the order is missing, the assertion returns from here and
    // nothing is queued or clicked.
    void alteraOrdem(long long id, std::function<void()> acoes) {
        lista->B_LocalizaClick();
        ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id)) << id;
        aoAbrir(std::move(acoes));
        lista->B_AlteraClick();
    }

    void novaOrdem(std::function<void()> acoes) {
        aoAbrir(std::move(acoes));
        lista->B_NovoClick();
    }

    // Needs form, so it can be called once abreLista has run. It is the list's record as the form
    // edits it, including values not yet stored.
    Dataset& cab() { return *form->MainTable; }
    QVariant banco(const QString& sql) { return db.admin()->scalar(sql); }
    // Gives the object names in the order of the visible tabs, so comparing two lists checks the
    // order as well as the selection.
    QStringList nomesAbas() {
        QStringList l;
        for (QWidget* w : form->abasVisiveis()) l << w->objectName();
        return l;
    }
    // Runs an exit check, returning whether it refused.
    static bool recusa(const std::function<void()>& saida) {
        // Just EAbort counts as a refusal. Any other exception passes through and fails the test
        // instead of being taken for a refused value.
        try {
            saida();
        } catch (const EAbort&) {
            return true;
        }
        return false;
    }

    ScriptedMessages msgs;
    TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
    // Reset in TearDown, and also between cases by the tests that loop over lines.
    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    // Borrowed from lista and set again by each abreLista; it is stale after lista.reset() until
    // the list is opened anew.
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
};

TEST_F(OrderFormTest, LineExit) {
    abreLista(1);
    const long long prioridade2 =
        banco("SELECT coalesce(max(prioridade), 0) + 1 FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 2")
            .toLongLong();
    // A case with a message expects a refusal and leaves the other texts null; a case without one
    // gives the description and origin the exit must fill in.
    struct Caso {
        QVariant linha;
        const char* mensagem;  // null: accepted
        const char* descricao;
        const char* origem;
    };
    const Caso casos[] = {
        {9, "Linha desativada!", nullptr, nullptr}, {424242, "Linha não Cadastrada no  Sistema!", nullptr, nullptr},
        {2, nullptr, "Miúdos Bovinos", "M"},        {7, nullptr, "Desossa Suínos", "P"},
        {3, nullptr, "Tendal Carcaças", "T"},
    };
    novaOrdem([&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.linha.toString().toStdString());
            msgs.clear();
            cab().setValue(QStringLiteral("ID_LINHA_PRODUCAO"), c.linha);
            // Setting the field does not leave the edit control, so the exit is called by hand.
            const bool recusou = recusa([&] { form->DBEdit6Exit(); });
            EXPECT_EQ(recusou, c.mensagem != nullptr);
            if (c.mensagem) {
                ASSERT_EQ(msgs.shown.size(), 1);
                EXPECT_EQ(msgs.shown[0].text, QString::fromUtf8(c.mensagem));
                EXPECT_EQ(msgs.shown[0].caption, QStringLiteral("Atenção"));
                EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Warning);
                // A refused line is wiped together with its description, so no invalid number
                // stays behind in the header.
                EXPECT_TRUE(cab().field(QStringLiteral("ID_LINHA_PRODUCAO")).isNull());
                EXPECT_TRUE(cab().field(QStringLiteral("DESCRICAO_LINHA")).isNull());
            } else {
                EXPECT_TRUE(msgs.shown.isEmpty());
                EXPECT_EQ(cab().value(QStringLiteral("DESCRICAO_LINHA")).toString(), QString::fromUtf8(c.descricao));
                EXPECT_EQ(cab().value(QStringLiteral("ORIGEM")).toString(), QString::fromLatin1(c.origem));
            }
        }
        // Priority: another line takes its highest plus one; the same line
        // again leaves what is there.
        cab().setValue(QStringLiteral("ID_LINHA_PRODUCAO"), 2);
        form->DBEdit6Exit();
        EXPECT_EQ(cab().value(QStringLiteral("PRIORIDADE")).toLongLong(), prioridade2);
        // A value the exit would not compute by itself, so it is plain whether the second exit
        // kept it or worked it out again.
        cab().setValue(QStringLiteral("PRIORIDADE"), 77);
        form->DBEdit6Exit();
        EXPECT_EQ(cab().value(QStringLiteral("PRIORIDADE")).toLongLong(), 77);
    });
}

TEST_F(OrderFormTest, LineOfAnotherUserIsNotRegistered) {
    // Replaces the planner's session before the list is opened, so the lines are read with the
    // operator's rights.
    session = db.connect(QStringLiteral("OPERADOR"), 1);
    session->exec(QStringLiteral("SELECT pkg_norda.set_tela('7173')"));
    database.detach();
    database.attach(session);
    abreLista(1);
    novaOrdem([&] {
        cab().setValue(QStringLiteral("ID_LINHA_PRODUCAO"), 2);  // active, not the operator's
        EXPECT_TRUE(recusa([&] { form->DBEdit6Exit(); }));
        ASSERT_FALSE(msgs.shown.isEmpty());
        EXPECT_EQ(msgs.shown.last().text, QStringLiteral("Linha não Cadastrada no  Sistema!"));
    });
}

TEST_F(OrderFormTest, FamilyExitAndWeights) {
    abreLista(1);  // deboning line: families of type D only
    // Refused cases give zero weights, which are not compared; they just fill the structure.
    struct Caso {
        QVariant codigo;
        const char* mensagem;
        double pesoTotal, pesoLiquido;
    };
    const Caso casos[] = {
        {100, nullptr, 1200.0, 864.0},  // 10 x 120, 72 %
        {101, nullptr, 950.0, 646.0},   // 10 x 95, 68 %
        {200,
         "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo "
         "da linha de produção!",
         0, 0},
        {4242,
         "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo "
         "da linha de produção!",
         0, 0},
        {999, "Atenção! Família Rendimento Inativa no sistema!", 0, 0},
        // beyond the column's range: not registered, never a server error
        {QVariant(2147483648LL),
         "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo "
         "da linha de produção!",
         0, 0},
    };
    novaOrdem([&] {
        // The weights depend on the quantity, so it has to be in the header before the first
        // family exit. With 10 heads of 120 the total is 1200, and 72 % of that is 864.
        cab().setValue(QStringLiteral("QUANTIDADE"), 10);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo.toString().toStdString());
            msgs.clear();
            cab().setValue(QStringLiteral("CODIGO_FAMILIA"), c.codigo);
            const bool recusou = recusa([&] { form->DBEdit1Exit(); });
            EXPECT_EQ(recusou, c.mensagem != nullptr);
            if (c.mensagem) {
                ASSERT_EQ(msgs.shown.size(), 1);
                EXPECT_EQ(msgs.shown[0].text, QString::fromUtf8(c.mensagem));
                EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Warning);
                // Code and description are both emptied, so the next case starts without a family.
                EXPECT_TRUE(cab().field(QStringLiteral("CODIGO_FAMILIA")).isNull());
                EXPECT_TRUE(cab().field(QStringLiteral("DESCRICAO_FAMILIA")).isNull());
            } else {
                EXPECT_DOUBLE_EQ(cab().value(QStringLiteral("PESO_TOTAL")).toDouble(), c.pesoTotal);
                EXPECT_DOUBLE_EQ(cab().value(QStringLiteral("PESO_LIQUIDO")).toDouble(), c.pesoLiquido);
                EXPECT_FALSE(cab().field(QStringLiteral("ID_FAMILIA")).isNull());
            }
        }
        // The search offers the families of the line's type; a choice runs
        // the exit.
        msgs.dialogs.push_front([](QDialog* d) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            // Family 200 was refused above for this line, so the search must not offer it either.
            // A negative row means it was not found.
            EXPECT_LT(p->Query->findRow(QStringLiteral("Código"), {200}), 0);
            EXPECT_TRUE(p->Query->locate(QStringLiteral("Código"), 101));
            return int(QDialog::Accepted);
        });
        form->b_familiaClick();
        // The description can come only from the exit, since the search merely handed back a
        // choice. The text is that of family 101, picked in the dialog.
        EXPECT_EQ(cab().value(QStringLiteral("DESCRICAO_FAMILIA")).toString(), QStringLiteral("Bovino Dianteiro"));
    });
}

TEST_F(OrderFormTest, FamilySearchRefusedWhileTheOrderHasItems) {
    abreLista(1);
    novaOrdem([&] {
        cab().setValue(QStringLiteral("CODIGO_FAMILIA"), 100);
        form->DBEdit1Exit();
        form->GravaCabecalho();  // as before a first item
        // Inserted straight into the table once the header is stored, so the order id it refers to
        // already exists there.
        db.admin()->exec(QStringLiteral("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                                        " codigo_empresa) VALUES (900001, :id, 1)"),
                         {{QStringLiteral("id"), cab().value(QStringLiteral("ID_TABELA_PCP"))}});
        // No dialog is queued for a search, as the refusal has to come before one opens.
        EXPECT_TRUE(recusa([&] { form->b_familiaClick(); }));
        ASSERT_FALSE(msgs.shown.isEmpty());
        EXPECT_EQ(msgs.shown.last().caption, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(
            msgs.shown.last().text,
            QStringLiteral("Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla"));
        EXPECT_EQ(cab().value(QStringLiteral("CODIGO_FAMILIA")).toLongLong(), 100);
    });
}

TEST_F(OrderFormTest, TabLayoutByLine) {
    // One line with its expected tabs in order, the tab in front, and whether the priority edit is
    // shown and the operation can be chosen.
    struct Caso {
        long long linha;
        const char* ajuste;  // line settings changed for the case
        QStringList abas;
        const char* ativa;
        bool prioridade;
        bool operacaoHabilitada;
    };
    const QList<Caso> casos{
        {1,
         nullptr,
         {"TabMateriaPrima", "TabSobra", "TabItensProduzir", "tbInsumos", "tbFechamento", "tbRendimento"},
         "TabMateriaPrima",
         true,
         true},
        {2,
         nullptr,
         {"TabEscalaAbate", "TabSobra", "TabItensProduzir", "tbInsumos", "tbFechamento", "tbRendimento"},
         "TabEscalaAbate",
         true,
         true},
        {3,
         nullptr,
         {"TabMateriaPrima", "TabItensProduzir", "tbFechamento", "tbRendimento"},
         "TabMateriaPrima",
         false,
         true},
        {5, nullptr, {"TabItensProduzir", "TabSobra", "tbInsumos", "tbFechamento"}, "TabItensProduzir", true, true},
        {1,
         "utiliza_mix_corte = 1",
         {"TabMixCorte", "TabMateriaPrima", "TabItensProduzir", "tbInsumos", "tbFechamento", "tbRendimento"},
         "TabMixCorte",
         true,
         true},
        {6,
         "tipo_processo = 'B'",
         {"TabItensProduzir", "TabSobra", "tb_BeneficiamentoEx", "tbOutrosInsumosConjunto", "tbFechamento"},
         "TabItensProduzir",
         true,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("line %1 %2").arg(c.linha).arg(QString::fromLatin1(c.ajuste)).toStdString());
        if (c.ajuste)
            db.admin()->exec(QStringLiteral("UPDATE norda_pcp.linha_producao SET ") + QString::fromLatin1(c.ajuste) +
                                 QStringLiteral(" WHERE id_linha_producao = :l"),
                             {{QStringLiteral("l"), c.linha}});
        // Opened after the update, so that the list and form see the changed line settings.
        abreLista(c.linha);
        novaOrdem([&] {
            EXPECT_EQ(nomesAbas(), c.abas);
            EXPECT_EQ(form->abaAtiva()->objectName(), QString::fromLatin1(c.ativa));
            EXPECT_EQ(form->DBEdit5->isVisibleTo(form), c.prioridade);
            EXPECT_EQ(form->cxDBRadioGroup1->isEnabled(), c.operacaoHabilitada);
            EXPECT_FALSE(form->DBEdit6->isEnabled());  // the line is fixed once shown
        });
        // Closes this case's forms before the next case changes settings and opens its own.
        lista.reset();
    }
}

TEST_F(OrderFormTest, SlaughterScheduleOfTheDayAndFamily) {
    // Today's demo lots bring oxen; let the offal family take their product.
    db.admin()->exec(
        QStringLiteral("INSERT INTO norda_pcp.familia_materia_prima (id_familia, codigo_material)"
                       " SELECT 3, codigo_material FROM norda_ven.produto WHERE sequencial_produto = 11003"
                       " ON CONFLICT DO NOTHING"));
    // Taken from the database, whose current_date the demo rows follow, so the expected times do
    // not hang on the clock of the test machine.
    const QDate hoje = banco(QStringLiteral("SELECT current_date")).toDate();
    abreLista(2);
    novaOrdem([&] {
        // Passes for a dataset that is closed and for one that is open but empty; what must not
        // happen is that lots are listed before a family is known.
        EXPECT_FALSE(form->Q_EscalaAbate->active() && !form->Q_EscalaAbate->isEmpty());  // no family yet
        cab().setValue(QStringLiteral("CODIGO_FAMILIA"), 200);
        form->DBEdit1Exit();
        Dataset& e = *form->Q_EscalaAbate;
        ASSERT_TRUE(e.active());
        ASSERT_EQ(e.recordCount(), 2);
        EXPECT_EQ(e.valueAt(0, QStringLiteral("NUMERO_LOTE")).toLongLong(), 1);
        EXPECT_EQ(e.valueAt(0, QStringLiteral("RASTREADO")).toString(), QStringLiteral("Sim"));
        // 06:00 for the first lot; the second waits for 23 heads at 80 an hour.
        EXPECT_EQ(e.valueAt(0, QStringLiteral("PREVISAO_INICIO")).toDateTime(), QDateTime(hoje, QTime(6, 0)));
        // 23 heads at 80 an hour take 0.2875 hours, which is 17 minutes and 15 seconds, so the
        // second lot starts at 06:17:15.
        EXPECT_EQ(e.valueAt(1, QStringLiteral("PREVISAO_INICIO")).toDateTime(), QDateTime(hoje, QTime(6, 17, 15)));
    });
}

TEST_F(OrderFormTest, SlaughterLotOnLabels) {
    // The panel's visibility, whether its box can be changed, and the value a new order starts
    // with.
    struct Caso {
        long long linha;
        const char* ajuste;
        bool visivel, habilitado;
        long long valor;
    };
    const Caso casos[] = {
        {1, nullptr, true, true, 1},  // per order, ticked by default
        {1, "lote_abate_etiqueta_op_default = 0", true, true, 0},
        {1, "lote_abate_etiqueta_op = 0", true, false, 1},  // always required
        {3, nullptr, false, false, 0},                      // line without the requirement
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.linha).arg(QString::fromLatin1(c.ajuste)).toStdString());
        if (c.ajuste)
            db.admin()->exec(QStringLiteral("UPDATE norda_pcp.linha_producao SET ") + QString::fromLatin1(c.ajuste) +
                                 QStringLiteral(" WHERE id_linha_producao = :l"),
                             {{QStringLiteral("l"), c.linha}});
        abreLista(c.linha);
        novaOrdem([&] {
            EXPECT_EQ(form->pnlLoteAbate->isVisibleTo(form), c.visivel);
            EXPECT_EQ(form->DBCheckBoxObrigatorioLoteAbate->isEnabled(), c.habilitado);
            EXPECT_EQ(cab().value(QStringLiteral("LOTE_ABATE_ETIQUETA")).toLongLong(), c.valor);
        });
        lista.reset();
        db.admin()->exec(
            QStringLiteral("UPDATE norda_pcp.linha_producao SET lote_abate_etiqueta_op = 1,"
                           " lote_abate_etiqueta_op_default = 1 WHERE id_linha_producao = 1"));
    }
    // Once lots were produced for the order the requirement stays as it is.
    const long long id = criaOrdem(1, QStringLiteral("A"), QStringLiteral("lote_abate_etiqueta = 1"));
    // One lot linked to the order is enough to lock the box. The order itself is in situation A
    // with the requirement on, so neither its state nor the line explains the lock.
    db.admin()->exec(QStringLiteral("INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa,"
                                    " id_tabela_pcp, data_producao) VALUES (900001, 1, :id, localtimestamp(0))"),
                     {{QStringLiteral("id"), id}});
    abreLista(1);
    alteraOrdem(id, [&] {
        EXPECT_TRUE(form->pnlLoteAbate->isVisibleTo(form));
        // The panel stays visible, so the planner still sees the requirement without being able to
        // change it.
        EXPECT_FALSE(form->DBCheckBoxObrigatorioLoteAbate->isEnabled());
    });
}

TEST_F(OrderFormTest, OperationsOfferedAndReprocessUnderWorkflow) {
    abreLista(1);  // offers all three; the demo turns the approval workflow on
    novaOrdem([&] {
        // Collected in group order and compared as a whole, so a missing, extra or misplaced
        // operation fails.
        QStringList textos;
        for (QAbstractButton* b : form->operacoes->buttons()) textos << b->text();
        EXPECT_EQ(textos, (QStringList{"Produção", "Reprocesso", "Reclassificação"}));
        EXPECT_EQ(cab().value(QStringLiteral("OPERACAO")).toString(), QStringLiteral("P"));
        EXPECT_EQ(cab().value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("A"));

        form->operacoes->button(1)->click();  // Reprocesso
        // With the approval workflow on, choosing reprocess moves the new order from A to W.
        EXPECT_EQ(cab().value(QStringLiteral("SITUACAO")).toString(), QStringLiteral("W"));
        EXPECT_TRUE(form->DBMemo1->isVisibleTo(form));
        form->operacoes->button(2)->click();  // Reclassificação
        // The tab is looked up by its widget, since its position depends on the line; the widget
        // stays the same and its caption changes.
        EXPECT_EQ(form->PageControl1->tabText(form->PageControl1->indexOf(form->TabMateriaPrima)),
                  QStringLiteral("Origem"));
        // The memo belongs to reprocess alone among the operations tried here, so it has to
        // disappear again on the next choice.
        EXPECT_FALSE(form->DBMemo1->isVisibleTo(form));
    });
}

TEST_F(OrderFormTest, StateRules) {
    // The stored situation, an optional SET text, the three expected enabled states and the
    // caption of the release button.
    struct Caso {
        const char* situacao;
        const char* extra;
        bool editavel;
        bool pausar;
        bool encerrar;
        const char* liberar;
    };
    // Each row separates one rule. A paused order can still be edited but not ended; a closed one
    // is locked while its ending button stays on; a cancelled one has everything off. The last row
    // shows that a release locks the header although the situation is still A.
    const Caso casos[] = {
        {"A", nullptr, true, true, true, "&Liberar OP"},
        {"P", nullptr, true, true, false, "&Liberar OP"},
        {"C", "data_encerramento = localtimestamp(0)", false, false, true, "&Liberar OP"},
        {"X", nullptr, false, false, false, "&Liberar OP"},
        {"A", "liberado = 1", false, true, true, "&Desfazer Liberação"},
    };
    abreLista(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.situacao, QString::fromLatin1(c.extra)).toStdString());
        const long long id =
            criaOrdem(1, QString::fromLatin1(c.situacao), c.extra ? QString::fromLatin1(c.extra) : QString());
        alteraOrdem(id, [&] {
            EXPECT_EQ(form->Panel_Cabecalho->isEnabled(), c.editavel);
            EXPECT_EQ(form->B_Grava->isEnabled(), c.editavel);
            EXPECT_EQ(form->chkTurno[0]->isEnabled(), c.editavel);
            // Expects the button on when the state allows it and it has a handler. A button
            // without a handler is expected to be off whatever the state.
            EXPECT_EQ(form->B_Pausar->isEnabled(), c.pausar && temHandler(form->B_Pausar));
            EXPECT_EQ(form->b_EncerrarFechamento->isEnabled(), c.encerrar && temHandler(form->b_EncerrarFechamento));
            EXPECT_FALSE(form->B_Pausar->isVisibleTo(form));
            EXPECT_EQ(form->B_LiberarProgramacao->text(), QString::fromUtf8(c.liberar));
            // Editing an existing order: its operation and date stay.
            EXPECT_FALSE(form->cxDBRadioGroup1->isEnabled());
            EXPECT_FALSE(form->AdrockDBDateTimeEdit1->isEnabled());
        });
    }
}

TEST_F(OrderFormTest, ToolbarLaidOutByTags) {
    abreLista(1);
    novaOrdem([&] {
        QList<QWidget*> visiveis;
        // The casts give the braced list one common element type, which the loop needs because the
        // buttons and the divider are of different classes.
        for (QWidget* w : {static_cast<QWidget*>(form->B_Novo), static_cast<QWidget*>(form->B_Grava),
                           static_cast<QWidget*>(form->B_Sair), static_cast<QWidget*>(form->Divisor),
                           static_cast<QWidget*>(form->B_Fechar), static_cast<QWidget*>(form->B_LiberarProgramacao)})
            visiveis << w;
        // Starts at 1 because each widget is compared with the one before it: its left edge must
        // lie exactly where the previous one ends, without gap or overlap.
        for (int i = 1; i < visiveis.size(); ++i)
            EXPECT_EQ(visiveis[i]->x(), visiveis[i - 1]->x() + visiveis[i - 1]->width()) << i;
        EXPECT_FALSE(form->b_encerrarOpTendal->isVisibleTo(form));
    });
}

TEST_F(OrderFormTest, ShiftFlagsReachItemsAndRawMaterialOfTheOrderOnly) {
    // The two orders share the line, so an update that filtered by anything wider than the order
    // would show up in the second one.
    const long long id = criaOrdem(1);
    const long long outra = criaOrdem(1);
    // Two items for the tested order and one for the other, with fixed ids. The sums at the end
    // can thus be read as a number of rows reached.
    db.admin()->exec(
        QStringLiteral("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa)"
                       " VALUES (900001, :id, 1), (900002, :id, 1), (900003, :outra, 1)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("outra"), outra}});
    db.admin()->exec(
        QStringLiteral("INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa)"
                       " VALUES (900001, :id, 1), (900002, :outra, 1)"),
        {{QStringLiteral("id"), id}, {QStringLiteral("outra"), outra}});
    abreLista(1);
    alteraOrdem(id, [&] {
        ASSERT_TRUE(form->pnlTurno->isVisibleTo(form));
        EXPECT_TRUE(form->chkTurno[1]->isVisibleTo(form));   // shift 2 exists
        EXPECT_FALSE(form->chkTurno[3]->isVisibleTo(form));  // shift 4 does not
        form->chkTurno[1]->click();
        EXPECT_EQ(cab().value(QStringLiteral("TURNO2")).toLongLong(), 1);
        // The list loaded in the form has to show the flag too, not just the table.
        EXPECT_EQ(form->Q_ItemTabelaPCP->valueAt(0, QStringLiteral("TURNO2")).toLongLong(), 1);
        // Off and on again, so the box ends ticked after three clicks. The flag must be cleared
        // and set anew without adding up or sticking.
        form->chkTurno[1]->click();
        form->chkTurno[1]->click();
    });
    // The first arg fills the table name and the second the order id, so one text serves both
    // tables and both orders.
    const QString soma = QStringLiteral("SELECT sum(turno2) FROM %1 WHERE id_tabela_pcp = %2");
    // Two items with the flag at 1 make 2. A flag written to just the first item would give 1.
    EXPECT_EQ(banco(soma.arg("norda_pcp.item_tabela_pcp").arg(id)).toLongLong(), 2);
    EXPECT_EQ(banco(soma.arg("norda_pcp.ordem_producao").arg(id)).toLongLong(), 1);
    EXPECT_EQ(banco(soma.arg("norda_pcp.item_tabela_pcp").arg(outra)).toLongLong(), 0);
    EXPECT_EQ(banco(soma.arg("norda_pcp.ordem_producao").arg(outra)).toLongLong(), 0);
    // The other shifts of the same items must stay at 0, which shows that a click writes its own
    // column alone.
    EXPECT_EQ(banco(QStringLiteral("SELECT sum(turno1 + turno3) FROM norda_pcp.item_tabela_pcp"
                                   " WHERE id_tabela_pcp = %1")
                        .arg(id))
                  .toLongLong(),
              0);
}

TEST_F(OrderFormTest, ReceptionOfAnotherCompanyIsRefused) {
    db.admin()->exec(QStringLiteral(
        "INSERT INTO norda_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, data_recepcao)"
        " VALUES (950, 2, 7, localtimestamp(0))"));
    // The name expected for reception 1 further down, read here so that the test does not carry a
    // demo name of its own.
    const QString nomeEntidade =
        banco(QStringLiteral("SELECT nome FROM norda_ven.entidade WHERE id_entidade = 7")).toString();
    const long long id = criaOrdem(1);
    abreLista(1);
    alteraOrdem(id, [&] {
        cab().setValue(QStringLiteral("ID_RECEPCAO_PRODUTO"), 950);
        EXPECT_TRUE(recusa([&] { form->DBEditRecepcaoProdiutoExit(); }));
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Ordem de Recebimento não cadastrada ou não pertence a "
                                                     "Empresa da Ordem de Produção!"));
        EXPECT_EQ(msgs.shown[0].caption, QStringLiteral("Atenção"));
        // After the refusal no supplier name may remain, or the header would show one that does
        // not go with a valid reception.
        EXPECT_TRUE(cab().field(QStringLiteral("NOME_FORNECEDOR")).isNull());

        cab().setValue(QStringLiteral("ID_RECEPCAO_PRODUTO"), 1);  // of the order's company
        EXPECT_FALSE(recusa([&] { form->DBEditRecepcaoProdiutoExit(); }));
        EXPECT_EQ(cab().value(QStringLiteral("NOME_FORNECEDOR")).toString(), nomeEntidade);
    });
}

TEST_F(OrderFormTest, ThirdPartyExit) {
    const long long id = criaOrdem(1);
    abreLista(1);
    alteraOrdem(id, [&] {
        cab().setValue(QStringLiteral("CODIGO_ENTIDADE_TERC"), 987654);
        EXPECT_TRUE(recusa([&] { form->edtEntidadeTerceiraExit(); }));
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Entidade não cadastrada como Fornecedor ou Cliente!"));
        // The field takes the entity's code, not its id, so the code of entity 7 is looked up
        // first.
        const QVariant codigo =
            banco(QStringLiteral("SELECT codigo_entidade FROM norda_ven.entidade WHERE id_entidade = 7"));
        cab().setValue(QStringLiteral("CODIGO_ENTIDADE_TERC"), codigo);
        EXPECT_FALSE(recusa([&] { form->edtEntidadeTerceiraExit(); }));
        EXPECT_FALSE(cab().field(QStringLiteral("NOME_FANTASIA")).isNull());
    });
}

TEST_F(OrderFormTest, NewOrderSavedFromTheFormAppearsInTheListAndPlanner) {
    abreLista(1);
    // Counted before the form opens, so that the check at the end covers everything the form
    // stores.
    const long long antes = banco(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp")).toLongLong();
    QVariant id;
    novaOrdem([&] {
        // Kept outside the lambda because the order is looked for again after the form has closed.
        id = cab().value(QStringLiteral("ID_TABELA_PCP"));
        cab().setValue(QStringLiteral("CODIGO_FAMILIA"), 100);
        form->DBEdit1Exit();
        cab().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("Desossa nova pelo formulário"));
        form->B_GravaClick();
        // A successful save closes the form, whereas a refused one, tested further down, leaves it
        // open.
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_EQ(banco(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp")).toLongLong(), antes + 1);
    // One text holds all three values. In SQL a null in any part makes the whole text null, so a
    // missing value fails the comparison as well. Family code 100 is stored as id 1.
    EXPECT_EQ(banco(QStringLiteral("SELECT descricao || '/' || situacao || '/' || id_familia"
                                   " FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = %1")
                        .arg(id.toLongLong()))
                  .toString(),
              QStringLiteral("Desossa nova pelo formulário/A/1"));
    const int row = lista->MainTable->findRow(QStringLiteral("ID_TABELA_PCP"), {id});
    ASSERT_GE(row, 0);
    // Being in the list is not enough: a column of 0 or more means the planner has placed the row
    // on a day.
    EXPECT_GE(lista->DBPlanner2->colunaDaLinha(row), 0);
}

TEST_F(OrderFormTest, HeaderValidatedByTheListOnSave) {
    abreLista(1);
    novaOrdem([&] {
        cab().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("Sem família"));
        // The refusal has to reach the form as an abort. Without it the form would go on and close
        // with the order unsaved.
        EXPECT_TRUE(recusa([&] { form->B_GravaClick(); }));
        EXPECT_TRUE(msgs.texts().contains(QStringLiteral("ATENÇÃO: É necessário informar a família !")));
        EXPECT_TRUE(form->isVisible());
        // Still in edit, so the planner can add the family and save again without typing the rest
        // a second time.
        EXPECT_TRUE(cab().editing());
    });
    EXPECT_EQ(
        banco(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp WHERE descricao = 'Sem família'")).toLongLong(),
        0);
}

TEST_F(OrderFormTest, HeaderSavedBeforeTheFirstLineStaysInEdit) {
    abreLista(1);
    novaOrdem([&] {
        const QVariant id = cab().value(QStringLiteral("ID_TABELA_PCP"));
        cab().setValue(QStringLiteral("CODIGO_FAMILIA"), 100);
        form->DBEdit1Exit();
        // Stores the header early, as lines need an order to belong to, and must leave the record
        // open for further typing.
        form->GravaCabecalho();
        EXPECT_EQ(banco(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = %1")
                            .arg(id.toLongLong()))
                      .toLongLong(),
                  1);
        // The state is now Edit and no longer Insert, so a later save updates the row stored here
        // and does not insert it a second time.
        EXPECT_EQ(cab().state(), DatasetState::Edit);
        EXPECT_EQ(cab().value(QStringLiteral("ID_TABELA_PCP")), id);
    });
}

// ---- faults of the close paths and the situation on opening

TEST_F(OrderFormTest, CloseDoesNotStoreEditsOfAUserWithoutUpdateRights) {
    // Takes away the right to update and leaves inserting and deleting allowed. It is stored
    // before the list opens, so the form finds it there.
    db.admin()->exec(
        QStringLiteral("INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
                       " VALUES ('PLANEJADOR', '7173', 0, 1, 0)"));
    const long long id = criaOrdem(1);
    abreLista(1);
    alteraOrdem(id, [&] {
        ASSERT_TRUE(form->NO_Update);
        // Written straight to the record, past the controls, so there is a pending change even for
        // this user.
        cab().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("Alterada sem direito"));
        form->B_SairClick();
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_EQ(
        banco(QStringLiteral("SELECT descricao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = %1").arg(id)).toString(),
        QStringLiteral("Ordem de teste"));
    // No question either: offering to save would promise something the user has no right to do.
    EXPECT_FALSE(msgs.texts().contains(QStringLiteral("Dados alterados. Deseja gravar o registro?")));
}

TEST_F(OrderFormTest, CancelToTheSaveQuestionStoresNothing) {
    const long long id = criaOrdem(1);
    abreLista(1);
    const QString sql = QStringLiteral("SELECT descricao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = %1").arg(id);
    alteraOrdem(id, [&] {
        cab().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("Alterada e cancelada"));
        // Sets the answer for the next question. Cancel has to keep the form open, the text in
        // edit and the stored row as it was.
        msgs.answers = {MsgResult::Cancel};
        form->B_SairClick();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(banco(sql).toString(), QStringLiteral("Ordem de teste"));
        EXPECT_TRUE(cab().editing());
        // Closing a second time with No drops the edit, which proves that Cancel had not already
        // thrown it away or stored it.
        msgs.answers = {MsgResult::No};
        form->B_SairClick();
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_EQ(banco(sql).toString(), QStringLiteral("Ordem de teste"));
    // Asked once for each of the two closes, so the first answer was not remembered for the
    // second.
    EXPECT_EQ(msgs.texts().count(QStringLiteral("Dados alterados. Deseja gravar o registro?")), 2);
}

TEST_F(OrderFormTest, OpeningAPausedOrCancelledOrderKeepsItsSituation) {
    abreLista(1);
    for (const char* s : {"P", "X"}) {
        SCOPED_TRACE(s);
        const long long id = criaOrdem(1, QString::fromLatin1(s));
        alteraOrdem(id, [&] {
            EXPECT_EQ(cab().value(QStringLiteral("SITUACAO")).toString(), QString::fromLatin1(s));
            // An unchanged record is what lets the close below pass without a save question; no
            // answer is queued for one.
            EXPECT_FALSE(cab().recordModified());
            form->B_SairClick();
        });
        EXPECT_EQ(banco(QStringLiteral("SELECT situacao FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = %1").arg(id))
                      .toString(),
                  QString::fromLatin1(s));
    }
    // A paused order saved with another description stays paused.
    const long long id = criaOrdem(1, QStringLiteral("P"));
    alteraOrdem(id, [&] {
        cab().setValue(QStringLiteral("DESCRICAO"), QStringLiteral("Pausada alterada"));
        form->B_GravaClick();
    });
    // Description and situation are read together: the edit was stored and the situation came
    // through the save as P.
    EXPECT_EQ(banco(QStringLiteral("SELECT descricao || '/' || situacao FROM norda_pcp.tabela_pcp"
                                   " WHERE id_tabela_pcp = %1")
                        .arg(id))
                  .toString(),
              QStringLiteral("Pausada alterada/P"));
}

}  // namespace
}  // namespace pp::test

namespace pp::test {
namespace {
TEST_F(OrderFormTest, ProgrammingDateExitKeepsTheTabInFront) {
    const struct {
        long long linha;
        const char* aba;  // the tab the user went to
    } casos[] = {{1, "TabItensProduzir"}, {2, "tbInsumos"}, {5, "tbFechamento"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        abreLista(c.linha);
        novaOrdem([&] {
            const QStringList abas = nomesAbas();
            QWidget* aba = form->findChild<QWidget*>(QString::fromLatin1(c.aba));
            ASSERT_TRUE(aba);
            form->PageControl1->setCurrentWidget(aba);
            // Three days ahead, so the date surely differs from the one the new order opened with.
            const QDate dia = QDate::currentDate().addDays(3);
            form->AdrockDBDateTimeEdit1->setDate(dia);
            // The control and the record are both set, because the exit is called by hand and
            // nothing else would carry the date from one to the other.
            cab().setValue(QStringLiteral("DATA_PROGRAMACAO"), QDateTime(dia, QTime(0, 0)));
            form->AdrockDBDateTimeEdit1Exit();
            EXPECT_EQ(form->abaAtiva(), aba);
            // The set of tabs and their order must survive too, not just the tab in front.
            EXPECT_EQ(nomesAbas(), abas);
            if (abas.contains("TabEscalaAbate")) {
                EXPECT_TRUE(form->Q_EscalaAbate->active()) << "the schedule follows the new date";
                // Checks the parameter and not the rows, since the demo may have no lots on that
                // day.
                EXPECT_EQ(form->Q_EscalaAbate->param(QStringLiteral("DATA_ABATE")).toDate(), dia);
            }
        });
        lista.reset();
    }
}
}  // namespace
}  // namespace pp::test

namespace pp::test {
namespace {
// View-only means read-only everywhere: for a user without update rights and
// for a released order, the family search writes nothing into the header and
// a shift box, even forced back on, stores nothing.
TEST_F(OrderFormTest, ViewOnlyOrderTakesNoSearchAndNoShift) {
    const struct {
        const char* name;
        bool semDireito;
        const char* extra;
    } casos[] = {{"user without update rights", true, nullptr}, {"released order", false, "liberado = 1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.name);
        // Takes away the row that the first case inserted. Otherwise the released order would be
        // read-only for lack of rights and its own rule would go untested.
        db.admin()->exec(QStringLiteral("DELETE FROM norda.direito_tela WHERE usuario = 'PLANEJADOR'"));
        if (c.semDireito)
            db.admin()->exec(
                QStringLiteral("INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
                               " VALUES ('PLANEJADOR', '7173', 0, 1, 0)"));
        // The family is emptied so that one written by the search would be visible at once. The
        // extra text is joined with a comma because both go into the same SET list.
        const long long id = criaOrdem(1, QStringLiteral("A"),
                                       QStringLiteral("id_familia = NULL") +
                                           (c.extra ? QStringLiteral(", ") + QString::fromLatin1(c.extra) : QString()));
        // The item gives a shift click something to reach. Its id is derived from the order's, so
        // the items of the two cases do not collide.
        db.admin()->exec(QStringLiteral("INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                                        " codigo_empresa) VALUES (:i, :id, 1)"),
                         {{QStringLiteral("i"), id + 7}, {QStringLiteral("id"), id}});
        abreLista(1);
        int pesquisas = 0;
        alteraOrdem(id, [&] {
            ASSERT_TRUE(form->pnlTurno->isVisibleTo(form));
            EXPECT_FALSE(form->podeAlterarCabecalho());
            // A search that would choose the first family.
            msgs.dialogs.push_front([&](QDialog* d) {
                ++pesquisas;
                static_cast<TF_PesquisaGlobal5*>(d)->Query->first();
                return int(QDialog::Accepted);
            });
            form->b_familiaClick();
            // With no search opened, the scripted answer is still first in the queue. It is taken
            // out so that it cannot answer some later dialog.
            if (pesquisas == 0) msgs.dialogs.pop_front();
            EXPECT_TRUE(cab().field(QStringLiteral("CODIGO_FAMILIA")).isNull());
            EXPECT_TRUE(form->DBEdit1->text().isEmpty());
            // A shift box is off and stays off after the state rules run again;
            // forced on and clicked, it stores nothing.
            form->VerificaSituacao();
            // Setting the box back to enabled is left to the test, so at this point it shows what
            // the state rules decided.
            EXPECT_FALSE(form->chkTurno[1]->isEnabled());
            form->chkTurno[1]->setEnabled(true);
            // In Qt a child of a disabled widget is disabled too, and click() does nothing on a
            // disabled button. The header panel is therefore forced on as well, so that the click
            // really reaches the handler.
            form->Panel_Cabecalho->setEnabled(true);
            form->chkTurno[1]->click();
            EXPECT_EQ(cab().value(QStringLiteral("TURNO2")).toLongLong(), 0);
            // The tick has to be taken back as well, or the box would show a shift that was not
            // stored.
            EXPECT_FALSE(form->chkTurno[1]->isChecked());
        });
        EXPECT_EQ(pesquisas, 0) << "no search opens on a view-only order";
        // Confirms in the table what the form showed: the forced click did not reach the order's
        // item. coalesce turns an empty sum into 0.
        EXPECT_EQ(banco(QStringLiteral("SELECT coalesce(sum(turno2), 0) FROM norda_pcp.item_tabela_pcp"
                                       " WHERE id_tabela_pcp = %1")
                            .arg(id))
                      .toLongLong(),
                  0);
        EXPECT_TRUE(banco(QStringLiteral("SELECT id_familia FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = %1").arg(id))
                        .isNull());
        lista.reset();
    }
}
}  // namespace
}  // namespace pp::test
