/*
 * Builds and drives the dialog that edits one raw-material line of a production order, held in
 * MainTable, with the order header read from Cabecalho. The constructor creates the widgets and
 * wires their events, vincula ties them to the columns of MainTable, and FormShow decides on each
 * showing what is visible, enabled and preset. A code picked in a search is written into its field
 * and then goes through that field's exit handler, as a typed code does; the handler looks it up
 * and fills the description columns or refuses the code. Slaughter lots, terminals and permitted
 * origins are separate lists keyed by the order id and written to the database at once, so a line
 * still being edited is saved before rows are added to them, and the list is read again
 * afterwards.
 */
#include "entry/U_ProgramacaoOrdemProducaoDetalheMateria.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "data/codigos.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaMultiplaSelecao5.h"
#include "framework/data_bindings.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "order/rules/lote_ordem_rules.h"
#include "order/rules/materia_prima_rules.h"
#include "order/rules/materia_prima_sql.h"
#include "order/rules/processo_ordem_rules.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

// The SQL text is decoded as UTF-8 because the queries carry accented column aliases, such as
// "Código" and "Descrição" in the product search.
QString S(const char* sql) { return QString::fromUtf8(sql); }

using data::vazio;

// Goes through the text form of the value, so null, blank and non-numeric values all give 0
// instead of an error. " 7 " gives 7, "12.5" gives 0, and a boolean variant gives 0 as well
// because its text is "true" or "false". Flags read with this helper must therefore be stored as
// numbers.
long long inteiro(const QVariant& v) {
    bool ok = false;
    const long long n = v.toString().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// The callers keep the returned field and also copy its inner widgets into members of their own,
// so lfLote->edtCodigo and edtLote, for example, are one and the same widget.
LookupField* campoPesquisa(QWidget* pai, const char* edit, const char* botao, const char* texto, bool digitos = true) {
    return LookupField::cria(pai, edit, botao, texto, 200, digitos);
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

}  // namespace

// ---------------------------------------------------------------- creation

TF_ProgramacaoOrdemProducaoDetalheMateria::TF_ProgramacaoOrdemProducaoDetalheMateria(QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMateria"));
    setWindowTitle(tr("Detalhes Matéria-Prima"));
    // The datasets get the dialog as parent and live as long as it does, independent of the tab
    // pages that show them. Only the SQL is set here; abreLista or DBEdit2Exit supplies the
    // parameter and opens them.
    auto novo = [this](const char* nome, const char* sql) {
        auto* d = new Dataset(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setSql(S(sql));
        return d;
    };
    // The datasets have to exist before the page builders run, because the grid models are
    // constructed on Q_Procedencias, Q_LoteAbate and Q_Terminal.
    Q_DescricaoValorizacaoCusto = novo("Q_DescricaoValorizacaoCusto", materia_prima_sql::DescricaoValorizacaoCusto);
    Q_LoteAbate = novo("Q_LoteAbate", materia_prima_sql::LoteAbate);
    Q_Terminal = novo("Q_Terminal", materia_prima_sql::Terminal);
    Q_Procedencias = novo("Q_Procedencias", materia_prima_sql::Procedencias);

    auto* v = new QVBoxLayout(Panel_Client);
    // the fields scroll when the dialog's fixed height does not hold them
    auto* rolagem = new QScrollArea(Panel_Client);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    pnlPrincipal = new QWidget(rolagem);
    pnlPrincipal->setObjectName(QStringLiteral("pnlPrincipal"));
    rolagem->setWidget(pnlPrincipal);
    // Stretch 2 here against 1 for pgLoteAbate shares spare height two to one between the fields
    // and the lot pages. PGC_Procedencias is added without a stretch factor.
    v->addWidget(rolagem, 2);
    criaCampos();
    criaPaginasProcedencia();
    v->addWidget(PGC_Procedencias);
    criaPaginasLote();
    v->addWidget(pgLoteAbate, 1);
    resize(760, 830);

    // The handlers are attached after the three build methods because the widgets passed here are
    // created there. The handlers read the column in MainTable rather than the text of the widget,
    // except edtLinhaAbateExit, whose field is not bound to a column.
    setOnExit(edtProduto, [this](QWidget*) { edtProdutoExit(); });
    setOnExit(edtLote, [this](QWidget*) { edtLoteExit(); });
    setOnExit(DBEdit2, [this](QWidget*) { DBEdit2Exit(); });
    setOnExit(DBEdit6, [this](QWidget*) { DBEdit6Exit(); });
    setOnExit(edtRastreamento, [this](QWidget*) { edtRastreamentoExit(); });
    setOnExit(DBEditLinhaProducaoAbate, [this](QWidget*) { DBEditLinhaProducaoAbateExit(); });
    setOnExit(DBEditLoteAbate, [this](QWidget*) { DBEditLoteAbateExit(); });
    setOnExit(edtLinhaAbate, [this](QWidget*) { edtLinhaAbateExit(); });
    setOnExit(edtProcesso, [this](QWidget*) { edtProcessoExit(); });
    lfProduto->setAcaoPesquisa([this] { btnProdutoClick(); });
    // The search does nothing while its button is disabled, so disabling b_lote is enough to stop
    // the search however the action is started. The origin search below follows the same rule.
    lfLote->setAcaoPesquisa([this] { if (b_lote->isEnabled()) b_loteClick(); });
    lfProcedencia->setAcaoPesquisa([this] { if (b_procedencia->isEnabled()) b_procedenciaClick(); });
    lfRecepcao->setAcaoPesquisa([this] { b_pesquisarecepcaoClick(); });
    lfRastreamento->setAcaoPesquisa([this] { btnRastreamentoClick(); });
    lfLoteAbate->setAcaoPesquisa([this] { b_loteAbateClick(); });
    lfLinhaProducaoAbate->setAcaoPesquisa([this] { b_linhaProducaoAbateClick(); });
    lfProcesso->setAcaoPesquisa([this] { btnProcessoClick(); });
    // Some of these handlers throw EAbort or rethrow a database error, and an exception must not
    // escape from a slot into Qt's event loop. That is why the clicks are connected through guard
    // and not directly.
    connect(btnLinhaAbate, &QToolButton::clicked, this, guard([this] { btnLinhaAbateClick(); }));
    connect(btnAdicionarLoteAbate, &QPushButton::clicked, this, guard([this] { btnAdicionarLoteAbateClick(); }));
    connect(btnExcluiLoteAbate, &QPushButton::clicked, this, guard([this] { btnExcluiLoteAbateClick(); }));
    connect(btnAdicionarTerminal, &QPushButton::clicked, this, guard([this] { btnAdicionarTerminalClick(); }));
    connect(btnExcluirTerminal, &QPushButton::clicked, this, guard([this] { btnExcluirTerminalClick(); }));
    connect(B_SelecionarTodos, &QPushButton::clicked, this, guard([this] { B_SelecionarTodosClick(); }));
    connect(B_DesmarcarTodos, &QPushButton::clicked, this, guard([this] { B_DesmarcarTodosClick(); }));
    connect(B_Inverter, &QPushButton::clicked, this, guard([this] { B_InverterClick(); }));
    // Qt emits clicked for a user action but not when code changes the check state. Loading a row
    // therefore does not reach cbxSobraClick this way, and FormShow calls it itself.
    connect(cbxSobra, &QCheckBox::clicked, this, [this](bool) { guarded([this] { cbxSobraClick(); }); });
}

TF_ProgramacaoOrdemProducaoDetalheMateria::~TF_ProgramacaoOrdemProducaoDetalheMateria() = default;

// Lays the fields out in a four-column grid, with r as the next free row. Each block must advance
// r exactly once, or the following block lands on top of it.
void TF_ProgramacaoOrdemProducaoDetalheMateria::criaCampos() {
    auto* g = new QGridLayout(pnlPrincipal);
    g->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    // Puts the caption in column 0 and the widget across the next three columns, then moves to the
    // next row. The label is returned so that a caller can name it for a later lookup.
    auto linha = [&](const QString& legenda, QWidget* w, int colunas = 3) {
        auto* l = new QLabel(legenda, pnlPrincipal);
        g->addWidget(l, r, 0);
        g->addWidget(w, r++, 1, 1, colunas);
        return l;
    };
    // The panel carries its own caption and spans the four columns, so hiding the panel removes
    // caption and field together. The slaughter lot and receipt panels are built the same way
    // because FormShow hides them as a unit.
    pnlProcesso = new QWidget(pnlPrincipal);
    pnlProcesso->setObjectName(QStringLiteral("pnlProcesso"));
    auto* hp = new QHBoxLayout(pnlProcesso);
    hp->setContentsMargins(0, 0, 0, 0);
    lfProcesso = campoPesquisa(pnlProcesso, "edtProcesso", "btnProcesso", "txtProcesso");
    edtProcesso = lfProcesso->edtCodigo, btnProcesso = lfProcesso->btnPesquisa, txtProcesso = lfProcesso->lblDescricao;
    hp->addWidget(new QLabel(tr("Processo"), pnlProcesso));
    hp->addWidget(lfProcesso, 1);
    g->addWidget(pnlProcesso, r++, 0, 1, 4);

    lfProduto = campoPesquisa(pnlPrincipal, "edtProduto", "btnProduto", "txtProduto");
    edtProduto = lfProduto->edtCodigo, btnProduto = lfProduto->btnPesquisa, txtProduto = lfProduto->lblDescricao;
    // FormShow finds this caption by its object name to hide it together with the product field.
    // Changing the name here without changing it there would leave the caption standing alone.
    linha(tr("Produto"), lfProduto)->setObjectName(QStringLiteral("lblProduto"));

    auto* q = new QWidget(pnlPrincipal);
    auto* hq = new QHBoxLayout(q);
    hq->setContentsMargins(0, 0, 0, 0);
    DBEdit1 = new QLineEdit(q);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaximumWidth(120);
    txtUnidadeMedida = new QLabel(q);
    txtUnidadeMedida->setObjectName(QStringLiteral("txtUnidadeMedida"));
    hq->addWidget(DBEdit1);
    hq->addWidget(txtUnidadeMedida);
    hq->addStretch(1);
    linha(tr("Quantidade"), q);

    lfLote = campoPesquisa(pnlPrincipal, "edtLote", "b_lote", "txtLote");
    edtLote = lfLote->edtCodigo, b_lote = lfLote->btnPesquisa, txtLote = lfLote->lblDescricao;
    linha(tr("Lote"), lfLote);

    lfProcedencia = campoPesquisa(pnlPrincipal, "DBEdit2", "b_procedencia", "DBText1");
    DBEdit2 = lfProcedencia->edtCodigo, b_procedencia = lfProcedencia->btnPesquisa, DBText1 = lfProcedencia->lblDescricao;
    linha(tr("Procedência"), lfProcedencia);
    txt_DescritivoValorizacaoCusto = new QLabel(pnlPrincipal);
    txt_DescritivoValorizacaoCusto->setObjectName(QStringLiteral("txt_DescritivoValorizacaoCusto"));
    linha(tr("Valorização do Custo"), txt_DescritivoValorizacaoCusto);

    AdrockDBDateTimeEdit4 = new QDateTimeEdit(pnlPrincipal);
    AdrockDBDateTimeEdit4->setObjectName(QStringLiteral("AdrockDBDateTimeEdit4"));
    AdrockDBDateTimeEdit4->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDBDateTimeEdit4->setCalendarPopup(true);
    AdrockDBDateTimeEdit4->setMaximumWidth(140);
    // Property tag set to 1 keeps the loop in step 7 of FormShow from enabling the widget again.
    // The loop still disables it when the order has deboning weighings.
    AdrockDBDateTimeEdit4->setProperty("tag", 1);  // the origin decides
    linha(tr("Data de Abate"), AdrockDBDateTimeEdit4);

    pnlLoteAbate = new QWidget(pnlPrincipal);
    pnlLoteAbate->setObjectName(QStringLiteral("pnlLoteAbate"));
    auto* fl = new QFormLayout(pnlLoteAbate);
    fl->setContentsMargins(0, 0, 0, 0);
    lfLoteAbate = campoPesquisa(pnlLoteAbate, "DBEditLoteAbate", "b_loteAbate", "DBTextLoteAbate");
    DBEditLoteAbate = lfLoteAbate->edtCodigo, b_loteAbate = lfLoteAbate->btnPesquisa,
    DBTextLoteAbate = lfLoteAbate->lblDescricao;
    lfLinhaProducaoAbate =
        campoPesquisa(pnlLoteAbate, "DBEditLinhaProducaoAbate", "b_linhaProducaoAbate", "DBTextLinhaProducaoAbate");
    DBEditLinhaProducaoAbate = lfLinhaProducaoAbate->edtCodigo, b_linhaProducaoAbate = lfLinhaProducaoAbate->btnPesquisa,
    DBTextLinhaProducaoAbate = lfLinhaProducaoAbate->lblDescricao;
    fl->addRow(tr("Linha Produção Abate"), lfLinhaProducaoAbate);
    fl->addRow(tr("Lote Abate"), lfLoteAbate);
    g->addWidget(pnlLoteAbate, r++, 0, 1, 4);

    pnlRecepcaoProduto = new QWidget(pnlPrincipal);
    pnlRecepcaoProduto->setObjectName(QStringLiteral("pnlRecepcaoProduto"));
    auto* hr = new QHBoxLayout(pnlRecepcaoProduto);
    hr->setContentsMargins(0, 0, 0, 0);
    lfRecepcao = campoPesquisa(pnlRecepcaoProduto, "DBEdit6", "b_pesquisarecepcao", "DBText2");
    DBEdit6 = lfRecepcao->edtCodigo, b_pesquisarecepcao = lfRecepcao->btnPesquisa, DBText2 = lfRecepcao->lblDescricao;
    DBTextPecuarista = new QLabel(pnlRecepcaoProduto);
    DBTextPecuarista->setObjectName(QStringLiteral("DBTextPecuarista"));
    hr->addWidget(new QLabel(tr("Ordem Recebimento"), pnlRecepcaoProduto));
    hr->addWidget(lfRecepcao, 1);
    hr->addWidget(DBTextPecuarista);
    g->addWidget(pnlRecepcaoProduto, r++, 0, 1, 4);

    DBEdit3 = new QLineEdit(pnlPrincipal);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit3->setMaximumWidth(120);
    linha(tr("Placa"), DBEdit3);

    lblSif = new QLabel(tr("SIF"), pnlPrincipal);
    lblSif->setObjectName(QStringLiteral("lblSif"));
    edtSif = new QLineEdit(pnlPrincipal);
    edtSif->setObjectName(QStringLiteral("edtSif"));
    edtSif->setMaximumWidth(120);
    edtSif->setProperty("tag", 1);  // decided by production and the receipt
    lblTipoCertificado = new QLabel(tr("Número Certificado"), pnlPrincipal);
    lblTipoCertificado->setObjectName(QStringLiteral("lblTipoCertificado"));
    edtNumeroCertificado = new QLineEdit(pnlPrincipal);
    edtNumeroCertificado->setObjectName(QStringLiteral("edtNumeroCertificado"));
    edtNumeroCertificado->setProperty("tag", 1);
    // SIF and certificate share one row, so r is advanced only by the last of the four calls.
    g->addWidget(lblSif, r, 0);
    g->addWidget(edtSif, r, 1);
    g->addWidget(lblTipoCertificado, r, 2);
    g->addWidget(edtNumeroCertificado, r++, 3);

    lfRastreamento = campoPesquisa(pnlPrincipal, "edtRastreamento", "btnRastreamento", "txtRastreamento");
    edtRastreamento = lfRastreamento->edtCodigo, btnRastreamento = lfRastreamento->btnPesquisa;
    // Both the edit and its button need the tag, because the loop in FormShow visits buttons as
    // well as edits. With only the edit marked, the button would be enabled for a receipt that has
    // no traced item.
    edtRastreamento->setProperty("tag", 1);
    btnRastreamento->setProperty("tag", 1);
    linha(tr("ID Rastreamento"), lfRastreamento);
    // The labels in this box show the traced-item columns that edtRastreamentoExit fills and
    // limpaRastreado empties. DBEdit6Exit shows the box when the receipt is traced and hides it
    // when there is no receipt or the receipt is not traced.
    gbProdutoRastreado = new QGroupBox(tr("Produto Rastreado"), pnlPrincipal);
    gbProdutoRastreado->setObjectName(QStringLiteral("gbProdutoRastreado"));
    auto* fr = new QFormLayout(gbProdutoRastreado);
    auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(gbProdutoRastreado);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    DBText3 = rotulo("DBText3");
    DBText4 = rotulo("DBText4");
    DBText7 = rotulo("DBText7");
    DBText5 = rotulo("DBText5");
    DBText6 = rotulo("DBText6");
    auto* hProduto = new QHBoxLayout;
    hProduto->addWidget(DBText3);
    hProduto->addWidget(DBText4, 1);
    fr->addRow(tr("Produto"), hProduto);
    fr->addRow(tr("Lote"), DBText7);
    fr->addRow(tr("Data Produção"), DBText5);
    fr->addRow(tr("Data Validade"), DBText6);
    g->addWidget(gbProdutoRastreado, r++, 0, 1, 4);

    DBMemo1 = new QPlainTextEdit(pnlPrincipal);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setMaximumHeight(60);
    linha(tr("Observação"), DBMemo1);
}

// Builds the tab with the exception flags and the tab with the permitted origins. The exceptions
// must stay at index 0, which FormShow selects on each showing.
void TF_ProgramacaoOrdemProducaoDetalheMateria::criaPaginasProcedencia() {
    PGC_Procedencias = new QTabWidget(Panel_Client);
    PGC_Procedencias->setObjectName(QStringLiteral("PGC_Procedencias"));
    tsExcecao = new QWidget(PGC_Procedencias);
    tsExcecao->setObjectName(QStringLiteral("tsExcecao"));
    auto* ve = new QVBoxLayout(tsExcecao);
    // Disabling a group box disables its children whatever their own state is. FormShow uses this
    // to lock the exceptions in one go for a leftover line.
    gpbExcecao = new QGroupBox(tsExcecao);
    gpbExcecao->setObjectName(QStringLiteral("gpbExcecao"));
    auto* vg = new QVBoxLayout(gpbExcecao);
    cbxSobra = new QCheckBox(tr("Sobra"), gpbExcecao);
    cbxSobra->setObjectName(QStringLiteral("cbxSobra"));
    cbxIgnorar = new QCheckBox(tr("Ignorar Pesagem de Conferência"), gpbExcecao);
    cbxIgnorar->setObjectName(QStringLiteral("cbxIgnorar"));
    chkLeituraEtiqueta = new QCheckBox(tr("Ignorar Leitura Etiqueta"), gpbExcecao);
    chkLeituraEtiqueta->setObjectName(QStringLiteral("chkLeituraEtiqueta"));
    // These boxes are outside pnlPrincipal, so the loop in step 7 of FormShow does not reach them.
    // Steps 10, 11 and 16 set their state.
    for (QCheckBox* c : {cbxSobra, cbxIgnorar, chkLeituraEtiqueta}) {
        c->setProperty("tag", 1);  // show rules decide
        vg->addWidget(c);
    }
    ve->addWidget(gpbExcecao);
    PGC_Procedencias->addTab(tsExcecao, tr("Exceção"));

    tsProcedencias = new QWidget(PGC_Procedencias);
    tsProcedencias->setObjectName(QStringLiteral("tsProcedencias"));
    auto* vp = new QVBoxLayout(tsProcedencias);
    auto* hb = new QHBoxLayout;
    B_SelecionarTodos = botao(tsProcedencias, "B_SelecionarTodos", tr("Selecionar Todos"));
    B_DesmarcarTodos = botao(tsProcedencias, "B_DesmarcarTodos", tr("Desmarcar Todos"));
    B_Inverter = botao(tsProcedencias, "B_Inverter", tr("Inverter Seleção"));
    hb->addWidget(B_SelecionarTodos);
    hb->addWidget(B_DesmarcarTodos);
    hb->addWidget(B_Inverter);
    hb->addStretch(1);
    vp->addLayout(hb);
    CXG_Procedencias = new DataGridView(tsProcedencias);
    CXG_Procedencias->setObjectName(QStringLiteral("CXG_Procedencias"));
    CXG_ProcedenciasDBTableView = new DatasetModel(Q_Procedencias, CXG_Procedencias);
    // The tick must remain the first column, because the click handler below acts on column 0
    // alone. The read-only settings for columns 1 and 2 also count from this position.
    GridColumn tick;
    tick.field = QStringLiteral("SELECIONADO");
    tick.title = QStringLiteral(" ");
    tick.width = 30;
    tick.checkBox = true;
    CXG_ProcedenciasDBTableView->addColumn(tick);
    CXG_ProcedenciasDBTableView->addColumn(QStringLiteral("Sigla"), tr("Sigla"), 80);
    CXG_ProcedenciasDBTableView->addColumn(QStringLiteral("Descricao"), tr("Descricao"), 260);
    CXG_ProcedenciasDBTableView->setColumnReadOnly(1, true);
    CXG_ProcedenciasDBTableView->setColumnReadOnly(2, true);
    CXG_Procedencias->setDatasetModel(CXG_ProcedenciasDBTableView);
    vp->addWidget(CXG_Procedencias);
    PGC_Procedencias->addTab(tsProcedencias, tr("Procedências Permitidas"));
    // A tick is written at once: a click on the tick column writes the link
    // and lists the origins again (the grid itself changes nothing).
    CXG_ProcedenciasDBTableView->setReadOnly(true);
    // A click elsewhere in the row, or while the list is closed, is ignored. The handler works
    // from the value in the dataset, since the grid has not changed anything at this point.
    connect(CXG_Procedencias, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (!i.isValid() || i.column() != 0 || !Q_Procedencias->active()) return;
        const bool marcada = inteiro(Q_Procedencias->valueAt(i.row(), QStringLiteral("SELECIONADO"))) == 1;
        // The wanted state is the opposite of the stored one: a row with SELECIONADO 1 asks for
        // its link to be removed, a row with 0 or null asks for one to be inserted.
        guarded([&] { procedenciaMarcada(i.row(), !marcada); });
    });
}

// Builds the tab with the attached slaughter lots and the tab with the attached terminals. Which
// of them are shown is decided in step 13 of FormShow.
void TF_ProgramacaoOrdemProducaoDetalheMateria::criaPaginasLote() {
    pgLoteAbate = new QTabWidget(Panel_Client);
    pgLoteAbate->setObjectName(QStringLiteral("pgLoteAbate"));
    tsLoteAbate = new QWidget(pgLoteAbate);
    tsLoteAbate->setObjectName(QStringLiteral("tsLoteAbate"));
    auto* vl = new QVBoxLayout(tsLoteAbate);
    auto* hl = new QHBoxLayout;
    // This edit is not bound to MainTable. It only holds the slaughter line used to search for
    // lots to attach, so changing it never alters the raw-material line.
    edtLinhaAbate = new QLineEdit(tsLoteAbate);
    edtLinhaAbate->setObjectName(QStringLiteral("edtLinhaAbate"));
    edtLinhaAbate->setMaximumWidth(80);
    // The pattern also accepts an empty text, so the code that reads the field has to handle a
    // blank as well as 0.
    edtLinhaAbate->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtLinhaAbate));
    btnLinhaAbate = new QToolButton(tsLoteAbate);
    btnLinhaAbate->setObjectName(QStringLiteral("btnLinhaAbate"));
    btnLinhaAbate->setText(QStringLiteral("..."));
    txtLinhaAbate = new QLabel(tsLoteAbate);
    txtLinhaAbate->setObjectName(QStringLiteral("txtLinhaAbate"));
    btnAdicionarLoteAbate = botao(tsLoteAbate, "btnAdicionarLoteAbate", tr("Adicionar"));
    btnExcluiLoteAbate = botao(tsLoteAbate, "btnExcluiLoteAbate", tr("Excluir"));
    hl->addWidget(new QLabel(tr("Linha Abate"), tsLoteAbate));
    hl->addWidget(edtLinhaAbate);
    hl->addWidget(btnLinhaAbate);
    hl->addWidget(txtLinhaAbate, 1);
    hl->addWidget(btnAdicionarLoteAbate);
    hl->addWidget(btnExcluiLoteAbate);
    vl->addLayout(hl);
    cxGridLoteAbate = new DataGridView(tsLoteAbate);
    cxGridLoteAbate->setObjectName(QStringLiteral("cxGridLoteAbate"));
    // The first argument is the dataset column name, accents and spaces included, and must match
    // the query. Only the second, the heading, goes through translation.
    auto* ml = new DatasetModel(Q_LoteAbate, cxGridLoteAbate);
    ml->addColumn(QStringLiteral("Linha de Produção Abate"), tr("Linha de Produção Abate"), 200);
    ml->addColumn(QStringLiteral("Lote"), tr("Lote"), 70);
    ml->addColumn(QStringLiteral("Sequência"), tr("Sequência"), 70);
    ml->addColumn(QStringLiteral("Pecuarista"), tr("Pecuarista"), 220);
    // Rows enter and leave this list through the Adicionar and Excluir buttons, not by editing
    // cells.
    ml->setReadOnly(true);
    cxGridLoteAbate->setDatasetModel(ml);
    vl->addWidget(cxGridLoteAbate);
    pgLoteAbate->addTab(tsLoteAbate, tr("Lote Abate"));

    // FormShow may delete this page, after which tsTerminal is null. Code that runs after the
    // first showing has to test the pointer before using it.
    tsTerminal = new QWidget(pgLoteAbate);
    tsTerminal->setObjectName(QStringLiteral("tsTerminal"));
    auto* vt = new QVBoxLayout(tsTerminal);
    auto* ht = new QHBoxLayout;
    btnAdicionarTerminal = botao(tsTerminal, "btnAdicionarTerminal", tr("Adicionar"));
    btnExcluirTerminal = botao(tsTerminal, "btnExcluirTerminal", tr("Excluir"));
    ht->addWidget(btnAdicionarTerminal);
    ht->addWidget(btnExcluirTerminal);
    ht->addStretch(1);
    vt->addLayout(ht);
    cxGridTerminal = new DataGridView(tsTerminal);
    cxGridTerminal->setObjectName(QStringLiteral("cxGridTerminal"));
    auto* mt = new DatasetModel(Q_Terminal, cxGridTerminal);
    mt->addColumn(QStringLiteral("Terminal"), tr("Terminal"), 260);
    mt->setReadOnly(true);
    cxGridTerminal->setDatasetModel(mt);
    vt->addWidget(cxGridTerminal);
    pgLoteAbate->addTab(tsTerminal, tr("Maquina Terminal"));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::vincula() {
    // The dialog can be shown repeatedly, and this return keeps the existing bindings while
    // MainTable is still the same dataset. A different dataset gets a fresh set.
    if (bindings_ && bindings_->dataset() == MainTable) return;
    // The old bindings go before the new ones are made, so a widget is not tied to two datasets at
    // once. Without a MainTable the pointer stays null, which is why FormShow tests it.
    delete bindings_;
    bindings_ = nullptr;
    if (!MainTable) return;
    bindings_ = new DataBindings(MainTable, this);
    bindings_->bind(edtProduto, QStringLiteral("CODIGO_PRODUTO"));
    bindings_->bind(txtProduto, QStringLiteral("DESCRICAO_PRODUTO"));
    bindings_->bind(DBEdit1, QStringLiteral("QUANTIDADE"));
    bindings_->bind(txtUnidadeMedida, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    bindings_->bind(edtLote, QStringLiteral("NUMERO_LOTE_PRODUCAO"));
    bindings_->bind(txtLote, QStringLiteral("DESCRICAO_LOTE"));
    bindings_->bind(DBEdit2, QStringLiteral("ID_PROCEDENCIA"));
    bindings_->bind(DBText1, QStringLiteral("DESCRICAO_PROCEDENCIA"));
    bindings_->bind(AdrockDBDateTimeEdit4, QStringLiteral("DATA_ABATE"));
    bindings_->bind(DBEditLoteAbate, QStringLiteral("NUMERO_LOTE"));
    bindings_->bind(DBTextLoteAbate, QStringLiteral("DESCRICAO_LOTE_ABATE"));
    bindings_->bind(DBEditLinhaProducaoAbate, QStringLiteral("ID_LINHA_PRODUCAO_ABATE"));
    bindings_->bind(DBTextLinhaProducaoAbate, QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"));
    bindings_->bind(DBEdit6, QStringLiteral("ID_RECEPCAO_PRODUTO"));
    bindings_->bind(DBText2, QStringLiteral("NOME_FORNECEDOR"));
    bindings_->bind(DBTextPecuarista, QStringLiteral("PECUARISTA"));
    bindings_->bind(DBEdit3, QStringLiteral("PLACA"));
    bindings_->bind(DBMemo1, QStringLiteral("OBSERVACAO"));
    bindings_->bind(edtSif, QStringLiteral("SIF"));
    bindings_->bind(edtNumeroCertificado, QStringLiteral("NUMERO_CERTIFICADO"));
    bindings_->bind(edtRastreamento, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    bindings_->bind(DBText3, QStringLiteral("CODIGO_PRODUTO_RASTREADO"));
    bindings_->bind(DBText4, QStringLiteral("DESCRICAO_PRODUTO_RASTREADO"));
    bindings_->bind(DBText7, QStringLiteral("LOTE_RASTREADO"));
    bindings_->bind(DBText5, QStringLiteral("DATA_PRODUCAO_RASTREADO"));
    bindings_->bind(DBText6, QStringLiteral("DATA_VALIDADE_RASTREADO"));
    bindings_->bind(edtProcesso, QStringLiteral("ID_PROCESSO"));
    bindings_->bind(txtProcesso, QStringLiteral("DESCRICAO_PROCESSO"));
    // The three flags are numeric columns. FormShow and cbxSobraClick write 1 or 0 to them, and
    // cbxSobraClick compares SOBRA with 1.
    bindings_->bindCheckBox(cbxSobra, QStringLiteral("SOBRA"));
    bindings_->bindCheckBox(cbxIgnorar, QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"));
    bindings_->bindCheckBox(chkLeituraEtiqueta, QStringLiteral("IGNORA_LEITURA_ETIQUETA"));
}

// ---------------------------------------------------------------- helpers

QVariant TF_ProgramacaoOrdemProducaoDetalheMateria::cab(const char* campo) const {
    // A closed header or a column it does not have gives a null variant, not an error. The callers
    // then see 0 through inteiro or an empty text through toString, so a missing flag behaves like
    // one that is switched off.
    if (!Cabecalho || !Cabecalho->active()) return {};
    const Field* f = Cabecalho->findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

// Companion of cab for the parameter and production line datasets. A null pointer, a closed or
// empty dataset and an unknown column all give 0, so a test such as CONTROLA_PRODUCAO_TERMINAL ==
// 0 also holds when the parameters could not be read.
static int valorDe(Dataset* d, const char* campo) {
    if (!d || !d->active() || d->isEmpty()) return 0;
    const Field* f = d->findField(QString::fromLatin1(campo));
    return f ? static_cast<int>(inteiro(f->value())) : 0;
}

// Gives 0 when there is no current row and also when the id is null. The child lists and their
// writes take their key from here, so it is read after the line has been saved.
long long TF_ProgramacaoOrdemProducaoDetalheMateria::idOrdemProducao() const {
    return MainTable && MainTable->active() && !MainTable->isEmpty()
               ? inteiro(MainTable->value(QStringLiteral("ID_ORDEM_PRODUCAO")))
               : 0;
}

// The exit handlers test this before writing to MainTable, because FormShow also runs some of them
// on a row that is not being edited.
bool TF_ProgramacaoOrdemProducaoDetalheMateria::editando() const { return MainTable && MainTable->editing(); }

// Changes only the Base role, the background behind editable text, in the palette of this one
// widget. The grey comes from the dialog's palette, not from the widget's, so it does not depend
// on an earlier call.
void TF_ProgramacaoOrdemProducaoDetalheMateria::setaCor(QWidget* w, bool habilitado) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : palette().color(QPalette::Button));
    w->setPalette(p);
}

// Keeps state and background in step. Code that calls setEnabled on an edit directly has to call
// setaCor too, or a locked field keeps its white background.
void TF_ProgramacaoOrdemProducaoDetalheMateria::habilita(QWidget* w, bool habilitado) {
    w->setEnabled(habilitado);
    setaCor(w, habilitado);
}

// Closing and reopening makes the query run again with the current order id, which is how the
// lists pick up rows just written. Row numbers taken before this call must not be used after it.
void TF_ProgramacaoOrdemProducaoDetalheMateria::abreLista(Dataset* d) {
    d->close();
    d->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao());
    d->open();
}

// Gives an empty text when the dataset is closed or has no row. DBEdit2Exit compares the result
// with fixed texts, so the wording in the database decides which fields it opens.
QString TF_ProgramacaoOrdemProducaoDetalheMateria::valorizacaoCusto() const {
    if (!Q_DescricaoValorizacaoCusto->active() || Q_DescricaoValorizacaoCusto->isEmpty()) return {};
    return Q_DescricaoValorizacaoCusto->value(QStringLiteral("DESCRITIVO_VALORIZACAO_CUSTO")).toString();
}

// Turns a column name into the widget that edits it, ignoring upper and lower case. A name that is
// not listed does nothing.
void TF_ProgramacaoOrdemProducaoDetalheMateria::focaCampo(const QString& campo) {
    if (!isVisible()) return;
    const QString c = campo.toUpper();
    QWidget* w = nullptr;
    if (c == QLatin1String("ID_PROCEDENCIA")) w = DBEdit2;
    else if (c == QLatin1String("ID_RECEPCAO_PRODUTO")) w = DBEdit6;
    else if (c == QLatin1String("DATA_ABATE")) w = AdrockDBDateTimeEdit4;
    else if (c == QLatin1String("CODIGO_PRODUTO")) w = edtProduto;
    else if (c == QLatin1String("NUMERO_LOTE_PRODUCAO")) w = edtLote;
    else if (c == QLatin1String("ID_PROCESSO")) w = edtProcesso;
    else if (c == QLatin1String("ID_RECEPCAO_ITEM_RASTREADO")) w = edtRastreamento;
    // A field that is hidden or disabled for this order is passed over, and the focus stays where
    // it was.
    if (w && w->isVisibleTo(this) && w->isEnabled()) w->setFocus();
}

// Reads the process type of the header's production line. The product search and the product exit
// both choose their query from it, so the list offered and the check applied follow the same rule.
QString TF_ProgramacaoOrdemProducaoDetalheMateria::tipoProcessoLinha() const {
    return BuscaValor(QStringLiteral("NORDA_PCP.LINHA_PRODUCAO"), QStringLiteral("TIPO_PROCESSO"),
                      QStringLiteral("ID_LINHA_PRODUCAO"), data::codigoDigitado(cab("ID_LINHA_PRODUCAO")))
        .toString();
}

// Rows of the child lists refer to the order id, so the line being edited is stored before they
// are written. The sequence matters: pending exit handling first, then Grava, then Altera to go on
// editing the same line. When nothing is being edited there is nothing to store.
void TF_ProgramacaoOrdemProducaoDetalheMateria::gravaLinhaPendente() {
    if (!editando()) return;
    ExecutaOnExit();
    Grava();
    Altera();
}

// Opens the dialog on the row with the given id. A closed dataset or an id that is not found
// returns false before vSobra is touched.
bool TF_ProgramacaoOrdemProducaoDetalheMateria::abre(Dataset& materiaPrima, const QVariant& id, bool sobra) {
    if (!materiaPrima.active() || !materiaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), id)) return false;
    // Must be set before AlteraRegistro, since FormShow and both lot lookups read it to tell a
    // leftover from raw material.
    vSobra = sobra;
    AlteraRegistro(materiaPrima);
    return true;
}

