/*
 * Runs the production order list, in which one dataset, MainTable, feeds a generic grid, a week
 * planner and a banded grid for industrialised orders. The current row of Q_Empresa is the
 * selected production line; it supplies the query parameters, the defaults of new orders and the
 * view to show. Control passes through recarrega, which reopens MainTable and then settles tabs,
 * buttons and grids; commands that change orders mostly end there by way of B_LocalizaClick. While
 * it runs, abrindoQuery mutes the tab handler, as mudandoAba_ does for tab changes made by code.
 * Q_Empresa and the parameters must be open before the first reload.
 */
#include "scheduling/U_ProgramacaoOrdemProducao.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/codigos.h"
#include "framework/U_Preview.h"
#include "framework/rotinas_widgets.h"
#include "session/U_NORDA.h"
#include "data/sequencias.h"
#include "framework/data_grid_view.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "framework/comandos.h"
#include "framework/exception_guard.h"
#include "core/field.h"
#include "core/messages.h"
#include "core/update_sql.h"
#include "consumption/U_ConsumoInsumosOrdemProducao.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/U_ReenvioIntegracoes.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/transaction.h"
#include "scheduling/U_ProgramacaoOrdemProducaoCopiar.h"
#include "scheduling/U_ProgramacaoOrdemProducaoDetalheMae.h"
#include "scheduling/rules/aparencia_cartao.h"
#include "scheduling/rules/ficha_ordem_report.h"
#include "order/rules/cabecalho_ordem_rules.h"
#include "order/rules/cabecalho_ordem_sql.h"
#include "scheduling/rules/lista_ordens_sql.h"
#include "scheduling/rules/lista_ordens_rules.h"
#include "scheduling/grade_industrializados_model.h"
#include "scheduling/week_planner.h"

namespace pp {

namespace {

QString textoLiberar(bool liberado) { return TF_ProgramacaoOrdemProducao::legendaLiberacao(liberado); }

// Resets a flag when the scope ends, also on an exception.
struct FlagScope {
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    // The flag goes to false and not back to its earlier value, so two scopes on the same flag
    // must not be nested: the end of the inner one would clear it for the outer one too.
    ~FlagScope() { flag = false; }
};

// Looks a column's position up once, so that later reads by row need no search by name. A missing
// column gives -1, which valorNa turns into an empty QVariant.
int indiceCampo(const Dataset& ds, const char* nome) {
    const Field* f = ds.findField(QString::fromLatin1(nome));
    return f ? f->index() : -1;
}

QVariant valorNa(const Dataset& ds, int row, int indice) { return indice < 0 ? QVariant() : ds.valueAt(row, indice); }

}  // namespace

// The order of construction matters. The queries come first because criaAbas binds the grid models
// and the planner to MainTable; the tabs and the toolbar come before the connections, which use
// the radio buttons, grids and buttons created there.
TF_ProgramacaoOrdemProducao::TF_ProgramacaoOrdemProducao(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));
    setWindowTitle(tr("Programação de Produção"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1180, 760);
    abreTabelaAoMostrar = false;  // FormShow loads the first line's view itself

    // ---- queries
    Q_Empresa = new Dataset(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(QString::fromUtf8(lista_ordens_sql::Empresa));
    Q_Parametros = new Dataset(this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    Q_Parametros->setSql(QString::fromUtf8(lista_ordens_sql::Parametros));
    Q_Funcionario = new Dataset(this);
    Q_Funcionario->setObjectName(QStringLiteral("Q_Funcionario"));
    Q_Funcionario->setSql(QString::fromUtf8(lista_ordens_sql::Funcionario));

    MainTable->setSql(QString::fromUtf8(lista_ordens_sql::MainTable));
    // The industrialised view's tick: kept on the client, never written.
    MainTable->addClientField(QStringLiteral("SELECIONADO"), db::FieldType::Integer);
    // The number alone does not identify a row: orders and mother orders take theirs from separate
    // sequences, so order 120 and mother 120 can stand in the same list. TABELA_MAE tells them
    // apart.
    MainTable->setKeyFields(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"));
    UPD_MainTable->setInsertSql(QString::fromUtf8(cabecalho_ordem_sql::MainTableInsert));
    UPD_MainTable->setModifySql(QString::fromUtf8(cabecalho_ordem_sql::MainTableModify));
    UPD_MainTable->setDeleteSql(QString::fromUtf8(cabecalho_ordem_sql::MainTableDelete));
    // These are starting values, so that every parameter named here is bound before the first
    // open. recarrega replaces TIPO, SITUACAO and the line at each load, but of the dates only
    // those used by the line's view.
    MainTable->setParam(QStringLiteral("TIPO"), QStringLiteral("P"));
    MainTable->setParam(QStringLiteral("SITUACAO"), data::codigo(data::SituacaoOrdem::Ativa));
    MainTable->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), QVariant());
    MainTable->setParam(QStringLiteral("DATA_BASE"), QVariant());
    MainTable->setParam(QStringLiteral("DATA_INICIO"), QVariant());
    MainTable->setParam(QStringLiteral("DATA_FINAL"), QVariant());

    Q_TabelaMae = new Dataset(this);
    Q_TabelaMae->setObjectName(QStringLiteral("Q_TabelaMae"));
    Q_TabelaMae->setSql(QString::fromUtf8(lista_ordens_sql::TabelaMae));
    UPD_TabelaMae = new UpdateSql(this);
    UPD_TabelaMae->setObjectName(QStringLiteral("UPD_TabelaMae"));
    UPD_TabelaMae->setInsertSql(QString::fromUtf8(lista_ordens_sql::TabelaMaeInsert));
    UPD_TabelaMae->setModifySql(QString::fromUtf8(lista_ordens_sql::TabelaMaeModify));
    UPD_TabelaMae->setDeleteSql(QString::fromUtf8(lista_ordens_sql::TabelaMaeDelete));
    Q_TabelaMae->setUpdateObject(UPD_TabelaMae);
    UPD_MoveCartao = new UpdateSql(this);
    UPD_MoveCartao->setObjectName(QStringLiteral("UPD_MoveCartao"));
    UPD_MoveCartao->setModifySql(QString::fromUtf8(lista_ordens_sql::MoveCartaoModify));

    // ---- layout
    auto* principal = new QVBoxLayout(Panel_Client);
    principal->setContentsMargins(6, 6, 6, 6);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(tr("Linha Produção"), Panel_Client));
    DBLookupComboBox1 = new QComboBox(Panel_Client);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(320);
    topo->addWidget(DBLookupComboBox1);
    topo->addStretch(1);
    principal->addLayout(topo);
    criaAbas();
    principal->addWidget(PageControl1, 1);
    criaToolbar();
    criaPlanejamento();
    criaRastreio();
    criaRendimento();

    ppReport1 = std::make_unique<FichaOrdemProducao>();

    // ---- events (the base's after-open/post/delete handlers run first)
    MainTable->afterOpen += [this](Dataset&) { MainTableAfterOpen(); };
    MainTable->afterScroll += [this](Dataset&) { MainTableAfterScroll(); };
    MainTable->afterInsert += [this](Dataset&) { MainTableAfterInsert(); };
    MainTable->beforePost += [this](Dataset&) { MainTableBeforePost(); };
    MainTable->afterPost += [this](Dataset&) { MainTableAfterPost(); };
    MainTable->onStateChange += [this](Dataset&) { DS_MainTableStateChange(); };
    Q_TabelaMae->beforeDelete += [this](Dataset&) { Q_TabelaMaeBeforeDelete(); };
    Q_TabelaMae->afterInsert += [this](Dataset&) { Q_TabelaMaeAfterInsert(); };
    // Any reopening of the lines refills the combo, which must keep the same order as the records.
    Q_Empresa->afterOpen += [this](Dataset&) { preencheLinhas(); };

    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int i) { guarded([&] { DBLookupComboBox1Change(i); }); });
    // Moving from one radio button to another emits toggled twice, once for the button going off
    // and once for the one coming on. Acting only on the checked one gives a single reload.
    for (QRadioButton* rb : {rbAtiva, rbConcluida, rbPausa})
        connect(rb, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado) guarded([this] { B_LocalizaClick(); });
        });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int) { guarded([this] { PageControl1Change(); }); });
    // Double clicks on the grids and on the planner take the same route, so none of them can open
    // an order while the Altera button is disabled.
    connect(cxGrid1, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex&) { executaAlteraSeHabilitado(); });
    connect(cxGrid2, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex&) { executaAlteraSeHabilitado(); });
    connect(DBPlanner2, &TWeekPlanner::itemDuploClique, this, [this](int) { executaAlteraSeHabilitado(); });
    // Selections made while recarrega is opening the query are passed over, since recarrega sets
    // the caption itself once the new rows are there.
    connect(DBPlanner2, &TWeekPlanner::itemSelecionado, this, [this](int) {
        if (!abrindoQuery) guarded([this] { setarCaptionBotaoFechar(b_fechar); });
    });
    connect(DBPlanner2, &TWeekPlanner::itemMovido, this,
            [this](int row, const QDate& dia) { guarded([&] { DBPlanner2ItemMove(row, dia); }); });

    setKeyPreview(true);
    conectaComandos();
    // The toolbar has to be arranged again after buttons are shown or hidden, so this call is
    // repeated at the end of FormShow, recarrega and PageControl1Change.
    OrganizaBarraFerramentas(ToolBar1);
}

