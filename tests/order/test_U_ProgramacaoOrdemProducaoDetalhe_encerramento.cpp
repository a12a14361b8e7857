// The order form's ending and reactivation on demo lines, opened from the
// list as the planner opens it: the question, the date dialog, the header
// read again; the reclassification weights that refuse an ending; the
// closing tab (grouping by the line's stages, totals, shifts, colours,
// computed yield rows, the checks of a manual row) and a closing the server
// refuses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "framework/grouped_grid_view.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "support/scripted_messages.h"
#include "support/test_database.h"

namespace pp::test {
namespace {

// Each test gets its own TestDb and session and drives the real forms against them. A test first
// picks or inserts its order through db.admin(), then calls abreLista, which creates the list and
// sets form, and then comOrdem, which uses both without checking them for null. The actions given
// to comOrdem run while the order form is open; what they leave in the tables is read back with
// banco.
class EncerramentoFormTest : public ::testing::Test {
protected:
    // The session is attached before a test creates the list, so the forms have a connection by
    // the time abreLista shows them. Rows that tests insert through db.admin() do not pass through
    // this session.
    void SetUp() override {
        session = db.connect(QStringLiteral("PLANEJADOR"), 1);
        session->exec(QStringLiteral("SELECT pkg_norda.set_tela('7173')"));
        database.attach(session);
    }
    void TearDown() override {
        // The list goes first, while the session is still attached, because its datasets work on
        // that connection. The form pointer was obtained from the list and must not be used after
        // this line.
        lista.reset();
        database.detach();
    }
    void abreLista(long long linha) {
        lista = std::make_unique<TF_ProgramacaoOrdemProducao>();
        lista->FormShow();
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        // The row found in Q_Empresa also serves as the combo's index, so both must list the
        // production lines in the same order. A missing line gives a negative row and stops the
        // helper here.
        const int i = lista->Q_Empresa->findRow(QStringLiteral("ID_LINHA_PRODUCAO"), {linha});
        ASSERT_GE(i, 0);
        // QComboBox signals a change only when the index really changes. If the combo already
        // stands on the wanted line, setCurrentIndex would do nothing, so the handler is called
        // directly to select the line in either case.
        if (lista->DBLookupComboBox1->currentIndex() == i)
            lista->DBLookupComboBox1Change(i);
        else
            lista->DBLookupComboBox1->setCurrentIndex(i);
    }
    // The order form of `id` open while `acoes` run.
    void comOrdem(long long id, std::function<void()> acoes) {
        lista->B_LocalizaClick();
        ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id)) << id;
        // The handler is queued before the click below, because the click opens the dialog and the
        // handler has to be waiting for it. The actions may capture the test's locals by
        // reference, since they run before comOrdem returns. They run only if the dialog is the
        // order form, so another dialog arriving here is just hidden. The visibility check allows
        // for actions that close the form themselves.
        msgs.dialogs.push_back([this, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            QApplication::processEvents();
            if (d == form) acoes();
            if (d->isVisible()) d->hide();
            return d->result();
        });
        lista->B_AlteraClick();
    }
    QVariant banco(const QString& sql, const db::Params& p = {}) { return db.admin()->scalar(sql, p); }

