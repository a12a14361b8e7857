// The scheduling list's tab "Produção por encomenda": customer orders made
// to order to programme ("a Programar"), in production ("Em Produção") and
// ready for expedition ("Liberar Expedição"), programming ticked items into
// an order and releasing ticked customer orders for expedition. The rules
// are in scheduling/rules/producao_encomenda_rules.
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/marcacao_rules.h"
#include "core/messages.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/data_grid_view.h"
#include "framework/exception_guard.h"
#include "platform/result.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"
#include "scheduling/U_ProgramacaoOrdemProducaoDetalheEncomenda.h"
#include "scheduling/grade_industrializados_model.h"
#include "scheduling/rules/producao_encomenda_rules.h"
#include "scheduling/rules/producao_encomenda_sql.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

// Names the tick in three places that must agree: the client field added to two of the queries,
// the field the grid model controls, and the first column of their grids. Q_PEEmProducao gets
// neither the field nor the column.
const QString kSelecionado = QStringLiteral("SELECIONADO");

// One grid column as the lists below write it. campo keeps a bare pointer, so it must point to
// text that lives long enough, as the string literals used here do. Leaving marca out gives an
// ordinary column without a check box.
struct Coluna {
    const char* campo;
    QString titulo;
    int largura;
    bool marca = false;
};

}  // namespace

