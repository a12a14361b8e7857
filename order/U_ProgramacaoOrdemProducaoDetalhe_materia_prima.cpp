// The order form's raw material and leftovers tabs: both grids over the
// raw material query (grouped by process on lines with production stages),
// add, change and delete through the raw material dialog, generating the
// raw material from the technical sheets, and the rules of a raw material
// row (new-row values, the checks of a save, delete). The rules themselves
// are in order/rules/materia_prima_rules.
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/update_sql.h"
#include "data/sequencias.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/grouped_grid_view.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/controle_producao_ordem_rules.h"
#include "order/rules/insumos_rules.h"
#include "order/rules/materia_prima_rules.h"
#include "order/rules/materia_prima_sql.h"
#include "order/rules/ordem_form_rules.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/transaction.h"
#include "session/U_NORDA.h"

namespace pp {

// Carries the item update from Q_MateriaPrimaBeforePost to the dialog's OnCommit. An empty
// optional means that the save has nothing to pass on to the items. The definition must stand
// before criaMateriaPrima, where make_shared needs the complete type.
struct TF_ProgramacaoOrdemProducaoDetalhe::ItensPendentes {
    std::optional<materia_prima::AtualizacaoItens> itens;
};

namespace {

// Reads a whole number through its text, so null, empty or non-integer content gives 0. For
// example, " 7 " gives 7, while "7,5" gives 0.
long long inteiroMp(const QVariant& v) {
    bool ok = false;
    const long long n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Reads a flag from the current row and gives 0 when the dataset is null, closed or empty or lacks
// the field. Comparisons with 1 therefore treat a missing setting as switched off.
int valorMp(Dataset* d, const char* campo) {
    if (!d || !d->active() || d->isEmpty()) return 0;
    const Field* f = d->findField(QString::fromLatin1(campo));
    return f ? static_cast<int>(inteiroMp(f->value())) : 0;
}

// The parent owns the button; the returned pointer is only for the form's member.
QPushButton* botaoMp(QWidget* pai, const char* nome, const QString& texto, QHBoxLayout* h) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    h->addWidget(b);
    return b;
}

}  // namespace

// Builds the grid for either tab. Both grids have their own models but stand on the same
// Q_MateriaPrima, so they share its current row and its SOBRA filter. The models come back through
// the reference parameters because aplicaMateriaPrima adjusts them later.
GroupedGridView* TF_ProgramacaoOrdemProducaoDetalhe::criaGradeMateriaPrima(QWidget* aba, const char* nome,
                                                                           DatasetModel*& modelo,
                                                                           GroupedDatasetModel*& agrupado) {
    auto* g = new GroupedGridView(aba);
    g->setObjectName(QString::fromLatin1(nome));
    modelo = new DatasetModel(Q_MateriaPrima, g);
    DatasetModel* m = modelo;
    // This column and the unit column are always created; aplicaMateriaPrima shows or hides them
    // according to the production line.
    m->addColumn(QStringLiteral("DESCRICAO_PROCESSO"), tr("Processo"), 140);
    m->addColumn(QStringLiteral("CODIGO_PRODUTO"), tr("Código"), 70);
    m->addColumn(QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição Produto"), 220);
    m->addColumn(QStringLiteral("QUANTIDADE"), tr("Quantidade"), 90);
    m->addColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und."), 45);
    // The two flags need a full GridColumn because the short form of addColumn used for the others
    // does not set the check box.
    for (const auto& [campo, titulo] : {std::pair{"IGNORA_PESAGEM_CONFERENCIA", tr("Ignorar Pesagem")},
                                        std::pair{"IGNORA_LEITURA_ETIQUETA", tr("Ignorar Leitura")}}) {
        GridColumn c;
        c.field = QString::fromLatin1(campo);
        c.title = titulo;
        c.width = 90;
        c.checkBox = true;
        m->addColumn(c);
    }
    m->addColumn(QStringLiteral("DESCRICAO_LOTE"), tr("Descrição Lote"), 160);
    m->addColumn(QStringLiteral("DESCRICAO_PROCEDENCIA"), tr("Procedência"), 140);
    m->addColumn(QStringLiteral("DATA_ABATE"), tr("Data Abate"), 90);
    m->addColumn(QStringLiteral("PLACA"), tr("Placa"), 70);
    m->addColumn(QStringLiteral("OBSERVACAO_REDUZIDA"), tr("Observação"), 200);
    m->addColumn(QStringLiteral("ID_RECEPCAO_PRODUTO"), tr("Código Recepção"), 90);
    m->addColumn(QStringLiteral("NOME_FORNECEDOR"), tr("Fornecedor"), 160);
    m->addColumn(QStringLiteral("PECUARISTA_GRID"), tr("Pecuarista"), 160);
    m->setReadOnly(true);  // rows change through the dialog
    // The grouped model wraps the plain one and has no group field yet; aplicaMateriaPrima sets it
    // at each open.
    agrupado = new GroupedDatasetModel(m, g);
    agrupado->setShowFooters(false);
    agrupado->setShowTotal(false);
    g->setGroupedModel(agrupado);
    aba->layout()->addWidget(g);
    return g;
}

// Sets up the query, its events, the raw material tab and the dialog that both tabs use.
// criaSobras must also have run before Q_MateriaPrima opens, because the afterOpen handler reaches
// aplicaMateriaPrima, which uses the models of both grids.
void TF_ProgramacaoOrdemProducaoDetalhe::criaMateriaPrima() {
    Upd_MateriaPrima = new UpdateSql(this);
    Upd_MateriaPrima->setObjectName(QStringLiteral("Upd_MateriaPrima"));
    Upd_MateriaPrima->setInsertSql(QString::fromUtf8(materia_prima_sql::Insere));
    Upd_MateriaPrima->setModifySql(QString::fromUtf8(materia_prima_sql::Altera));
    Upd_MateriaPrima->setDeleteSql(QString::fromUtf8(materia_prima_sql::Exclui));
    Q_MateriaPrima->setSql(QString::fromUtf8(materia_prima_sql::MateriaPrima));
    Q_MateriaPrima->setUpdateObject(Upd_MateriaPrima);
    // This same key is what reabreMateriaPrima uses to return to the current row.
    Q_MateriaPrima->setKeyFields(QStringLiteral("ID_ORDEM_PRODUCAO"));
    // Runs at every open, so the formats and the columns follow the production line in force at
    // that moment.
    Q_MateriaPrima->afterOpen += [this](Dataset& d) {
        if (Field* f = d.findField(QStringLiteral("QUANTIDADE"))) f->setDisplayFormat(QStringLiteral(",0"));
        if (Field* f = d.findField(QStringLiteral("QTDE_TOTAL"))) f->setDisplayFormat(QStringLiteral(",0"));
        guarded([this] { aplicaMateriaPrima(); });
    };
    // The four handlers follow a row's life: beforeInsert may refuse it before it exists,
    // afterInsert fills it, beforePost checks and completes it, and beforeDelete checks its
    // removal.
    Q_MateriaPrima->beforeInsert += [this](Dataset&) { Q_MateriaPrimaBeforeInsert(); };
    Q_MateriaPrima->afterInsert += [this](Dataset&) { Q_MateriaPrimaAfterInsert(); };
    Q_MateriaPrima->beforePost += [this](Dataset&) { Q_MateriaPrimaBeforePost(); };
    Q_MateriaPrima->beforeDelete += [this](Dataset&) { Q_MateriaPrimaBeforeDelete(); };

    auto* botoes = new QHBoxLayout;
    b_addMateria = botaoMp(TabMateriaPrima, "b_addMateria", tr("Adiciona"), botoes);
    b_modificaMateria = botaoMp(TabMateriaPrima, "b_modificaMateria", tr("Modifica"), botoes);
    b_excluiMateria = botaoMp(TabMateriaPrima, "b_excluiMateria", tr("Exclui"), botoes);
    b_AtualizaMateriaPrima = botaoMp(TabMateriaPrima, "b_AtualizaMateriaPrima", tr("&Atualizar Matéria-Prima"), botoes);
    botoes->addStretch(1);
    // The cast gives null for any other kind of layout, so the tab must have a QVBoxLayout. The
    // buttons are added before the grid and so stand above it.
    qobject_cast<QVBoxLayout*>(TabMateriaPrima->layout())->addLayout(botoes);
    cxGridMateriaPrima =
        criaGradeMateriaPrima(TabMateriaPrima, "cxGridMateriaPrima", cxGridMateriaPrimaDBTableView1, cxGridMateriaPrimaAgrupado);

    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMateriaPrima"));
    QAction* adiciona = popup->addAction(tr("Adiciona"));
    QAction* modifica = popup->addAction(tr("Modifica"));
    QAction* exclui = popup->addAction(tr("Exclui"));
    cxGridMateriaPrima->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridMateriaPrima, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& p) {
        popup->popup(cxGridMateriaPrima->viewport()->mapToGlobal(p));
    });
    // The menu actions stay enabled, so each one asks the matching button before it acts.
    connect(adiciona, &QAction::triggered, this, guard([this] { if (b_addMateria->isEnabled()) b_addMateriaClick(); }));
    connect(modifica, &QAction::triggered, this,
            guard([this] { if (b_modificaMateria->isEnabled()) b_modificaMateriaClick(); }));
    connect(exclui, &QAction::triggered, this, guard([this] { if (b_excluiMateria->isEnabled()) b_excluiMateriaClick(); }));
    connect(b_addMateria, &QPushButton::clicked, this, guard([this] { b_addMateriaClick(); }));
    connect(b_modificaMateria, &QPushButton::clicked, this, guard([this] { b_modificaMateriaClick(); }));
    connect(b_excluiMateria, &QPushButton::clicked, this, guard([this] { b_excluiMateriaClick(); }));
    connect(b_AtualizaMateriaPrima, &QPushButton::clicked, this, guard([this] { b_AtualizaMateriaPrimaClick(); }));
    // The row index is ignored because b_modificaMateriaClick works on the current row of
    // Q_MateriaPrima.
    connect(cxGridMateriaPrima, &GroupedGridView::dataRowDoubleClicked, this, [this](int) {
        guarded([this] { if (b_modificaMateria->isEnabled()) b_modificaMateriaClick(); });
    });
    // Adding and deleting are also registered for reprocessing and mix cuts; changing and
    // regenerating are not. Keep the masks in step with what each action may do.
    registraComando(b_addMateria, ordem::CmdEdicao | ordem::CmdReprocesso | ordem::CmdMateriaPrima | ordem::CmdMixCorte);
    registraComando(b_modificaMateria, ordem::CmdEdicao | ordem::CmdMateriaPrima);
    registraComando(b_excluiMateria, ordem::CmdEdicao | ordem::CmdReprocesso | ordem::CmdMateriaPrima | ordem::CmdMixCorte);
    registraComando(b_AtualizaMateriaPrima, ordem::CmdEdicao | ordem::CmdMateriaPrima);