void TF_ProgramacaoOrdemProducao::conectaComandos() {
    // The handlers of this list's commands, in one place. A command whose
    // handler is not here stays disabled with its hint. &Imprime keeps the
    // base's handler, which this list overrides with the printed order sheet.
    conectaComando(b_copiar, this, [this] { b_copiarClick(); });
    conectaComando(B_Encerrar, this, [this] { B_EncerrarClick(); });
    conectaComando(b_fechar, this, [this] { b_fecharClick(); });
    conectaComando(SpeedButton1, this, [this] { SpeedButton1Click(); });
    conectaComando(btnOPMae, this, [this] { btnOPMaeClick(); });
    conectaComando(B_Insumos, this, [this] { B_InsumosClick(); });
    conectaComando(btnReenviarIntegracoes, this, [this] { btnReenviarIntegracoesClick(); });
    conectaComando(btnLiberarOP, this, [this] { btnLiberarOPClick(); });
    declaraComandos(this, ToolBar1);
}

TF_ProgramacaoOrdemProducao::~TF_ProgramacaoOrdemProducao() {
    // FormDestroy: the forms go before the queries they edit.
    F_ProgramacaoOrdemProducaoDetalhe.destroi();
    F_ProgramacaoOrdemProducaoDetalheMae.destroi();
}