// Creates the three queries, then a page for each, then the signal connections. Nothing is opened
// here. It must run before the other methods of this tab, since they use the pointers it sets
// without testing them for null.
void TF_ProgramacaoOrdemProducao::criaAbaProducaoEncomenda() {
    auto* layout = new QVBoxLayout(TabProducaoEncomenda);
    pgcProducaoEncomenda = new QTabWidget(TabProducaoEncomenda);
    pgcProducaoEncomenda->setObjectName(QStringLiteral("pgcProducaoEncomenda"));
    layout->addWidget(pgcProducaoEncomenda);

    // Prepares a query without opening it; pgcProducaoEncomendaChange sets its company parameter
    // and opens it when its page is shown.
    auto novaConsulta = [this](const char* nome, const char* sql) {
        auto* d = new Dataset(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setSql(QString::fromUtf8(sql));
        // The format is applied after each open. One list of names serves all three queries,
        // because findField gives null for a field the query does not have and that name is then
        // skipped.
        d->afterOpen += [](Dataset& ds) {
            for (const char* campo :
                 {"quantidade", "quantidade_produzir", "quantidade_produzida", "percentual_produzido",
                  "percentual_produzido_produto", "percentual_produzido_geral"})
                if (Field* f = ds.findField(QString::fromLatin1(campo))) f->setDisplayFormat(QStringLiteral(",0.00"));
        };
        return d;
    };
    Q_PEAProgramar = novaConsulta("Q_PEAProgramar", producao_encomenda_sql::AProgramar);
    Q_PEEmProducao = novaConsulta("Q_PEEmProducao", producao_encomenda_sql::EmProducao);
    Q_PELiberarExpedicao = novaConsulta("Q_PELiberarExpedicao", producao_encomenda_sql::LiberarExpedicao);
    // The ticks live on the client only: every row starts unticked.
    for (Dataset* d : {Q_PEAProgramar, Q_PELiberarExpedicao}) d->addClientField(kSelecionado, db::FieldType::Integer);

    // One sub-tab: its grid (ticks handled here, every other cell read-only)
    // under a bar of buttons.
    auto aba = [this](const char* nome, const QString& legenda, Dataset* ds, DataGridView*& grade,
                      const QList<Coluna>& colunas) {
        // Built without a parent; addTab at the end of this lambda puts the page under the tab
        // widget, which then owns it.
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        auto* l = new QVBoxLayout(w);
        auto* barra = new QHBoxLayout;
        l->addLayout(barra);
        auto* m = new GradeIndustrializadosModel(ds, this);
        m->setCamposControlados({kSelecionado});
        // A tick is accepted only while the query is open and the row still exists, so the handler
        // below never addresses a row outside the dataset.
        m->setEditavel([ds](int row, const QString&) { return ds->active() && row >= 0 && row < ds->recordCount(); });
        // The field index is looked up at each tick instead of being captured once, so it belongs
        // to the dataset as it is at that moment.
        m->setAlteracao([ds](int row, const QString&, bool marcado) {
            marcacao::marca(*ds, row, ds->field(kSelecionado).index(), marcado);
        });
        for (const Coluna& c : colunas) {
            GridColumn g;
            g.field = QString::fromLatin1(c.campo);
            g.title = c.titulo;
            g.width = c.largura;
            g.checkBox = c.marca;
            g.readOnly = true;
            m->addColumn(g);
        }
        // grade is a reference to the caller's member pointer, so this assignment is what fills
        // cxGridPEAProgramar and the other two.
        grade = new DataGridView(w);
        // The grid's name is the page's name with its two-letter prefix replaced: "tsPEAProgramar"
        // loses "ts" and gives "cxGridPEAProgramar".
        grade->setObjectName(QStringLiteral("cxGrid") + QString::fromLatin1(nome).mid(2));
        grade->setDatasetModel(m);
        l->addWidget(grade, 1);
        pgcProducaoEncomenda->addTab(w, legenda);
        // The bar goes back with the page so that the caller can still add buttons above a grid
        // that is already in place.
        return std::pair<QWidget*, QHBoxLayout*>{w, barra};
    };
    auto botao = [this](QHBoxLayout* barra, QWidget* pai, QPushButton*& b, const char* nome, const QString& texto,
                        void (TF_ProgramacaoOrdemProducao::*clique)()) {
        b = new QPushButton(texto, pai);
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
        // clique is captured by value because it is a parameter of botao and is gone by the time
        // the button is clicked. The handler runs inside guarded so that an exception does not
        // travel out through Qt's signal delivery.
        connect(b, &QPushButton::clicked, this, [this, clique] { guarded([&] { (this->*clique)(); }); });
    };

    auto [aProgramar, barraAProgramar] = aba("tsPEAProgramar", tr("a Programar"), Q_PEAProgramar, cxGridPEAProgramar,
                                             {{"SELECIONADO", QString(), 24, true},
                                              {"DATA_ENTREGA", tr("Entrega"), 80},
                                              {"SEQUENCIAL_PEDIDO", tr("Pedido"), 70},
                                              {"CODIGO_CLIENTE", tr("Cliente"), 70},
                                              {"RAZAO_SOCIAL_CLIENTE", tr("Razão Social"), 200},
                                              {"DESCRICAO_FAMILIA", tr("Família"), 160},
                                              {"DESCRICAO_PRODUTO", tr("Produto"), 220},
                                              {"QUANTIDADE", tr("Quantidade"), 90},
                                              {"UNIDADE_MEDIDA", tr("Unidade"), 60}});
    tsPEAProgramar = aProgramar;
    botao(barraAProgramar, aProgramar, btnProgramarEncomenda, "btnProgramarEncomenda", tr("Programar encomenda na OP"),
          &TF_ProgramacaoOrdemProducao::btnProgramarEncomendaClick);
    barraAProgramar->addStretch(1);

    // Production figures shared by the second and third pages. ID_TABELA_PCP, titled "OP", is the
    // column the double click further down reacts to.
    const QList<Coluna> figuras{{"ID_TABELA_PCP", tr("OP"), 80},
                                {"DATA_PROGRAMACAO", tr("Data Programação"), 100},
                                {"UNIDADE_MEDIDA", tr("Un."), 40},
                                {"QUANTIDADE_PRODUZIR", tr("Programado"), 90},
                                {"QUANTIDADE_PRODUZIDA", tr("Produzido"), 90},
                                {"PERCENTUAL_PRODUZIDO", tr("%"), 60}};
    // Columns identifying the customer order, also shared by these two pages. Each page joins the
    // lists in its own order, so a change here shows in both.
    const QList<Coluna> pedido{{"DATA_ENTREGA", tr("Entrega"), 80},
                               {"SEQUENCIAL_PEDIDO", tr("Pedido"), 70},
                               {"CODIGO_CLIENTE", tr("Cliente"), 70},
                               {"RAZAO_SOCIAL_CLIENTE", tr("Razão Social"), 200}};
    auto [emProducao, barraEmProducao] = aba(
        "tsPEEmProducao", tr("Em Produção"), Q_PEEmProducao, cxGridPEEmProducao,
        pedido + QList<Coluna>{{"DESCRICAO_FAMILIA", tr("Família"), 160}, {"DESCRICAO_PRODUTO", tr("Produto"), 220}} +
            figuras + QList<Coluna>{{"PERCENTUAL_PRODUZIDO_PRODUTO", tr("%"), 60}});
    tsPEEmProducao = emProducao;
    barraEmProducao->addStretch(1);

    auto [liberar, barraLiberar] =
        aba("tsPELiberarExpedicao", tr("Liberar Expedição"), Q_PELiberarExpedicao, cxGridPELiberarExpedicao,
            QList<Coluna>{{"SELECIONADO", QString(), 24, true}} + pedido + figuras);
    tsPELiberarExpedicao = liberar;
    botao(barraLiberar, liberar, btnLiberarExpedicao, "btnLiberarExpedicao", tr("Liberar Pedidos para Expedição"),
          &TF_ProgramacaoOrdemProducao::btnLiberarExpedicaoClick);
    // The stretch sits between the release button and the three tick buttons, leaving the first at
    // the left and pushing the others to the right end of the bar.
    barraLiberar->addStretch(1);
    botao(barraLiberar, liberar, btnPELiberarExpedicaoMarcarTodos, "btnPELiberarExpedicaoMarcarTodos",
          tr("Selecionar Todos"), &TF_ProgramacaoOrdemProducao::btnPELiberarExpedicaoMarcarTodosClick);
    botao(barraLiberar, liberar, btnPELiberarExpedicaoDesmarcarTodos, "btnPELiberarExpedicaoDesmarcarTodos",
          tr("Desmarcar Todos"), &TF_ProgramacaoOrdemProducao::btnPELiberarExpedicaoDesmarcarTodosClick);
    botao(barraLiberar, liberar, btnPELiberarExpedicaoInverterMarcacao, "btnPELiberarExpedicaoInverterMarcacao",
          tr("Inverter Seleção"), &TF_ProgramacaoOrdemProducao::btnPELiberarExpedicaoInverterMarcacaoClick);

    // The "OP" cell opens what the orders serving the customer order made.
    for (auto [grade, ds] :
         {std::pair{cxGridPEEmProducao, Q_PEEmProducao}, std::pair{cxGridPELiberarExpedicao, Q_PELiberarExpedicao}}) {
        // ds is copied into the handler because the loop variable ends with each pass, while the
        // handler lives as long as the connection.
        connect(grade, &QAbstractItemView::doubleClicked, this, [this, ds](const QModelIndex& i) {
            guarded([&] {
                if (!ds->active() || i.row() < 0 || i.row() >= ds->recordCount()) return;
                if (ds->field(i.column()).name().compare(QStringLiteral("ID_TABELA_PCP"), Qt::CaseInsensitive) != 0)
                    return;
                // The detail is asked for by customer order, not by the OP number in the clicked
                // cell.
                abreDetalheEncomenda(ds->valueAt(i.row(), QStringLiteral("SEQUENCIAL_PEDIDO")));
            });
        });
    }
    // Connected last on purpose: QTabWidget emits currentChanged when its first page is added, and
    // an earlier connection would have run a query while the pages were still being built.
    connect(pgcProducaoEncomenda, &QTabWidget::currentChanged, this,
            [this](int) { guarded([this] { pgcProducaoEncomendaChange(); }); });
}

// Showing the tab goes back to the first page and reads it again. setCurrentWidget emits
// currentChanged only when the page really changes, so the branch for a page that is already
// current has to reload by itself. Either way the query is opened once.
void TF_ProgramacaoOrdemProducao::TabProducaoEncomendaShow() {
    if (pgcProducaoEncomenda->currentWidget() != tsPEAProgramar)
        pgcProducaoEncomenda->setCurrentWidget(tsPEAProgramar);  // reopens through the change
    else
        pgcProducaoEncomendaChange();
}

// Reloads only the current page's query; the other two keep what they last read. A reload discards
// the ticks of that page. A page that is neither of the first two is taken as the expedition one,
// so a fourth page would need its own case here.
void TF_ProgramacaoOrdemProducao::pgcProducaoEncomendaChange() {
    QWidget* atual = pgcProducaoEncomenda->currentWidget();
    Dataset* ds = atual == tsPEAProgramar   ? Q_PEAProgramar
                  : atual == tsPEEmProducao ? Q_PEEmProducao
                                            : Q_PELiberarExpedicao;
    // Closed first so that the open below runs the query again with the company of the current
    // line, instead of keeping the rows already loaded.
    ds->close();
    ds->setParam(QStringLiteral("CODIGO_EMPRESA"), linhaAtual(QStringLiteral("CODIGO_EMPRESA")));
    ds->open();
    // The test on the parent includes the current page's grid even when the whole tab is still
    // hidden, where isVisibleTo(this) would be false.
    for (DataGridView* g : {cxGridPEAProgramar, cxGridPEEmProducao, cxGridPELiberarExpedicao})
        if (g->isVisibleTo(this) || g->parentWidget() == atual) g->applyColumns();
}

// Gathers the ticked items, lets selecaoParaProgramar decide whether they may go together, asks
// for the order and writes all the items in one call. Nothing is written before an order has been
// chosen.
void TF_ProgramacaoOrdemProducao::btnProgramarEncomendaClick() {
    namespace pe = producao_encomenda;
    if (!Q_PEAProgramar->active()) return;
    QList<pe::ItemMarcado> marcados;
    const int campo = Q_PEAProgramar->field(kSelecionado).index();
    for (int row = 0; row < Q_PEAProgramar->recordCount(); ++row)
        if (marcacao::marcada(*Q_PEAProgramar, row, campo))
            marcados.append({Q_PEAProgramar->valueAt(row, QStringLiteral("ID_FAMILIA")),
                             Q_PEAProgramar->valueAt(row, QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))});
    const pe::Selecao s = pe::selecaoParaProgramar(marcados);
    // Without a programacao the selection was refused, and recusa holds the text to show. The
    // ticks stay, so the user can correct them.
    if (!s.programacao) {
        Messages::error(s.recusa);
        return;
    }
    // The search receives the current production line, the family of the ticked items and the date
    // from DataHoraServidor as its parameters.
    const QVariant ordem =
        PesquisaGlobal5().Open(QString::fromUtf8(producao_encomenda_sql::PesquisaOrdens),
                               {{QStringLiteral("ID_LINHA_PRODUCAO"), linhaAtual(QStringLiteral("ID_LINHA_PRODUCAO"))},
                                {QStringLiteral("ID_FAMILIA"), s.programacao->idFamilia},
                                {QStringLiteral("DATA"), DataHoraServidor().date()}},
                               1, 3, 1, pgWordSearch);
    // No order chosen: leave without writing or reloading, which keeps the ticks for another try.
    if (ordem.isNull()) return;
    pe::programaItens(Q_PEAProgramar->connection(), ordem.toDouble(), pe::itensTexto(s.programacao->itens));
    pgcProducaoEncomendaChange();
}

