// The order form's external processing tab on the demo's "B" order (line
// 40, party 4001), and the items tab's label and tare commands: the note
// texts, the searches, linking and unlinking notes, the return and cost
// types, the party lock, the refusals, and view-only mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

#include "core/dataset.h"
#include "core/field.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheTara.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/NumEdit.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/beneficiamento_sql.h"
#include "platform/db_error.h"
#include "platform/installation_settings.h"
#include "platform/result.h"
#include "scheduling/lista_fixture.h"
#include "support/fake_lp.h"

namespace pp::test {
namespace {

// Drives the order form the way a user would and checks both what it shows and what reaches the
// database. abreOrdem opens the order from the list and runs the test's lambda while the form is
// on show, so the checks on the form sit inside that lambda. Dialogs are answered by handlers
// queued in msgs, which have to be there before the click that opens the dialog; naPesquisa queues
// one for a note search. Messages are read back from msgs, which is cleared first where the whole
// list is compared.
constexpr long long kLinhaB = 40;

class BeneficiamentoFormTest : public ListaOrdensFixture {
protected:
    long long ordemB() const {
        return dbValue("SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 40"
                       " AND descricao = 'Defumação terceirizada de bacon'")
            .toLongLong();
    }
    // The order form on the order, with `acoes` run while it shows.
    void abreOrdem(long long id, std::function<void()> acoes) {
        msgs.clear();
        lista = abreLista();
        // The form is opened through the list: line, programmed tab, search and then the row, in
        // this order, because the alter command at the end acts on the row the list stands on.
        selecionaLinha(*lista, kLinhaB);
        lista->PageControl1->setCurrentWidget(lista->TabProgramada);
        lista->B_LocalizaClick();
        // A failed assertion here leaves abreOrdem and not the test, which goes on after the call
        // without its lambda having run.
        ASSERT_TRUE(lista->MainTable->locate("ID_TABELA_PCP", id)) << id;
        form = lista->F_ProgramacaoOrdemProducaoDetalhe;
        int vezes = 0;
        // vezes is captured by reference, which holds because B_AlteraClick returns after the
        // dialog has ended, while the variable still exists.
        msgs.dialogs.push_back([this, &vezes, acoes = std::move(acoes)](QDialog* d) {
            d->show();
            // Lets the pending show events run, so that the actions find the form as a user would
            // see it.
            QApplication::processEvents();
            if (d == form) {
                ++vezes;
                acoes();
            }
            // The form ends as cancelled, so what a test finds stored comes from its own steps and
            // not from confirming the form.
            if (d->isVisible()) d->hide();
            return int(QDialog::Rejected);
        });
        lista->B_AlteraClick();
        // Without this count a form that did not open would let the test pass with none of its
        // checks run.
        EXPECT_EQ(vezes, 1);
    }
    // The next search dialog chooses the row whose "Código" is `codigo`
    // (none: cancelled); `oferecidos` gets every code it offered.
    void naPesquisa(const QVariant& codigo, QSet<long long>* oferecidos = nullptr) {
        // Placed at the front to be taken before handlers already waiting. The lambda copies
        // codigo and the pointer, so the set behind oferecidos has to outlive the dialog.
        msgs.dialogs.push_front([=](QDialog* d) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(d);
            EXPECT_NE(p, nullptr);
            // A plain return, since the ASSERT macros cannot be used in a function that returns a
            // value.
            if (!p) return int(QDialog::Rejected);
            if (oferecidos)
                for (int r = 0; r < p->Query->recordCount(); ++r)
                    oferecidos->insert(p->Query->valueAt(r, QStringLiteral("Código")).toLongLong());
            // A code that the search does not offer cancels it too. When found, locate leaves the
            // query on the row, and accepting the dialog takes that row.
            if (codigo.isNull() || !p->Query->locate(QStringLiteral("Código"), codigo)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
    }
    long long conta(const QString& sql) const { return dbValue(sql).toLongLong(); }
    // Reads the table and not the form's dataset, so it tells what was really stored.
    QVariant tipoCusto(long long item) const {
        return dbValue("SELECT tipo_retorno_producao_externa FROM norda_nfe.item_nota WHERE id_item_nota = :i",
                       {{"i", item}});
    }
    // True when the command ends in EAbort, which some of the form's refusals raise after showing
    // their message. Another exception passes through and fails the test.
    bool recusa(const std::function<void()>& f) {
        try {
            f();
        } catch (const EAbort&) {
            return true;
        }
        return false;
    }

    std::unique_ptr<TF_ProgramacaoOrdemProducao> lista;
    // Set by abreOrdem from the list it has just opened, and null before that. The tests use it
    // inside the lambda, while the form shows.
    TF_ProgramacaoOrdemProducaoDetalhe* form = nullptr;
};

// Pins the texts down to the fallbacks: X and null read "Divergente" for an outgoing note, while Z
// and null read "Fechada" for an incoming one, so the two functions cannot be swapped.
TEST_F(BeneficiamentoFormTest, NoteTexts) {
    struct Caso {
        const char* funcao;
        const char* codigo;  // nullptr: null
        const char* texto;
    } casos[] = {
        {"norda_pcp.descricao_situacao_nota_saida", "G", "Gerada"},
        {"norda_pcp.descricao_situacao_nota_saida", "I", "Autorizada"},
        {"norda_pcp.descricao_situacao_nota_saida", "C", "Cancelada"},
        {"norda_pcp.descricao_situacao_nota_saida", "R", "Denegada"},
        {"norda_pcp.descricao_situacao_nota_saida", "X", "Divergente"},
        {"norda_pcp.descricao_situacao_nota_saida", nullptr, "Divergente"},
        {"norda_pcp.descricao_situacao_nota_entrada", "A", "Aberta"},
        {"norda_pcp.descricao_situacao_nota_entrada", "C", "Cancelada"},
        {"norda_pcp.descricao_situacao_nota_entrada", "R", "Denegada"},
        {"norda_pcp.descricao_situacao_nota_entrada", "D", "Divergente"},
        {"norda_pcp.descricao_situacao_nota_entrada", "V", "Advertencia"},
        {"norda_pcp.descricao_situacao_nota_entrada", "F", "Fechada"},
        {"norda_pcp.descricao_situacao_nota_entrada", "Z", "Fechada"},
        {"norda_pcp.descricao_situacao_nota_entrada", nullptr, "Fechada"},
        {"norda_nfe.descricao_forma_emissao", "1", "Normal"},
        {"norda_nfe.descricao_forma_emissao", "2", "Contingência FS-IA"},
        {"norda_nfe.descricao_forma_emissao", "9", "Contingência off-line da NFC-e"},
        {"norda_nfe.descricao_forma_emissao", "0", "Não informada"},
        {"norda_nfe.descricao_forma_emissao", nullptr, "Não informada"},
    };
    // The function name is put in as text because a name cannot be a bound parameter; the cast
    // gives the null case a type.
    for (const auto& c : casos)
        EXPECT_EQ(dbValue(QStringLiteral("SELECT %1(CAST(:c AS varchar))").arg(QString::fromLatin1(c.funcao)),
                          {{"c", c.codigo ? QVariant(c.codigo) : QVariant()}}),
                  QString::fromUtf8(c.texto))
            << c.funcao << " " << (c.codigo ? c.codigo : "null");
}

TEST_F(BeneficiamentoFormTest, SearchesOfferExactlyTheRightNotes) {
    // Runs the search's SQL directly, without its dialog, and collects the codes as a set, so the
    // order of the rows does not matter.
    auto codigos = [&](const char* sql, const db::Params& p) {
        QSet<long long> s;
        const db::Result r = session->exec(QString::fromUtf8(sql), p);
        for (int i = 0; i < r.rowCount(); ++i) s.insert(r.value(i, QStringLiteral("Código")).toLongLong());
        return s;
    };
    const QVariant parte = dbValue("SELECT id_entidade FROM norda_ven.entidade WHERE codigo_entidade = 4001");
    // authorized, processing category, the party's, company 1 (note 1 is on the order already: its check refuses it)
    EXPECT_EQ(codigos(beneficiamento_sql::PesquisaNotasSaida, {{"id_entidade", parte}, {"codigo_empresa", 1}}),
              (QSet<long long>{1, 86001}));
    // closed, the party's, linked to no order
    EXPECT_EQ(codigos(beneficiamento_sql::PesquisaNotasEntrada, {{"id_entidade", parte}, {"codigo_empresa", 1}}),
              QSet<long long>{86001});
    // The same search for an entity with none of these notes comes back empty, which shows that it
    // filters by party.
    EXPECT_TRUE(codigos(beneficiamento_sql::PesquisaNotasSaida, {{"id_entidade", 1}, {"codigo_empresa", 1}}).isEmpty());
}

// Follows one order through the life of its remittances: one at the start, a second one added,
// both deleted. The party may be edited again once none is left, because the notes are searched
// for by that party.
TEST_F(BeneficiamentoFormTest, LinkUnlinkAndThePartyLock) {
    const long long o = ordemB();
    abreOrdem(o, [&] {
        form->PageControl1->setCurrentWidget(form->tb_BeneficiamentoEx);
        ASSERT_TRUE(form->PageControl1->isTabVisible(form->PageControl1->indexOf(form->tb_BeneficiamentoEx)));
        Dataset& rem = *form->Q_Remessa;
        Dataset& ret = *form->Q_Retorno;
        ASSERT_EQ(rem.recordCount(), 1);
        ASSERT_EQ(ret.recordCount(), 1);
        EXPECT_EQ(rem.value("DESCRICAO_SITUACAO").toString(), "Autorizada");
        EXPECT_EQ(rem.value("MODO").toString(), "Normal");
        EXPECT_EQ(ret.value("CODIGO").toString(), "55");
        EXPECT_EQ(ret.value("DESCRICAO_SITUACAO").toString(), "Fechada");
        EXPECT_EQ(form->Q_RemessaItens->recordCount(), 1);
        EXPECT_EQ(form->Q_RemessaItens->field("QUANTIDADE").displayText(), "520,00");
        // one remittance: the party is locked
        EXPECT_TRUE(form->edtEntidadeTerceira->isReadOnly());
        EXPECT_FALSE(form->btnEntidadeTerceira->isEnabled());
        EXPECT_TRUE(form->btnIncluiRemessa->isEnabled());

        // the same note twice is refused, the row kept in edit
        form->btnIncluiRemessaClick();
        ASSERT_EQ(rem.state(), DatasetState::Insert);
        EXPECT_EQ(rem.value("USUARIO").toString(), "PLANEJADOR");
        EXPECT_EQ(rem.value("DATA_CRIACAO").toDate(), dbValue("SELECT current_date").toDate());
        naPesquisa(1);
        EXPECT_TRUE(recusa([&] { form->btnDocumentoRemessaClick(); }));
        EXPECT_EQ(msgs.texts().last(), "Atenção! Esta nota já esta lançada para esta O.P!");
        EXPECT_EQ(rem.state(), DatasetState::Insert);
        EXPECT_EQ(rem.value("SEQUENCIAL_NOTA_SAIDA").toLongLong(), 1);
        // a missing note: its error, the row kept
        rem.setValue("SEQUENCIAL_NOTA_SAIDA", QVariant());
        EXPECT_TRUE(recusa([&] { rem.post(); }));
        EXPECT_EQ(msgs.shown.last().text, "É necessario informar a Nota de Saída.");
        EXPECT_EQ(msgs.shown.last().caption, "Programação da Produção");
        EXPECT_EQ(msgs.shown.last().icon, MsgIcon::Error);
        EXPECT_EQ(rem.state(), DatasetState::Insert);

        // the pick of another note copies its columns and stores the link at once
        naPesquisa(86001);
        form->btnDocumentoRemessaClick();
        // The row is looked up in the table right after the pick, with no post by the test in
        // between.
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp_rem_beneficiamento"
                                       " WHERE id_tabela_pcp = %1 AND sequencial_nota_saida = 86001")
                            .arg(o)),
                  1);
        EXPECT_EQ(rem.value("MODO").toString(), "Contingência FS-DA");
        EXPECT_EQ(rem.value("NOTA_SAIDA").toLongLong(), 86001);
        // One item line from the first note and two from the new one.
        EXPECT_EQ(form->Q_RemessaItens->recordCount(), 3);
        // expanded, the item lines are those of the focused note
        EXPECT_FALSE(form->cxGridRemessaItens->isVisibleTo(form));
        form->btnExpandeRemessa->click();
        ASSERT_TRUE(form->cxGridRemessaItens->isVisibleTo(form));
        int mostradas = 0;
        // The dataset keeps the 3 lines; the grid hides the row of the other note, so the visible
        // ones are counted row by row and make 2.
        for (int r = 0; r < form->Q_RemessaItens->recordCount(); ++r)
            if (!form->cxGridRemessaItens->isRowHidden(r)) {
                ++mostradas;
                EXPECT_EQ(form->Q_RemessaItens->valueAt(r, "SEQUENCIAL_NOTA_SAIDA").toLongLong(), 86001);
            }
        EXPECT_EQ(mostradas, 2);
        // re-posting the note unchanged is accepted
        ASSERT_TRUE(rem.editing());
        msgs.clear();
        rem.post();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();

        // deleting both remittances unlocks the party
        form->btnExcluiRemessaClick();
        EXPECT_TRUE(form->edtEntidadeTerceira->isReadOnly());
        // Puts the dataset on the remaining row, which the next delete acts on.
        rem.first();
        form->btnExcluiRemessaClick();
        EXPECT_EQ(rem.recordCount(), 0);
        EXPECT_FALSE(form->edtEntidadeTerceira->isReadOnly());
        EXPECT_TRUE(form->btnEntidadeTerceira->isEnabled());
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp_rem_beneficiamento"
                                       " WHERE id_tabela_pcp = %1")
                            .arg(o)),
                  0);
        EXPECT_EQ(ret.recordCount(), 1) << "deleting remittances leaves the returns";

