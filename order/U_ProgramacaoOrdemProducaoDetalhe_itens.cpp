// The order form's items tab ("I&tens a Produzir"): the banded grid of the
// items with its sales-order and shift cells, add / modify / delete and the
// selection buttons, the item dialog and the rules of an item row. The
// rules themselves are in order/rules/itens_rules.
#include <QAction>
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
#include "entry/U_ProgramacaoOrdemProducaoDetalheItem.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/grouped_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/itens_rules.h"
#include "order/rules/itens_sql.h"
#include "order/rules/ordem_form_rules.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/transaction.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

// A null reads as 0, so an unset key and a stored 0 pass the same tests: a null ID_ORDEM_VENDA and
// a 0 both mean that there is no sales order.
long long inteiroItem(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

// Only shows the box that the rule asked for; stopping the post is left to the caller, which
// throws EAbort after it. A kind without its own case falls to the plain warning.
void mostraRecusa(const itens::Verificacao& v) {
    switch (v.caixa) {
        case itens::Caixa::Erro:
            Messages::error(v.recusa);
            break;
        case itens::Caixa::Informacao:
            Messages::information(v.recusa);
            break;
        case itens::Caixa::Atencao:
            Messages::warning(v.recusa, QStringLiteral("Atenção"));
            break;
        case itens::Caixa::Advertencia:
            Messages::warning(v.recusa, QStringLiteral(".:: Advertência ::."));
            break;
        default:
            Messages::warning(v.recusa);
            break;
    }
}


}  // namespace

// ---------------------------------------------------------------- creation

