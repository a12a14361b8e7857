// The item dialog's tabs: slaughter date and traceability locks, the SIF
// lock, counter-mark, chamber and address, destination line and process,
// pallet, tare overrides, the label fields the product registry fixes, and
// the technical sheet with its processes and unit conversions.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/display_format.h"
#include "core/field.h"
#include "core/messages.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheItem.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "framework/rotinas_widgets.h"
#include "order/rules/itens_dialogo_rules.h"
#include "order/rules/itens_dialogo_sql.h"
#include "platform/connection.h"
#include "platform/result.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

QString S(const char* sql) { return QString::fromUtf8(sql); }
// Null and text that is not a number both give 0, and a fraction is cut off, so 3.9 becomes 3.
// Callers use it where a missing id and an id of 0 mean the same.
long long numero(const QVariant& v) { return v.isNull() ? 0 : static_cast<long long>(v.toDouble()); }
// Unlike numero, this keeps 0 apart from empty: a stored 0 reads as "0" and counts as a value,
// while null and blanks do not.
bool semValor(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// The query is closed first so that the new parameter takes effect on a fresh opening. It is left
// open even when the parameter is null, so callers test isEmpty afterwards.
void reabre(Dataset* d, const QString& parametro, const QVariant& valor) {
    d->close();
    d->setParam(parametro, valor);
    d->open();
}

// Window colour for an open field, button face for a closed one.
void pinta(QWidget* w, bool aberto) {
    // The empty style sheet drops the grey rule and gives the widget its normal look back. Only
    // the colour changes here; enabling or read-only has to be set by the caller.
    w->setStyleSheet(aberto ? QString() : QStringLiteral("background-color: palette(button);"));
}

}  // namespace

// ---------------------------------------------------------------- creation

void TF_ProgramacaoOrdemProducaoDetalheItem::criaFichaTecnica() {
    // PageControl1, Q_Processo, Q_Unidade and qryFichaTecnica must exist before this runs, because
    // the page, the two grid models and the format hook below attach to them.
    tbFichaTecnica = new QWidget(PageControl1);
    tbFichaTecnica->setObjectName(QStringLiteral("tbFichaTecnica"));
    auto* vf = new QVBoxLayout(tbFichaTecnica);
    lblFichaTecnica = new QLabel(tbFichaTecnica);
    lblFichaTecnica->setObjectName(QStringLiteral("lblFichaTecnica"));
    vf->addWidget(lblFichaTecnica);
    pgFichaTecnica = new QTabWidget(tbFichaTecnica);
    pgFichaTecnica->setObjectName(QStringLiteral("pgFichaTecnica"));
    TreeList1 = new QTreeWidget(pgFichaTecnica);
    TreeList1->setObjectName(QStringLiteral("TreeList1"));
    TreeList1->setHeaderLabels({tr("Item"), tr("Consumo Previsto"), tr("Consumo Real"), tr("Und"), tr("Cor")});
    pgFichaTecnica->addTab(TreeList1, tr("Itens"));
    grdProcessos = new DataGridView(pgFichaTecnica);
    grdProcessos->setObjectName(QStringLiteral("grdProcessos"));
    // The model belongs to its grid and shows whatever Q_Processo holds, so carregaFichaTecnica
    // only has to reopen the query to refill the list.
    auto* mp = new DatasetModel(Q_Processo, grdProcessos);
    mp->addColumn(QStringLiteral("ID_PROCESSO"), tr("Processo"), 80);
    mp->addColumn(QStringLiteral("DESCRICAO_PROCESSO"), tr("Descrição"), 260);
    mp->addColumn(QStringLiteral("ORDEM"), tr("Ordem"), 60);
    mp->setReadOnly(true);
    grdProcessos->setDatasetModel(mp);
    pgFichaTecnica->addTab(grdProcessos, tr("Processos"));
    grdUnidades = new DataGridView(pgFichaTecnica);
    grdUnidades->setObjectName(QStringLiteral("grdUnidades"));
    auto* mu = new DatasetModel(Q_Unidade, grdUnidades);
    mu->addColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Unidade"), 80);
    mu->addColumn(QStringLiteral("DESCRICAO_UNIDADE"), tr("Descrição"), 220);
    mu->addColumn(QStringLiteral("FATOR"), tr("Fator"), 100);
    mu->setReadOnly(true);
    grdUnidades->setDatasetModel(mu);
    pgFichaTecnica->addTab(grdUnidades, tr("Conversão de Unidades"));
    vf->addWidget(pgFichaTecnica);
    PageControl1->addTab(tbFichaTecnica, tr("&Ficha Técnica"));
    // The factors with four decimals.
    for (Dataset* d : {qryFichaTecnica, Q_Unidade})
        d->afterOpen += [](Dataset& q) {
            // Runs at each opening, so the header text that carregaFichaTecnica builds with
            // displayText shows 1.5 with four decimals. The handler is added to the event, so a
            // second call of criaFichaTecnica would add it twice.
            if (Field* f = q.findField(QStringLiteral("FATOR"))) f->setDisplayFormat(QStringLiteral(",0.0000"));
        };
}

