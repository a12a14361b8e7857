// Copying orders from the list: where the source comes from in each view,
// the dialog's quantity and flags, the questions that stop a copy, and the
// reload afterwards.
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

#include "core/dataset.h"
#include "platform/db_error.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/U_ProgramacaoOrdemProducaoCopiar.h"
#include "scheduling/lista_fixture.h"
#include "scheduling/week_planner.h"

namespace pp {
namespace {

using test::ListaOrdensFixture;
using Copiar = TF_ProgramacaoOrdemProducaoCopiar;

// Each case counts the orders before and after a copy, so the numbers of demo orders do not
// matter. The helpers create a source order and open the list with its card selected.
class CopiarOrdemTest : public ListaOrdensFixture {
protected:
    // Copies only: without line capacities no copy asks about them.
    void SetUp() override {
        // The base set-up goes first, as it prepares the database that the next line changes.
        ListaOrdensFixture::SetUp();
        db.admin()->exec("DELETE FROM norda_pcp.capacidade_linha");
    }
    long long ordens() const { return dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp").toLongLong(); }
    // Asks the server for the date, because the source orders are stored with its current_date and
    // the two must agree.
    QDate hoje() const { return dbValue("SELECT current_date").toDate(); }
    // An order of line 1 programmed today with items of these products.
    long long ordemHoje(const QList<long long>& produtos) {
        auto a = db.admin();
        // Taken from the sequence and not fixed, so that it cannot clash with the ids of copies.
        // Several cases read the newest copy back through the sequence's last_value.
        const long long id = a->scalar("SELECT nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
        a->exec(
            "INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, origem, descricao, id_familia,"
            " quantidade, id_linha_producao, data_programacao, prioridade)"
            " VALUES (:id, 1, 'P', 'Ordem para copiar', 1, 10, 1, current_date, 900)",
            {{"id", id}});
        // One item per entry, in the order given. A product listed twice makes two items, which
        // the duplicate case relies on.
        for (long long p : produtos)
            a->exec(
                "INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                " sequencial_produto, quantidade_produzir)"
                " VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), :t, 1, :p, 100)",
                {{"t", id}, {"p", p}});
        return id;
    }
    // The planner of line 1 with the card of `id` selected.
    std::unique_ptr<TF_ProgramacaoOrdemProducao> abreNoCartao(long long id) {
        // The list loads its orders on opening, so the source order has to be stored before this
        // call.
        auto f = abreLista();
        f->PageControl1->setCurrentWidget(f->TabProgramada);
        const int row = f->MainTable->findRow("ID_TABELA_PCP", {id});
        EXPECT_GE(row, 0);
        // Both steps are needed: setRecNo moves the current record, and selecionaLinha selects the
        // card. A current record without a selected card is refused, as the first case shows.
        f->MainTable->setRecNo(row);
        f->DBPlanner2->selecionaLinha(row);
        return f;
    }
};

TEST_F(CopiarOrdemTest, PlannerWithoutASelectedCardIsRefused) {
    auto f = abreLista();
    f->PageControl1->setCurrentWidget(f->TabProgramada);
    // With orders present, the refusal can only come from the missing selection.
    ASSERT_FALSE(f->MainTable->isEmpty());
    msgs.clear();
    // The message is shown first and EAbort then ends the action, so the copy dialog is never
    // opened.
    EXPECT_THROW(f->b_copiarClick(), EAbort);
    ASSERT_EQ(msgs.shown.size(), 1);
    EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Atenção! \n\nSelecione uma OP Válida..."));
    EXPECT_EQ(msgs.shown[0].icon, MsgIcon::Error);
    EXPECT_TRUE(msgs.dialogTitles.isEmpty());
}

TEST_F(CopiarOrdemTest, UntickedMoreThanOneCopyMakesOneCopyOfTheSelectedCard) {
    const long long fonte = ordemHoje({12001, 12002});
    auto f = abreNoCartao(fonte);
    const long long antes = ordens();
    msgs.defaultAnswer = MsgResult::Yes;
    // A fatal check inside the handler leaves only the handler, so success is recorded here and
    // tested after the click. It stays false if the handler stops early or never runs.
    bool aceito = false;
    quandoAbrir([&](QDialog* d) {
        auto* c = qobject_cast<Copiar*>(d);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Copiar Ordem Produção..."));
        EXPECT_EQ(c->EdOrdemOrigem->text().toLongLong(), fonte);
        EXPECT_EQ(c->lbDescricaoOrdem->text(), QStringLiteral("Ordem para copiar"));
        EXPECT_EQ(c->EdLinhaProducao->text(), QStringLiteral("1"));
        EXPECT_TRUE(c->cbxCopiarMateriaPrima->isChecked());
        c->chkCopiarMaisDeUmaOP->setChecked(true);
        EXPECT_FALSE(c->edtQuantidade->isHidden());
        // The 5 remains in the field after it is hidden again, but quantidadeCopias goes by the
        // tick and returns 1.
        c->edtQuantidade->setValue(5);
        c->chkCopiarMaisDeUmaOP->setChecked(false);
        EXPECT_TRUE(c->edtQuantidade->isHidden());
        EXPECT_EQ(c->quantidadeCopias(), 1);
        Copiar::setData(c->AdrockDateTimeEdit3, hoje().addDays(1));
        c->SpeedButton2Click();
        aceito = c->result() == QDialog::Accepted;
    });
    f->b_copiarClick();
    EXPECT_TRUE(aceito);
    EXPECT_EQ(ordens(), antes + 1);
    // The list reloaded: the copy is on tomorrow's planner.
    const long long copia = dbValue("SELECT last_value FROM norda_pcp.sq_tabela_pcp").toLongLong();
    EXPECT_GE(f->MainTable->findRow("ID_TABELA_PCP", {copia}), 0);
    // The first message is the confirmation, which names the order by its description and not by
    // its number.
    EXPECT_EQ(msgs.texts().first(), QStringLiteral("Deseja copiar a(s) ordem(ns) de produção Ordem para copiar ?"));
}

TEST_F(CopiarOrdemTest, DuplicateProductNoCopiesNothingYesCopiesWithoutIt) {
    struct Caso {
        MsgResult resposta;
        int copias;
        int itens;
    };
    for (const Caso& caso : {Caso{MsgResult::No, 0, 0}, Caso{MsgResult::Yes, 1, 1}}) {
        SCOPED_TRACE(caso.copias);
        // Product 12001 appears twice, which raises the extra question before the copy is made.
        const long long fonte = ordemHoje({12001, 12002, 12001});
        msgs.clear();
        auto f = abreNoCartao(fonte);
        const long long antes = ordens();
        // Answers are used in the order of the questions: Yes confirms the copy, and the second
        // one settles the duplicate product.
        msgs.answers = {MsgResult::Yes, caso.resposta};
        quandoAbrir([&](QDialog* d) {
            auto* c = qobject_cast<Copiar*>(d);
            Copiar::setData(c->AdrockDateTimeEdit3, hoje());
            c->SpeedButton2Click();
            // After No the dialog is not accepted and no order is created; after Yes it closes as
            // accepted.
            EXPECT_EQ(c->result() == QDialog::Accepted, caso.copias == 1);
        });
        f->b_copiarClick();
        ASSERT_EQ(msgs.shown.size(), 2);
        EXPECT_TRUE(msgs.shown[1].text.contains(QStringLiteral("   2001 - Picanha Bovina\n")));
        EXPECT_EQ(ordens(), antes + caso.copias);
        // Only 12002 is left in the copy. Both rows of the repeated product are dropped, not just
        // the second one.
        if (caso.copias)
            EXPECT_EQ(dbValue("SELECT string_agg(sequencial_produto::text, ',') FROM norda_pcp.item_tabela_pcp"
                              " WHERE id_tabela_pcp = (SELECT last_value FROM norda_pcp.sq_tabela_pcp)")
                          .toString(),
                      QStringLiteral("12002"));
    }
}

TEST_F(CopiarOrdemTest, RefusalKeepsTheDialogOpenAndCopiesNothing) {
    const long long fonte = ordemHoje({12001});
    auto f = abreNoCartao(fonte);
    const long long antes = ordens();
    msgs.defaultAnswer = MsgResult::Yes;
    quandoAbrir([&](QDialog* d) {
        auto* c = qobject_cast<Copiar*>(d);
        // The production date is set to today and the slaughter date to tomorrow, so production
        // would come before slaughter and the copy is refused.
        Copiar::setData(c->AdrockDateTimeEdit1, hoje());
        Copiar::setData(c->AdrockDateTimeEdit2, hoje().addDays(1));
        Copiar::setData(c->AdrockDateTimeEdit3, hoje());
        c->SpeedButton2Click();
        EXPECT_NE(c->result(), QDialog::Accepted);
        // An unknown source shows no description and is refused.
        c->EdOrdemOrigem->setText("999999");
        c->EdOrdemOrigemExit();
        EXPECT_TRUE(c->lbDescricaoOrdem->text().isEmpty());
        // Clearing the slaughter date takes away the first reason for refusal, so the second
        // attempt gets as far as the unknown source.
        Copiar::setData(c->AdrockDateTimeEdit2, QDate());
        c->SpeedButton2Click();
        EXPECT_NE(c->result(), QDialog::Accepted);
    });
    f->b_copiarClick();
    EXPECT_EQ(ordens(), antes);
    EXPECT_TRUE(msgs.texts().contains(
        QStringLiteral("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.")));
    // The last message belongs to the second attempt, which shows that the dialog stayed usable
    // after the first refusal.
    EXPECT_EQ(msgs.texts().last(), QStringLiteral("Ordem produção inválida !"));
}

TEST_F(CopiarOrdemTest, TickedIndustrialisedOrdersTimesTwoMakeSixCopies) {
    db.admin()->exec("UPDATE norda.config_norda SET utiliza_rendimento = 0");
    auto f = abreLista();
    selecionaLinha(*f, 5);
    f->edtDataInicio->setDate(hoje().addDays(-60));
    f->edtDataFinal->setDate(hoje().addDays(60));
    f->B_LocalizaClick();
    ASSERT_EQ(f->PageControl1->currentWidget(), f->TabIndustrializados);
    QList<double> marcadas;
    // Takes the first three rows whose TABELA_MAE is 0 and stops as soon as it has them.
    for (int r = 0; r < f->MainTable->recordCount() && marcadas.size() < 3; ++r)
        if (f->MainTable->valueAt(r, "TABELA_MAE").toLongLong() == 0)
            marcadas << f->MainTable->valueAt(r, "ID_TABELA_PCP").toDouble();
    ASSERT_EQ(marcadas.size(), 3);
    // Sets the selection directly instead of ticking rows in the grid.
    f->opsSelecionadas = marcadas;
    const long long antes = ordens();
    msgs.defaultAnswer = MsgResult::Yes;
    quandoAbrir([&](QDialog* d) {
        auto* c = qobject_cast<Copiar*>(d);
        EXPECT_TRUE(c->copiaMultipla());
        // With several sources there is no single order to show, so the source panel is hidden.
        EXPECT_TRUE(c->pnlOrigem->isHidden());
        c->chkCopiarMaisDeUmaOP->setChecked(true);
        c->edtQuantidade->setValue(2);
        Copiar::setData(c->AdrockDateTimeEdit3, hoje());
        c->SpeedButton2Click();
        EXPECT_EQ(c->result(), QDialog::Accepted);
    });
    f->b_copiarClick();
    // Three selected orders times a quantity of 2.
    EXPECT_EQ(ordens(), antes + 6);
    EXPECT_EQ(dbValue("SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp > :m AND id_linha_producao = 5"
                      " AND id_tabela_pcp <= (SELECT last_value FROM norda_pcp.sq_tabela_pcp)",
                      {{"m", antes > 0 ? dbValue("SELECT last_value - 6 FROM norda_pcp.sq_tabela_pcp") : 0}})
                  .toLongLong(),
              6);
}

TEST_F(CopiarOrdemTest, TargetLineExitAndTheProductionDateFlag) {
    Copiar c;
    // Set before FormShow, which takes the target line from it and fills in the description and
    // the date rules.
    c.linhaLista = 1;  // production date free
    c.FormShow();
    EXPECT_EQ(c.lbDescricaoLinha->text(), QStringLiteral("Desossa Bovinos"));
    EXPECT_FALSE(c.dataProducaoIgualProgramacao());
    EXPECT_TRUE(c.AdrockDateTimeEdit1->isEnabled());
    EXPECT_FALSE(Copiar::data(c.AdrockDateTimeEdit1).isValid());

    // Line 2 makes the production date follow the programming date.
    c.EdLinhaProducao->setText("2");
    // Changing the text from code does not move the focus, so the exit handler is called by hand,
    // here and for the other fields.
    c.EdLinhaProducaoExit();
    EXPECT_EQ(c.lbDescricaoLinha->text(), QStringLiteral("Miúdos Bovinos"));
    EXPECT_TRUE(c.dataProducaoIgualProgramacao());
    EXPECT_FALSE(c.AdrockDateTimeEdit1->isEnabled());
    Copiar::setData(c.AdrockDateTimeEdit3, hoje().addDays(2));
    // With the flag on, leaving the programming date copies it to the disabled production date.
    c.AdrockDateTimeEdit3Exit();
    EXPECT_EQ(Copiar::data(c.AdrockDateTimeEdit1), hoje().addDays(2));

    // Unknown and inactive lines are refused with the double blanks kept.
    for (const char* linha : {"999", "9"}) {
        SCOPED_TRACE(linha);
        msgs.clear();
        c.EdLinhaProducao->setText(QString::fromLatin1(linha));
        // The line's description is emptied as well, so the name of the line entered before does
        // not stay beside a refused number.
        EXPECT_THROW(c.EdLinhaProducaoExit(), EAbort);
        ASSERT_EQ(msgs.shown.size(), 1);
        EXPECT_EQ(msgs.shown[0].text, QStringLiteral("Linha de Produção não  existe  ou está  desativada"));
        EXPECT_TRUE(c.lbDescricaoLinha->text().isEmpty());
    }
    // The source's description, or none for an order of no line of the user.
    c.EdOrdemOrigem->setText("1001");
    c.EdOrdemOrigemExit();
    EXPECT_FALSE(c.lbDescricaoOrdem->text().isEmpty());
    // TOTAL is the number of items of the source order, compared with a count taken straight from
    // the table.
    EXPECT_EQ(c.QryOrdemOrigem->value("TOTAL").toLongLong(),
              dbValue("SELECT count(*) FROM norda_pcp.item_tabela_pcp WHERE id_tabela_pcp = 1001").toLongLong());
}

// The field pulls a value outside its range to the nearest limit, so 0 becomes 1 and 150 becomes
// 99, and a copy can never be asked for zero times.
TEST_F(CopiarOrdemTest, QuantitySpinAcceptsOneToNinetyNine) {
    Copiar c;
    c.edtQuantidade->setValue(0);
    EXPECT_EQ(c.edtQuantidade->value(), 1);
    c.edtQuantidade->setValue(150);
    EXPECT_EQ(c.edtQuantidade->value(), 99);
}

}  // namespace
}  // namespace pp