        // a return needs a remittance
        msgs.clear();
        // This refusal shows its message and returns without EAbort, so recusa is not needed.
        form->btnIncluiRetornoClick();
        EXPECT_EQ(msgs.texts(), QStringList{"É Necessário Informar as Notas de Remessa!"});
        EXPECT_FALSE(ret.editing());
    });
}

TEST_F(BeneficiamentoFormTest, NewReturnLinesBecomeRawMaterial) {
    const long long o = ordemB();
    abreOrdem(o, [&] {
        form->PageControl1->setCurrentWidget(form->tb_BeneficiamentoEx);
        Dataset& ret = *form->Q_Retorno;
        form->btnIncluiRetornoClick();
        ASSERT_EQ(ret.state(), DatasetState::Insert);
        // no note yet: the return search offers the closed unlinked note
        QSet<long long> oferecidas;
        naPesquisa(86001, &oferecidas);
        form->btnDocumentoRetornoClick();
        EXPECT_EQ(oferecidas, QSet<long long>{86001});
        EXPECT_EQ(ret.value("CODIGO").toString(), "01") << "the fiscal document's model";
        EXPECT_EQ(ret.value("DESCRICAO_SITUACAO").toString(), "Fechada");
        EXPECT_TRUE(ret.editing()) << "not posted before the return type";
        // without a return type: refused, kept
        EXPECT_TRUE(recusa([&] { ret.post(); }));
        EXPECT_EQ(msgs.shown.last().text, "É necessario informar o Tipo de Retorno");
        EXPECT_TRUE(ret.editing());

        // choosing the return type in the grid posts and stores at once
        DatasetModel* m = form->cxGridRetornoDBTableView1;
        const int c = m->columnOf("TIPO_RETORNO");
        // Sets the value through the model, as an edit in the grid does; the post that follows
        // from it is what the next checks look for.
        ASSERT_TRUE(m->setData(m->index(ret.recNo(), c), QStringLiteral("A"), Qt::EditRole));
        EXPECT_FALSE(ret.editing());
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp_ret_beneficiamento"
                                       " WHERE id_tabela_pcp = %1 AND sequencial_nota_entrada = 86001 AND tipo_retorno = 'A'")
                            .arg(o)),
                  1);
        // Storing the return gives the lines of its note that have no type "MP": 86011 and 86013
        // get it, 86012 keeps its own.
        EXPECT_EQ(tipoCusto(86011).toString(), "MP");
        EXPECT_EQ(tipoCusto(86012).toString(), "SV") << "a typed line is kept";
        EXPECT_EQ(tipoCusto(86013).toString(), "MP");
        EXPECT_EQ(tipoCusto(86031), QVariant()) << "a note of no return of the order";

        // a cost type chosen on a line is stored at once
        Dataset& itens = *form->Q_RetornoItens;
        // The edit goes to the row at recNo, so the dataset is first moved to the line wanted.
        ASSERT_TRUE(itens.locate("ID_ITEM_NOTA", 86013));
        DatasetModel* mi = form->cxGridRetornoItensDBTableView1;
        ASSERT_TRUE(mi->setData(mi->index(itens.recNo(), mi->columnOf("TIPO_RETORNO_PRODUCAO_EXTERNA")),
                                QStringLiteral("EB"), Qt::EditRole));
        EXPECT_EQ(tipoCusto(86013).toString(), "EB");
        EXPECT_FALSE(mi->flags(mi->index(0, mi->columnOf("QUANTIDADE"))) & Qt::ItemIsEditable);
    });
}