// Handles the ticked customer orders one by one in grid order. Answering No to the question about
// an incomplete order leaves out that order only, and the loop goes on with the next.
void TF_ProgramacaoOrdemProducao::btnLiberarExpedicaoClick() {
    namespace pe = producao_encomenda;
    Dataset& ds = *Q_PELiberarExpedicao;
    if (!ds.active()) return;
    const int campo = ds.field(kSelecionado).index();
    QStringList liberados;
    try {
        for (int row = 0; row < ds.recordCount(); ++row) {
            if (!marcacao::marcada(ds, row, campo)) continue;
            const QVariant pedido = ds.valueAt(row, QStringLiteral("SEQUENCIAL_PEDIDO"));
            // The question is reached only when producaoIncompleta is true, since && stops at a
            // false first operand. A null quantity enters the comparison as 0.
            if (pe::producaoIncompleta(ds.valueAt(row, QStringLiteral("QUANTIDADE_PRODUZIDA")).toDouble(),
                                       ds.valueAt(row, QStringLiteral("QUANTIDADE_PRODUZIR")).toDouble()) &&
                Messages::instance().show(pe::perguntaIncompleta(pedido), QString(), MsgIcon::Warning,
                                          MsgButtons::YesNo, this) != MsgResult::Yes)
                continue;
            pe::liberaParaExpedicao(ds.connection(), pedido);
            // Added only after the release call has returned, so the final message names no order
            // whose release failed or was declined.
            liberados << pedido.toString();
        }
    } catch (...) {
        // what was released stays released; the tab shows it
        guarded([this] { pgcProducaoEncomendaChange(); });
        // Passes on the original error. The reload above has its own guarded, so that a second
        // failure there does not take this error's place.
        throw;
    }
    // Nothing was ticked or every question was answered No: no message and no reload, so the ticks
    // remain.
    if (liberados.isEmpty()) return;
    Messages::information(pe::sucessoExpedicao(liberados));
    pgcProducaoEncomendaChange();
}

