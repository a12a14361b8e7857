/*
 * Builds and runs the detail form of a production order: a header bound to MainTable, tabs with
 * their own queries, and the toolbar commands. The constructor creates the queries, then the
 * widgets over them, then connects the handlers; FormShow opens the queries for the current order.
 * Exit handlers check a typed code, copy what follows from it into the header and refresh what
 * depends on it. cxDBRadioGroup1Exit settles the order's situation, after which aplicaEstado
 * switches the commands and OrdenaAbas arranges the tabs. Q_Linha, the order's production line,
 * supplies many of the flags these steps read.
 */
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/codigos.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "framework/rotinas_widgets.h"
#include "session/U_NORDA.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/data_bindings.h"
#include "framework/data_grid_view.h"
#include "framework/grouped_grid_view.h"
#include "core/dataset.h"
#include "framework/dataset_model.h"
#include "framework/comandos.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "core/update_sql.h"
#include "framework/lookup_field.h"
#include "order/rules/botao_fechar_rules.h"
#include "order/rules/beneficiamento_sql.h"
#include "consumption/U_ConsumoInsumosOrdemProducao.h"
#include "consumption/rules/consumo_insumos_rules.h"
#include "order/rules/cabecalho_ordem_rules.h"
#include "order/rules/cabecalho_ordem_sql.h"
#include "order/rules/ordem_form_rules.h"
#include "order/rules/insumos_sql.h"
#include "order/rules/itens_sql.h"
#include "order/rules/lote_ordem_rules.h"
#include "order/rules/materia_prima_manual_sql.h"
#include "order/rules/mix_corte_sql.h"
#include "order/rules/ordem_form_sql.h"
#include "order/rules/turno_ordem_service.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/transaction.h"

namespace pp {

namespace {


// The SQL constants are read as UTF-8, so accented text inside them survives the conversion.
QString S(const char* sql) { return QString::fromUtf8(sql); }

// Null counts as 0, and so does text that is not a number. A test such as inteiro(x) == 1 is
// therefore false for a flag that was never filled in.
long long inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toLongLong(); }

QLabel* rotuloDados(QWidget* parent, const char* nome) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(80);
    return l;
}

QLineEdit* edita(QWidget* parent, const char* nome, int largura) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(largura);
    return e;
}

}  // namespace

// ---------------------------------------------------------------- creation

TF_ProgramacaoOrdemProducaoDetalhe::TF_ProgramacaoOrdemProducaoDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    setWindowTitle(tr("Detalhes Programação de Produção"));

    // The order matters: the grids are built over existing queries, and the handlers connected
    // further down need the header fields, tabs and toolbar buttons to exist.
    criaDatasets();
    auto* principal = new QVBoxLayout(Panel_Client);
    principal->setContentsMargins(6, 6, 6, 6);
    criaCabecalho(principal);
    criaAbas(principal);
    criaToolbar();
    FirstTabField = AdrockDBDateTimeEdit1;

    // Exit checks of the header and F3 searches.
    setOnExit(DBEdit6, [this](QWidget*) { DBEdit6Exit(); });
    setOnExit(DBEdit1, [this](QWidget*) { DBEdit1Exit(); });
    setOnExit(AdrockDBDateTimeEdit1, [this](QWidget*) { AdrockDBDateTimeEdit1Exit(); });
    setOnExit(DBEditRecepcaoProdiuto, [this](QWidget*) { DBEditRecepcaoProdiutoExit(); });
    setOnExit(edtEntidadeTerceira, [this](QWidget*) { edtEntidadeTerceiraExit(); });
    // F3 and the search buttons run the header's searches; each writes the
    // chosen code itself and runs the field's exit check.
    const QList<QPair<LookupField*, std::function<void()>>> pesquisas{
        {lfLinha, [this] { b_linhaClick(); }},
        {lfFamilia, [this] { b_familiaClick(); }},
        {lfRecepcao, [this] { b_pesquisarecepcaoClick(); }},
        {lfEntidadeTerceira, [this] { btnEntidadeTerceiraClick(); }}};
    for (const auto& [campo, acao] : pesquisas)
        campo->setAcaoPesquisa(acao);
    // clicked comes only from the user, not from setChecked, so a refresh of the bindings does not
    // store a shift. The box index 0 to 3 becomes shift 1 to 4.
    for (int i = 0; i < 4; ++i)
        connect(chkTurno[i], &QCheckBox::clicked, this, [this, i](bool) { guarded([&] { chkTurnoClick(i + 1); }); });
    connect(DBCheckBoxObrigatorioLoteAbate, &QCheckBox::clicked, this,
            [this](bool) { guarded([this] { DBCheckBoxObrigatorioLoteAbateClick(); }); });
    connect(operacoes, &QButtonGroup::idClicked, this, [this](int id) {
        // The operation is read from the button's property, not from its id, because the ids
        // depend on which operations the line offers. Choosing the operation that is already
        // stored does nothing. Otherwise the field is written first, since cxDBRadioGroup1Exit
        // reads it back to work out situation, commands and tabs.
        guarded([&] {
            const QString op = operacoes->button(id)->property("operacao").toString();
            if (!cabecalhoEditando() || texto(QStringLiteral("OPERACAO")) == op) return;
            setaValor(QStringLiteral("OPERACAO"), op);
            cxDBRadioGroup1Exit();
        });
    });
    // This signal also fires when code changes the current tab, so OrdenaAbas blocks it while it
    // rearranges them.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this](int) { guarded([this] { PageControl1Change(); }); });
    conectaComandos();

    // The entry dialogs of the tabs come with their screens; the items query
    // as designed is kept so that their filters can rebuild it.
    sql_item_pcp = Q_ItemTabelaPCP->sqlText();
}

TF_ProgramacaoOrdemProducaoDetalhe::~TF_ProgramacaoOrdemProducaoDetalhe() = default;

