// The order form's ending, reactivation, closures and closing commands, and
// its closing tab. The work itself is done by the shared service
// (order/rules/encerramento_ordem); the handlers ask, show the refusals and
// read the order again.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/erro_servidor_messages.h"
#include "core/field.h"
#include "core/messages.h"
#include "core/update_sql.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/grouped_grid_view.h"
#include "entry/U_ProgramacaoOrdemProducaoMotivoRendimento.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "order/U_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "order/encerramento_ordem_tela.h"
#include "order/rules/botao_fechar_rules.h"
#include "order/rules/encerramento_ordem.h"
#include "order/rules/encerramento_ordem_sql.h"
#include "platform/connection.h"
#include "platform/database.h"
#include "platform/db_error.h"
#include "platform/result.h"

namespace pp {

namespace {

using encerramento_ordem::Resultado;
using encerramento_ordem::Servico;
using encerramento_ordem::Tela;

// Key field of the order. It is both the field read from MainTable and the parameter name bound in
// the queries below, so the SQL texts must use this same name.
const QString kId = QStringLiteral("ID_TABELA_PCP");

// Builds a new service object on the shared Data_Base alias at each call. Handlers that need
// several steps keep one copy in a local and use it for all of them.
Servico servico() { return Servico(db::Database::alias(QStringLiteral("Data_Base"))); }
// The SQL constants are plain char literals; decoding them as UTF-8 keeps accented characters
// intact whatever the system's code page.
QString S(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// ---------------------------------------------------------------- the closing tab

void TF_ProgramacaoOrdemProducaoDetalhe::criaFechamento() {
    namespace q = encerramento_ordem_sql;
    // Gives each dataset the form as parent, so the form owns it, and an object name equal to the
    // member's name. The SQL is only set here; nothing is opened until abreFechamento binds the
    // parameters.
    auto novo = [this](const char* nome, const char* sql) {
        auto* d = new Dataset(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setSql(S(sql));
        return d;
    };
    Q_FechamentoAutomatico = novo("Q_FechamentoAutomatico", q::FechamentoAutomatico);
    Q_FechamentoAutomatico->setReadOnly(true);
    // The one dataset of this tab that is not read-only. Its edits go back through
    // updFechamentoManual, which gets only a modify statement here: rows are changed, with no
    // insert or delete statement set.
    Q_FechamentoManual = novo("Q_FechamentoManual", q::FechamentoManual);
    Q_PesadaSaidaDesossa = novo("Q_PesadaSaidaDesossa", q::PesadaSaidaDesossa);
    Q_PesadaSaidaDesossa->setReadOnly(true);
    Q_MPConsumida = novo("Q_MPConsumida", q::MPConsumida);
    Q_MPConsumida->setReadOnly(true);
    updFechamentoManual = new UpdateSql(this);
    updFechamentoManual->setObjectName(QStringLiteral("updFechamentoManual"));
    updFechamentoManual->setModifySql(S(q::UpdFechamentoManual));
    Q_FechamentoManual->setUpdateObject(updFechamentoManual);
    // The item's own id identifies the row to update; the order's id would not do, since one order
    // can show several items.
    Q_FechamentoManual->setKeyFields(QStringLiteral("ID_ITEM_TABELA_PCP"));
    // The check runs before the row is accepted and ends in an exception when it refuses, so the
    // apply step in afterPost is reached only by rows that passed.
    Q_FechamentoManual->beforePost += [this](Dataset&) { Q_FechamentoManualBeforePost(); };
    // Each posted row is sent to the server at once instead of waiting for the form's own save.
    // applyUpdates comes first because commitUpdates then marks the cached changes as done.
    Q_FechamentoManual->afterPost += [](Dataset& d) {
        d.applyUpdates();
        d.commitUpdates();
    };
    // Q_PesadaSaidaDesossa is left out because no grid shows it; abreFechamento only adds up its
    // weights.
    for (Dataset* d : {Q_FechamentoAutomatico, Q_FechamentoManual, Q_MPConsumida})
        d->afterOpen += [](Dataset& ds) {
            // One list serves three datasets with different columns. findField gives null for a
            // field the dataset lacks, and that name is skipped. The formats are set after every
            // open, when the fields exist.
            for (const char* c : {"PROGRAMADO", "QUANTIDADE_PRODUZIDA", "QUANTIDADE_PRODUZIR", "CONSUMIDO"})
                if (Field* f = ds.findField(QString::fromLatin1(c))) f->setDisplayFormat(QStringLiteral(",0.000"));
            if (Field* f = ds.findField(QStringLiteral("PECAS_PRODUZIDAS"))) f->setDisplayFormat(QStringLiteral(",0"));
        };

    // sub-tabs: the items produced (manual on top, automatic below) and the
    // raw material consumed
    pgFechamento = new QTabWidget(tbFechamento);
    pgFechamento->setObjectName(QStringLiteral("pgFechamento"));
    // Makes a sub-tab with a vertical layout already installed. The code further down adds the
    // group boxes through layout(), which would be null without it.
    auto pagina = [this](const char* nome, const QString& legenda) {
        auto* w = new QWidget(pgFechamento);
        w->setObjectName(QString::fromLatin1(nome));
        new QVBoxLayout(w);
        pgFechamento->addTab(w, legenda);
        return w;
    };
    QWidget* tbItensProduzidos = pagina("tbItensProduzidos", tr("Itens Produzidos"));
    QWidget* tbMPConsumida = pagina("tbMPConsumida", tr("Matéria-Prima Consumida"));
    tbFechamento->layout()->addWidget(pgFechamento);
    // Builds the chain dataset, flat model, grouping model, grid. The two models are passed by
    // reference to pointer, so the form's members are filled here. The grid is returned without
    // its model: the caller adds the columns first and then calls setGroupedModel. Footers and the
    // total start switched off, and a grid that wants them turns them on afterwards.
    auto grade = [](QGroupBox* caixa, const char* nome, Dataset* ds, DatasetModel*& modelo,
                    GroupedDatasetModel*& agrupado) {
        auto* g = new GroupedGridView(caixa);
        g->setObjectName(QString::fromLatin1(nome));
        modelo = new DatasetModel(ds, g);
        agrupado = new GroupedDatasetModel(modelo, g);
        agrupado->setShowFooters(false);
        agrupado->setShowTotal(false);
        new QVBoxLayout(caixa);
        caixa->layout()->addWidget(g);
        return g;
    };

    gbFechamentoManual = new QGroupBox(tr("Produção Manual"), tbItensProduzidos);
    gbFechamentoManual->setObjectName(QStringLiteral("gbFechamentoManual"));
    cxGridFechamento = grade(gbFechamentoManual, "cxGridFechamento", Q_FechamentoManual,
                             cxGridFechamentoDBTableView1, cxGridFechamentoAgrupado);
    DatasetModel* m = cxGridFechamentoDBTableView1;
    m->addColumn(QStringLiteral("CODIGO_PRODUTO"), tr("Código"), 70);
    m->addColumn(QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), 240);
    m->addColumn(QStringLiteral("UNIDADE_MEDIDA"), tr("Und"), 50);
    m->addColumn(QStringLiteral("QUANTIDADE_PRODUZIDA"), tr("Quantidade Produzida"), 130);
    m->addColumn(QStringLiteral("PECAS_PRODUZIDAS"), tr("Peças Produzidas"), 110);
    GridColumn turno;
    turno.field = QStringLiteral("ID_TURNO_PRODUCAO");
    turno.title = tr("Turno Produção");
    turno.width = 120;
    // The cell stores the shift's id and shows its description, looked up in Q_TurnoProducao. That
    // dataset must be open for the names to appear.
    turno.lookupDataset = Q_TurnoProducao;
    turno.lookupKeyField = QStringLiteral("ID_TURNO_PRODUCAO");
    turno.lookupListField = QStringLiteral("DESCRICAO");
    m->addColumn(turno);
    m->addColumn(QStringLiteral("DESCRICAO_PROCESSO"), tr("Processo"), 140);
    // What stays open to typing is the quantity produced, the pieces and the shift. These four
    // columns describe the item and are only shown.
    for (const char* c : {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "UNIDADE_MEDIDA", "DESCRICAO_PROCESSO"})
        m->setColumnReadOnly(m->columnOf(QString::fromLatin1(c)), true);
    // yield rows are computed: never typed over
    m->setCellEditable([this](int row, int) {
        // This test is by row and adds to the column locks above: a row whose TIPO is not "M"
        // refuses typing even in the quantity column.
        return Q_FechamentoManual->valueAt(row, QStringLiteral("TIPO")).toString() == QLatin1String("M");
    });
    // The colour follows the same test as the editing rule, so blue rows can be typed in and green
    // ones cannot. Change the two together.
    m->setRowStyle([this](const CellContext& c, CellStyle& st) {
        const bool manual = Q_FechamentoManual->valueAt(c.row, QStringLiteral("TIPO")).toString() == QLatin1String("M");
        st.foreground = manual ? QColor(Qt::blue) : QColor(0, 128, 0);
    });
    cxGridFechamento->setGroupedModel(cxGridFechamentoAgrupado);
    tbItensProduzidos->layout()->addWidget(gbFechamentoManual);

    gbFechamentoAutomatico = new QGroupBox(tr("Produção Automática"), tbItensProduzidos);
    gbFechamentoAutomatico->setObjectName(QStringLiteral("gbFechamentoAutomatico"));
    cxGridFechamentoAutomatico = grade(gbFechamentoAutomatico, "cxGridFechamentoAutomatico", Q_FechamentoAutomatico,
                                       cxGridFechamentoAutomaticoDBTableView1, cxGridFechamentoAutomaticoAgrupado);
    DatasetModel* a = cxGridFechamentoAutomaticoDBTableView1;
    a->addColumn(QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 70);
    a->addColumn(QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), 240);
    a->addColumn(QStringLiteral("UNIDADE_MEDIDA"), tr("Und"), 50);
    a->addColumn(QStringLiteral("DATA_PRODUCAO_ETIQUETA"), tr("Data Etiqueta / Produção"), 140);
    a->addColumn(QStringLiteral("PROGRAMADO"), tr("Programado"), 100);
    a->addColumn(QStringLiteral("QUANTIDADE_PRODUZIDA"), tr("Produzido"), 100);
    a->addColumn(QStringLiteral("QUANTIDADE_PRODUZIR"), tr("A Produzir"), 100);
    a->addColumn(QStringLiteral("DESCRICAO_PROCESSO"), tr("Processo"), 140);
    a->setReadOnly(true);
    // the three quantities summed over all rows
    cxGridFechamentoAutomaticoAgrupado->setShowTotal(true);
    // The sums are given as column positions, which columnOf can resolve only after the columns
    // above were added. Keep this call below them.
    cxGridFechamentoAutomaticoAgrupado->setSumColumns({a->columnOf(QStringLiteral("PROGRAMADO")),
                                                       a->columnOf(QStringLiteral("QUANTIDADE_PRODUZIDA")),
                                                       a->columnOf(QStringLiteral("QUANTIDADE_PRODUZIR"))},
                                                      QStringLiteral(",0.000"));
    cxGridFechamentoAutomatico->setGroupedModel(cxGridFechamentoAutomaticoAgrupado);
    tbItensProduzidos->layout()->addWidget(gbFechamentoAutomatico);

    // No title is given: this box is alone on its page and the tab's caption already says what it
    // holds.
    gbMPConsumida = new QGroupBox(tbMPConsumida);
    gbMPConsumida->setObjectName(QStringLiteral("gbMPConsumida"));
    gbMPConsumida->setFlat(true);
    cxGridMPConsumida = grade(gbMPConsumida, "cxGridMPConsumida", Q_MPConsumida, cxGridMPConsumidaDBTableView1,
                              cxGridMPConsumidaAgrupado);
    DatasetModel* c = cxGridMPConsumidaDBTableView1;
    c->addColumn(QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 70);
    c->addColumn(QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), 240);
    c->addColumn(QStringLiteral("UNIDADE_MEDIDA"), tr("Und"), 50);
    c->addColumn(QStringLiteral("CONSUMIDO"), tr("Consumido"), 100);
    c->addColumn(QStringLiteral("DESCRICAO_PROCESSO"), tr("Processo"), 140);
    c->setReadOnly(true);
    cxGridMPConsumida->setGroupedModel(cxGridMPConsumidaAgrupado);
    tbMPConsumida->layout()->addWidget(gbMPConsumida);
}

// Loads the whole closing tab for the current order and then arranges it. Without a current order
// it leaves the tab as it was. The order of the opens matters: the weighings must be read before
// the manual closing, which takes their sum as a parameter.
void TF_ProgramacaoOrdemProducaoDetalhe::abreFechamento() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    const QVariant ordem = MainTable->value(kId);
    const QVariant familia = MainTable->value(QStringLiteral("CODIGO_FAMILIA"));
    abreQuery(Q_FechamentoAutomatico, {{kId, ordem}});
    abreQuery(Q_PesadaSaidaDesossa, {{kId, ordem}, {QStringLiteral("CODIGO_FAMILIA"), familia}});
    // Adds up the output weights, for instance rows of 120.5 and 79.5 give a PESO_SAIDA of 200.
    // With no rows the sum stays 0, and a null weight counts as 0.
    double pesoSaida = 0;
    for (int r = 0; r < Q_PesadaSaidaDesossa->recordCount(); ++r)
        pesoSaida += Q_PesadaSaidaDesossa->valueAt(r, QStringLiteral("PESO_SAIDA")).toDouble();
    abreQuery(Q_FechamentoManual,
              {{kId, ordem}, {QStringLiteral("CODIGO_FAMILIA"), familia}, {QStringLiteral("PESO_SAIDA"), pesoSaida}});
    abreQuery(Q_MPConsumida, {{kId, ordem}});
    // Comes last because the layout depends on which of the two production datasets came back
    // empty.
    aplicaLayoutFechamento();
}