    F_Materia = new TF_ProgramacaoOrdemProducaoDetalheMateria(this);
    // The items take a saved row's slaughter data in that save's transaction.
    itensPendentes_ = std::make_shared<ItensPendentes>();
    // The dialog calls this while saving, with exclusao true for a delete. A delete never updates
    // the items. The pending update is dropped afterwards, so that one save's slaughter data
    // cannot reach the items again with the next save.
    F_Materia->OnCommit = [this](bool exclusao) {
        if (!exclusao && itensPendentes_->itens) materia_prima::atualizaItens(Q_MateriaPrima->connection(), *itensPendentes_->itens);
        itensPendentes_->itens.reset();
    };
}

// Builds the leftovers tab on the handlers of the raw material tab, called with true. That
// argument picks the buttons of this tab and sets the dialog's vSobra. The dialog itself comes
// from criaMateriaPrima.
void TF_ProgramacaoOrdemProducaoDetalhe::criaSobras() {
    auto* botoes = new QHBoxLayout;
    btnAdicionaSobra = botaoMp(TabSobra, "btnAdicionaSobra", tr("Adiciona"), botoes);
    btnAlteraSobra = botaoMp(TabSobra, "btnAlteraSobra", tr("Modifica"), botoes);
    btnExcluiSobra = botaoMp(TabSobra, "btnExcluiSobra", tr("Exclui"), botoes);
    botoes->addStretch(1);
    qobject_cast<QVBoxLayout*>(TabSobra->layout())->addLayout(botoes);
    cxGridSobra = criaGradeMateriaPrima(TabSobra, "cxGridSobra", cxGridSobraDBTableView1, cxGridSobraAgrupado);
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupSobra"));
    QAction* adiciona = popup->addAction(tr("Adiciona"));
    QAction* modifica = popup->addAction(tr("Modifica"));
    QAction* exclui = popup->addAction(tr("Exclui"));
    cxGridSobra->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridSobra, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(cxGridSobra->viewport()->mapToGlobal(p)); });
    connect(adiciona, &QAction::triggered, this,
            guard([this] { if (btnAdicionaSobra->isEnabled()) b_addMateriaClick(true); }));
    connect(modifica, &QAction::triggered, this,
            guard([this] { if (btnAlteraSobra->isEnabled()) b_modificaMateriaClick(true); }));
    connect(exclui, &QAction::triggered, this,
            guard([this] { if (btnExcluiSobra->isEnabled()) b_excluiMateriaClick(true); }));
    connect(btnAdicionaSobra, &QPushButton::clicked, this, guard([this] { b_addMateriaClick(true); }));
    connect(btnAlteraSobra, &QPushButton::clicked, this, guard([this] { b_modificaMateriaClick(true); }));
    connect(btnExcluiSobra, &QPushButton::clicked, this, guard([this] { b_excluiMateriaClick(true); }));
    connect(cxGridSobra, &GroupedGridView::dataRowDoubleClicked, this, [this](int) {
        guarded([this] { if (btnAlteraSobra->isEnabled()) b_modificaMateriaClick(true); });
    });
    // Here adding, changing and deleting share one mask, without the reprocessing and mix cut
    // commands that the raw material tab has.
    for (QPushButton* b : {btnAdicionaSobra, btnAlteraSobra, btnExcluiSobra})
        registraComando(b, ordem::CmdEdicao | ordem::CmdMateriaPrima);
}