TEST_F(BeneficiamentoFormTest, NoPartyNoRemittance) {
    const long long o = dbValue("INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade,"
                                " origem, descricao, operacao, data_programacao, quantidade, id_linha_producao)"
                                " VALUES (nextval('norda_pcp.sq_tabela_pcp'), 1, 'A', 2, 'B', 'Sem terceiro', 'P',"
                                " current_date, 10, 40) RETURNING id_tabela_pcp")
                            .toLongLong();
    abreOrdem(o, [&] {
        EXPECT_FALSE(form->edtEntidadeTerceira->isReadOnly());
        msgs.clear();
        // Adding a remittance needs the party first, as the note search filters by it. The command
        // ends in EAbort before a row is started.
        EXPECT_TRUE(recusa([&] { form->btnIncluiRemessaClick(); }));
        EXPECT_EQ(msgs.texts(), QStringList{"É Necessário informar a entidade de terceiro!"});
        EXPECT_FALSE(form->Q_Remessa->editing()) << "no row started";
        EXPECT_EQ(form->Q_Remessa->recordCount(), 0);
        // an unknown party code is refused on leaving the field
        msgs.clear();
        // The value is set on the dataset and the exit handler called by hand, as the test does
        // not move the focus.
        form->MainTable->setValue("CODIGO_ENTIDADE_TERC", 99999);
        EXPECT_TRUE(recusa([&] { form->edtEntidadeTerceiraExit(); }));
        EXPECT_EQ(msgs.texts(), QStringList{"Entidade não cadastrada como Fornecedor ou Cliente!"});
    });
}

