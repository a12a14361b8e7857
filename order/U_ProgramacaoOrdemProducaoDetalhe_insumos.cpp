// The order form's inputs tabs ("&Outros Insumos" and, for lines with joint
// production, "Outros Insumos (Prod. Conjunta)"): the inputs grid with its
// closure filter, the add / delete / refresh commands, the inputs dialog and
// the rules of an input row. The rules themselves are in
// order/rules/insumos_rules.
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/update_sql.h"
#include "data/sequencias.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheInsumos.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/insumos_rules.h"
#include "order/rules/insumos_sql.h"
#include "order/rules/ordem_form_rules.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/transaction.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

// A single dataset, Q_Insumos, feeds the grids of both inputs tabs, so each listing, command and
// row rule is written once and serves the two. abreInsumos fills the closure combos and
// reabreInsumos lists the rows for the order and the chosen closure; the commands change the data
// and finish by listing again. Row rules run from the dataset's own events: defaults on insert,
// checks before the post, storage after it. While the inputs dialog is adding a row,
// insumoPeloDialogo_ leaves the storage to the dialog. A null number is read as 0, which stands
// for no order or for all closures.
long long inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// Closing a closure combo up or leaving it lists the inputs again.
class SaidaCombo : public QObject {
public:
    // The combo is the parent, so the filter lives exactly as long as the combo and nobody else
    // has to keep or delete it.
    SaidaCombo(QComboBox* combo, std::function<void()> acao) : QObject(combo), acao_(std::move(acao)) {
        combo->installEventFilter(this);
    }
    // The event is passed on after the action, so the combo still handles its own loss of focus.
    // The action runs guarded because an exception must not cross Qt's event delivery.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) guarded(acao_);
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> acao_;
};

// Shows a text with the icon that the rules chose; an icon other than error or warning is shown as
// information.
void mostraMensagem(const QString& texto, MsgIcon icone) {
    switch (icone) {
        case MsgIcon::Error:
            Messages::error(texto);
            break;
        case MsgIcon::Warning:
            Messages::warning(texto);
            break;
        default:
            Messages::information(texto);
            break;
    }
}

}  // namespace

// ---------------------------------------------------------------- creation