// Adapts both grids to the production line. If Q_Linha is closed or empty the flags read as 0, so
// the rows are not grouped, the process and unit columns are hidden and the regenerate button
// disappears.
void TF_ProgramacaoOrdemProducaoDetalhe::aplicaMateriaPrima() {
    const bool etapas = valorMp(Q_Linha, "POSSUI_ETAPAS_PRODUCAO") == 1;
    const bool unidade = valorMp(Q_Linha, "UTILIZA_UN_MEDIDA_INSUMO_CONS") == 1;
    for (auto [modelo, agrupado] : {std::pair{cxGridMateriaPrimaDBTableView1, cxGridMateriaPrimaAgrupado},
                                    std::pair{cxGridSobraDBTableView1, cxGridSobraAgrupado}}) {
        // The groups are formed by the sequence of the process, with its description as the text
        // field. Without stages the empty names are needed to clear the grouping left by an
        // earlier line.
        if (etapas)
            agrupado->setGroupField(QStringLiteral("SEQUENCIA_PROCESSO"), tr("Processo"),
                                    QStringLiteral("DESCRICAO_PROCESSO"));
        else
            agrupado->setGroupField(QString(), QString());
        const int und = modelo->columnOf(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
        // columnOf gives a negative number for an absent column, which must not be used as an
        // index.
        if (und >= 0) modelo->setColumnVisible(und, unidade);
        const int proc = modelo->columnOf(QStringLiteral("DESCRICAO_PROCESSO"));
        if (proc >= 0) modelo->setColumnVisible(proc, etapas);
    }
    // the leftovers show the product as the raw material does
    for (const char* campo : {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO"}) {
        const int c = cxGridMateriaPrimaDBTableView1->columnOf(QString::fromLatin1(campo));
        const int s = cxGridSobraDBTableView1->columnOf(QString::fromLatin1(campo));
        // Runs after the loop and copies the visibility that the raw material grid has now, so a
        // product column hidden there is hidden here too.
        if (c >= 0 && s >= 0) cxGridSobraDBTableView1->setColumnVisible(s, cxGridMateriaPrimaDBTableView1->column(c).visible);
    }
    // b_AtualizaMateriaPrimaClick also tests this visibility, so hiding the button switches the
    // action off as well.
    b_AtualizaMateriaPrima->setVisible(valorMp(Q_Linha, "GERA_MATERIA_PRIMA_PRODUTO") == 1);
}

// Reads the rows again and stays on the same one. A closed query is left closed.
void TF_ProgramacaoOrdemProducaoDetalhe::reabreMateriaPrima() {
    if (!Q_MateriaPrima->active()) return;
    Q_MateriaPrima->refreshKeepingKey(QStringLiteral("ID_ORDEM_PRODUCAO"));
}

// Must run before each use of F_Materia. Both tabs share that dialog, and
// Q_MateriaPrimaBeforeInsert, Q_MateriaPrimaAfterInsert and Q_MateriaPrimaBeforePost read its
// vSobra; a value left from the other tab would apply the wrong rules.
void TF_ProgramacaoOrdemProducaoDetalhe::preparaDialogoMateria(bool sobra) {
    F_Materia->Cabecalho = MainTable;
    F_Materia->Q_Parametros = Q_Parametros;
    F_Materia->Q_Linha = Q_Linha;
    F_Materia->Q_Lote = Q_Lote;
    F_Materia->vSobra = sobra;
}

// ---------------------------------------------------------------- actions

void TF_ProgramacaoOrdemProducaoDetalhe::b_addMateriaClick(bool sobra) {
    // The tab decides only which button is asked and what the dialog gets as vSobra; the remaining
    // steps are the same for raw material and leftovers.
    QPushButton* b = sobra ? btnAdicionaSobra : b_addMateria;
    if (!b->isEnabled()) return;
    // A header still being edited is saved first, because the new row takes its order number and
    // other values from it.
    if (cabecalhoEditando()) GravaCabecalho();
    aplicaEstado();
    preparaDialogoMateria(sobra);
    // the reclassification refusal comes before the dialog opens
    F_Materia->NovoRegistro(*Q_MateriaPrima);
    reabreMateriaPrima();
    // The save may have written slaughter data to the items through OnCommit, so the loaded items
    // are read again.
    if (Q_ItemTabelaPCP->active()) Q_ItemTabelaPCP->refreshKeepingKey(QStringLiteral("ID_ITEM_TABELA_PCP"));
}

// Opens the dialog on the current row. With the query closed or without rows it ends without a
// message.
void TF_ProgramacaoOrdemProducaoDetalhe::b_modificaMateriaClick(bool sobra) {
    QPushButton* b = sobra ? btnAlteraSobra : b_modificaMateria;
    if (!b->isEnabled() || !Q_MateriaPrima->active() || Q_MateriaPrima->isEmpty()) return;
    aplicaEstado();
    preparaDialogoMateria(sobra);
    F_Materia->AlteraRegistro(*Q_MateriaPrima);
    reabreMateriaPrima();
    // As after adding, the items are read again because the save may have changed them in the
    // database.
    if (Q_ItemTabelaPCP->active()) Q_ItemTabelaPCP->refreshKeepingKey(QStringLiteral("ID_ITEM_TABELA_PCP"));
}

// Opens the dialog on a given raw material row, without the user having to select it in the grid.
void TF_ProgramacaoOrdemProducaoDetalhe::abreMateriaPrima(const QVariant& idOrdemProducao) {
    const QVariant ordem = ordemAtual();
    // A query that is closed or showing leftovers (SOBRA other than 0) is opened again for raw
    // material, as the row would otherwise not be among those loaded. One already showing raw
    // material is used as it is.
    if (!Q_MateriaPrima->active() || Q_MateriaPrima->param(QStringLiteral("SOBRA")).toInt() != 0)
        abreQuery(Q_MateriaPrima, {{QStringLiteral("ID_TABELA_PCP"), ordem}, {QStringLiteral("SOBRA"), 0}});
    // An id that is not among the order's rows ends the call without a message, and the query
    // stays open on the raw material.
    if (!Q_MateriaPrima->locate(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao)) return;
    aplicaEstado();
    preparaDialogoMateria(false);
    F_Materia->AlteraRegistro(*Q_MateriaPrima);
    reabreMateriaPrima();
}

// Checks the deletion before the dialog asks for it, so a refused row never reaches the
// confirmation. The deletion itself then passes through Q_MateriaPrimaBeforeDelete, which checks
// again.
void TF_ProgramacaoOrdemProducaoDetalhe::b_excluiMateriaClick(bool sobra) {
    QPushButton* b = sobra ? btnExcluiSobra : b_excluiMateria;
    if (!b->isEnabled() || !Q_MateriaPrima->active() || Q_MateriaPrima->isEmpty()) return;
    // Only the order and its origin are filled in here; Q_MateriaPrimaBeforeDelete passes the
    // complete header.
    materia_prima::Cabecalho c;
    c.ordem = ordemAtual();
    c.origem = texto(QStringLiteral("ORIGEM"));
    materia_prima::Parametros p;
    p.localizaMateriaPrimaDesossa = valorMp(Q_Parametros, "LOCALIZA_MATERIA_PRIMA_DESOSSA");
    const materia_prima::Exclusao e = materia_prima::verificaExclusao(
        Q_MateriaPrima->connection(), c, p, inteiroMp(Q_MateriaPrima->value(QStringLiteral("ID_ORDEM_PRODUCAO"))),
        habilitadoUE);
    // This is a notice and not a refusal: it may be followed by the refusal below or by the
    // deletion.
    if (e.avisoItens) Messages::warning(materia_prima::mensagemExcluirItens(), tr("Excluir!"));
    aplicaEstado();
    if (e.recusado()) {
        Messages::instance().show(e.recusa, e.legenda, e.icone, MsgButtons::Ok, this);
        throw EAbort();
    }
    preparaDialogoMateria(sobra);
    F_Materia->ExcluiRegistro(*Q_MateriaPrima, true, MsgResult::No);
    reabreMateriaPrima();
}

// Generates the order's raw material again. The refusals all come before the transaction, so up to
// that point nothing has been generated.
void TF_ProgramacaoOrdemProducaoDetalhe::b_AtualizaMateriaPrimaClick() {
    if (!b_AtualizaMateriaPrima->isEnabled() || !b_AtualizaMateriaPrima->isVisibleTo(this)) return;
    ExecutaOnExit();
    // Any answer other than Yes, including closing the question, ends the action.
    if (Messages::question(materia_prima::perguntaAtualizar(), MsgButtons::YesNo) != MsgResult::Yes) return;
    db::Connection& con = MainTable->connection();
    const long long ordem = ordemAtual();
    // An order active in production control ends with EAbort, while missing technical sheets just
    // show the list of products and return.
    if (controle_producao::ordemAtivaNoControleProducao(con, ordem)) {
        Messages::error(controle_producao::mensagemOrdemAtivaNoControleProducao());
        throw EAbort();
    }
    const QStringList semFicha = insumos::produtosSemFichaTecnica(con, ordem);
    if (!semFicha.isEmpty()) {
        Messages::warning(materia_prima::mensagemSemFichaTecnica(semFicha));
        return;
    }
    {
        // The row being edited and the generation share one transaction. If any step throws,
        // t.commit() is not reached, so the row is not saved without the generation.
        db::TransactionScope t(con);
        if (Q_MateriaPrima->active() && Q_MateriaPrima->editing()) {
            // The post runs Q_MateriaPrimaBeforePost, whose refusal ends the whole action before
            // anything is generated.
            Q_MateriaPrima->post();
            Q_MateriaPrima->applyUpdates();
        }
        materia_prima::geraMateriaPrima(con, ordem);
        t.commit();
    }
    // Comes after the database commit on purpose: if the transaction fails, this line is not
    // reached and the cached changes are not marked as applied.
    if (Q_MateriaPrima->active()) Q_MateriaPrima->commitUpdates();
    abreQuery(Q_MateriaPrima, {{QStringLiteral("ID_TABELA_PCP"), ordem}, {QStringLiteral("SOBRA"), 0}});
    // The header takes the new total only while it is being edited. With no rows generated there
    // is no QTDE_TOTAL to read, and the quantity stays as it was.
    if (cabecalhoEditando() && !Q_MateriaPrima->isEmpty())
        setaValor(QStringLiteral("QUANTIDADE"), Q_MateriaPrima->value(QStringLiteral("QTDE_TOTAL")));
}

// ---------------------------------------------------------------- the rows' rules

namespace {

// Copies the header fields that the rules need. A field absent from the query becomes a null
// value, so for example a missing OBRIGA_ORDEM_RECEBIMENTO_OP counts as 0 instead of raising an
// error. The dataset itself must not be null.
materia_prima::Cabecalho cabecalhoDe(Dataset* t) {
    materia_prima::Cabecalho c;
    auto v = [t](const char* campo) {
        const Field* f = t->findField(QString::fromLatin1(campo));
        return f ? f->value() : QVariant();
    };
    c.ordem = inteiroMp(v("ID_TABELA_PCP"));
    c.idLinhaProducao = v("ID_LINHA_PRODUCAO");
    c.codigoEmpresa = v("CODIGO_EMPRESA");
    c.operacao = v("OPERACAO").toString();
    c.origem = v("ORIGEM").toString();
    c.idFamilia = v("ID_FAMILIA");
    c.descricaoFamilia = v("DESCRICAO_FAMILIA").toString();
    c.obrigaOrdemRecebimento = static_cast<int>(inteiroMp(v("OBRIGA_ORDEM_RECEBIMENTO_OP")));
    return c;
}

}  // namespace

// Asks the rules whether the order may receive raw material at all; an empty text means yes.
// Leftovers skip the question. Throwing here stops the insert before Q_MateriaPrimaAfterInsert
// takes an id for the row.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaBeforeInsert() {
    if (!MainTable || F_Materia->vSobra) return;
    const QString recusa = materia_prima::verificaInclusao(Q_MateriaPrima->connection(), cabecalhoDe(MainTable));
    if (recusa.isEmpty()) return;
    Messages::error(recusa);
    throw EAbort();
}

// Fills a new row from the header, the current item and the values that valoresNovaLinha works
// out. The dialog must already have been prepared, as vSobra takes part in those values.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaAfterInsert() {
    Dataset& d = *Q_MateriaPrima;
    const materia_prima::Cabecalho c = cabecalhoDe(MainTable);
    d.setValue(QStringLiteral("ID_ORDEM_PRODUCAO"),
               static_cast<long long>(ProximoSequencial(QString::fromLatin1(data::sequencias::OrdemProducao))));
    d.setValue(QStringLiteral("CODIGO_EMPRESA"), MainTable->value(QStringLiteral("CODIGO_EMPRESA")));
    d.setValue(QStringLiteral("ID_TABELA_PCP"), c.ordem);
    d.setValue(QStringLiteral("DATA"), MainTable->value(QStringLiteral("DATA_PROGRAMACAO")));
    d.setValue(QStringLiteral("SITUACAO"), QStringLiteral("P"));
    // A provisional value, for leftovers too. Q_MateriaPrimaBeforePost tells the check about
    // vSobra and then writes the SOBRA it returns.
    d.setValue(QStringLiteral("SOBRA"), 0);
    d.setValue(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 0);
    // With the items closed or empty, 0 stands for no current item.
    const long long item = Q_ItemTabelaPCP->active() && !Q_ItemTabelaPCP->isEmpty()
                               ? inteiroMp(Q_ItemTabelaPCP->value(QStringLiteral("ID_ITEM_TABELA_PCP")))
                               : 0;
    const materia_prima::NovaLinha n =
        materia_prima::valoresNovaLinha(d.connection(), c, item, F_Materia->vSobra);
    d.setValue(QStringLiteral("IGNORA_LEITURA_ETIQUETA"), n.ignoraLeituraEtiqueta);
    d.setValue(QStringLiteral("SIF"), n.sif);
    // Copies TURNO1 to TURNO4 as strict flags: only 1 stays 1. A header with 1, null, 0 and 1
    // gives the row 1, 0, 0 and 1.
    for (int i = 1; i <= 4; ++i)
        d.setValue(QStringLiteral("TURNO%1").arg(i),
                   inteiroMp(MainTable->value(QStringLiteral("TURNO%1").arg(i))) == 1 ? 1 : 0);
    d.setValue(QStringLiteral("ID_RECEPCAO_PRODUTO"), MainTable->value(QStringLiteral("ID_RECEPCAO_PRODUTO")));
    // The header query may lack this column, so it is looked up before its value is read.
    if (MainTable->findField(QStringLiteral("CERTIFICADO_SANITARIO")))
        d.setValue(QStringLiteral("NUMERO_CERTIFICADO"), MainTable->value(QStringLiteral("CERTIFICADO_SANITARIO")));
}

