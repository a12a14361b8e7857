// Planned against actual yield on the scheduling list: the yield columns
// come with the list's statement ("—" without weighings), and ending an
// order whose variance goes beyond its line's tolerance asks for a reason
// before anything is written; "Cancelar" ends nothing, no tolerance asks
// nothing.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/dataset.h"
#include "entry/U_ProgramacaoOrdemProducaoMotivoRendimento.h"
#include "rendimento/U_RendimentoLinha.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/lista_fixture.h"
#include "support/rendimento_teste.h"

namespace pp {
namespace {

// Each test stores the line it creates in linha before calling ordemFora, which hangs its order on
// that line. Stored state is read back through dbValue, so the checks look at what was written to
// the database and not at the list's own copy of the row.
class RendimentoListaTest : public test::ListaOrdensFixture {
protected:
    long long linha = 0;
    // 1.000 kg in, 650 kg out against 72 %: 7 points under
    long long ordemFora() {
        // The two weighings give 500 + 500 = 1.000 kg and the item's 400 + 250 = 650 kg, so the
        // real yield is 650 / 1.000 = 65 % and the variance is 65 - 72 = -7. The tolerances used
        // in the tests, 2 and 8, sit on either side of that 7.
        test::OrdemRendimento o;
        o.linha = linha;
        o.itens = {{2002, 600, {400, 250}}};
        o.pesagens = {500, 500};
        return test::criaOrdemRendimento(*db.admin(), o);
    }
    QString situacao(long long id) const {
        return dbValue("select situacao from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}}).toString();
    }
    // The reason dialog answered by `responde`; records that it was shown.
    void respondeMotivo(std::function<int(TF_ProgramacaoOrdemProducaoMotivoRendimento*)> responde,
                        int* vezes = nullptr) {
        // The handler copies responde and the pointer vezes, and runs later, when the dialog
        // opens. The counter it points to must therefore outlive the call that ends the order.
        msgs.dialogs.push_back([=](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoMotivoRendimento*>(d);
            // A dialog of another type is rejected and not counted, so vezes counts reason dialogs
            // only.
            if (!dlg) return int(QDialog::Rejected);
            if (vezes) ++*vezes;
            return responde(dlg);
        });
    }
};

TEST_F(RendimentoListaTest, YieldColumnsComeWithTheListStatement) {
    linha = test::criaLinhaRendimento(*db.admin(), 2);
    const long long fora = ordemFora();
    test::OrdemRendimento sem;
    sem.linha = linha;
    sem.itens = {{2004, 100, {}}};
    const long long semPesagem = test::criaOrdemRendimento(*db.admin(), sem);
    auto f = abreLista();
    selecionaLinha(*f, linha);
    Dataset& t = *f->MainTable;
    // Rows are found by number and TABELA_MAE together because a mother row can carry the same
    // number as an order; 0 picks the order.
    const int rf = t.findRow(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {fora, 0});
    const int rs = t.findRow(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {semPesagem, 0});
    ASSERT_GE(rf, 0);
    ASSERT_GE(rs, 0);
    EXPECT_EQ(t.valueAt(rf, "RENDIMENTO_MP").toString(), "1.000,000");
    EXPECT_EQ(t.valueAt(rf, "RENDIMENTO_PRODUTOS").toString(), "650,000");
    EXPECT_EQ(t.valueAt(rf, "RENDIMENTO_REAL").toString(), "65,00 %");
    EXPECT_EQ(t.valueAt(rf, "RENDIMENTO_ESPERADO").toString(), "72,00 %");
    EXPECT_EQ(t.valueAt(rf, "RENDIMENTO_VARIACAO").toString(), "-7,00");
    // An order without weighings has no yield to work out, so the cells hold a dash; a zero there
    // would read as a real yield of nothing.
    EXPECT_EQ(t.valueAt(rs, "RENDIMENTO_MP").toString(), "\u2014");
    EXPECT_EQ(t.valueAt(rs, "RENDIMENTO_REAL").toString(), "\u2014");
    EXPECT_EQ(t.valueAt(rs, "RENDIMENTO_VARIACAO").toString(), "\u2014");

    // orders of an industrialised line leave the columns empty
    selecionaLinha(*f, 5);
    // Without this the loop below would pass on an empty list without checking a row.
    ASSERT_GT(f->MainTable->recordCount(), 0);
    for (int r = 0; r < f->MainTable->recordCount(); ++r)
        EXPECT_TRUE(f->MainTable->valueAt(r, "RENDIMENTO_REAL").toString().isEmpty());
}

TEST_F(RendimentoListaTest, EndingAndTheLinesTolerance) {
    struct Caso {
        const char* nome;
        double tolerancia;  // negative: none
        int resposta;       // 0 no dialog expected, 1 reason given, 2 Cancelar
        bool perguntado;
        bool encerrada;
    };
    // The order is always 7 points under: a tolerance of 8 lets it end unasked, while 2 is
    // exceeded and brings up the dialog.
    const Caso casos[] = {
        {"no tolerance: ending as before", -1, 0, false, true},
        {"within the tolerance", 8, 0, false, true},
        {"beyond, a reason given", 2, 1, true, true},
        {"beyond, Cancelar", 2, 2, true, false},
    };
    // The list is opened once, before the lines and orders of the cases exist. That works because
    // EncerrarReabrirOP is given the order's number and does not depend on the row the list stands
    // on.
    auto f = abreLista();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        linha = test::criaLinhaRendimento(*db.admin(), c.tolerancia);
        const long long id = ordemFora();
        msgs.clear();
        // A responder left over from an earlier case would hold a pointer to that case's vezes,
        // which no longer exists, so the queue is emptied before each case.
        msgs.dialogs.clear();
        int vezes = 0;
        if (c.resposta == 1)
            respondeMotivo(
                [](TF_ProgramacaoOrdemProducaoMotivoRendimento* d) {
                    d->btnOkClick();  // nothing chosen: refused, the dialog stays
                    // Had the empty answer been accepted, the handler would stop here, and the
                    // message and history checks further down would fail.
                    if (d->result() == QDialog::Accepted) return int(QDialog::Accepted);
                    // Entry 1 is the one whose text, "Falha na pesagem", is expected in the stored
                    // reason, followed by a colon and the note.
                    d->cbMotivo->setCurrentIndex(1);
                    d->memTexto->setPlainText(QStringLiteral("balança 2 descalibrada"));
                    d->btnOkClick();
                    return d->result();
                },
                &vezes);
        else if (c.resposta == 2)
            respondeMotivo(
                [](TF_ProgramacaoOrdemProducaoMotivoRendimento* d) {
                    d->btnCancelar->click();
                    return d->result();
                },
                &vezes);
        const bool feito = f->EncerrarReabrirOP(QDate::currentDate(), static_cast<double>(id));
        EXPECT_EQ(vezes > 0, c.perguntado);
        EXPECT_EQ(feito, c.encerrada);
        EXPECT_EQ(situacao(id), c.encerrada ? "C" : "A");
        // Exactly one message is expected: the first OK is refused for want of a reason and the
        // second one passes silently.
        if (c.resposta == 1) EXPECT_EQ(msgs.texts(), QStringList{"Informe o motivo do rendimento fora da tolerância."});
        // the reason goes with the ending's history rows; none when none was asked
        const QVariant motivo = dbValue(
            "select string_agg(distinct coalesce(motivo, '-'), '|') from norda_pcp.historico_alteracao_pcp"
            " where id_tabela_pcp = :id and acao = 'ENCERRAMENTO'",
            {{"id", id}});
        if (!c.encerrada)
            EXPECT_TRUE(motivo.isNull());
        else if (c.resposta == 1)
            EXPECT_EQ(motivo.toString(), "Falha na pesagem: balança 2 descalibrada");
        else
            EXPECT_EQ(motivo.toString(), "-");
    }
}

TEST_F(RendimentoListaTest, ReasonDialogShowsTheVariance) {
    linha = test::criaLinhaRendimento(*db.admin(), 2);
    const long long id = ordemFora();
    QString resumo;
    respondeMotivo([&](TF_ProgramacaoOrdemProducaoMotivoRendimento* d) {
        // The label is read while the dialog is open; the text is kept in a variable of the test
        // because the checks come after the dialog has closed.
        resumo = d->lblResumo->text();
        // "Outro" needs its text
        d->cbMotivo->setCurrentIndex(d->cbMotivo->count() - 1);
        d->btnOkClick();
        // The refused OK leaves the result other than Accepted, so the dialog is closed as
        // rejected and the caller gets no reason.
        return d->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    EXPECT_EQ(motivoRendimentoEncerramento(*session, static_cast<double>(id)), std::nullopt);
    EXPECT_TRUE(resumo.contains("65,00 %")) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains("72,00 %"));
    EXPECT_TRUE(resumo.contains("-7,00"));
    EXPECT_EQ(msgs.texts(), QStringList{"Descreva o motivo na observação."});
}

}  // namespace
}  // namespace pp