// The check boxes are wired to clicked, which Qt does not emit for setChecked, so filling a box
// from the row does not run its handler. The guarded wrapper keeps an exception from a handler
// from passing through Qt's event loop.
void TF_ProgramacaoOrdemProducaoDetalheItem::conectaAbas() {
    connect(cbIMPRIME_RASTREABILIDADE, &QCheckBox::clicked, this,
            [this](bool) { guarded([this] { cbIMPRIME_RASTREABILIDADEClick(); }); });
    connect(DBCheckDataAbateProducao, &QCheckBox::clicked, this,
            [this](bool) { guarded([this] { DBCheckDataAbateProducaoClick(); }); });
    connect(ckbGeraConsumoAutomaticoOutraOP, &QCheckBox::clicked, this,
            [this](bool) { guarded([this] { ckbGeraConsumoAutomaticoOutraOPClick(); }); });
    // activated comes from a choice by the user, not from setCurrentIndex, so showing the row's
    // stored line does not reopen the process list.
    connect(cmbLinhaProducaoDestino, qOverload<int>(&QComboBox::activated), this,
            [this](int) { guarded([this] { cmbLinhaProducaoDestinoCloseUp(); }); });
    connect(chkModificarTara, &QCheckBox::clicked, this, [this](bool) { guarded([this] { chkModificarTaraClick(); }); });
    connect(btnContraMarca, &QToolButton::clicked, this, [this] { guarded([this] { btnContraMarcaClick(); }); });
    lfCamara->setAcaoPesquisa([this] { B_CamaraClick(); });
    lfEndereco->setAcaoPesquisa([this] { B_EnderecoClick(); });
    // The form watches this field because DBEdit_CamaraExit compares the chamber with
    // camaraAnterior_, which has to hold the value from before the edit.
    DBEdit_Camara->installEventFilter(this);
    // Typed counter-marks are kept in capitals.
    connect(edtContraMarca, &QLineEdit::textEdited, this, [this](const QString& t) {
        // textEdited is not emitted by setText, so the correction below does not call this again.
        // Text already in capitals is left alone.
        if (t == t.toUpper()) return;
        // setText moves the cursor to the end, so its place is kept and put back. Typing "b"
        // between the letters of "AC" gives "ABC" with the cursor still at 2, before the C.
        const int pos = edtContraMarca->cursorPosition();
        edtContraMarca->setText(t.toUpper());
        edtContraMarca->setCursorPosition(pos);
    });
}

// ---------------------------------------------------------------- show