void TF_ProgramacaoOrdemProducaoDetalhe::aplicaLayoutFechamento() {
    // Reads a yes/no setting of the production line. Only the value 1 counts as yes; a closed or
    // empty Q_Linha gives no, so the tab falls back to the plain, ungrouped layout.
    const auto linha = [this](const char* campo) {
        return Q_Linha->active() && !Q_Linha->isEmpty() &&
               Q_Linha->value(QString::fromLatin1(campo)).toLongLong() == 1;
    };
    // one group alone when the other has nothing to show: it takes the page;
    // both: the manual one on top, 150 pixels high
    const bool automatico = Q_FechamentoAutomatico->active() && !Q_FechamentoAutomatico->isEmpty();
    const bool manual = Q_FechamentoManual->active() && !Q_FechamentoManual->isEmpty();
    // With neither kind of production the manual group still shows, empty, so the page is never
    // blank. Only automatic rows without manual ones hide it.
    gbFechamentoManual->setVisible(manual || !automatico);
    gbFechamentoAutomatico->setVisible(automatico);
    if (manual && automatico) {
        gbFechamentoManual->setFixedHeight(150);
    } else {
        // setFixedHeight sets both the minimum and the maximum, so both must be released.
        // Otherwise an order opened after one with both groups would keep the manual grid at 150
        // pixels.
        gbFechamentoManual->setMinimumHeight(0);
        gbFechamentoManual->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // grouped by process where the line has production stages; the process
    // column shows where it does not
    const bool etapas = linha("POSSUI_ETAPAS_PRODUCAO");
    // The three grids are handled alike. The rows are grouped by the process sequence, with the
    // description as the group's text, and the process column is hidden because the group already
    // names it. Empty names remove the grouping left by a previous order on another line.
    for (auto [modelo, agrupado] : {std::pair{cxGridFechamentoDBTableView1, cxGridFechamentoAgrupado},
                                    std::pair{cxGridFechamentoAutomaticoDBTableView1, cxGridFechamentoAutomaticoAgrupado},
                                    std::pair{cxGridMPConsumidaDBTableView1, cxGridMPConsumidaAgrupado}}) {
        if (etapas)
            agrupado->setGroupField(QStringLiteral("SEQUENCIA_PROCESSO"), tr("Processo"),
                                    QStringLiteral("DESCRICAO_PROCESSO"));
        else
            agrupado->setGroupField(QString(), QString());
        modelo->setColumnVisible(modelo->columnOf(QStringLiteral("DESCRICAO_PROCESSO")), !etapas);
    }
    DatasetModel* m = cxGridFechamentoDBTableView1;
    // The shift column is shown only on lines that work with shifts, the same setting that makes
    // the shift mandatory in Q_FechamentoManualBeforePost.
    m->setColumnVisible(m->columnOf(QStringLiteral("ID_TURNO_PRODUCAO")), linha("UTILIZA_TURNO_PRODUCAO"));
}

// Validates a manual production row before it is posted. The tests form one chain, so only the
// first failure is reported: a weighing already registered, then pieces without quantity, then a
// missing shift.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_FechamentoManualBeforePost() {
    Dataset& d = *Q_FechamentoManual;
    QString erro;
    // Asks the database at each post, not a list read earlier, so a weighing registered while the
    // tab was open is also seen. One row found for this order and product is enough to refuse.
    const bool pesagem = MainTable->connection()
                             .exec(S(encerramento_ordem_sql::PesagemProdutoManual),
                                   {{kId, MainTable->value(kId)},
                                    {QStringLiteral("CODIGO_PRODUTO"), d.value(QStringLiteral("CODIGO_PRODUTO"))}})
                             .rowCount() > 0;
    const bool turnos = Q_Linha->active() && !Q_Linha->isEmpty() &&
                        Q_Linha->value(QStringLiteral("UTILIZA_TURNO_PRODUCAO")).toLongLong() == 1;
    // The tests look for null, not zero. Pieces 12 with a null quantity is refused, while pieces
    // 12 with quantity 0 passes this test.
    if (pesagem)
        erro = tr("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de "
                  "Produção!");
    else if (!d.field(QStringLiteral("PECAS_PRODUZIDAS")).isNull() &&
             d.field(QStringLiteral("QUANTIDADE_PRODUZIDA")).isNull())
        erro = tr("Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade "
                  "Produzida!");
    else if (turnos && d.field(QStringLiteral("ID_TURNO_PRODUCAO")).isNull())
        erro = tr("É obrigatório informar o Turno de Produção!");
    if (erro.isEmpty()) return;
    Messages::warning(erro);
    // Drops what was typed in the row, so the grid goes back to the stored values instead of
    // staying in an edit that cannot be posted.
    d.cancel();
    cxGridFechamento->setFocus();
    // Stops the post that called this handler. The user has already seen the reason, so the
    // exception carries no message of its own.
    throw EAbort();
}