// ---------------------------------------------------------------- show

void TF_ProgramacaoOrdemProducaoDetalheMateria::FormShow() {
    // The order of the steps below is part of the rules, because later ones override earlier ones:
    // step 7 enables fields that step 2 may have disabled, step 16 overrides the flags of steps 10
    // and 11, and step 18 settles the receipt fields. The refresh is needed because vincula keeps
    // old bindings although the current row may be another one.
    vincula();
    if (bindings_) bindings_->refresh();
    // 1. the base show, the origin read once
    TF_DetailGrid5::FormShow();
    if (!MainTable || !MainTable->active()) return;
    // DBEdit2Exit aborts when the origin of a line being edited is not registered, so it runs
    // inside guarded here instead of being called directly.
    guarded([this] { DBEdit2Exit(); });
    // 2. receipt panel
    const bool recepcao = valorDe(Q_Parametros, "RELACIONA_RECEPCAO_COM_OP") == 1 ||
                          inteiro(cab("OBRIGA_ORDEM_RECEBIMENTO_OP")) == 1;
    // This test is wider than the one in habilitaRecepcao. With RELACIONA_RECEPCAO_COM_OP 1,
    // CERTIFICADO_RECEPCAO_ETIQUETA 0 and no obligation in the header, the panel is visible, but
    // step 18 leaves the number disabled for a line without a receipt.
    pnlRecepcaoProduto->setVisible(recepcao);
    habilita(DBEdit6, recepcao);
    b_pesquisarecepcao->setEnabled(recepcao);
    // 3. plate mask
    DBEdit3->setInputMask(QStringLiteral(">lll-9a99;_"));
    // 4. reprocessing under the approval workflow saves only
    const QString operacao = cab("OPERACAO").toString();
    const QString situacao = cab("SITUACAO").toString();
    // The operation, one of the three situations and the configuration must all agree. The
    // configuration is tested last, so it is read only for reprocessing orders in one of those
    // situations.
    const bool workflow = data::ehCodigo(operacao, data::OperacaoOrdem::Reprocesso) &&
                          (situacao == QLatin1String("A") || situacao == QLatin1String("C") ||
                           situacao == QLatin1String("P")) &&
                          inteiro(LeConfiguracao(QStringLiteral("UTILIZA_WF_PRODUCAO"))) == 1;
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(!workflow);
    // 5. production on the order locks the SIF
    vProssuiProducao = MainTable->connection()
                           .scalar(S(materia_prima_sql::ProducaoDaOrdem),
                                   {{QStringLiteral("ID_TABELA_PCP"), data::codigoDigitado(cab("ID_TABELA_PCP"))}})
                           .toLongLong() > 0;
    // The result is kept in vProssuiProducao because DBEdit6Exit runs later and must not reopen
    // the SIF of an order that already has production.
    habilita(edtSif, !vProssuiProducao);
    // 6. origin exit again
    guarded([this] { DBEdit2Exit(); });
    // 7. deboning weighings: only the quantity may change
    const bool pesada = materia_prima::existePesagemDesossa(MainTable->connection(), idOrdemProducao());
    // The search goes through nested panels and lookup fields as well, not just direct children.
    // Labels and containers are skipped by the type test, so only widgets that take input change
    // state.
    for (QWidget* w : pnlPrincipal->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QDateTimeEdit*>(w) &&
            !qobject_cast<QPlainTextEdit*>(w))
            continue;
        // The quantity is left out of the loop and enabled after it, in both cases.
        if (w == DBEdit1) continue;
        // With weighings the tag is not considered, so fields marked with 1 are disabled too. The
        // background takes the window colour here, not the button colour used by setaCor.
        if (pesada) {
            w->setEnabled(false);
            QPalette p = w->palette();
            p.setColor(QPalette::Base, palette().color(QPalette::Window));
            w->setPalette(p);
        } else if (w->property("tag").toInt() != 1) {
            // An earlier showing may have disabled these widgets for another order, so they are
            // opened again. DBEdit6 and its button carry no tag, so what steps 2 and 6 set for
            // them is overwritten here and decided anew in step 18.
            w->setEnabled(true);
            setaCor(w, true);
        }
    }
    habilita(DBEdit1, true);
    // 8. the lot page's line filter and add
    btnAdicionarLoteAbate->setEnabled(true);
    edtLinhaAbate->setEnabled(true);
    btnLinhaAbate->setEnabled(true);
    // 9. product field
    const int versao = static_cast<int>(inteiro(LeConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"))));
    // The field is hidden only when the version is 1 and the parameter is not 1. Version 1 with
    // parameter 1 shows it, version 2 shows it whatever the parameter says, and a blank setting
    // reads as 0 and shows it too.
    const bool mostraProduto = versao != 1 || valorDe(Q_Parametros, "EXIGE_PRODUTO_MATERIA_PRIMA_OP") == 1;
    lfProduto->setVisible(mostraProduto);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("lblProduto"))) l->setVisible(mostraProduto);
    // Without the product field the first focus goes to the quantity. Step 15 may still replace
    // this choice with the process field.
    FirstTabField = mostraProduto ? static_cast<QWidget*>(edtProduto) : DBEdit1;
    // 10. 'T' orders never leave weighings out
    const QString origem = cab("ORIGEM").toString();
    if (!data::ehCodigo(origem, data::OrigemOrdem::Tendal)) {
        cbxSobra->setEnabled(true);
        cbxIgnorar->setEnabled(true);
        // Has to come after the enabling above: on a line being edited with SOBRA 1 it sets
        // IGNORA_PESAGEM_CONFERENCIA to 1 and disables cbxIgnorar again.
        cbxSobraClick();
    } else {
        // The values can be written only while the line is being edited. On a line that is merely
        // shown, the stored flags remain and just the boxes are locked.
        if (editando()) {
            MainTable->setValue(QStringLiteral("SOBRA"), 0);
            MainTable->setValue(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 0);
        }
        cbxSobra->setEnabled(false);
        cbxIgnorar->setEnabled(false);
    }
    // 11. label reading
    if (!data::ehCodigo(operacao, data::OperacaoOrdem::Producao)) {
        chkLeituraEtiqueta->setEnabled(true);
    } else {
        // For production orders a stored 1 is replaced by 0 whenever the line is opened for
        // editing, so the flag cannot survive from an earlier state.
        if (editando()) MainTable->setValue(QStringLiteral("IGNORA_LEITURA_ETIQUETA"), 0);
        chkLeituraEtiqueta->setEnabled(false);
    }
    // 12. rancher text
    DBTextPecuarista->setVisible(MainTable->state() == DatasetState::Edit &&
                                 !vazio(MainTable->value(QStringLiteral("PECUARISTA"))));
    // 13. slaughter lots: a page of attached lots or the single lot
    const bool paginaLote = inteiro(cab("LOTE_ABATE_ETIQUETA")) != 0;
    // Tabs are addressed by looking up the page widget, because their positions shift once the
    // terminal page has been removed.
    pgLoteAbate->setTabVisible(pgLoteAbate->indexOf(tsLoteAbate), paginaLote);
    pnlLoteAbate->setVisible(!paginaLote);
    if (tsTerminal && valorDe(Q_Parametros, "CONTROLA_PRODUCAO_TERMINAL") == 0) {
        // removeTab only takes the page out of the tab widget and does not delete it, so the page
        // is deleted separately. Q_Terminal belongs to the dialog and not to this page, which is
        // why step 14 can still open it.
        pgLoteAbate->removeTab(pgLoteAbate->indexOf(tsTerminal));
        tsTerminal->deleteLater();
        tsTerminal = nullptr;  // gone for the rest of the dialog's life
    }
    // With both pages available the slaughter lots are selected. With neither, the whole tab
    // widget is hidden and the dialog is made shorter, 699 pixels high instead of 830.
    const bool temPagina = paginaLote || tsTerminal;
    if (paginaLote)
        pgLoteAbate->setCurrentWidget(tsLoteAbate);
    else if (tsTerminal)
        pgLoteAbate->setCurrentWidget(tsTerminal);
    pgLoteAbate->setVisible(temPagina);
    // A minimum height still in force would stop the resize below from shrinking the dialog.
    setMinimumHeight(0);
    resize(width(), temPagina ? 830 : 699);
    if (paginaLote) {
        // 0 means that no line is chosen: the exit handler shows no description for it and the add
        // button refuses it. The reset keeps a line typed for one order from being used for the
        // next.
        edtLinhaAbate->setText(QStringLiteral("0"));
        txtLinhaAbate->clear();
    }
    // 14. attached lots and terminals
    abreLista(Q_LoteAbate);
    abreLista(Q_Terminal);
    // 15. process and unit
    const bool etapas = valorDe(Q_Linha, "POSSUI_ETAPAS_PRODUCAO") == 1;
    pnlProcesso->setVisible(etapas);
    // The process field takes the first focus only if step 7 left it enabled, so an order with
    // weighings keeps the field chosen in step 9.
    if (etapas && edtProcesso->isEnabled()) FirstTabField = edtProcesso;
    txtUnidadeMedida->setVisible(valorDe(Q_Linha, "UTILIZA_UN_MEDIDA_INSUMO_CONS") == 1);
    // 16. leftover or raw material
    if (vSobra) {
        // A leftover does without process, receipt and single slaughter lot, whatever steps 2, 13
        // and 15 decided about these panels.
        pnlProcesso->setVisible(false);
        pnlRecepcaoProduto->setVisible(false);
        pnlLoteAbate->setVisible(false);
        cbxSobra->setVisible(true);
        cbxSobra->setEnabled(false);
        // Fixes the flags that define a leftover line. For an order of origin 'T' this replaces
        // the zeros written in step 10.
        if (editando()) {
            MainTable->setValue(QStringLiteral("SOBRA"), 1);
            MainTable->setValue(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 1);
            MainTable->setValue(QStringLiteral("IGNORA_LEITURA_ETIQUETA"), 0);
        }
        gpbExcecao->setEnabled(false);
        cbxIgnorar->setEnabled(false);
        chkLeituraEtiqueta->setEnabled(false);
    } else {
        // A line opened as raw material always gets SOBRA 0 when it is being edited, and the box
        // is hidden, so vSobra and not the user decides the kind of line.
        if (editando()) MainTable->setValue(QStringLiteral("SOBRA"), 0);
        cbxSobra->setVisible(false);
        gpbExcecao->setEnabled(true);
    }
    // 17. permitted origins
    PGC_Procedencias->setCurrentIndex(0);
    abreLista(Q_Procedencias);
    // The list of origins is opened either way; this flag of the production line only decides
    // whether its tab is visible.
    const bool validaProcedencia =
        inteiro(BuscaValor(QStringLiteral("NORDA_PCP.LINHA_PRODUCAO"), QStringLiteral("ATIVAR_VALIDACAO_PROCEDENCIA"),
                           QStringLiteral("ID_LINHA_PRODUCAO"), data::codigoDigitado(cab("ID_LINHA_PRODUCAO")))) == 1;
    PGC_Procedencias->setTabVisible(PGC_Procedencias->indexOf(tsProcedencias), validaProcedencia);
    // 18. receipt exit
    guarded([this] { DBEdit6Exit(); });
    // The field chosen earlier can be hidden by now, for instance the process field when step 16
    // hides its panel. In that case the focus is left alone.
    if (FirstTabField && FirstTabField->isVisibleTo(this) && FirstTabField->isEnabled()) FirstTabField->setFocus();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::B_NovoClick() {
    TF_DetailGrid5::B_NovoClick();
    // A new line starts at the quantity even if FormShow picked another field for the first focus.
    if (DBEdit1->isVisibleTo(this) && DBEdit1->isEnabled()) DBEdit1->setFocus();
}

