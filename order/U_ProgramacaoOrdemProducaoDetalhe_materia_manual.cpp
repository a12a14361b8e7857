// The order form's manual deboning weighings (group "Matéria-Prima" of the
// raw material tab): the weighings grid, add and delete through the manual
// raw material dialog, and the rules of a weighing row. The rules themselves
// are in order/rules/materia_prima_manual_rules.
#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/update_sql.h"
#include "data/sequencias.h"
#include "entry/U_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/materia_prima_manual_rules.h"
#include "order/rules/materia_prima_manual_sql.h"
#include "order/rules/ordem_form_rules.h"
#include "platform/db_error.h"
#include "session/U_NORDA.h"

namespace pp {

// Builds the weighings group and wires its events. The queries Q_MateriaPrimaManual and
// Q_MateriaPrima and the tab with its layout must already exist. Q_MateriaPrima must not open
// until this method has finished, because the afterOpen handler hooked here uses widgets that are
// created further down.
void TF_ProgramacaoOrdemProducaoDetalhe::criaMateriaPrimaManual() {
    Upd_MateriaPrimaManual = new UpdateSql(this);
    Upd_MateriaPrimaManual->setObjectName(QStringLiteral("Upd_MateriaPrimaManual"));
    Upd_MateriaPrimaManual->setInsertSql(QString::fromUtf8(materia_prima_manual_sql::MateriaPrimaManualInsert));
    Upd_MateriaPrimaManual->setModifySql(QString::fromUtf8(materia_prima_manual_sql::MateriaPrimaManualModify));
    Upd_MateriaPrimaManual->setDeleteSql(QString::fromUtf8(materia_prima_manual_sql::MateriaPrimaManualDelete));
    Q_MateriaPrimaManual->setUpdateObject(Upd_MateriaPrimaManual);
    // The key is the id that Q_MateriaPrimaManualAfterInsert puts in the row as soon as it is
    // inserted.
    Q_MateriaPrimaManual->setKeyFields(QStringLiteral("ID_PESAGEM_DESOSSA"));
    // The formats are set again at every open. findField is tested for null, so a result without
    // one of these columns still opens.
    Q_MateriaPrimaManual->afterOpen += [](Dataset& d) {
        if (Field* f = d.findField(QStringLiteral("PESO"))) f->setDisplayFormat(QStringLiteral(",0.000"));
        if (Field* f = d.findField(QStringLiteral("NUMERO"))) f->setDisplayFormat(QStringLiteral("0000"));
    };
    // The row rules hang on the dataset and not on the buttons, so they also run when the dialog
    // inserts or posts.
    Q_MateriaPrimaManual->afterInsert += [this](Dataset&) { Q_MateriaPrimaManualAfterInsert(); };
    Q_MateriaPrimaManual->beforePost += [this](Dataset&) { Q_MateriaPrimaManualBeforePost(); };
    // The weighings follow the raw material rows.
    Q_MateriaPrima->afterOpen += [this](Dataset&) {
        // isVisibleTo looks at explicit hiding below the form and not at the form itself, so the
        // weighings can load before the form is on screen. When the group is hidden, the query is
        // not opened from here.
        if (gbMateriaPrimaManual->isVisibleTo(this)) guarded([this] { abreMateriaPrimaManual(); });
    };

    gbMateriaPrimaManual = new QGroupBox(tr("Matéria-Prima"), TabMateriaPrima);
    gbMateriaPrimaManual->setObjectName(QStringLiteral("gbMateriaPrimaManual"));
    auto* v = new QVBoxLayout(gbMateriaPrimaManual);
    auto* botoes = new QHBoxLayout;
    btnAdicionaMateriaPrimaManual = new QPushButton(tr("Adiciona"), gbMateriaPrimaManual);
    btnAdicionaMateriaPrimaManual->setObjectName(QStringLiteral("btnAdicionaMateriaPrimaManual"));
    btnExcluiMateriaPrimaManual = new QPushButton(tr("Exclui"), gbMateriaPrimaManual);
    btnExcluiMateriaPrimaManual->setObjectName(QStringLiteral("btnExcluiMateriaPrimaManual"));
    botoes->addWidget(btnAdicionaMateriaPrimaManual);
    botoes->addWidget(btnExcluiMateriaPrimaManual);
    botoes->addStretch(1);
    v->addLayout(botoes);
    cxGridMateriaPrimaManual = new DataGridView(gbMateriaPrimaManual);
    cxGridMateriaPrimaManual->setObjectName(QStringLiteral("cxGridMateriaPrimaManual"));
    cxGridMateriaPrimaManualDBTableView1 = new DatasetModel(Q_MateriaPrimaManual, cxGridMateriaPrimaManual);
    DatasetModel* m = cxGridMateriaPrimaManualDBTableView1;
    m->addColumn(QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 70);
    m->addColumn(QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), 220);
    m->addColumn(QStringLiteral("NUMERO_LOTE"), tr("Lote"), 60);
    m->addColumn(QStringLiteral("DESCRICAO_LOTE"), tr("Descrição Lote"), 160);
    m->addColumn(QStringLiteral("NUMERO"), tr("Número"), 70);
    m->addColumn(QStringLiteral("PESO"), tr("Peso"), 90);
    m->addColumn(QStringLiteral("DATA_MOVIMENTO"), tr("Data"), 130);
    m->addColumn(QStringLiteral("USUARIO"), tr("Usuário"), 100);
    m->addColumn(QStringLiteral("QTDE_TOTAL_PESADAS"), tr("Pesadas"), 70);
    // The grid only shows the rows; adding, changing and deleting go through F_MateriaPrimaManual.
    m->setReadOnly(true);
    cxGridMateriaPrimaManual->setDatasetModel(m);
    v->addWidget(cxGridMateriaPrimaManual);
    // The group goes to the end of the tab's layout, so the order in which the creation methods
    // run decides what stands above it.
    TabMateriaPrima->layout()->addWidget(gbMateriaPrimaManual);

    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMateriaPrimaManual"));
    QAction* adiciona = popup->addAction(tr("Adiciona"));
    QAction* exclui = popup->addAction(tr("Exclui"));
    cxGridMateriaPrimaManual->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cxGridMateriaPrimaManual, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& p) {
        // The requested point is in viewport coordinates, so the viewport maps it; mapping from
        // the grid would shift the menu by its headers.
        popup->popup(cxGridMateriaPrimaManual->viewport()->mapToGlobal(p));
    });
    // The menu actions are not enabled and disabled with the buttons. The click methods test the
    // button themselves, so both ways in obey the same state.
    connect(adiciona, &QAction::triggered, this, guard([this] { btnAdicionaMateriaPrimaManualClick(); }));
    connect(exclui, &QAction::triggered, this, guard([this] { btnExcluiMateriaPrimaManualClick(); }));
    connect(btnAdicionaMateriaPrimaManual, &QPushButton::clicked, this,
            guard([this] { btnAdicionaMateriaPrimaManualClick(); }));
    connect(btnExcluiMateriaPrimaManual, &QPushButton::clicked, this,
            guard([this] { btnExcluiMateriaPrimaManualClick(); }));
    // A weighing's weight is changed by opening it (double click).
    connect(cxGridMateriaPrimaManual, &QAbstractItemView::doubleClicked, this, guard([this] {
                // Changing a weighing depends on the state of the add button, as there is no
                // change button. On an empty grid there is no current row to open.
                if (!btnAdicionaMateriaPrimaManual->isEnabled() || Q_MateriaPrimaManual->isEmpty()) return;
                F_MateriaPrimaManual->Cabecalho = MainTable;
                F_MateriaPrimaManual->AlteraRegistro(*Q_MateriaPrimaManual);
            }));
    registraComando(btnAdicionaMateriaPrimaManual, ordem::CmdEdicao);
    registraComando(btnExcluiMateriaPrimaManual, ordem::CmdEdicao);

    F_MateriaPrimaManual = new TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(this);
    // Set once here, unlike Cabecalho, which is handed over again before each use of the dialog.
    F_MateriaPrimaManual->MateriaPrima = Q_MateriaPrima;
}