// ---------------------------------------------------------------- commands

void TF_ProgramacaoOrdemProducaoDetalhe::releCabecalho() {
    // Brings the form back in line with the database after a command: header, status, buttons,
    // closures, closing tab and inputs. The id is kept first because the refresh may move the
    // current record.
    const QVariant id = MainTable->value(kId);
    // Edits not saved by now are discarded, since the record is about to be read again. That is
    // why encerrarReabrirOP saves a modified header before calling the service.
    if (MainTable->editing()) MainTable->cancel();
    MainTable->refreshKeepingKey();
    MainTable->locate(kId, id);
    // Puts the header back in edit mode, which the cancel above ended, but only where the form
    // allows changes.
    if (!somenteConsulta() && MainTable->canModify()) MainTable->edit();
    abreQuery(Q_Status, {{kId, id}});
    // These labels are filled by hand from Q_Status, so they change only when this loop runs. No
    // status row clears them, so the dates of an earlier state do not linger.
    for (const auto& [l, campo] : {std::pair{dbtEncerramento, "DATA_ENCERRAMENTO"},
                                   std::pair{dbtFechamento, "DATA_FECHAMENTO"},
                                   std::pair{dbtUserFechamento, "USUARIO_FECHAMENTO"}})
        l->setText(Q_Status->isEmpty() ? QString() : Q_Status->field(QString::fromLatin1(campo)).displayText());
    // The state and the close button are worked out after the header and status were read again;
    // earlier they would reflect the order as it was before the command.
    aplicaEstado();
    aplicaBotaoFechar();
    abreQuery(Q_Encerramento, {{kId, id}});
    abreFechamento();
    reabreInsumos();
}

