/*
 * Edits the inputs consumed by one order and closure, storing each row as it is posted, and closes
 * or reopens that consumption. FormShow() must succeed before the dialog is executed: it reads
 * contexto_, which the edit handlers and the closing button depend on, and opens Q_Insumos. A
 * typed or picked value passes through gravaValor(), whose post() fires the before and after
 * handlers that complete the row and write it in its own transaction. finalizado_ decides which
 * cells accept input and what the button does next.
 */
#include "consumption/U_ConsumoInsumosOrdemProducaoDetalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "consumption/U_ConsumoInsumosOrdemProducao.h"
#include "consumption/rules/consumo_insumos_sql.h"
#include "core/dataset.h"
#include "core/display_format.h"
#include "core/field.h"
#include "core/messages.h"
#include "core/update_sql.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/grouped_grid_view.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/transaction.h"

namespace pp {

namespace {
// Shared by the two consumption fields and the group sums, so a total has the same five decimals
// as the rows above it.
const QString kFormatoConsumo = QStringLiteral("##,###,##0.00000");

// An empty message shows nothing, so callers pass on the message of a result without testing it
// first.
void mostra(const consumo::Mensagem& m) {
    if (!m.vazia()) Messages::instance().show(m.texto, QString(), m.icone, MsgButtons::Ok, nullptr);
}

QLabel* rotuloDados(QWidget* pai, const char* nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
}  // namespace

TF_ConsumoInsumosOrdemProducaoDetalhe::TF_ConsumoInsumosOrdemProducaoDetalhe(TF_ConsumoInsumosOrdemProducao* pesquisa,
                                                                             QWidget* parent)
    : TF_Single_Form5(parent), pesquisa_(pesquisa) {
    setObjectName(QStringLiteral("F_ConsumoInsumosOrdemProducaoDetalhe"));
    setWindowTitle(tr("Detalhes do Consumo dos Insumos da Ordem de Produção"));
    resize(1000, 600);

    Q_Insumos = new Dataset(this);
    Q_Insumos->setObjectName(QStringLiteral("Q_Insumos"));
    Q_Insumos->setSql(QString::fromUtf8(consumo_insumos_sql::Insumos));
    Q_Insumos->setKeyFields(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"));
    upd_Insumos = new UpdateSql(this);
    upd_Insumos->setObjectName(QStringLiteral("upd_Insumos"));
    upd_Insumos->setModifySql(QString::fromUtf8(consumo_insumos_sql::InsumosModifica));
    // Posted changes are held in the dataset until applyUpdates() sends them through this modify
    // statement, which Q_InsumosAfterPost() does after each post.
    Q_Insumos->setUpdateObject(upd_Insumos);
    Q_Insumos->beforePost.add([this](Dataset&) { Q_InsumosBeforePost(); });
    Q_Insumos->afterPost.add([this](Dataset&) { Q_InsumosAfterPost(); });
    // no row is added or removed here
    Q_Insumos->beforeInsert.add([](Dataset&) { throw EAbort(); });
    Q_Insumos->beforeDelete.add([](Dataset&) { throw EAbort(); });
    // Runs at each open, and a column absent from the result is passed over instead of raising an
    // error.
    Q_Insumos->afterOpen.add([](Dataset& d) {
        for (const char* campo : {"CONSUMO_TEORICO", "CONSUMO_REAL"})
            if (Field* f = d.findField(QString::fromLatin1(campo))) f->setDisplayFormat(kFormatoConsumo);
    });

    b_finalizar = criaBotao(QStringLiteral("b_finalizar"), tr("&Fechar"), tr("Finalizar Consumos"), 1,
                            style()->standardIcon(QStyle::SP_DialogApplyButton));
    connect(b_finalizar, &QToolButton::clicked, this, guard([this] { b_finalizarClick(); }));
    posicionaBotoesDesenho();

    auto* layout = new QVBoxLayout(Panel_Client);
    auto* cabecalho = new QGridLayout;
    lblLinha = rotuloDados(Panel_Client, "lblLinha");
    lblOrdem = rotuloDados(Panel_Client, "lblOrdem");
    lblDataProgramacao = rotuloDados(Panel_Client, "lblDataProgramacao");
    lblDataEncerramento = rotuloDados(Panel_Client, "lblDataEncerramento");
    lblProcesso = rotuloDados(Panel_Client, "lblProcesso");
    lblDescricao = rotuloDados(Panel_Client, "lblDescricao");
    lblElaboracao = rotuloDados(Panel_Client, "lblElaboracao");
    int coluna = 0;
    // Puts a caption in the current column and its value in the next. The column is captured by
    // reference, so setting it to 0, 2 and 4 between calls fills the pairs 0-1, 2-3 and 4-5; the
    // row below then spans all 6.
    auto par = [&](const QString& titulo, QLabel* valor, int linha) {
        cabecalho->addWidget(new QLabel(titulo, Panel_Client), linha, coluna);
        cabecalho->addWidget(valor, linha, coluna + 1);
    };
    par(tr("Linha Produção"), lblLinha, 0);
    par(tr("Descrição"), lblDescricao, 1);
    coluna = 2;
    par(tr("Ordem Produção"), lblOrdem, 0);
    par(tr("Processo"), lblProcesso, 1);
    coluna = 4;
    par(tr("Data Programação"), lblDataProgramacao, 0);
    par(tr("Data Encerramento"), lblDataEncerramento, 1);
    cabecalho->addWidget(lblElaboracao, 2, 0, 1, 6);
    cabecalho->setColumnStretch(1, 1);
    layout->addLayout(cabecalho);

    DS_Insumos = new DatasetModel(Q_Insumos, this);
    const int produto = DS_Insumos->addColumn(QStringLiteral("DESCRICAO_PRODUTO"), tr("Produto"), 200);
    // Hidden but kept in the model, because FormShow() groups the rows by this field and its text
    // appears as the group title.
    DS_Insumos->setColumnVisible(produto, false);
    DS_Insumos->addColumn(QStringLiteral("CODIGO_MATERIAL"), tr("Código"), 70);
    DS_Insumos->addColumn(QStringLiteral("DESCRICAO_MATERIAL"), tr("Descrição"), 260);
    DS_Insumos->addColumn(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und"), 45);
    const int teorico = DS_Insumos->addColumn(QStringLiteral("CONSUMO_TEORICO"), tr("Consumo Teórico"), 120);
    const int real = DS_Insumos->addColumn(QStringLiteral("CONSUMO_REAL"), tr("Consumo Real"), 120);
    const int almoxarifado = DS_Insumos->addColumn(QStringLiteral("CODIGO_ALMOXARIFADO"), tr("Almoxarifado"), 100);
    DS_Insumos->addColumn(QStringLiteral("CONTA"), tr("Conta Contábil"), 100);
    const int objeto = DS_Insumos->addColumn(QStringLiteral("CODIGO_OBJETO_CUSTO"), tr("Objeto Custo"), 100);
    // Values are read by row number, so painting does not move the current record. The text colour
    // depends on the discarded flag and the origin; only the current cell gets its own background.
    DS_Insumos->setRowStyle([this](const CellContext& c, CellStyle& s) {
        const bool descartado = Q_Insumos->valueAt(c.row, QStringLiteral("DESCARTAR")).toInt() == 1;
        const QString origem = Q_Insumos->valueAt(c.row, QStringLiteral("ORIGEM")).toString();
        s.foreground = consumo::corTexto(c.current, descartado, origem);
        if (c.current) s.background = consumo::corFundoFoco();
    });

    grdInsumosDBTableView1 = new GroupedDatasetModel(DS_Insumos, this);
    grdInsumosDBTableView1->setSumColumns({teorico, real}, kFormatoConsumo);
    // The row asked about need not be the current one, so its flags are read by number.
    // finalizado_ is read at each call, so a change of state takes effect without setting this
    // rule again. Columns other than the three named here go to the rules as Outra.
    grdInsumosDBTableView1->setCellEditable([this, real, almoxarifado, objeto](int row, int column) {
        using C = consumo::ColunaInsumo;
        const C c = column == real ? C::ConsumoReal
                    : column == almoxarifado ? C::Almoxarifado
                    : column == objeto ? C::ObjetoCusto
                                       : C::Outra;
        return consumo::celulaEditavel(finalizado_, Q_Insumos->valueAt(row, QStringLiteral("DESCARTAR")).toInt() == 1,
                                       Q_Insumos->valueAt(row, QStringLiteral("INSUMO_RASTREADO")).toInt() == 1, c);
    });
    // The handler writes to the current record, so the edited row is made current first. If the
    // dataset does not arrive there, the value is refused rather than written to another row.
    grdInsumosDBTableView1->setCellSetter(almoxarifado, [this](int row, const QVariant& v) {
        Q_Insumos->setRecNo(row);
        return Q_Insumos->recNo() == row && grdInsumosDBTVColumn6PropertiesValidate(v);
    });
    grdInsumosDBTableView1->setCellSetter(objeto, [this](int row, const QVariant& v) {
        Q_Insumos->setRecNo(row);
        return Q_Insumos->recNo() == row && grdInsumosDBTVColumn8PropertiesValidate(v);
    });
    grdInsumos = new GroupedGridView(Panel_Client);
    grdInsumos->setObjectName(QStringLiteral("grdInsumos"));
    grdInsumos->setGroupedModel(grdInsumosDBTableView1);
    grdInsumos->setColumnButton(almoxarifado, [this] { grdInsumosDBTVColumn6PropertiesButtonClick(); });
    grdInsumos->setColumnButton(objeto, [this] { grdInsumosDBTVColumn8PropertiesButtonClick(); });
    layout->addWidget(grdInsumos, 1);

    auto* legenda = new QHBoxLayout;
    auto* manual = new QLabel(tr("Inseridos Manualmente"), Panel_Client);
    manual->setObjectName(QStringLiteral("lblLegendaManual"));
    manual->setStyleSheet(QStringLiteral("color: blue;"));
    auto* ficha = new QLabel(tr("Inserido Através de Ficha Técnica"), Panel_Client);
    ficha->setObjectName(QStringLiteral("lblLegendaFicha"));
    ficha->setStyleSheet(QStringLiteral("color: black;"));
    legenda->addWidget(manual);
    legenda->addWidget(ficha);
    legenda->addStretch(1);
    layout->addLayout(legenda);
}

TF_ConsumoInsumosOrdemProducaoDetalhe::~TF_ConsumoInsumosOrdemProducaoDetalhe() = default;

// Returns false, with the reason shown, when the order cannot be read; contexto_ and the labels
// are then untouched and the caller must not execute the dialog.
bool TF_ConsumoInsumosOrdemProducaoDetalhe::FormShow() {
    auto idOrdem = static_cast<long long>(vIdTabelaPCP);
    auto idEncerramento = static_cast<long long>(vIdTabelaPCPEncerramento);
    // An order number of 0 means the row selected in the search form, and its closure is then
    // taken from the same row. With no such row the 0 goes on to leContexto().
    if (idOrdem == 0 && pesquisa_ && pesquisa_->Q_OrdemProducao->active() && !pesquisa_->Q_OrdemProducao->isEmpty()) {
        idOrdem = pesquisa_->Q_OrdemProducao->value(QStringLiteral("ID_TABELA_PCP")).toLongLong();
        idEncerramento = pesquisa_->Q_OrdemProducao->value(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")).toLongLong();
    }
    const consumo::LeituraContexto l =
        consumo::leContexto(db::Database::alias().connection(), idOrdem, idEncerramento);
    if (!l.contexto) {
        mostra(l.recusa);
        return false;
    }
    // Kept for the life of the dialog: the warehouse search needs its company, and closing or
    // reopening needs its order and closure.
    contexto_ = l.contexto;
    const consumo::Contexto& c = *contexto_;
    lblLinha->setText(c.linha);
    lblOrdem->setText(QString::number(c.idTabelaPcp));
    lblDataProgramacao->setText(formatValue(c.dataProgramacao.date(), QString()));
    lblDataEncerramento->setText(formatValue(c.dataEncerramento, QString()));
    lblProcesso->setText(c.processo);
    lblDescricao->setText(c.descricao);
    lblElaboracao->setText(c.elaboracao);

    Q_Insumos->close();
    // The parameters come from the context read, not from the numbers passed in, so the header and
    // the inputs describe the same order and closure.
    Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP"), c.idTabelaPcp);
    Q_Insumos->setParam(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), c.idEncerramento);
    Q_Insumos->open();
    // Inputs grouped by product, with group sums; a joint production has
    // no product of its own per input.
    if (c.producaoConjunta)
        grdInsumosDBTableView1->setGroupField(QString(), QString());
    else
        grdInsumosDBTableView1->setGroupField(QStringLiteral("DESCRICAO_PRODUTO"), tr("Produto"));
    aplicaEstado(c.finalizado);
    return true;
}

// The caption names the next action, not the present state: a finalised consumption offers to
// reopen.
void TF_ConsumoInsumosOrdemProducaoDetalhe::aplicaEstado(bool finalizado) {
    finalizado_ = finalizado;
    b_finalizar->setText(finalizado ? tr("&Reabrir") : tr("&Fechar"));
    // editability follows the state (flags are asked again)
    grdInsumos->viewport()->update();
}

// Applies the grid's rule to the current row. The column buttons and validators call it again
// themselves, so none of them relies on the grid having checked the cell.
bool TF_ConsumoInsumosOrdemProducaoDetalhe::linhaEditavel(consumo::ColunaInsumo coluna) const {
    if (!Q_Insumos->active() || Q_Insumos->isEmpty()) return false;
    return consumo::celulaEditavel(finalizado_, Q_Insumos->value(QStringLiteral("DESCARTAR")).toInt() == 1,
                                   Q_Insumos->value(QStringLiteral("INSUMO_RASTREADO")).toInt() == 1, coluna);
}

// Runs inside post(), before the row is written, so what the rules change in the row is stored in
// the same update.
void TF_ConsumoInsumosOrdemProducaoDetalhe::Q_InsumosBeforePost() { consumo::aplicaAnteriores(*Q_Insumos); }

void TF_ConsumoInsumosOrdemProducaoDetalhe::Q_InsumosAfterPost() {
    // Each posted row is stored at once.
    db::Connection& con = Q_Insumos->connection();
    // The pending change is marked as done only after the commit. Were it cleared earlier, a
    // failed commit would leave the screen showing a value that the database does not have.
    try {
        db::TransactionScope tx(con);
        Q_Insumos->applyUpdates();
        tx.commit();
        Q_Insumos->commitUpdates();
    } catch (...) {
        // Refused (another user changed the row) or failed: what is stored
        // is shown again, nothing is written over it.
        Q_Insumos->cancelUpdates();
        // The transaction object has already been destroyed here, so the rows are read again
        // outside it. The guard keeps a failing refresh from hiding the first error, which goes on
        // to whoever called post().
        guarded([this] { Q_Insumos->refreshKeepingKey(); });
        throw;
    }
}

// When this returns, the value is in the database, since post() runs Q_InsumosAfterPost(). If
// storing fails, the exception passes through and the row shows its stored values again.
void TF_ConsumoInsumosOrdemProducaoDetalhe::gravaValor(const QString& campo, const QVariant& valor) {
    Q_Insumos->edit();
    Q_Insumos->setValue(campo, valor);
    Q_Insumos->post();
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::grdInsumosDBTVColumn6PropertiesButtonClick() {
    if (!contexto_ || !linhaEditavel(consumo::ColunaInsumo::Almoxarifado)) return;
    // An edit still open in the row is settled before the search window appears, so the later
    // edit() starts from a row at rest.
    Q_Insumos->checkBrowseMode();
    const QVariant escolha =
        PesquisaGlobal5().Open(consumo::sqlPesquisaAlmoxarifados(contexto_->empresaLinha), 1, 2, 1, pgWordSearch);
    // A null choice means nothing was picked, and the row is left as it was.
    if (!escolha.isNull()) gravaValor(QStringLiteral("CODIGO_ALMOXARIFADO"), escolha);
}

// True tells the grid that the value is already stored, not merely acceptable. What is written is
// v.valor, the form the rules return, rather than the text typed.
bool TF_ConsumoInsumosOrdemProducaoDetalhe::grdInsumosDBTVColumn6PropertiesValidate(const QVariant& digitado) {
    if (!contexto_ || !linhaEditavel(consumo::ColunaInsumo::Almoxarifado)) return false;
    const consumo::Validacao v =
        consumo::validaAlmoxarifado(Q_Insumos->connection(), digitado, contexto_->empresaLinha);
    // Shown before the result is tested, so a message that comes with an accepted value is seen
    // too.
    mostra(v.mensagem);
    if (!v.aceito) return false;
    gravaValor(QStringLiteral("CODIGO_ALMOXARIFADO"), v.valor);
    return true;
}

// Works as the warehouse button does, but the query offered depends on the accounting account of
// the current row, so it is built anew at each click and after the pending edit is settled.
void TF_ConsumoInsumosOrdemProducaoDetalhe::grdInsumosDBTVColumn8PropertiesButtonClick() {
    if (!contexto_ || !linhaEditavel(consumo::ColunaInsumo::ObjetoCusto)) return;
    Q_Insumos->checkBrowseMode();
    const QString sql =
        consumo::sqlPesquisaObjetosCusto(Q_Insumos->connection(), Q_Insumos->value(QStringLiteral("CODIGO_CONTA_CONTABIL")));
    const QVariant escolha = PesquisaGlobal5().Open(sql, 2, 1, 1, pgWordSearch);
    if (!escolha.isNull()) gravaValor(QStringLiteral("CODIGO_OBJETO_CUSTO"), escolha);
}

// Follows the same steps as the warehouse validator, without the company: the rules receive only
// the connection and the typed value. A refused value returns before gravaValor(), so the row is
// never put in edit mode.
bool TF_ConsumoInsumosOrdemProducaoDetalhe::grdInsumosDBTVColumn8PropertiesValidate(const QVariant& digitado) {
    if (!contexto_ || !linhaEditavel(consumo::ColunaInsumo::ObjetoCusto)) return false;
    const consumo::Validacao v = consumo::validaObjetoCusto(Q_Insumos->connection(), digitado);
    mostra(v.mensagem);
    if (!v.aceito) return false;
    gravaValor(QStringLiteral("CODIGO_OBJETO_CUSTO"), v.valor);
    return true;
}

// One button serves both directions, chosen by finalizado_. If the pending row cannot be stored,
// the exception ends the click before anything is closed or reopened.
void TF_ConsumoInsumosOrdemProducaoDetalhe::b_finalizarClick() {
    if (!contexto_) return;
    // what is typed is stored first: the checks read the stored inputs
    Q_Insumos->checkBrowseMode();
    db::Connection& con = Q_Insumos->connection();
    const consumo::Resultado r = finalizado_
                                     ? consumo::reabreConsumo(con, contexto_->idTabelaPcp, contexto_->idEncerramento)
                                     : consumo::finalizaConsumo(con, contexto_->idTabelaPcp, contexto_->idEncerramento);
    mostra(r.mensagem);
    // The state comes from the result instead of flipping finalizado_, so a refused closing leaves
    // the caption and the editable cells in step with what the rules report.
    aplicaEstado(r.finalizado);
    // the stored values (a traced input's sum among them)
    Q_Insumos->refreshKeepingKey();
}

}  // namespace pp