void TF_ProgramacaoOrdemProducaoDetalheItem::mostraAbas() {
    // The slaughter date and the code are typed only when the raw material
    // has no slaughter date; otherwise they come from it.
    carregaDataAbateLote();
    // No row counts as 0 dates, which leaves both fields open. From 1 upwards they are closed, so
    // a lot with 2 different dates closes them just as a lot with 1 does.
    const int datas = Q_DataAbateLote->isEmpty()
                          ? 0
                          : static_cast<int>(numero(Q_DataAbateLote->value(QStringLiteral("QUANTIDADE_DATAS_DIFERENTES"))));
    for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBDateTimeEdit4, DBEdit18}) {
        w->setEnabled(datas < 1);
        pinta(w, datas < 1);
    }
    // Filling the date puts the row into edit, so it is skipped when the dialog is shown with its
    // fields locked.
    if (!vDesabilitaTodosCamposParaEdicao) aplicaDataAbateMateriaPrima();
    // The SIF of a slaughter plant's raw material is the item's.
    const QString tipo = cab("TIPO_PROCESSO").toString();
    // The tests run from left to right: the query must be there, open and filled, and must have a
    // SIF column, before its value is read. A blank SIF locks nothing, so the item's own can still
    // be typed.
    const bool sifMateria = habilitadoUE && (tipo == QLatin1String("T") || tipo == QLatin1String("D")) && MateriaPrima &&
                            MateriaPrima->active() && !MateriaPrima->isEmpty() &&
                            MateriaPrima->findField(QStringLiteral("SIF")) && !semValor(MateriaPrima->value(QStringLiteral("SIF")));
    // The traceability check box is locked together with the SIF, under the same condition.
    cbIMPRIME_RASTREABILIDADE->setEnabled(!sifMateria);
    DBEdit20->setEnabled(!sifMateria);
    pinta(DBEdit20, !sifMateria);
    // Printing the slaughter date on reprocessing output.
    const bool imprimeAbate = numero(LeConfiguracao(QStringLiteral("PERMITE_DATA_ABATE_IMPRES_ETQ"))) == 1 &&
                              cab("OPERACAO").toString() == QLatin1String("R");
    PnlImprimeDataAbate->setVisible(imprimeAbate);
    // Brings the slaughter date panel in line with the check box as the dialog opens. OPERACAO is
    // already known to be "R" at this point, so the box alone decides whether the panel is closed.
    if (imprimeAbate) DBCheckDataAbateProducaoClick();
}

// A sales order item that names the front label fixes it.
void TF_ProgramacaoOrdemProducaoDetalheItem::travaLayoutPorOrdemVenda() {
    // The header's sales order comes first and the item's own is used only when the header has
    // none. With 0 in the header and 57 in the item, the labels of order 57 are looked up.
    const QVariant ov = numero(cab("ID_ORDEM_VENDA")) != 0 ? cab("ID_ORDEM_VENDA") : valor(QStringLiteral("ID_ORDEM_VENDA"));
    Q_Layout_Exp_OV->close();
    Q_Layout_Exp_OV->setParam(QStringLiteral("ID_ORDEM_VENDA"), numero(ov));
    Q_Layout_Exp_OV->setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), valor(QStringLiteral("SEQUENCIAL_PRODUTO")));
    Q_Layout_Exp_OV->open();
    // A row with a null LAYOUT_TESTEIRA does not fix anything, so the order may contain the
    // product and still leave the label free.
    const bool fixo = !Q_Layout_Exp_OV->isEmpty() && !Q_Layout_Exp_OV->value(QStringLiteral("LAYOUT_TESTEIRA")).isNull();
    // Both front labels are set either way, not only closed. sincronizaLayoutsProduto also sets
    // these two fields, so the one that runs last decides whether they are open.
    lfLayoutPadrao->setEnabled(!fixo);
    lfLayoutSecundario->setEnabled(!fixo);
}

// ---------------------------------------------------------------- slaughter date and traceability

void TF_ProgramacaoOrdemProducaoDetalheItem::carregaDataAbateLote() {
    // The result depends on the row's ID_TABELA_PCP, so this has to run again after that id
    // changes and before aplicaDataAbateMateriaPrima reads the query.
    reabre(Q_DataAbateLote, QStringLiteral("ID_TABELA_PCP"), valor(QStringLiteral("ID_TABELA_PCP")));
}