// A second button for the same command. The caption is copied afterwards because the command can
// switch the main button between ending and reactivating.
void TF_ProgramacaoOrdemProducaoDetalhe::b_encerrarOpTendalClick() {
    b_EncerrarFechamentoClick();
    b_encerrarOpTendal->setText(b_EncerrarFechamento->text());
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_EncerrarFechamentoClick() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty() || !podeModificar()) return;
    // 1. every return item of external processing says how it is consumed
    if (PageControl1->isTabVisible(PageControl1->indexOf(tb_BeneficiamentoEx)) && Q_Retorno->active() &&
        Q_Retorno->findField(QStringLiteral("TIPO_RETORNO_PRODUCAO_EXTERNA"))) {
        // All items are checked before anything is done, and the first one without a type stops
        // the whole command. The check applies only while the external processing tab is visible
        // and its query has the field.
        for (int r = 0; r < Q_Retorno->recordCount(); ++r)
            if (Q_Retorno->valueAt(r, QStringLiteral("TIPO_RETORNO_PRODUCAO_EXTERNA")).toString().isEmpty()) {
                Messages::warning(tr("Atenção! Exite(m) item(s) de retorno beneficiamento externo que não "
                                     "foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!"));
                return;
            }
    }
    // 2. lines that close in parts go through their closures
    const bool parcial = Q_Linha->active() && !Q_Linha->isEmpty() &&
                         Q_Linha->value(QStringLiteral("PERMITE_FECHAR_OP_ELABORACAO")).toLongLong() != 0;
    // Any value other than 0 sends the user to the closures dialog, which receives this form.
    // Otherwise the order is ended or reactivated directly.
    if (parcial) {
        TF_ProgramacaoOrdemProducaoDetalheEncerrar dialogo(this);
        Messages::exec(&dialogo);
    } else {
        // No date is passed, so when ending, encerrarReabrirOP asks for it in its own dialog.
        encerrarReabrirOP();
    }
    // 3. the close button and the header's status
    aplicaBotaoFechar();
    // Runs after either path, even if the user gave up, because the dialog may have made changes
    // before it was closed.
    abreQuery(Q_Status, {{kId, MainTable->value(kId)}});
}

