#include "entry/U_ProgramacaoOrdemProducaoDetalheItem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHash>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/display_format.h"
#include "core/field.h"
#include "data/codigos.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/data_bindings.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "framework/rotinas_widgets.h"
#include "order/rules/itens_dialogo_rules.h"
#include "order/rules/itens_dialogo_sql.h"
#include "order/rules/itens_rules.h"
#include "order/rules/itens_sql.h"
#include "order/rules/lote_ordem_rules.h"
#include "order/rules/processo_ordem_rules.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

QString S(const char* sql) { return QString::fromUtf8(sql); }
long long inteiro(const QVariant& v) { return v.isNull() ? 0 : static_cast<long long>(v.toDouble()); }
using data::vazio;

LookupField* campoPesquisa(QWidget* pai, const char* edit, const char* botao, const char* texto) {
    return LookupField::cria(pai, edit, botao, texto, 220);
}

QLineEdit* editor(QWidget* pai, const char* nome, int largura = 110) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(largura);
    return e;
}

QDateTimeEdit* dataEdit(QWidget* pai, const char* nome) {
    auto* e = new QDateTimeEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    return e;
}

QCheckBox* marca(QWidget* pai, const char* nome, const QString& texto) {
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

QGroupBox* radios(QWidget* pai, const char* nome, const QString& titulo, const QStringList& textos, QButtonGroup*& grupo) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* h = new QHBoxLayout(g);
    grupo = new QButtonGroup(g);
    for (int i = 0; i < textos.size(); ++i) {
        auto* r = new QRadioButton(textos[i], g);
        grupo->addButton(r, i);
        h->addWidget(r);
    }
    return g;
}

// The field a refused save names, as the dialog's editor of it.
const char* const kLayouts[] = {"ID_LAYOUT_EXP", "ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_ETQ_INTERNA",
                                "ID_LAYOUT_ETQ_INTERNA_SEC", "ID_LAYOUT_EXP_REPROCESSO", "ID_LAYOUT_ETIQUETA_PALLET"};
const char* const kDescricoesLayout[] = {"DESCRICAO_LAYOUT",         "DESCRICAO_LAYOUT_SECUNDARIO",
                                         "DESCRICAO_LAYOUT_INTERNA", "DESC_LAYOUT_ETQ_INTERNA_SEC",
                                         "DESCRICAO_LAYOUT_REPROCESSO", "DESC_LAYOUT_ETQ_PALLET"};

}  // namespace

// ---------------------------------------------------------------- creation

TF_ProgramacaoOrdemProducaoDetalheItem::TF_ProgramacaoOrdemProducaoDetalheItem(QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheItem"));
    setWindowTitle(tr("Itens Ordem de Produção"));
    auto novo = [this](const char* nome, const char* sql) {
        auto* d = new Dataset(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setSql(S(sql));
        return d;
    };
    Q_Produto = novo("Q_Produto", itens_dialogo_sql::Produto);
    Q_Parametros = novo("Q_Parametros", itens_dialogo_sql::Parametros);
    Q_Linha = novo("Q_Linha", itens_dialogo_sql::Linha);
    Q_Valida_Produto = novo("Q_Valida_Produto", itens_dialogo_sql::ValidaProduto);
    Q_Layout_Exp_OV = novo("Q_Layout_Exp_OV", itens_dialogo_sql::LayoutExpOV);
    Q_DataAbateLote = novo("Q_DataAbateLote", itens_dialogo_sql::DataAbateLote);
    Q_LinhaProducaoDestino = novo("Q_LinhaProducaoDestino", itens_dialogo_sql::LinhasDestino);
    Q_ProcessoDestino = novo("Q_ProcessoDestino", itens_dialogo_sql::ProcessosDestino);
    qryFichaTecnica = novo("qryFichaTecnica", itens_dialogo_sql::FichaTecnica);
    Q_Processo = novo("Q_Processo", itens_dialogo_sql::ProcessosFicha);
    Q_Unidade = novo("Q_Unidade", itens_dialogo_sql::UnidadesFicha);

    auto* v = new QVBoxLayout(Panel_Client);
    criaTopo(Panel_Client);
    criaAbas(Panel_Client);
    v->addWidget(Panel_Client->findChild<QWidget*>(QStringLiteral("pnlTopo")));
    v->addWidget(PageControl1);
    FirstTabField = DBEdit1;

    // Exits and searches.
    setOnExit(DBEdit4, [this](QWidget*) { DBEdit4Exit(); });
    setOnExit(DBEdit1, [this](QWidget*) { DBEdit1Exit(); });
    setOnExit(edtProcesso, [this](QWidget*) { edtProcessoExit(); });
    setOnExit(DBEdit17, [this](QWidget*) { DBEdit17Exit(); });
    setOnExit(edtPedido, [this](QWidget*) { edtPedidoExit(); });
    setOnExit(lfIdioma->edtCodigo, [this](QWidget*) { DBEdit2Exit(); });
    for (LookupField* l : {lfLayoutPadrao, lfLayoutSecundario, lfLayoutInterna, lfLayoutInternaSec, lfLayoutReprocesso,
                           lfLayoutPallet})
        setOnExit(l->edtCodigo, [this, l](QWidget*) { layoutExit(l); });
    setOnExit(AdrockDBDateTimeEdit4, [this](QWidget*) { AdrockDBDateTimeEdit4Exit(); });
    setOnExit(AdrockDBDateTimeEdit3, [this](QWidget*) { mostraValidade(); });
    setOnExit(spnDiasValidade, [this](QWidget*) { mostraValidade(); });
    setOnExit(DBEdit_Camara, [this](QWidget*) { DBEdit_CamaraExit(); });
    setOnExit(DBEdit_Endereco, [this](QWidget*) { DBEdit_EnderecoExit(); });
    lfProduto->setAcaoPesquisa([this] { b_produtoClick(); });
    lfLote->setAcaoPesquisa([this] { b_loteClick(); });
    lfProcesso->setAcaoPesquisa([this] { btnProcessoClick(); });
    lfOrdemVenda->setAcaoPesquisa([this] { b_contratoClick(); });
    lfPedido->setAcaoPesquisa([this] { btnPedidoClick(); });
    lfIdioma->setAcaoPesquisa([this] {
        if (!MainTable || !MainTable->editing()) return;
        const QVariant escolha = PesquisaGlobal5().Open(
            S(itens_dialogo_sql::Idiomas), {{QStringLiteral("SEQUENCIAL_PRODUTO"), valor(QStringLiteral("SEQUENCIAL_PRODUTO"))}},
            1, 2, 3, pgWordSearch);
        if (escolha.isNull()) return;
        escreveNoCampo(lfIdioma->edtCodigo, escolha.toString());
        executaSaida(lfIdioma->edtCodigo);
    });
    for (LookupField* l : {lfLayoutPadrao, lfLayoutSecundario, lfLayoutInterna, lfLayoutInternaSec, lfLayoutReprocesso,
                           lfLayoutPallet}) {
        const bool ativos = l != lfLayoutInterna && l != lfLayoutInternaSec;
        l->setAcaoPesquisa([this, l, ativos] {
            if (!MainTable || !MainTable->editing()) return;
            const QVariant escolha = PesquisaGlobal5().Open(S(itens_dialogo_sql::PesquisaLayouts),
                                                            {{QStringLiteral("SOMENTE_ATIVOS"), ativos ? 1 : 0}}, 1, 2,
                                                            3, pgWordSearch);
            if (escolha.isNull()) return;
            escreveNoCampo(l->edtCodigo, escolha.toString());
            executaSaida(l->edtCodigo);
        });
    }
    DBEdit4->installEventFilter(this);
    edtPedido->installEventFilter(this);
    connect(unidades, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { AdrockDBRadioGroup2Click(); }); });
    connect(DBchkEtiquetaPallet, &QCheckBox::clicked, this, [this](bool) { guarded([this] { DBchkEtiquetaPalletClick(); }); });
    connect(unidadesPallet, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { cxDBRdUnidadePalletClick(); }); });
    conectaAbas();
}

TF_ProgramacaoOrdemProducaoDetalheItem::~TF_ProgramacaoOrdemProducaoDetalheItem() = default;