// This and the next two handlers change only the client-side ticks of the loaded rows. The test
// for an open query comes before the field lookup because the tab may not have been loaded yet.
void TF_ProgramacaoOrdemProducao::btnPELiberarExpedicaoMarcarTodosClick() {
    if (Q_PELiberarExpedicao->active())
        marcacao::selecionarTodos(*Q_PELiberarExpedicao, Q_PELiberarExpedicao->field(kSelecionado).index(), {});
}

void TF_ProgramacaoOrdemProducao::btnPELiberarExpedicaoDesmarcarTodosClick() {
    if (Q_PELiberarExpedicao->active())
        marcacao::desmarcarTodos(*Q_PELiberarExpedicao, Q_PELiberarExpedicao->field(kSelecionado).index(), {});
}

void TF_ProgramacaoOrdemProducao::btnPELiberarExpedicaoInverterMarcacaoClick() {
    if (Q_PELiberarExpedicao->active())
        marcacao::inverterSelecao(*Q_PELiberarExpedicao, Q_PELiberarExpedicao->field(kSelecionado).index(), {});
}

void TF_ProgramacaoOrdemProducao::abreDetalheEncomenda(const QVariant& sequencialPedido) {
    // A row without a customer order number has no detail to open, so the double click does
    // nothing.
    if (sequencialPedido.isNull()) return;
    TF_ProgramacaoOrdemProducaoDetalheEncomenda::Executa(sequencialPedido, this);
}

}  // namespace pp
