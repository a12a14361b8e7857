/*
 * Turns the filters on the form into the parameters of one query and hands the order chosen in its
 * result to a modal detail. The line combo and Q_Linha move together by row number, and the
 * handlers of the filters end in pesquisa(), which checks them before it touches the list.
 * abreDetalhe() is the way into the detail and brings the list up to date when it closes.
 * AbreConsumoInsumosDaOrdem() fills the filters from an order and goes to the detail without
 * showing this form.
 */
#include "consumption/U_ConsumoInsumosOrdemProducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "consumption/U_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "consumption/rules/consumo_insumos_rules.h"
#include "consumption/rules/consumo_insumos_sql.h"
#include "core/dataset.h"
#include "core/field.h"
#include "core/messages.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "platform/database.h"
#include "session/U_NORDA.h"

namespace pp {

// Signals are connected last, so nothing set while the widgets are built can start a search.
TF_ConsumoInsumosOrdemProducao::TF_ConsumoInsumosOrdemProducao(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ConsumoInsumosOrdemProducao"));
    setWindowTitle(tr("Consumo Insumos da Ordem de Produção"));
    resize(900, 520);

    Q_Linha = new Dataset(this);
    Q_Linha->setObjectName(QStringLiteral("Q_Linha"));
    Q_Linha->setSql(QString::fromUtf8(consumo_insumos_sql::Linha));
    Q_OrdemProducao = new Dataset(this);
    Q_OrdemProducao->setObjectName(QStringLiteral("Q_OrdemProducao"));
    Q_OrdemProducao->setSql(QString::fromUtf8(consumo_insumos_sql::OrdemProducao));
    // A row stands for an order and a closure, so the order number alone may not tell two rows
    // apart. refreshKeepingKey() needs both fields to come back to the same row.
    Q_OrdemProducao->setKeyFields(QStringLiteral("ID_TABELA_PCP;ID_TABELA_PCP_ENCERRAMENTO"));
    Q_OrdemProducao->setReadOnly(true);

    B_Executar = criaBotao(QStringLiteral("B_Executar"), tr("Executar"), tr("Executar [F9]"), 1,
                           style()->standardIcon(QStyle::SP_BrowserReload));
    B_Detalhes = criaBotao(QStringLiteral("B_Detalhes"), tr("&Detalhes"), tr("Detalhes"), 2,
                           style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Executar1 = criaItemMenu(PopupMenu3, QStringLiteral("Executar1"), tr("Executar"), QKeySequence(Qt::Key_F9),
                             B_Executar);
    posicionaBotoesDesenho();

    auto* layout = new QVBoxLayout(Panel_Client);
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(tr("Linha Produção"), Panel_Client));
    cmbLinha = new QComboBox(Panel_Client);
    cmbLinha->setObjectName(QStringLiteral("cmbLinha"));
    cmbLinha->setMinimumWidth(260);
    filtros->addWidget(cmbLinha);
    auto* periodo = new QGroupBox(tr("Período Encerramento"), Panel_Client);
    auto* lp = new QHBoxLayout(periodo);
    edtPeriodoIni = new QDateEdit(periodo);
    edtPeriodoIni->setObjectName(QStringLiteral("edtPeriodoIni"));
    edtPeriodoFin = new QDateEdit(periodo);
    edtPeriodoFin->setObjectName(QStringLiteral("edtPeriodoFin"));
    for (QDateEdit* e : {edtPeriodoIni, edtPeriodoFin}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // the "zero" date stands for a date left empty
        e->setMinimumDate(QDate(1899, 12, 30));
        // Qt shows this text while the date equals the minimum, so the field looks blank. It must
        // hold at least one character: an empty text switches the feature off and 30/12/1899 would
        // be displayed.
        e->setSpecialValueText(QStringLiteral(" "));
    }
    lp->addWidget(edtPeriodoIni);
    lp->addWidget(new QLabel(tr("a"), periodo));
    lp->addWidget(edtPeriodoFin);
    filtros->addWidget(periodo);
    auto* situacao = new QGroupBox(tr("Situação"), Panel_Client);
    auto* ls = new QHBoxLayout(situacao);
    cbxPendente = new QCheckBox(tr("Pendente"), situacao);
    cbxPendente->setObjectName(QStringLiteral("cbxPendente"));
    cbxFinalizado = new QCheckBox(tr("Finalizado"), situacao);
    cbxFinalizado->setObjectName(QStringLiteral("cbxFinalizado"));
    ls->addWidget(cbxPendente);
    ls->addWidget(cbxFinalizado);
    filtros->addWidget(situacao);
    filtros->addStretch(1);
    layout->addLayout(filtros);

    DS_OrdemProducao = new DatasetModel(Q_OrdemProducao, this);
    DS_OrdemProducao->addColumn(QStringLiteral("ID_TABELA_PCP"), tr("Ordem Produção"), 100);
    DS_OrdemProducao->addColumn(QStringLiteral("DATA_PROGRAMACAO"), tr("Data Programação"), 110);
    DS_OrdemProducao->addColumn(QStringLiteral("DATA_ENCERRAMENTO"), tr("Data Encerramento"), 130);
    DS_OrdemProducao->addColumn(QStringLiteral("PROCESSO"), tr("Processo"), 110);
    DS_OrdemProducao->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 380);
    DS_OrdemProducao->setReadOnly(true);
    grdOrdens = new DataGridView(Panel_Client);
    grdOrdens->setObjectName(QStringLiteral("grdOrdens"));
    grdOrdens->setDatasetModel(DS_OrdemProducao);
    grdOrdens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grdOrdens, 1);

    connect(B_Executar, &QToolButton::clicked, this, guard([this] { B_ExecutarClick(); }));
    connect(B_Detalhes, &QToolButton::clicked, this, guard([this] { B_DetalhesClick(); }));
    // Combo index and dataset row are the same zero-based number, so choosing the third line makes
    // row 2 current, which is where pesquisa() reads the line. The range test drops the -1 of a
    // combo without selection.
    connect(cmbLinha, &QComboBox::currentIndexChanged, this, [this](int i) {
        guarded([&] {
            if (i >= 0 && i < Q_Linha->recordCount()) Q_Linha->setRecNo(i);
        });
    });
    // Qt sends activated only for a choice made by the user, after the index has changed, so
    // Q_Linha is already on the new row when the search runs.
    connect(cmbLinha, &QComboBox::activated, this, guard([this] { cmbLinhaCloseUp(); }));
    connect(edtPeriodoFin, &QDateEdit::editingFinished, this, guard([this] { edtPeriodoFinExit(); }));
    // clicked, unlike toggled, is not sent by setChecked(), so FormShow() and
    // ExibeConsumoDentroOP() can tick the boxes without starting a search.
    connect(cbxPendente, &QCheckBox::clicked, this, guard([this] { cbxPendenteClick(); }));
    connect(cbxFinalizado, &QCheckBox::clicked, this, guard([this] { cbxFinalizadoClick(); }));
    connect(grdOrdens, &QAbstractItemView::doubleClicked, this, guard([this] { B_DetalhesClick(); }));
}