// Copies the raw material's slaughter date to the item and derives the code from it. It relies on
// carregaDataAbateLote having run, and without a date it leaves what the user typed.
void TF_ProgramacaoOrdemProducaoDetalheItem::aplicaDataAbateMateriaPrima() {
    if (!Q_DataAbateLote->active() || Q_DataAbateLote->isEmpty()) return;
    if (numero(Q_DataAbateLote->value(QStringLiteral("QUANTIDADE_DATAS_DIFERENTES"))) < 1) return;
    // The check box itself is read, not the row's field, so an item that does not print
    // traceability gets no date from here.
    if (!cbIMPRIME_RASTREABILIDADE->isChecked()) return;
    if (!MainTable->editing()) MainTable->edit();
    // An item in situation "C" keeps the date and code it already has.
    if (valor(QStringLiteral("SITUACAO")).toString() == QLatin1String("C")) return;
    // The date is written before the call below because calculaRastreabilidade works the code out
    // from it.
    define(QStringLiteral("DATA_ABATE"), Q_DataAbateLote->value(QStringLiteral("DATA_ABATE")));
    calculaRastreabilidade();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::cbIMPRIME_RASTREABILIDADEClick() {
    // Clicks count only once the dialog is on screen with an open row; before that there is
    // nothing to write to.
    if (!isVisible() || !MainTable || !MainTable->active()) return;
    if (!MainTable->editing()) MainTable->edit();
    define(QStringLiteral("IMPRIME_RASTREABILIDADE"), cbIMPRIME_RASTREABILIDADE->isChecked() ? 1 : 0);
    if (cbIMPRIME_RASTREABILIDADE->isChecked()) {
        // The lot's dates are read again, so a change of ID_TABELA_PCP since the last load is
        // taken into account.
        carregaDataAbateLote();
        aplicaDataAbateMateriaPrima();
    } else {
        // Unticking empties the date and the code together, including values that were typed by
        // hand. Ticking again brings back only what the raw material supplies.
        define(QStringLiteral("DATA_ABATE"), QVariant());
        define(QStringLiteral("RASTREABILIDADE"), QVariant());
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBCheckDataAbateProducaoClick() {
    // The box has effect only when the header's OPERACAO is "R"; for other operations the panel
    // stays open even if the box is ticked.
    const bool fecha = DBCheckDataAbateProducao->isChecked() && cab("OPERACAO").toString() == QLatin1String("R");
    pnlDataAbate->setEnabled(!fecha);
    // The two fields are only repainted here. Their own enabled state stays as mostraAbas set it
    // from the number of slaughter dates.
    for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBDateTimeEdit4, DBEdit18}) pinta(w, !fecha);
}

// ---------------------------------------------------------------- counter-mark

void TF_ProgramacaoOrdemProducaoDetalheItem::configuraContraMarca() {
    // With control required, the mark can only be picked by the search, so the field is read-only
    // and the button opens. Without it the mark is free text and the button is closed.
    const bool exige = numero(valor(QStringLiteral("EXIGE_CONTROLE_CONTRA_MARCA"))) == 1;
    edtContraMarca->setReadOnly(exige);
    pinta(edtContraMarca, !exige);
    // The button follows the sales order search as well, so b_contrato must already have its final
    // state when this is called.
    btnContraMarca->setEnabled(exige && b_contrato->isEnabled());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnContraMarcaClick() {
    if (!MainTable || !MainTable->editing() || !btnContraMarca->isEnabled()) return;
    // The order and the product are both parameters of the search below. A missing one would go in
    // as 0, because numero turns null into 0.
    if (numero(valor(QStringLiteral("ID_ORDEM_VENDA"))) == 0)
        abortaCampo(tr("É Necessário informar a ordem de venda! "), QString(), MsgIcon::Error, nullptr);
    if (semValor(valor(QStringLiteral("CODIGO_PRODUTO"))))
        abortaCampo(tr("É Necessário informar o produto! "), QString(), MsgIcon::Error, nullptr);
    const QVariant escolha = PesquisaGlobal5().Open(
        S(itens_dialogo_sql::PesquisaContraMarca),
        {{QStringLiteral("ID_ORDEM_VENDA"), numero(valor(QStringLiteral("ID_ORDEM_VENDA")))},
         {QStringLiteral("CODIGO_PRODUTO"), numero(valor(QStringLiteral("CODIGO_PRODUTO")))}},
        1, 2, 3, pgWordSearch);
    // Leaving the search without a choice keeps the current mark and its id.
    if (escolha.isNull()) return;
    // The text is read by the chosen id and stored next to it. The two must change together, or
    // the item would show one mark and point to another.
    define(QStringLiteral("CONTRA_MARCA"),
           MainTable->connection().scalar(S(itens_dialogo_sql::TextoContraMarca),
                                          {{QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), numero(escolha)}}));
    define(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), numero(escolha));
}