// Ends the order, or reactivates it if the form shows it as ended. Returns true only when the
// service accepted the operation; a refusal, a "no" or a cancelled dialog returns false. A valid
// dataEncerrar skips the date dialog, but only on lines that allow closing in parts.
bool TF_ProgramacaoOrdemProducaoDetalhe::encerrarReabrirOP(const QDate& dataEncerrar) {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return false;
    const double id = MainTable->value(kId).toDouble();
    const Servico s = servico();
    // The order is read again from the database, since the form may have been open for a while.
    // The checks below compare this reading with what the screen shows.
    std::optional<encerramento_ordem::Ordem> o = s.ordem(id);
    if (!o) return false;
    // what the form showed: an order not ended is to be ended
    const bool encerrarNaTela = MainTable->field(QStringLiteral("DATA_ENCERRAMENTO")).isNull() ||
                                MainTable->value(QStringLiteral("SITUACAO")).toString() != QLatin1String("C");
    // The screen shows the order as open but the database has it ended, for example by another
    // user. Going on would try to end it twice, so the user is told and the form is refreshed.
    if (encerrarNaTela && o->encerrada()) {
        Messages::information(tr("Operação não permitida! A Ordem de Produção >> ") + o->numero() +
                              tr(" << ja está encerrada. Por favor, verifique!"));
        releCabecalho();
        return false;
    }
    // A closed order can be neither ended nor reactivated; this test stands before the two paths
    // split.
    if (o->fechada()) {
        Messages::information(tr("Operação não permitida! A Ordem de Produção >> ") + o->numero() +
                              tr(" << está fechada."));
        return false;
    }
    // pending edits are saved first
    if (Q_FechamentoManual->active() && Q_FechamentoManual->editing()) Q_FechamentoManual->post();
    if (cabecalhoEditando() && MainTable->recordModified()) GravaCabecalho();

    bool feito = false;
    if (!encerrarNaTela) {
        // Reactivation goes straight to the service, with no question asked here; only the ending
        // path below asks for confirmation.
        feito = encerramento_ordem::mostraResultado(s.reativar(id));
    } else if (encerramento_ordem::mostraResultado(s.verificaEncerrar(*o, Tela::Formulario))) {
        if (Messages::question(tr("Deseja Encerrar a Ordem de Produção? ")) == MsgResult::Yes) {
            QDate data = dataEncerrar;
            // Both conditions are needed. With a valid date on a line that does not close in
            // parts, the dialog still opens and its date replaces the one passed in.
            bool confirmado = o->permiteFecharOpElaboracao && data.isValid();
            if (!confirmado) {
                // the date is asked before anything is written
                TF_ProgramacaoOrdemProducaoDetalheEncerramento dialogo(this);
                // The dialog starts from the last production date the service gives. The second
                // argument is true only when dataProducaoIgualProgram is off and
                // validaDataEncerramento is "M"; with the first one on, the letter makes no
                // difference.
                dialogo.setData(s.ultimaProducaoFormulario(*o),
                                !o->dataProducaoIgualProgram && o->validaDataEncerramento == QLatin1String("M"));
                Messages::exec(&dialogo);
                confirmado = dialogo.vConfirma;
                data = dialogo.data();
            }
            if (confirmado) {
                // a yield beyond the line's tolerance needs a reason, asked before anything is written
                const std::optional<QString> motivo = motivoRendimentoEncerramento(MainTable->connection(), id, this);
                // No value means the user did not go through with the reason, and nothing is
                // ended. A value, even an empty text, lets the ending proceed and is passed on
                // with it.
                if (motivo) feito = encerramento_ordem::mostraResultado(s.encerrar(id, data, Tela::Formulario, *motivo));
            }
        }
    }
    // Reached also when the user declined or the service refused, because the saves above may
    // already have changed the order.
    releCabecalho();
    return feito;
}