TEST_F(BeneficiamentoFormTest, ViewOnlyRefusesEveryCommand) {
    // Withdraws the right to update while inserting and deleting stay allowed, and does it before
    // the form opens.
    db.admin()->exec("INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete)"
                     " VALUES ('PLANEJADOR', '7173', 0, 1, 0)");
    const long long o = ordemB();
    // Catches a print attempt, so it must exist before the commands run.
    FakeLp lp;
    abreOrdem(o, [&] {
        ASSERT_FALSE(form->podeAlterarCabecalho());
        for (QWidget* w : std::initializer_list<QWidget*>{form->btnIncluiRemessa, form->btnExcluiRemessa,
                                                          form->btnDocumentoRemessa, form->btnIncluiRetorno,
                                                          form->btnExcluiRetorno, form->btnDocumentoRetorno,
                                                          form->b_imprime_etiqueta, form->btnAlterarTara})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(form->cxGridRetornoDBTableView1->readOnly());
        // Marks an item, so that the label and tare commands do nothing because of the missing
        // right and not for lack of a selection.
        form->Q_ItemTabelaPCP->selectRow(form->Q_ItemTabelaPCP->bookmarkAt(0));
        // The handlers are called directly, past the disabled buttons, so they have to check the
        // right themselves.
        form->btnIncluiRemessaClick();
        form->btnExcluiRemessaClick();
        form->btnIncluiRetornoClick();
        form->btnExcluiRetornoClick();
        form->b_imprime_etiquetaClick();
        form->btnAlterarTaraClick();
        EXPECT_FALSE(form->Q_Remessa->editing());
        EXPECT_FALSE(form->Q_Retorno->editing());
    });
    // Still the one link of each kind: nothing was added and nothing deleted.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp_rem_beneficiamento WHERE id_tabela_pcp = %1")
                        .arg(o)),
              1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM norda_pcp.tabela_pcp_ret_beneficiamento WHERE id_tabela_pcp = %1")
                        .arg(o)),
              1);
    EXPECT_FALSE(lp.chamado());
    EXPECT_FALSE(msgs.dialogTitles.contains("Detalhes Programação de Produção - Tara"));
}