// Collects header, settings, row and context into plain structures, lets verificaMateriaPrima
// judge them, and writes its results into the row. A refusal throws EAbort, which stops the post.
// The item update that belongs to the save is only set aside here and is carried out by OnCommit.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaBeforePost() {
    Dataset& d = *Q_MateriaPrima;
    // Cleared before any check, so a refused save cannot leave an earlier row's update waiting for
    // the next commit.
    itensPendentes_->itens.reset();
    const materia_prima::Cabecalho c = cabecalhoDe(MainTable);
    materia_prima::Parametros p;
    p.exigeProdutoMateriaPrima = valorMp(Q_Parametros, "EXIGE_PRODUTO_MATERIA_PRIMA_OP");
    p.imprimeLoteAbateTesteira = valorMp(Q_Parametros, "IMPRIME_LOTE_ABATE_TESTEIRA");
    p.localizaMateriaPrimaDesossa = valorMp(Q_Parametros, "LOCALIZA_MATERIA_PRIMA_DESOSSA");
    p.versaoControleEstoque = v_versao_controle_estoque;
    // The coalesce makes a setting that was never filled in count as 0.
    p.utilizaRendimento = static_cast<int>(inteiroMp(LeConfiguracao(QStringLiteral("coalesce(utiliza_rendimento, 0)"))));
    p.possuiEtapasProducao = valorMp(Q_Linha, "POSSUI_ETAPAS_PRODUCAO");
    p.utilizaUnMedidaInsumo = valorMp(Q_Linha, "UTILIZA_UN_MEDIDA_INSUMO_CONS");
    const bool inserindo = d.state() == DatasetState::Insert;
    // Gives the value the field had before this edit. A new row has none, so the rules receive
    // null and not the value just typed.
    auto antigo = [&](const char* campo) {
        return inserindo ? QVariant() : d.field(QString::fromLatin1(campo)).oldValue();
    };
    materia_prima::Linha l;
    l.inserindo = inserindo;
    l.idOrdemProducao = inteiroMp(d.value(QStringLiteral("ID_ORDEM_PRODUCAO")));
    l.dataAbate = d.value(QStringLiteral("DATA_ABATE"));
    l.dataAbateAnterior = antigo("DATA_ABATE");
    l.observacao = d.value(QStringLiteral("OBSERVACAO"));
    l.idProcedencia = d.value(QStringLiteral("ID_PROCEDENCIA"));
    l.numeroLoteAbate = d.value(QStringLiteral("NUMERO_LOTE"));
    // Only the previous lot id goes in. The current one follows from the lot number: the check
    // returns it and it is written to the row below. The product and its SEQUENCIAL_PRODUTO work
    // the same way.
    l.idLoteAbateAnterior = antigo("ID_LOTE_ABATE");
    l.idLinhaProducaoAbate = d.value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"));
    l.codigoProduto = d.value(QStringLiteral("CODIGO_PRODUTO"));
    l.sequencialProdutoAnterior = antigo("SEQUENCIAL_PRODUTO");
    l.numeroLoteProducao = d.value(QStringLiteral("NUMERO_LOTE_PRODUCAO"));
    l.idParametroLote = d.value(QStringLiteral("ID_PARAMETRO_LOTE"));
    l.sobra = d.value(QStringLiteral("SOBRA"));
    l.ignoraPesagemConferencia = static_cast<int>(inteiroMp(d.value(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"))));
    l.ignoraLeituraEtiqueta = static_cast<int>(inteiroMp(d.value(QStringLiteral("IGNORA_LEITURA_ETIQUETA"))));
    l.idProcesso = d.value(QStringLiteral("ID_PROCESSO"));
    l.idRecepcaoProduto = d.value(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    l.idRecepcaoItemRastreado = d.value(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    l.idRecepcaoItemRastreadoAnterior = antigo("ID_RECEPCAO_ITEM_RASTREADO");
    l.sif = d.value(QStringLiteral("SIF"));
    materia_prima::Contexto x;
    // Tells which tab opened the dialog, while l.sobra is what the row holds. The two can differ
    // on a new leftover, which starts with 0.
    x.sobra = F_Materia->vSobra;
    x.valorizacaoCusto = F_Materia->valorizacaoCusto();
    x.itemAtual = Q_ItemTabelaPCP->active() && !Q_ItemTabelaPCP->isEmpty()
                      ? inteiroMp(Q_ItemTabelaPCP->value(QStringLiteral("ID_ITEM_TABELA_PCP")))
                      : 0;
    // Only the date part is passed on, so the time of day plays no role in the check.
    x.hoje = DataHoraServidor().date();

    const materia_prima::Verificacao v = materia_prima::verificaMateriaPrima(d.connection(), c, p, l, x);
    if (v.recusado()) {
        // The message belongs to the dialog while that is open and to the form otherwise, for
        // instance when b_AtualizaMateriaPrimaClick posts the row.
        Messages::instance().show(v.recusa, v.legenda, v.icone, MsgButtons::Ok, F_Materia->isVisible() ? static_cast<QWidget*>(F_Materia) : this);
        F_Materia->focaCampo(v.campo);
        throw EAbort();
    }
    // Writes only real differences, so a field that already holds the result is not set again. Two
    // nulls count as equal even if their variants carry different types.
    auto escreve = [&](const char* campo, const QVariant& valor) {
        Field& f = d.field(QString::fromLatin1(campo));
        if (f.value() == valor || (f.isNull() && valor.isNull())) return;
        f.setValue(valor);
    };
    escreve("OBSERVACAO_REDUZIDA", v.observacaoReduzida);
    escreve("ID_LOTE_ABATE", v.idLoteAbate);
    escreve("SEQUENCIAL_PRODUTO", v.sequencialProduto);
    // The unit is replaced only when the check says so; otherwise the one in the row stays.
    if (v.alteraUnidade) escreve("CODIGO_UNIDADE_MEDIDA", v.codigoUnidadeMedida);
    escreve("ID_PARAMETRO_LOTE", v.idParametroLote);
    escreve("SOBRA", v.sobra);
    // A null QVariant empties the process; without the flag the chosen process is kept.
    if (v.limpaProcesso) escreve("ID_PROCESSO", QVariant());
    // Set last, when no refusal is possible any more in this method. OnCommit takes it in the same
    // save and then clears it.
    itensPendentes_->itens = v.itens;
}

// Repeats the deletion check at the moment a row is really deleted, whatever started the deletion.
// The notice about items is not shown here, as b_excluiMateriaClick has already given it.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaBeforeDelete() {
    materia_prima::Cabecalho c = cabecalhoDe(MainTable);
    materia_prima::Parametros p;
    p.localizaMateriaPrimaDesossa = valorMp(Q_Parametros, "LOCALIZA_MATERIA_PRIMA_DESOSSA");
    // Passes false where b_excluiMateriaClick passes habilitadoUE, so the two checks need not give
    // the same answer.
    const materia_prima::Exclusao e = materia_prima::verificaExclusao(
        Q_MateriaPrima->connection(), c, p, inteiroMp(Q_MateriaPrima->value(QStringLiteral("ID_ORDEM_PRODUCAO"))),
        false);
    if (!e.recusado()) return;
    Messages::instance().show(e.recusa, e.legenda, e.icone, MsgButtons::Ok, this);
    throw EAbort();
}

}  // namespace pp
