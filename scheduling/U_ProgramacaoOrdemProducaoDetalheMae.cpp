/*
 * Edits a mother production order and shows the orders linked to it with their materials,
 * leftovers, slaughter schedule, items and supplies. The header works on MainTable through
 * bindings made in FormShow, while six read-only lists run on queries of their own, filled by
 * abreLista from the values in MainTable. Linking or unlinking an order writes to the database in
 * its own transaction and then calls abreListas, which reloads the lists and locks or frees the
 * header. Family and date can change only while no order is linked, because both are used to pick
 * the orders offered for linking.
 */
#include "scheduling/U_ProgramacaoOrdemProducaoDetalheMae.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/messages.h"
#include "core/update_sql.h"
#include "data/codigos.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/data_bindings.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "order/rules/ordem_form_sql.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "platform/transaction.h"
#include "scheduling/rules/ordem_mae_sql.h"

namespace pp {

namespace {
// The SQL constants are read as UTF-8, so accented characters in them survive the conversion.
QString S(const char* sql) { return QString::fromUtf8(sql); }

// Makes an empty label that FormShow later binds to a field; the minimum width keeps its grid
// column from collapsing while there is no text.
QLabel* rotuloDados(QWidget* pai, const char* nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(90);
    return l;
}
}  // namespace

// Builds queries, header, tabs and handlers but opens nothing: MainTable is first used in
// FormShow, and the lists need its values as parameters.
TF_ProgramacaoOrdemProducaoDetalheMae::TF_ProgramacaoOrdemProducaoDetalheMae(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMae"));
    setWindowTitle(tr("Ordem de Produção Mãe"));
    resize(1000, 640);

    // ---- queries
    auto novo = [this](const char* nome, const char* sql) {
        auto* d = new Dataset(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setSql(S(sql));
        return d;
    };
    // The one list with a key and an update statement: btnExcluiOPClick edits its current row and
    // applies the change through Upd_OpRelacionadas. The other five queries are only read.
    Q_OpRelacionadas = novo("Q_OpRelacionadas", ordem_mae_sql::OpRelacionadas);
    Q_OpRelacionadas->setKeyFields(QStringLiteral("ID_TABELA_PCP"));
    Upd_OpRelacionadas = new UpdateSql(this);
    Upd_OpRelacionadas->setObjectName(QStringLiteral("Upd_OpRelacionadas"));
    Upd_OpRelacionadas->setModifySql(S(ordem_mae_sql::OpRelacionadasModify));
    Q_OpRelacionadas->setUpdateObject(Upd_OpRelacionadas);
    Q_MateriaPrima = novo("Q_MateriaPrima", ordem_mae_sql::MateriaPrima);
    // Runs the same SQL as Q_MateriaPrima; the SOBRA parameter set in abreLista is what tells the
    // two lists apart.
    Q_Sobras = novo("Q_Sobras", ordem_mae_sql::MateriaPrima);
    Q_EscalaAbate = novo("Q_EscalaAbate", ordem_form_sql::EscalaAbate);
    Q_ItensOP = novo("Q_ItensOP", ordem_mae_sql::ItensOP);
    Q_Insumos = novo("Q_Insumos", ordem_mae_sql::Insumos);
    // Display formats are set once the fields exist.
    const QList<QPair<Dataset*, QPair<QStringList, QString>>> formatos = {
        {Q_MateriaPrima, {{QStringLiteral("QUANTIDADE"), QStringLiteral("QTDE_CONSUMIDA")}, QStringLiteral(",0")}},
        {Q_Sobras, {{QStringLiteral("QUANTIDADE"), QStringLiteral("QTDE_CONSUMIDA")}, QStringLiteral(",0")}},
        {Q_ItensOP,
         {{QStringLiteral("TOTAL_ALOCADO"), QStringLiteral("SALDO_CONTRATO"), QStringLiteral("QUANTIDADE_PRODUZIR"),
           QStringLiteral("QUANTIDADE_PRODUZIDA")},
          QStringLiteral(",0.000")}},
        {Q_Insumos,
         {{QStringLiteral("CONSUMO_PREVISTO"), QStringLiteral("CONSUMO_TEORICO"), QStringLiteral("CONSUMO_REAL")},
          QStringLiteral(",0.00000")}}};
    for (const auto& [ds, f] : formatos) {
        // The hook runs long after this constructor has returned and its local list is gone, so it
        // has to capture copies of the names and the format, not references into the list.
        const QStringList campos = f.first;
        const QString formato = f.second;
        ds->afterOpen += [campos, formato](Dataset& d) {
            for (const QString& c : campos)
                if (Field* x = d.findField(c)) x->setDisplayFormat(formato);
        };
    }

    // ---- header
    auto* principal = new QVBoxLayout(Panel_Client);
    principal->setContentsMargins(6, 6, 6, 6);
    auto* cab = new QWidget(Panel_Client);
    auto* g = new QGridLayout(cab);
    g->setContentsMargins(0, 0, 0, 0);
    DBTextMae = rotuloDados(cab, "DBTextMae");
    DBTextCriacao = rotuloDados(cab, "DBTextCriacao");
    DBTextUsuario = rotuloDados(cab, "DBTextUsuario");
    DBTextUsuarioFechamento = rotuloDados(cab, "DBTextUsuarioFechamento");
    DBTextIdLinha = rotuloDados(cab, "DBTextIdLinha");
    DBTextLinha = rotuloDados(cab, "DBTextLinha");
    g->addWidget(new QLabel(tr("OP Mãe"), cab), 0, 0);
    g->addWidget(DBTextMae, 0, 1);
    g->addWidget(new QLabel(tr("Data Criação"), cab), 0, 2);
    g->addWidget(DBTextCriacao, 0, 3);
    g->addWidget(new QLabel(tr("Usuário Criação"), cab), 0, 4);
    g->addWidget(DBTextUsuario, 0, 5);
    g->addWidget(new QLabel(tr("Usuário Fechamento"), cab), 0, 6);
    g->addWidget(DBTextUsuarioFechamento, 0, 7);
    g->addWidget(new QLabel(tr("Linha"), cab), 1, 0);
    g->addWidget(DBTextIdLinha, 1, 1);
    g->addWidget(DBTextLinha, 1, 2, 1, 6);
    g->addWidget(new QLabel(tr("Família"), cab), 2, 0);
    lfFamilia = new LookupField(cab);
    DBEditFamilia = lfFamilia->edtCodigo;
    DBEditFamilia->setObjectName(QStringLiteral("DBEditFamilia"));
    DBEditFamilia->setMaximumWidth(80);
    b_familia = lfFamilia->btnPesquisa;
    b_familia->setObjectName(QStringLiteral("b_familia"));
    DBTextFamilia = lfFamilia->lblDescricao;
    DBTextFamilia->setObjectName(QStringLiteral("DBTextFamilia"));
    g->addWidget(lfFamilia, 2, 1, 1, 7);
    g->addWidget(new QLabel(tr("Programação"), cab), 3, 0);
    DBDateProgramacao = new QDateEdit(cab);
    DBDateProgramacao->setObjectName(QStringLiteral("DBDateProgramacao"));
    DBDateProgramacao->setCalendarPopup(true);
    DBDateProgramacao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    g->addWidget(DBDateProgramacao, 3, 1);
    g->addWidget(new QLabel(tr("Descrição"), cab), 4, 0);
    DBEditDescricao = new QLineEdit(cab);
    DBEditDescricao->setObjectName(QStringLiteral("DBEditDescricao"));
    g->addWidget(DBEditDescricao, 4, 1, 1, 7);
    principal->addWidget(cab);
    // The description is the input that travaCabecalho leaves enabled when it locks the family and
    // the date.
    FirstTabField = DBEditDescricao;

    // ---- tabs
    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    principal->addWidget(PageControl1, 1);
    // Adds an empty page without a layout; novaGrade or the block for the related orders gives it
    // one. The tab widget takes ownership of the page.
    auto aba = [this](const char* nome, const QString& legenda) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(w, legenda);
        return w;
    };
    TabOpRelacionadas = aba("TabOpRelacionadas", tr("OPs Relacionadas"));
    TabMateriaPrima = aba("TabMateriaPrima", tr("Matéria-Prima"));
    TabEscalaAbate = aba("TabEscalaAbate", tr("Escala de Abate"));
    TabSobras = aba("TabSobras", tr("Sobras"));
    TabItensOP = aba("TabItensOP", tr("Itens a Produzir"));
    TabInsumos = aba("TabInsumos", tr("Outros Insumos"));

    gridOpRelacionadas = novoModelo(Q_OpRelacionadas, {{"ID_TABELA_PCP", tr("OP")},
                                                       {"DESCRICAO", tr("Descrição")},
                                                       {"DATA_PROGRAMACAO", tr("Programação")},
                                                       {"DESCRICAO_FAMILIA", tr("Família")}});
    {
        // This page is laid out by hand because it needs the two buttons above its grid, which
        // novaGrade has no place for.
        auto* l = new QVBoxLayout(TabOpRelacionadas);
        auto* botoes = new QHBoxLayout;
        btnAddOP = new QToolButton(TabOpRelacionadas);
        btnAddOP->setObjectName(QStringLiteral("btnAddOP"));
        btnAddOP->setText(tr("Inclui Item"));
        btnExcluiOP = new QToolButton(TabOpRelacionadas);
        btnExcluiOP->setObjectName(QStringLiteral("btnExcluiOP"));
        btnExcluiOP->setText(tr("Exclui Item"));
        botoes->addWidget(btnAddOP);
        botoes->addWidget(btnExcluiOP);
        botoes->addStretch(1);
        l->addLayout(botoes);
        auto* grade = new DataGridView(TabOpRelacionadas);
        grade->setObjectName(QStringLiteral("cxGridOpRelacionadas"));
        grade->setDatasetModel(gridOpRelacionadas);
        l->addWidget(grade, 1);
    }
    // One column list serves raw material and leftovers, as both come from the same SQL. FormShow
    // finds PROCESSO by its field name, so renaming it here means changing it there too.
    const QList<QPair<const char*, QString>> colunasMateria = {{"PROCESSO", tr("Processo")},
                                                               {"CODIGO_PRODUTO", tr("Produto")},
                                                               {"DESCRICAO_PRODUTO", tr("Descrição")},
                                                               {"CODIGO_UNIDADE_MEDIDA", tr("Un.")},
                                                               {"IGNORA_PESAGEM_CONFERENCIA", tr("Ignora Pesagem")},
                                                               {"IGNORA_LEITURA_ETIQUETA", tr("Ignora Etiqueta")},
                                                               {"NUMERO_LOTE", tr("Lote")},
                                                               {"PROCEDENCIA", tr("Procedência")},
                                                               {"DATA_ABATE", tr("Data Abate")},
                                                               {"PLACA", tr("Placa")},
                                                               {"OBSERVACAO", tr("Observação")},
                                                               {"ID_RECEPCAO_PRODUTO", tr("Recepção")},
                                                               {"FORNECEDOR", tr("Fornecedor")},
                                                               {"PECUARISTA", tr("Pecuarista")},
                                                               {"QUANTIDADE", tr("Quantidade")},
                                                               {"QTDE_CONSUMIDA", tr("Qtde Consumida")}};
    gridMateriaPrima = novoModelo(Q_MateriaPrima, colunasMateria);
    novaGrade(TabMateriaPrima, gridMateriaPrima);
    gridSobras = novoModelo(Q_Sobras, colunasMateria);
    novaGrade(TabSobras, gridSobras);
    gridEscalaAbate = novoModelo(Q_EscalaAbate, {{"SEQUENCIA", tr("Seq.")},
                                                 {"NUMERO_LOTE", tr("Lote")},
                                                 {"CURRAIS", tr("Currais")},
                                                 {"PECUARISTA", tr("Pecuarista")},
                                                 {"NOTA_ENTRADA", tr("Nota")},
                                                 {"ESPECIES", tr("Espécies")},
                                                 {"QUANTIDADE_CABECAS", tr("Cabeças")},
                                                 {"RASTREADO", tr("Rastreado")},
                                                 {"DESTINO", tr("Destino")},
                                                 {"PREVISAO_INICIO", tr("Previsão Início")}});
    novaGrade(TabEscalaAbate, gridEscalaAbate);
    gridItensOP = novoModelo(Q_ItensOP, {{"PROCESSO", tr("Processo")},
                                         {"CODIGO_PRODUTO", tr("Produto")},
                                         {"DESCRICAO_PRODUTO", tr("Descrição")},
                                         {"UNIDADE_MEDIDA", tr("Un.")},
                                         {"ID_ORDEM_VENDA", tr("Ordem Venda")},
                                         {"SIF", tr("SIF")},
                                         {"TURNO1", tr("1o.")},
                                         {"TURNO2", tr("2o.")},
                                         {"TURNO3", tr("3o.")},
                                         {"TURNO4", tr("4o.")},
                                         {"TOTAL_ALOCADO", tr("Alocado")},
                                         {"SALDO_CONTRATO", tr("Saldo Contrato")},
                                         {"QUANTIDADE_PRODUZIR", tr("A Produzir")},
                                         {"QUANTIDADE_PRODUZIDA", tr("Produzido")}});
    novaGrade(TabItensOP, gridItensOP);
    gridInsumos = novoModelo(Q_Insumos, {{"PROCESSO", tr("Processo")},
                                         {"CODIGO_PRODUTO", tr("Produto")},
                                         {"DESCRICAO_PRODUTO", tr("Descrição Produto")},
                                         {"CODIGO_MATERIAL", tr("Material")},
                                         {"DESCRICAO_MATERIAL", tr("Descrição")},
                                         {"CODIGO_UNIDADE_MEDIDA", tr("Un.")},
                                         {"ESPECIE", tr("Espécie")},
                                         {"DESCARTAR", tr("Descartar")},
                                         {"REQUISICAO", tr("Requisição")},
                                         {"CONSUMO_PREVISTO", tr("Consumo Previsto")},
                                         {"CONSUMO_TEORICO", tr("Consumo Teórico")},
                                         {"CONSUMO_REAL", tr("Consumo Real")}});
    novaGrade(TabInsumos, gridInsumos);

    // Leaving the field and picking from the search end in the same handler, since b_familiaClick
    // runs this exit action after writing the chosen code.
    setOnExit(DBEditFamilia, [this](QWidget*) { DBEditFamiliaExit(); });
    lfFamilia->setAcaoPesquisa([this] { b_familiaClick(); });
    // Both handlers can throw, for instance EAbort when the date is missing, and an exception must
    // not travel through Qt's signal dispatch; hence the guard.
    connect(btnAddOP, &QToolButton::clicked, this, guard([this] { btnAddOPClick(); }));
    connect(btnExcluiOP, &QToolButton::clicked, this, guard([this] { btnExcluiOPClick(); }));
}

TF_ProgramacaoOrdemProducaoDetalheMae::~TF_ProgramacaoOrdemProducaoDetalheMae() = default;

// Columns appear in the order of the list, each 100 wide. The model is read-only, so the related
// orders change through the buttons and not by typing in the grid.
DatasetModel* TF_ProgramacaoOrdemProducaoDetalheMae::novoModelo(Dataset* ds,
                                                                const QList<QPair<const char*, QString>>& colunas) {
    auto* m = new DatasetModel(ds, this);
    for (const auto& [campo, titulo] : colunas) m->addColumn(QString::fromLatin1(campo), titulo, 100);
    m->setReadOnly(true);
    return m;
}

// The page must not have a layout yet, because a Qt widget accepts just one; the grid fills the
// whole page.
DataGridView* TF_ProgramacaoOrdemProducaoDetalheMae::novaGrade(QWidget* aba, DatasetModel* modelo) {
    auto* l = new QVBoxLayout(aba);
    auto* grade = new DataGridView(aba);
    grade->setDatasetModel(modelo);
    l->addWidget(grade);
    return grade;
}

// Gives an empty string while there is no open MainTable, so callers need no check of their own
// before comparing the type.
QString TF_ProgramacaoOrdemProducaoDetalheMae::tipoProcesso() const {
    return MainTable && MainTable->active() ? MainTable->value(QStringLiteral("TIPO_PROCESSO")).toString() : QString();
}

// Only the value 1 counts as yes. A null converts to 0 and therefore means no, as does a missing
// or closed MainTable.
bool TF_ProgramacaoOrdemProducaoDetalheMae::porProcesso() const {
    return MainTable && MainTable->active() &&
           MainTable->value(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).toLongLong() == 1;
}

// Runs at each showing: binds the header if MainTable is new, lets the base class do its part,
// adapts tabs and columns to the order's process, then loads the lists. MainTable must be assigned
// and open before this for the header and lists to have values.
void TF_ProgramacaoOrdemProducaoDetalheMae::FormShow() {
    // Bindings are rebuilt only when MainTable is another dataset. The old set is deleted first,
    // so that two sets never drive the same controls.
    if (MainTable && (!bindings_ || bindings_->dataset() != MainTable)) {
        delete bindings_;
        bindings_ = new DataBindings(MainTable, this);
        bindings_->bind(DBTextMae, QStringLiteral("ID_TABELA_PCP_MAE"));
        bindings_->bind(DBTextCriacao, QStringLiteral("DATA_CRIACAO"));
        bindings_->bind(DBTextUsuario, QStringLiteral("USUARIO_CRIACAO"));
        bindings_->bind(DBTextUsuarioFechamento, QStringLiteral("USUARIO_FECHAMENTO"));
        bindings_->bind(DBTextIdLinha, QStringLiteral("ID_LINHA_PRODUCAO"));
        bindings_->bind(DBTextLinha, QStringLiteral("DESCRICAO_LINHA"));
        bindings_->bind(DBEditFamilia, QStringLiteral("CODIGO_FAMILIA"));
        bindings_->bind(DBTextFamilia, QStringLiteral("DESCRICAO_FAMILIA"));
        bindings_->bind(DBDateProgramacao, QStringLiteral("DATA_PROGRAMACAO"));
        bindings_->bind(DBEditDescricao, QStringLiteral("DESCRICAO"));
    }
    // Needed even when the bindings are kept, since the same dataset may by now stand on another
    // order.
    if (bindings_) bindings_->refresh();
    TF_DetailGrid5::FormShow();
    // Offal lines read the slaughter schedule instead of the raw material.
    const bool miudos = data::ehCodigo(tipoProcesso(), data::TipoProcesso::Miudos);
    // Exactly one of these two tabs shows: for type Miudos the slaughter schedule, for other types
    // the raw material. Both queries are still opened by abreListas, whichever tab is hidden.
    PageControl1->setTabVisible(PageControl1->indexOf(TabMateriaPrima), !miudos);
    PageControl1->setTabVisible(PageControl1->indexOf(TabEscalaAbate), miudos);
    // These three grids are fed by the queries that receive POR_PROCESSO, so the column appears
    // only when that parameter is 1. The supplies grid keeps its PROCESSO column in both cases.
    for (DatasetModel* m : {gridMateriaPrima, gridSobras, gridItensOP})
        m->setColumnVisible(m->columnOf(QStringLiteral("PROCESSO")), porProcesso());
    PageControl1->setCurrentWidget(TabOpRelacionadas);
    abreListas();
}

// Closes one list, sets its parameters from the current MainTable row and opens it again. The
// dataset passed in decides which parameters are set, so a new query needs its own case here if
// its parameters differ.
void TF_ProgramacaoOrdemProducaoDetalheMae::abreLista(Dataset* ds) {
    ds->close();
    const QVariant mae =
        MainTable && MainTable->active() ? MainTable->value(QStringLiteral("ID_TABELA_PCP_MAE")) : QVariant();
    if (ds == Q_EscalaAbate) {
        const QDateTime data =
            MainTable ? MainTable->value(QStringLiteral("DATA_PROGRAMACAO")).toDateTime() : QDateTime();
        // Only the day is passed: a programming date of 10 March 14:30 asks for 10 March. Without
        // a valid date the parameter is null.
        ds->setParam(QStringLiteral("DATA_ABATE"), data.isValid() ? QVariant(data.date()) : QVariant());
        ds->setParam(QStringLiteral("CODIGO_EMPRESA"),
                     MainTable ? MainTable->value(QStringLiteral("CODIGO_EMPRESA")) : QVariant());
        ds->setParam(QStringLiteral("ID_FAMILIA"),
                     MainTable ? MainTable->value(QStringLiteral("ID_FAMILIA")) : QVariant());
    } else {
        ds->setParam(QStringLiteral("ID_TABELA_PCP_MAE"), mae);
        // Leftovers ask with SOBRA = 1 and raw material with 0; without this line the shared SQL
        // could not tell which of the two lists is wanted.
        if (ds == Q_MateriaPrima || ds == Q_Sobras) ds->setParam(QStringLiteral("SOBRA"), ds == Q_Sobras ? 1 : 0);
        // Leaves Q_MateriaPrima, Q_Sobras and Q_ItensOP, the same three whose PROCESSO column
        // FormShow switches on or off.
        if (ds != Q_OpRelacionadas && ds != Q_Insumos)
            ds->setParam(QStringLiteral("POR_PROCESSO"), porProcesso() ? 1 : 0);
    }
    ds->open();
}

// The related orders come first because travaCabecalho reads from that list whether any order is
// linked. The other lists do not depend on one another, so their order is free.
void TF_ProgramacaoOrdemProducaoDetalheMae::abreListas() {
    abreLista(Q_OpRelacionadas);
    travaCabecalho();
    for (Dataset* ds : {Q_MateriaPrima, Q_EscalaAbate, Q_Sobras, Q_ItensOP, Q_Insumos}) abreLista(ds);
}

// Keeps the rule that family and date stay as they were when the linked orders were chosen: one
// row in Q_OpRelacionadas is enough to lock them, and removing the last one frees them. A closed
// list counts as having no orders.
void TF_ProgramacaoOrdemProducaoDetalheMae::travaCabecalho() {
    const bool livre = !Q_OpRelacionadas->active() || Q_OpRelacionadas->isEmpty();
    DBEditFamilia->setEnabled(livre);
    b_familia->setEnabled(livre);
    DBDateProgramacao->setEnabled(livre);
    // The colour tells whether the family can still change.
    QPalette p = DBEditFamilia->palette();
    p.setColor(QPalette::Base, livre ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
    DBEditFamilia->setPalette(p);
}

// Turns the typed family code into ID_FAMILIA and the description. The code itself is already in
// the row through the binding; what this handler keeps in step are the two fields that go with it.
void TF_ProgramacaoOrdemProducaoDetalheMae::DBEditFamiliaExit() {
    if (!MainTable || !MainTable->active()) return;
    Field& codigo = MainTable->field(QStringLiteral("CODIGO_FAMILIA"));
    // Enters edit mode only when something has to change. Otherwise just passing through the field
    // would leave the row in edit mode, and btnAddOPClick would save it for nothing.
    auto limpa = [this] {
        if (!MainTable->editing()) MainTable->edit();
        MainTable->setValue(QStringLiteral("DESCRICAO_FAMILIA"), QVariant());
        MainTable->setValue(QStringLiteral("ID_FAMILIA"), QVariant());
    };
    // An emptied code also drops the family's ID and description; if the ID is null already, the
    // row is left alone.
    if (codigo.isNull()) {
        if (!MainTable->field(QStringLiteral("ID_FAMILIA")).isNull()) limpa();
        return;
    }
    const QString tipo = tipoProcesso();
    // The process type goes along only for Desossa and Miudos; for other types the parameter is
    // null. b_familiaClick applies the same test, so the search and the typed code follow one rule
    // and must be changed together.
    const bool porTipo =
        data::ehCodigo(tipo, data::TipoProcesso::Desossa) || data::ehCodigo(tipo, data::TipoProcesso::Miudos);
    const db::Result r = MainTable->connection().exec(
        S(ordem_mae_sql::FamiliaPorCodigo), {{QStringLiteral("CODIGO_FAMILIA"), codigo.value()},
                                             {QStringLiteral("TIPO_PROCESSO"), porTipo ? QVariant(tipo) : QVariant()}});
    if (r.rowCount() == 0) {
        // Clearing comes before the message, so the row does not keep the ID of the previous
        // family beside a code that does not exist.
        limpa();
        abortaCampo(tr("Atenção! Família de rendimento não cadastrada no Sistema!"), QString(), MsgIcon::Warning,
                    DBEditFamilia);
    }
    // Same family as before, for instance ID 7 stored and ID 7 found: nothing to write, and the
    // row does not enter edit mode.
    if (MainTable->value(QStringLiteral("ID_FAMILIA")) == r.value(0, QStringLiteral("id_familia"))) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->setValue(QStringLiteral("DESCRICAO_FAMILIA"), r.value(0, QStringLiteral("descricao")));
    MainTable->setValue(QStringLiteral("ID_FAMILIA"), r.value(0, QStringLiteral("id_familia")));
}

// Offers the families to choose from and feeds the choice back as if it had been typed. The test
// on the edit repeats the lock set by travaCabecalho, so a family with linked orders cannot be
// changed by way of the search.
void TF_ProgramacaoOrdemProducaoDetalheMae::b_familiaClick() {
    if (!DBEditFamilia->isEnabled() || !MainTable || !MainTable->active()) return;
    const QString tipo = tipoProcesso();
    const bool porTipo =
        data::ehCodigo(tipo, data::TipoProcesso::Desossa) || data::ehCodigo(tipo, data::TipoProcesso::Miudos);
    const QVariant escolha = PesquisaGlobal5().Open(
        S(ordem_mae_sql::PesquisaFamilias), {{QStringLiteral("TIPO_PROCESSO"), porTipo ? QVariant(tipo) : QVariant()}},
        1, 2, 1, pgWordSearch);
    if (escolha.isNull()) return;
    // Only the code is written here; the exit handler then looks it up and fills in ID and
    // description, so both ways of entry share one path. A cancelled search has returned before
    // this.
    escreveNoCampo(DBEditFamilia, escolha.toString());
    executaSaida(DBEditFamilia);
}

// Links one existing order to this mother: checks the header, saves it if needed, lets the user
// pick an order, then writes the link and reloads the lists.
void TF_ProgramacaoOrdemProducaoDetalheMae::btnAddOPClick() {
    if (!MainTable || !MainTable->active()) return;
    // A tool button does not take the focus on a mouse click, so a family code just typed may not
    // have been through its exit handler yet. Run later, the checks below would see the old
    // ID_FAMILIA.
    ExecutaOnExit();
    // Date and family are both search criteria for the orders offered below, so neither may be
    // null. The message has already told the user why, and EAbort only ends the action.
    if (MainTable->field(QStringLiteral("DATA_PROGRAMACAO")).isNull()) {
        Messages::information(tr("É necessário informar a data de programação!"));
        throw EAbort();
    }
    if (MainTable->field(QStringLiteral("ID_FAMILIA")).isNull()) {
        Messages::information(tr("É necessário informar a Família!"));
        throw EAbort();
    }
    // A new (or changed) mother is stored first: the link needs it.
    if (MainTable->editing()) Grava();

    // Read after the save, so these are the stored values. The same four go to the search and to
    // the link statement; the date is passed without its time.
    const db::Params valores{
        {QStringLiteral("DATA_PROGRAMACAO"), MainTable->value(QStringLiteral("DATA_PROGRAMACAO")).toDateTime().date()},
        {QStringLiteral("ID_FAMILIA"), MainTable->value(QStringLiteral("ID_FAMILIA"))},
        {QStringLiteral("CODIGO_EMPRESA"), MainTable->value(QStringLiteral("CODIGO_EMPRESA"))},
        {QStringLiteral("ID_LINHA_PRODUCAO"), MainTable->value(QStringLiteral("ID_LINHA_PRODUCAO"))}};
    const QVariant escolha =
        PesquisaGlobal5().Open(S(ordem_mae_sql::PesquisaOrdensSemMae), valores, 1, 2, 1, pgWordSearch);
    // Nothing chosen means no link, but a mother saved just above stays saved.
    if (escolha.isNull()) return;
    // Starts as a copy of the search values and adds the two keys, mother and chosen order;
    // valores itself stays unchanged.
    db::Params vinculo = valores;
    vinculo.set(QStringLiteral("ID_TABELA_PCP_MAE"), MainTable->value(QStringLiteral("ID_TABELA_PCP_MAE")));
    vinculo.set(QStringLiteral("ID_TABELA_PCP"), escolha);
    {
        // The inner block ends the transaction before the lists are reopened. If the statement
        // throws, commit is not reached and the lists keep their previous content.
        db::TransactionScope scope(MainTable->connection());
        MainTable->connection().exec(S(ordem_mae_sql::VinculaOrdem), vinculo);
        scope.commit();
    }
    // Brings the new order into the first list and, as that list now has a row, locks family and
    // date.
    abreListas();
}

// Takes the selected order out of this mother after a confirmation. The order is not deleted: only
// its ID_TABELA_PCP_MAE is set to null.
void TF_ProgramacaoOrdemProducaoDetalheMae::btnExcluiOPClick() {
    if (!Q_OpRelacionadas->active() || Q_OpRelacionadas->isEmpty()) return;
    if (Messages::question(tr("Deseja excluir o registro selecionado?"), MsgButtons::YesNo) != MsgResult::Yes) return;
    // The error is kept until the transaction scope has closed, so that the pending change is
    // cancelled and the error passed on with no transaction of this method still open.
    std::exception_ptr falha;
    {
        db::TransactionScope scope(Q_OpRelacionadas->connection());
        try {
            Q_OpRelacionadas->edit();
            Q_OpRelacionadas->setValue(QStringLiteral("ID_TABELA_PCP_MAE"), QVariant());
            Q_OpRelacionadas->post();
            // Post only keeps the change in the dataset; this call sends it to the database, and
            // it must come before the commit to be part of the transaction.
            Q_OpRelacionadas->applyUpdates();
            scope.commit();
        } catch (...) {
            falha = std::current_exception();
        }
    }
    if (falha) {
        // Drops the pending null, so the grid again shows the order as linked, which is what the
        // database still holds.
        Q_OpRelacionadas->cancelUpdates();
        std::rethrow_exception(falha);
    }
    // The pending change is marked as done only after the database commit has succeeded; done
    // earlier, a failed commit would leave nothing to cancel.
    Q_OpRelacionadas->commitUpdates();
    // With one linked order removed out of one, the list comes back empty and travaCabecalho opens
    // family and date for editing again.
    abreListas();
}

}  // namespace pp