// Loads the weighings of the current order. Without an open header there is no order to filter by,
// so the call does nothing.
void TF_ProgramacaoOrdemProducaoDetalhe::abreMateriaPrimaManual() {
    if (!MainTable || !MainTable->active()) return;
    abreQuery(Q_MateriaPrimaManual, {{QStringLiteral("ID_TABELA_PCP"), ordemAtual()}});
}

// Saves a header still being edited, refuses a closed order, then lets the dialog insert into
// Q_MateriaPrimaManual, which fires the afterInsert and beforePost rules below.
void TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaMateriaPrimaManualClick() {
    if (!btnAdicionaMateriaPrimaManual->isEnabled() || !btnAdicionaMateriaPrimaManual->isVisibleTo(this)) return;
    if (cabecalhoEditando()) GravaCabecalho();
    // Tested after the header was saved, so a closing date that came with that save counts too.
    // Any date blocks the action; EAbort ends it once the message has been shown.
    if (!MainTable->field(QStringLiteral("DATA_FECHAMENTO")).isNull()) {
        Messages::warning(materia_prima_manual::mensagemOrdemComProducaoEncerrada());
        throw EAbort();
    }
    aplicaEstado();
    F_MateriaPrimaManual->Cabecalho = MainTable;
    F_MateriaPrimaManual->NovoRegistro(*Q_MateriaPrimaManual);
    // The reopening also brings the weighings up to date, through the afterOpen handler set in
    // criaMateriaPrimaManual. That is why abreMateriaPrimaManual is not called here.
    abreQuery(Q_MateriaPrima, {{QStringLiteral("ID_TABELA_PCP"), ordemAtual()}, {QStringLiteral("SOBRA"), 0}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiMateriaPrimaManualClick() {
    if (!btnExcluiMateriaPrimaManual->isEnabled() || !btnExcluiMateriaPrimaManual->isVisibleTo(this)) return;
    if (cabecalhoEditando()) GravaCabecalho();
    if (!MainTable->field(QStringLiteral("DATA_FECHAMENTO")).isNull()) {
        Messages::warning(materia_prima_manual::mensagemOrdemComProducaoEncerrada());
        throw EAbort();
    }
    // Tested after the closing date, so a closed order gives its message even when it has no
    // weighings.
    if (!Q_MateriaPrimaManual->active() || Q_MateriaPrimaManual->isEmpty()) return;
    aplicaEstado();
    F_MateriaPrimaManual->Cabecalho = MainTable;
    F_MateriaPrimaManual->ExcluiRegistro(*Q_MateriaPrimaManual, true, MsgResult::No);
    // Only the weighings are read again here; the raw material rows stay as loaded.
    abreMateriaPrimaManual();
}

// Fills a new weighing, then tries to repeat the lot and product of the previous one so that a
// series of pieces needs less typing.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaManualAfterInsert() {
    Dataset& d = *Q_MateriaPrimaManual;
    d.setValue(QStringLiteral("ID_PESAGEM_DESOSSA"),
               static_cast<long long>(ProximoSequencial(QString::fromLatin1(data::sequencias::PesagemDesossa))));
    d.setValue(QStringLiteral("USUARIO"), UsuarioBanco());
    // Taken when the row is created, not when it is saved.
    d.setValue(QStringLiteral("DATA_MOVIMENTO"), DataHoraServidor());
    d.setValue(QStringLiteral("FORMA_ENTRADA"), QStringLiteral("M"));
    d.setValue(QStringLiteral("ID_TABELA_PCP"), ordemAtual());
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual* f = F_MateriaPrimaManual;
    // Set here as well because the exit handlers called below belong to the dialog and may run
    // before anything else has given it the header.
    f->Cabecalho = MainTable;
    f->desabilitaEdicao();
    // The lot and product of the previous piece, checked again.
    auto repete = [&](const QVariant& anterior, const char* campo, auto saida) {
        // With no previous value, as for a first weighing, the field is left for the user.
        if (anterior.isNull()) return;
        // The value goes into the row first, then the dialog's exit handler checks it as if it had
        // been typed. Only EAbort is caught, so another exception still leaves the insert.
        d.setValue(QString::fromLatin1(campo), anterior);
        try {
            (f->*saida)(nullptr);
        } catch (const EAbort&) {
            // refused with its message: the user gives another
        }
    };
    // Each call catches its own refusal, so a refused lot does not stop the product from being
    // tried.
    repete(f->vLoteAnterior, "NUMERO_LOTE", &TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtLoteExit);
    repete(f->vProdutoAnterior, "CODIGO_PRODUTO", &TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtProdutoExit);
}

// Gathers the row and header values, lets verificaPesagem decide, and either stops the post with
// EAbort or completes a new row with the ids that were found.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_MateriaPrimaManualBeforePost() {
    Dataset& d = *Q_MateriaPrimaManual;
    materia_prima_manual::Pesagem p;
    p.ordem = ordemAtual();
    p.inserindo = d.state() == DatasetState::Insert;
    p.codigoProduto = d.value(QStringLiteral("CODIGO_PRODUTO"));
    p.numeroLote = d.value(QStringLiteral("NUMERO_LOTE"));
    p.codigoEmpresa = MainTable->value(QStringLiteral("CODIGO_EMPRESA"));
    // Without this setting the family stays at its default in p and is not taken from the header.
    if (F_MateriaPrimaManual->utiliza_rendimento == 1) p.idFamilia = MainTable->value(QStringLiteral("ID_FAMILIA"));
    const materia_prima_manual::Gravacao g = materia_prima_manual::verificaPesagem(d.connection(), p);
    if (g.recusado()) {
        Messages::error(g.recusa);
        // The focus moves only while the dialog is on screen. A refusal that names PESO goes to
        // the weight; any other goes to the product.
        if (F_MateriaPrimaManual->isVisible()) {
            QWidget* w = g.campo == QLatin1String("PESO") ? static_cast<QWidget*>(F_MateriaPrimaManual->edtPeso)
                                                          : F_MateriaPrimaManual->edtProduto;
            w->setFocus();
        }
        throw EAbort();
    }
    // Only a new row takes these ids; a changed weighing keeps those it was saved with.
    if (p.inserindo) {
        d.setValue(QStringLiteral("ID_ORDEM_PRODUCAO"), g.idOrdemProducao);
        d.setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), g.sequencialProduto);
        d.setValue(QStringLiteral("ID_PARAMETRO_LOTE"), g.idParametroLote);
    }
}

}  // namespace pp