bool TF_ProgramacaoOrdemProducaoDetalhe::inserirEncerramentoParcial(const QString& tipo, const QDate& data) {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return false;
    // mostraResultado shows what the service answered and gives back whether it worked. The caller
    // gets that outcome, while the form is read again either way.
    const bool feito = encerramento_ordem::mostraResultado(
        servico().inserirEncerramentoParcial(MainTable->value(kId).toDouble(), tipo, data));
    releCabecalho();
    return feito;
}

// Takes the id of the closure, not of the order. The reread is complete because removing a closure
// can also change the order's status and the close button.
bool TF_ProgramacaoOrdemProducaoDetalhe::excluiEncerramento(double idEncerramento) {
    const bool feito = encerramento_ordem::mostraResultado(servico().excluirEncerramento(idEncerramento));
    releCabecalho();
    return feito;
}

// Rereads only the list of closures. Unlike releCabecalho it does not touch the header, so edits
// in progress there survive.
void TF_ProgramacaoOrdemProducaoDetalhe::reabreEncerramentos() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return;
    abreQuery(Q_Encerramento, {{kId, MainTable->value(kId)}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_FecharClick() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty() || !podeModificar()) return;
    const double id = MainTable->value(kId).toDouble();
    // Converted to an integer first: QString::number on a double keeps six digits, and order
    // 1234567 would appear as 1.23457e+06.
    const QString numero = QString::number(static_cast<qint64>(id));
    // The action comes from the state stored on the button itself, so the question matches what
    // the button was showing. Every state other than the two closing ones leads to reopening.
    const auto estado = static_cast<EstadoBotaoFechar>(B_Fechar->property("EstadoBotaoFechar").toInt());
    const bool fechando = estado == EstadoBotaoFechar::Fechar || estado == EstadoBotaoFechar::FecharParcial;
    const QString pergunta = fechando ? tr("Deseja Fechar a Ordem de Produção ") + numero + QStringLiteral(" ?")
                                      : tr("Deseja Reabrir a Ordem de Produção ") + numero + QStringLiteral(" ?");
    if (Messages::question(pergunta) != MsgResult::Yes) return;
    const Servico s = servico();
    // Neither branch looks at the returned outcome here; the reread at the end shows what the
    // order became.
    try {
        if (fechando)
            encerramento_ordem::fecharMostrandoEstoque(s, id, this);
        else
            encerramento_ordem::mostraResultado(s.reabrir(id));
    } catch (const db::DbError& e) {
        // shown here instead of reaching the error form
        const QString legivel = ErroServidor::mensagem(e);
        // The readable translation of the server's error is preferred; when there is none, the raw
        // message is shown so the user never gets an empty one.
        Messages::error(tr("Erro: ") + (legivel.isEmpty() ? e.message() : legivel));
    } catch (const AppError& e) {
        Messages::error(tr("Erro: ") + e.text());
    }
    // Runs after success, refusal and the errors caught above alike, so the form and the button
    // show what the database really holds. Only answering no to the question skips it.
    releCabecalho();
}

}  // namespace pp