TF_ConsumoInsumosOrdemProducao::~TF_ConsumoInsumosOrdemProducao() = default;

// Only the first show fills in the default filters; later shows keep what the user chose. The flag
// is set before FormShow() runs, so a failure there is not repeated at the next show.
void TF_ConsumoInsumosOrdemProducao::showEvent(QShowEvent* event) {
    TF_Single_Form5::showEvent(event);
    if (!mostrado_) {
        mostrado_ = true;
        guarded([this] { FormShow(); });
    }
}

// Needs Q_Linha open and on the row to be selected. Signals are blocked because clear() and the
// first addItem() change the index: with row 3 located, the first item would select index 0 and
// move Q_Linha back to row 0.
void TF_ConsumoInsumosOrdemProducao::preencheLinhas() {
    const QSignalBlocker bloqueio(cmbLinha);
    cmbLinha->clear();
    for (int r = 0; r < Q_Linha->recordCount(); ++r)
        cmbLinha->addItem(Q_Linha->valueAt(r, QStringLiteral("DESCRICAO")).toString(),
                          Q_Linha->valueAt(r, QStringLiteral("ID_LINHA_PRODUCAO")));
    cmbLinha->setCurrentIndex(Q_Linha->isEmpty() ? -1 : Q_Linha->recNo());
}