    // A released order of `linha` programmed today, of `familia` (null:
    // none), with automatic products 2004 (first process) and 2001 (second,
    // 50 kg produced) and, when `manuais`, manual products 2103 (first) and
    // 2009 (second); its raw material (first process) weighed 4 x 250 kg.
    long long ordemFechamento(long long linha, const QVariant& familia, long long primeiro, long long segundo,
                              bool manuais) {
        auto a = db.admin();
        // The id is drawn before the inserts because the order, its items, its weighings and its
        // raw material row all refer to it, and the test needs it to locate the order in the list.
        const long long id = banco("select nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
        a->exec("insert into norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem,"
                " descricao, operacao, data_programacao, id_linha_producao, liberado, id_familia)"
                " values (:id, 1, 'A', 1, 'P', 'Fechamento por etapas', 'P', current_date, :l, 1, :f)",
                {{"id", id}, {"l", linha}, {"f", familia}});
        // Stored product numbers are the grid codes plus 10000, so 2004 goes in as 12004. The last
        // column of the value list is a switch: the automatic pair carries 1, the manual pair
        // carries :m, and the filter drops the manual pair when :m is 0. Every item asks for 50
        // kg.
        a->exec("insert into norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa,"
                " sequencial_produto, quantidade_produzir, id_processo, situacao)"
                " select nextval('norda_pcp.sq_item_tabela_pcp'), :id, 1, 10000 + v.c, 50, v.p, 'A'"
                "   from (values (2004, CAST(:p1 AS bigint), 1), (2001, CAST(:p2 AS bigint), 1),"
                "                (2103, CAST(:p1 AS bigint), :m), (2009, CAST(:p2 AS bigint), :m)) v(c, p, m)"
                "  where v.m = 1",
                {{"id", id}, {"p1", primeiro}, {"p2", segundo}, {"m", manuais ? 1 : 0}});
        // The array makes two entries, 30 and 20 kg, for the item of product 2001. They add up to
        // the 50 kg of output that the totals and the yield rows of the closing tab are checked
        // against.
        a->exec("insert into norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                " id_item_tabela_pcp, sequencial_produto, data_producao, especie_movimento, cancelado, peso)"
                " select nextval('norda_pcp.sq_lote_entrada'), 1, :id, i.id_item_tabela_pcp, i.sequencial_produto,"
                "        localtimestamp(0), 'PRD', 0, w"
                "   from norda_pcp.item_tabela_pcp i, unnest(ARRAY[30, 20]) w"
                "  where i.id_tabela_pcp = :id and i.sequencial_produto = 12001",
                {{"id", id}});
        const long long mp = banco("select nextval('norda_pcp.sq_ordem_producao')").toLongLong();
        a->exec("insert into norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
                " sequencial_produto, data, id_processo) values (:mp, :id, 1, 12602, current_date, :p)",
                {{"mp", mp}, {"id", id}, {"p", primeiro}});
        // Four weighings of 250 kg give 1000 kg of consumed material, the base of the computed
        // yield rows. Changing the count or the weight changes the 80 and 870 expected in the
        // stages test.
        a->exec("insert into norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
                " sequencial_produto, data_movimento, usuario)"
                " select nextval('norda_pec.sq_pesagem_desossa'), :mp, n, 250, 12602, localtimestamp(0), 'OPERADOR'"
                "   from generate_series(1, 4) n",
                {{"mp", mp}});
        return id;
    }
    // The name is read from the table, so the expected group headers follow the demo data instead
    // of repeating its text.
    QString processo(long long id) {
        return banco("select descricao from norda_pcp.processo where id_processo = :p", {{"p", id}}).toString();
    }
    // The rows of a grouped grid as text: group headers as shown, data rows
    // by product code, the total row as its sums.
    static QStringList linhas(GroupedDatasetModel* g) {
        QStringList out;
        // The column is looked up in the source dataset model but used on the grouped model, which
        // relies on both numbering their columns alike.
        const int codigo = g->source()->columnOf(QStringLiteral("CODIGO_PRODUTO"));
        for (int r = 0; r < g->rowCount(); ++r) {
            switch (g->rowKind(r)) {
                case GroupedDatasetModel::RowKind::Data:
                    out << g->index(r, codigo).data().toString();
                    break;
                case GroupedDatasetModel::RowKind::Total: {
                    QStringList somas;
                    // Empty cells are skipped, so a total row becomes the word Total and its sums
                    // in column order, whatever the number of columns without a sum.
                    for (int c = 0; c < g->columnCount(); ++c)
                        if (const QString t = g->index(r, c).data().toString(); !t.isEmpty()) somas << t;
                    out << "Total " + somas.join(' ');
                    break;
                }
                default:
                    out << g->index(r, 0).data().toString();
            }
        }
        return out;
    }