// ---- the items tab: labels and box tare of the marked items

TEST_F(BeneficiamentoFormTest, LabelsOfTheMarkedItemsInMarkingOrder) {
    FakeLp lp;
    // The settings are shared by the whole program, so the old ones are kept and put back at the
    // end.
    const InstallationSettings antes = InstallationSettings::get();
    InstallationSettings fila = antes;
    fila.labelQueue = QStringLiteral("etiquetas");
    InstallationSettings::set(fila);
    abreOrdem(ordemB(), [&] {
        Dataset& itens = *form->Q_ItemTabelaPCP;
        ASSERT_EQ(itens.recordCount(), 2);
        EXPECT_TRUE(form->b_imprime_etiqueta->isEnabled());
        EXPECT_EQ(form->b_imprime_etiqueta->toolTip(), "Imprime Etiqueta de Identificação");
        // Marked from the bottom up: the second item's label comes first and the first item's
        // last, which the file check below relies on.
        itens.selectRow(itens.bookmarkAt(1));
        itens.selectRow(itens.bookmarkAt(0));
        form->b_imprime_etiquetaClick();
        EXPECT_TRUE(msgs.shown.isEmpty()) << msgs.texts().join("; ").toStdString();
        // the demo's identification layout: code, then description and weight
        const QStringList args = lp.argumentos();
        ASSERT_EQ(args.size(), 10);
        EXPECT_EQ(args.mid(0, 4), (QStringList{"-o", "raw", "-d", "etiquetas"}));
        // The description is padded to 40 characters, 14 of "Bacon Defumado" and 26 spaces, before
        // the weight.
        EXPECT_EQ(lp.arquivo(), QByteArray("PROD:2501\r\nBacon Defumado") + QByteArray(26, ' ') + "20,000\r\n")
            << "the last label is the first item's";
        // a refusal stops the items after it
        lp.limpa();
        msgs.clear();
        db.admin()->exec("UPDATE norda_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 6");
        // Both items are still marked. With the layout inactive the first one is refused, and the
        // single message shows that the second was not tried.
        form->b_imprime_etiquetaClick();
        EXPECT_EQ(msgs.texts(), QStringList{"O Layout (6) encontra-se inativo! Por favor, verifique! "});
        EXPECT_EQ(msgs.shown.last().icon, MsgIcon::Error);
        EXPECT_FALSE(lp.chamado());
    });
    // Reached even if an assertion in the lambda fails, since that leaves the lambda alone.
    InstallationSettings::set(antes);
}