void TF_ProgramacaoOrdemProducaoDetalhe::criaItens() {
    // Posted rows reach the database through this object: applyUpdates() in
    // Q_ItemTabelaPCPAfterPost needs these statements and the key field set before the query is
    // first used.
    Upd_ItemTabelaPCP = new UpdateSql(this);
    Upd_ItemTabelaPCP->setObjectName(QStringLiteral("Upd_ItemTabelaPCP"));
    Upd_ItemTabelaPCP->setInsertSql(QString::fromUtf8(itens_sql::ItemInsert));
    Upd_ItemTabelaPCP->setModifySql(QString::fromUtf8(itens_sql::ItemModify));
    Upd_ItemTabelaPCP->setDeleteSql(QString::fromUtf8(itens_sql::ItemDelete));
    Q_ItemTabelaPCP->setUpdateObject(Upd_ItemTabelaPCP);
    Q_ItemTabelaPCP->setKeyFields(QStringLiteral("ID_ITEM_TABELA_PCP"));
    // The formats are set again on each open and looked up by name, so a field absent from the
    // result is skipped instead of failing. The first list shows three decimals, the second two,
    // the last date and time.
    Q_ItemTabelaPCP->afterOpen += [](Dataset& d) {
        for (const char* c : {"TARA_PRIMARIA", "TARA_SECUNDARIA", "TARA_TERCIARIA", "TARA_EMBALAGEM",
                              "TARA_ORDEM_PRODUCAO", "QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA", "TOTAL_ALOCADO",
                              "SALDO_CONTRATO", "TOTAL_ALOCAR", "QUANTIDADE_PRODUZIDA_PALLET"})
            if (Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.000"));
        for (const char* c : {"PERCENTUAL_VARIACAO_EMBALAGEM", "PERCENTUAL_DESOSSA", "LIMITE_MINIMO_PESO",
                              "LIMITE_MAXIMO_PESO", "VALOR_UNITARIO_DOLAR", "TOLERANCIA"})
            if (Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.00"));
        for (const char* c : {"DATA_PRODUCAO", "DATA_ETIQUETA", "DATA_ABATE", "INICIO_PRODUCAO"})
            if (Field* f = d.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN:SS"));
    };
    // inserindo goes up before the new row exists and comes down in Q_ItemTabelaPCPBeforeEdit or
    // at the next open. A post does not clear it here.
    Q_ItemTabelaPCP->beforeInsert += [this](Dataset&) { inserindo = true; };
    Q_ItemTabelaPCP->afterInsert += [this](Dataset&) { Q_ItemTabelaPCPAfterInsert(); };
    Q_ItemTabelaPCP->beforeEdit += [this](Dataset&) { Q_ItemTabelaPCPBeforeEdit(); };
    Q_ItemTabelaPCP->beforePost += [this](Dataset&) { Q_ItemTabelaPCPBeforePost(); };
    Q_ItemTabelaPCP->afterPost += [this](Dataset&) { Q_ItemTabelaPCPAfterPost(); };
    Q_ItemTabelaPCP->afterOpen += [this](Dataset&) { inserindo = false; };

    // Commands above the grid.
    auto* topo = new QWidget(TabItensProduzir);
    auto* h = new QHBoxLayout(topo);
    h->setContentsMargins(0, 0, 0, 0);
    // The lambda holds h and topo by reference, so it must not outlive this method.
    auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, topo);
        b->setObjectName(QString::fromLatin1(nome));
        h->addWidget(b);
        return b;
    };
    b_addItem = botao("b_addItem", tr("Adiciona"));
    b_modificaItem = botao("b_modificaItem", tr("Modifica"));
    b_excluiItem = botao("b_excluiItem", tr("Exclui"));
    // The stretch keeps the three edit commands at the left and pushes the selection commands to
    // the right.
    h->addStretch(1);
    btnSelecionarTodosItens = botao("btnSelecionarTodosItens", tr("Selecionar Todos"));
    btnLimparSelecaoItens = botao("btnLimparSelecaoItens", tr("Limpar Seleção"));
    btnInverterSelecaoItens = botao("btnInverterSelecaoItens", tr("Inverter Seleção"));
    TabItensProduzir->layout()->addWidget(topo);

    cxGridItens = new GroupedGridView(TabItensProduzir);
    cxGridItens->setObjectName(QStringLiteral("cxGridItens"));
    cxGridItensDBTableView1 = new DatasetModel(Q_ItemTabelaPCP, cxGridItens);
    // The columns must exist before the button below is set, because columnOf() looks up
    // ID_ORDEM_VENDA among them.
    configuraGradeItens();
    // Rows only grouped (by process on lines with production stages).
    cxGridItensAgrupado = new GroupedDatasetModel(cxGridItensDBTableView1, cxGridItens);
    cxGridItensAgrupado->setShowFooters(false);
    cxGridItensAgrupado->setShowTotal(false);
    cxGridItens->setGroupedModel(cxGridItensAgrupado);
    cxGridItens->setMultiSelect(true);
    cxGridItens->setColumnButton(cxGridItensDBTableView1->columnOf(QStringLiteral("ID_ORDEM_VENDA")),
                                 [this] { ordemVendaCelulaPesquisa(); });
    TabItensProduzir->layout()->addWidget(cxGridItens);
    // Grouping is decided anew on each open, since the line, and with it the use of production
    // stages, may have changed since the last one.
    Q_ItemTabelaPCP->afterOpen += [this](Dataset&) { agrupaItens(); };

    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupItens"));
    AdicionaItem1 = popup->addAction(tr("Adiciona"));
    AdicionaItem1->setObjectName(QStringLiteral("AdicionaItem1"));
    ModificaItem1 = popup->addAction(tr("Modifica"));
    ModificaItem1->setObjectName(QStringLiteral("ModificaItem1"));
    ExcluiItem1 = popup->addAction(tr("Exclui"));
    ExcluiItem1->setObjectName(QStringLiteral("ExcluiItem1"));
    // Qt emits customContextMenuRequested only under this policy. For a scroll area the point
    // comes in viewport coordinates, which is why it is mapped through viewport() and not through
    // the grid itself.
    cxGridItens->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridItens, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(cxGridItens->viewport()->mapToGlobal(p)); });
    // Each entry acts only while its button is enabled.
    connect(AdicionaItem1, &QAction::triggered, this, guard([this] {
                if (b_addItem->isEnabled()) b_addItemClick();
            }));
    connect(ModificaItem1, &QAction::triggered, this, guard([this] {
                if (b_modificaItem->isEnabled()) b_modificaItemClick();
            }));
    connect(ExcluiItem1, &QAction::triggered, this, guard([this] {
                if (b_excluiItem->isEnabled()) b_excluiItemClick();
            }));
    connect(b_addItem, &QPushButton::clicked, this, guard([this] { b_addItemClick(); }));
    connect(b_modificaItem, &QPushButton::clicked, this, guard([this] { b_modificaItemClick(); }));
    connect(b_excluiItem, &QPushButton::clicked, this, guard([this] { b_excluiItemClick(); }));
    // A double click opens the item dialog except on cells that are edited in place. The test
    // relies on the column order of configuraGradeItens: the shifts come last, so everything from
    // TURNO1 onwards is left out, and a column added after TURNO4 would be left out too.
    connect(cxGridItens, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (cxGridItensAgrupado->sourceRow(i.row()) < 0) return;  // a process's title row
        guarded([&] {
            const int ov = cxGridItensDBTableView1->columnOf(QStringLiteral("ID_ORDEM_VENDA"));
            if (i.column() == ov || i.column() >= cxGridItensDBTableView1->columnOf(QStringLiteral("TURNO1"))) return;
            if (b_modificaItem->isEnabled()) b_modificaItemClick();
        });
    });
    connect(btnSelecionarTodosItens, &QPushButton::clicked, this, [this] { cxGridItens->selectAll(); });
    connect(btnLimparSelecaoItens, &QPushButton::clicked, this, [this] { cxGridItens->clearSelection(); });
    connect(btnInverterSelecaoItens, &QPushButton::clicked, this, [this] {
        // item rows only: a process's title row is never marked
        QItemSelectionModel* sel = cxGridItens->selectionModel();
        // Each item row is taken as a full-width range, from column 0 to colunas - 1, so that
        // whole rows and not single cells change state.
        const int colunas = cxGridItensAgrupado->columnCount();
        QItemSelection inverte;
        for (int r = 0; r < cxGridItensAgrupado->rowCount(); ++r)
            if (cxGridItensAgrupado->sourceRow(r) >= 0)
                inverte.select(cxGridItensAgrupado->index(r, 0), cxGridItensAgrupado->index(r, colunas - 1));
        // One toggle over the collected ranges flips each item row once: with A marked and B
        // unmarked, A is cleared and B becomes marked.
        sel->select(inverte, QItemSelectionModel::Toggle);
    });
    // The sales-order cell: F3 searches; a typed value is written by the grid.
    auto* f3 = new QAction(cxGridItens);
    // The context keeps F3 working while a cell editor, a child of the grid, has the focus, and
    // leaves the key alone in the rest of the form.
    f3->setShortcut(QKeySequence(Qt::Key_F3));
    f3->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    cxGridItens->addAction(f3);
    connect(f3, &QAction::triggered, this, guard([this] {
                if (cxGridItens->currentIndex().column() ==
                    cxGridItensDBTableView1->columnOf(QStringLiteral("ID_ORDEM_VENDA")))
                    ordemVendaCelulaPesquisa();
            }));
    // The handlers are hung on the fields after an open, when the fields can be found. The empty()
    // tests keep a reopen that reuses the same fields from adding a second handler, which would
    // repeat the recalculation or the refusal message. n is captured by value, so each handler
    // keeps its own shift number.
    Q_ItemTabelaPCP->afterOpen += [this](Dataset& d) {
        if (Field* f = d.findField(QStringLiteral("ID_ORDEM_VENDA")); f && f->onChange.empty())
            f->onChange += [this](Field&) { ordemVendaCelulaEscrita(); };
        for (int n = 1; n <= 4; ++n)
            if (Field* f = d.findField(QStringLiteral("TURNO%1").arg(n)); f && f->onValidate.empty())
                f->onValidate += [this, n](Field&) { turnoCelula(n); };
    };

    // The grid and the three buttons share one edit command, and the click handlers and menu
    // entries rely on the enabled state of those buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{cxGridItens, b_addItem, b_modificaItem, b_excluiItem})
        registraComando(w, ordem::CmdEdicao);

    // One dialog is created here and reused. What can differ from one call to the next (header,
    // raw material, habilitadoUE, OnCommit) is set again by the add and modify commands before it
    // is shown.
    F_ProgramacaoOrdemProducaoDetalheItem = new TF_ProgramacaoOrdemProducaoDetalheItem(this);
    F_ProgramacaoOrdemProducaoDetalheItem->LinhaOrdem = Q_Linha;
    F_ProgramacaoOrdemProducaoDetalheItem->ItensOrdem = Q_Verifica_Item;
    // A further item started from inside the dialog has to announce itself as well, or
    // Q_ItemTabelaPCPAfterInsert would cancel the insert.
    F_ProgramacaoOrdemProducaoDetalheItem->aoNovo = [this] { sender_insert = QStringLiteral("b_addItem"); };
}