    // Members are destroyed in reverse order, so the list would still go before the database, the
    // session and the test database even if TearDown had not reset it. Keep lista declared after
    // them.
    ScriptedMessages msgs;
    TestDb db;
    db::ConnectionPtr session;
    db::Database database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    // Not owned here: it is taken from the list in abreLista and is null until then.
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
};

TEST_F(EncerramentoFormTest, ReclassificationWithUnequalWeightsCannotEnd) {
    const long long id =
        banco("select id_tabela_pcp from norda_pcp.tabela_pcp where descricao like 'Reclassificação picanha%'")
            .toLongLong();
    // A query without a row converts to 0, so a missing demo order fails here rather than later as
    // a row that cannot be located.
    ASSERT_GT(id, 0) << "demo order";
    abreLista(1);
    comOrdem(id, [&] {
        // Messages shown while the form was opening are dropped, so the comparison below sees just
        // those of the ending. The demo weights differ by half a kilo, 100 against 99,5, which is
        // enough to refuse; the order must then still be 'A' in the table.
        msgs.clear();
        EXPECT_FALSE(form->encerrarReabrirOP(QDate::currentDate()));
        EXPECT_EQ(msgs.texts(), QStringList{"Atenção! Faltam itens a serem classificados! Foi consumido 100 do produto "
                                            "origem e gerado 99,5 Kg dos produtos destino! Verifique"});
    });
    EXPECT_EQ(banco("select situacao from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}}).toString(),
              "A");
}

TEST_F(EncerramentoFormTest, EndsWithTheDateDialogAndReactivates) {
    // line 6: industrialised, closes whole orders, date not before production
    const long long id = banco("select nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
    db.admin()->exec(
        "insert into norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,"
        " operacao, data_programacao, id_linha_producao, liberado) values"
        " (:id, 1, 'A', 1, 'I', 'Encerrar pelo formulário', 'P', current_date, 6, 1)",
        {{"id", id}});
    abreLista(6);
    comOrdem(id, [&] {
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        // Starts as false and is set inside the dialog handler, so the check after the click also
        // proves that the date dialog was opened and was of the expected class.
        bool editavel = false;
        // Queued before the click, which asks the question first and then opens the date dialog.
        // The order has no items or weighings, so the dialog proposes its programming date, today.
        // The handler moves it to tomorrow and confirms through the dialog's own button code,
        // whose result is handed back.
        msgs.dialogs.push_back([&](QDialog* d) {
            auto* dlg = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(d);
            if (!dlg) return int(QDialog::Rejected);
            editavel = dlg->edtDataEncerramento->isEnabled();
            EXPECT_EQ(dlg->data(), QDate::currentDate()) << "no production: the programming date";
            dlg->edtDataEncerramento->setDate(QDate::currentDate().addDays(1));
            dlg->btnOkClick();
            return dlg->result();
        });
        form->b_EncerrarFechamentoClick();
        EXPECT_TRUE(editavel);
        EXPECT_EQ(msgs.texts(), QStringList{"Deseja Encerrar a Ordem de Produção? "});
        EXPECT_EQ(form->MainTable->value("SITUACAO").toString(), "C") << "the header read again";
        EXPECT_EQ(form->b_EncerrarFechamento->text(), "&Reativar Produção");

        msgs.clear();
        // The same button now takes the opposite path. No answer is scripted and no message is
        // expected, so reactivation must go through without a question.
        form->b_EncerrarFechamentoClick();
        EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join("; ").toStdString();
        EXPECT_EQ(form->MainTable->value("SITUACAO").toString(), "A");
    });
    EXPECT_EQ(banco("select situacao from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}}).toString(),
              "A");
}

TEST_F(EncerramentoFormTest, ClosingTabFollowsTheLineStagesAndShifts) {
    // line 1 has stages and shifts: every grid grouped by the process's place
    // on the line, the shift column shown
    const long long id = ordemFechamento(1, 1, 1, 3, true);
    abreLista(1);
    comOrdem(id, [&] {
        form->abreFechamento();
        const QString p1 = "Processo: " + processo(1), p3 = "Processo: " + processo(3);
        // Two automatic products at 50 kg each give 100 to produce; the 30 + 20 weighed make 50
        // produced and leave 100 - 50 = 50. The headers show that each product sits under its own
        // process.
        EXPECT_EQ(linhas(form->cxGridFechamentoAutomaticoAgrupado),
                  (QStringList{p1, "2004", p3, "2001", "Total 100,000 50,000 50,000"}));
        // manual rows, then the family's yield rows (no process): aparas 8% of
        // 1000 kg and the bones with the rest of what was not weighed out
        EXPECT_EQ(linhas(form->cxGridFechamentoAgrupado),
                  (QStringList{p1, "2103", p3, "2009", "Processo: ", "2008", "2009"}));
        // Rows are addressed by their place in the dataset, not in the grouped grid: 0 and 1 are
        // the manual products, 2 and 3 the yield rows. Row 2 is 8% of 1000, which is 80, and row 3
        // takes the remainder, so 50 + 80 + 870 accounts for the full 1000 kg.
        Dataset& m = *form->Q_FechamentoManual;
        EXPECT_EQ(m.valueAt(3, "QUANTIDADE_PRODUZIDA").toDouble(), 870.0) << "1000 - 50 output - 80 standard";
        EXPECT_EQ(m.valueAt(2, "QUANTIDADE_PRODUZIDA").toDouble(), 80.0);
        EXPECT_EQ(linhas(form->cxGridMPConsumidaAgrupado), (QStringList{p1, "2602"}));

        DatasetModel* mm = form->cxGridFechamentoDBTableView1;
        GroupedDatasetModel* g = form->cxGridFechamentoAgrupado;
        const int qtd = mm->columnOf("QUANTIDADE_PRODUZIDA");
        EXPECT_FALSE(form->cxGridFechamento->isColumnHidden(mm->columnOf("ID_TURNO_PRODUCAO")));
        EXPECT_TRUE(form->cxGridFechamento->isColumnHidden(mm->columnOf("DESCRICAO_PROCESSO"))) << "grouped";
        for (int r = 0; r < g->rowCount(); ++r) {
            const int fonte = g->sourceRow(r);
            // Group headers have no dataset row behind them and give a negative source row;
            // reading TIPO with it would be meaningless.
            if (fonte < 0) continue;
            const bool manual = m.valueAt(fonte, "TIPO").toString() == "M";
            SCOPED_TRACE(m.valueAt(fonte, "TIPO").toString().toStdString());
            EXPECT_EQ(g->index(r, qtd).data(Qt::ForegroundRole).value<QColor>(),
                      manual ? QColor(Qt::blue) : QColor(0, 128, 0));
            EXPECT_EQ(bool(g->flags(g->index(r, qtd)) & Qt::ItemIsEditable), manual) << "yield rows are computed";
        }
        // isHidden tells whether the group itself was hidden. isVisible would also depend on its
        // parents being on screen, and so on which tab is in front.
        EXPECT_FALSE(form->gbFechamentoManual->isHidden());
        EXPECT_FALSE(form->gbFechamentoAutomatico->isHidden());
        EXPECT_EQ(form->gbFechamentoManual->maximumHeight(), 150) << "the manual group on top, 150 high";
    });
}

TEST_F(EncerramentoFormTest, ClosingTabWithoutStagesShowsTheProcessColumnAndOnlyTheAutomaticGroup) {
    // line 2: no stages, no shifts; no family and no manual product
    const long long id = ordemFechamento(2, QVariant(), 1, 3, false);
    abreLista(2);
    comOrdem(id, [&] {
        form->abreFechamento();
        // The items are the same as in the stages test, so the totals are too; what differs is
        // that no header rows appear between the products.
        EXPECT_EQ(linhas(form->cxGridFechamentoAutomaticoAgrupado),
                  (QStringList{"2004", "2001", "Total 100,000 50,000 50,000"}));
        DatasetModel* a = form->cxGridFechamentoAutomaticoDBTableView1;
        EXPECT_FALSE(form->cxGridFechamentoAutomatico->isColumnHidden(a->columnOf("DESCRICAO_PROCESSO")));
        DatasetModel* mm = form->cxGridFechamentoDBTableView1;
        EXPECT_TRUE(form->cxGridFechamento->isColumnHidden(mm->columnOf("ID_TURNO_PRODUCAO")));
        // With a null family there are no yield rows and with manuais false no manual products, so
        // the manual dataset has nothing to show and its group disappears.
        EXPECT_TRUE(form->gbFechamentoManual->isHidden()) << "nothing manual: the automatic group alone";
        EXPECT_FALSE(form->gbFechamentoAutomatico->isHidden());
    });
}

TEST_F(EncerramentoFormTest, ManualRowChecksCancelTheRowAndStoreNothing) {
    const long long id = ordemFechamento(1, 1, 1, 3, true);
    auto a = db.admin();
    // One attempt to post the manual row: the values typed, and the message that must refuse them.
    // With pesagem set, a weighing is inserted before the attempt and deleted after it.
    struct Caso {
        const char* nome;
        QVariant quantidade, pecas, turno;
        QString mensagem;  // empty: accepted and stored at once
        bool pesagem = false;
    };
    // Each refused case breaks a single rule and keeps the other values acceptable, so its message
    // can come from one check alone. The accepted case has to stay last: it stores values, and the
    // refused cases expect the row to be empty both in the dataset and in the table.
    const Caso casos[] = {
        {"weighing of the product", 10, QVariant(), 1,
         "\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!", true},
        {"pieces without quantity", QVariant(), 5, 1,
         "Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!"},
        {"no shift on a line with shifts", 10, 5, QVariant(), "É obrigatório informar o Turno de Produção!"},
        {"accepted", 12.5, 3, 1, QString()},
    };
    abreLista(1);
    comOrdem(id, [&] {
        form->abreFechamento();
        Dataset& m = *form->Q_FechamentoManual;
        const int linha = m.findRow("CODIGO_PRODUTO;TIPO", {2103, "M"});
        ASSERT_GE(linha, 0);
        const QVariant item = m.valueAt(linha, "ID_ITEM_TABELA_PCP");
        // concat_ws leaves out nulls, so an item with none of the three values stored reads as an
        // empty string. That is what the refused cases compare with.
        auto gravado = [&] {
            return banco("select concat_ws('|', quantidade_produzida, pecas_produzidas, id_turno_producao)"
                         "  from norda_pcp.item_tabela_pcp where id_item_tabela_pcp = :i",
                         {{"i", item}})
                .toString();
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // a weighing of another product whose material is this row's product
            if (c.pesagem)
                a->exec("insert into norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp,"
                        " sequencial_produto, data_producao, especie_movimento, cancelado, peso)"
                        " values (84990, 1, :id, 12103, localtimestamp(0), 'PRD', 0, 5)",
                        {{"id", id}});
            msgs.clear();
            // The row is found again by its item id for each case, so a case does not depend on
            // where the previous cancel or post left the cursor.
            m.setRecNo(m.findRow("ID_ITEM_TABELA_PCP", {item}));
            m.edit();
            m.field("QUANTIDADE_PRODUZIDA").setValue(c.quantidade);
            m.field("PECAS_PRODUZIDAS").setValue(c.pecas);
            m.field("ID_TURNO_PRODUCAO").setValue(c.turno);
            bool recusado = false;
            // A refusal reaches the caller as EAbort after its message was shown. Other exceptions
            // are not caught and fail the test.
            try {
                m.post();
            } catch (const EAbort&) {
                recusado = true;
            }
            // Deleted right after the attempt, whether it was refused or not, so that this
            // weighing does not also refuse the cases that follow.
            if (c.pesagem) a->exec("delete from norda_pcp.lote_entrada where id_lote_entrada = 84990");
            if (c.mensagem.isEmpty()) {
                EXPECT_FALSE(recusado);
                EXPECT_TRUE(msgs.texts().isEmpty()) << msgs.texts().join("; ").toStdString();
                EXPECT_EQ(gravado(), "12.500|3|1") << "applied at once";
            } else {
                EXPECT_TRUE(recusado);
                EXPECT_EQ(msgs.texts(), QStringList{c.mensagem});
                EXPECT_FALSE(m.editing()) << "the row is cancelled";
                EXPECT_TRUE(m.field("QUANTIDADE_PRODUZIDA").isNull());
                EXPECT_EQ(gravado(), "") << "nothing stored";
            }
        }
    });
}

TEST_F(EncerramentoFormTest, ManualRowBeingTypedIsSavedWhenTheFormCloses) {
    const long long id = ordemFechamento(1, 1, 1, 3, true);
    // Declared outside the actions because the stored row is read by this id after the form has
    // closed.
    QVariant item;
    abreLista(1);
    comOrdem(id, [&] {
        form->abreFechamento();
        Dataset& m = *form->Q_FechamentoManual;
        // The type is part of the key because product 2009 appears twice in this dataset, once as
        // a manual row and once as a computed yield row that cannot be edited.
        m.setRecNo(m.findRow("CODIGO_PRODUTO;TIPO", {2009, "M"}));
        item = m.value("ID_ITEM_TABELA_PCP");
        m.edit();
        m.field("QUANTIDADE_PRODUZIDA").setValue(7);
        m.field("ID_TURNO_PRODUCAO").setValue(1);
        // The row is still in edit mode and post has not been called, so the values found below
        // can have been stored only through the closing of the form.
        form->close();
    });
    EXPECT_EQ(banco("select concat_ws('|', quantidade_produzida, id_turno_producao) from norda_pcp.item_tabela_pcp"
                    " where id_item_tabela_pcp = :i",
                    {{"i", item}})
                  .toString(),
              "7.000|1");
}

TEST_F(EncerramentoFormTest, ClosingTheServerRefusesIsShownAsAnErrorAndChangesNothing) {
    // line 6 closes whole orders; the server refuses to set the closing date
    const long long id = banco("select nextval('norda_pcp.sq_tabela_pcp')").toLongLong();
    auto a = db.admin();
    // The order is inserted already ended, with situation 'C' and an ending date, so that the form
    // offers to close it.
    a->exec("insert into norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem,"
            " descricao, operacao, data_programacao, id_linha_producao, liberado, data_encerramento)"
            " values (:id, 1, 'C', 1, 'I', 'Fechar com erro', 'P', current_date, 6, 1, current_date)",
            {{"id", id}});
    // The trigger fires on updates alone and raises only when a closing date is set, so the rest
    // of the form's updates still pass. Its error code decides the message expected below; the
    // text of the exception itself is not shown to the user.
    a->execScript(R"(
        CREATE FUNCTION norda_pcp.recusa_fechamento() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
          IF NEW.data_fechamento IS NOT NULL THEN
            RAISE EXCEPTION 'data de fechamento recusada' USING ERRCODE = 'check_violation';
          END IF;
          RETURN NEW;
        END $$;
        CREATE TRIGGER recusa_fechamento BEFORE UPDATE ON norda_pcp.tabela_pcp
          FOR EACH ROW EXECUTE FUNCTION norda_pcp.recusa_fechamento();
    )");
    abreLista(6);
    comOrdem(id, [&] {
        ASSERT_EQ(form->B_Fechar->text(), "&Fechar");
        msgs.clear();
        msgs.answers = {MsgResult::Yes};
        form->B_FecharClick();
        // Fatal on purpose, because the next lines index both messages: the question first, then
        // the error.
        ASSERT_EQ(msgs.shown.size(), 2);
        EXPECT_EQ(msgs.shown[0].text, "Deseja Fechar a Ordem de Produção " + QString::number(id) + " ?");
        EXPECT_EQ(msgs.shown[1].text, "Erro: Valor não permitido para este registro.");
        EXPECT_EQ(form->B_Fechar->text(), "&Fechar");
    });
    EXPECT_TRUE(banco("select data_fechamento from norda_pcp.tabela_pcp where id_tabela_pcp = :id", {{"id", id}})
                    .isNull());
}

}  // namespace
}  // namespace pp::test