void TF_ProgramacaoOrdemProducao::criaToolbar() {
    QStyle* st = style();
    b_copiar = criaBotao(QStringLiteral("b_copiar"), tr("C&opiar"), tr("Copiar uma O.P."), 81,
                         st->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnOPMae = criaBotao(QStringLiteral("btnOPMae"), tr("N&ova OP Mãe"), tr("Liberar a OP para a Produção"), 82,
                         st->standardIcon(QStyle::SP_DirIcon));
    B_Encerrar = criaBotao(QStringLiteral("B_Encerrar"), tr("Encerrar"), tr("Encerrar/Reativar Produção"), 83,
                           st->standardIcon(QStyle::SP_MediaStop));
    B_Insumos = criaBotao(QStringLiteral("B_Insumos"), tr("Insumos"), tr("Finalizar o Consumo de Insumos"), 84,
                          st->standardIcon(QStyle::SP_DriveHDIcon));
    b_fechar = criaBotao(QStringLiteral("b_fechar"), tr("&Fechar"), tr("Fechar Ordem de Produção"), 85,
                         st->standardIcon(QStyle::SP_DialogApplyButton));
    SpeedButton1 = criaBotao(QStringLiteral("SpeedButton1"), tr("&Gerar Consumo"), QString(), 86,
                             st->standardIcon(QStyle::SP_ArrowRight));
    // Stays hidden until FormShow has read GERAR_CONSUMO_TEORICO, and appears only when that
    // setting is 1.
    SpeedButton1->hide();
    btnLiberarOP = criaBotao(QStringLiteral("btnLiberarOP"), tr("&Liberar OP"), tr("Liberar a OP para a Produção"),
                             87, st->standardIcon(QStyle::SP_DialogYesButton));
    btnReenviarIntegracoes =
        criaBotao(QStringLiteral("btnReenviarIntegracoes"), tr("Reenviar Integrações"),
                  tr("Reenviar as integrações pendentes"), 88, st->standardIcon(QStyle::SP_BrowserReload));
    // The popup's "&Localiza" runs the reload only while the button is enabled.
    Localiza1 = PopupMenu1->addAction(tr("&Localiza"));
    Localiza1->setObjectName(QStringLiteral("Localiza1"));
    conectaComando(Localiza1, this, [this] {
        if (B_Localiza->isEnabled()) B_Localiza->click();
    });
}

// Creates the tabs with their widgets, all over the same MainTable. The two grid models are built
// here but not handed to their grids; ligaGrades does that later, for the tab in front only.
void TF_ProgramacaoOrdemProducao::criaAbas() {
    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Generic orders.
    TabGenerica = new QWidget;
    TabGenerica->setObjectName(QStringLiteral("TabGenerica"));
    auto* lg = new QVBoxLayout(TabGenerica);
    auto* situacoes = new QGroupBox(tr("Situação"), TabGenerica);
    auto* ls = new QHBoxLayout(situacoes);
    rbAtiva = new QRadioButton(tr("Ativa"), situacoes);
    rbAtiva->setObjectName(QStringLiteral("rbAtiva"));
    rbConcluida = new QRadioButton(tr("Concluída"), situacoes);
    rbConcluida->setObjectName(QStringLiteral("rbConcluida"));
    rbPausa = new QRadioButton(tr("Pausa"), situacoes);
    rbPausa->setObjectName(QStringLiteral("rbPausa"));
    // Checked before the constructor connects the toggled handlers, so this first choice starts no
    // reload while the window is still being built.
    rbAtiva->setChecked(true);
    ls->addWidget(rbAtiva);
    ls->addWidget(rbConcluida);
    ls->addWidget(rbPausa);
    ls->addStretch(1);
    lg->addWidget(situacoes);
    cxGrid1DBTableView1 = new DatasetModel(MainTable, this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->addColumn(QStringLiteral("ID_TABELA_PCP"), tr("O.P."), 70);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DATA_ABERTURA"), tr("Data Abertura"), 150);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 300);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DESCRICAO_FAMILIA"), tr("Família"), 180);
    cxGrid1DBTableView1->addColumn(QStringLiteral("QUANTIDADE"), tr("Quantidade"), 90);
    cxGrid1DBTableView1->addColumn(QStringLiteral("PRIORIDADE"), tr("Prioridade"), 70);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DESCRICAO_ORIGEM"), tr("Origem"), 100);
    cxGrid1DBTableView1->addColumn(QStringLiteral("DT_ENC_EXIBICAO"), tr("Data Fechamento"), 100);
    cxGrid1DBTableView1->setReadOnly(true);
    // Reads the row being painted by its number. MainTable's value() would give the current row,
    // and every line would get the same colour.
    cxGrid1DBTableView1->setRowStyle([this](const CellContext& c, CellStyle& s) {
        s.foreground = corSituacaoGenerica(MainTable->valueAt(c.row, QStringLiteral("SITUACAO")).toString());
    });
    cxGrid1 = new DataGridView(TabGenerica);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    lg->addWidget(cxGrid1, 1);
    PageControl1->addTab(TabGenerica, tr("Genéricas"));

    // Programmed orders: the week planner.
    TabProgramada = new QWidget;
    TabProgramada->setObjectName(QStringLiteral("TabProgramada"));
    auto* lp = new QVBoxLayout(TabProgramada);
    auto* lpTopo = new QHBoxLayout;
    lpTopo->addWidget(new QLabel(tr("Data Base"), TabProgramada));
    cxDatePeriodo = new QDateEdit(TabProgramada);
    cxDatePeriodo->setObjectName(QStringLiteral("cxDatePeriodo"));
    cxDatePeriodo->setCalendarPopup(true);
    cxDatePeriodo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    lpTopo->addWidget(cxDatePeriodo);
    lpTopo->addStretch(1);
    lp->addLayout(lpTopo);
    DBPlanner2 = new TWeekPlanner(TabProgramada);
    DBPlanner2->setDataset(MainTable);
    // Only orders can be dragged; a mother row, with TABELA_MAE other than 0, stays where it is. A
    // null TABELA_MAE converts to 0 and counts as an order.
    DBPlanner2->setCartaoMovel(
        [this](int row) { return MainTable->valueAt(row, QStringLiteral("TABELA_MAE")).toLongLong() == 0; });
    // Asked once for a given row, so it reads by the column positions that MainTableAfterOpen
    // stored. They hold only for the result set now open, and a column missing from it reaches
    // dadosCartao as an empty value.
    DBPlanner2->setAparencia([this](int row) {
        const Dataset& ds = *MainTable;
        return aparenciaCartao(
            dadosCartao(valorNa(ds, row, indices_.mae), valorNa(ds, row, indices_.liberado),
                        valorNa(ds, row, indices_.processado), valorNa(ds, row, indices_.dataFechamento),
                        valorNa(ds, row, indices_.usuarioFechamento), valorNa(ds, row, indices_.situacao)));
    });
    lp->addWidget(DBPlanner2, 1);
    PageControl1->addTab(TabProgramada, tr("Programadas"));

    // Industrialised orders: the banded grid.
    TabIndustrializados = new QWidget;
    TabIndustrializados->setObjectName(QStringLiteral("TabIndustrializados"));
    auto* li = new QVBoxLayout(TabIndustrializados);
    auto* liTopo = new QHBoxLayout;
    liTopo->addWidget(new QLabel(tr("Período"), TabIndustrializados));
    edtDataInicio = new QDateEdit(TabIndustrializados);
    edtDataInicio->setObjectName(QStringLiteral("edtDataInicio"));
    edtDataFinal = new QDateEdit(TabIndustrializados);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    for (QDateEdit* e : {edtDataInicio, edtDataFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        liTopo->addWidget(e);
    }
    liTopo->addStretch(1);
    criaSelecaoIndustrializados(liTopo);
    li->addLayout(liTopo);
    auto* m = new GradeIndustrializadosModel(MainTable, this);
    m->setObjectName(QStringLiteral("cxGrid2DBBandedTableView1"));
    cxGrid2DBBandedTableView1 = m;
    // Only these fields are handled through the two callbacks below, which decide whether a cell
    // may change and carry the change out. SITUACAO_ENCERRADO, SITUACAO_INSUMOS and
    // SITUACAO_FECHAMENTO are also drawn as ticks but are left out, so they only display a state.
    m->setCamposControlados({QStringLiteral("SELECIONADO"), QStringLiteral("ATIVA_ENTRADA"),
                             QStringLiteral("ATIVA_SAIDA"), QStringLiteral("TURNO1"), QStringLiteral("TURNO2"),
                             QStringLiteral("TURNO3"), QStringLiteral("TURNO4")});
    m->setEditavel([this](int row, const QString& campo) { return celulaIndustrializadaEditavel(row, campo); });
    m->setAlteracao(
        [this](int row, const QString& campo, bool marcado) { alteraCelulaIndustrializada(row, campo, marcado); });
    // The band numbers are kept because the columns below refer to them, and because recarrega
    // shows or hides BandaTurno according to the line.
    BandaAtivacao = m->addBand(tr("Ativação"));
    BandaTurno = m->addBand(tr("Turno"));
    BandaControleProducao = m->addBand(tr("Controle Produção"));
    auto coluna = [m](const char* campo, const QString& titulo, int largura, int banda, bool marca = false,
                      bool visivel = true) {
        GridColumn c;
        c.field = QString::fromLatin1(campo);
        c.title = titulo;
        c.width = largura;
        c.band = banda;
        c.checkBox = marca;
        c.visible = visivel;
        // Only the tick cells change, row by row (GradeIndustrializadosModel).
        c.readOnly = true;
        m->addColumn(c);
    };
    coluna("SELECIONADO", QString(), 24, BandaAtivacao, true);
    coluna("ID_TABELA_PCP_MAE", tr("OP Mãe"), 70, BandaAtivacao, false, false);
    coluna("ID_TABELA_PCP", tr("O. P."), 70, BandaAtivacao);
    coluna("DATA_PROGRAMACAO", tr("Programação"), 90, BandaAtivacao);
    coluna("DESCRICAO", tr("Descrição"), 260, BandaAtivacao);
    coluna("PROCESSO", tr("Processo"), 160, BandaAtivacao, false, false);
    coluna("ATIVA_ENTRADA", tr("Ent"), 40, BandaAtivacao, true);
    coluna("ATIVA_SAIDA", tr("Saí"), 40, BandaAtivacao, true);
    coluna("SITUACAO_TABELA_PCP", tr("Situação"), 100, BandaAtivacao);
    coluna("TURNO1", tr("1o."), 34, BandaTurno, true);
    coluna("TURNO2", tr("2o."), 34, BandaTurno, true);
    coluna("TURNO3", tr("3o."), 34, BandaTurno, true);
    coluna("TURNO4", tr("4o."), 34, BandaTurno, true);
    coluna("DESC_POSSUI_INSUMOS", tr("Insumos"), 60, BandaControleProducao);
    coluna("SITUACAO_ENCERRADO", tr("Encerrada"), 70, BandaControleProducao, true);
    coluna("SITUACAO_INSUMOS", tr("Insumos"), 60, BandaControleProducao, true);
    coluna("SITUACAO_FECHAMENTO", tr("Fechada"), 60, BandaControleProducao, true);
    // These two start hidden and belong to no band. The row colours do not depend on them, as the
    // style below reads the same fields straight from MainTable.
    coluna("LIBERADO", QString(), 40, -1, false, false);
    coluna("TABELA_MAE", QString(), 40, -1, false, false);
    // Mother rows orange, orders not released grey, the current row white on
    // dark blue.
    m->setRowStyle([this](const CellContext& c, CellStyle& s) {
        // The early return keeps the current row's white text from being replaced. Among the other
        // rows the mother test comes first, so a mother is orange even when its LIBERADO is 0.
        if (c.current) {
            s.foreground = QColor(Qt::white);
            s.background = QColor(0, 0, 128);
            return;
        }
        if (MainTable->valueAt(c.row, QStringLiteral("TABELA_MAE")).toLongLong() != 0)
            s.foreground = QColor(255, 128, 0);
        else if (MainTable->valueAt(c.row, QStringLiteral("LIBERADO")).toLongLong() == 0)
            s.foreground = QColor(128, 128, 128);
    });
    cxGrid2 = new DataGridView(TabIndustrializados);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    li->addWidget(cxGrid2, 1);
    PageControl1->addTab(TabIndustrializados, tr("Industrializados"));

    // Production for customer orders (U_ProgramacaoOrdemProducao_encomenda).
    TabProducaoEncomenda = new QWidget;
    TabProducaoEncomenda->setObjectName(QStringLiteral("TabProducaoEncomenda"));
    PageControl1->addTab(TabProducaoEncomenda, tr("Produção por encomenda"));
    criaAbaProducaoEncomenda();
}

// ---------------------------------------------------------------- helpers

QVariant TF_ProgramacaoOrdemProducao::linhaAtual(const QString& campo) const {
    // With the query closed or empty the answer is an empty QVariant, which callers then convert
    // to 0 or an empty string. Code that asks for a flag of the line therefore reads it as
    // switched off when there is no line.
    if (!Q_Empresa->active() || Q_Empresa->isEmpty()) return QVariant();
    return Q_Empresa->value(campo);
}

// This one test decides between the banded grid and the planner, which dates are bound to the
// query and which buttons are shown.
bool TF_ProgramacaoOrdemProducao::linhaIndustrializada() const {
    return data::ehCodigo(linhaAtual(QStringLiteral("TIPO_PROCESSO")).toString(), data::TipoProcesso::Industrializado);
}

// Asks for the form through existente(), which may give null, so the question can be put before
// the form has been used at all.
bool TF_ProgramacaoOrdemProducao::formularioOrdemVisivel() const {
    const TF_ProgramacaoOrdemProducaoDetalhe* form = F_ProgramacaoOrdemProducaoDetalhe.existente();
    return form && form->isVisible();
}

// Hiding the tab in front makes the page control move to another one and emit currentChanged. The
// counter tells PageControl1Change that code did this and not the user; being a counter, it also
// stands nested calls.
void TF_ProgramacaoOrdemProducao::mostraAba(QWidget* aba, bool visivel) {
    ++mudandoAba_;
    PageControl1->setTabVisible(PageControl1->indexOf(aba), visivel);
    --mudandoAba_;
}

// Needs the same guard as mostraAba: without it, bringing a tab to the front would enter
// PageControl1Change, which may start a reload of its own.
void TF_ProgramacaoOrdemProducao::ativaAba(QWidget* aba) {
    ++mudandoAba_;
    PageControl1->setCurrentWidget(aba);
    --mudandoAba_;
}

QWidget* TF_ProgramacaoOrdemProducao::abaAtual() const { return PageControl1->currentWidget(); }

// Decides the kind of order to load, G when true and P otherwise. Visibility is asked as well, so
// that a generic tab hidden for this company does not count even if it is still the current page.
bool TF_ProgramacaoOrdemProducao::abaGenericaAtiva() const {
    return PageControl1->isTabVisible(PageControl1->indexOf(TabGenerica)) && abaAtual() == TabGenerica;
}

// Checks the button and not the permission itself, so whatever disables Altera also blocks the
// double click.
void TF_ProgramacaoOrdemProducao::executaAlteraSeHabilitado() {
    if (B_Altera->isEnabled()) guarded([this] { B_AlteraClick(); });
}

void TF_ProgramacaoOrdemProducao::preencheLinhas() {
    // Clearing and filling the combo changes its index. Without the blocker
    // DBLookupComboBox1Change would run in the middle of the filling, move Q_Empresa and reload
    // the list.
    const QSignalBlocker bloqueio(DBLookupComboBox1);
    DBLookupComboBox1->clear();
    const int descricao = indiceCampo(*Q_Empresa, "DESCRICAO");
    // Item i is record i, both counted from 0. DBLookupComboBox1Change relies on this when it
    // passes the combo's index to setRecNo, so no record may be skipped or sorted differently
    // here.
    for (int r = 0; r < Q_Empresa->recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Empresa->valueAt(r, descricao).toString());
    DBLookupComboBox1->setCurrentIndex(Q_Empresa->isEmpty() ? -1 : Q_Empresa->recNo());
}

// Q_Empresa must already stand on the wanted line, because its company is the parameter. The value
// bound here is also what DBLookupComboBox1Change later compares to see whether the company has
// changed.
void TF_ProgramacaoOrdemProducao::abreParametros() {
    Q_Parametros->close();
    Q_Parametros->setParam(QStringLiteral("CODIGO_EMPRESA"), linhaAtual(QStringLiteral("CODIGO_EMPRESA")));
    Q_Parametros->open();
}

// ---------------------------------------------------------------- show

void TF_ProgramacaoOrdemProducao::FormShow() {
    // The steps depend on each other: the line has to be current before its company's parameters
    // can be read, the parameters decide whether there is a generic tab, and the date fields must
    // be filled before recarrega passes them to the query.
    TF_EntryGrid5::FormShow();
    Q_Empresa->close();
    Q_Empresa->open();
    estoqueOnLine = LeConfiguracao(QStringLiteral("estoque_on_line")).toLongLong() == 1;
    Q_Empresa->first();
    preencheLinhas();
    abreParametros();
    Q_Funcionario->close();
    Q_Funcionario->open();

    const bool usaGenerica = Q_Parametros->value(QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA")).toLongLong() == 1;
    mostraAba(TabGenerica, usaGenerica);
    // Only a valid starting point. The recarrega(true) further down brings the line's own view to
    // the front before it loads anything.
    ativaAba(usaGenerica ? TabGenerica : TabProgramada);

    // The day is taken from DataHoraServidor, as for new orders, so the period shown and the
    // programming dates rest on the same clock.
    const QDate hoje = DataHoraServidor().date();
    cxDatePeriodo->setDate(hoje);
    edtDataInicio->setDate(hoje);
    edtDataFinal->setDate(hoje);
    // recarrega binds the period only for an industrialised line. Binding it here as well keeps
    // the two parameters from staying null when the window opens on a planner line.
    MainTable->setParam(QStringLiteral("DATA_INICIO"), edtDataInicio->date());
    MainTable->setParam(QStringLiteral("DATA_FINAL"), edtDataFinal->date());

    // The window opens on the line's own view (the planner, or the
    // industrialised grid); the generic tab stays one click away.
    recarrega(true);
    setarCaptionBotaoFechar(b_fechar);
    MainTable->setParam(QStringLiteral("DATA_INICIO"), edtDataInicio->date());
    MainTable->setParam(QStringLiteral("DATA_FINAL"), edtDataFinal->date());

    if (!linhaIndustrializada()) b_fechar->hide();
    SpeedButton1->setVisible(LeConfiguracao(QStringLiteral("GERAR_CONSUMO_TEORICO")).toLongLong() == 1);
    // Uses isVisibleTo and not isVisible because the window may not be on screen yet at this
    // point; isVisible would then be false for a button that is going to show, and it would stay
    // disabled.
    SpeedButton1->setEnabled(SpeedButton1->isVisibleTo(this) && !NO_Update);
    AjustaQntdTurnos();
    AceitaMotivo = false;
    // A user who may not change orders cannot move them on the planner.
    DBPlanner2->setMovimentoPermitido(!NO_Update);
    btnReenviarIntegracoes->setVisible(
        webhooks::ReenvioIntegracoes(db::Database::alias(QStringLiteral("Data_Base"))).AlgumRecursoConfigurado());
    btnReenviarIntegracoes->setEnabled(!NO_Update);
    OrganizaBarraFerramentas(ToolBar1);
}

void TF_ProgramacaoOrdemProducao::btnReenviarIntegracoesClick() {
    TF_ReenvioIntegracoes reenvio(this);
    Messages::exec(&reenvio);
}

// ---------------------------------------------------------------- reload

void TF_ProgramacaoOrdemProducao::B_LocalizaClick() { recarrega(false); }

namespace {
// Closes the sheet's queries when the scope ends, also after a failure.
struct FechaFicha {
    FichaOrdemProducao& ficha;
    ~FechaFicha() {
        // A destructor does not let exceptions out: one escaping here would end the program, above
        // all while another error is already unwinding. A failure to close the queries is
        // therefore dropped.
        try {
            ficha.fecha();
        } catch (...) {
        }
    }
};
}  // namespace

void TF_ProgramacaoOrdemProducao::B_PrintClick() {
    TF_EntryGrid5::B_PrintClick();  // this list sets no listing grid: nothing is listed
    if (!MainTable->active() || MainTable->isEmpty()) return;
    ppReport1->fecha();
    // Stands before abre so that a failure halfway through opening still closes the queries. The
    // preview is created after it and so is destroyed before it, while the sheet's data is still
    // open.
    FechaFicha fecha{*ppReport1};
    ppReport1->abre(MainTable->value(QStringLiteral("ID_TABELA_PCP")));
    TF_Preview preview(this);
    preview.Execute(*ppReport1);
}

// Answers with text and not with an exception: an empty string means that the PDF was written,
// anything else is the message to show. Errors derived from std::exception, also those from
// opening the queries, are turned into their text.
QString TF_ProgramacaoOrdemProducao::salvaFichaOrdemPdf(qlonglong idTabelaPcp, const QString& arquivo) {
    try {
        ppReport1->fecha();
        FechaFicha fecha{*ppReport1};
        ppReport1->abre(idTabelaPcp);
        // only the orders of the user's lines, as the list offers them
        const bool daLinhaDoUsuario =
            ppReport1->ordemEncontrada() && Q_Empresa->active() &&
            Q_Empresa->findRow(QStringLiteral("ID_LINHA_PRODUCAO"),
                               {ppReport1->Q_Relatorio->valueAt(0, QStringLiteral("ID_LINHA_PRODUCAO"))}) >= 0;
        // An unknown number and an order of a line outside Q_Empresa get the same answer. The test
        // above asks ordemEncontrada() first because reading row 0 needs a row to be there.
        if (!daLinhaDoUsuario) return tr("Ordem de produção %1 não encontrada.").arg(idTabelaPcp);
        QString motivo;
        if (!ppReport1->savePdf(arquivo, &motivo))
            return tr("Não foi possível gravar o arquivo \"%1\".").arg(arquivo) + u' ' + motivo;
        return QString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// Rebuilds the screen from the current line, the radio buttons, the tab in front and the date
// fields. With ativaVisaoDaLinha the line's own view comes to the front before loading; without it
// a generic view in front is kept. Whatever reads MainTable has to follow the open, and the grids
// are connected last, once the tab in front is settled.
void TF_ProgramacaoOrdemProducao::recarrega(bool ativaVisaoDaLinha) {
    TF_EntryGrid5::B_LocalizaClick();
    {
        // Holds until the end of this block, also when the open fails, so that PageControl1Change
        // and the planner's selection handler do nothing in between.
        FlagScope abrindo(abrindoQuery);
        // Must come before the kind of order is worked out below. With the generic tab still in
        // front, TIPO would become G and the window would open on generic orders.
        if (ativaVisaoDaLinha) ativaAba(linhaIndustrializada() ? TabIndustrializados : TabProgramada);
        MainTable->close();
        if (rbAtiva->isChecked())
            MainTable->setParam(QStringLiteral("SITUACAO"), data::codigo(data::SituacaoOrdem::Ativa));
        else if (rbConcluida->isChecked())
            MainTable->setParam(QStringLiteral("SITUACAO"), data::codigo(data::SituacaoOrdem::Concluida));
        else if (rbPausa->isChecked())
            MainTable->setParam(QStringLiteral("SITUACAO"), data::codigo(data::SituacaoOrdem::Pausa));
        // Remembered so that PageControl1Change can tell whether the rows loaded suit the tab
        // clicked. With G loaded, a click on the planner needs P and reloads; with P loaded, the
        // tab for customer orders also needs P and keeps the rows.
        tipoCarregado_ = abaGenericaAtiva() ? QStringLiteral("G") : QStringLiteral("P");
        MainTable->setParam(QStringLiteral("TIPO"), tipoCarregado_);
        const bool industrial = linhaIndustrializada();
        // Only the dates of the line's own view are bound; the others keep their last value.
        if (!industrial) {
            MainTable->setParam(QStringLiteral("DATA_BASE"), cxDatePeriodo->date());
        } else {
            MainTable->setParam(QStringLiteral("DATA_INICIO"), edtDataInicio->date());
            MainTable->setParam(QStringLiteral("DATA_FINAL"), edtDataFinal->date());
        }
        MainTable->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")));
        MainTable->open();

        ReposicionarCalendario();
        atualizaCargas();
        // Has to follow the open, because the caption depends on the order that is current now.
        setarCaptionBotaoFechar(b_fechar);
        mostraAba(TabProducaoEncomenda, linhaAtual(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA")).toLongLong() == 1);

        // A reload asked for from the generic view keeps it in front: its
        // orders have no programming date and are listed nowhere else.
        const bool manterGenerica = tipoCarregado_ == QLatin1String("G");
        // In both branches the wanted tab is shown and brought to the front before the other is
        // hidden, so the page being hidden is not the one in front. Hiding it first would make the
        // page control choose a page by itself.
        if (!industrial) {
            mostraAba(TabProgramada, true);
            if (!manterGenerica) ativaAba(TabProgramada);
            mostraAba(TabIndustrializados, false);
            B_Encerrar->hide();
            B_Insumos->hide();
            b_fechar->hide();
            DBPlanner2->setAtivo(true);
        } else {
            mostraAba(TabIndustrializados, true);
            if (!manterGenerica) ativaAba(TabIndustrializados);
            mostraAba(TabProgramada, false);
            B_Encerrar->show();
            B_Insumos->show();
            b_fechar->show();
            // Changes the model only; the applyColumns call below brings the view into line with
            // it.
            cxGrid2DBBandedTableView1->setBandVisible(
                BandaTurno, linhaAtual(QStringLiteral("UTILIZA_TURNO_PRODUCAO")).toLongLong() == 1);
            DBPlanner2->setAtivo(false);
            cxGrid2->applyColumns();
            // Leaves the current row in Edit, which also runs DS_MainTableStateChange and so locks
            // the line in an order form that already exists. An empty list, or one that cannot be
            // modified, is left as it is.
            if (!MainTable->isEmpty() && MainTable->canModify()) MainTable->edit();
            // A mother row takes none of these commands. For an order, B_Insumos depends on the
            // row alone, while the other three also need the right to change orders;
            // MainTableAfterScroll applies the same rule on later rows.
            const bool naoMae = MainTable->value(QStringLiteral("TABELA_MAE")).toLongLong() == 0;
            B_Insumos->setEnabled(naoMae);
            B_Encerrar->setEnabled(naoMae && !NO_Update);
            b_fechar->setEnabled(naoMae && !NO_Update);
            btnLiberarOP->setEnabled(naoMae && !NO_Update);
        }
        // Goes by the tab in front and not by the kind of line, since an industrialised line may
        // have been reloaded with the generic tab kept in front.
        btnLiberarOP->setVisible(abaAtual() == TabIndustrializados);
    }
    habilitaPlanejamento();
    // Comes after all tab changes above, because it looks at the tab in front to choose the grid
    // that follows MainTable.
    ligaGrades();
    OrganizaBarraFerramentas(ToolBar1);
}

void TF_ProgramacaoOrdemProducao::ligaGrades() {
    // Only the grid in front follows MainTable: a grid behind another tab
    // would move the current row too (and post it) on its own.
    DatasetModel* generica = abaAtual() == TabGenerica ? cxGrid1DBTableView1 : nullptr;
    DatasetModel* industrial = abaAtual() == TabIndustrializados ? cxGrid2DBBandedTableView1 : nullptr;
    // A view is touched only when its model really changes. A null model detaches the grid that is
    // behind another tab.
    if (cxGrid1->datasetModel() != generica) cxGrid1->setDatasetModel(generica);
    if (cxGrid2->datasetModel() != industrial) cxGrid2->setDatasetModel(industrial);
}

void TF_ProgramacaoOrdemProducao::DBLookupComboBox1Change(int index) {
    // QComboBox reports -1 when nothing is selected, and an index past the records has no line to
    // go to. Both leave the current line and the list as they are.
    if (index < 0 || !Q_Empresa->active() || index >= Q_Empresa->recordCount()) return;
    // The company that the open parameters belong to, as abreParametros bound it. Going from one
    // line of company 1 to another of company 1 keeps the parameters; going to a line of company 2
    // reopens them and checks again whether there is a generic tab.
    const QVariant empresaAnterior = Q_Parametros->params().value(QStringLiteral("CODIGO_EMPRESA"));
    Q_Empresa->setRecNo(index);
    // Lines of another company answer to that company's parameters.
    if (linhaAtual(QStringLiteral("CODIGO_EMPRESA")).toLongLong() != empresaAnterior.toLongLong()) {
        abreParametros();
        const bool usaGenerica = Q_Parametros->value(QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA")).toLongLong() == 1;
        // If this hides the tab in front, the page changes without PageControl1Change acting on
        // it. The reload below then works out the kind of order from the tab that is left.
        mostraAba(TabGenerica, usaGenerica);
    }
    B_LocalizaClick();
}

void TF_ProgramacaoOrdemProducao::PageControl1Change() {
    // Tab changes made by code need nothing from here: the button, the grids and the toolbar are
    // seen to at the end of recarrega.
    if (mudandoAba_ > 0 || abrindoQuery) return;
    // Generic and programmed orders are different rows: switching between
    // their views reloads.
    const QString tipo = abaGenericaAtiva() ? QStringLiteral("G") : QStringLiteral("P");
    if (MainTable->active() && tipo != tipoCarregado_) {
        B_LocalizaClick();
        // Nothing is left to do after a reload, as recarrega has already set the release button,
        // connected the grid in front and arranged the toolbar.
        return;
    }
    btnLiberarOP->setVisible(abaAtual() == TabIndustrializados);
    if (abaAtual() == TabProducaoEncomenda) TabProducaoEncomendaShow();
    ligaGrades();
    OrganizaBarraFerramentas(ToolBar1);
}

// ---------------------------------------------------------------- dataset events

void TF_ProgramacaoOrdemProducao::MainTableAfterOpen() {
    // The formats are given again at every open. Columns that the query does not bring are passed
    // over.
    if (Field* f = MainTable->findField(QStringLiteral("quantidade"))) f->setDisplayFormat(QStringLiteral(",0"));
    for (const char* nome : {"peso_medio", "peso_total", "peso_liquido"})
        if (Field* f = MainTable->findField(QString::fromLatin1(nome))) f->setDisplayFormat(QStringLiteral(",0.000"));
    // Positions belong to the result set just opened, so they are taken again each time; the
    // planner reads its cards through them.
    indices_.mae = indiceCampo(*MainTable, "TABELA_MAE");
    indices_.liberado = indiceCampo(*MainTable, "LIBERADO");
    indices_.processado = indiceCampo(*MainTable, "PROCESSADO");
    indices_.dataFechamento = indiceCampo(*MainTable, "DATA_FECHAMENTO");
    indices_.usuarioFechamento = indiceCampo(*MainTable, "USUARIO_FECHAMENTO");
    indices_.situacao = indiceCampo(*MainTable, "SITUACAO");
    // A reopened list starts with no selected orders. With opsSelecionadas empty,
    // MainTableAfterScroll goes back to taking the release caption from the current row.
    opsSelecionadas = QList<double>();
    legendasSelecionadas = QStringList();
}

void TF_ProgramacaoOrdemProducao::MainTableAfterScroll() {
    // While orders are selected the caption belongs to the selection, and moving to another row
    // leaves it alone.
    if (opsSelecionadas.isEmpty())
        btnLiberarOP->setText(textoLiberar(MainTable->value(QStringLiteral("LIBERADO")).toLongLong() != 0));
    const bool naoMae = MainTable->value(QStringLiteral("TABELA_MAE")).toLongLong() == 0;
    // The order of the two loops matters, as the second narrows what the first has set. On a
    // normal order with NO_Update on, the first enables all six buttons and the second switches
    // the last three off again, so copying and printing stay possible.
    for (QToolButton* b : {b_copiar, B_Print, B_Insumos, B_Encerrar, b_fechar, btnLiberarOP}) b->setEnabled(naoMae);
    // releasing, ending and closing change orders
    for (QToolButton* b : {B_Encerrar, b_fechar, btnLiberarOP}) b->setEnabled(naoMae && !NO_Update);
}

// Fills in a new order before the user sees it. The number, the line, the programming date and the
// priority must be in the row before campo_resource is worked out at the end, since posicaoNoDia
// is given all four.
void TF_ProgramacaoOrdemProducao::MainTableAfterInsert() {
    db::Connection& con = MainTable->connection();
    // Read once, so that the programming date and the opening time come from the same moment. Two
    // readings around midnight could fall on different days.
    const QDateTime agora = DataHoraServidor();
    const QVariant linha = linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO"));
    MainTable->setValue(QStringLiteral("id_tabela_pcp"),
                        static_cast<long long>(ProximoSequencial(QString::fromLatin1(data::sequencias::TabelaPcp))));
    MainTable->setValue(QStringLiteral("codigo_empresa"), linhaAtual(QStringLiteral("CODIGO_EMPRESA")));
    MainTable->setValue(QStringLiteral("id_linha_producao"), linha);
    MainTable->setValue(QStringLiteral("situacao"), data::codigo(data::SituacaoOrdem::Ativa));
    // Keeps the day and drops the time: an order created at 16:40 is programmed for 00:00 of that
    // day.
    MainTable->setValue(QStringLiteral("DATA_PROGRAMACAO"), QDateTime(agora.date(), QTime(0, 0)));
    MainTable->setValue(QStringLiteral("operacao"), data::codigo(data::OperacaoOrdem::Producao));
    MainTable->setValue(QStringLiteral("LIBERADO"), 0);
    MainTable->setValue(QStringLiteral("origem"), data::codigo(data::OrigemOrdem::Producao));
    // Without a parameter row for the company the field is left null and not set to 0.
    MainTable->setValue(QStringLiteral("finaliza_ordem_automatico"),
                        Q_Parametros->active() && !Q_Parametros->isEmpty()
                            ? Q_Parametros->value(QStringLiteral("FINALIZA_ORDEM_AUTOMATICO"))
                            : QVariant());
    MainTable->setValue(QStringLiteral("quantidade"), 0);
    MainTable->setValue(QStringLiteral("data_abertura"), agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    for (const char* turno : {"turno1", "turno2", "turno3", "turno4"})
        MainTable->setValue(QString::fromLatin1(turno), 0);
    MainTable->setValue(QStringLiteral("TABELA_MAE"), 0);

    const db::Result prioridade = con.exec(QString::fromUtf8(cabecalho_ordem_sql::ProximaPrioridade),
                                           {{QStringLiteral("id_linha_producao"), linha}});
    // One more than the value the query returns for this line. With 7 the new order gets 8; a null
    // converts to 0, so the first priority is 1.
    MainTable->setValue(QStringLiteral("PRIORIDADE"), prioridade.value(0, 0).toLongLong() + 1);

    MainTable->setValue(QStringLiteral("campo_resource"),
                        cabecalho_ordem::posicaoNoDia(con, linha, MainTable->value(QStringLiteral("DATA_PROGRAMACAO")),
                                                      MainTable->value(QStringLiteral("PRIORIDADE")),
                                                      MainTable->value(QStringLiteral("id_tabela_pcp"))));

    // The operation can be chosen only between the insert and the post; MainTableAfterPost takes
    // the choice away again.
    if (formularioOrdemVisivel()) F_ProgramacaoOrdemProducaoDetalhe->permiteEscolherOperacao(true);
}

// Copies the row into a plain structure, lets regrasGravacao judge it and writes back the values
// it returns. The rules receive the connection and the copy but not the dataset, so a field they
// need has to be added to this copy first.
void TF_ProgramacaoOrdemProducao::MainTableBeforePost() {
    Dataset& t = *MainTable;
    Field& familia = t.field(QStringLiteral("codigo_familia"));
    Field& lote = t.field(QStringLiteral("LOTE_ABATE_ETIQUETA"));
    cabecalho_ordem::Gravacao g;
    g.inserindo = t.state() == DatasetState::Insert;
    g.editando = t.state() == DatasetState::Edit;
    g.formularioVisivel = formularioOrdemVisivel();
    // Also false while the parameters are closed or empty, so the rules then treat the company as
    // one without generic orders.
    g.usaOrdemGenerica = Q_Parametros->active() && !Q_Parametros->isEmpty() &&
                         Q_Parametros->value(QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA")).toLongLong() == 1;
    // A null field is passed as an empty QVariant, which keeps no value apart from 0 or empty
    // text. The old value goes along so that the rules can compare it with the new one; the label
    // lot below is handled the same way.
    g.codigoFamilia = familia.isNull() ? QVariant() : familia.value();
    g.codigoFamiliaAnterior = familia.oldValue();
    g.tipoProcesso = t.value(QStringLiteral("TIPO_PROCESSO")).toString();
    g.idLinhaProducao = t.value(QStringLiteral("id_linha_producao"));
    g.situacao = t.value(QStringLiteral("situacao")).toString();
    g.dataProgramacao = t.field(QStringLiteral("data_programacao")).isNull() ? QVariant()
                                                                             : t.value(QStringLiteral("data_programacao"));
    g.idTabelaPcp = t.value(QStringLiteral("id_tabela_pcp"));
    g.prioridade = t.field(QStringLiteral("PRIORIDADE")).isNull() ? QVariant() : t.value(QStringLiteral("PRIORIDADE"));
    g.numero = t.field(QStringLiteral("id_tabela_pcp")).asString();
    g.descricao = t.value(QStringLiteral("descricao")).toString();
    g.loteAbateEtiqueta = lote.isNull() ? QVariant() : lote.value();
    g.loteAbateEtiquetaAnterior = lote.oldValue();
    g.codigoEntidadeTerceira = t.value(QStringLiteral("CODIGO_ENTIDADE_TERC"));
    g.situacaoTabelaPcp = t.value(QStringLiteral("SITUACAO_TABELA_PCP")).toString();
    g.idRecepcaoProduto =
        t.field(QStringLiteral("id_recepcao_produto")).isNull() ? QVariant() : t.value(QStringLiteral("id_recepcao_produto"));

    // The form gets the status as it stood when the post began, since the values written below may
    // include a new one. A form that does not exist is not created for this.
    if (auto* form = F_ProgramacaoOrdemProducaoDetalhe.existente()) form->registraSituacaoAtual(g.situacao);
    const cabecalho_ordem::Resultado r = cabecalho_ordem::regrasGravacao(t.connection(), g);
    // Written before the refusal is looked at, so after a refused save the row being edited holds
    // these values too.
    for (const auto& [campo, valor] : r.valores) t.setValue(campo, valor);
    if (!r.recusado()) return;
    if (r.aviso == cabecalho_ordem::Aviso::Advertencia)
        Messages::warning(r.recusa, r.titulo);
    else
        Messages::error(r.recusa, r.titulo);
    // Throwing from the before-post event is what keeps the row from being written. EAbort is used
    // because the user has already had the message.
    throw EAbort();
}

void TF_ProgramacaoOrdemProducao::MainTableAfterPost() {
    if (formularioOrdemVisivel()) F_ProgramacaoOrdemProducaoDetalhe->permiteEscolherOperacao(false);
}

void TF_ProgramacaoOrdemProducao::DS_MainTableStateChange() {
    // The line of an order cannot change while it is being edited.
    if (auto* form = F_ProgramacaoOrdemProducaoDetalhe.existente())
        form->travaLinha(MainTable->state() == DatasetState::Edit);
}

// Runs on the connection of Q_TabelaMae, the same one on which B_ExcluiClick opens its
// transaction. The change to the mother's orders and the deletion of the mother therefore stand or
// fall together.
void TF_ProgramacaoOrdemProducao::Q_TabelaMaeBeforeDelete() {
    Q_TabelaMae->connection().exec(
        QString::fromUtf8(lista_ordens_sql::LiberaOrdensDaMae),
        {{QStringLiteral("ID_TABELA_PCP_MAE"), Q_TabelaMae->value(QStringLiteral("ID_TABELA_PCP_MAE"))}});
}

void TF_ProgramacaoOrdemProducao::Q_TabelaMaeAfterInsert() {
    // The mother takes the current line (on an empty list there is no row
    // to take it from).
    Dataset& m = *Q_TabelaMae;
    m.setValue(QStringLiteral("ID_TABELA_PCP_MAE"),
               static_cast<long long>(ProximoSequencial(QString::fromLatin1(data::sequencias::TabelaPcpMae))));
    m.setValue(QStringLiteral("ID_LINHA_PRODUCAO"), linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO")));
    m.setValue(QStringLiteral("DESCRICAO_LINHA"), linhaAtual(QStringLiteral("DESCRICAO")));
    m.setValue(QStringLiteral("CODIGO_EMPRESA"), linhaAtual(QStringLiteral("CODIGO_EMPRESA")));
    m.setValue(QStringLiteral("TIPO_PROCESSO"), linhaAtual(QStringLiteral("TIPO_PROCESSO")));
    m.setValue(QStringLiteral("DATA_CRIACAO"), DataHoraServidor());
    m.setValue(QStringLiteral("USUARIO_CRIACAO"), UsuarioBanco());
    m.setValue(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"), linhaAtual(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")));
}

// ---------------------------------------------------------------- commands

void TF_ProgramacaoOrdemProducao::b_copiarClick() {
    const bool programadas = abaAtual() == TabProgramada;
    // On the planner the order to copy is the selected card, which need not be the current record,
    // so the row number is replaced there. The description and the other values below are read by
    // this number.
    int linha = MainTable->isEmpty() ? -1 : MainTable->recNo();
    if (programadas) {
        linha = DBPlanner2->linhaSelecionada();
        // No selected card, or a row number beyond the list, stops the command with a message. On
        // the planner an empty list ends here as well; on the other tabs it is the next test that
        // returns, without a message, before a row number of -1 could be used.
        if (linha < 0 || linha >= MainTable->recordCount()) {
            Messages::error(tr("Atenção! ") + QStringLiteral("\n\n") + tr("Selecione uma OP Válida..."));
            throw EAbort();
        }
    }
    if (!MainTable->active() || MainTable->isEmpty()) return;

    TF_ProgramacaoOrdemProducaoCopiar dialogo(this);
    if (abaAtual() == TabIndustrializados) {
        dialogo.setCopiaMultipla(true);
        // The list is emptied first, so that orders put there by an earlier copy do not join this
        // one. Clearing and inserting must use the same number.
        LimpaClausulaIn(11);
        // The numbers are kept as doubles, which hold whole numbers exactly up to 2 to the 53rd,
        // so the cast gives the order number back unchanged.
        for (double op : opsSelecionadas) InsereClausulaIn(11, static_cast<long long>(op));
    } else {
        dialogo.EdOrdemOrigem->setText(MainTable->field(QStringLiteral("ID_TABELA_PCP")).asString());
        if (programadas)
            dialogo.EdOrdemOrigem->setText(MainTable->valueAt(linha, QStringLiteral("ID_TABELA_PCP")).toString());
    }
    dialogo.lbDescricaoOrdem->setText(MainTable->valueAt(linha, QStringLiteral("DESCRICAO")).toString());
    // The dialog receives its settings through these fields, and all of them are filled before its
    // FormShow is called below.
    dialogo.linhaLista = linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO"));
    dialogo.dataProducaoIgualLista =
        MainTable->valueAt(linha, QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM")).toLongLong() == 1;
    dialogo.estoqueOnLine = estoqueOnLine;
    // Without a parameter row the limit of days is passed as null, which is not the same as a
    // limit of 0, and generic orders count as not used.
    const bool temParametros = Q_Parametros->active() && !Q_Parametros->isEmpty();
    dialogo.diasLimiteRetroativa =
        temParametros ? Q_Parametros->value(QStringLiteral("DIAS_LIMITE_PROD_RETROATIVA")) : QVariant();
    dialogo.usaOrdemGenerica =
        temParametros && Q_Parametros->value(QStringLiteral("USA_ORDEM_PRODUCAO_GENERICA")).toLongLong() == 1;
    dialogo.FormShow();
    if (Messages::exec(&dialogo) == QDialog::Accepted) B_LocalizaClick();
}

void TF_ProgramacaoOrdemProducao::btnOPMaeClick() {
    try {
        Q_TabelaMae->close();
        // Opened with number 0 only to have an open dataset into which NovoRegistro can insert;
        // the real number comes from Q_TabelaMaeAfterInsert.
        Q_TabelaMae->setParam(QStringLiteral("ID_TABELA_PCP_MAE"), 0);
        Q_TabelaMae->open();
        // The new mother takes the kind of the current row. On an empty list there is no row to
        // ask, so the kind last loaded, G or P, is used.
        F_ProgramacaoOrdemProducaoDetalheMae->tipo = MainTable->active() && !MainTable->isEmpty()
                                                         ? MainTable->value(QStringLiteral("TIPO")).toString()
                                                         : tipoCarregado_;
        F_ProgramacaoOrdemProducaoDetalheMae->NovoRegistro(*Q_TabelaMae);
    } catch (...) {
        // The list is reloaded even after a failure. The reload runs inside guarded so that an
        // error of its own does not take the place of the one passed on by the throw below.
        guarded([this] { B_LocalizaClick(); });
        throw;
    }
    // Reloading refreshes the planner and the industrialised grid.
    B_LocalizaClick();
}

void TF_ProgramacaoOrdemProducao::B_NovoClick() {
    F_ProgramacaoOrdemProducaoDetalhe->NovoRegistro(*MainTable);
    B_LocalizaClick();  // reloads the list, the planner and the grid
}

void TF_ProgramacaoOrdemProducao::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    try {
        // A mother row carries the mother's own number in ID_TABELA_PCP. A row with ID_TABELA_PCP
        // 35 and TABELA_MAE 1 therefore opens mother 35 through Q_TabelaMae, while the same number
        // with TABELA_MAE 0 is order 35 and is edited in MainTable itself.
        if (MainTable->value(QStringLiteral("TABELA_MAE")).toLongLong() > 0) {
            Q_TabelaMae->close();
            Q_TabelaMae->setParam(QStringLiteral("ID_TABELA_PCP_MAE"),
                                  MainTable->value(QStringLiteral("ID_TABELA_PCP")));
            Q_TabelaMae->open();
            F_ProgramacaoOrdemProducaoDetalheMae->tipo = MainTable->value(QStringLiteral("TIPO")).toString();
            F_ProgramacaoOrdemProducaoDetalheMae->AlteraRegistro(*Q_TabelaMae);
        } else {
            F_ProgramacaoOrdemProducaoDetalhe->AlteraRegistro(*MainTable);
        }
    } catch (...) {
        guarded([this] { B_LocalizaClick(); });
        throw;
    }
    // Reached whether the form saved or was given up, so the list, the planner and the caption of
    // the close button always start again from the stored data.
    B_LocalizaClick();
}

void TF_ProgramacaoOrdemProducao::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    if (MainTable->isEmpty()) return;
    if (MainTable->value(QStringLiteral("TABELA_MAE")).toLongLong() > 0) {
        const QString numero = MainTable->field(QStringLiteral("ID_TABELA_PCP")).asString();
        if (Messages::question(tr("Deseja excluir a OP Mãe ") + numero + u'?', MsgButtons::YesNo) != MsgResult::Yes)
            return;
        Q_TabelaMae->close();
        Q_TabelaMae->setParam(QStringLiteral("ID_TABELA_PCP_MAE"), MainTable->value(QStringLiteral("ID_TABELA_PCP")));
        Q_TabelaMae->open();
        // Finds nothing when the mother has been removed since the list was loaded; then there is
        // only the reload to do.
        if (!Q_TabelaMae->isEmpty()) {
            // The error is kept and thrown again only after the transaction scope has ended. The
            // uncommitted transaction is thus closed before cancelUpdates touches the dataset and
            // before a message can hold the screen.
            std::exception_ptr falha;
            {
                db::TransactionScope scope(Q_TabelaMae->connection());
                try {
                    // Fires Q_TabelaMaeBeforeDelete, whose statement must run inside this
                    // transaction. The deletion itself reaches the database with applyUpdates.
                    Q_TabelaMae->deleteRecord();
                    Q_TabelaMae->applyUpdates();
                    scope.commit();
                } catch (...) {
                    falha = std::current_exception();
                }
            }
            if (falha) {
                Q_TabelaMae->cancelUpdates();
                std::rethrow_exception(falha);
            }
            // Comes only after the database has committed. Dropping the pending changes earlier
            // would leave nothing for cancelUpdates to undo if the commit failed.
            Q_TabelaMae->commitUpdates();
        }
        B_LocalizaClick();
    } else {
        // A normal order is deleted through the order form and on MainTable itself, so this branch
        // does not reload the list.
        F_ProgramacaoOrdemProducaoDetalhe->ExcluiRegistro(*MainTable, true, MsgResult::No);
    }
    // The planner draws from MainTable and is repainted here because the branch for normal orders
    // ends without a reload.
    DBPlanner2->viewport()->update();
}

// DBPlanner2ItemMove and the rest of the week planning: U_ProgramacaoOrdemProducao_plano.cpp

// ---------------------------------------------------------------- captions, planner, shifts

EstadoBotaoFechar TF_ProgramacaoOrdemProducao::setarCaptionBotaoFechar(QAbstractButton* botao) {
    const bool permiteParcial = linhaAtual(QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO")).toLongLong() == 1;
    // With no current order the state is worked out from a null number and from "not closed", so
    // no field is read from a row that is not there.
    const bool temOrdem = MainTable->active() && !MainTable->isEmpty();
    const EstadoBotaoFechar estado = estadoBotaoFecharDaOrdem(
        MainTable->connection(), permiteParcial, temOrdem ? MainTable->value(QStringLiteral("ID_TABELA_PCP")) : QVariant(),
        temOrdem && !MainTable->field(QStringLiteral("DATA_FECHAMENTO")).isNull());
    // A null button is allowed: the caller then gets the state and nothing is written. The state
    // is also stored as a property on the button, so it can be read later without comparing
    // captions.
    if (botao) {
        botao->setText(legendaBotaoFechar(estado));
        botao->setProperty("EstadoBotaoFechar", static_cast<int>(estado));
    }
    // Only the toolbar's own button updates the remembered state. Another button passed in gets
    // its caption and property, and estadoFechar_ stays as it was.
    if (botao == b_fechar) estadoFechar_ = estado;
    return estado;
}

void TF_ProgramacaoOrdemProducao::ReposicionarCalendario() {
    const QDate base = cxDatePeriodo->date();
    const db::Result r = MainTable->connection().exec(QString::fromUtf8(lista_ordens_sql::PosicaoCalendario),
                                                      {{QStringLiteral("DATA_BASE"), base}});
    // Without a row the planner keeps the period and the first column it had.
    if (r.rowCount() == 0) return;
    const int mes = static_cast<int>(r.value(0, QStringLiteral("mes")).toLongLong());
    const int ano = static_cast<int>(r.value(0, QStringLiteral("ano")).toLongLong());
    // The grid runs from the start worked out for the month to one month after the base date.
    // QDate stops at the end of a shorter month, so a base of 31 January ends on the last day of
    // February.
    DBPlanner2->setGrade(inicioDaGrade(mes, ano), base.addMonths(1));
    DBPlanner2->setPrimeiraColunaVisivel(
        primeiraColunaVisivel(static_cast<int>(r.value(0, QStringLiteral("dia_semana")).toLongLong()),
                              static_cast<int>(r.value(0, QStringLiteral("ultimo_dia")).toLongLong()),
                              static_cast<int>(r.value(0, QStringLiteral("dia")).toLongLong())));
}

void TF_ProgramacaoOrdemProducao::AjustaQntdTurnos() {
    DatasetModel* m = cxGrid2DBBandedTableView1;
    const QString turnos[] = {QStringLiteral("TURNO1"), QStringLiteral("TURNO2"), QStringLiteral("TURNO3"),
                              QStringLiteral("TURNO4")};
    // All four columns are hidden first and only the shifts found are shown again, so a shift no
    // longer returned by the query disappears. The band as a whole is switched separately, by
    // recarrega.
    for (const QString& t : turnos) m->setColumnVisible(m->columnOf(t), false);
    const db::Result r = MainTable->connection().exec(QString::fromUtf8(lista_ordens_sql::TurnosProducao));
    for (int i = 0; i < r.rowCount(); ++i) {
        const long long id = r.value(i, 0).toLongLong();
        // The id counts from 1 and the array from 0: id 3 shows turnos[2], which is TURNO3. Ids
        // outside 1 to 4 have no column and are passed over, which also keeps the index inside the
        // array.
        if (id >= 1 && id <= 4) m->setColumnVisible(m->columnOf(turnos[id - 1]), true);
    }
    cxGrid2->applyColumns();
}

// ---------------------------------------------------------------- input consumption

void TF_ProgramacaoOrdemProducao::B_InsumosClick() {
    if (!MainTable->active() || MainTable->isEmpty()) return;
    // The ticks serve only to refuse more than one order at a time. The order that is opened is
    // the current row, also when nothing is ticked.
    if (MainTable->findField(QStringLiteral("SELECIONADO"))) {
        int marcadas = 0;
        for (int r = 0; r < MainTable->recordCount(); ++r)
            if (MainTable->valueAt(r, QStringLiteral("SELECIONADO")).toInt() == 1) ++marcadas;
        if (marcadas > 1) {
            Messages::error(tr("Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!"));
            return;
        }
    }
    // Taken before the reload, which closes MainTable and loses the current row; the locate at the
    // end uses it to return to the same order. When AbreConsumoInsumosDaOrdem returns false the
    // list is not reloaded.
    const QVariant id = MainTable->value(QStringLiteral("ID_TABELA_PCP"));
    if (!AbreConsumoInsumosDaOrdem(id.toLongLong())) return;
    // the stored finalisation shows after the reload
    B_LocalizaClick();
    MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id);
}

}  // namespace pp