// Bands come first because each column names its band by the index addBand() returned. The order
// in which columns are added matters beyond looks: the double-click handler in criaItens treats
// the shift columns as the last ones.
void TF_ProgramacaoOrdemProducaoDetalhe::configuraGradeItens() {
    DatasetModel* m = cxGridItensDBTableView1;
    const int semTitulo = m->addBand(QString());
    const int ordemVenda = m->addBand(tr("Ordem de Venda"));
    const int quantidade = m->addBand(QString());
    const int turno = m->addBand(tr("Turno"));
    // Columns are read-only unless the caller says otherwise; the returned index lets the cell
    // style below recognise its column.
    auto coluna = [m](const char* campo, const QString& titulo, int largura, int banda, bool somenteLeitura = true) {
        GridColumn c;
        c.field = QString::fromLatin1(campo);
        c.title = titulo;
        c.width = largura;
        c.band = banda;
        c.readOnly = somenteLeitura;
        return m->addColumn(c);
    };
    coluna("DESCRICAO_PROCESSO", tr("Processo"), 140, semTitulo);
    coluna("CODIGO_PRODUTO", tr("Código"), 70, semTitulo);
    coluna("NOME_PRODUTO", tr("Descrição"), 260, semTitulo);
    coluna("UNIDADE_MEDIDA", tr("Unidade"), 55, semTitulo);
    // The one column built by this helper that accepts typing; the cell rule below closes it again
    // when the header carries a sales order.
    coluna("ID_ORDEM_VENDA", tr("Ordem Venda"), 90, ordemVenda, false);
    coluna("TOTAL_ALOCADO", tr("Programado"), 90, ordemVenda);
    const int aProgramar = coluna("SALDO_CONTRATO", tr("A Programar"), 90, ordemVenda);
    coluna("QUANTIDADE_PRODUZIR", tr("Quantidade"), 90, quantidade);
    coluna("SIF", tr("SIF"), 60, quantidade);
    for (int n = 1; n <= 4; ++n) {
        GridColumn c;
        c.field = QStringLiteral("TURNO%1").arg(n);
        c.title = QString::number(n);
        c.width = 30;
        c.band = turno;
        c.checkBox = true;
        // A tick is meant to post its row straight away, which takes it through the shift rule,
        // Q_ItemTabelaPCPBeforePost and Q_ItemTabelaPCPAfterPost like any other change made in the
        // grid.
        c.postOnCheck = true;
        m->addColumn(c);
    }
    // The sales order changes only while the header has none; shifts only
    // where the header has them (the shift rule says so on a change).
    m->setCellEditable([this](int, int column) {
        // With 15 in the header's ID_ORDEM_VENDA the cell is locked; with null, 0 or no header
        // table it is open. ordemVendaCelulaPesquisa repeats this test, so both must change
        // together.
        if (column == cxGridItensDBTableView1->columnOf(QStringLiteral("ID_ORDEM_VENDA")))
            return inteiroItem(MainTable ? MainTable->value(QStringLiteral("ID_ORDEM_VENDA")) : QVariant()) == 0;
        return true;
    });
    // The highlight returns early so that the situation colour cannot replace white on the dark
    // blue background.
    m->setRowStyle([this](const CellContext& ctx, CellStyle& st) {
        if (ctx.current || ctx.selected) {
            st.foreground = QColor(Qt::white);
            st.background = QColor(Qt::darkBlue);
            return;
        }
        st.foreground = itens::corItem(Q_ItemTabelaPCP->valueAt(ctx.row, QStringLiteral("SITUACAO")).toString());
    });
    // aProgramar is captured by value because the local is gone when the grid paints. The current
    // and selected rows are left out again, or red text would land on dark blue.
    m->setCellStyle([this, aProgramar](const CellContext& ctx, CellStyle& st) {
        if (ctx.current || ctx.selected || ctx.column != aProgramar) return;
        if (itens::aProgramarVermelho(Q_ItemTabelaPCP->valueAt(ctx.row, QStringLiteral("SITUACAO")).toString()))
            st.foreground = QColor(Qt::red);
    });
}