void TF_ProgramacaoOrdemProducaoDetalhe::conectaComandos() {
    // The handlers of this form's commands, in one place. A declared
    // command without a handler here stays disabled with its hint.
    conectaComando(B_LiberarProgramacao, this, [this] { B_LiberarProgramacaoClick(); });
    conectaComando(b_EncerrarFechamento, this, [this] { b_EncerrarFechamentoClick(); });
    conectaComando(b_encerrarOpTendal, this, [this] { b_encerrarOpTendalClick(); });
    conectaComando(B_Fechar, this, [this] { B_FecharClick(); });
    // Declared only after the handlers above are connected, because a command without a handler is
    // disabled when it is declared. b_EncerrarFechamento sits on a tab and not on ToolBar1, so it
    // is declared by itself.
    declaraComandos(this, ToolBar1);
    declaraComando(b_EncerrarFechamento);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaDatasets() {
    // The form owns the queries, so they go away with it. Only the name and the SQL are set here;
    // parameters are given when a query is opened, mostly through abreQuery.
    auto novo = [this](const char* nome, const char* sql) {
        auto* d = new Dataset(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setSql(S(sql));
        return d;
    };
    namespace q = ordem_form_sql;
    Q_Linha = novo("Q_Linha", q::Linha);
    Q_Parametros = novo("Q_Parametros", q::Parametros);
    Q_ParametroMateriais = novo("Q_ParametroMateriais", q::ParametroMateriais);
    Q_TurnoProducao = novo("Q_TurnoProducao", q::TurnoProducao);
    Q_Status = novo("Q_Status", q::Status);
    Q_EscalaAbate = novo("Q_EscalaAbate", q::EscalaAbate);
    Q_TipoRetorno = novo("Q_TipoRetorno", q::TipoRetorno);
    Q_TipoCusto = novo("Q_TipoCusto", q::TipoCusto);
    Q_EspecieEmbalagem = novo("Q_EspecieEmbalagem", q::EspecieEmbalagem);
    Q_ItemTabelaPCP = novo("Q_ItemTabelaPCP", itens_sql::ItemTabelaPcp);
    Q_Verifica_Item = novo("Q_Verifica_Item", itens_sql::VerificaItem);
    Q_MateriaPrima = novo("Q_MateriaPrima", q::MateriaPrima);
    Q_MateriaPrimaManual = novo("Q_MateriaPrimaManual", materia_prima_manual_sql::MateriaPrimaManual);
    Q_Insumos = novo("Q_Insumos", insumos_sql::Insumos);
    Q_TabelaPcpEncerramento = novo("Q_TabelaPcpEncerramento", insumos_sql::TabelaPcpEncerramento);
    Q_Encerramento = novo("Q_Encerramento", q::Encerramento);
    Q_Remessa = novo("Q_Remessa", beneficiamento_sql::Remessa);
    Q_Retorno = novo("Q_Retorno", beneficiamento_sql::Retorno);
    Q_RemessaItens = novo("Q_RemessaItens", beneficiamento_sql::RemessaItens);
    Q_RetornoItens = novo("Q_RetornoItens", beneficiamento_sql::RetornoItens);
    Q_MixCorte = novo("Q_MixCorte", mix_corte_sql::MixCorte);
    Q_Lote = novo("Q_Lote", lote_ordem::Lote);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaCabecalho(QVBoxLayout* layout) {
    Panel_Cabecalho = new QWidget(Panel_Client);
    Panel_Cabecalho->setObjectName(QStringLiteral("Panel_Cabecalho"));
    auto* grade = new QGridLayout(Panel_Cabecalho);
    grade->setContentsMargins(0, 0, 0, 0);
    // Each helper fills one grid row, and linha++ moves on to the next, so the order of the calls
    // is the order on screen. A row can be inserted without renumbering the others.
    int linha = 0;
    criaLinhaNumero(grade, linha++);
    criaLinhaPesquisa(grade, linha++, tr("Linha Produção"), lfLinha, {"DBEdit6", "b_linha", "DBText8"});
    // The parts of the search field are also kept under their own names. Bindings, exit checks and
    // locks use these pointers, which must refer to the same widgets that the search field owns.
    DBEdit6 = lfLinha->edtCodigo, b_linha = lfLinha->btnPesquisa, DBText8 = lfLinha->lblDescricao;
    criaLinhaPesquisa(grade, linha++, tr("Família"), lfFamilia, {"DBEdit1", "b_familia", "DBText1"});
    DBEdit1 = lfFamilia->edtCodigo, b_familia = lfFamilia->btnPesquisa, DBText1 = lfFamilia->lblDescricao;
    criaLinhaDescricao(grade, linha++);
    criaLinhaOperacao(grade, linha++);
    criaLinhaJustificativa(grade, linha++);
    criaLinhaEncerramento(grade, linha++);
    criaLinhaTurnos(grade, linha++);
    criaLinhaRecepcao(grade, linha++);
    criaLinhaPesquisa(grade, linha++, tr("Entidade Terceira"), lfEntidadeTerceira,
                      {"edtEntidadeTerceira", "btnEntidadeTerceira", "txtEntidadeTerceira"});
    edtEntidadeTerceira = lfEntidadeTerceira->edtCodigo, btnEntidadeTerceira = lfEntidadeTerceira->btnPesquisa,
    txtEntidadeTerceira = lfEntidadeTerceira->lblDescricao;
    layout->addWidget(Panel_Cabecalho);
}

QLabel* TF_ProgramacaoOrdemProducaoDetalhe::rotulo(const QString& texto) { return new QLabel(texto, Panel_Cabecalho); }

LookupField* TF_ProgramacaoOrdemProducaoDetalhe::novaPesquisa(QWidget* pai, const std::array<const char*, 3>& nomes) {
    // The three names are, in order, those of the code edit, the search button and the description
    // label.
    auto* campo = new LookupField(pai);
    campo->edtCodigo->setObjectName(QString::fromLatin1(nomes[0]));
    campo->edtCodigo->setMaximumWidth(80);
    campo->btnPesquisa->setObjectName(QString::fromLatin1(nomes[1]));
    campo->lblDescricao->setObjectName(QString::fromLatin1(nomes[2]));
    campo->lblDescricao->setMinimumWidth(80);
    return campo;
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaLinhaPesquisa(QGridLayout* grade, int linha, const QString& legenda,
                                                           LookupField*& campo,
                                                           const std::array<const char*, 3>& nomes) {
    // campo is a reference to the form's member, so it is set here and the caller can take the
    // edit, button and label from it right after the call.
    campo = novaPesquisa(Panel_Cabecalho, nomes);
    grade->addWidget(rotulo(legenda), linha, 0);
    grade->addWidget(campo, linha, 1, 1, 5);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaLinhaNumero(QGridLayout* grade, int linha) {
    QWidget* p = Panel_Cabecalho;
    DBText4 = rotuloDados(p, "DBText4");
    DBText6 = rotuloDados(p, "DBText6");
    AdrockDBDateTimeEdit1 = new QDateEdit(p);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setCalendarPopup(true);
    AdrockDBDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    grade->addWidget(rotulo(tr("O.P.")), linha, 0);
    grade->addWidget(DBText4, linha, 1);
    grade->addWidget(rotulo(tr("Abertura")), linha, 2);
    grade->addWidget(DBText6, linha, 3);
    grade->addWidget(rotulo(tr("Programação")), linha, 4);
    grade->addWidget(AdrockDBDateTimeEdit1, linha, 5);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaLinhaDescricao(QGridLayout* grade, int linha) {
    DBEdit4 = edita(Panel_Cabecalho, "DBEdit4", 480);
    lblPrioridade = rotulo(tr("Prioridade"));
    DBEdit5 = edita(Panel_Cabecalho, "DBEdit5", 60);
    grade->addWidget(rotulo(tr("Descrição")), linha, 0);
    grade->addWidget(DBEdit4, linha, 1, 1, 3);
    grade->addWidget(lblPrioridade, linha, 4);
    grade->addWidget(DBEdit5, linha, 5);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaLinhaOperacao(QGridLayout* grade, int linha) {
    QWidget* p = Panel_Cabecalho;
    cxDBRadioGroup1 = new QGroupBox(tr("Operação"), p);
    cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
    // The box gets an empty layout. Its radio buttons are made by reconstroiOperacoes, since they
    // depend on the production line, and that method adds them to this layout.
    new QHBoxLayout(cxDBRadioGroup1);
    operacoes = new QButtonGroup(cxDBRadioGroup1);
    operacoes->setObjectName(QStringLiteral("operacoes"));
    lblCor = new QLabel(p);
    lblCor->setObjectName(QStringLiteral("lblCor"));
    lblCor->setFixedSize(16, 16);
    // Without a filled background the label would not paint the palette's Window colour, which
    // aplicaCorSituacao uses to show the situation. DBText7 needs the same.
    lblCor->setAutoFillBackground(true);
    DBText7 = rotuloDados(p, "DBText7");
    DBText7->setAutoFillBackground(true);
    auto* hSituacao = new QHBoxLayout;
    hSituacao->addWidget(lblCor);
    hSituacao->addWidget(DBText7, 1);
    grade->addWidget(cxDBRadioGroup1, linha, 0, 1, 3);
    grade->addLayout(hSituacao, linha, 3, 1, 3);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaLinhaJustificativa(QGridLayout* grade, int linha) {
    lblJustificativa = rotulo(tr("Justificativa"));
    DBMemo1 = new QPlainTextEdit(Panel_Cabecalho);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setMaximumHeight(56);
    grade->addWidget(lblJustificativa, linha, 0);
    grade->addWidget(DBMemo1, linha, 1, 1, 5);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaLinhaEncerramento(QGridLayout* grade, int linha) {
    QWidget* p = Panel_Cabecalho;
    dbtEncerramento = rotuloDados(p, "dbtEncerramento");
    dbtFechamento = rotuloDados(p, "dbtFechamento");
    dbtUserFechamento = rotuloDados(p, "dbtUserFechamento");
    grade->addWidget(rotulo(tr("Encerramento")), linha, 0);
    grade->addWidget(dbtEncerramento, linha, 1);
    grade->addWidget(rotulo(tr("Fechamento")), linha, 2);
    grade->addWidget(dbtFechamento, linha, 3);
    grade->addWidget(rotulo(tr("Usuário")), linha, 4);
    grade->addWidget(dbtUserFechamento, linha, 5);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaLinhaTurnos(QGridLayout* grade, int linha) {
    QWidget* p = Panel_Cabecalho;
    pnlTurno = new QWidget(p);
    pnlTurno->setObjectName(QStringLiteral("pnlTurno"));
    auto* hTurno = new QHBoxLayout(pnlTurno);
    hTurno->setContentsMargins(0, 0, 0, 0);
    hTurno->addWidget(new QLabel(tr("Turnos"), pnlTurno));
    for (int i = 0; i < 4; ++i) {
        chkTurno[i] = new QCheckBox(tr("Turno %1").arg(i + 1), pnlTurno);
        chkTurno[i]->setObjectName(QStringLiteral("chkTurno%1").arg(i + 1));
        // The boxes start hidden; aplicaTurnos shows those whose shift exists and only when the
        // line works with shifts.
        chkTurno[i]->setVisible(false);
        hTurno->addWidget(chkTurno[i]);
    }
    hTurno->addStretch(1);
    pnlLoteAbate = new QWidget(p);
    pnlLoteAbate->setObjectName(QStringLiteral("pnlLoteAbate"));
    auto* hLote = new QHBoxLayout(pnlLoteAbate);
    hLote->setContentsMargins(0, 0, 0, 0);
    DBCheckBoxObrigatorioLoteAbate =
        new QCheckBox(tr("Obrigatório Lote Abate nas Etiquetas produzidas"), pnlLoteAbate);
    DBCheckBoxObrigatorioLoteAbate->setObjectName(QStringLiteral("DBCheckBoxObrigatorioLoteAbate"));
    hLote->addWidget(DBCheckBoxObrigatorioLoteAbate);
    grade->addWidget(pnlTurno, linha, 0, 1, 3);
    grade->addWidget(pnlLoteAbate, linha, 3, 1, 3);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaLinhaRecepcao(QGridLayout* grade, int linha) {
    pnlRecepcao = new QWidget(Panel_Cabecalho);
    pnlRecepcao->setObjectName(QStringLiteral("pnlRecepcao"));
    auto* hRec = new QHBoxLayout(pnlRecepcao);
    hRec->setContentsMargins(0, 0, 0, 0);
    lfRecepcao = novaPesquisa(pnlRecepcao, {"DBEditRecepcaoProdiuto", "b_pesquisarecepcao", "DBTextRecepcaoProdutos"});
    DBEditRecepcaoProdiuto = lfRecepcao->edtCodigo, b_pesquisarecepcao = lfRecepcao->btnPesquisa,
    DBTextRecepcaoProdutos = lfRecepcao->lblDescricao;
    hRec->addWidget(new QLabel(tr("Ordem Recebimento"), pnlRecepcao));
    hRec->addWidget(lfRecepcao, 1);
    grade->addWidget(pnlRecepcao, linha, 0, 1, 6);
}

// ---------------------------------------------------------------- tabs

QWidget* TF_ProgramacaoOrdemProducaoDetalhe::novaPagina(const char* nome, const QString& legenda) {
    auto* w = new QWidget(PageControl1);
    w->setObjectName(QString::fromLatin1(nome));
    // The page must have a layout before anything is placed on it: novaGrade and the tab builders
    // add their widgets through layout().
    new QVBoxLayout(w);
    PageControl1->addTab(w, legenda);
    return w;
}

DataGridView* TF_ProgramacaoOrdemProducaoDetalhe::novaGrade(QWidget* aba, Dataset* ds, DatasetModel*& modelo) {
    auto* g = new DataGridView(aba);
    // The grid is the model's parent, so the model goes away with it. modelo hands the model back
    // to the caller, which can then set options such as read-only.
    modelo = new DatasetModel(ds, g);
    g->setModel(modelo);
    aba->layout()->addWidget(g);
    return g;
}

void TF_ProgramacaoOrdemProducaoDetalhe::novaGradeSomenteLeitura(QWidget* aba, Dataset* ds) {
    DatasetModel* m = nullptr;
    novaGrade(aba, ds, m);
    m->setReadOnly(true);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbas(QVBoxLayout* layout) {
    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setMinimumSize(860, 260);
    // The calls give the tabs their first order. The pages are created once and stay; OrdenaAbas
    // later moves, shows and hides them for the order at hand.
    criaAbaMixCorte();
    criaAbaItens();
    criaAbaMateriaPrima();
    criaAbaEscalaAbate();
    criaAbasInsumos();
    criaAbaFechamento();
    criaAbaBeneficiamento();
    criaAbaSobras();
    criaAbaHistorico();
    criaAbaRendimento();
    layout->addWidget(PageControl1, 1);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaMixCorte() {
    TabMixCorte = novaPagina("TabMixCorte", tr("Mix Corte "));
    criaMixCorte();
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaItens() {
    TabItensProduzir = novaPagina("TabItensProduzir", tr("I&tens a Produzir"));
    criaItens();
    criaBotoesEtiquetaTara();
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaMateriaPrima() {
    TabMateriaPrima = novaPagina("TabMateriaPrima", tr("&Matéria-Prima"));
    criaMateriaPrima();
    criaMateriaPrimaManual();
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaEscalaAbate() {
    TabEscalaAbate = novaPagina("TabEscalaAbate", tr("Esc&ala Abate"));
    novaGradeSomenteLeitura(TabEscalaAbate, Q_EscalaAbate);
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbasInsumos() {
    tbInsumos = novaPagina("tbInsumos", tr("&Outros Insumos"));
    tbOutrosInsumosConjunto = novaPagina("tbOutrosInsumosConjunto", tr("Outros Insumos (Prod. Conjunta)"));
    criaInsumos();
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaFechamento() {
    tbFechamento = novaPagina("tbFechamento", tr("Fe&chamento"));
    b_EncerrarFechamento = new QPushButton(tr("&Encerrar Produção"), tbFechamento);
    b_EncerrarFechamento->setObjectName(QStringLiteral("b_EncerrarFechamento"));
    tbFechamento->layout()->addWidget(b_EncerrarFechamento);
    SpeedButton2 = new QPushButton(tr("Consumo Insumos"), tbFechamento);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    tbFechamento->layout()->addWidget(SpeedButton2);
    // This button is connected directly, with guard around the handler. b_EncerrarFechamento gets
    // its handler in conectaComandos, because its enabling follows the order's state.
    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    criaFechamento();
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaSobras() {
    TabSobra = novaPagina("TabSobra", tr("Sobras"));
    criaSobras();
}

void TF_ProgramacaoOrdemProducaoDetalhe::criaToolbar() {
    QStyle* st = style();
    Divisor = criaSeparador(QStringLiteral("Divisor"), 4);
    B_Pausar = criaBotao(QStringLiteral("B_Pausar"), tr("&Pausar"), tr("Pausar a produção"), 6,
                         st->standardIcon(QStyle::SP_MediaPause));
    B_Pausar->setVisible(false);
    B_Fechar = criaBotao(QStringLiteral("B_Fechar"), tr("&Fechar"), tr("Fechar a ordem de produção"), 7,
                         st->standardIcon(QStyle::SP_DialogApplyButton));
    b_encerrarOpTendal = criaBotao(QStringLiteral("b_encerrarOpTendal"), tr("Encerrar Produção"),
                                   tr("Encerrar a produção"), 8, st->standardIcon(QStyle::SP_MediaStop));
    B_LiberarProgramacao = criaBotao(QStringLiteral("B_LiberarProgramacao"), tr("&Liberar OP"),
                                     tr("Liberar a OP para a Produção"), 9, st->standardIcon(QStyle::SP_ArrowForward));
    criaRastreio();
    organizaToolbar();
}

void TF_ProgramacaoOrdemProducaoDetalhe::organizaToolbar() { OrganizaBarraFerramentas(ToolBar1); }

void TF_ProgramacaoOrdemProducaoDetalhe::vincula() {
    // Bindings belong to one dataset. The same MainTable keeps them as they are; a different one
    // drops the old bindings before new ones are made, so that two sets never write to the same
    // controls. Without a MainTable the form is left unbound.
    if (bindings_ && bindings_->dataset() == MainTable) return;
    delete bindings_;
    bindings_ = nullptr;
    if (!MainTable) return;
    bindings_ = new DataBindings(MainTable, this);
    // The header's controls write only while the order may be changed.
    bindings_->setPermiteEscrita([this] { return podeAlterarCabecalho(); });
    bindings_->bind(DBText4, QStringLiteral("ID_TABELA_PCP"));
    bindings_->bind(DBText6, QStringLiteral("DATA_ABERTURA"));
    bindings_->bind(AdrockDBDateTimeEdit1, QStringLiteral("DATA_PROGRAMACAO"));
    bindings_->bind(DBEdit6, QStringLiteral("ID_LINHA_PRODUCAO"));
    bindings_->bind(DBText8, QStringLiteral("DESCRICAO_LINHA"));
    bindings_->bind(DBEdit1, QStringLiteral("CODIGO_FAMILIA"));
    bindings_->bind(DBText1, QStringLiteral("DESCRICAO_FAMILIA"));
    bindings_->bind(DBEdit4, QStringLiteral("DESCRICAO"));
    bindings_->bind(DBEdit5, QStringLiteral("PRIORIDADE"));
    bindings_->bind(DBMemo1, QStringLiteral("JUSTIFICATIVA_REPROCESSO"));
    bindings_->bind(DBText7, QStringLiteral("SITUACAO_TABELA_PCP"));
    // The boxes are numbered from 0 and the fields from 1, so chkTurno[0] shows TURNO1 and
    // chkTurno[3] shows TURNO4.
    for (int i = 0; i < 4; ++i) bindings_->bindCheckBox(chkTurno[i], QStringLiteral("TURNO%1").arg(i + 1));
    bindings_->bindCheckBox(DBCheckBoxObrigatorioLoteAbate, QStringLiteral("LOTE_ABATE_ETIQUETA"));
    bindings_->bind(DBEditRecepcaoProdiuto, QStringLiteral("ID_RECEPCAO_PRODUTO"));
    bindings_->bind(DBTextRecepcaoProdutos, QStringLiteral("NOME_FORNECEDOR"));
    bindings_->bind(edtEntidadeTerceira, QStringLiteral("CODIGO_ENTIDADE_TERC"));
    bindings_->bind(txtEntidadeTerceira, QStringLiteral("NOME_FANTASIA"));
}

// ---------------------------------------------------------------- helpers

void TF_ProgramacaoOrdemProducaoDetalhe::registraSituacaoAtual(const QString& situacao) { situacao_atual = situacao; }

void TF_ProgramacaoOrdemProducaoDetalhe::permiteEscolherOperacao(bool permite) { cxDBRadioGroup1->setEnabled(permite); }

void TF_ProgramacaoOrdemProducaoDetalhe::travaLinha(bool trava) {
    // The field becomes read-only instead of disabled, so its code can still be selected and
    // copied. b_linhaClick tests the read-only flag as well, so a search cannot get round the
    // lock.
    DBEdit6->setReadOnly(trava);
    b_linha->setEnabled(!trava);
}

void TF_ProgramacaoOrdemProducaoDetalhe::aplicaBotaoFechar() {
    // Without an open line record the partial closing counts as not allowed. The caption and the
    // stored property come from one computed state, so they must be set together to stay in step.
    const bool permiteParcial = Q_Linha->active() && !Q_Linha->isEmpty() &&
                                inteiro(Q_Linha->value(QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO"))) == 1;
    const EstadoBotaoFechar estado =
        estadoBotaoFecharDaOrdem(MainTable->connection(), permiteParcial, MainTable->value(QStringLiteral("ID_TABELA_PCP")),
                                 !MainTable->field(QStringLiteral("DATA_FECHAMENTO")).isNull());
    B_Fechar->setText(legendaBotaoFechar(estado));
    B_Fechar->setProperty("EstadoBotaoFechar", static_cast<int>(estado));
}

bool TF_ProgramacaoOrdemProducaoDetalhe::cabecalhoEditando() const { return MainTable && MainTable->editing(); }

bool TF_ProgramacaoOrdemProducaoDetalhe::cabecalhoInserindo() const {
    return MainTable && MainTable->state() == DatasetState::Insert;
}

QString TF_ProgramacaoOrdemProducaoDetalhe::texto(const QString& campo) const {
    // A null field, or no MainTable, gives an empty string, so callers test with isEmpty() instead
    // of checking for null.
    return MainTable ? MainTable->value(campo).toString() : QString();
}

void TF_ProgramacaoOrdemProducaoDetalhe::setaValor(const QString& campo, const QVariant& valor) {
    // MainTable must exist here, unlike in texto. Nulls are matched separately because two null
    // variants of different types may not compare equal.
    Field& f = MainTable->field(campo);
    // Writing the same value again would still count as a change of a
    // record the user did not touch.
    if (f.value() == valor || (f.isNull() && valor.isNull())) return;
    f.setValue(valor);
}

void TF_ProgramacaoOrdemProducaoDetalhe::abreQuery(Dataset* q, const QList<QPair<QString, QVariant>>& params) {
    // Closed first, so that the query runs again with the new parameters instead of keeping its
    // old rows.
    q->close();
    for (const auto& [nome, valor] : params) q->setParam(nome, valor);
    q->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::abreLinha() {
    const QVariant linha = MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO"));
    // The line's record is fetched again only when its id changed. Exit checks and FormShow can
    // call this freely without another trip to the database.
    if (Q_Linha->active() && Q_Linha->param(QStringLiteral("ID_LINHA_PRODUCAO")) == linha) return;
    abreQuery(Q_Linha, {{QStringLiteral("ID_LINHA_PRODUCAO"), linha}});
}

QWidget* TF_ProgramacaoOrdemProducaoDetalhe::pagina(ordem::Aba aba) const {
    switch (aba) {
        case ordem::Aba::MixCorte:
            return TabMixCorte;
        case ordem::Aba::ItensProduzir:
            return TabItensProduzir;
        case ordem::Aba::MateriaPrima:
            return TabMateriaPrima;
        case ordem::Aba::EscalaAbate:
            return TabEscalaAbate;
        case ordem::Aba::Insumos:
            return tbInsumos;
        case ordem::Aba::InsumosConjunto:
            return tbOutrosInsumosConjunto;
        case ordem::Aba::Fechamento:
            return tbFechamento;
        case ordem::Aba::BeneficiamentoEx:
            return tb_BeneficiamentoEx;
        case ordem::Aba::Sobra:
            return TabSobra;
    }
    // Reached for a value without a page of its own. A new value of the enum needs a case above,
    // since OrdenaAbas passes the result to indexOf and setCurrentWidget.
    return nullptr;
}

QList<QWidget*> TF_ProgramacaoOrdemProducaoDetalhe::abasVisiveis() const {
    QList<QWidget*> l;
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->isTabVisible(i)) l.append(PageControl1->widget(i));
    return l;
}

QWidget* TF_ProgramacaoOrdemProducaoDetalhe::abaAtiva() const { return PageControl1->currentWidget(); }

void TF_ProgramacaoOrdemProducaoDetalhe::registraComando(QWidget* comando, int comandos) {
    // The widget is stored with its command flags, and aplicaEstado goes through this list on each
    // state change. An entry may be a grid, which is then made read-only, or another widget, which
    // is disabled.
    comandos_.append({comando, comandos});
}

// ---------------------------------------------------------------- show

void TF_ProgramacaoOrdemProducaoDetalhe::FormShow() {
    // The bindings come first, because MainTable may have been replaced since the form was last
    // shown.
    vincula();
    if (bindings_) bindings_->refresh();
    TF_DetailGrid5::FormShow();
    if (!MainTable || !MainTable->active()) return;
    const QVariant ordem = MainTable->value(QStringLiteral("ID_TABELA_PCP"));
    const int empresa = EmpresaAtual();

    // Forgetting the previous line makes DBEdit6Exit, called below, take the order's own line as
    // the starting point. Without this, showing an order of another line would look like a change
    // of line and give it a new priority.
    vid_linha_producao = QVariant();
    abreLinha();
    reconstroiOperacoes();
    // The stock control version is read before DBEdit6Exit can run, because that check ends in
    // OrdenaAbas, which depends on it.
    v_versao_controle_estoque = static_cast<int>(inteiro(LeConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"))));
    alterou_Item = false;
    vFormaEntradaPadrao = MainTable->value(QStringLiteral("FORMA_ENTRADA_PADRAO"));
    habilitadoUE = inteiro(MainTable->connection().scalar(S(ordem_form_sql::HabilitadoUE))) == 1;
    if (cabecalhoInserindo()) situacao_anterior = texto(QStringLiteral("SITUACAO"));

    // The exit check is run for the line already in the header, so that the fields copied from the
    // line are current before tabs and commands are worked out.
    if (cabecalhoEditando() && !texto(QStringLiteral("ID_LINHA_PRODUCAO")).isEmpty()) DBEdit6Exit();

    abreQuery(Q_Parametros, {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    abreQuery(Q_ParametroMateriais, {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    abreItens();
    // SOBRA 0 selects the raw material rows. The Sobras tab shares this query and asks for 1,
    // which PageControl1Change sets when that tab is entered.
    abreQuery(Q_MateriaPrima, {{QStringLiteral("ID_TABELA_PCP"), ordem}, {QStringLiteral("SOBRA"), 0}});
    abreMateriaPrimaManual();
    abreBeneficiamento();
    // These lists do not depend on the order, so they are opened once and stay open when the form
    // is shown again.
    for (Dataset* d : {Q_TipoRetorno, Q_TipoCusto, Q_TurnoProducao, Q_EspecieEmbalagem})
        if (!d->active()) d->open();

    // Commands by the order's state.
    aplicaEstado();
    aplicaBotaoFechar();

    const bool inserindo = cabecalhoInserindo();
    const bool semFamilia = texto(QStringLiteral("CODIGO_FAMILIA")).isEmpty();
    // The family can be entered on a new order, or on an existing one that has none yet; otherwise
    // it is locked.
    DBEdit1->setEnabled(inserindo || semFamilia);
    b_familia->setEnabled(inserindo || semFamilia);
    // Set before cxDBRadioGroup1Exit below, because OrdenaAbas can only switch this group off, not
    // on. In the opposite order its lock would be lost.
    cxDBRadioGroup1->setEnabled(inserindo);
    AdrockDBDateTimeEdit1->setEnabled(inserindo);
    distribuiProducaoOrdemVenda = 0;

    // The line is fixed once the form is shown.
    DBEdit6->setEnabled(false);
    b_linha->setEnabled(false);

    const bool controlaTurno = Q_Linha->active() && !Q_Linha->isEmpty() &&
                               inteiro(Q_Linha->value(QStringLiteral("UTILIZA_TURNO_PRODUCAO"))) == 1;
    // The panel's visibility has to be set first: aplicaTurnos reads it to decide whether to show
    // shifts at all.
    pnlTurno->setVisible(controlaTurno);
    aplicaTurnos();

    cxDBRadioGroup1Exit();  // tabs, captions and the situation of a new order
    mostraGradeInsumos(true, QString());
    abreInsumos(true);
    // The manual entry dialog remembers the last lot and product. They are cleared so that the
    // values of one order are not carried into the next one shown.
    F_MateriaPrimaManual->vLoteAnterior = QVariant();
    F_MateriaPrimaManual->vProdutoAnterior = QVariant();
    abreQuery(Q_Encerramento, {{QStringLiteral("ID_TABELA_PCP"), ordem}});
    // Asked only now, since the tabs got their visibility in cxDBRadioGroup1Exit. An order without
    // the closing tab skips these queries.
    if (PageControl1->isTabVisible(PageControl1->indexOf(tbFechamento))) abreFechamento();
    aplicaCorSituacao();
    aplicaLiberacao();

    const bool certificado =
        !Q_Parametros->isEmpty() && inteiro(Q_Parametros->value(QStringLiteral("CERTIFICADO_RECEPCAO_ETIQUETA"))) == 1;
    pnlRecepcao->setVisible(certificado);

    abreQuery(Q_MixCorte, {{QStringLiteral("ID_TABELA_PCP"), ordem}});
    abreQuery(Q_Status, {{QStringLiteral("ID_TABELA_PCP"), ordem}});
    // An order with no status row yet shows blank labels instead of those of the order shown
    // before.
    auto mostra = [this](QLabel* l, const char* campo) {
        l->setText(Q_Status->isEmpty() ? QString() : Q_Status->field(QString::fromLatin1(campo)).displayText());
    };
    mostra(dbtEncerramento, "DATA_ENCERRAMENTO");
    mostra(dbtFechamento, "DATA_FECHAMENTO");
    mostra(dbtUserFechamento, "USUARIO_FECHAMENTO");
    organizaToolbar();
}

void TF_ProgramacaoOrdemProducaoDetalhe::reconstroiOperacoes() {
    // buttons() returns a copy of the list, so removing and deleting inside the loop is allowed.
    // The old buttons must go first, or a second show would add the operations again.
    for (QAbstractButton* b : operacoes->buttons()) {
        operacoes->removeButton(b);
        delete b;
    }
    QStringList oferecidas;
    if (!Q_Linha->isEmpty())
        oferecidas =
            ordem::operacoesOferecidas(inteiro(Q_Linha->value(QStringLiteral("OPERACAO_PRODUCAO"))) == 1,
                                       inteiro(Q_Linha->value(QStringLiteral("OPERACAO_REPROCESSO"))) == 1,
                                       inteiro(Q_Linha->value(QStringLiteral("OPERACAO_RECLASSIFICACAO"))) == 1);
    int id = 0;
    for (const QString& op : oferecidas) {
        auto* b = new QRadioButton(ordem::textoOperacao(op), cxDBRadioGroup1);
        b->setObjectName(QStringLiteral("rbOperacao") + op);
        b->setProperty("operacao", op);
        operacoes->addButton(b, id++);
        cxDBRadioGroup1->layout()->addWidget(b);
    }
    if (oferecidas.isEmpty()) return;
    // A new order takes the first operation the line offers, written to the field before the
    // button is chosen below.
    if (cabecalhoInserindo()) setaValor(QStringLiteral("OPERACAO"), oferecidas.first());
    // Ids follow the position in the list: if the order holds the third operation offered, indexOf
    // gives 2 and button 2 is checked. An operation the line no longer offers gives -1, and the
    // first button is checked without changing the record. setChecked does not emit idClicked, so
    // the handler does not run.
    const int atual = static_cast<int>(oferecidas.indexOf(texto(QStringLiteral("OPERACAO"))));
    operacoes->button(atual >= 0 ? atual : 0)->setChecked(true);
}

// ---------------------------------------------------------------- tabs

void TF_ProgramacaoOrdemProducaoDetalhe::OrdenaAbas() {
    ordem::EntradaAbas e;
    const bool temLinha = Q_Linha->active() && !Q_Linha->isEmpty();
    // The line's own record decides the process type; the header's copy serves only while no line
    // is open.
    e.tipoProcessoLinha =
        temLinha ? Q_Linha->value(QStringLiteral("TIPO_PROCESSO")).toString() : texto(QStringLiteral("TIPO_PROCESSO"));
    e.origem = texto(QStringLiteral("ORIGEM"));
    e.operacao = texto(QStringLiteral("OPERACAO"));
    e.versaoControleEstoque = v_versao_controle_estoque;
    e.pesagem = inteiro(MainTable->value(QStringLiteral("PESAGEM"))) == 1;
    // Without a line these three flags keep the defaults of the structure.
    if (temLinha) {
        e.controlarInsumo = inteiro(Q_Linha->value(QStringLiteral("CONTROLAR_INSUMO"))) == 1;
        e.producaoConjunta = inteiro(Q_Linha->value(QStringLiteral("PRODUCAO_CONJUNTA"))) == 1;
        e.utilizaMixCorte = inteiro(Q_Linha->value(QStringLiteral("UTILIZA_MIX_CORTE"))) == 1;
    }
    const ordem::LayoutAbas l = ordem::calculaLayoutAbas(e);

    // Moving and hiding tabs can change the current one. With the signal blocked,
    // PageControl1Change does not reload queries for tabs that are current only in passing.
    QSignalBlocker semTroca(PageControl1);
    // pos is the place of the next visible tab. With the tabs Mix, Itens, Escala, Sobras and the
    // wanted list Escala, Mix: Escala moves from 2 to 0, Mix is then already at 1, and the loop
    // below hides Itens and Sobras from position 2 on. Positions before pos are final, so a later
    // move never disturbs them.
    int pos = 0;
    for (ordem::Aba a : l.visiveis) {
        QWidget* w = pagina(a);
        const int de = PageControl1->indexOf(w);
        if (de != pos) PageControl1->tabBar()->moveTab(de, pos);
        PageControl1->setTabVisible(pos, true);
        ++pos;
    }
    for (int i = pos; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, false);
    // The loop above also hides the history and tbRendimento tabs, which pagina() does not map.
    // Their own methods decide about them afterwards, and the history tab is told the first
    // position behind the ordered ones.
    mostraAbaHistorico(pos);
    PageControl1->setTabText(PageControl1->indexOf(TabMateriaPrima), l.legendaMateriaPrima);
    PageControl1->setTabText(PageControl1->indexOf(TabItensProduzir), l.legendaItens);
    aplicaAbaRendimento();
    // The active tab is chosen after the moves, when its page is visible again and can be made
    // current.
    PageControl1->setCurrentWidget(pagina(l.ativa));
    PageControl1->setVisible(l.paginasVisiveis);
    // When the whole tab area is hidden, the closing button on its tab cannot be reached, so the
    // toolbar button takes its place with the same caption.
    b_encerrarOpTendal->setText(b_EncerrarFechamento->text());
    b_encerrarOpTendal->setVisible(!l.paginasVisiveis);
    DBEdit5->setVisible(l.prioridadeVisivel);
    lblPrioridade->setVisible(l.prioridadeVisivel);
    if (!l.operacaoHabilitada) cxDBRadioGroup1->setEnabled(false);
    // Kept for aplicaEstado, which passes it to comandoHabilitado for each registered command.
    bloqueioMixCorte_ = l.bloqueioMixCorte;
    gbMateriaPrimaManual->setVisible(
        ordem::materiaPrimaManualVisivel(v_versao_controle_estoque, vFormaEntradaPadrao.toString()));

    // The raw material grid's product columns.
    const bool exigeProduto = !Q_Parametros->isEmpty() && Q_Parametros->active() &&
                              inteiro(Q_Parametros->value(QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP"))) == 1;
    // With version 1 the product columns appear only if the company requires a product for raw
    // material; with any other version they are shown regardless of that parameter.
    const bool mostraProduto = v_versao_controle_estoque != 1 || exigeProduto;
    for (const char* campo : {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO"}) {
        const int c = cxGridMateriaPrimaDBTableView1->columnOf(QString::fromLatin1(campo));
        if (c >= 0) cxGridMateriaPrimaDBTableView1->setColumnVisible(c, mostraProduto);
    }

    // Inputs: closure panels and the traced column.
    const bool porEncerramento =
        temLinha && inteiro(Q_Linha->value(QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO"))) == 1;
    pnlEncerramentoInsumos->setVisible(porEncerramento);
    pnlEncerramentoInsumosConjunta->setVisible(porEncerramento);
    const bool brc = Q_ParametroMateriais->active() && !Q_ParametroMateriais->isEmpty() &&
                     inteiro(Q_ParametroMateriais->value(QStringLiteral("UTILIZA_NORMATIVA_BRC"))) == 1;
    // A negative index means that the grid has no such column, and it is then left alone. The
    // traced column needs both the BRC parameter and at least one of the two input tabs in the
    // layout.
    const int rastreado = cxGridInsumosDBTableView1->columnOf(QStringLiteral("INSUMO_RASTREADO"));
    if (rastreado >= 0)
        cxGridInsumosDBTableView1->setColumnVisible(
            rastreado,
            brc && (l.visiveis.contains(ordem::Aba::Insumos) || l.visiveis.contains(ordem::Aba::InsumosConjunto)));
    // Both calls read the visibility of tabs, so they have to come after the layout is finished.
    aplicaEscala();
    regraLoteAbate();
}

void TF_ProgramacaoOrdemProducaoDetalhe::aplicaEscala() {
    // The schedule is loaded only for a visible tab and a known date. In any other case the query
    // is closed, so rows of an earlier date or order do not stay in the grid.
    const bool visivel = PageControl1->isTabVisible(PageControl1->indexOf(TabEscalaAbate));
    if (!visivel || MainTable->field(QStringLiteral("DATA_PROGRAMACAO")).isNull()) {
        Q_EscalaAbate->close();
        return;
    }
    const QList<QPair<QString, QVariant>> params{
        {QStringLiteral("DATA_ABATE"), MainTable->value(QStringLiteral("DATA_PROGRAMACAO")).toDate()},
        {QStringLiteral("CODIGO_EMPRESA"), MainTable->value(QStringLiteral("CODIGO_EMPRESA_LINHA"))},
        {QStringLiteral("ID_FAMILIA"), MainTable->value(QStringLiteral("ID_FAMILIA"))}};
    // The query runs again only if the date, company or family differs from the last run. The date
    // is reduced to a day when the list is built, so a time of day in the field does not count as
    // a difference.
    bool igual = Q_EscalaAbate->active();
    for (const auto& [n, v] : params) igual = igual && Q_EscalaAbate->param(n) == v;
    if (!igual) abreQuery(Q_EscalaAbate, params);
}

void TF_ProgramacaoOrdemProducaoDetalhe::aplicaTurnos() {
    // isVisibleTo asks whether the panel would show once the form does. Plain isVisible would be
    // false while the form itself is not yet on screen, and every shift would be hidden.
    const bool controlaTurno = pnlTurno->isVisibleTo(this);
    QList<long long> ids;
    if (controlaTurno)
        for (int r = 0; r < Q_TurnoProducao->recordCount(); ++r)
            ids.append(Q_TurnoProducao->valueAt(r, QStringLiteral("ID_TURNO_PRODUCAO")).toLongLong());
    // With shifts 1 and 2 in Q_TurnoProducao, the boxes and grid columns of TURNO1 and TURNO2 are
    // shown and those of 3 and 4 hidden. Without shift control the list is empty, so all four are
    // hidden.
    for (int n = 1; n <= 4; ++n) {
        const bool mostra = ids.contains(n);
        chkTurno[n - 1]->setVisible(mostra);
        const int c = cxGridItensDBTableView1->columnOf(QStringLiteral("TURNO%1").arg(n));
        if (c >= 0) cxGridItensDBTableView1->setColumnVisible(c, mostra);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::regraLoteAbate() {
    const bool temLinha = Q_Linha->active() && !Q_Linha->isEmpty();
    // Without a line each flag is 0, so the rule below still gets defined input.
    auto flag = [&](const char* campo) { return temLinha ? inteiro(Q_Linha->value(QString::fromLatin1(campo))) : 0; };
    const ordem::LoteAbate r = ordem::regraLoteAbate(
        flag("LOTE_ABATE_ETIQUETA"), flag("LOTE_ABATE_ETIQUETA_OP"), flag("LOTE_ABATE_ETIQUETA_OP_DEFAULT"),
        PageControl1->isTabVisible(PageControl1->indexOf(TabMateriaPrima)), texto(QStringLiteral("DESCRICAO")).isEmpty());
    pnlLoteAbate->setVisible(r.visivel);
    // The rule returns a value only when it wants the field set, and this is written only while
    // the header is being edited, so viewing an order does not change it.
    if (cabecalhoEditando() && r.valor) setaValor(QStringLiteral("LOTE_ABATE_ETIQUETA"), *r.valor);
    bool habilitado = r.habilitado;
    // Once lots were produced the requirement stays as it is.
    if (habilitado && !cabecalhoInserindo())
        habilitado = inteiro(MainTable->connection().scalar(
                         S(ordem_form_sql::LotesEntradaDaOrdem),
                         {{QStringLiteral("ID_TABELA_PCP"), MainTable->value(QStringLiteral("ID_TABELA_PCP"))}})) == 0;
    // An existing order is checked against the database: a single lot already counted for it is
    // enough to disable the box. A new order skips the query.
    DBCheckBoxObrigatorioLoteAbate->setEnabled(habilitado);
}

void TF_ProgramacaoOrdemProducaoDetalhe::PageControl1Change() {
    // A tab change before the form is on screen is ignored; FormShow opens the queries itself.
    if (!MainTable || !MainTable->active() || !isVisible()) return;
    QWidget* atual = PageControl1->currentWidget();
    const QVariant ordem = MainTable->value(QStringLiteral("ID_TABELA_PCP"));
    if (atual == tbFechamento) {
        abreQuery(Q_Encerramento, {{QStringLiteral("ID_TABELA_PCP"), ordem}});
        abreFechamento();
    }
    // The raw material and Sobras tabs show the same query with a different SOBRA value, so it is
    // reopened on each tab change. Any tab other than Sobras gets the ordinary rows back.
    abreQuery(Q_MateriaPrima,
              {{QStringLiteral("ID_TABELA_PCP"), ordem}, {QStringLiteral("SOBRA"), atual == TabSobra ? 1 : 0}});
    // The two input tabs share their data, so entering either of them reloads it.
    if (atual == tbInsumos || atual == tbOutrosInsumosConjunto) abreInsumos(true);
    if (atual == tbRendimento) abreRendimento();
}

// ---------------------------------------------------------------- state

void TF_ProgramacaoOrdemProducaoDetalhe::aplicaEstado() {
    // The facts about the order are collected in one structure, and calculaEstado decides from
    // them alone. A new rule therefore belongs in that function, and this method only carries its
    // result over to the widgets.
    ordem::EstadoOrdem e;
    e.situacao = texto(QStringLiteral("SITUACAO"));
    e.liberado = inteiro(MainTable->value(QStringLiteral("LIBERADO"))) != 0;
    e.editando = cabecalhoEditando();
    e.operacao = texto(QStringLiteral("OPERACAO"));
    e.workflow = inteiro(LeConfiguracao(QStringLiteral("UTILIZA_WF_PRODUCAO"))) == 1;
    const ordem::RegrasEstado r = ordem::calculaEstado(e);
    // An empty caption means that the rule has nothing to say, and the button keeps its text.
    if (!r.legendaPausar.isEmpty()) B_Pausar->setText(r.legendaPausar);
    if (!r.legendaEncerrar.isEmpty()) b_EncerrarFechamento->setText(r.legendaEncerrar);
    B_Pausar->setEnabled(r.pausarHabilitado);
    b_EncerrarFechamento->setEnabled(r.encerrarHabilitado);
    // The toolbar's closing button mirrors the one on the tab, so caption and enabling are set for
    // both.
    b_encerrarOpTendal->setText(b_EncerrarFechamento->text());
    b_encerrarOpTendal->setEnabled(r.encerrarHabilitado);

    // VerificaSituacao
    Panel_Cabecalho->setEnabled(r.editavel);
    // In view-only mode these buttons are left as they are; setting them from the order's state
    // could switch them on again.
    if (!somenteConsulta()) {
        B_Novo->setEnabled(r.editavel && !NO_Insert);
        Novo1->setEnabled(r.editavel && !NO_Insert);
        B_Grava->setEnabled(r.editavel);
        Grava1->setEnabled(r.editavel);
    }
    // Remembered for podeAlterarCabecalho, which guards the bindings, the searches and the shift
    // boxes between two runs of this method.
    ordemEditavel_ = r.editavel;
    // The shift boxes store at once: only for who may change the order.
    for (QCheckBox* c : chkTurno) c->setEnabled(r.editavel && podeModificar());
    for (auto& [w, cmds] : comandos_) {
        // The list holds guarded pointers, so a widget that was deleted reads as null and is
        // skipped.
        if (!w) continue;
        const bool on = ordem::comandoHabilitado(cmds, r, bloqueioMixCorte_);
        // Grids stay enabled and only their model becomes read-only, so the rows can still be
        // scrolled and selected in an order that may not be changed. A grouped grid takes the lock
        // on the source model beneath the grouping, since that is where edits are made.
        if (auto* g = qobject_cast<DataGridView*>(w.data())) {
            if (auto* m = qobject_cast<DatasetModel*>(g->model())) m->setReadOnly(!on || somenteConsulta());
        } else if (auto* gg = qobject_cast<GroupedGridView*>(w.data())) {
            if (gg->groupedModel()) gg->groupedModel()->source()->setReadOnly(!on || somenteConsulta());
        } else {
            // tab commands are off in view-only mode (also before it locks the form)
            w->setEnabled(on && !somenteConsulta() && !SaveObjectsNow);
        }
    }
    cxGridFechamentoDBTableView1->setReadOnly(!r.fechamentoManualEditavel || somenteConsulta());

    // VerificaReprocesso
    DBMemo1->setVisible(r.justificativaVisivel);
    lblJustificativa->setVisible(r.justificativaVisivel);
    DBMemo1->setEnabled(r.justificativaHabilitada);
}

// Both names run the full calculation, because header lock, commands and justification all come
// from the same result.
void TF_ProgramacaoOrdemProducaoDetalhe::VerificaSituacao() { aplicaEstado(); }
void TF_ProgramacaoOrdemProducaoDetalhe::VerificaReprocesso() { aplicaEstado(); }

void TF_ProgramacaoOrdemProducaoDetalhe::aplicaCorSituacao() {
    const ordem::CoresSituacao c = ordem::coresSituacao(texto(QStringLiteral("SITUACAO_TABELA_PCP")));
    // A situation without defined colours leaves the labels as they are.
    if (!c.definida) return;
    for (QLabel* l : {lblCor, DBText7}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, c.fundo);
        p.setColor(QPalette::WindowText, c.texto);
        l->setPalette(p);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::aplicaLiberacao() {
    // The caption names what a click would do, not the present state: a released order offers to
    // undo the release. Any value other than 0 counts as released.
    const bool liberado = inteiro(MainTable->value(QStringLiteral("LIBERADO"))) != 0;
    B_LiberarProgramacao->setText(liberado ? tr("&Desfazer Liberação") : tr("&Liberar OP"));
    B_LiberarProgramacao->setToolTip(liberado ? tr("Voltar OP para Digitação") : tr("Liberar a OP para a Produção"));
    B_LiberarProgramacao->setEnabled(!NO_Update && !somenteConsulta());
}

// ---------------------------------------------------------------- header exits

void TF_ProgramacaoOrdemProducaoDetalhe::DBEdit6Exit() {
    if (!cabecalhoEditando()) return;
    const QVariant linha = MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO"));
    if (linha.isNull()) return;
    // The first check after FormShow takes the current line as the reference, so only a later
    // change of line counts as one.
    if (vid_linha_producao.isNull()) vid_linha_producao = linha;
    db::Connection& con = MainTable->connection();
    const db::Result r = con.exec(S(ordem_form_sql::LinhaDoUsuario), {{QStringLiteral("ID_LINHA_PRODUCAO"), linha}});
    // Two failures are told apart: no row means that the line is unknown for this query, while a
    // row that is not active means a disabled line. The code and description are cleared before
    // the message, so the refused line does not stay in the header.
    if (r.rowCount() == 0 || inteiro(r.value(0, QStringLiteral("ativa"))) != 1) {
        const QString msg = r.rowCount() > 0 ? tr("Linha desativada!") : tr("Linha não Cadastrada no  Sistema!");
        MainTable->setValue(QStringLiteral("ID_LINHA_PRODUCAO"), QVariant());
        MainTable->setValue(QStringLiteral("DESCRICAO_LINHA"), QVariant());
        // abortaCampo must not return: the code below reads row 0 of the result, which may not
        // exist at this point. The other exit checks rely on the same.
        abortaCampo(msg, tr("Atenção"), MsgIcon::Warning, DBEdit6);
    }
    for (const char* c :
         {"descricao_linha", "tipo_processo", "codigo_empresa_linha", "PESAGEM", "CODIGO_ALMOXARIFADO_INSUMO",
          "CODIGO_OBJETO_CUSTO", "FORMA_ENTRADA_PADRAO", "DATA_PRODUCAO_IGUAL_PROGRAM", "VALIDA_DATA_ENCERRAMENTO_OP",
          "PRODUCAO_CONJUNTA", "OBRIGA_ORDEM_RECEBIMENTO_OP"}) {
        // The names serve both as header fields and as result columns. PostgreSQL folds unquoted
        // column names to lower case, hence toLower() for the result.
        const QString campo = QString::fromLatin1(c);
        setaValor(campo, r.value(0, campo.toLower()));
    }
    // Read after the loop, which has just copied the line's value. ORIGEM below depends in the
    // same way on the TIPO_PROCESSO copied there.
    vFormaEntradaPadrao = MainTable->value(QStringLiteral("FORMA_ENTRADA_PADRAO"));
    setaValor(QStringLiteral("ORIGEM"), origemPorTipoProcesso(texto(QStringLiteral("TIPO_PROCESSO"))));
    abreLinha();
    if (linha != vid_linha_producao) {
        const db::Result p =
            con.exec(S(cabecalho_ordem_sql::ProximaPrioridade), {{QStringLiteral("id_linha_producao"), linha}});
        setaValor(QStringLiteral("PRIORIDADE"), inteiro(p.value(0, 0)) + 1);
        vid_linha_producao = linha;
    }
    // Last, because the tabs depend on the header fields and on Q_Linha, both updated above.
    OrdenaAbas();
}

void TF_ProgramacaoOrdemProducaoDetalhe::DBEdit1Exit() {
    if (!cabecalhoEditando()) return;
    const QVariant codigo = MainTable->value(QStringLiteral("CODIGO_FAMILIA"));
    if (codigo.isNull()) return;
    const QString tipo = texto(QStringLiteral("TIPO_PROCESSO"));
    // Only these two process types restrict the families. For the others the parameter is null, so
    // the type is not used to choose.
    const bool porTipo = data::ehCodigo(tipo, data::TipoProcesso::Desossa) || data::ehCodigo(tipo, data::TipoProcesso::Miudos);
    const db::Result r =
        MainTable->connection().exec(S(ordem_form_sql::FamiliaPorCodigo),
                                     {{QStringLiteral("CODIGO_FAMILIA"), codigo},
                                      {QStringLiteral("TIPO_PROCESSO"), porTipo ? QVariant(tipo) : QVariant()}});
    if (r.rowCount() == 0) {
        // All values that came from the family are cleared along with the code, so no weight or
        // yield of the former family stays in the header.
        for (const char* c : {"descricao_familia", "peso_medio", "rendimento_total", "ID_FAMILIA", "codigo_familia"})
            MainTable->setValue(QString::fromLatin1(c), QVariant());
        abortaCampo(tr("Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao "
                        "tipo de processo da linha de produção!"),
                    QString(), MsgIcon::Warning, DBEdit1);
    }
    if (inteiro(r.value(0, QStringLiteral("ativo"))) == 0) {
        MainTable->setValue(QStringLiteral("codigo_familia"), QVariant());
        MainTable->setValue(QStringLiteral("descricao_familia"), QVariant());
        abortaCampo(tr("Atenção! Família Rendimento Inativa no sistema!"), QString(), MsgIcon::Warning, DBEdit1);
    }
    setaValor(QStringLiteral("descricao_familia"), r.value(0, QStringLiteral("descricao")));
    setaValor(QStringLiteral("peso_medio"), r.value(0, QStringLiteral("peso_medio")));
    setaValor(QStringLiteral("rendimento_total"), r.value(0, QStringLiteral("rendimento_total")));
    setaValor(QStringLiteral("ID_FAMILIA"), r.value(0, QStringLiteral("id_familia")));
    // The total and net weights are worked out from the header's quantity and the family's average
    // weight and yield. A null quantity enters as 0.
    const ordem::Pesos p = ordem::pesosFamilia(MainTable->value(QStringLiteral("quantidade")).toDouble(),
                                               r.value(0, QStringLiteral("peso_medio")).toDouble(),
                                               r.value(0, QStringLiteral("rendimento_total")).toDouble());
    setaValor(QStringLiteral("peso_total"), p.pesoTotal);
    setaValor(QStringLiteral("peso_liquido"), p.pesoLiquido);
    // The slaughter schedule is filtered by ID_FAMILIA, so it is brought up to date once the new
    // id is in the header.
    aplicaEscala();
}

void TF_ProgramacaoOrdemProducaoDetalhe::AdrockDBDateTimeEdit1Exit() {
    if (!MainTable || !MainTable->active()) return;
    // Only the raw material and schedule rules: the tab the user is on stays.
    const QString tipo = Q_Linha->active() && !Q_Linha->isEmpty()
                             ? Q_Linha->value(QStringLiteral("TIPO_PROCESSO")).toString()
                             : texto(QStringLiteral("TIPO_PROCESSO"));
    // For version 1 the raw material tab is decided first and the schedule second, because a
    // visible schedule hides the raw material tab; the other way round both could be shown. For
    // other versions only the schedule is looked at, and not for a Tendal line.
    if (v_versao_controle_estoque != 1) {
        if (!data::ehCodigo(tipo, data::TipoProcesso::Tendal)) HabilitaTabEscala();
    } else {
        HabilitaTabMateriaPrima();
        HabilitaTabEscala();
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaTabMateriaPrima() {
    const QString tipo = Q_Linha->active() && !Q_Linha->isEmpty()
                             ? Q_Linha->value(QStringLiteral("TIPO_PROCESSO")).toString()
                             : texto(QStringLiteral("TIPO_PROCESSO"));
    // External processing shows its documents' tab in the raw material's place.
    const bool visivel = !data::ehCodigo(tipo, data::TipoProcesso::BeneficiamentoExterno) &&
                         ordem::abaMateriaPrimaVisivel(tipo, v_versao_controle_estoque,
                                                       inteiro(MainTable->value(QStringLiteral("PESAGEM"))) == 1);
    PageControl1->setTabVisible(PageControl1->indexOf(TabMateriaPrima), visivel);
    gbMateriaPrimaManual->setVisible(
        ordem::materiaPrimaManualVisivel(v_versao_controle_estoque, vFormaEntradaPadrao.toString()));
}

void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaTabEscala() {
    const bool visivel =
        ordem::abaEscalaVisivel(texto(QStringLiteral("TIPO_PROCESSO")), texto(QStringLiteral("OPERACAO")));
    PageControl1->setTabVisible(PageControl1->indexOf(TabEscalaAbate), visivel);
    // The two tabs exclude each other, with the schedule winning. When the schedule is hidden, the
    // raw material tab is left as it was.
    if (visivel) PageControl1->setTabVisible(PageControl1->indexOf(TabMateriaPrima), false);
    aplicaEscala();
}

void TF_ProgramacaoOrdemProducaoDetalhe::DBEditRecepcaoProdiutoExit() {
    if (!cabecalhoEditando()) return;
    const QVariant id = MainTable->value(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    if (id.isNull()) return;
    // The company is part of the lookup, so a receipt of another company finds no row and is
    // refused with the same message as an unknown one.
    const db::Result r = MainTable->connection().exec(
        S(cabecalho_ordem_sql::RecepcaoDaOrdem),
        {{QStringLiteral("CODIGO_EMPRESA"), MainTable->value(QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("ID_RECEPCAO_PRODUTO"), id}});
    if (r.rowCount() == 0) {
        MainTable->setValue(QStringLiteral("NOME_FORNECEDOR"), QVariant());
        abortaCampo(tr("Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de "
                        "Produção!"),
                    tr("Atenção"), MsgIcon::Warning, DBEditRecepcaoProdiuto);
    }
    setaValor(QStringLiteral("NOME_FORNECEDOR"), r.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalhe::edtEntidadeTerceiraExit() {
    if (!cabecalhoEditando()) return;
    const QVariant codigo = MainTable->value(QStringLiteral("CODIGO_ENTIDADE_TERC"));
    // Null and 0 both mean that no third party was given, and neither is looked up.
    if (codigo.isNull() || codigo.toLongLong() == 0) return;
    const QVariant nome = BuscaValor(QStringLiteral("NORDA_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_ENTIDADE"), codigo);
    if (nome.isNull())
        abortaCampo(tr("Entidade não cadastrada como Fornecedor ou Cliente!"), QString(), MsgIcon::Warning,
                    edtEntidadeTerceira);
    setaValor(QStringLiteral("NOME_FANTASIA"), nome);
}

void TF_ProgramacaoOrdemProducaoDetalhe::cxDBRadioGroup1Exit() {
    if (!MainTable || !MainTable->active()) return;
    const QString op = texto(QStringLiteral("OPERACAO"));
    if (cabecalhoEditando()) {
        Field& f = MainTable->field(QStringLiteral("OPERACAO"));
        // Only an existing record in edit state can have a changed operation, compared with the
        // value it was loaded with. A new order is reported to the rule through
        // cabecalhoInserindo() instead.
        const bool mudou = MainTable->state() == DatasetState::Edit && f.value() != f.oldValue();
        // Either date is enough: an order that was ended or closed counts as closed for the rule.
        const bool fechada = !MainTable->field(QStringLiteral("DATA_ENCERRAMENTO")).isNull() ||
                             !MainTable->field(QStringLiteral("DATA_FECHAMENTO")).isNull();
        const bool workflow = LeConfiguracao(QStringLiteral("UTILIZA_WF_PRODUCAO")).toString() == QLatin1String("1");
        setaValor(QStringLiteral("SITUACAO"),
                  ordem::situacaoAposOperacao(op, texto(QStringLiteral("SITUACAO")), cabecalhoInserindo(), mudou,
                                              workflow, fechada));
    }
    // The commands follow SITUACAO, so they are set after it has been written. Both calls also run
    // when the header is not being edited, which is how FormShow arranges an order that is only
    // viewed.
    aplicaEstado();
    OrdenaAbas();
}

// ---------------------------------------------------------------- searches

void TF_ProgramacaoOrdemProducaoDetalhe::b_linhaClick() {
    if (!podeAlterarCabecalho() || !DBEdit6->isEnabled() || DBEdit6->isReadOnly()) return;
    const QVariant escolha = PesquisaGlobal5().Open(S(ordem_form_sql::PesquisaLinhas), 1, 2, 1, pgWordSearch);
    if (escolha.isNull()) return;
    // The line from before the choice is kept as the reference, so that the exit check sees a
    // difference and assigns a new priority. With 7 in the header and 9 chosen, DBEdit6Exit
    // compares 9 with 7.
    vid_linha_producao = MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO"));
    escreveNoCampo(DBEdit6, escolha.toString());
    // Setting the text by code does not leave the field, so the exit check is run explicitly. The
    // other searches do the same.
    executaSaida(DBEdit6);
}

// Two conditions together: the user's right to change records, and a state of the order that
// allows it, as last found by aplicaEstado.
bool TF_ProgramacaoOrdemProducaoDetalhe::podeAlterarCabecalho() const { return podeModificar() && ordemEditavel_; }

void TF_ProgramacaoOrdemProducaoDetalhe::b_familiaClick() {
    if (!podeAlterarCabecalho() || !DBEdit1->isEnabled()) return;
    // With items entered, a family that is already set cannot be exchanged, and the user is told
    // to delete the items first. An order that has items but no family may still receive one.
    const int itens = static_cast<int>(inteiro(MainTable->connection().scalar(
        S(ordem_form_sql::ItensDaOrdem),
        {{QStringLiteral("ID_TABELA_PCP"), MainTable->value(QStringLiteral("ID_TABELA_PCP"))}})));
    if (itens > 0 && !MainTable->field(QStringLiteral("CODIGO_FAMILIA")).isNull())
        abortaCampo(tr("Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla"),
                    tr(".:: Advertência ::."), MsgIcon::Warning);
    const QString tipo = texto(QStringLiteral("TIPO_PROCESSO"));
    // The condition is one of two literals of the code, never the user's text.
    QString condicao;
    if (data::ehCodigo(tipo, data::TipoProcesso::Desossa))
        condicao = QStringLiteral(" and f.tipo_processo = 'D'");
    else if (data::ehCodigo(tipo, data::TipoProcesso::Miudos))
        condicao = QStringLiteral(" and f.tipo_processo = 'M'");
    // For other process types the condition is empty, and the search offers families without a
    // filter by type.
    const QVariant escolha =
        PesquisaGlobal5().Open(S(ordem_form_sql::PesquisaFamilias).arg(condicao), 1, 2, 1, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(DBEdit1, escolha.toString());
    executaSaida(DBEdit1);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_pesquisarecepcaoClick() {
    if (!podeAlterarCabecalho() || !DBEditRecepcaoProdiuto->isEnabled() || DBEditRecepcaoProdiuto->isReadOnly()) return;
    const QVariant empresa = MainTable->value(QStringLiteral("CODIGO_EMPRESA"));
    // The search is limited to the order's company, so without one there is nothing to offer.
    if (empresa.isNull()) return;
    // The company is a number of the header, written as one.
    const QString sql = S(ordem_form_sql::PesquisaRecepcoes).arg(inteiro(empresa));
    const QVariant escolha = PesquisaGlobal5().Open(sql, 1, 3, 1, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(DBEditRecepcaoProdiuto, escolha.toString());
    executaSaida(DBEditRecepcaoProdiuto);
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnEntidadeTerceiraClick() {
    if (!podeAlterarCabecalho() || !edtEntidadeTerceira->isEnabled() || edtEntidadeTerceira->isReadOnly()) return;
    edtEntidadeTerceira->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(S(ordem_form_sql::PesquisaEntidades), 1, 2, 1, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtEntidadeTerceira, escolha.toString());
    executaSaida(edtEntidadeTerceira);
}

// ---------------------------------------------------------------- shifts, lot on labels

void TF_ProgramacaoOrdemProducaoDetalhe::chkTurnoClick(int turno) {
    // The number is used as index turno - 1 and in a field name, so anything outside 1 to 4 is
    // ignored.
    if (turno < 1 || turno > 4) return;
    if (!podeAlterarCabecalho()) {
        // The box shows the order's shift again; nothing is stored.
        if (bindings_) bindings_->refresh();
        return;
    }
    const int valor = chkTurno[turno - 1]->isChecked() ? 1 : 0;
    // The header's field is written in the dataset and waits for the save, while the call below
    // updates the order's items through the connection at once.
    setaValor(QStringLiteral("TURNO%1").arg(turno), valor);
    turno_ordem::AtualizaTurnoItens(MainTable->connection(), MainTable->value(QStringLiteral("ID_TABELA_PCP")),
                                    turno, valor);
    // The items were changed in the database behind the open queries, so these are read again.
    // Each one is given its own key field, so that the current row stays selected.
    for (Dataset* d : {Q_ItemTabelaPCP, Q_MateriaPrima})
        if (d->active())
            d->refreshKeepingKey(d == Q_ItemTabelaPCP ? QStringLiteral("ID_ITEM_TABELA_PCP")
                                                      : QStringLiteral("ID_ORDEM_PRODUCAO"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::DBCheckBoxObrigatorioLoteAbateClick() {
    if (!podeAlterarCabecalho()) return;
    // The box is stored as 1 or 0, the form in which regraLoteAbate also writes the field.
    setaValor(QStringLiteral("LOTE_ABATE_ETIQUETA"), DBCheckBoxObrigatorioLoteAbate->isChecked() ? 1 : 0);
}

// ---------------------------------------------------------------- save and leave

void TF_ProgramacaoOrdemProducaoDetalhe::GravaCabecalho() {
    // Pending exit checks run before the save, so the values they derive from a typed code are
    // stored with it.
    ExecutaOnExit();
    Grava();
    Altera();
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_GravaClick() {
    // Rows still being edited in the shipment and return queries are posted first, so they take
    // part in the save of the base form.
    for (Dataset* d : {Q_Remessa, Q_Retorno})
        if (d->active() && d->editing()) d->post();
    TF_DetailGrid5::B_GravaClick();
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_SairClick() {
    // The close rule asks about pending changes; nothing is stored behind
    // the user's answer or the user's rights.
    close();
}

void TF_ProgramacaoOrdemProducaoDetalhe::fechaPendentes() {
    // Posting applies only to queries that are open and have a row in edit; the others are passed
    // over. closeEvent calls this after the close was accepted.
    for (Dataset* d : {Q_ItemTabelaPCP, Q_Insumos, Q_Encerramento, Q_FechamentoManual, Q_Retorno, Q_RetornoItens})
        if (d->active() && d->editing()) d->post();
}

void TF_ProgramacaoOrdemProducaoDetalhe::closeEvent(QCloseEvent* event) {
    // Pending exit checks run before the question about saving.
    if (DBEdit4->isVisible() && DBEdit4->isEnabled() && cabecalhoEditando() && !NO_Update && !somenteConsulta())
        DBEdit4->setFocus();
    TF_DetailGrid5::closeEvent(event);
    if (!event->isAccepted()) return;  // "Cancelar": the form stays, nothing stored
    // A user who may not change records leaves nothing behind.
    if (!NO_Update && !somenteConsulta()) guarded([this] { fechaPendentes(); });
    // The header may be locked by the order just closed. The next FormShow sets it again through
    // aplicaEstado.
    Panel_Cabecalho->setEnabled(true);
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton2Click() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    const QVariant id = MainTable->value(QStringLiteral("ID_TABELA_PCP"));
    // An order without an id has no consumption to show, and a false result from the consumption
    // window ends the method without touching the header.
    if (id.isNull() || !AbreConsumoInsumosDaOrdem(id.toLongLong())) return;
    // The finishing date is read from the database after that window, and the header takes it over
    // only if it differs. This spares a save when nothing changed.
    const QVariant finalizacao = consumo::dataFinalizacaoConsumo(MainTable->connection(), id.toLongLong());
    if (MainTable->editing() && MainTable->value(QStringLiteral("DATA_FINALIZACAO_CONSUMO")) != finalizacao) {
        MainTable->setValue(QStringLiteral("DATA_FINALIZACAO_CONSUMO"), finalizacao);
        GravaCabecalho();
    }
    // The state is worked out again in every case, since the consumption window may have changed
    // what is allowed for the order.
    VerificaSituacao();
}

}  // namespace pp