// ---------------------------------------------------------------- chamber and address

QVariant TF_ProgramacaoOrdemProducaoDetalheItem::almoxarifadoProducao() const {
    // Gives null when the line query is closed or empty. The chamber and address searches then run
    // with a null warehouse.
    return Q_Linha->active() && !Q_Linha->isEmpty() ? Q_Linha->value(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")) : QVariant();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_CamaraClick() {
    if (!MainTable || !MainTable->editing() || !lfCamara->btnPesquisa->isEnabled()) return;
    DBEdit_Camara->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(
        S(itens_dialogo_sql::PesquisaCamaras), {{QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifadoProducao()}}, 1, 2, 3,
        pgWordSearch);
    if (escolha.isNull()) return;
    // The old chamber is kept before the new one is written. Going from 12 to 15, the exit
    // compares 15 with 12 and clears the address; without this line it could miss the change.
    camaraAnterior_ = valor(QStringLiteral("CODIGO_CAMARA"));
    escreveNoCampo(DBEdit_Camara, escolha.toString());
    // Runs the field's exit as if the user had left it, so a chamber picked by search gets the
    // same checks and description as a typed one.
    executaSaida(DBEdit_Camara);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit_CamaraExit() {
    if (!MainTable || !MainTable->editing()) return;
    const QVariant camara = valor(QStringLiteral("CODIGO_CAMARA"));
    // The address belongs to its chamber: it goes when the chamber is
    // emptied or changed.
    if (semValor(camara) || numero(camara) != numero(camaraAnterior_)) {
        // The address fields are written only when there is something to clear.
        if (!semValor(valor(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))) || !semValor(valor(QStringLiteral("CODIGO_ENDERECO")))) {
            define(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QVariant());
            define(QStringLiteral("CODIGO_ENDERECO"), QVariant());
            define(QStringLiteral("DESCRICAO_ENDERECO"), QVariant());
        }
    }
    // Updated before the checks below, so leaving the field again with the same chamber does not
    // clear an address entered in between.
    camaraAnterior_ = camara;
    if (semValor(camara)) {
        define(QStringLiteral("DESCRICAO_CAMARA"), QVariant());
        return;
    }
    const db::Result r = MainTable->connection().exec(S(itens_dialogo_sql::Camara),
                                                      {{QStringLiteral("CODIGO_CAMARA"), numero(camara)}});
    // An unknown code stays in the field for correction; only its description is cleared and the
    // focus goes back.
    if (r.rowCount() == 0) {
        define(QStringLiteral("DESCRICAO_CAMARA"), QVariant());
        Messages::error(tr("Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!"));
        DBEdit_Camara->setFocus();
        return;
    }
    define(QStringLiteral("DESCRICAO_CAMARA"), r.value(0, 0));
    // A chamber that exists but has a blank description is refused with its own message.
    if (semValor(r.value(0, 0))) {
        Messages::error(tr("Código de Câmara não cadastrado no sistema!"));
        DBEdit_Camara->setFocus();
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_EnderecoClick() {
    if (!MainTable || !MainTable->editing() || !lfEndereco->btnPesquisa->isEnabled()) return;
    // Addresses are searched inside one chamber of the production warehouse, so without a chamber
    // the search has nothing to narrow by.
    if (semValor(valor(QStringLiteral("CODIGO_CAMARA")))) {
        Messages::error(tr("Atenção! Informe uma Câmara!"));
        if (DBEdit_Camara->isEnabled()) DBEdit_Camara->setFocus();
        return;
    }
    DBEdit_Endereco->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(
        S(itens_dialogo_sql::PesquisaEnderecos),
        {{QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifadoProducao()},
         {QStringLiteral("CODIGO_CAMARA"), numero(valor(QStringLiteral("CODIGO_CAMARA")))}},
        1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(DBEdit_Endereco, escolha.toString());
    executaSaida(DBEdit_Endereco);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit_EnderecoExit() {
    if (!MainTable || !MainTable->editing()) return;
    if (semValor(valor(QStringLiteral("CODIGO_ENDERECO")))) {
        // The id goes with its code and description.
        define(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QVariant());
        define(QStringLiteral("DESCRICAO_ENDERECO"), QVariant());
        return;
    }
    // An address code is checked only within a chamber. The focus moves there only if that field
    // is enabled, since a disabled field cannot take it and bloqueiaCamposProduto may have closed
    // the chamber.
    if (semValor(valor(QStringLiteral("CODIGO_CAMARA")))) {
        Messages::error(tr("Atenção! É necessário informar a Câmara!"));
        if (DBEdit_Camara->isEnabled()) DBEdit_Camara->setFocus();
        return;
    }
    // The code must match within both the line's production warehouse and the item's chamber, so
    // an address from another chamber is refused. Blanks around the typed text are ignored.
    const db::Result r = MainTable->connection().exec(
        S(itens_dialogo_sql::Endereco), {{QStringLiteral("BUSCA"), valor(QStringLiteral("CODIGO_ENDERECO")).toString().trimmed()},
                                         {QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifadoProducao()},
                                         {QStringLiteral("CODIGO_CAMARA"), numero(valor(QStringLiteral("CODIGO_CAMARA")))}});
    if (r.rowCount() == 0) {
        Messages::error(tr("Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: ") +
                        almoxarifadoProducao().toString() +
                        tr(" configurado na linha de produção ou não está ativo! Verifique!"));
        // An address that is not there leaves no id behind.
        define(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QVariant());
        // The typed code is cleared as well, whereas an unknown chamber code is left in its field.
        define(QStringLiteral("CODIGO_ENDERECO"), QVariant());
        define(QStringLiteral("DESCRICAO_ENDERECO"), QVariant());
        DBEdit_Endereco->setFocus();
        return;
    }
    // The query must return the id in column 0 and the description in column 1. CODIGO_ENDERECO
    // keeps the text the user entered.
    define(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), r.value(0, 0));
    define(QStringLiteral("DESCRICAO_ENDERECO"), r.value(0, 1));
}

// ---------------------------------------------------------------- destination

void TF_ProgramacaoOrdemProducaoDetalheItem::habilitaGeraConsumoAutomaticoOutraOP(bool status) {
    // The process list is closed in either case. Turning the option off empties both lists and
    // closes the combos, but the destination stored in the row is not changed here.
    Q_ProcessoDestino->close();
    if (status) {
        // The processes are those of the destination line stored in the row, while the line list
        // is opened with the header's own production line.
        reabre(Q_ProcessoDestino, QStringLiteral("ID_LINHA_PRODUCAO"), valor(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO")));
        reabre(Q_LinhaProducaoDestino, QStringLiteral("ID_LINHA_PRODUCAO"), cab("ID_LINHA_PRODUCAO"));
    } else {
        Q_LinhaProducaoDestino->close();
    }
    for (QComboBox* c : {cmbLinhaProducaoDestino, cmbProcessoDestino}) {
        c->setEnabled(status);
        pinta(c, status);
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::ckbGeraConsumoAutomaticoOutraOPClick() {
    if (!isVisible()) return;
    habilitaGeraConsumoAutomaticoOutraOP(ckbGeraConsumoAutomaticoOutraOP->isChecked());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::cmbLinhaProducaoDestinoCloseUp() {
    if (cmbLinhaProducaoDestino->currentIndex() < 0) return;
    // The line is taken from the combo, not from the row, so the list is right even if the choice
    // has not reached the row's field yet.
    reabre(Q_ProcessoDestino, QStringLiteral("ID_LINHA_PRODUCAO"), cmbLinhaProducaoDestino->currentData());
}

// ---------------------------------------------------------------- pallet and tare

void TF_ProgramacaoOrdemProducaoDetalheItem::habilitaPallet(bool habilita) {
    // The pallet group opens only if the caller asks for it and the pallet label check box is
    // itself enabled.
    HabilitaControles(grpbxPallet, habilita && DBchkEtiquetaPallet->isEnabled());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::chkModificarTaraClick() {
    // While the check box is disabled the tare fields keep the state they have;
    // bloqueiaCamposProduto enables it.
    if (!chkModificarTara->isEnabled()) return;
    const bool marcado = chkModificarTara->isChecked();
    for (QLineEdit* e : {DBEdit11, DBEdit13}) {
        // Both fields stay enabled and are made read-only instead, so the tares can still be read
        // and copied without the override.
        e->setEnabled(true);
        e->setReadOnly(!marcado);
    }
    // Without the override the standard tares apply.
    if (!marcado && MainTable && MainTable->editing() && isVisible()) {
        // A stored 0 is cleared too, since semValor does not treat 0 as empty. While the dialog is
        // hidden only the read-only state changes, so opening an item does not alter its tares.
        if (!semValor(valor(QStringLiteral("TARA_EMBALAGEM")))) define(QStringLiteral("TARA_EMBALAGEM"), QVariant());
        if (!semValor(valor(QStringLiteral("TARA_ORDEM_PRODUCAO")))) define(QStringLiteral("TARA_ORDEM_PRODUCAO"), QVariant());
    }
}

// ---------------------------------------------------------------- fields the product registry fixes

void TF_ProgramacaoOrdemProducaoDetalheItem::bloqueiaCamposProduto() {
    // Closes only the fields that already hold a value, so what the registry left blank can still
    // be filled in. Those closed directly here are not reopened by this method when the product
    // changes.
    if (!vAtivaCadProdutoSuprimento) return;
    if (!DBComboBox1->currentText().isEmpty()) DBComboBox1->setEnabled(false);
    if (!semValor(valor(QStringLiteral("REGISTRO_ROTULO")))) DBEdit21->setEnabled(false);
    // A stored 0 is a decision as much as 1 and locks the box; a null leaves it open.
    if (!valor(QStringLiteral("ENDERECAR_AUTOMATICAMENTE")).isNull()) DBCheckEnderecar->setEnabled(false);
    if (!semValor(valor(QStringLiteral("CODIGO_CAMARA")))) lfCamara->setEnabled(false);
    if (!semValor(valor(QStringLiteral("CODIGO_ENDERECO")))) lfEndereco->setEnabled(false);
    chkModificarTara->setEnabled(true);
    sincronizaLayoutsProduto();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::sincronizaLayoutsProduto() {
    if (!MainTable || !MainTable->editing()) return;
    // The product is read again first, because each label below is compared with its current
    // values.
    reabreProduto();
    const bool temProduto = !Q_Produto->isEmpty();
    // Each entry pairs the row's column with the product's column and the field to lock. The names
    // differ in most pairs, so a new label needs both written out.
    const struct {
        const char* linha;
        const char* produto;
        LookupField* campo;
    } pares[] = {{"ID_IDIOMA", "ID_IDIOMA_ETIQUETA", lfIdioma},
                 {"ID_LAYOUT_EXP", "ID_LAYOUT_TEST_PADRAO", lfLayoutPadrao},
                 {"ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_TEST_SECUNDARIO", lfLayoutSecundario},
                 {"ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_ETQ_INTERNA", lfLayoutInterna},
                 {"ID_LAYOUT_ETQ_INTERNA_SEC", "ID_LAYOUT_ETQ_INTERNA_SEC", lfLayoutInternaSec},
                 {"ID_LAYOUT_ETIQUETA_PALLET", "ID_LAYOUT_ETQ_PALLET", lfLayoutPallet}};
    for (const auto& p : pares) {
        const long long daLinha = numero(valor(QString::fromLatin1(p.linha)));
        const long long doProduto = temProduto ? numero(Q_Produto->value(QString::fromLatin1(p.produto))) : 0;
        // A label is fixed only when the row has one and it equals the product's. Row 7 and
        // product 7 lock the field, 7 and 9 leave it open, and 0 and 0 leave it open because the
        // row has none.
        const bool fixo = daLinha > 0 && daLinha == doProduto;
        // In a locked dialog a label that differs from the product's is skipped, as the next line
        // would otherwise open its field.
        if (!fixo && vDesabilitaTodosCamposParaEdicao) continue;
        p.campo->setEnabled(!fixo);
        LookupField* campo = p.campo;
        // Each exit runs in its own guard, so an error in one label does not stop the others from
        // being handled. The language has its own exit method.
        guarded([this, campo] {
            if (campo == lfIdioma)
                DBEdit2Exit();
            else
                layoutExit(campo);
        });
    }
}

// ---------------------------------------------------------------- technical sheet

void TF_ProgramacaoOrdemProducaoDetalheItem::carregaFichaTecnica() {
    // The tree is filled by hand and not by a dataset, so it is emptied before any return to keep
    // the previous product's items from staying.
    TreeList1->clear();
    // The sheet shows only when the parameters ask for it and the product names one. Each query is
    // tested for being open and filled before its value is read.
    const bool tem = MainTable && Q_Parametros->active() && !Q_Parametros->isEmpty() &&
                     numero(Q_Parametros->value(QStringLiteral("EXIBIR_FATOR_FICHA"))) == 1 && Q_Produto->active() &&
                     !Q_Produto->isEmpty() && numero(Q_Produto->value(QStringLiteral("ID_FICHA_TECNICA"))) != 0;
    PageControl1->setTabVisible(PageControl1->indexOf(tbFichaTecnica), tem);
    if (!tem) {
        // The queries are closed so that the grids do not keep the previous product's processes
        // and units behind the hidden tab.
        for (Dataset* d : {qryFichaTecnica, Q_Processo, Q_Unidade}) d->close();
        lblFichaTecnica->clear();
        return;
    }
    pgFichaTecnica->setCurrentIndex(0);
    reabre(qryFichaTecnica, QStringLiteral("ID_FICHA_TECNICA"), Q_Produto->value(QStringLiteral("ID_FICHA_TECNICA")));
    // The id comes from the sheet actually found, not from the product. If the sheet does not
    // exist, the processes, units and tree are all requested with null.
    const QVariant ficha = qryFichaTecnica->isEmpty() ? QVariant() : qryFichaTecnica->value(QStringLiteral("ID_FICHA_TECNICA"));
    reabre(Q_Processo, QStringLiteral("ID_FICHA_TECNICA"), ficha);
    reabre(Q_Unidade, QStringLiteral("ID_FICHA_TECNICA"), ficha);
    if (!qryFichaTecnica->isEmpty()) {
        auto texto = [this](const char* c) { return qryFichaTecnica->field(QString::fromLatin1(c)).displayText(); };
        lblFichaTecnica->setText(tr("Ficha Técnica") + QStringLiteral(": ") + texto("ID_FICHA_TECNICA") + QStringLiteral("   ") +
                                 tr("Tipo") + QStringLiteral(": ") + texto("DESCRICAO_TIPO") + QStringLiteral("   ") +
                                 tr("Descrição") + QStringLiteral(": ") + texto("DESCRICAO") + QStringLiteral("   ") +
                                 tr("Unidade Medida") + QStringLiteral(": ") + texto("CODIGO_UNIDADE_MEDIDA") +
                                 QStringLiteral("   ") + tr("Fator") + QStringLiteral(": ") + texto("FATOR"));
    }
    // Maps each node's key to its tree item, so a child can find its parent while the list is read
    // once.
    QHash<QString, QTreeWidgetItem*> nos;
    for (const itens_dialogo::NoFicha& n : itens_dialogo::arvoreFichaTecnica(MainTable->connection(), ficha)) {
        // Parents must come before their children in the list. A node whose parent key has not
        // been seen yet becomes a top-level item.
        QTreeWidgetItem* pai = nos.value(n.chavePai);
        auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(TreeList1);
        no->setText(0, n.descricao);
        // A null or zero quantity is shown as blank. The rest use up to 15 significant digits
        // without trailing zeros, so 2.5 appears as "2.5".
        no->setText(1, n.quantidade.isNull() || n.quantidade.toDouble() == 0 ? QString()
                                                                             : QString::number(n.quantidade.toDouble(), 'g', 15));
        no->setText(3, n.unidade);
        no->setText(4, n.cor);
        nos.insert(n.chave, no);
    }
    TreeList1->expandAll();
}

}  // namespace pp