// ---------------------------------------------------------------- helpers

// On a line with production stages the items are grouped by their process
// (the statement orders them by its sequence on the line).
void TF_ProgramacaoOrdemProducaoDetalhe::agrupaItens() {
    // Without an open line row the items are shown flat, as they are for a line without stages.
    const bool etapas = Q_Linha->active() && !Q_Linha->isEmpty() &&
                        inteiroItem(Q_Linha->value(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"))) == 1;
    if (etapas)
        cxGridItensAgrupado->setGroupField(QStringLiteral("SEQUENCIA_PROCESSO"), tr("Processo"),
                                           QStringLiteral("DESCRICAO_PROCESSO"));
    else
        cxGridItensAgrupado->setGroupField(QString(), QString());
}

// Copies the header row into a plain structure, so that the rules in itens_rules work on values
// and not on the form's dataset. It is built at each call and therefore carries header edits not
// saved yet. Without an open header the structure's defaults are returned.
itens::Cabecalho TF_ProgramacaoOrdemProducaoDetalhe::cabecalhoItens() const {
    itens::Cabecalho c;
    if (!MainTable || !MainTable->active()) return c;
    auto v = [this](const char* campo) { return MainTable->value(QString::fromLatin1(campo)); };
    c.ordem = inteiroItem(v("ID_TABELA_PCP"));
    c.linha = inteiroItem(v("ID_LINHA_PRODUCAO"));
    c.empresa = static_cast<int>(inteiroItem(v("CODIGO_EMPRESA")));
    c.operacao = v("OPERACAO").toString();
    c.tipoProcesso = v("TIPO_PROCESSO").toString();
    c.situacao = v("SITUACAO").toString();
    c.origem = v("ORIGEM").toString();
    c.ordemVenda = inteiroItem(v("ID_ORDEM_VENDA"));
    c.loteAbateEtiqueta = static_cast<int>(inteiroItem(v("LOTE_ABATE_ETIQUETA")));
    c.dataProgramacao = v("DATA_PROGRAMACAO").toDateTime();
    // PESO_TOTAL is not in each header query; without it the default of the structure stands.
    if (MainTable->findField(QStringLiteral("PESO_TOTAL"))) c.pesoTotal = v("PESO_TOTAL").toDouble();
    // The array counts from 0 and the fields from 1: turno[0] holds TURNO1 and turno[3] holds
    // TURNO4.
    for (int n = 0; n < 4; ++n) c.turno[n] = static_cast<int>(inteiroItem(MainTable->value(QStringLiteral("TURNO%1").arg(n + 1))));
    c.liberado = static_cast<int>(inteiroItem(v("LIBERADO")));
    // The open line's own setting wins over the copy in the header row; when neither has the
    // field, the default stands.
    if (Q_Linha->active() && Q_Linha->findField(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM")))
        c.dataProducaoIgualProgram = static_cast<int>(inteiroItem(Q_Linha->value(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM"))));
    else if (MainTable->findField(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM")))
        c.dataProducaoIgualProgram = static_cast<int>(inteiroItem(v("DATA_PRODUCAO_IGUAL_PROGRAM")));
    return c;
}

// Loads the items of the current order, or refreshes them in place when they are already open for
// it, so that the user keeps the current row.
void TF_ProgramacaoOrdemProducaoDetalhe::abreItens() {
    if (!MainTable || !MainTable->active()) return;
    const long long ordem = ordemAtual();
    const bool filtra = Q_Parametros->active() && inteiroItem(Q_Parametros->value(QStringLiteral("FILTRAR_ORDEM_VENDA_LINHA"))) == 1;
    const QVariant tipo = MainTable->findField(QStringLiteral("TIPO")) ? MainTable->value(QStringLiteral("TIPO")) : QVariant();
    // The refresh runs with the parameters of the last open. A caller that needs the query opened
    // afresh must close it first, as b_excluiItemClick does.
    if (Q_ItemTabelaPCP->active() && inteiroItem(Q_ItemTabelaPCP->param(QStringLiteral("ID_TABELA_PCP"))) == ordem) {
        Q_ItemTabelaPCP->refreshKeepingKey();
        return;
    }
    // The company is passed only when the parameter asks for filtering; otherwise 0 goes in its
    // place. TIPO_ORDEM is null when the header query has no TIPO.
    abreQuery(Q_ItemTabelaPCP, {{QStringLiteral("ID_TABELA_PCP"), ordem},
                                {QStringLiteral("ID_LINHA_PRODUCAO"), MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO"))},
                                {QStringLiteral("TIPO_ORDEM"), tipo},
                                {QStringLiteral("CODIGO_EMPRESA"),
                                 filtra ? MainTable->value(QStringLiteral("CODIGO_EMPRESA")) : QVariant(0)}});
}

// Hands the header's connection to the rule of the same name, with a null order as 0. MainTable is
// used without a test, so it must be set before the call.
int TF_ProgramacaoOrdemProducaoDetalhe::geraPrioridadeProducao(const QVariant& sequencialProduto, const QVariant& idItem,
                                                              const QVariant& ordem) {
    return itens::geraPrioridadeProducao(MainTable->connection(), sequencialProduto, idItem, inteiroItem(ordem));
}

// Recomputes the sales-order balance of the current row from the header, the row and the quantity
// it had before the edit. The result goes both to members of the form and to the row's own fields.
void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaValoresItem() {
    Dataset& d = *Q_ItemTabelaPCP;
    const itens::Saldo s = itens::atualizaValoresItem(MainTable->connection(), cabecalhoItens(), itens::itemDaLinha(d),
                                                      quantidade_anterior);
    vIdOrdemVenda = s.ordemVenda;
    vEmpresaOrdemVenda = s.empresaOrdemVenda;
    distribuiProducaoOrdemVenda = s.distribui;
    // The members above are refreshed in any case, but fields can be written only while the row is
    // being edited or inserted.
    if (!d.editing()) return;
    d.setValue(QStringLiteral("TOTAL_ALOCADO"), s.totalAlocado);
    d.setValue(QStringLiteral("TOTAL_ALOCAR"), s.totalAlocar);
    d.setValue(QStringLiteral("SALDO_CONTRATO"), s.saldoContrato);
}

// The sales-order cell's search: sales orders with the item's product whose
// expedition is not concluded, only while the header has none.
void TF_ProgramacaoOrdemProducaoDetalhe::ordemVendaCelulaPesquisa() {
    Dataset& d = *Q_ItemTabelaPCP;
    // The cell button and F3 both come here without going through the grid's editable test, so the
    // conditions are checked again.
    if (!d.active() || d.isEmpty() || !podeModificar() || !ordemEditavel_) return;
    if (inteiroItem(MainTable->value(QStringLiteral("ID_ORDEM_VENDA"))) != 0) return;
    const QVariant escolha = PesquisaGlobal5().Open(QString::fromUtf8(itens_sql::PesquisaOrdemVendaDoProduto),
                                                    {{QStringLiteral("SEQUENCIAL_PRODUTO"),
                                                      d.value(QStringLiteral("SEQUENCIAL_PRODUTO"))},
                                                     {QStringLiteral("CODIGO_EMPRESA"), 0}},
                                                    1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    // The row may still be in browse state, and writing a field needs an edit. Writing the order
    // then fires the field's onChange, which recomputes the balance through
    // ordemVendaCelulaEscrita; the row stays in edit until it is posted.
    if (!d.editing()) d.edit();
    d.setValue(QStringLiteral("ID_ORDEM_VENDA"), escolha);
}

// A sales order written in the cell (typed or chosen) recomputes the balance.
void TF_ProgramacaoOrdemProducaoDetalhe::ordemVendaCelulaEscrita() {
    // Nothing is computed here while the item dialog is visible. AtualizaValoresItem does not
    // write ID_ORDEM_VENDA, so this handler does not set itself off again.
    if (F_ProgramacaoOrdemProducaoDetalheItem->isVisible() || !Q_ItemTabelaPCP->editing()) return;
    AtualizaValoresItem();
}

// A shift changes on an item only where the header has it.
void TF_ProgramacaoOrdemProducaoDetalhe::turnoCelula(int turno) {
    // Only a stored item's cell: a new row takes the header's shifts.
    if (F_ProgramacaoOrdemProducaoDetalheItem->isVisible() || Q_ItemTabelaPCP->state() != DatasetState::Edit) return;
    // Ticking and clearing are treated alike. With TURNO1 = 1 and TURNO3 = 0 in the header, shift
    // 1 may change on the item, while a change to shift 3 gets the message.
    if (inteiroItem(MainTable->value(QStringLiteral("TURNO%1").arg(turno))) == 1) return;
    Messages::error(tr("Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção."));
    // The exception leaves the field's validation, which is how the new value is refused.
    throw EAbort();
}

// Add and modify wait for the slaughter lots the order asks for.
bool TF_ProgramacaoOrdemProducaoDetalhe::verificaPrecondicaoItem() {
    // The rule answers in one of three ways: a refusal, a question about one raw material, or
    // nothing, and nothing alone lets the caller go on.
    const itens::Precondicao p = itens::verificaLoteAbate(MainTable->connection(), cabecalhoItens());
    if (!p.recusa.isEmpty()) {
        Messages::warning(p.recusa);
        return false;
    }
    if (!p.pergunta.isEmpty()) {
        // "Sim" opens that raw material in its dialog
        if (Messages::question(p.pergunta, MsgButtons::YesNo) == MsgResult::Yes) abreMateriaPrima(p.materiaPrima);
        // Both answers stop the command: after "Sim" the user deals with the raw material and then
        // starts the add or modify again.
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- commands

void TF_ProgramacaoOrdemProducaoDetalhe::b_addItemClick() {
    if (!b_addItem->isEnabled() || !MainTable || !MainTable->active()) return;
    // Stays ahead of the rules, which read the header, so that they see it after the pending field
    // exit has run.
    ExecutaOnExit();
    const QString recusa = itens::verificaMateriaPrimaPrimeiro(
        MainTable->connection(), cabecalhoItens(), habilitadoUE,
        static_cast<int>(inteiroItem(Q_Linha->value(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")))));
    // An order that must have its raw material first stops here, before the header is saved or the
    // dialog is prepared.
    if (!recusa.isEmpty()) {
        Messages::warning(recusa, QStringLiteral(" "));
        throw EAbort();
    }
    if (!verificaPrecondicaoItem()) throw EAbort();
    // The items hang on the order's ID_TABELA_PCP, so a header still being edited is saved before
    // an item is created under it.
    if (cabecalhoEditando()) GravaCabecalho();
    aplicaBotaoFechar();
    // This query is the dialog's ItensOrdem, so it must hold this order's items before the dialog
    // starts.
    abreQuery(Q_Verifica_Item, {{QStringLiteral("ID_TABELA_PCP"), ordemAtual()}});
    TF_ProgramacaoOrdemProducaoDetalheItem* f = F_ProgramacaoOrdemProducaoDetalheItem;
    f->Cabecalho = MainTable;
    f->habilitadoUE = habilitadoUE;
    f->MateriaPrima = Q_MateriaPrima;
    f->habilitaCamposProduto(true);
    // Must be set before NovoRegistro inserts the row, because Q_ItemTabelaPCPAfterInsert cancels
    // an insert that does not carry this name.
    sender_insert = QStringLiteral("b_addItem");
    // The destructor also runs when the dialog leaves by an exception. If itemPeloDialogo_ stayed
    // true, later changes made in the grid would be posted without being stored, since
    // Q_ItemTabelaPCPAfterPost returns at once under it. The inner f is the form, the outer f the
    // dialog.
    struct Limpa {
        TF_ProgramacaoOrdemProducaoDetalhe* f;
        ~Limpa() {
            f->sender_insert.clear();
            f->itemPeloDialogo_ = false;
            f->F_ProgramacaoOrdemProducaoDetalheItem->OnCommit = [](bool) {};
        }
    } limpa{this};
    itemPeloDialogo_ = true;
    // The dialog calls this as part of its own save, so the steps after an item's save are the
    // same for both ways of editing.
    f->OnCommit = [this](bool) { gravaItemDaGrade(); };
    f->NovoRegistro(*Q_ItemTabelaPCP);
    // Dropped before the reload, because limpa acts only when the method ends, after abreItens.
    itemPeloDialogo_ = false;
    abreItens();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_modificaItemClick() {
    // Modify needs a row to work on; it takes the dataset as it stands, whereas delete goes by the
    // marked rows.
    if (!b_modificaItem->isEnabled() || !Q_ItemTabelaPCP->active() || Q_ItemTabelaPCP->isEmpty()) return;
    ExecutaOnExit();
    if (!verificaPrecondicaoItem()) throw EAbort();
    aplicaBotaoFechar();
    abreQuery(Q_Verifica_Item, {{QStringLiteral("ID_TABELA_PCP"), ordemAtual()}});
    TF_ProgramacaoOrdemProducaoDetalheItem* f = F_ProgramacaoOrdemProducaoDetalheItem;
    f->Cabecalho = MainTable;
    f->habilitadoUE = habilitadoUE;
    f->MateriaPrima = Q_MateriaPrima;
    f->habilitaCamposProduto(true);
    struct Limpa {
        TF_ProgramacaoOrdemProducaoDetalhe* f;
        ~Limpa() {
            f->itemPeloDialogo_ = false;
            f->F_ProgramacaoOrdemProducaoDetalheItem->OnCommit = [](bool) {};
        }
    } limpa{this};
    itemPeloDialogo_ = true;
    f->OnCommit = [this](bool) { gravaItemDaGrade(); };
    // Going into edit fires Q_ItemTabelaPCPBeforeEdit, which keeps the old quantity and label
    // registration for the rules.
    f->AlteraRegistro(*Q_ItemTabelaPCP);
    itemPeloDialogo_ = false;
    abreItens();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_excluiItemClick() {
    if (!b_excluiItem->isEnabled() || !Q_ItemTabelaPCP->active()) return;
    ExecutaOnExit();
    aplicaBotaoFechar();
    QList<itens::LinhaExclusao> linhas;
    // Marked rows are read by position, without moving the current row. A bookmark whose row is no
    // longer found gives a negative position and is passed over.
    for (Bookmark b : Q_ItemTabelaPCP->selectedRows()) {
        const int r = Q_ItemTabelaPCP->rowOf(b);
        if (r < 0) continue;
        linhas.append({inteiroItem(Q_ItemTabelaPCP->valueAt(r, QStringLiteral("ID_ITEM_TABELA_PCP"))),
                       Q_ItemTabelaPCP->valueAt(r, QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble()});
    }
    if (linhas.isEmpty()) {
        Messages::information(tr("É necessário selecionar o(s) item(s) a ser(em) excluídos!"));
        cxGridItens->setFocus();
        throw EAbort();
    }
    // Answering no is a normal end and returns quietly, unlike the refusals, which throw EAbort.
    if (Messages::question(tr("Deseja excluir o(s) registro(s) selecionado(s)?"), MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // A refusal stops the whole deletion. Otherwise the rule splits the rows: if one of three
    // marked items is skipped, ids holds two, pulados is 1 and the closing message appears.
    const itens::Exclusao e = itens::verificaExclusao(MainTable->connection(), linhas);
    if (!e.recusa.isEmpty()) {
        Messages::information(e.recusa);
        throw EAbort();
    }
    // When all marked rows were skipped there is nothing to delete, but the reload and the message
    // still follow.
    if (!e.ids.isEmpty()) itens::excluiItens(MainTable->connection(), ordemAtual(), e.ids);
    // Closing makes abreItens run a full open; its refresh would try to return to a key that may
    // just have been deleted.
    Q_ItemTabelaPCP->close();
    abreItens();
    reabreInsumos();
    if (e.pulados > 0) Messages::information(tr(" Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!"));
}

// ---------------------------------------------------------------- rules of an item row

void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPAfterInsert() {
    Dataset& d = *Q_ItemTabelaPCP;
    // An insert begun by anything but the add command or the dialog, such as the grid itself, is
    // undone here before it takes an id.
    if (sender_insert != QLatin1String("b_addItem")) {
        d.cancel();
        throw EAbort();
    }
    const long long id = static_cast<long long>(ProximoSequencial(QString::fromLatin1(data::sequencias::ItemTabelaPcp)));
    QVariant sifMateria;
    // The SIF is taken from the current raw material only under habilitadoUE and with a row
    // present; otherwise a null goes to the rule.
    if (habilitadoUE && Q_MateriaPrima->active() && !Q_MateriaPrima->isEmpty() && Q_MateriaPrima->findField(QStringLiteral("SIF")))
        sifMateria = Q_MateriaPrima->value(QStringLiteral("SIF"));
    const QVariantMap v = itens::valoresNovoItem(MainTable->connection(), cabecalhoItens(), id, habilitadoUE, sifMateria);
    // The rule may return names that this query does not have; those are skipped.
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        if (d.findField(it.key())) d.setValue(it.key(), it.value());
    // A new row has no earlier values. Without this reset it would be judged against the quantity
    // and label registration of the row edited last.
    quantidade_anterior = QVariant();
    Registro_Rotulo_Anterior = QVariant();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPBeforeEdit() {
    // Read before the first change: the balance, the item check and the steps after the save
    // compare against these values.
    quantidade_anterior = Q_ItemTabelaPCP->value(QStringLiteral("QUANTIDADE_PRODUZIR"));
    Registro_Rotulo_Anterior = Q_ItemTabelaPCP->value(QStringLiteral("REGISTRO_ROTULO"));
    inserindo = false;
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPBeforePost() {
    Dataset& d = *Q_ItemTabelaPCP;
    // Gathers all that the item rules need, since they see neither the form nor the dialog.
    // ctx.dialogo tells them which of the two ways of editing is in use.
    itens::Contexto ctx;
    ctx.cabecalho = cabecalhoItens();
    ctx.item = itens::itemDaLinha(d);
    ctx.dialogo = F_ProgramacaoOrdemProducaoDetalheItem->isVisible();
    ctx.estoqueOnLine = inteiroItem(LeConfiguracao(QStringLiteral("estoque_on_line"))) == 1;
    ctx.quantidadeAnterior = quantidade_anterior;
    const itens::Verificacao v = itens::verificaItem(MainTable->connection(), ctx);
    // The values are written before the refusal is examined, so the rule's adjustments stay in the
    // row even when the post is refused, unless the row is then cancelled.
    for (auto it = v.valores.cbegin(); it != v.valores.cend(); ++it)
        if (d.findField(it.key())) d.setValue(it.key(), it.value());
    if (v.recusado()) {
        if (v.excecao) throw AppError(v.recusa);
        // For some refusals the item's change is dropped altogether and the header is put in edit
        // instead, all before the message is shown.
        if (v.cancela) {
            d.cancel();
            if (!cabecalhoEditando()) Altera();
        }
        mostraRecusa(v);
        // The focus moves after the message box has closed, and only in the dialog, where the
        // field named by the rule can be reached.
        if (ctx.dialogo && !v.campo.isEmpty()) F_ProgramacaoOrdemProducaoDetalheItem->focaCampo(v.campo);
        // Thrown from beforePost, this stops the post; a row that was not cancelled stays open for
        // correction.
        throw EAbort();
    }
    // The row keeps the sales order it shows.
    d.setValue(QStringLiteral("ID_ORDEM_VENDA_ITEM"), d.value(QStringLiteral("ID_ORDEM_VENDA")));
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPAfterPost() {
    // The item dialog stores its row in its own save; a change made in the
    // grid is stored at once, with what follows a save.
    if (itemPeloDialogo_) return;
    Dataset& d = *Q_ItemTabelaPCP;
    std::exception_ptr falha;
    {
        // The row and its follow-up steps share one transaction. A failure is held in falha so
        // that the scope ends without a commit before the cached change is dropped and the error
        // is thrown on.
        db::TransactionScope scope(d.connection());
        try {
            d.applyUpdates();
            gravaItemDaGrade();
            scope.commit();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    if (falha) {
        d.cancelUpdates();
        std::rethrow_exception(falha);
    }
    // Comes after the database commit and after gravaItemDaGrade, which still needs the row's
    // update status and old values; accepting the change earlier would lose both.
    d.commitUpdates();
    reabreInsumos();
}

// What follows an item's save, inside its transaction: the stored produced
// quantity of a changed product, the header saved, the inputs and the audit.
void TF_ProgramacaoOrdemProducaoDetalhe::gravaItemDaGrade() {
    Dataset& d = *Q_ItemTabelaPCP;
    itens::Item item = itens::itemDaLinha(d);
    // The row was posted: its old values are those read before the edit.
    item.inserindo = d.updateStatus() == UpdateStatus::Inserted;
    // Replaces what itemDaLinha read from the posted row, so that the rule can tell a changed
    // product or quantity from an unchanged one.
    for (auto it = item.antigos.begin(); it != item.antigos.end(); ++it)
        it.value() = d.field(it.key()).oldValue();
    // A header not in edit is put in edit and saved within the same transaction; one the user is
    // already editing is left as it is here.
    if (!cabecalhoEditando()) {
        Altera();
        Grava();
    }
    // Registro_Rotulo_Anterior comes from Q_ItemTabelaPCPBeforeEdit and is null for a new row.
    itens::aposGravarItem(MainTable->connection(), cabecalhoItens(), item, Registro_Rotulo_Anterior);
    if (!itemPeloDialogo_) return;
    // In the dialog's save the transaction is still open, so the reload waits for the commit. The
    // grid's path returned above because Q_ItemTabelaPCPAfterPost reloads the inputs itself.
    d.connection().afterCommit([this] { reabreInsumos(); });
}

}  // namespace pp