void TF_ProgramacaoOrdemProducaoDetalhe::criaInsumos() {
    // Must run after the tabs, Q_Insumos and Q_EspecieEmbalagem exist, since it hangs events,
    // models and widgets on them. The events are attached to the dataset and not to a grid, so a
    // row follows the same rules whether it comes from either tab or from the dialog.
    upd_Insumos = new UpdateSql(this);
    upd_Insumos->setObjectName(QStringLiteral("upd_Insumos"));
    upd_Insumos->setInsertSql(QString::fromUtf8(insumos_sql::InsumosInsert));
    upd_Insumos->setModifySql(QString::fromUtf8(insumos_sql::InsumosModify));
    Q_Insumos->setUpdateObject(upd_Insumos);
    Q_Insumos->setKeyFields(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"));
    // The format is set at each opening because the fields are looked up in the open dataset; a
    // field the query does not return is skipped.
    Q_Insumos->afterOpen += [](Dataset& d) {
        for (const char* c : {"CONSUMO_PREVISTO", "CONSUMO_TEORICO", "CONSUMO_REAL"})
            if (Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.00000"));
    };
    // The discard flag and the species change only where the sheet allows.
    Q_Insumos->afterOpen += [this](Dataset& d) {
        for (const char* c : {"DESCARTAR", "ESPECIE"}) {
            Field* f = d.findField(QString::fromLatin1(c));
            // afterOpen runs again at each reopening, so a field that already has a validator is
            // left alone; otherwise the handlers would pile up and the warning would appear
            // several times.
            if (!f || !f->onValidate.empty()) continue;
            f->onValidate += [this](Field&) {
                // Only a row being edited is checked. The defaults that Q_InsumosAfterInsert puts
                // in DESCARTAR and ESPECIE arrive in the insert state and pass.
                if (Q_Insumos->state() != DatasetState::Edit) return;
                if (insumos::permiteAlterarCelula(
                        static_cast<int>(inteiro(Q_Insumos->value(QStringLiteral("PERMITE_ALTERACAO"))))))
                    return;
                Messages::warning(insumos::mensagemAlteracaoNaoPermitida());
                // The abort stops the change of the value; the user has already seen the warning.
                throw EAbort();
            };
        }
    };
    Q_Insumos->afterInsert += [this](Dataset&) { Q_InsumosAfterInsert(); };
    Q_Insumos->beforePost += [this](Dataset&) { Q_InsumosBeforePost(); };
    Q_Insumos->afterPost += [this](Dataset&) { Q_InsumosAfterPost(); };

    std::array<QPushButton*, 3> botoes{};
    pnlEncerramentoInsumos =
        criaPainelInsumos(tbInsumos, cmbSituacaoParcial, lblMensagemInsumos, pnlBotoesInsumos,
                          {"b_adicionarInsumo", "b_excluirInsumo", "b_AtualizaInsumos"}, botoes);
    pnlEncerramentoInsumos->setObjectName(QStringLiteral("pnlEncerramentoInsumos"));
    cmbSituacaoParcial->setObjectName(QStringLiteral("cmbSituacaoParcial"));
    // The array is filled again for the second tab, so its buttons are kept in the members before
    // the next call to criaPainelInsumos.
    b_adicionarInsumo = botoes[0], b_excluirInsumo = botoes[1], b_AtualizaInsumos = botoes[2];
    cxGridInsumos = new DataGridView(tbInsumos);
    cxGridInsumos->setObjectName(QStringLiteral("cxGridInsumos"));
    cxGridInsumosDBTableView1 = new DatasetModel(Q_Insumos, cxGridInsumos);
    configuraGradeInsumos(cxGridInsumosDBTableView1);
    cxGridInsumos->setDatasetModel(cxGridInsumosDBTableView1);
    tbInsumos->layout()->addWidget(cxGridInsumos);

    pnlEncerramentoInsumosConjunta = criaPainelInsumos(
        tbOutrosInsumosConjunto, cmbEncerramentoProdConjunta, lblMensagemInsumosConjunta, pnlBotoesInsumosConjunta,
        {"btnAddInsumosProdConjunta", "btnExcluirInsumosProdConjunta", "btnAtualizarInsumosProdConjunta"}, botoes);
    pnlEncerramentoInsumosConjunta->setObjectName(QStringLiteral("pnlEncerramentoInsumosConjunta"));
    cmbEncerramentoProdConjunta->setObjectName(QStringLiteral("cmbEncerramentoProdConjunta"));
    btnAddInsumosProdConjunta = botoes[0], btnExcluirInsumosProdConjunta = botoes[1],
    btnAtualizarInsumosProdConjunta = botoes[2];
    cxGridInsumosConjunto = new DataGridView(tbOutrosInsumosConjunto);
    cxGridInsumosConjunto->setObjectName(QStringLiteral("cxGridInsumosConjunto"));
    // A second model over the same dataset: the two grids share rows, parameters and edits, and
    // only the view differs. That is why the delete command can read the selection from Q_Insumos
    // without asking which grid was used.
    cxGridInsumosConjuntoDBTableView1 = new DatasetModel(Q_Insumos, cxGridInsumosConjunto);
    configuraGradeInsumos(cxGridInsumosConjuntoDBTableView1);
    cxGridInsumosConjunto->setDatasetModel(cxGridInsumosConjuntoDBTableView1);
    tbOutrosInsumosConjunto->layout()->addWidget(cxGridInsumosConjunto);

    // Legend of the colours.
    for (QWidget* aba : {tbInsumos, tbOutrosInsumosConjunto}) {
        auto* legenda = new QWidget(aba);
        auto* h = new QHBoxLayout(legenda);
        h->setContentsMargins(0, 0, 0, 0);
        // The legend takes its colours from the same function that paints the rows, with sample
        // values of discard flag, origin and permission, so a change of colour there reaches both.
        const QList<QPair<QString, QColor>> itens{{tr("Inseridos Manualmente"), insumos::corInsumo(0, "M", 1)},
                                                  {tr("Permite Alteração"), insumos::corInsumo(0, "A", 1)},
                                                  {tr("Descartado"), insumos::corInsumo(1, "A", 1)}};
        for (const auto& [texto, cor] : itens) {
            auto* l = new QLabel(texto, legenda);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, cor);
            l->setPalette(p);
            h->addWidget(l);
        }
        h->addStretch(1);
        aba->layout()->addWidget(legenda);
    }

    // Pop-up of both grids.
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupInsumos"));
    AdicionaInsumo1 = popup->addAction(tr("Adiciona"));
    AdicionaInsumo1->setObjectName(QStringLiteral("AdicionaInsumo1"));
    ExcluiInsumo1 = popup->addAction(tr("Exclui"));
    ExcluiInsumo1->setObjectName(QStringLiteral("ExcluiInsumo1"));
    for (DataGridView* g : {cxGridInsumos, cxGridInsumosConjunto}) {
        g->setMultiSelect(true);
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // In a scrolling view the requested point is relative to the viewport, so it is the
        // viewport that maps it to the screen; mapping from the grid would shift the menu by the
        // headers.
        connect(g, &QWidget::customContextMenuRequested, this,
                [popup, g](const QPoint& p) { popup->popup(g->viewport()->mapToGlobal(p)); });
    }
    // The menu and the buttons of both tabs end in the same handlers. A menu action is not
    // switched off with the buttons, so the handlers test for themselves whether the command is
    // allowed.
    connect(AdicionaInsumo1, &QAction::triggered, this, guard([this] { b_adicionarInsumoClick(); }));
    connect(ExcluiInsumo1, &QAction::triggered, this, guard([this] { b_excluirInsumoClick(); }));
    for (QPushButton* b : {b_adicionarInsumo, btnAddInsumosProdConjunta})
        connect(b, &QPushButton::clicked, this, guard([this] { b_adicionarInsumoClick(); }));
    for (QPushButton* b : {b_excluirInsumo, btnExcluirInsumosProdConjunta})
        connect(b, &QPushButton::clicked, this, guard([this] { b_excluirInsumoClick(); }));
    for (QPushButton* b : {b_AtualizaInsumos, btnAtualizarInsumosProdConjunta})
        connect(b, &QPushButton::clicked, this, guard([this] { b_AtualizaInsumosClick(); }));
    for (QComboBox* c : {cmbSituacaoParcial, cmbEncerramentoProdConjunta}) {
        // activated comes only from a choice by the user, not from the filling of the combo in
        // abreInsumos. Leaving the combo calls the same handler, which does nothing when the
        // closure is already the one listed.
        connect(c, &QComboBox::activated, this, [this, c](int) { guarded([&] { cmbSituacaoParcialExit(c); }); });
        new SaidaCombo(c, [this, c] { cmbSituacaoParcialExit(c); });
    }

    // What the order's state switches.
    for (QWidget* w : std::initializer_list<QWidget*>{cxGridInsumos, cxGridInsumosConjunto, b_adicionarInsumo,
                                                      b_excluirInsumo, b_AtualizaInsumos, btnAddInsumosProdConjunta,
                                                      btnExcluirInsumosProdConjunta, btnAtualizarInsumosProdConjunta})
        registraComando(w, ordem::CmdEdicao);

    F_Insumos = new TF_ProgramacaoOrdemProducaoDetalheInsumos(this);
}

// Builds the top line and the message label of one inputs tab and hands the widgets back through
// the reference parameters. The names and the created buttons follow the order of the captions:
// add, delete, refresh. Only the closure part is returned, so the caller can hide it and leave the
// buttons in place.
QWidget* TF_ProgramacaoOrdemProducaoDetalhe::criaPainelInsumos(QWidget* aba, QComboBox*& combo, QLabel*& mensagem,
                                                               QWidget*& botoes,
                                                               const std::array<const char*, 3>& nomes,
                                                               std::array<QPushButton*, 3>& criados) {
    auto* topo = new QWidget(aba);
    auto* h = new QHBoxLayout(topo);
    h->setContentsMargins(0, 0, 0, 0);
    auto* encerramento = new QWidget(topo);
    auto* he = new QHBoxLayout(encerramento);
    he->setContentsMargins(0, 0, 0, 0);
    he->addWidget(new QLabel(tr("Encerramento"), encerramento));
    combo = new QComboBox(encerramento);
    combo->setMinimumWidth(260);
    he->addWidget(combo);
    h->addWidget(encerramento);
    h->addStretch(1);
    botoes = new QWidget(topo);
    auto* hb = new QHBoxLayout(botoes);
    hb->setContentsMargins(0, 0, 0, 0);
    const QStringList legendas{tr("Adiciona"), tr("Exclui"), tr("&Atualizar Insumos")};
    for (int i = 0; i < 3; ++i) {
        criados[i] = new QPushButton(legendas[i], botoes);
        criados[i]->setObjectName(QString::fromLatin1(nomes[i]));
        hb->addWidget(criados[i]);
    }
    h->addWidget(botoes);
    aba->layout()->addWidget(topo);
    mensagem = new QLabel(aba);
    mensagem->setWordWrap(true);
    // Hidden until mostraGradeInsumos has a text to show in it.
    mensagem->setVisible(false);
    aba->layout()->addWidget(mensagem);
    return encerramento;
}

// Called once for each model, so both tabs have the same columns in the same order. The column
// number that addColumn returns is kept where a later rule needs it, as with "Requisição".
void TF_ProgramacaoOrdemProducaoDetalhe::configuraGradeInsumos(DatasetModel* m) {
    auto coluna = [m](const char* campo, const QString& titulo, int largura, bool somenteLeitura = false) {
        GridColumn c;
        c.field = QString::fromLatin1(campo);
        c.title = titulo;
        c.width = largura;
        c.readOnly = somenteLeitura;
        return m->addColumn(c);
    };
    auto marca = [m](const char* campo, const QString& titulo, bool somenteLeitura) {
        GridColumn c;
        c.field = QString::fromLatin1(campo);
        c.title = titulo;
        c.width = 80;
        c.checkBox = true;
        // A click on the box posts the row at once, which runs the checks of Q_InsumosBeforePost
        // and then the storage in Q_InsumosAfterPost; the user does not have to leave the row.
        c.postOnCheck = true;
        c.readOnly = somenteLeitura;
        return m->addColumn(c);
    };
    coluna("DESCRICAO_MATERIAL", tr("Descrição"), 300, true);
    coluna("CODIGO_UNIDADE_MEDIDA", tr("Und"), 50, true);
    GridColumn especie;
    especie.field = QStringLiteral("ESPECIE");
    especie.title = tr("Espécie");
    especie.width = 100;
    // The grid shows the description of the species while the row holds its code, such as the "I"
    // given to new rows or the "E" tested below.
    especie.lookupDataset = Q_EspecieEmbalagem;
    especie.lookupKeyField = QStringLiteral("CODIGO");
    especie.lookupListField = QStringLiteral("DESCRICAO");
    m->addColumn(especie);
    marca("DESCARTAR", tr("Descartar"), false);
    const int requisicao = marca("REQUISICAO", tr("Requisição"), false);
    marca("INSUMO_RASTREADO", tr("Rastreado"), true);
    coluna("CONSUMO_PREVISTO", tr("Consumo Previsto"), 110, true);
    coluna("CONSUMO_TEORICO", tr("Consumo Teórico"), 110, true);
    coluna("CONSUMO_REAL", tr("Consumo Real"), 110, true);
    for (const auto& [campo, titulo] : QList<QPair<const char*, QString>>{{"PERMITE_ALTERACAO", tr("Permite Alteração")},
                                                                          {"ORIGEM", tr("Origem")},
                                                                          {"DESCRICAO_PRODUTO", tr("Produto")},
                                                                          {"PROCESSO", tr("Processo")}})
        m->setColumnVisible(coluna(campo, titulo, 100, true), false);

    // Rows of closures are sums: read-only. "Requisição" is not for packaging.
    m->setCellEditable([this, requisicao](int row, int column) {
        // A null id is read as 0 too, so a row without an identifier of its own cannot be edited
        // in any column.
        if (inteiro(Q_Insumos->valueAt(row, QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"))) == 0) return false;
        // With species "E" only this column is locked: the discard box of the same row can still
        // be changed, as far as its validator agrees.
        return column != requisicao || Q_Insumos->valueAt(row, QStringLiteral("ESPECIE")).toString() != QLatin1String("E");
    });
    m->setRowStyle([this](const CellContext& ctx, CellStyle& st) {
        // The current and the selected rows take the highlight and leave early, so the colour of
        // their state is not seen until the selection moves away.
        if (ctx.current || ctx.selected) {
            st.foreground = QColor(Qt::white);
            st.background = QColor(Qt::darkBlue);
            return;
        }
        st.foreground = insumos::corInsumo(
            static_cast<int>(inteiro(Q_Insumos->valueAt(ctx.row, QStringLiteral("DESCARTAR")))),
            Q_Insumos->valueAt(ctx.row, QStringLiteral("ORIGEM")).toString(),
            static_cast<int>(inteiro(Q_Insumos->valueAt(ctx.row, QStringLiteral("PERMITE_ALTERACAO")))));
    });
}

// ---------------------------------------------------------------- helpers

long long TF_ProgramacaoOrdemProducaoDetalhe::ordemAtual() const {
    // Gives 0 when there is no header or its id is still null, so callers can compare and pass the
    // number without testing for null.
    return MainTable ? inteiro(MainTable->value(QStringLiteral("ID_TABELA_PCP"))) : 0;
}

// The commands ask this first, because a menu action or a button click must not act on inputs
// while another tab is in front. A current page whose tab has been hidden does not count.
bool TF_ProgramacaoOrdemProducaoDetalhe::abaInsumosAtiva() const {
    QWidget* atual = PageControl1->currentWidget();
    return (atual == tbInsumos || atual == tbOutrosInsumosConjunto) &&
           PageControl1->isTabVisible(PageControl1->indexOf(atual));
}

// encerramentos tells whether the closure combos are rebuilt as well; without it the current
// choice is kept and only the rows are read.
void TF_ProgramacaoOrdemProducaoDetalhe::abreInsumos(bool encerramentos) {
    if (!MainTable || !MainTable->active()) return;
    if (encerramentos) {
        // isVisibleTo answers as if the form were already shown, so the test also works while the
        // form is still opening.
        if (pnlEncerramentoInsumos->isVisibleTo(this) || pnlEncerramentoInsumosConjunta->isVisibleTo(this))
            abreQuery(Q_TabelaPcpEncerramento, {{QStringLiteral("ID_TABELA_PCP"), ordemAtual()}});
        for (QComboBox* c : {cmbSituacaoParcial, cmbEncerramentoProdConjunta}) {
            // Clearing and filling move the current index, and the blocker keeps those steps from
            // being signalled as changes.
            const QSignalBlocker b(c);
            c->clear();
            if (Q_TabelaPcpEncerramento->active())
                for (int r = 0; r < Q_TabelaPcpEncerramento->recordCount(); ++r)
                    c->addItem(Q_TabelaPcpEncerramento->valueAt(r, QStringLiteral("DESCRICAO")).toString(),
                               Q_TabelaPcpEncerramento->valueAt(r, QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")));
            // A combo left without closures gets a single entry with the value 0, so there is
            // always something to select.
            if (c->count() == 0) c->addItem(tr("<Todos>"), 0);
            // The entry with value 0 is preferred wherever it stands. With values 12, 0 and 15 the
            // index becomes 1; with only 12 and 15 it becomes 0, and the rows of 12 are listed.
            c->setCurrentIndex(c->findData(0) >= 0 ? c->findData(0) : 0);
        }
    }
    reabreInsumos();
}

void TF_ProgramacaoOrdemProducaoDetalhe::reabreInsumos() {
    // Each tab has its own combo, and the page in front decides which one filters. Any page other
    // than the joint production one uses cmbSituacaoParcial.
    QComboBox* c = PageControl1->currentWidget() == tbOutrosInsumosConjunto ? cmbEncerramentoProdConjunta
                                                                             : cmbSituacaoParcial;
    const long long encerramento = c->currentIndex() >= 0 ? inteiro(c->currentData()) : 0;
    // The comparison uses the order the dataset was last opened with. A different order, or a
    // closed dataset, needs a full opening, since the key of the old row means nothing there.
    if (Q_Insumos->active() && inteiro(Q_Insumos->param(QStringLiteral("ID_TABELA_PCP"))) == ordemAtual()) {
        // The same order: back on the row the user was on.
        Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), encerramento);
        Q_Insumos->refreshKeepingKey();
        return;
    }
    abreQuery(Q_Insumos, {{QStringLiteral("ID_TABELA_PCP"), ordemAtual()},
                          {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), encerramento}});
}

// Swaps the grids for a message, or back, on both tabs at once. The buttons are hidden one by one
// because the refresh button shares their panel. Hiding the grid also blocks the add and delete
// commands, which test cxGridInsumos->isHidden().
void TF_ProgramacaoOrdemProducaoDetalhe::mostraGradeInsumos(bool mostra, const QString& mensagem) {
    for (QWidget* w : std::initializer_list<QWidget*>{cxGridInsumos, cxGridInsumosConjunto, pnlBotoesInsumos,
                                                      pnlBotoesInsumosConjunta})
        w->setVisible(mostra);
    // The refresh button stays, so the user can try again.
    for (QPushButton* b : {b_AtualizaInsumos, btnAtualizarInsumosProdConjunta}) b->parentWidget()->setVisible(true);
    for (QPushButton* b : {b_adicionarInsumo, b_excluirInsumo, btnAddInsumosProdConjunta, btnExcluirInsumosProdConjunta})
        b->setVisible(mostra);
    for (QLabel* l : {lblMensagemInsumos, lblMensagemInsumosConjunta}) {
        l->setText(mensagem);
        l->setVisible(!mensagem.isEmpty());
    }
}

bool TF_ProgramacaoOrdemProducaoDetalhe::verificaProdutoExisteFicha(const QVariant& sequencialProduto,
                                                                    long long idFicha) {
    return insumos::verificaProdutoExisteFicha(MainTable->connection(), sequencialProduto, idFicha);
}

bool TF_ProgramacaoOrdemProducaoDetalhe::verificaMaterialExisteFicha(const QVariant& sequencialProduto,
                                                                     long long idFicha,
                                                                     const QVariant& codigoMaterial) {
    return insumos::verificaMaterialExisteFicha(MainTable->connection(), sequencialProduto, idFicha, codigoMaterial);
}

// ---------------------------------------------------------------- commands

void TF_ProgramacaoOrdemProducaoDetalhe::atualizaInsumos(int encerrando) {
    if (!MainTable || !MainTable->active()) return;
    // A row still being edited is posted first, so the recomputation reads what the user typed. If
    // the post is refused, its exception leaves here and nothing is recomputed.
    if (Q_Insumos->active() && Q_Insumos->editing()) Q_Insumos->post();
    insumos::recalculaInsumos(MainTable->connection(), ordemAtual(), encerrando);
    reabreInsumos();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_adicionarInsumoClick() {
    if (!abaInsumosAtiva() || !b_adicionarInsumo->isEnabled() || cxGridInsumos->isHidden()) return;
    // Runs the pending exit of the field in use before anything is read, since a click on a menu
    // does not necessarily take the focus from it.
    ExecutaOnExit();
    // The header is saved before the order number is taken below, so the new input and the
    // recomputation refer to the stored order.
    if (cabecalhoEditando()) GravaCabecalho();
    F_Insumos->Cabecalho = MainTable;
    F_Insumos->codigo_produto =
        Q_Insumos->active() && !Q_Insumos->isEmpty() ? Q_Insumos->value(QStringLiteral("CODIGO_PRODUTO")).toString()
                                                     : QString();
    // The row's save and the recomputation commit together, once.
    bool recalculou = false;
    const long long ordem = ordemAtual();
    // Called by the dialog within its save. It takes the order number by value and recalculou by
    // reference, so it must not outlive this method.
    F_Insumos->OnCommit = [this, ordem, &recalculou](bool) {
        insumos::recalculaInsumos(MainTable->connection(), ordem, 0);
        recalculou = true;
    };
    // Undoes both settings however the method ends, even by an exception from the dialog. Without
    // it a later grid edit would not be stored, and OnCommit would keep a reference to a local
    // variable that no longer exists.
    struct Restaura {
        TF_ProgramacaoOrdemProducaoDetalhe* f;
        ~Restaura() {
            f->insumoPeloDialogo_ = false;
            f->F_Insumos->OnCommit = [](bool) {};
        }
    } restaura{this};
    insumoPeloDialogo_ = true;
    F_Insumos->NovoRegistro(*Q_Insumos);
    // Lowered before the lines below, because atualizaInsumos may post a row, and that post has to
    // be stored by Q_InsumosAfterPost.
    insumoPeloDialogo_ = false;
    // A cancelled add recomputes all the same.
    if (!recalculou)
        atualizaInsumos(0);
    else
        reabreInsumos();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_excluirInsumoClick() {
    if (!abaInsumosAtiva() || !b_excluirInsumo->isEnabled() || cxGridInsumos->isHidden()) return;
    ExecutaOnExit();
    QList<insumos::LinhaInsumo> linhas;
    for (Bookmark b : Q_Insumos->selectedRows()) {
        const int r = Q_Insumos->rowOf(b);
        // A marked row that is no longer in the dataset has no position and is left out.
        if (r < 0) continue;
        linhas.append({inteiro(Q_Insumos->valueAt(r, QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"))),
                       Q_Insumos->valueAt(r, QStringLiteral("ORIGEM")).toString()});
    }
    MsgIcon icone = MsgIcon::Information;
    // With nothing marked, the rules supply the message for an empty list, and it is shown without
    // asking for a confirmation first.
    if (linhas.isEmpty()) {
        mostraMensagem(insumos::verificaExclusao(linhas, &icone), icone);
        throw EAbort();
    }
    if (Messages::question(tr("Deseja excluir o(s) registro(s) selecionado(s)?"), MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // The whole selection is judged together: one refusal text stops the command before any row is
    // deleted, so there is no partial deletion.
    const QString recusa = insumos::verificaExclusao(linhas, &icone);
    if (!recusa.isEmpty()) {
        mostraMensagem(recusa, icone);
        throw EAbort();
    }
    QList<long long> ids;
    for (const insumos::LinhaInsumo& l : linhas) ids << l.id;
    insumos::excluiInsumos(MainTable->connection(), ordemAtual(), ids);
    reabreInsumos();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_AtualizaInsumosClick() {
    if (!abaInsumosAtiva() || !b_AtualizaInsumos->isEnabled()) return;
    ExecutaOnExit();
    if (Messages::question(tr("Deseja Atualizar os Insumos?"), MsgButtons::YesNo) != MsgResult::Yes) return;
    const QStringList semFicha = insumos::produtosSemFichaTecnica(MainTable->connection(), ordemAtual());
    // A product without a technical sheet stops the refresh: the message takes the place of the
    // grid and the stored inputs are not recomputed.
    if (!semFicha.isEmpty()) {
        mostraGradeInsumos(false, insumos::mensagemSemFichaTecnica(semFicha));
        return;
    }
    // An earlier attempt may have hidden the grid, so it is brought back before the rows are
    // listed.
    mostraGradeInsumos(true, QString());
    atualizaInsumos(0);
}

void TF_ProgramacaoOrdemProducaoDetalhe::cmbSituacaoParcialExit(QComboBox* combo) {
    if (!MainTable || !MainTable->active() || !isVisible()) return;
    // Choosing a closure and then leaving the combo calls this twice. After choosing 15 the
    // parameter is already 15, so the loss of focus finds them equal and does not query again.
    if (Q_Insumos->active() && inteiro(Q_Insumos->param(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"))) ==
                                   inteiro(combo->currentData()))
        return;
    reabreInsumos();
}

// ---------------------------------------------------------------- rules of an input row

void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosAfterInsert() {
    // Gives a new row its key, defaults and order, for the dialog as for any other insert. The
    // values copied from the header are starting values; the cost object may still be cleared by
    // Q_InsumosBeforePost.
    Dataset& d = *Q_Insumos;
    d.setValue(QStringLiteral("PERMITE_ALTERACAO"), 1);
    d.setValue(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"),
               static_cast<long long>(ProximoSequencial(QString::fromLatin1(data::sequencias::ItemTabelaPcpInsumo))));
    for (const char* c : {"DESCARTAR", "CONSUMO_PREVISTO", "CONSUMO_TEORICO", "CONSUMO_REAL", "REQUISICAO"})
        d.setValue(QString::fromLatin1(c), 0);
    // Origin "M" is the one the legend shows as inserted manually.
    d.setValue(QStringLiteral("ORIGEM"), QStringLiteral("M"));
    d.setValue(QStringLiteral("ESPECIE"), QStringLiteral("I"));
    d.setValue(QStringLiteral("ID_TABELA_PCP"), ordemAtual());
    d.setValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), MainTable->value(QStringLiteral("CODIGO_OBJETO_CUSTO")));
    d.setValue(QStringLiteral("CODIGO_ALMOXARIFADO"), MainTable->value(QStringLiteral("CODIGO_ALMOXARIFADO_INSUMO")));
    d.setValue(QStringLiteral("USUARIO"), UsuarioBanco());
    d.setValue(QStringLiteral("DATA_CRIACAO"), DataHoraServidor());
    // The order's latest closure, when its line closes during production.
    const std::optional<long long> encerramento = insumos::encerramentoDeNovoInsumo(MainTable->connection(), ordemAtual());
    // Three answers are possible: no value leaves the closure null, a number such as 42 is stored
    // in the row, and 0 means a closure is required but was not given, so the insert is refused.
    if (encerramento && *encerramento == 0) {
        // Cancelled before the warning, so no half-filled row remains in the dataset while the
        // message is open.
        d.cancel();
        Messages::warning(tr("Operação não permitida! Informe o Encerramento!"));
        throw EAbort();
    }
    d.setValue(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), encerramento ? QVariant(*encerramento) : QVariant());
}

// Gathers the row and the header flag into a plain structure, so the rules decide without touching
// the dataset; what they answer is applied here. The exception at the end of a refusal is what
// prevents the post.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosBeforePost() {
    Dataset& d = *Q_Insumos;
    insumos::Insumo in;
    in.ordem = ordemAtual();
    in.producaoConjunta = inteiro(MainTable->value(QStringLiteral("PRODUCAO_CONJUNTA"))) == 1;
    in.inserindo = d.state() == DatasetState::Insert;
    in.codigoProduto = d.value(QStringLiteral("CODIGO_PRODUTO"));
    in.sequencialProduto = d.value(QStringLiteral("SEQUENCIAL_PRODUTO"));
    in.descricaoProduto = d.value(QStringLiteral("PRODUTO")).toString();
    in.codigoMaterial = d.value(QStringLiteral("CODIGO_MATERIAL"));
    in.origem = d.value(QStringLiteral("ORIGEM")).toString();
    in.descartar = static_cast<int>(inteiro(d.value(QStringLiteral("DESCARTAR"))));
    in.codigoObjetoCusto = d.value(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    in.codigoAlmoxarifado = d.value(QStringLiteral("CODIGO_ALMOXARIFADO"));
    const insumos::Verificacao v = insumos::verificaInsumo(MainTable->connection(), in);
    if (v.recusado()) {
        // When the rules do not ask for the cancel, the row stays in edition with what was typed,
        // so the user can correct it.
        if (v.cancelaLinha) d.cancel();
        mostraMensagem(v.recusa, v.icone);
        // Only the dialog has a field to put the focus on; a refusal of a grid edit just shows the
        // message.
        if (F_Insumos->isVisible()) F_Insumos->focaCampo(v.campo);
        throw EAbort();
    }
    // The account comes from the check and not from the user, so it is written on each accepted
    // post and follows changes of the row.
    d.setValue(QStringLiteral("CODIGO_CONTA_CONTABIL"), v.contaContabil);
    if (v.limpaObjetoCusto) d.setValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), QVariant());
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosAfterPost() {
    // The inputs dialog stores its row in its own save; a change made in the
    // grid is stored at once.
    if (insumoPeloDialogo_) return;
    // The exception is held until the transaction's block has ended, so the dataset is put back
    // only after the database work is over, and the caller still receives the original error.
    std::exception_ptr falha;
    {
        db::TransactionScope scope(Q_Insumos->connection());
        try {
            Q_Insumos->applyUpdates();
            scope.commit();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    if (falha) {
        // Drops the pending change, so the grid does not go on showing a value that the database
        // did not accept.
        Q_Insumos->cancelUpdates();
        std::rethrow_exception(falha);
    }
    // The pending changes are marked as stored only after the database commit; done earlier, a
    // failed commit could no longer be undone in the dataset.
    Q_Insumos->commitUpdates();
}

}  // namespace pp