// Sets the defaults but runs no search, so the list stays closed until the user asks for one. The
// period is today's date by the server clock, not the workstation's.
void TF_ConsumoInsumosOrdemProducao::FormShow() {
    Q_Linha->close();
    Q_Linha->open();
    Q_Linha->first();
    preencheLinhas();
    const QDate hoje = DataHoraServidor().date();
    edtPeriodoIni->setDate(hoje);
    edtPeriodoFin->setDate(hoje);
    cbxPendente->setChecked(true);
    cbxFinalizado->setChecked(true);
}

bool TF_ConsumoInsumosOrdemProducao::pesquisa() {
    const QDate inicio = edtPeriodoIni->date(), fim = edtPeriodoFin->date();
    const consumo::Mensagem recusa =
        consumo::validaPesquisa(inicio, fim, cbxPendente->isChecked(), cbxFinalizado->isChecked());
    if (!recusa.vazia()) {
        Messages::warning(recusa.texto);
        // Focus moves only when the dates explain the refusal, for example a period from the 10th
        // to the 9th. With a good period it stays where it is, as the cause lies elsewhere.
        if (consumo::dataVazia(inicio) || consumo::dataVazia(fim) || fim < inicio) edtPeriodoIni->setFocus();
        return false;
    }
    // Reached only with accepted filters; the dataset is closed so that the new parameters take
    // effect when it opens again.
    Q_OrdemProducao->close();
    // Without any line there is no current row to read, so 0 is sent.
    Q_OrdemProducao->setParam(QStringLiteral("ID_LINHA_PRODUCAO"),
                              Q_Linha->isEmpty() ? QVariant(0) : Q_Linha->value(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_OrdemProducao->setParam(QStringLiteral("DATA_INICIO"), inicio);
    Q_OrdemProducao->setParam(QStringLiteral("DATA_FINAL"), fim);
    Q_OrdemProducao->setParam(QStringLiteral("SITUACAO"),
                              consumo::situacaoPesquisa(cbxPendente->isChecked(), cbxFinalizado->isChecked()));
    Q_OrdemProducao->open();
    return true;
}

void TF_ConsumoInsumosOrdemProducao::B_ExecutarClick() { pesquisa(); }
void TF_ConsumoInsumosOrdemProducao::cmbLinhaCloseUp() { pesquisa(); }
void TF_ConsumoInsumosOrdemProducao::edtPeriodoFinExit() { pesquisa(); }
void TF_ConsumoInsumosOrdemProducao::cbxPendenteClick() { pesquisa(); }
void TF_ConsumoInsumosOrdemProducao::cbxFinalizadoClick() { pesquisa(); }

// The zeros make the detail's FormShow() read the current row of this list, hence the test that
// there is one.
void TF_ConsumoInsumosOrdemProducao::B_DetalhesClick() {
    if (!Q_OrdemProducao->active() || Q_OrdemProducao->isEmpty()) return;
    abreDetalhe(0, 0);
}

void TF_ConsumoInsumosOrdemProducao::abreDetalhe(long long idTabelaPcp, long long idEncerramento) {
    try {
        auto detalhe = std::make_unique<TF_ConsumoInsumosOrdemProducaoDetalhe>(this, nullptr);
        detalhe->vIdTabelaPCP = static_cast<double>(idTabelaPcp);
        detalhe->vIdTabelaPCPEncerramento = static_cast<double>(idEncerramento);
        // FormShow() is called by hand before the dialog is executed, so an order it refuses never
        // appears as an empty window. The detail is destroyed at the end of this block, before the
        // list is refreshed.
        if (detalhe->FormShow()) Messages::exec(detalhe.get());
    } catch (...) {
        // the list shows what is stored, whatever happened in the detail
        if (Q_OrdemProducao->active()) guarded([this] { Q_OrdemProducao->refreshKeepingKey(); });
        // The refresh above is guarded so that a second error cannot take the place of this one,
        // which the caller must receive.
        throw;
    }
    // The list is still closed when no search has succeeded yet, as when the one in
    // ExibeConsumoDentroOP() was refused; then a full search is tried instead.
    if (Q_OrdemProducao->active())
        Q_OrdemProducao->refreshKeepingKey();
    else
        pesquisa();
}

// The setters used here do not fire the connected search handlers, so exactly one search runs
// before the detail, after all the filters are in place.
void TF_ConsumoInsumosOrdemProducao::ExibeConsumoDentroOP(double vIdTabelaPCP, double vIdLinhaProducao,
                                                          double vIdTabelaPCPEncerramento, const QDate& vDataInicio,
                                                          const QDate& vDataFinal) {
    const auto idOrdem = static_cast<long long>(vIdTabelaPCP);
    const auto idEncerramento = static_cast<long long>(vIdTabelaPCPEncerramento);
    edtPeriodoIni->setDate(vDataInicio);
    edtPeriodoFin->setDate(vDataFinal);
    cbxPendente->setChecked(true);
    cbxFinalizado->setChecked(true);
    Q_Linha->close();
    Q_Linha->open();
    // A line that is not among the user's lines falls back to the first row. This has to come
    // before preencheLinhas(), which selects the combo entry from the current row.
    if (!Q_Linha->isEmpty() && !Q_Linha->locate(QStringLiteral("ID_LINHA_PRODUCAO"), static_cast<long long>(vIdLinhaProducao)))
        Q_Linha->first();
    preencheLinhas();
    mostrado_ = true;  // shown or not, the search is set up
    pesquisa();
    if (!Q_OrdemProducao->isEmpty()) {
        // A closure number picks out one row, while an order closed in parts may have several, so
        // the closure is preferred when there is one. A failed locate does no harm, since the
        // detail receives the numbers themselves.
        if (idEncerramento != 0)
            Q_OrdemProducao->locate(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), idEncerramento);
        else
            Q_OrdemProducao->locate(QStringLiteral("ID_TABELA_PCP"), idOrdem);
    }
    // The detail reads the order and closure asked for, not the row found.
    abreDetalhe(idOrdem, idEncerramento);
}

// True means that the order passed the check and the call to the detail has returned; it does not
// tell whether anything was changed there.
bool AbreConsumoInsumosDaOrdem(long long idTabelaPcp) {
    const consumo::OrdemParaConsumo o =
        consumo::verificaOrdemParaConsumo(db::Database::alias().connection(), idTabelaPcp);
    if (!o.recusa.vazia()) {
        Messages::instance().show(o.recusa.texto, QString(), o.recusa.icone, MsgButtons::Ok, nullptr);
        return false;
    }
    auto pesquisa = std::make_unique<TF_ConsumoInsumosOrdemProducao>();
    // The same date is both ends of the period, so an order dated the 12th is searched from the
    // 12th to the 12th. The call blocks while the detail is open, and the unseen form is freed on
    // return.
    pesquisa->ExibeConsumoDentroOP(static_cast<double>(idTabelaPcp), static_cast<double>(o.idLinha),
                                   static_cast<double>(o.idEncerramento), o.data, o.data);
    return true;
}

}  // namespace pp