bool TF_ProgramacaoOrdemProducaoDetalheMateria::FormKeyPress(QKeyEvent* event) {
    return TF_DetailGrid5::FormKeyPress(event);
}

// ---------------------------------------------------------------- product

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnProdutoClick() {
    if (!editando()) return;
    if (isVisible() && edtProduto->isEnabled()) edtProduto->setFocus();
    // The line's process type selects one of two product queries. edtProdutoExit makes the same
    // choice, so a product offered here is checked there against the same source.
    const bool tendal = data::ehCodigo(tipoProcessoLinha(), data::TipoProcesso::Tendal);
    // The query is wrapped so that the search shows two of its columns, sorted by code. The query
    // itself also returns the unit of measure, which edtProdutoExit needs.
    const QString sql = QStringLiteral("select \"Código\", \"Descrição\" from (") +
                        S(tendal ? materia_prima_sql::ProdutosLinhaT : materia_prima_sql::ProdutosFamilia) +
                        QStringLiteral(") lista order by 1");
    const QVariant escolha = PesquisaGlobal5().Open(
        sql,
        {{QStringLiteral("CODIGO_PRODUTO"), QVariant()},
         {QStringLiteral("CODIGO_FAMILIA"), data::codigoDigitado(cab("CODIGO_FAMILIA"))},
         {QStringLiteral("UTILIZA_RENDIMENTO"), inteiro(LeConfiguracao(QStringLiteral("UTILIZA_RENDIMENTO")))}},
        1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    // Writing the code is not enough: running the exit afterwards is what fills description and
    // unit and checks the code.
    escreveNoCampo(edtProduto, escolha.toString());
    executaSaida(edtProduto);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtProdutoExit() {
    if (!editando()) return;
    // The code comes from the dataset, so the binding must have passed the typed text on before
    // this runs.
    const QVariant codigo = MainTable->value(QStringLiteral("CODIGO_PRODUTO"));
    // A blank product is accepted here. Only its description is cleared; the unit stays as it was.
    if (vazio(codigo)) {
        MainTable->setValue(QStringLiteral("DESCRICAO_PRODUTO"), QVariant());
        return;
    }
    const bool tendal = data::ehCodigo(tipoProcessoLinha(), data::TipoProcesso::Tendal);
    const db::Result r = MainTable->connection().exec(
        S(tendal ? materia_prima_sql::ProdutosLinhaT : materia_prima_sql::ProdutosFamilia),
        {{QStringLiteral("CODIGO_PRODUTO"), data::codigoDigitado(codigo)},
         {QStringLiteral("CODIGO_FAMILIA"), data::codigoDigitado(cab("CODIGO_FAMILIA"))},
         {QStringLiteral("UTILIZA_RENDIMENTO"), inteiro(LeConfiguracao(QStringLiteral("UTILIZA_RENDIMENTO")))}});
    // The null test is needed besides the row count, because a null CODIGO_PRODUTO is the value
    // btnProdutoClick passes to list products. A code that could not be converted might therefore
    // still bring rows back.
    if (data::codigoDigitado(codigo).isNull() || r.rowCount() == 0) {
        for (const char* c : {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "CODIGO_UNIDADE_MEDIDA", "DESCRICAO_UNIDADE_MEDIDA"})
            MainTable->setValue(QString::fromLatin1(c), QVariant());
        // The columns are cleared before the abort so that no refused code stays in the line.
        // abortaCampo must leave the method by an exception, since the code after this block reads
        // row 0 of the result. No field is handed over for focus while the dialog is hidden.
        abortaCampo(tendal ? tr("Produto inválido ou não cadastrado! Verifique.")
                           : tr("Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do "
                                "Rendimento(Matéria-Prima)."),
                    QString(), MsgIcon::Error, isVisible() ? edtProduto : nullptr);
    }
    // The result is read by position: 1 is the description, 2 the unit and 3 the unit's
    // description. Both product queries must keep this column order.
    MainTable->setValue(QStringLiteral("DESCRICAO_PRODUTO"), r.value(0, 1));
    const bool inserindo = MainTable->state() == DatasetState::Insert;
    // The stored product is compared by its sequence number, so the unit is refilled only for a
    // new line or a different product. With 50 stored, typing the same product again gives 50 and
    // keeps the line's unit, while a product with sequence 51 brings its own unit. A null on
    // either side counts as 0.
    const Field& seq = MainTable->field(QStringLiteral("SEQUENCIAL_PRODUTO"));
    const QVariant novo = MainTable->connection().scalar(
        S("select sequencial_produto from norda_ven.produto where codigo_produto = CAST(:C AS numeric)"),
        {{QStringLiteral("C"), data::codigoDigitado(codigo)}});
    if (inserindo || seq.oldValue().toLongLong() != novo.toLongLong()) {
        MainTable->setValue(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), r.value(0, 2));
        MainTable->setValue(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"), r.value(0, 3));
    }
}

// ---------------------------------------------------------------- lot

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteClick() {
    if (!editando()) return;
    if (isVisible() && edtLote->isEnabled()) edtLote->setFocus();
    // Company, operation and the leftover flag are the same values that edtLoteExit uses for its
    // check, so a lot picked here is looked up under the same conditions.
    const QVariant escolha = PesquisaGlobal5().Open(
        S(lote_ordem::PesquisaLotes),
        lote_ordem::parametrosPesquisa(cab("CODIGO_EMPRESA"), lote_ordem::operacaoLote(cab("OPERACAO").toString()),
                                       vSobra),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtLote, escolha.toString());
    executaSaida(edtLote);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtLoteExit() {
    if (!editando()) return;
    const QVariant numeroLote = MainTable->value(QStringLiteral("NUMERO_LOTE_PRODUCAO"));
    // A lot of 0, or a text that is not a whole number, is treated like a blank one: description
    // and parameter id are cleared and no message appears.
    if (vazio(numeroLote) || inteiro(numeroLote) == 0) {
        MainTable->setValue(QStringLiteral("DESCRICAO_LOTE"), QVariant());
        MainTable->setValue(QStringLiteral("ID_PARAMETRO_LOTE"), QVariant());
        return;
    }
    const db::Params p = lote_ordem::parametrosLote(cab("CODIGO_EMPRESA"), numeroLote,
                                                    lote_ordem::operacaoLote(cab("OPERACAO").toString()), vSobra ? 1 : 0);
    // The lookup uses the shared dataset when one was assigned and otherwise queries through
    // buscaLote. Both ways must deliver the same two values, id and description, as the code below
    // does not know which one ran.
    Dataset* q = Q_Lote;
    bool achou = false;
    QVariant id, descricao;
    if (q) {
        q->close();
        // The parameters are loaded between closing and opening, so that the reopened dataset
        // holds the lot just typed and not the previous one.
        for (const auto& [nome, valor] : p.items()) q->setParam(nome, valor);
        q->open();
        achou = !q->isEmpty();
        if (achou) {
            id = q->value(QStringLiteral("ID_PARAMETRO_LOTE"));
            descricao = q->value(QStringLiteral("DESCRICAO"));
        }
    } else if (auto l = lote_ordem::buscaLote(MainTable->connection(), cab("CODIGO_EMPRESA"), numeroLote,
                                              p.value(QStringLiteral("OPERACAO")).toString(), vSobra ? 1 : 0)) {
        achou = true;
        id = l->idParametroLote;
        descricao = l->descricao;
    }
    if (!achou) {
        // The number is cleared together with its description, so a refused lot cannot be saved
        // with the line.
        for (const char* c : {"DESCRICAO_LOTE", "ID_PARAMETRO_LOTE", "NUMERO_LOTE_PRODUCAO"})
            MainTable->setValue(QString::fromLatin1(c), QVariant());
        abortaCampo(lote_ordem::mensagemLoteNaoCadastrado(), QString(), MsgIcon::Warning,
                    isVisible() ? edtLote : nullptr);
    }
    MainTable->setValue(QStringLiteral("DESCRICAO_LOTE"), descricao);
    MainTable->setValue(QStringLiteral("ID_PARAMETRO_LOTE"), id);
}

// ---------------------------------------------------------------- origin

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_procedenciaClick() {
    if (!editando()) return;
    if (isVisible() && DBEdit2->isEnabled()) DBEdit2->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(S(materia_prima_sql::PesquisaProcedencias), 1, 1, 1, pgWordSearch);
    if (escolha.isNull()) return;
    // The handler run by the next line reads the origin from MainTable, so the code must be in the
    // field before it is called.
    escreveNoCampo(DBEdit2, escolha.toString());
    executaSaida(DBEdit2);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::limpaDataAbate() {
    // Only a new line loses its date. FormShow runs DBEdit2Exit twice, so without this test merely
    // opening a stored line could blank its slaughter date. A date that goes with a slaughter lot
    // id is kept as well.
    if (!MainTable || MainTable->state() != DatasetState::Insert) return;
    if (vazio(MainTable->value(QStringLiteral("ID_LOTE_ABATE"))))
        MainTable->setValue(QStringLiteral("DATA_ABATE"), QVariant());
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit2Exit() {
    // Runs for a line that is only being displayed too. Writes to MainTable are therefore tied to
    // editando, while the valuation text and the state of the fields are updated either way.
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    const QVariant id = data::codigoDigitado(MainTable->value(QStringLiteral("ID_PROCEDENCIA")));
    const QVariant descricao =
        id.isNull() ? QVariant()
                    : MainTable->connection().scalar(S(materia_prima_sql::ProcedenciaPorId),
                                                     {{QStringLiteral("ID_PROCEDENCIA"), id}});
    // The column is written only when the text differs, so showing a line does not change it
    // without need.
    if (editando() && MainTable->value(QStringLiteral("DESCRICAO_PROCEDENCIA")) != descricao)
        MainTable->setValue(QStringLiteral("DESCRICAO_PROCEDENCIA"), descricao);
    if (id.isNull()) {
        // Covers a value that is present but could not be converted to a code: it is removed so
        // that it does not remain without a description.
        if (editando() && !MainTable->field(QStringLiteral("ID_PROCEDENCIA")).isNull())
            MainTable->setValue(QStringLiteral("ID_PROCEDENCIA"), QVariant());
        limpaDataAbate();
        Q_DescricaoValorizacaoCusto->close();
        txt_DescritivoValorizacaoCusto->clear();
        return;
    }
    // A null description counts as an unknown origin. When the line is not being edited there is
    // no abort, and the method goes on to load the valuation.
    if (descricao.isNull() && editando()) {
        // an origin that does not exist is never stored
        MainTable->setValue(QStringLiteral("ID_PROCEDENCIA"), QVariant());
        Q_DescricaoValorizacaoCusto->close();
        txt_DescritivoValorizacaoCusto->clear();
        abortaCampo(tr("Procedência não cadastrada!"), QString(), MsgIcon::Warning, isVisible() ? DBEdit2 : nullptr);
    }
    // The valuation belongs to the origin, so the dataset is read again for each id. A text that
    // matches neither branch below leaves the date and receipt fields as they were.
    Q_DescricaoValorizacaoCusto->close();
    Q_DescricaoValorizacaoCusto->setParam(QStringLiteral("ID_PROCEDENCIA"), id);
    Q_DescricaoValorizacaoCusto->open();
    const QString texto = valorizacaoCusto();
    txt_DescritivoValorizacaoCusto->setText(texto);
    if (texto == QLatin1String("NOTA FISCAL DE COMPRA") || texto == QLatin1String("CUSTO MÉDIO PONDERADO")) {
        // The purchase invoice valuation opens the slaughter date and the receipt together, with
        // the focus on the date.
        habilita(AdrockDBDateTimeEdit4, true);
        habilita(DBEdit6, true);
        b_pesquisarecepcao->setEnabled(true);
        if (isVisible() && AdrockDBDateTimeEdit4->isVisibleTo(this)) AdrockDBDateTimeEdit4->setFocus();
    } else if (texto == QLatin1String("ABATE DO DIA ANTERIOR") || texto == QLatin1String("ABATE DO DIA SELECIONADO") ||
               texto == QLatin1String("VALORIZAÇÃO MANUAL")) {
        habilita(AdrockDBDateTimeEdit4, true);
        // Without a linked receipt, a supplier name left in the line has nothing to refer to and
        // is cleared. A line that has a receipt keeps it.
        if (editando() && vazio(MainTable->value(QStringLiteral("ID_RECEPCAO_PRODUTO"))) &&
            !MainTable->field(QStringLiteral("NOME_FORNECEDOR")).isNull())
            MainTable->setValue(QStringLiteral("NOME_FORNECEDOR"), QVariant());
        limpaDataAbate();
        // These valuations go by the slaughter date, so the receipt is closed unless the header
        // makes it mandatory. With OBRIGA_ORDEM_RECEBIMENTO_OP at 1 the field stays open.
        if (DBEdit6->isEnabled() && inteiro(cab("OBRIGA_ORDEM_RECEBIMENTO_OP")) == 0) {
            habilita(DBEdit6, false);
            b_pesquisarecepcao->setEnabled(false);
        }
        if (isVisible() && AdrockDBDateTimeEdit4->isVisibleTo(this)) AdrockDBDateTimeEdit4->setFocus();
    }
}

// ---------------------------------------------------------------- receipt

void TF_ProgramacaoOrdemProducaoDetalheMateria::habilitaRecepcao(bool certificadoDaRecepcao) {
    // Both parameters must be 1 for the receipt to be opened this way, while the header's
    // obligation opens it by itself. With parameters 1 and 0 and the obligation at 1, the receipt
    // number is enabled but the certificate number is not.
    const bool relaciona = valorDe(Q_Parametros, "RELACIONA_RECEPCAO_COM_OP") == 1 &&
                           valorDe(Q_Parametros, "CERTIFICADO_RECEPCAO_ETIQUETA") == 1;
    const bool recepcao = relaciona || inteiro(cab("OBRIGA_ORDEM_RECEBIMENTO_OP")) == 1;
    habilita(DBEdit6, recepcao);
    b_pesquisarecepcao->setEnabled(recepcao);
    // A certificate number copied from the receipt is never open for typing. Otherwise it follows
    // the two parameters and ignores the header's obligation.
    habilita(edtNumeroCertificado, certificadoDaRecepcao ? false : relaciona);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_pesquisarecepcaoClick() {
    if (!editando() || !DBEdit6->isEnabled()) return;
    const QVariant escolha = PesquisaGlobal5().Open(
        S(materia_prima_sql::PesquisaRecepcoes), {{QStringLiteral("CODIGO_EMPRESA"), data::codigoDigitado(cab("CODIGO_EMPRESA"))}},
        1, 3, 3, pgWordSearch);
    // The focus returns to the field after the search closes, even when nothing was picked.
    if (isVisible()) DBEdit6->setFocus();
    if (escolha.isNull()) return;
    escreveNoCampo(DBEdit6, escolha.toString());
    executaSaida(DBEdit6);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::limpaRastreado(bool limpaId) {
    // Empties the columns copied from a traced item. With limpaId false the id itself is left
    // alone, for the case where it is already blank or 0. SIF and NUMERO_CERTIFICADO are not
    // touched, because they may hold values that did not come from the item.
    if (!editando()) return;
    if (limpaId) MainTable->setValue(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), QVariant());
    for (const char* c : {"CODIGO_PRODUTO_RASTREADO", "DESCRICAO_PRODUTO_RASTREADO", "LOTE_RASTREADO",
                          "DATA_PRODUCAO_RASTREADO", "DATA_VALIDADE_RASTREADO", "SIF_RASTREADO"})
        MainTable->setValue(QString::fromLatin1(c), QVariant());
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit6Exit() {
    // Like the origin exit this also runs from FormShow on a line that is not being edited, so
    // labels and field states are set regardless while column writes check editando.
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    const QVariant id = data::codigoDigitado(MainTable->value(QStringLiteral("ID_RECEPCAO_PRODUTO")));
    auto rastreadoFechado = [this] {
        habilita(edtRastreamento, false);
        btnRastreamento->setEnabled(false);
    };
    // 0 and blank both mean no receipt. Captions go back to their defaults, the traced-item fields
    // are closed and the box is hidden.
    if (id.isNull() || id.toLongLong() == 0) {
        if (editando()) {
            for (const char* c : {"NOME_FORNECEDOR", "PECUARISTA_GRID", "NUMERO_CERTIFICADO"})
                if (!MainTable->field(QString::fromLatin1(c)).isNull()) MainTable->setValue(QString::fromLatin1(c), QVariant());
        }
        DBTextPecuarista->setVisible(false);
        // The SIF becomes free for typing again, unless FormShow found production on the order.
        if (!vProssuiProducao) habilita(edtSif, true);
        lblTipoCertificado->setText(tr("Número Certificado"));
        lblSif->setText(tr("SIF"));
        habilitaRecepcao(false);
        rastreadoFechado();
        gbProdutoRastreado->setVisible(false);
        return;
    }
    const db::Result r = MainTable->connection().exec(
        S(materia_prima_sql::RecepcaoDaOrdem),
        {{QStringLiteral("ID_RECEPCAO_PRODUTO"), id}, {QStringLiteral("CODIGO_EMPRESA"), data::codigoDigitado(cab("CODIGO_EMPRESA"))}});
    // The company is part of the query, so a receipt of another company ends up here as well.
    // Unlike an unknown origin, this aborts even when the line is not being edited.
    if (r.rowCount() == 0) {
        if (editando()) {
            MainTable->setValue(QStringLiteral("NOME_FORNECEDOR"), QVariant());
            MainTable->setValue(QStringLiteral("PECUARISTA_GRID"), QVariant());
        }
        DBTextPecuarista->setVisible(false);
        // the number stays for correction; the save refuses to store it
        abortaCampo(tr("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"), tr("Atenção"),
                    MsgIcon::Warning, isVisible() ? DBEdit6 : nullptr);
    }
    auto col = [&](const char* c) { return r.value(0, QString::fromLatin1(c)); };
    if (editando()) {
        MainTable->setValue(QStringLiteral("NOME_FORNECEDOR"), col("nome"));
        MainTable->setValue(QStringLiteral("PECUARISTA"), col("pecuarista"));
        MainTable->setValue(QStringLiteral("PECUARISTA_GRID"), col("pecuarista_grid"));
        // The SIF of the receipt only fills a gap; one already in the line is kept. Supplier and
        // rancher are replaced each time.
        if (vazio(MainTable->value(QStringLiteral("SIF"))) && !vazio(col("sif")))
            MainTable->setValue(QStringLiteral("SIF"), col("sif"));
    }
    // Tracing needs both the type 'P' and the flag 1. The result decides at the end of the method
    // whether the traced-item fields stay open.
    const bool rastreado = col("tipo_rastreabilidade").toString() == QLatin1String("P") &&
                           inteiro(col("possui_rastreabilidade")) == 1;
    if (!vazio(col("orgao_sanitario")) || rastreado) {
        if (!vazio(col("orgao_sanitario"))) lblSif->setText(col("orgao_sanitario").toString());
        habilita(edtSif, false);
        // A receipt that has a sanitary body but is not traced passes through here too. Its
        // tracing fields are closed again further down, while the SIF stays locked.
        habilita(edtRastreamento, true);
        btnRastreamento->setEnabled(true);
    } else {
        lblSif->setText(tr("SIF"));
        if (!vProssuiProducao) habilita(edtSif, true);
        rastreadoFechado();
        limpaRastreado(true);
    }
    // For a receipt that is not of type 'P', the certificate comes from the receipt itself: its
    // type becomes the caption, the number is copied while editing, and the field is locked. For
    // type 'P' the traced item can supply the number.
    if (!vazio(col("tipo_certificado")) && col("tipo_rastreabilidade").toString() != QLatin1String("P")) {
        lblTipoCertificado->setText(col("tipo_certificado").toString());
        if (editando()) MainTable->setValue(QStringLiteral("NUMERO_CERTIFICADO"), col("certificado_sanitario"));
        habilitaRecepcao(true);
    } else {
        lblTipoCertificado->setText(tr("Número Certificado"));
        habilitaRecepcao(false);
    }
    // The visibility follows the column teste of the receipt query and not the rancher text
    // itself.
    DBTextPecuarista->setVisible(!vazio(col("teste")));
    gbProdutoRastreado->setVisible(rastreado);
    if (!rastreado) {
        // The branches above may have changed the enabled state, so the backgrounds are matched to
        // it once more.
        setaCor(edtSif, edtSif->isEnabled());
        setaCor(edtNumeroCertificado, edtNumeroCertificado->isEnabled());
        rastreadoFechado();
        limpaRastreado(true);
    } else {
        // SIF and certificate are copied from the traced item in edtRastreamentoExit, so they are
        // closed for typing and only the item can be chosen.
        habilita(edtSif, false);
        habilita(edtNumeroCertificado, false);
        habilita(edtRastreamento, true);
        btnRastreamento->setEnabled(true);
    }
    // Checks the item again against the receipt just loaded: one that does not belong to it is
    // removed, and for an untraced receipt the id has already been cleared in a line being edited.
    // The call is guarded because it throws EAbort when the line has no product.
    guarded([this] { edtRastreamentoExit(); });
}

// ---------------------------------------------------------------- traced item

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnRastreamentoClick() {
    if (!editando() || !btnRastreamento->isEnabled()) return;
    const QVariant produto = MainTable->value(QStringLiteral("CODIGO_PRODUTO"));
    // The search is limited by receipt and product, so without a product there is nothing
    // meaningful to list. EAbort ends the action after the message.
    if (vazio(produto)) {
        Messages::warning(tr("Atenção! Informe o produto!"));
        throw EAbort();
    }
    const QVariant escolha = PesquisaGlobal5().Open(
        S(materia_prima_sql::PesquisaRastreados),
        {{QStringLiteral("ID_RECEPCAO_PRODUTO"), data::codigoDigitado(MainTable->value(QStringLiteral("ID_RECEPCAO_PRODUTO")))},
         {QStringLiteral("CODIGO_PRODUTO"), data::codigoDigitado(produto)}},
        1, 3, 3, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtRastreamento, escolha.toString());
    executaSaida(edtRastreamento);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtRastreamentoExit() {
    if (!editando()) return;
    const QVariant id = data::codigoDigitado(MainTable->value(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")));
    if (id.isNull() || id.toLongLong() == 0) {
        // The id is already blank or 0, so only the copied columns are cleared.
        limpaRastreado(false);
        return;
    }
    const QVariant produto = MainTable->value(QStringLiteral("CODIGO_PRODUTO"));
    // The item is checked together with receipt and product. A missing product aborts here, while
    // an item that is not found further down only produces a message.
    if (vazio(produto)) {
        Messages::warning(tr("Atenção! Informe o produto."));
        throw EAbort();
    }
    const db::Result r = MainTable->connection().exec(
        S(materia_prima_sql::RastreadoPorId),
        {{QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), id},
         {QStringLiteral("ID_RECEPCAO_PRODUTO"), data::codigoDigitado(MainTable->value(QStringLiteral("ID_RECEPCAO_PRODUTO")))},
         {QStringLiteral("CODIGO_PRODUTO"), data::codigoDigitado(produto)}});
    if (r.rowCount() == 0) {
        // an item not found leaves no id behind either
        limpaRastreado(true);
        // The certificate number may have come from the previous item and is cleared with it. The
        // SIF column keeps its value.
        MainTable->setValue(QStringLiteral("NUMERO_CERTIFICADO"), QVariant());
        Messages::error(tr("ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! "
                           "Verifique."));
        return;
    }
    // The columns are read by position, so the order in the query must stay as used here. The SIF
    // of the item replaces whatever the line holds, unlike the one from the receipt, and a copy is
    // kept in SIF_RASTREADO.
    MainTable->setValue(QStringLiteral("SIF"), r.value(0, 0));
    MainTable->setValue(QStringLiteral("SIF_RASTREADO"), r.value(0, 0));
    MainTable->setValue(QStringLiteral("NUMERO_CERTIFICADO"), r.value(0, 1));
    MainTable->setValue(QStringLiteral("CODIGO_PRODUTO_RASTREADO"), r.value(0, 2));
    MainTable->setValue(QStringLiteral("DESCRICAO_PRODUTO_RASTREADO"), r.value(0, 3));
    MainTable->setValue(QStringLiteral("LOTE_RASTREADO"), r.value(0, 4));
    MainTable->setValue(QStringLiteral("DATA_PRODUCAO_RASTREADO"), r.value(0, 5));
    MainTable->setValue(QStringLiteral("DATA_VALIDADE_RASTREADO"), r.value(0, 6));
}

// ---------------------------------------------------------------- single slaughter lot

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_linhaProducaoAbateClick() {
    if (!editando()) return;
    if (isVisible()) DBEditLinhaProducaoAbate->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(S(materia_prima_sql::PesquisaLinhasAbate), 1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(DBEditLinhaProducaoAbate, escolha.toString());
    executaSaida(DBEditLinhaProducaoAbate);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLinhaProducaoAbateExit() {
    if (!editando()) return;
    const QVariant id = data::codigoDigitado(MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE")));
    // The blank test looks at the raw column and not at the converted id. A value that cannot be
    // converted is thus refused as unknown below instead of passing as blank.
    if (vazio(MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE")))) {
        MainTable->setValue(QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"), QVariant());
        return;
    }
    // A null id skips the query and joins the case of a line that was not found.
    const QVariant d = id.isNull() ? QVariant()
                                   : MainTable->connection().scalar(S(materia_prima_sql::LinhaAbatePorId),
                                                                    {{QStringLiteral("ID_LINHA_PRODUCAO"), id}});
    if (d.isNull()) {
        // an unknown slaughter line is never stored
        MainTable->setValue(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), QVariant());
        MainTable->setValue(QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"), QVariant());
        abortaCampo(tr("Linha Produção Abate não cadastrada!"), QString(), MsgIcon::Warning,
                    isVisible() ? DBEditLinhaProducaoAbate : nullptr);
    }
    MainTable->setValue(QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"), d);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteAbateClick() {
    if (!editando()) return;
    // This variable does not get in the way of data::codigoDigitado below, because name lookup
    // before :: ignores variables and finds the namespace.
    const QVariant data = MainTable->value(QStringLiteral("DATA_ABATE"));
    if (vazio(data)) {
        Messages::warning(tr("Atenção, informe a data do Abate!"));
        return;
    }
    // Slaughter date and line are both parameters of the lot search, so each is asked for before
    // the search opens. The missing value gives a warning and the line stays as it is.
    if (vazio(MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE")))) {
        Messages::warning(tr("Atenção, informe a Linha Produção Abate!"));
        return;
    }
    const QVariant escolha = PesquisaGlobal5().Open(
        S(materia_prima_sql::PesquisaLotesAbate),
        {{QStringLiteral("DATA_ABATE"), data.toDateTime().date()},
         {QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), data::codigoDigitado(MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE")))}},
        1, 1, 1, pgWordSearch);
    if (isVisible()) DBEditLoteAbate->setFocus();
    if (escolha.isNull()) return;
    escreveNoCampo(DBEditLoteAbate, escolha.toString());
    executaSaida(DBEditLoteAbate);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLoteAbateExit() {
    if (!editando()) return;
    // A blank number needs neither date nor line, so it is handled before those are asked for.
    if (vazio(MainTable->value(QStringLiteral("NUMERO_LOTE")))) {
        MainTable->setValue(QStringLiteral("DESCRICAO_LOTE_ABATE"), QVariant());
        return;
    }
    const QVariant data = MainTable->value(QStringLiteral("DATA_ABATE"));
    // The lot is looked up by number, date and line together. If date or line is missing, the
    // number is kept and the description is not refreshed until the exit runs again.
    if (vazio(data)) {
        Messages::warning(tr("Atenção, informe a data do Abate!"));
        return;
    }
    if (vazio(MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE")))) {
        Messages::warning(tr("Atenção, informe a Linha Produção Abate!"));
        return;
    }
    const QVariant d = MainTable->connection().scalar(
        S(materia_prima_sql::LoteAbateDescricao),
        {{QStringLiteral("DATA_ABATE"), data.toDateTime().date()},
         {QStringLiteral("NUMERO_LOTE"), data::codigoDigitado(MainTable->value(QStringLiteral("NUMERO_LOTE")))},
         {QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), data::codigoDigitado(MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE")))}});
    // A lot that is not found gives a null description without a message, and the number stays in
    // the line. The other lookups of this dialog report an unknown code.
    MainTable->setValue(QStringLiteral("DESCRICAO_LOTE_ABATE"), d);
}

// ---------------------------------------------------------------- attached slaughter lots

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnLinhaAbateClick() {
    edtLinhaAbate->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(S(materia_prima_sql::PesquisaLinhasAbate), 1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    // The field has no binding, so the text is set directly and the exit is called by hand to show
    // the description.
    edtLinhaAbate->setText(escolha.toString());
    edtLinhaAbateExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtLinhaAbateExit() {
    const QVariant id = data::codigoDigitado(edtLinhaAbate->text());
    if (id.isNull() || id.toLongLong() == 0) {
        txtLinhaAbate->clear();
        return;
    }
    // An unknown line gives a null result and so an empty description. The number is not removed
    // from the field.
    txtLinhaAbate->setText(MainTable->connection()
                               .scalar(S(materia_prima_sql::LinhaAbatePorId), {{QStringLiteral("ID_LINHA_PRODUCAO"), id}})
                               .toString());
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarLoteAbateClick() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    // The line comes from the filter field of this page, not from the slaughter line column of the
    // raw-material line.
    const QVariant linha = data::codigoDigitado(edtLinhaAbate->text());
    if (linha.isNull() || linha.toLongLong() == 0) {
        Messages::warning(tr("É Necessário Informar a Linha de Abate para Selecionar os Lotes"));
        if (isVisible()) edtLinhaAbate->setFocus();
        throw EAbort();
    }
    // The date, by contrast, is taken from the raw-material line, so the lots offered are those of
    // the line's own slaughter date.
    if (vazio(MainTable->value(QStringLiteral("DATA_ABATE")))) {
        Messages::warning(tr("É Necessário Informar a Data de Abate para Selecionar os Lotes"));
        if (isVisible() && AdrockDBDateTimeEdit4->isEnabled()) AdrockDBDateTimeEdit4->setFocus();
        throw EAbort();
    }
    // Comes before the search, because the order id is both a parameter of the search and the key
    // of the rows attached afterwards.
    gravaLinhaPendente();
    TF_PesquisaMultiplaSelecao5 pesquisa(this);
    const auto escolhas = pesquisa.Open(
        S(materia_prima_sql::PesquisaLotesAnexar),
        {{QStringLiteral("DATA_ABATE"), MainTable->value(QStringLiteral("DATA_ABATE")).toDateTime().date()},
         {QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), linha},
         {QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao()}},
        1, 2, 1, pgWordSearchMultiplaSelecao);
    // A search closed without a result and an empty selection are both treated as nothing to
    // attach.
    if (escolhas && !escolhas->isEmpty()) {
        try {
            materia_prima::anexaLotesAbate(MainTable->connection(), idOrdemProducao(), linha, *escolhas);
        } catch (...) {
            // The list is read again before the error goes on, so the grid shows what the database
            // holds after the failed attempt.
            abreLista(Q_LoteAbate);
            throw;
        }
    }
    abreLista(Q_LoteAbate);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluiLoteAbateClick() {
    if (!Q_LoteAbate->active() || Q_LoteAbate->isEmpty()) return;
    if (Messages::question(tr("Deseja excluir o(s) registro(s) selecionado(s)?"), MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // The answer is a refusal text: empty means the lot was removed, anything else is shown to the
    // user and the list stays as it was. Link id and lot id both come from the current row of the
    // grid.
    const QString recusa = materia_prima::removeLoteAbate(
        MainTable->connection(), inteiro(cab("ID_TABELA_PCP")), idOrdemProducao(),
        inteiro(Q_LoteAbate->value(QStringLiteral("ID_ORDEM_PRODUCAO_LOTE"))),
        inteiro(Q_LoteAbate->value(QStringLiteral("ID_LOTE_ABATE"))));
    if (!recusa.isEmpty()) {
        Messages::warning(recusa);
        return;
    }
    abreLista(Q_LoteAbate);
}

// ---------------------------------------------------------------- attached terminals

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarTerminalClick() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    // As with the slaughter lots, the line must be stored first, since the terminals are attached
    // to its order id.
    gravaLinhaPendente();
    TF_PesquisaMultiplaSelecao5 pesquisa(this);
    const auto escolhas = pesquisa.Open(S(materia_prima_sql::PesquisaTerminais),
                                        {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao()}}, 1, 2, 3,
                                        pgWordSearchMultiplaSelecao);
    if (escolhas && !escolhas->isEmpty()) {
        try {
            materia_prima::anexaTerminais(MainTable->connection(), idOrdemProducao(), *escolhas);
        } catch (...) {
            // Reads the list again on failure too, so it does not keep showing the state from
            // before the attempt.
            abreLista(Q_Terminal);
            throw;
        }
    }
    abreLista(Q_Terminal);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluirTerminalClick() {
    if (!Q_Terminal->active() || Q_Terminal->isEmpty()) return;
    if (Messages::question(tr("Deseja excluir o(s) registro(s) selecionado(s)?"), MsgButtons::YesNo) != MsgResult::Yes)
        return;
    // No refusal text is returned here, unlike for a slaughter lot. The link is removed by its own
    // id together with the order id.
    materia_prima::removeTerminal(MainTable->connection(), idOrdemProducao(),
                                  inteiro(Q_Terminal->value(QStringLiteral("ID_ORDEM_PRODUCAO_TERMINAL"))));
    abreLista(Q_Terminal);
}

// ---------------------------------------------------------------- permitted origins

void TF_ProgramacaoOrdemProducaoDetalheMateria::procedenciaMarcada(int linha, bool marcada) {
    // The row number comes from a grid click, so it is checked against the records the list holds
    // now.
    if (!Q_Procedencias->active() || linha < 0 || linha >= Q_Procedencias->recordCount()) return;
    // Both ids are read before the pending line is saved, so they belong to the clicked row
    // whatever the save does to the datasets.
    const long long destino = inteiro(Q_Procedencias->valueAt(linha, QStringLiteral("ID_DESTINO_ABATE")));
    const long long vinculo = inteiro(Q_Procedencias->valueAt(linha, QStringLiteral("ID_ORDEM_PRODUCAO_PROCEDENCIA")));
    gravaLinhaPendente();
    // A link id of 0 means that the origin is not linked. An insert needs 0 and a delete needs a
    // real id, so a request that already matches the list writes nothing: marcada true with link
    // 15, for example, only reads the list again.
    if (marcada && vinculo == 0)
        materia_prima::insereProcedencia(MainTable->connection(), idOrdemProducao(), destino);
    else if (!marcada && vinculo != 0)
        materia_prima::excluiProcedencia(MainTable->connection(), idOrdemProducao(), vinculo);
    abreLista(Q_Procedencias);
}

// alvo 1 ticks every origin, 0 clears them and a negative value inverts each one. The three
// buttons below differ only in this argument.
void TF_ProgramacaoOrdemProducaoDetalheMateria::marcaTodas(int alvo) {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    gravaLinhaPendente();
    // The ticks are read again after saving, so the comparison in the loop starts from what the
    // database holds.
    abreLista(Q_Procedencias);
    try {
        // The list is not reopened inside the loop, since that would change the rows being
        // counted. Each write uses ids from this one reading.
        for (int r = 0; r < Q_Procedencias->recordCount(); ++r) {
            const bool marcada = inteiro(Q_Procedencias->valueAt(r, QStringLiteral("SELECIONADO"))) == 1;
            // For a ticked row, alvo -1 gives false and deletes the link, 1 gives true and the row
            // is skipped, and 0 gives false and deletes it.
            const bool quer = alvo < 0 ? !marcada : alvo == 1;
            if (quer == marcada) continue;
            if (quer)
                materia_prima::insereProcedencia(MainTable->connection(), idOrdemProducao(),
                                                 inteiro(Q_Procedencias->valueAt(r, QStringLiteral("ID_DESTINO_ABATE"))));
            else
                materia_prima::excluiProcedencia(
                    MainTable->connection(), idOrdemProducao(),
                    inteiro(Q_Procedencias->valueAt(r, QStringLiteral("ID_ORDEM_PRODUCAO_PROCEDENCIA"))));
        }
    } catch (...) {
        // Rows handled before the failure may already have been written, so the list is refreshed
        // before the error is passed on.
        abreLista(Q_Procedencias);
        throw;
    }
    abreLista(Q_Procedencias);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::B_SelecionarTodosClick() { marcaTodas(1); }
void TF_ProgramacaoOrdemProducaoDetalheMateria::B_DesmarcarTodosClick() { marcaTodas(0); }
void TF_ProgramacaoOrdemProducaoDetalheMateria::B_InverterClick() { marcaTodas(-1); }

// ---------------------------------------------------------------- process, exceptions

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnProcessoClick() {
    if (!editando() || !btnProcesso->isEnabled()) return;
    if (isVisible() && edtProcesso->isEnabled()) edtProcesso->setFocus();
    // The search is limited to the header's production line, the same line that edtProcessoExit
    // checks against.
    const QVariant escolha = PesquisaGlobal5().Open(S(processo_ordem::PesquisaProcessos),
                                                    processo_ordem::parametrosPesquisa(cab("ID_LINHA_PRODUCAO")), 1, 1,
                                                    1, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtProcesso, escolha.toString());
    executaSaida(edtProcesso);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtProcessoExit() {
    if (!editando()) return;
    const QVariant id = MainTable->value(QStringLiteral("ID_PROCESSO"));
    if (vazio(id)) {
        MainTable->setValue(QStringLiteral("DESCRICAO_PROCESSO"), QVariant());
        return;
    }
    // The production line is part of the lookup, so a process is accepted only in combination with
    // the line of this order.
    const auto d = processo_ordem::descricaoProcesso(MainTable->connection(), id, cab("ID_LINHA_PRODUCAO"));
    if (!d) {
        // An unknown process loses its description and brings a warning, but the id stays in the
        // column and the exit does not abort. Product and lot behave differently: there the code
        // is cleared and the exit aborts.
        MainTable->setValue(QStringLiteral("DESCRICAO_PROCESSO"), QVariant());
        Messages::warning(processo_ordem::mensagemProcessoNaoLocalizado());
        return;
    }
    MainTable->setValue(QStringLiteral("DESCRICAO_PROCESSO"), *d);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::cbxSobraClick() {
    // For orders of origin 'T', step 10 of FormShow has already set and locked both boxes, so
    // nothing may be changed here.
    if (!editando() || data::ehCodigo(cab("ORIGEM").toString(), data::OrigemOrdem::Tendal)) return;
    if (inteiro(MainTable->value(QStringLiteral("SOBRA"))) == 1) {
        // A leftover always leaves out the conference weighing, so the flag is set and its box
        // locked. Going back to SOBRA 0 only unlocks the box; the flag keeps its value until
        // someone changes it.
        MainTable->setValue(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 1);
        cbxIgnorar->setEnabled(false);
    } else {
        cbxIgnorar->setEnabled(true);
    }
}

}  // namespace pp