void TF_ProgramacaoOrdemProducaoDetalheItem::criaTopo(QWidget* pai) {
    auto* topo = new QWidget(pai);
    topo->setObjectName(QStringLiteral("pnlTopo"));
    auto* g = new QGridLayout(topo);
    int l = 0;
    lfProduto = campoPesquisa(topo, "DBEdit4", "b_produto", "DBText4");
    DBEdit4 = lfProduto->edtCodigo, b_produto = lfProduto->btnPesquisa, DBText4 = lfProduto->lblDescricao;
    g->addWidget(new QLabel(tr("Produto"), topo), l, 0);
    g->addWidget(lfProduto, l++, 1);
    lfOrdemVenda = campoPesquisa(topo, "DBEdit17", "b_contrato", "DBText6");
    DBEdit17 = lfOrdemVenda->edtCodigo, b_contrato = lfOrdemVenda->btnPesquisa, DBText6 = lfOrdemVenda->lblDescricao;
    Label5 = new QLabel(tr("Ordem Venda"), topo);
    Label5->setObjectName(QStringLiteral("Label5"));
    g->addWidget(Label5, l, 0);
    g->addWidget(lfOrdemVenda, l++, 1);
    lfLote = campoPesquisa(topo, "DBEdit1", "b_lote", "DBText1");
    DBEdit1 = lfLote->edtCodigo, b_lote = lfLote->btnPesquisa, DBText1 = lfLote->lblDescricao;
    g->addWidget(new QLabel(tr("Lote"), topo), l, 0);
    g->addWidget(lfLote, l++, 1);
    DBRadioSituacao = radios(topo, "DBRadioSituacao", tr("Situação"), {tr("Ativa"), tr("Concluída"), tr("Pausa")}, situacoes);
    g->addWidget(DBRadioSituacao, l++, 0, 1, 2);
    pnlProcesso = new QWidget(topo);
    pnlProcesso->setObjectName(QStringLiteral("pnlProcesso"));
    auto* hp = new QHBoxLayout(pnlProcesso);
    hp->setContentsMargins(0, 0, 0, 0);
    lfProcesso = campoPesquisa(pnlProcesso, "edtProcesso", "btnProcesso", "txtProcesso");
    edtProcesso = lfProcesso->edtCodigo, btnProcesso = lfProcesso->btnPesquisa, txtProcesso = lfProcesso->lblDescricao;
    hp->addWidget(new QLabel(tr("Processo"), pnlProcesso));
    hp->addWidget(lfProcesso);
    g->addWidget(pnlProcesso, l++, 0, 1, 2);
    lblPrioridadeProducao = new QLabel(tr("Prioridade Produção"), topo);
    edtPrioridadeProducao = editor(topo, "edtPrioridadeProducao", 80);
    edtPrioridadeProducao->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtPrioridadeProducao));
    g->addWidget(lblPrioridadeProducao, l, 0);
    g->addWidget(edtPrioridadeProducao, l++, 1);
    AdrockDBRadioGroup2 = radios(topo, "AdrockDBRadioGroup2", QString(), {tr("Unidade"), tr("Quilos")}, unidades);
    g->addWidget(AdrockDBRadioGroup2, l++, 0, 1, 2);
    DBEdit12 = editor(topo, "DBEdit12", 140);
    g->addWidget(new QLabel(tr("Quantidade a Produzir"), topo), l, 0);
    g->addWidget(DBEdit12, l++, 1);
    pnlPedido = new QWidget(topo);
    pnlPedido->setObjectName(QStringLiteral("pnlPedido"));
    auto* hd = new QHBoxLayout(pnlPedido);
    hd->setContentsMargins(0, 0, 0, 0);
    lfPedido = campoPesquisa(pnlPedido, "edtPedido", "btnPedido", "txtPedido");
    edtPedido = lfPedido->edtCodigo, btnPedido = lfPedido->btnPesquisa, txtPedido = lfPedido->lblDescricao;
    hd->addWidget(new QLabel(tr("Pedido"), pnlPedido));
    hd->addWidget(lfPedido);
    g->addWidget(pnlPedido, l++, 0, 1, 2);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::criaAbas(QWidget* pai) {
    PageControl1 = new QTabWidget(pai);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // "&Detalhes"
    auto* det = new QWidget(PageControl1);
    det->setObjectName(QStringLiteral("tbDetalhes"));
    auto* fd = new QFormLayout(det);
    Label24 = new QLabel(tr("Tolerância"), det);
    DBEdit5 = editor(det, "DBEdit5");
    fd->addRow(Label24, DBEdit5);
    auto* cm = new QWidget(det);
    auto* hcm = new QHBoxLayout(cm);
    hcm->setContentsMargins(0, 0, 0, 0);
    edtContraMarca = editor(cm, "edtContraMarca", 200);
    btnContraMarca = new QToolButton(cm);
    btnContraMarca->setObjectName(QStringLiteral("btnContraMarca"));
    btnContraMarca->setToolTip(tr("Adicionar Contra Marca"));
    hcm->addWidget(edtContraMarca);
    hcm->addWidget(btnContraMarca);
    fd->addRow(tr("Contra Marca"), cm);
    AdrockDBDateTimeEdit1 = dataEdit(det, "AdrockDBDateTimeEdit1");
    fd->addRow(tr("Data de Produção"), AdrockDBDateTimeEdit1);
    DBCheckBox2 = marca(det, "DBCheckBox2", tr("Imprime Data de Produção"));
    fd->addRow(QString(), DBCheckBox2);
    AdrockDBDateTimeEdit3 = dataEdit(det, "AdrockDBDateTimeEdit3");
    fd->addRow(tr("Data  Etiqueta"), AdrockDBDateTimeEdit3);
    DBComboBox1 = new QComboBox(det);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    fd->addRow(tr("Formato"), DBComboBox1);
    DBCheckBox1 = marca(det, "DBCheckBox1", tr("Imprime Validade"));
    fd->addRow(QString(), DBCheckBox1);
    lblDiasValidade = new QLabel(tr("Dias Validade"), det);
    spnDiasValidade = editor(det, "spnDiasValidade", 80);
    fd->addRow(lblDiasValidade, spnDiasValidade);
    lbNomeDataValidade = new QLabel(tr("Data de Validade"), det);
    lbDataValidade = new QLabel(det);
    lbDataValidade->setObjectName(QStringLiteral("lbDataValidade"));
    fd->addRow(lbNomeDataValidade, lbDataValidade);
    pnlDataAbate = new QWidget(det);
    pnlDataAbate->setObjectName(QStringLiteral("pnlDataAbate"));
    auto* fa = new QFormLayout(pnlDataAbate);
    fa->setContentsMargins(0, 0, 0, 0);
    AdrockDBDateTimeEdit4 = dataEdit(pnlDataAbate, "AdrockDBDateTimeEdit4");
    fa->addRow(tr("Data de Abate"), AdrockDBDateTimeEdit4);
    DBEdit18 = editor(pnlDataAbate, "DBEdit18", 200);
    fa->addRow(tr("Rastreabilidade"), DBEdit18);
    fd->addRow(pnlDataAbate);
    cbIMPRIME_RASTREABILIDADE = marca(det, "cbIMPRIME_RASTREABILIDADE", tr("Imprime Rastreabilidade"));
    fd->addRow(QString(), cbIMPRIME_RASTREABILIDADE);
    DBEdit20 = editor(det, "DBEdit20");
    fd->addRow(tr("SIF"), DBEdit20);
    DBEdit22 = editor(det, "DBEdit22", 40);
    fd->addRow(tr("Código Logística"), DBEdit22);
    DBEdit21 = editor(det, "DBEdit21", 200);
    DBEdit21->setReadOnly(true);
    fd->addRow(tr("Registro Rótulo"), DBEdit21);
    DBMemo1 = new QPlainTextEdit(det);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setMaximumHeight(60);
    fd->addRow(tr("Observação"), DBMemo1);
    PnlImprimeDataAbate = new QWidget(det);
    auto* hi = new QHBoxLayout(PnlImprimeDataAbate);
    hi->setContentsMargins(0, 0, 0, 0);
    DBCheckDataAbateProducao = marca(PnlImprimeDataAbate, "DBCheckDataAbateProducao",
                                     tr("Imprime data abate na saída da produção para ordens de reprocesso"));
    hi->addWidget(DBCheckDataAbateProducao);
    fd->addRow(PnlImprimeDataAbate);
    PageControl1->addTab(det, tr("&Detalhes"));

    // "&Parâmetros Adicionais"
    auto* par = new QWidget(PageControl1);
    par->setObjectName(QStringLiteral("tbParametros"));
    auto* fp = new QFormLayout(par);
    DBEdit7 = editor(par, "DBEdit7", 80);
    fp->addRow(tr("Dias de Congelamento"), DBEdit7);
    AdrockDBRadioGroup3 = radios(par, "AdrockDBRadioGroup3", tr("Sexo"), {tr("Macho"), tr("Fêmea")}, sexos);
    fp->addRow(AdrockDBRadioGroup3);
    spnFatorRstDs = editor(par, "spnFatorRstDs", 100);
    fp->addRow(tr("Fator Rastreabilidade Desossa"), spnFatorRstDs);
    grpLimites = new QGroupBox(tr("Limites"), par);
    grpLimites->setObjectName(QStringLiteral("grpLimites"));
    auto* fl = new QFormLayout(grpLimites);
    DBEdit9 = editor(grpLimites, "DBEdit9");
    DBEdit10 = editor(grpLimites, "DBEdit10");
    DBEdit14 = editor(grpLimites, "DBEdit14");
    DBEdit15 = editor(grpLimites, "DBEdit15");
    fl->addRow(tr("Peso Mínimo"), DBEdit9);
    fl->addRow(tr("Peso Máximo"), DBEdit10);
    fl->addRow(tr("Qtde. Mínima Peças"), DBEdit14);
    fl->addRow(tr("Qtde Máxima Peças"), DBEdit15);
    fp->addRow(grpLimites);
    lfCamara = campoPesquisa(par, "DBEdit_Camara", "B_Camara", "DBText_Camara");
    DBEdit_Camara = lfCamara->edtCodigo;
    fp->addRow(tr("Câmara"), lfCamara);
    lfEndereco = campoPesquisa(par, "DBEdit_Endereco", "B_Endereco", "DBText_Endereco");
    DBEdit_Endereco = lfEndereco->edtCodigo;
    DBEdit_Endereco->setValidator(nullptr);
    fp->addRow(tr("Endereço"), lfEndereco);
    DBCheckEnderecar = marca(par, "DBCheckEnderecar", tr("Endereçar Automaticamente"));
    fp->addRow(QString(), DBCheckEnderecar);
    ckbGeraConsumoAutomaticoOutraOP =
        marca(par, "ckbGeraConsumoAutomaticoOutraOP", tr("Gerar consumo automático em outra Ordem Produção"));
    fp->addRow(QString(), ckbGeraConsumoAutomaticoOutraOP);
    cmbLinhaProducaoDestino = new QComboBox(par);
    cmbLinhaProducaoDestino->setObjectName(QStringLiteral("cmbLinhaProducaoDestino"));
    fp->addRow(tr("Linha Produção Destino"), cmbLinhaProducaoDestino);
    cmbProcessoDestino = new QComboBox(par);
    cmbProcessoDestino->setObjectName(QStringLiteral("cmbProcessoDestino"));
    fp->addRow(tr("Processo Destino"), cmbProcessoDestino);
    DBchkEtiquetaPallet = marca(par, "DBchkEtiquetaPallet", tr("Gerar etiqueta Pallet"));
    fp->addRow(QString(), DBchkEtiquetaPallet);
    grpbxPallet = new QGroupBox(par);
    grpbxPallet->setObjectName(QStringLiteral("grpbxPallet"));
    auto* fpl = new QFormLayout(grpbxPallet);
    auto* unidade = radios(grpbxPallet, "cxDBRdUnidadePallet", tr("A cada"),
                           {tr("Caixas Produzidas"), tr("Quilos Produzidos")}, unidadesPallet);
    fpl->addRow(unidade);
    DBEdt_QtdeProduzidaPallet = editor(grpbxPallet, "DBEdt_QtdeProduzidaPallet");
    fpl->addRow(QString(), DBEdt_QtdeProduzidaPallet);
    chkPalletDistinto = marca(grpbxPallet, "chkPalletDistinto", tr("Gerar Pallet distinto nos casos de produção simultânea"));
    fpl->addRow(chkPalletDistinto);
    fp->addRow(grpbxPallet);
    auto* taras = new QGroupBox(tr("Tara Padrão"), par);
    auto* ft = new QFormLayout(taras);
    txtPrimaria = new QLabel(taras);
    txtSecundaria = new QLabel(taras);
    txtTerciaria = new QLabel(taras);
    ft->addRow(tr("Primária"), txtPrimaria);
    ft->addRow(tr("Secundária"), txtSecundaria);
    ft->addRow(tr("Terciária"), txtTerciaria);
    fp->addRow(taras);
    GroupBoxModificarTara = new QGroupBox(par);
    GroupBoxModificarTara->setObjectName(QStringLiteral("GroupBoxModificarTara"));
    auto* fm = new QFormLayout(GroupBoxModificarTara);
    chkModificarTara = marca(GroupBoxModificarTara, "chkModificarTara", tr("Modificar Tara"));
    fm->addRow(chkModificarTara);
    DBEdit11 = editor(GroupBoxModificarTara, "DBEdit11");
    DBEdit13 = editor(GroupBoxModificarTara, "DBEdit13");
    fm->addRow(tr("Primária"), DBEdit11);
    fm->addRow(tr("Secundária"), DBEdit13);
    fp->addRow(GroupBoxModificarTara);
    PageControl1->addTab(par, tr("&Parâmetros Adicionais"));

    // "&Layout Etiquetas"
    auto* lay = new QWidget(PageControl1);
    lay->setObjectName(QStringLiteral("tbLayouts"));
    auto* fy = new QFormLayout(lay);
    lfIdioma = campoPesquisa(lay, "DBEdit2", "b_idioma", "DBText2");
    fy->addRow(tr("Idioma"), lfIdioma);
    lfLayoutPadrao = campoPesquisa(lay, "DBEdit3", "b_layoutP", "DBText3");
    fy->addRow(tr("Layout Testeira Padrão"), lfLayoutPadrao);
    lfLayoutSecundario = campoPesquisa(lay, "edtLayoutEtiquetaSecundaria", "btnLayoutEtiquetaSecundaria", "txtLayoutEtiquetaSecundaria");
    fy->addRow(tr("Layout Testeira Secundário"), lfLayoutSecundario);
    lfLayoutInterna = campoPesquisa(lay, "edtLayoutEtiquetaInterna", "btnLayoutEtiquetaInterna", "txtLayoutEtiquetaInterna");
    fy->addRow(tr("Layout Etiqueta Interna"), lfLayoutInterna);
    lfLayoutInternaSec = campoPesquisa(lay, "EdtLayoutEtiquetaInternaSecundaria", "BtnEtiquetaInternaSecundaria",
                                       "TxtLayoutEtiquetaInternaSecundaria");
    fy->addRow(tr("Layout Etiq. Interna Secundária"), lfLayoutInternaSec);
    pnlEtiquetaReprocesso = new QWidget(lay);
    pnlEtiquetaReprocesso->setObjectName(QStringLiteral("pnlEtiquetaReprocesso"));
    auto* hr = new QHBoxLayout(pnlEtiquetaReprocesso);
    hr->setContentsMargins(0, 0, 0, 0);
    lfLayoutReprocesso = campoPesquisa(pnlEtiquetaReprocesso, "DBEdit19", "b_layout_reprocesso", "DBText19");
    hr->addWidget(new QLabel(tr("Layout Reprocesso"), pnlEtiquetaReprocesso));
    hr->addWidget(lfLayoutReprocesso);
    fy->addRow(pnlEtiquetaReprocesso);
    lfLayoutPallet = campoPesquisa(lay, "edtLayoutEtiquetaPallet", "btnLayoutEtiquetaPallet", "txtLayoutEtiquetaPallet");
    fy->addRow(tr("Layout Etiqueta Pallet"), lfLayoutPallet);
    PageControl1->addTab(lay, tr("&Layout Etiquetas"));

    criaFichaTecnica();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::vincula() {
    if (bindings_ && bindings_->dataset() == MainTable) return;
    delete bindings_;
    bindings_ = nullptr;
    if (!MainTable) return;
    auto* b = bindings_ = new DataBindings(MainTable, this);
    b->bind(DBEdit4, QStringLiteral("CODIGO_PRODUTO"));
    b->bind(DBText4, QStringLiteral("NOME_PRODUTO"));
    b->bind(DBEdit17, QStringLiteral("ID_ORDEM_VENDA"));
    b->bind(DBText6, QStringLiteral("DESCRICAO_ORDEM_VENDA"));
    b->bind(DBEdit1, QStringLiteral("NUMERO_LOTE"));
    b->bind(DBText1, QStringLiteral("DESCRICAO_LOTE"));
    b->bindRadioGroup(situacoes, QStringLiteral("SITUACAO"), {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P")});
    b->bind(edtProcesso, QStringLiteral("ID_PROCESSO"));
    b->bind(txtProcesso, QStringLiteral("DESCRICAO_PROCESSO"));
    b->bind(edtPrioridadeProducao, QStringLiteral("PRIORIDADE_PRODUCAO"));
    b->bindRadioGroup(unidades, QStringLiteral("TIPO_UNIDADE_MEDIDA"), {QStringLiteral("U"), QStringLiteral("P")});
    b->bind(DBEdit12, QStringLiteral("QUANTIDADE_PRODUZIR"));
    b->bind(edtPedido, QStringLiteral("SEQUENCIAL_PEDIDO"));
    b->bind(txtPedido, QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
    b->bind(DBEdit5, QStringLiteral("TOLERANCIA"));
    b->bind(edtContraMarca, QStringLiteral("CONTRA_MARCA"));
    b->bind(AdrockDBDateTimeEdit1, QStringLiteral("DATA_PRODUCAO"));
    b->bindCheckBox(DBCheckBox2, QStringLiteral("IMPRIME_DATA_PRODUCAO"));
    b->bind(AdrockDBDateTimeEdit3, QStringLiteral("DATA_ETIQUETA"));
    const QStringList formatos{QStringLiteral("DD/MM/YYYY"), QStringLiteral("DD/MM/YY"), QStringLiteral("MM/DD/YYYY"),
                               QStringLiteral("MM/YYYY"), QStringLiteral("YYYY/MM"), QStringLiteral("YYYY/MM/DD")};
    QVariantList valores;
    for (const QString& f : formatos) valores << f;
    b->bindComboBox(DBComboBox1, QStringLiteral("FORMATO_DATA_ETIQUETA"), valores, formatos);
    b->bindCheckBox(DBCheckBox1, QStringLiteral("IMPRIME_VALIDADE"));
    b->bind(spnDiasValidade, QStringLiteral("DIAS_VALIDADE"));
    b->bind(AdrockDBDateTimeEdit4, QStringLiteral("DATA_ABATE"));
    b->bind(DBEdit18, QStringLiteral("RASTREABILIDADE"));
    b->bindCheckBox(cbIMPRIME_RASTREABILIDADE, QStringLiteral("IMPRIME_RASTREABILIDADE"));
    b->bind(DBEdit20, QStringLiteral("SIF"));
    b->bind(DBEdit22, QStringLiteral("CODIGO_LOGISTICA"));
    b->bind(DBEdit21, QStringLiteral("REGISTRO_ROTULO"));
    b->bind(DBMemo1, QStringLiteral("OBSERVACAO"));
    b->bindCheckBox(DBCheckDataAbateProducao, QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO"));
    b->bind(DBEdit7, QStringLiteral("DIAS_CONGELAMENTO"));
    b->bindRadioGroup(sexos, QStringLiteral("SEXO"), {QStringLiteral("M"), QStringLiteral("F")});
    b->bind(spnFatorRstDs, QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA"));
    b->bind(DBEdit9, QStringLiteral("LIMITE_MINIMO_PESO"));
    b->bind(DBEdit10, QStringLiteral("LIMITE_MAXIMO_PESO"));
    b->bind(DBEdit14, QStringLiteral("QTD_MINIMA_PECAS"));
    b->bind(DBEdit15, QStringLiteral("QTD_MAXIMA_PECAS"));
    b->bind(DBEdit_Camara, QStringLiteral("CODIGO_CAMARA"));
    b->bind(lfCamara->lblDescricao, QStringLiteral("DESCRICAO_CAMARA"));
    b->bind(DBEdit_Endereco, QStringLiteral("CODIGO_ENDERECO"));
    b->bind(lfEndereco->lblDescricao, QStringLiteral("DESCRICAO_ENDERECO"));
    b->bindCheckBox(DBCheckEnderecar, QStringLiteral("ENDERECAR_AUTOMATICAMENTE"));
    b->bindCheckBox(ckbGeraConsumoAutomaticoOutraOP, QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO"));
    b->bindLookupCombo(cmbLinhaProducaoDestino, QStringLiteral("ID_LINHA_PRODUCAO_DESTINO"), Q_LinhaProducaoDestino,
                       QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DESCRICAO"));
    b->bindLookupCombo(cmbProcessoDestino, QStringLiteral("ID_PROCESSO_DESTINO"), Q_ProcessoDestino,
                       QStringLiteral("ID_PROCESSO"), QStringLiteral("DESCRICAO_PROCESSO"));
    b->bindRadioGroup(unidadesPallet, QStringLiteral("UNIDADE_PRODUZIDA_PALLET"), {QStringLiteral("C"), QStringLiteral("K")});
    b->bind(DBEdt_QtdeProduzidaPallet, QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET"));
    b->bindCheckBox(chkPalletDistinto, QStringLiteral("PALLET_DISTINTO"));
    b->bindCheckBox(DBchkEtiquetaPallet, QStringLiteral("IMPRIME_ETIQUETA_PALLET"));
    b->bind(txtPrimaria, QStringLiteral("TARA_PRIMARIA"));
    b->bind(txtSecundaria, QStringLiteral("TARA_SECUNDARIA"));
    b->bind(txtTerciaria, QStringLiteral("TARA_TERCIARIA"));
    b->bind(DBEdit11, QStringLiteral("TARA_EMBALAGEM"));
    b->bind(DBEdit13, QStringLiteral("TARA_ORDEM_PRODUCAO"));
    b->bind(lfIdioma->edtCodigo, QStringLiteral("ID_IDIOMA"));
    b->bind(lfIdioma->lblDescricao, QStringLiteral("DESCRICAO_IDIOMA"));
    const QList<LookupField*> layouts{lfLayoutPadrao,     lfLayoutSecundario, lfLayoutInterna,
                                      lfLayoutInternaSec, lfLayoutReprocesso, lfLayoutPallet};
    for (int i = 0; i < layouts.size(); ++i) {
        b->bind(layouts[i]->edtCodigo, QString::fromLatin1(kLayouts[i]));
        b->bind(layouts[i]->lblDescricao, QString::fromLatin1(kDescricoesLayout[i]));
    }
}

// ---------------------------------------------------------------- helpers

bool TF_ProgramacaoOrdemProducaoDetalheItem::linhaEditando() const {
    return MainTable && MainTable->state() == DatasetState::Edit;
}
bool TF_ProgramacaoOrdemProducaoDetalheItem::linhaInserindo() const {
    return MainTable && MainTable->state() == DatasetState::Insert;
}
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::valor(const QString& campo) const {
    return MainTable && MainTable->active() && MainTable->findField(campo) ? MainTable->value(campo) : QVariant();
}
void TF_ProgramacaoOrdemProducaoDetalheItem::define(const QString& campo, const QVariant& v) {
    if (MainTable && MainTable->editing() && MainTable->findField(campo)) MainTable->setValue(campo, v);
}
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::cab(const char* campo) const {
    const QString c = QString::fromLatin1(campo);
    return Cabecalho && Cabecalho->active() && Cabecalho->findField(c) ? Cabecalho->value(c) : QVariant();
}
int TF_ProgramacaoOrdemProducaoDetalheItem::empresaFiltro() const {
    const bool filtra = Q_Parametros->active() && inteiro(Q_Parametros->value(QStringLiteral("FILTRAR_ORDEM_VENDA_LINHA"))) == 1;
    return filtra && Q_Linha->active() ? static_cast<int>(inteiro(Q_Linha->value(QStringLiteral("CODIGO_EMPRESA")))) : 0;
}
void TF_ProgramacaoOrdemProducaoDetalheItem::reabreProduto() {
    Q_Produto->close();
    Q_Produto->setParam(QStringLiteral("CODIGO_PRODUTO"), inteiro(valor(QStringLiteral("CODIGO_PRODUTO"))));
    Q_Produto->setParam(QStringLiteral("CODIGO_EMPRESA"), Q_Linha->active() ? Q_Linha->value(QStringLiteral("CODIGO_EMPRESA")) : QVariant());
    Q_Produto->open();
}
// The unit choice is open without a sales order and off customer-order lines.
bool TF_ProgramacaoOrdemProducaoDetalheItem::unidadeLivre() const {
    const int linhaEncomenda = LinhaOrdem && LinhaOrdem->findField(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))
                                   ? static_cast<int>(inteiro(LinhaOrdem->value(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))))
                                   : static_cast<int>(inteiro(cab("UTILIZA_PRODUCAO_ENCOMENDA")));
    return !itens_dialogo::unidadeBloqueada(inteiro(valor(QStringLiteral("ID_ORDEM_VENDA"))),
                                           inteiro(valor(QStringLiteral("SEQUENCIAL_PEDIDO"))), linhaEncomenda,
                                           static_cast<int>(inteiro(valor(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA")))));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::habilitaCamposProduto(bool habilita) {
    for (QWidget* w : std::initializer_list<QWidget*>{lfProduto, lfLote, B_Novo}) w->setEnabled(habilita);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::focaCampo(const QString& campo) {
    const QString c = campo.toUpper();
    QWidget* w = nullptr;
    if (c == QLatin1String("CODIGO_PRODUTO")) w = DBEdit4;
    else if (c == QLatin1String("NUMERO_LOTE")) w = DBEdit1;
    else if (c == QLatin1String("QUANTIDADE_PRODUZIR")) w = DBEdit12;
    else if (c == QLatin1String("ID_ORDEM_VENDA")) w = DBEdit17;
    else if (c == QLatin1String("PRIORIDADE_PRODUCAO")) w = edtPrioridadeProducao;
    else if (c == QLatin1String("ID_PROCESSO")) w = edtProcesso;
    else if (c == QLatin1String("SEQUENCIAL_PEDIDO")) w = edtPedido;
    else if (c == QLatin1String("ID_IDIOMA")) w = lfIdioma->edtCodigo;
    else if (c == QLatin1String("DATA_PRODUCAO")) w = AdrockDBDateTimeEdit1;
    else
        for (int i = 0; i < 6; ++i)
            if (c == QLatin1String(kLayouts[i]))
                w = QList<LookupField*>{lfLayoutPadrao, lfLayoutSecundario, lfLayoutInterna, lfLayoutInternaSec,
                                        lfLayoutReprocesso, lfLayoutPallet}[i]->edtCodigo;
    if (!w) return;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
            if (t == PageControl1) t->setCurrentWidget(p);
        }
    if (w->isEnabled()) w->setFocus();
}

// ---------------------------------------------------------------- show

void TF_ProgramacaoOrdemProducaoDetalheItem::FormShow() {
    vincula();
    if (bindings_) bindings_->refresh();
    TF_DetailGrid5::FormShow();
    if (!MainTable || !MainTable->active()) return;
    // The lock is decided first: a locked line is shown, never written.
    vDesabilitaTodosCamposParaEdicao = itens_dialogo::desabilitaEdicao(
        cab("SITUACAO").toString(), static_cast<int>(inteiro(cab("LIBERADO"))), linhaEditando(),
        valor(QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble(), valor(QStringLiteral("QTDE_ETIQUETA_INTERNA")).toDouble());
    const bool gravar = !vDesabilitaTodosCamposParaEdicao;
    vAtivaCadProdutoSuprimento = inteiro(LeConfiguracao(QStringLiteral("ativa_cad_produto_suprimento"))) == 1;
    DBCheckEnderecar->setEnabled(true);
    camaraAnterior_ = valor(QStringLiteral("CODIGO_CAMARA"));
    Q_Linha->close();
    Q_Linha->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), cab("ID_LINHA_PRODUCAO"));
    Q_Linha->open();
    if (cab("SITUACAO").toString() != QLatin1String("C")) {
        HabilitaControles(Panel_Client, true);
        DBEdit21->setReadOnly(true);  // the label registration comes from the product
        DBCheckBox2->setEnabled(true);
        DBCheckBox1->setEnabled(true);
        AdrockDBRadioGroup2->setEnabled(unidadeLivre());
        DBComboBox1->setEnabled(true);
    }
    // Validity days typed on the line only where the production line allows it.
    const bool diasValidade = inteiro(Q_Linha->value(QStringLiteral("PERMITE_INFORMAR_DIAS_VALIDADE"))) == 1;
    if (diasValidade && !MainTable->editing()) MainTable->edit();
    spnDiasValidade->setEnabled(diasValidade);
    mostraValidade();
    Q_Parametros->close();
    Q_Parametros->setParam(QStringLiteral("CODIGO_EMPRESA"), Q_Linha->value(QStringLiteral("CODIGO_EMPRESA")));
    Q_Parametros->open();
    if (!vazio(valor(QStringLiteral("CODIGO_PRODUTO")))) reabreProduto();
    else Q_Produto->close();
    PageControl1->setCurrentIndex(0);
    const bool peso = valor(QStringLiteral("TIPO_UNIDADE_MEDIDA")).toString() == QLatin1String("P");
    Label24->setVisible(peso);
    DBEdit5->setVisible(peso);

    // Production lock and the reprocess restriction.
    const bool produzido = linhaEditando() && valor(QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBDateTimeEdit3, DBComboBox1, lfLote, lfProduto, B_Novo})
        w->setEnabled(!produzido);
    AdrockDBRadioGroup2->setEnabled(!produzido && unidadeLivre());
    const bool reprocesso = cab("OPERACAO").toString() == QLatin1String("R") &&
                            (cab("SITUACAO").toString() == QLatin1String("A") || cab("SITUACAO").toString() == QLatin1String("P")) &&
                            inteiro(LeConfiguracao(QStringLiteral("utiliza_wf_producao"))) == 1;
    if (reprocesso)
        for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, lfLote, lfProduto}) w->setEnabled(false);
    // Reprocess label only where the company asks for it.
    const bool layoutReprocesso = inteiro(Q_Parametros->value(QStringLiteral("INFORMAR_LAYOUT_REPROCESSO"))) != 0;
    pnlEtiquetaReprocesso->setVisible(layoutReprocesso);
    if (!layoutReprocesso && gravar && !vazio(valor(QStringLiteral("ID_LAYOUT_EXP_REPROCESSO"))))
        define(QStringLiteral("ID_LAYOUT_EXP_REPROCESSO"), QVariant());
    // Sales order area.
    const bool ovCabecalho = inteiro(cab("ID_ORDEM_VENDA")) != 0;
    b_contrato->setEnabled(!ovCabecalho);
    Label5->setEnabled(!ovCabecalho);
    DBEdit17->setReadOnly(ovCabecalho);
    if (!vAtivaCadProdutoSuprimento) lfLayoutInterna->setEnabled(!ovCabecalho);
    if (gravar) {
        if (!ovCabecalho) define(QStringLiteral("DESCRICAO_ORDEM_VENDA"), QVariant());
        if (ovCabecalho && !vAtivaCadProdutoSuprimento) {
            define(QStringLiteral("ID_LAYOUT_ETQ_INTERNA"), QVariant());
            define(QStringLiteral("DESCRICAO_LAYOUT_INTERNA"), QVariant());
        }
    }
    if (!vAtivaCadProdutoSuprimento) travaLayoutPorOrdemVenda();
    // Slaughter date, traceability, SIF and the reprocess print option.
    mostraAbas();
    if (gravar && DBEdit17->isEnabled() && !DBEdit17->isReadOnly() && MainTable->editing() &&
        !vazio(valor(QStringLiteral("ID_ORDEM_VENDA"))))
        guarded([this] { DBEdit17Exit(); });
    carregaFichaTecnica();
    lblPrioridadeProducao->setVisible(true);
    edtPrioridadeProducao->setVisible(true);
    PageControl1->setCurrentIndex(0);
    AdrockDBDateTimeEdit1->setEnabled(inteiro(cab("DATA_PRODUCAO_IGUAL_PROGRAM")) == 0);
    pnlProcesso->setVisible(LinhaOrdem && inteiro(LinhaOrdem->value(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"))) == 1);
    habilitaGeraConsumoAutomaticoOutraOP(inteiro(valor(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO"))) == 1);
    if (Q_Produto->active() && !Q_Produto->isEmpty() && inteiro(Q_Produto->value(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"))) == 1)
        DBCheckEnderecar->setEnabled(false);
    const bool linhaConcluida = valor(QStringLiteral("SITUACAO")).toString() == QLatin1String("C");
    if (!gravar) {
        // Locked: everything read-only but leaving; "&Grava" keeps its state.
        const bool grava = B_Grava->isEnabled();
        HabilitaControles(Panel_Client, false);
        B_Sair->setEnabled(true);
        B_Grava->setEnabled(grava);
    } else {
        bloqueiaCamposProduto();
        grpLimites->setEnabled(!linhaConcluida);
        spnFatorRstDs->setEnabled(!linhaConcluida);
        DBComboBox1->setEnabled(!linhaConcluida && DBComboBox1->isEnabled());
        chkModificarTara->setChecked(valor(QStringLiteral("TARA_EMBALAGEM")).toDouble() > 0 ||
                                     valor(QStringLiteral("TARA_ORDEM_PRODUCAO")).toDouble() > 0);
        chkModificarTaraClick();
        // Release lock.
        DBRadioSituacao->setEnabled(inteiro(cab("LIBERADO")) == 0);
        DBEdit12->setEnabled(inteiro(cab("LIBERADO")) == 0);
        DBEdit12->setReadOnly(inteiro(cab("LIBERADO")) != 0);
    }
    if (!vazio(valor(QStringLiteral("CODIGO_PRODUTO")))) {
        Q_Valida_Produto->close();
        Q_Valida_Produto->setParam(QStringLiteral("CODIGO_PRODUTO"), inteiro(valor(QStringLiteral("CODIGO_PRODUTO"))));
        Q_Valida_Produto->open();
    }
    if (gravar) {
        DBchkEtiquetaPallet->setEnabled(inteiro(cab("LIBERADO")) == 0);
        habilitaPallet(inteiro(valor(QStringLiteral("IMPRIME_ETIQUETA_PALLET"))) == 1);
        configuraContraMarca();
    }
    // "Modificar Tara" stays open on a locked line where the production line lets the tare change.
    chkModificarTara->setEnabled(gravar || (!linhaConcluida && LinhaOrdem &&
                                            inteiro(LinhaOrdem->value(QStringLiteral("EDITAR_MODIFICAR_TARA"))) == 1));
    const int linhaEncomenda = static_cast<int>(inteiro(Q_Linha->value(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))));
    pnlPedido->setVisible(linhaEncomenda == 1 && inteiro(valor(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA"))) == 1);
    if (linhaInserindo()) {
        const bool temItens = ItensOrdem && ItensOrdem->active() && !ItensOrdem->isEmpty();
        QWidget* foco = temItens ? static_cast<QWidget*>(DBEdit4) : static_cast<QWidget*>(DBEdit1);
        if (foco->isEnabled()) foco->setFocus();
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::mostraValidade() {
    const QDate d = itens_dialogo::dataValidade(valor(QStringLiteral("CALCULA_VALIDADE_SOBRE")).toString(),
                                                valor(QStringLiteral("DATA_ETIQUETA")),
                                                valor(QStringLiteral("DATA_ABATE")), valor(QStringLiteral("DIAS_VALIDADE")));
    for (QWidget* w : std::initializer_list<QWidget*>{lbNomeDataValidade, lbDataValidade, lblDiasValidade, spnDiasValidade})
        w->setVisible(d.isValid());
    lbDataValidade->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// ---------------------------------------------------------------- product

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit4Enter() {
    vOldProduto = vazio(valor(QStringLiteral("CODIGO_PRODUTO"))) ? 0 : valor(QStringLiteral("CODIGO_PRODUTO")).toDouble();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::b_produtoClick() {
    if (!MainTable || !MainTable->editing() || !b_produto->isEnabled()) return;
    DBEdit4->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(
        S(itens_dialogo_sql::PesquisaProduto),
        {{QStringLiteral("UTILIZA_RENDIMENTO"), inteiro(LeConfiguracao(QStringLiteral("utiliza_rendimento")))},
         {QStringLiteral("CODIGO_FAMILIA"), cab("CODIGO_FAMILIA").toString()},
         {QStringLiteral("ID_ORDEM_VENDA"), inteiro(cab("ID_ORDEM_VENDA"))},
         {QStringLiteral("CODIGO_PRODUTO"), QVariant()}},
        1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    vOldProduto = 0;  // a search always counts as a change
    escreveNoCampo(DBEdit4, escolha.toString());
    executaSaida(DBEdit4);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit4Exit() {
    if (!MainTable || !MainTable->editing()) return;
    db::Connection& con = MainTable->connection();
    const QString codigo = valor(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed();
    reabreProduto();
    // Production orders: the product's sales line must be of a production
    // origin and the product must fit the family.
    if (!codigo.isEmpty() && cab("ORIGEM").toString() == QLatin1String("P")) {
        const db::Params p{{QStringLiteral("CODIGO_PRODUTO"), codigo.toLongLong()}};
        QString recusa;
        if (con.scalar(S(itens_dialogo_sql::ProdutoOrigemInvalida), p).toBool())
            recusa = tr("Operação não permitida! ") + QStringLiteral("\n") +
                     tr("A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.");
        else if (con.exec(S(itens_dialogo_sql::PesquisaProduto),
                          {{QStringLiteral("UTILIZA_RENDIMENTO"), inteiro(LeConfiguracao(QStringLiteral("utiliza_rendimento")))},
                           {QStringLiteral("CODIGO_FAMILIA"), cab("CODIGO_FAMILIA").toString()},
                           {QStringLiteral("ID_ORDEM_VENDA"), inteiro(cab("ID_ORDEM_VENDA"))},
                           {QStringLiteral("CODIGO_PRODUTO"), codigo.toLongLong()}})
                     .rowCount() == 0)
            recusa = tr("Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.");
        if (!recusa.isEmpty()) {
            define(QStringLiteral("CODIGO_PRODUTO"), QVariant());
            define(QStringLiteral("NOME_PRODUTO"), QVariant());
            abortaCampo(recusa, tr("Programação de Produção"), MsgIcon::Error, DBEdit4);
        }
    }
    const bool mudou = (codigo.isEmpty() ? 0.0 : codigo.toDouble()) != vOldProduto;
    if (Q_Produto->isEmpty()) {
        for (const char* c : {"NOME_PRODUTO", "SEQUENCIAL_PRODUTO", "SEQUENCIAL_PEDIDO", "RAZAO_SOCIAL_CLIENTE"})
            define(QString::fromLatin1(c), QVariant());
    } else {
        const QVariant origem = con.scalar(S(itens_dialogo_sql::OrigemLinhaProduto),
                                           {{QStringLiteral("SEQUENCIAL_LINHA"), Q_Produto->value(QStringLiteral("SEQUENCIAL_LINHA"))}});
        if (origem.isNull())
            abortaCampo(tr("Não existe origem linha cadastrado para linha: ") + Q_Produto->value(QStringLiteral("CODIGO_LINHA")).toString(),
                        QString(), MsgIcon::Error, DBEdit4);
        auto p = [this](const char* c) { return Q_Produto->value(QString::fromLatin1(c)); };
        define(QStringLiteral("NOME_PRODUTO"), p("DESCRICAO"));
        define(QStringLiteral("SEQUENCIAL_PRODUTO"), p("SEQUENCIAL_PRODUTO"));
        define(QStringLiteral("RENDIMENTO_PRODUTO"), p("RENDIMENTO_PADRAO"));
        define(QStringLiteral("CALCULA_VALIDADE_SOBRE"), p("CALCULA_VALIDADE_SOBRE"));
        define(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA"), p("PERMITE_PRODUCAO_ENCOMENDA"));
        define(QStringLiteral("ENDERECAR_AUTOMATICAMENTE"), p("ENDERECAR_AUTOMATICAMENTE"));
        DBCheckEnderecar->setEnabled(inteiro(p("ENDERECAR_AUTOMATICAMENTE")) == 0);
        const bool temEndereco = inteiro(p("ID_ENDERECO_ALMOXARIFADO")) != 0;
        define(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), temEndereco ? p("ID_ENDERECO_ALMOXARIFADO") : QVariant());
        define(QStringLiteral("DESCRICAO_ENDERECO"), temEndereco ? p("DESCRICAO_ENDERECO") : QVariant());
        define(QStringLiteral("CODIGO_ENDERECO"), temEndereco ? p("CODIGO_ENDERECO") : QVariant());
        const bool temCamara = inteiro(p("CODIGO_CAMARA")) != 0;
        define(QStringLiteral("CODIGO_CAMARA"), temCamara ? p("CODIGO_CAMARA") : QVariant());
        define(QStringLiteral("DESCRICAO_CAMARA"), temCamara ? p("DESCRICAO_CAMARA") : QVariant());
        camaraAnterior_ = valor(QStringLiteral("CODIGO_CAMARA"));
        if (vazio(valor(QStringLiteral("REGISTRO_ROTULO"))) || linhaEditando())
            define(QStringLiteral("REGISTRO_ROTULO"), p("REGISTRO_ROTULO"));
        if (linhaInserindo()) {
            const double variacao = Q_Parametros->active() ? Q_Parametros->value(QStringLiteral("PERCENTUAL_VARIACAO_PESO")).toDouble() : 0;
            define(QStringLiteral("PERCENTUAL_VARIACAO_EMBALAGEM"), variacao);
            const itens_dialogo::Limites l =
                itens_dialogo::limitesPeso(p("LIMITE_PESO_MINIMO"), p("LIMITE_PESO_MAXIMO"), p("PESO_BRUTO").toDouble(), variacao);
            define(QStringLiteral("LIMITE_MINIMO_PESO"), l.minimo);
            define(QStringLiteral("LIMITE_MAXIMO_PESO"), l.maximo);
            const bool pecas = inteiro(Q_Linha->value(QStringLiteral("INFORMAR_QTDE_PECAS"))) != 0;
            define(QStringLiteral("QTD_MINIMA_PECAS"), pecas ? p("QUANTIDADE_MINIMA_PECAS") : QVariant(1));
            define(QStringLiteral("QTD_MAXIMA_PECAS"), pecas ? p("QUANTIDADE_MAXIMA_PECAS") : QVariant(1));
            define(QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA"), p("FATOR_RASTREABILIDADE_DESOSSA"));
            if (!p("ID_IDIOMA_ETIQUETA").isNull()) {
                define(QStringLiteral("ID_IDIOMA"), p("ID_IDIOMA_ETIQUETA"));
            } else {
                const db::Result idiomas = con.exec(S(itens_dialogo_sql::Idiomas), {{QStringLiteral("SEQUENCIAL_PRODUTO"), p("SEQUENCIAL_PRODUTO")}});
                define(QStringLiteral("ID_IDIOMA"), idiomas.rowCount() > 0 ? idiomas.value(0, 0) : QVariant());
            }
            DBEdit2Exit();
            if (!vazio(p("FORMATO_PADRAO_DATA"))) define(QStringLiteral("FORMATO_DATA_ETIQUETA"), p("FORMATO_PADRAO_DATA"));
            define(QStringLiteral("DIAS_VALIDADE"), p("DIAS_VALIDADE"));
        }
        if (mudou) {
            // The product's single open sales order.
            const db::Result ov = con.exec(S(itens_dialogo_sql::OrdemVendaUnicaDoProduto),
                                           {{QStringLiteral("CODIGO_EMPRESA"), empresaFiltro()},
                                            {QStringLiteral("SEQUENCIAL_PRODUTO"), p("SEQUENCIAL_PRODUTO")}});
            define(QStringLiteral("SEQUENCIAL_PEDIDO"), QVariant());
            define(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
            if (ov.rowCount() == 1 && inteiro(cab("ID_ORDEM_VENDA")) == 0) {
                define(QStringLiteral("ID_ORDEM_VENDA"), ov.value(0, 0));
                DBEdit17Exit();
            }
        }
        // Front label from the sales order or the material.
        if (vazio(valor(QStringLiteral("ID_LAYOUT_EXP"))) || mudou) {
            if (inteiro(cab("ID_ORDEM_VENDA")) != 0) {
                const db::Result l = con.exec(S(itens_dialogo_sql::LayoutExpOV),
                                              {{QStringLiteral("ID_ORDEM_VENDA"), cab("ID_ORDEM_VENDA")},
                                               {QStringLiteral("SEQUENCIAL_PRODUTO"), p("SEQUENCIAL_PRODUTO")}});
                if (l.rowCount() > 0) {
                    if (inteiro(l.value(0, 2)) == 0)
                        abortaCampo(tr("O Layout (") + l.value(0, 0).toString() + tr(") encontra-se inativo! Por favor, verifique! "),
                                    QString(), MsgIcon::Error, lfLayoutPadrao->edtCodigo);
                    define(QStringLiteral("ID_LAYOUT_EXP"), l.value(0, 0));
                    define(QStringLiteral("DESCRICAO_LAYOUT"), l.value(0, 1));
                    lfLayoutPadrao->setEnabled(false);
                    lfLayoutSecundario->setEnabled(false);
                }
            } else if (!vAtivaCadProdutoSuprimento) {
                if (inteiro(p("ID_LAYOUT_EXP")) != 0 && inteiro(p("ATIVO")) == 0)
                    abortaCampo(tr("O Layout (") + p("ID_LAYOUT_EXP").toString() + tr(") encontra-se inativo! Por favor, verifique! "),
                                QString(), MsgIcon::Error, lfLayoutPadrao->edtCodigo);
                define(QStringLiteral("ID_LAYOUT_EXP"), p("ID_LAYOUT_EXP"));
                define(QStringLiteral("DESCRICAO_LAYOUT"), p("DESC_LAYOUT"));
                lfLayoutPadrao->setEnabled(vazio(p("ID_LAYOUT_EXP")));
            }
        }
        if (mudou) {
            // The product's label settings replace the line's.
            define(QStringLiteral("ID_IDIOMA"), p("ID_IDIOMA_ETIQUETA"));
            DBEdit2Exit();
            const QList<QPair<const char*, LookupField*>> pares{{"ID_LAYOUT_TEST_PADRAO", lfLayoutPadrao},
                                                                {"ID_LAYOUT_TEST_SECUNDARIO", lfLayoutSecundario},
                                                                {"ID_LAYOUT_ETQ_INTERNA", lfLayoutInterna},
                                                                {"ID_LAYOUT_ETQ_INTERNA_SEC", lfLayoutInternaSec},
                                                                {"ID_LAYOUT_ETQ_PALLET", lfLayoutPallet}};
            const int destino[] = {0, 1, 2, 3, 5};
            for (int i = 0; i < pares.size(); ++i) {
                if (i == 0 && inteiro(cab("ID_ORDEM_VENDA")) != 0 && !lfLayoutPadrao->isEnabled()) continue;
                define(QString::fromLatin1(kLayouts[destino[i]]), p(pares[i].first));
                guarded([&] { layoutExit(pares[i].second); });
                pares[i].second->setEnabled(vazio(p(pares[i].first)));
            }
            define(QStringLiteral("TARA_TERCIARIA"), p("TARA_TERCIARIA"));
            define(QStringLiteral("TARA_PRIMARIA"), p("TARA_EMBALAGEM"));
            define(QStringLiteral("TARA_SECUNDARIA"), p("TARA_CAIXA"));
        }
        if (valor(QStringLiteral("CALCULA_VALIDADE_SOBRE")).toString() == QLatin1String("A")) AdrockDBDateTimeEdit4Exit();
        carregaFichaTecnica();
    }
    if (!codigo.isEmpty()) bloqueiaCamposProduto();
    if (!codigo.isEmpty() && inteiro(valor(QStringLiteral("SEQUENCIAL_PRODUTO"))) != 0 &&
        (inteiro(valor(QStringLiteral("PRIORIDADE_PRODUCAO"))) == 0 || mudou))
        define(QStringLiteral("PRIORIDADE_PRODUCAO"),
               itens::geraPrioridadeProducao(con, valor(QStringLiteral("SEQUENCIAL_PRODUTO")),
                                             valor(QStringLiteral("ID_ITEM_TABELA_PCP")), inteiro(valor(QStringLiteral("ID_TABELA_PCP")))));
    vOldProduto = codigo.isEmpty() ? 0 : codigo.toDouble();
    const int linhaEncomenda = static_cast<int>(inteiro(Q_Linha->value(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))));
    pnlPedido->setVisible(linhaEncomenda == 1 && inteiro(valor(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA"))) == 1);
    Q_Valida_Produto->close();
    Q_Valida_Produto->setParam(QStringLiteral("CODIGO_PRODUTO"), codigo.isEmpty() ? QVariant() : QVariant(codigo.toLongLong()));
    Q_Valida_Produto->open();
}

// ---------------------------------------------------------------- lot, process

void TF_ProgramacaoOrdemProducaoDetalheItem::b_loteClick() {
    if (!MainTable || !MainTable->editing() || !b_lote->isEnabled()) return;
    const QVariant escolha = PesquisaGlobal5().Open(
        QString::fromUtf8(lote_ordem::PesquisaLotes),
        lote_ordem::parametrosPesquisa(Q_Linha->value(QStringLiteral("CODIGO_EMPRESA")),
                                       lote_ordem::operacaoLote(cab("OPERACAO").toString()), false),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(DBEdit1, escolha.toString());
    executaSaida(DBEdit1);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit1Exit() {
    if (!MainTable || !MainTable->editing()) return;
    const std::optional<lote_ordem::LoteOrdem> lote =
        lote_ordem::buscaLote(MainTable->connection(), Q_Linha->value(QStringLiteral("CODIGO_EMPRESA")),
                              valor(QStringLiteral("NUMERO_LOTE")), lote_ordem::operacaoLote(cab("OPERACAO").toString()), 0);
    define(QStringLiteral("DESCRICAO_LOTE"), lote ? QVariant(lote->descricao) : QVariant());
    define(QStringLiteral("ID_PARAMETRO_LOTE"), lote ? lote->idParametroLote : QVariant());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnProcessoClick() {
    if (!MainTable || !MainTable->editing() || !btnProcesso->isEnabled()) return;
    const QVariant escolha = PesquisaGlobal5().Open(QString::fromUtf8(processo_ordem::PesquisaProcessos),
                                                    processo_ordem::parametrosPesquisa(cab("ID_LINHA_PRODUCAO")), 1, 1, 1,
                                                    pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtProcesso, escolha.toString());
    executaSaida(edtProcesso);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::edtProcessoExit() {
    if (!MainTable || !MainTable->editing()) return;
    if (vazio(valor(QStringLiteral("ID_PROCESSO")))) {
        define(QStringLiteral("DESCRICAO_PROCESSO"), QVariant());
        return;
    }
    const std::optional<QString> d =
        processo_ordem::descricaoProcesso(MainTable->connection(), valor(QStringLiteral("ID_PROCESSO")), cab("ID_LINHA_PRODUCAO"));
    define(QStringLiteral("DESCRICAO_PROCESSO"), d ? QVariant(*d) : QVariant());
    if (!d) Messages::warning(processo_ordem::mensagemProcessoNaoLocalizado());
}

// ---------------------------------------------------------------- sales order

void TF_ProgramacaoOrdemProducaoDetalheItem::b_contratoClick() {
    if (!MainTable || !MainTable->editing() || !b_contrato->isEnabled()) return;
    DBEdit17->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(
        S(itens_sql::PesquisaOrdemVendaDoProduto),
        {{QStringLiteral("SEQUENCIAL_PRODUTO"), valor(QStringLiteral("SEQUENCIAL_PRODUTO"))}, {QStringLiteral("CODIGO_EMPRESA"), empresaFiltro()}},
        1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(DBEdit17, escolha.toString());
    executaSaida(DBEdit17);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit17Exit() {
    if (!MainTable || !MainTable->editing()) return;
    const bool concluido = valor(QStringLiteral("SITUACAO")).toString() == QLatin1String("C");
    if (vazio(valor(QStringLiteral("ID_ORDEM_VENDA")))) {
        define(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), QVariant());
        define(QStringLiteral("DESCRICAO_ORDEM_VENDA"), QVariant());
        define(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA"), 0);
        if (!concluido) AdrockDBRadioGroup2->setEnabled(unidadeLivre());
        if (!vDesabilitaTodosCamposParaEdicao && !vAtivaCadProdutoSuprimento) {
            lfLayoutInterna->setEnabled(true);
            if (inteiro(cab("ID_ORDEM_VENDA")) == 0 && !concluido) {
                lfLayoutPadrao->setEnabled(true);
                lfLayoutSecundario->setEnabled(true);
            }
        }
    } else {
        AdrockDBRadioGroup2->setEnabled(false);
        const db::Result r = MainTable->connection().exec(
            S(itens_dialogo_sql::ItemOrdemVenda), {{QStringLiteral("ID_ORDEM_VENDA"), inteiro(valor(QStringLiteral("ID_ORDEM_VENDA")))},
                                                  {QStringLiteral("SEQUENCIAL_PRODUTO"), valor(QStringLiteral("SEQUENCIAL_PRODUTO"))},
                                                  {QStringLiteral("CODIGO_EMPRESA"), empresaFiltro()}});
        if (r.rowCount() == 0) abortaCampo(tr("Produto inexistente nesta ordem de venda !"), QString(), MsgIcon::Error, DBEdit17);
        define(QStringLiteral("TIPO_UNIDADE_MEDIDA"), r.value(0, QStringLiteral("tipo_unidade")));
        define(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA"), r.value(0, QStringLiteral("exige_controle_contra_marca")));
        if (inteiro(r.value(0, QStringLiteral("situacao_conclusao_expedicao"))) == 1 &&
            (linhaInserindo() || inteiro(MainTable->field(QStringLiteral("ID_ORDEM_VENDA")).oldValue()) !=
                                     inteiro(valor(QStringLiteral("ID_ORDEM_VENDA")))))
            abortaCampo(tr("Operação não Permitida!") + QStringLiteral("\n") + tr("Ordem de Venda Expedida."), QString(),
                        MsgIcon::Warning, DBEdit17);
        define(QStringLiteral("DESCRICAO_ORDEM_VENDA"), r.value(0, 0));
        if (!vDesabilitaTodosCamposParaEdicao && !vAtivaCadProdutoSuprimento) {
            if (r.isNull(0, 1)) {
                if (!concluido) {
                    lfLayoutPadrao->setEnabled(true);
                    lfLayoutSecundario->setEnabled(true);
                }
            } else {
                if (inteiro(r.value(0, 4)) == 0)
                    abortaCampo(tr("O Layout (") + r.value(0, 1).toString() + tr(") encontra-se inativo! Por favor, verifique! "),
                                QString(), MsgIcon::Error, DBEdit17);
                define(QStringLiteral("ID_LAYOUT_EXP"), r.value(0, 1));
                define(QStringLiteral("DESCRICAO_LAYOUT"), r.value(0, 3));
                lfLayoutPadrao->setEnabled(false);
                lfLayoutSecundario->setEnabled(false);
            }
            const QVariant interna = !r.isNull(0, 2) ? r.value(0, 2)
                                     : Q_Produto->active() && !Q_Produto->isEmpty() ? Q_Produto->value(QStringLiteral("ID_LAYOUT_ETQ_INTERNA"))
                                                                                    : QVariant();
            define(QStringLiteral("ID_LAYOUT_ETQ_INTERNA"), interna);
            if (vazio(interna))
                define(QStringLiteral("DESCRICAO_LAYOUT_INTERNA"), QVariant());
            else
                guarded([this] { layoutExit(lfLayoutInterna); });
            lfLayoutInterna->setEnabled(vazio(interna));
        }
    }
    configuraContraMarca();
}

// ---------------------------------------------------------------- customer order

double TF_ProgramacaoOrdemProducaoDetalheItem::QuantidadeProduzirEncomenda(double SequencialPedido, double IdItemTabelaPcp,
                                                                          double SequencialProduto) {
    return itens::quantidadeProduzirEncomenda(MainTable->connection(), static_cast<long long>(SequencialPedido),
                                              static_cast<long long>(IdItemTabelaPcp), static_cast<long long>(SequencialProduto));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::edtPedidoEnter() {
    vOldSequencialPedido = valor(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnPedidoClick() {
    if (!MainTable || !MainTable->editing() || !btnPedido->isEnabled()) return;
    if (inteiro(valor(QStringLiteral("SEQUENCIAL_PRODUTO"))) == 0)
        abortaCampo(tr("Atenção! É necessário informar o campo Produto!"), QString(), MsgIcon::Error, DBEdit4);
    edtPedido->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(
        S(itens_dialogo_sql::PesquisaPedido),
        {{QStringLiteral("SEQUENCIAL_PRODUTO"), valor(QStringLiteral("SEQUENCIAL_PRODUTO"))},
         {QStringLiteral("ID_ITEM_TABELA_PCP"), valor(QStringLiteral("ID_ITEM_TABELA_PCP"))}},
        1, 1, 1, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtPedido, escolha.toString());
    executaSaida(edtPedido);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::edtPedidoExit() {
    if (!MainTable || !MainTable->editing()) return;
    if (vazio(valor(QStringLiteral("SEQUENCIAL_PEDIDO")))) {
        define(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
        return;
    }
    if (inteiro(valor(QStringLiteral("SEQUENCIAL_PRODUTO"))) == 0)
        abortaCampo(tr("Atenção! É necessário informar o campo Produto!"), QString(), MsgIcon::Error, DBEdit4);
    const double programado = QuantidadeProduzirEncomenda(valor(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble(),
                                                          valor(QStringLiteral("ID_ITEM_TABELA_PCP")).toDouble(),
                                                          valor(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble());
    const db::Result r = MainTable->connection().exec(
        S(itens_dialogo_sql::ItemPedido), {{QStringLiteral("SEQUENCIAL_PEDIDO"), inteiro(valor(QStringLiteral("SEQUENCIAL_PEDIDO")))},
                                           {QStringLiteral("SEQUENCIAL_PRODUTO"), valor(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
    if (r.rowCount() == 0) {
        Messages::warning(tr("ATENÇÃO! Pedido não localizado. Por favor verifique."));
        define(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
        AdrockDBRadioGroup2->setEnabled(true);
        return;
    }
    const std::optional<double> resta = itens_dialogo::quantidadeEncomenda(r.value(0, 2).toDouble(), programado);
    if (!resta) {
        Messages::warning(tr("ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique."));
        define(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
        AdrockDBRadioGroup2->setEnabled(true);
        return;
    }
    AdrockDBRadioGroup2->setEnabled(false);
    define(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), r.value(0, 1));
    if (valor(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble() != vOldSequencialPedido) {
        define(QStringLiteral("QUANTIDADE_PRODUZIR"), *resta);
        define(QStringLiteral("TIPO_UNIDADE_MEDIDA"), r.value(0, 3));
        vOldSequencialPedido = valor(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
    }
}

// ---------------------------------------------------------------- unit, tabs

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBRadioGroup2Click() {
    const bool quilos = unidades->checkedId() == 1;
    Label24->setVisible(quilos);
    DBEdit5->setVisible(quilos);
    if (!quilos && valor(QStringLiteral("TOLERANCIA")).toDouble() != 0) define(QStringLiteral("TOLERANCIA"), 0);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit2Exit() {
    if (!MainTable || !MainTable->editing()) return;
    if (inteiro(valor(QStringLiteral("ID_IDIOMA"))) == 0) {
        define(QStringLiteral("DESCRICAO_IDIOMA"), QVariant());
        return;
    }
    const db::Result r = MainTable->connection().exec(
        S(itens_dialogo_sql::Idiomas), {{QStringLiteral("SEQUENCIAL_PRODUTO"), valor(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
    for (int i = 0; i < r.rowCount(); ++i)
        if (inteiro(r.value(i, 0)) == inteiro(valor(QStringLiteral("ID_IDIOMA")))) {
            define(QStringLiteral("DESCRICAO_IDIOMA"), r.value(i, 1));
            return;
        }
    define(QStringLiteral("ID_IDIOMA"), QVariant());
    define(QStringLiteral("DESCRICAO_IDIOMA"), QVariant());
    abortaCampo(tr("Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos."), QString(),
                MsgIcon::Warning, lfIdioma->edtCodigo);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::layoutExit(LookupField* campo) {
    if (!MainTable || !MainTable->editing()) return;
    const QList<LookupField*> layouts{lfLayoutPadrao,     lfLayoutSecundario, lfLayoutInterna,
                                      lfLayoutInternaSec, lfLayoutReprocesso, lfLayoutPallet};
    const int i = layouts.indexOf(campo);
    if (i < 0) return;
    const QString id = QString::fromLatin1(kLayouts[i]), descricao = QString::fromLatin1(kDescricoesLayout[i]);
    if (inteiro(valor(id)) == 0) {
        define(descricao, QVariant());
        return;
    }
    const db::Result r = MainTable->connection().exec(S(itens_dialogo_sql::Layout), {{QStringLiteral("ID_LAYOUT_EXP"), inteiro(valor(id))}});
    const bool ativo = r.rowCount() > 0 && inteiro(r.value(0, 1)) == 1;
    if (i == 2 || i == 3) {  // internal labels: any existing layout
        if (r.rowCount() == 0 || vazio(r.value(0, 0))) {
            define(id, QVariant());
            define(descricao, QVariant());
            abortaCampo(tr("Layout de etiqueta Inválido!"), QString(), MsgIcon::Warning, campo->edtCodigo);
        }
        define(descricao, r.value(0, 0));
        return;
    }
    // Front labels show the description of an active layout only.
    define(descricao, r.rowCount() > 0 && (ativo || i >= 4) ? r.value(0, 0) : QVariant());
    if (!ativo) {
        Messages::error(i == 5 ? tr("O Layout Etiqueta Pallet (") + valor(id).toString() + tr(") encontra-se inativo! Por favor, verifique! ")
                               : tr("O Layout (") + valor(id).toString() + tr(") encontra-se inativo! Por favor, verifique! "));
        if (campo->edtCodigo->isEnabled()) campo->edtCodigo->setFocus();
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBDateTimeEdit4Exit() {
    calculaRastreabilidade();
    if (valor(QStringLiteral("CALCULA_VALIDADE_SOBRE")).toString() == QLatin1String("A")) mostraValidade();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::calculaRastreabilidade() {
    if (!MainTable || !MainTable->editing()) return;
    if (valor(QStringLiteral("DATA_ABATE")).isNull()) {
        define(QStringLiteral("RASTREABILIDADE"), QVariant());
        return;
    }
    const QVariant codigo = itens::rastreabilidade(MainTable->connection(), static_cast<int>(inteiro(valor(QStringLiteral("CODIGO_EMPRESA")))),
                                                   valor(QStringLiteral("SIF")), valor(QStringLiteral("DATA_ABATE")),
                                                   inteiro(valor(QStringLiteral("ID_TABELA_PCP"))));
    if (vazio(valor(QStringLiteral("RASTREABILIDADE"))) || !DBEdit18->isEnabled() ||
        Messages::question(tr("Deseja atualizar o campo Rastreabilidade?"), MsgButtons::YesNo) == MsgResult::Yes)
        define(QStringLiteral("RASTREABILIDADE"), codigo);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBchkEtiquetaPalletClick() {
    habilitaPallet(DBchkEtiquetaPallet->isChecked());
    sugereQuantidadePallet(false);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::cxDBRdUnidadePalletClick() {
    sugereQuantidadePallet(MainTable && MainTable->editing());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::sugereQuantidadePallet(bool forca) {
    if (!MainTable || !MainTable->editing() || !grpbxPallet->isEnabled() || !DBchkEtiquetaPallet->isChecked()) return;
    if (valor(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")).toDouble() != 0 && !forca) return;
    if (!Q_Produto->active() || Q_Produto->isEmpty()) reabreProduto();
    if (Q_Produto->isEmpty()) return;
    define(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET"),
           itens_dialogo::quantidadePallet(valor(QStringLiteral("UNIDADE_PRODUZIDA_PALLET")).toString(),
                                           Q_Produto->value(QStringLiteral("QUANTIDADE_CAIXA_PALLET")).toDouble(),
                                           Q_Produto->value(QStringLiteral("PESO_BRUTO")).toDouble()));
}

// ---------------------------------------------------------------- save

void TF_ProgramacaoOrdemProducaoDetalheItem::B_GravaClick() {
    if (MainTable && MainTable->editing() && Q_Valida_Produto->active() && !Q_Valida_Produto->isEmpty() &&
        inteiro(Q_Valida_Produto->value(QStringLiteral("PRODUTO_EXPORTACAO"))) == 1 && DBEdit17->text().trimmed().isEmpty()) {
        Messages::warning(tr("O Produto ") + valor(QStringLiteral("CODIGO_PRODUTO")).toString() +
                          tr(" pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!"));
        DBEdit17->setFocus();
        throw EAbort();
    }
    TF_DetailGrid5::B_GravaClick();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_NovoClick() {
    if (aoNovo) aoNovo();
    TF_DetailGrid5::B_NovoClick();
}

bool TF_ProgramacaoOrdemProducaoDetalheItem::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (o == DBEdit4) DBEdit4Enter();
        if (o == edtPedido) edtPedidoEnter();
        if (o == DBEdit_Camara) camaraAnterior_ = valor(QStringLiteral("CODIGO_CAMARA"));
    }
    return TF_DetailGrid5::eventFilter(o, e);
}

}  // namespace pp