TEST_F(BeneficiamentoFormTest, TareOfTheMarkedItems) {
    const long long o = ordemB();
    // Reads the stored tares in item order, with "null" for a cleared one to tell it from 0.
    auto taras = [&] {
        QStringList l;
        const db::Result r = db.admin()->exec("SELECT tara_ordem_producao FROM norda_pcp.item_tabela_pcp"
                                              " WHERE id_tabela_pcp = :o ORDER BY id_item_tabela_pcp",
                                              {{"o", o}});
        for (int i = 0; i < r.rowCount(); ++i) l << (r.isNull(i, 0) ? "null" : QString::number(r.value(i, 0).toDouble()));
        return l;
    };
    ASSERT_EQ(taras(), (QStringList{"0.85", "null"}));
    abreOrdem(o, [&] {
        Dataset& itens = *form->Q_ItemTabelaPCP;
        EXPECT_EQ(form->btnAlterarTara->toolTip(), "Alterar Tara da Caixa");
        // the dialog: "Limpar Conteúdo" empties and locks the field; confirming asks first
        msgs.dialogs.push_back([&](QDialog* d) {
            auto* t = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheTara*>(d);
            EXPECT_NE(t, nullptr);
            if (!t) return int(QDialog::Rejected);
            t->show();
            EXPECT_EQ(t->windowTitle(), "Detalhes Programação de Produção - Tara");
            EXPECT_EQ(t->B_Sair->text(), "&Cancelar");
            EXPECT_EQ(t->B_Confirmar->text(), "C&onfirmar");
            EXPECT_EQ(t->edtTara->Decimals(), 3);
            t->edtTara->setValue(-1);
            EXPECT_FALSE(t->edtTara->InRange()) << "a negative tare is out of the edit's range";
            // A value is entered first so that the clearing by the check box can be seen.
            t->edtTara->setValue(2.5);
            t->ckbLimparConteudo->click();
            EXPECT_TRUE(t->edtTara->text().isEmpty());
            EXPECT_TRUE(t->edtTara->isReadOnly());
            EXPECT_EQ(t->tara(), std::nullopt);
            // Unchecking unlocks the field without bringing back the 2.5.
            t->ckbLimparConteudo->click();
            EXPECT_FALSE(t->edtTara->isReadOnly());
            EXPECT_EQ(t->tara(), 0.0) << "an empty field stores 0";
            t->edtTara->setValue(1.5);
            // The answer must be waiting before the click, because confirming asks its question at
            // once.
            msgs.answers = {MsgResult::Cancel};
            t->B_ConfirmarClick();
            EXPECT_EQ(t->result(), int(QDialog::Rejected)) << "Cancel leaves it open";
            msgs.answers = {MsgResult::Ok};
            t->B_ConfirmarClick();
            EXPECT_EQ(t->result(), int(QDialog::Accepted));
            t->hide();
            // The result is handed back to the command that opened the dialog, which stores the
            // tare on Accepted.
            return t->result();
        });
        // The second item is marked, so its null becomes 1.5 and the first one's 0.85 must stay.
        itens.selectRow(itens.bookmarkAt(1));
        form->btnAlterarTaraClick();
        EXPECT_TRUE(msgs.texts().contains("Atenção! Esta operação irá alterar a tara da caixa de todos os registros "
                                          "selecionados! Deseja continuar?"));
        EXPECT_EQ(msgs.shown.last().text, "Processo de alteração da Tara Caixa Concluído!");
        EXPECT_EQ(taras(), (QStringList{"0.85", "1.5"}));
        EXPECT_TRUE(itens.selectedRows().isEmpty()) << "the items were read again";

        // nothing marked: the completion message, nothing changed
        msgs.clear();
        // Accepts at once, so the outcome depends on the empty selection alone.
        msgs.dialogs.push_back([](QDialog*) { return int(QDialog::Accepted); });
        form->btnAlterarTaraClick();
        EXPECT_EQ(msgs.texts(), QStringList{"Processo de alteração da Tara Caixa Concluído!"});
        EXPECT_EQ(taras(), (QStringList{"0.85", "1.5"}));
        // cancelled: nothing stored, no message
        msgs.clear();
        // An item is marked this time, so that nothing changes because of the cancelling and not
        // for lack of a selection.
        itens.selectRow(itens.bookmarkAt(0));
        form->btnAlterarTaraClick();  // no handler left: the dialog is cancelled
        EXPECT_TRUE(msgs.shown.isEmpty());
        EXPECT_EQ(taras(), (QStringList{"0.85", "1.5"}));
    });
}

}  // namespace
}  // namespace pp::test
