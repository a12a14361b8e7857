// The order form's "Beneficiamento Externo" tab: the outgoing notes that
// send material to the outside party (remittance) and the incoming notes
// that bring it back (return), each a grid of notes with the focused note's
// item lines below it, the add / delete / "Documento" commands, the return
// and cost types, and the lock of the party code once a note was sent. The
// checks and the storing of a link are in order/rules/beneficiamento_rules.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/update_sql.h"
#include "data/codigos.h"
#include "data/sequencias.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/comandos.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/exception_guard.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/beneficiamento_rules.h"
#include "order/rules/beneficiamento_sql.h"
#include "order/rules/ordem_form_rules.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

QString S(const char* sql) { return QString::fromUtf8(sql); }

// Null, blanks and "0" all count as no value, so a key field holding 0 is treated as not filled
// in. The zero test is on the exact text: "0" is empty, " 0 " and "00" are not.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty() || v.toString() == u"0"; }

void mostraRecusa(const beneficiamento::Recusa& r) {
    if (r.erro)
        Messages::error(r.texto, beneficiamento::tituloMensagens());
    else
        Messages::warning(r.texto);
}

// A note read again: its columns copied into the row being edited.
void copiaNota(Dataset& destino, const db::Result& nota) {
    // Only row 0 is read, so the query must have found the note. Columns that the row being edited
    // does not have are passed over.
    for (int c = 0; c < nota.columnCount(); ++c)
        if (Field* f = destino.findField(nota.columnName(c))) f->setValue(nota.value(0, c));
}

// Stores a link's pending change; on failure the change is dropped (the
// grid is read again) and the error reported.
template <typename Grava>
void gravaOuDesfaz(Dataset& d, Grava grava) {
    try {
        grava();
    } catch (...) {
        d.cancelUpdates();
        // Thrown on so that the caller stops too: in Q_RemessaAfterPost, for example, neither the
        // lock nor the item lines are touched after a failed store.
        throw;
    }
}

// A new link row: the order, its key from the sequence, the server's day
// and the database user.
void novaLigacao(Dataset& ligacao, Dataset& cabecalho, const char* chave, const char* sequencia) {
    ligacao.setValue(QStringLiteral("ID_TABELA_PCP"), cabecalho.value(QStringLiteral("ID_TABELA_PCP")));
    // The number is drawn when the row is started, not when it is stored, so a row given up
    // afterwards has already used one.
    ligacao.setValue(QString::fromLatin1(chave),
                     static_cast<long long>(ProximoSequencial(QString::fromLatin1(sequencia))));
    ligacao.setValue(QStringLiteral("DATA_CRIACAO"), DataHoraServidor().date());
    ligacao.setValue(QStringLiteral("USUARIO"), UsuarioBanco());
}

// Read-only is the default because the note columns are filled by code from the chosen document;
// only escolha opens a column to the user.
GridColumn coluna(const char* campo, const QString& titulo, int largura) {
    GridColumn c;
    c.field = QString::fromLatin1(campo);
    c.title = titulo;
    c.width = largura;
    c.readOnly = true;
    return c;
}

// A column with a fixed list of choices. pickValues holds the codes that go into the field and
// pickTexts the words shown for them; the two are matched by position, so they must always grow
// together.
template <typename E>
GridColumn escolha(const char* campo, const QString& titulo, int largura, std::initializer_list<E> valores) {
    GridColumn c = coluna(campo, titulo, largura);
    c.readOnly = false;
    c.postOnCheck = true;  // the choice is posted (and stored) at once
    for (E v : valores) {
        c.pickValues << data::codigo(v);
        c.pickTexts << data::texto(v);
    }
    return c;
}

}  // namespace

// ---------------------------------------------------------------- creation

void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaBeneficiamento() {
    // The order matters below: datasets and their events first, then the two groups, then the
    // columns and connections, which use the grids and buttons that criaGrupoBeneficiamento
    // creates.
    tb_BeneficiamentoEx = novaPagina("tb_BeneficiamentoEx", tr("Beneficiamento Externo"));
    namespace q = beneficiamento_sql;

    // A null statement is simply not set. The return's item lines get a modify statement alone,
    // since they belong to the note and only their cost type is edited here.
    auto atualizacao = [this](const char* nome, const char* insere, const char* modifica, const char* exclui) {
        auto* u = new UpdateSql(this);
        u->setObjectName(QString::fromLatin1(nome));
        if (insere) u->setInsertSql(S(insere));
        if (modifica) u->setModifySql(S(modifica));
        if (exclui) u->setDeleteSql(S(exclui));
        return u;
    };
    upd_Remessa = atualizacao("upd_Remessa", q::RemessaInsert, q::RemessaModify, q::RemessaDelete);
    upd_Retorno = atualizacao("upd_Retorno", q::RetornoInsert, q::RetornoModify, q::RetornoDelete);
    upd_RetornoItens = atualizacao("upd_RetornoItens", nullptr, q::RetornoItensModify, nullptr);
    Q_Remessa->setUpdateObject(upd_Remessa);
    Q_Remessa->setKeyFields(QStringLiteral("ID_TABELA_PCP_REM_BENEFI"));
    Q_Retorno->setUpdateObject(upd_Retorno);
    Q_Retorno->setKeyFields(QStringLiteral("ID_TABELA_PCP_RET_BENEFI"));
    Q_RetornoItens->setUpdateObject(upd_RetornoItens);
    Q_RetornoItens->setKeyFields(QStringLiteral("ID_ITEM_NOTA"));
    // No update object for these lines: they are for viewing, and nothing on this tab writes them.
    Q_RemessaItens->setReadOnly(true);
    Q_RemessaItens->setKeyFields(QStringLiteral("ID_ITEM_NOTA"));

    for (Dataset* itens : {Q_RemessaItens, Q_RetornoItens})
        itens->afterOpen += [](Dataset& d) {
            if (Field* f = d.findField(QStringLiteral("QUANTIDADE"))) f->setDisplayFormat(QStringLiteral(",0.00"));
        };
    Q_Remessa->afterOpen += [this](Dataset&) { Q_RemessaAfterOpen(); };
    // Raising EAbort before the insert means that no row is started and novaLigacao draws no
    // sequence number. A party code of 0 is refused like a missing one.
    Q_Remessa->beforeInsert += [this](Dataset&) {
        if (vazio(MainTable->value(QStringLiteral("CODIGO_ENTIDADE_TERC")))) {
            Messages::warning(beneficiamento::mensagemSemEntidade());
            throw EAbort();
        }
    };
    Q_Remessa->onNewRecord += [this](Dataset&) { Q_RemessaNewRecord(); };
    Q_Remessa->beforePost += [this](Dataset&) { Q_RemessaBeforePost(); };
    Q_Remessa->afterPost += [this](Dataset&) { Q_RemessaAfterPost(); };
    // Only the deletion is stored here; btnExcluiRemessaClick then opens the dataset again, which
    // refreshes the lines and the lock.
    Q_Remessa->afterDelete += [this](Dataset&) {
        gravaOuDesfaz(*Q_Remessa, [this] { beneficiamento::gravaRemessa(*Q_Remessa); });
    };
    Q_Retorno->afterOpen += [this](Dataset&) { Q_RetornoAfterOpen(); };
    Q_Retorno->onNewRecord += [this](Dataset&) { Q_RetornoNewRecord(); };
    Q_Retorno->beforePost += [this](Dataset&) { Q_RetornoBeforePost(); };
    Q_Retorno->afterPost += [this](Dataset&) { Q_RetornoAfterPost(); };
    // A deletion needs the same two steps as a post, storing the change and reading the item lines
    // again, so the handler is shared.
    Q_Retorno->afterDelete += [this](Dataset&) { Q_RetornoAfterPost(); };
    // A cost type picked in the grid is posted at once (postOnCheck), so it reaches the database
    // from here without a further command.
    Q_RetornoItens->afterPost += [this](Dataset&) {
        gravaOuDesfaz(*Q_RetornoItens, [this] { beneficiamento::gravaTipoCusto(*Q_RetornoItens); });
    };

    auto* layout = static_cast<QVBoxLayout*>(tb_BeneficiamentoEx->layout());
    layout->addWidget(criaGrupoBeneficiamento(tr("Remessa"), Q_Remessa, Q_RemessaItens, cxGridRemessa, cxGridRemessaDBTableView1,
                                              cxGridRemessaItens, cxGridRemessaItensDBTableView1, btnExpandeRemessa,
                                              btnDocumentoRemessa, btnIncluiRemessa, btnExcluiRemessa),
                      1);
    layout->addWidget(criaGrupoBeneficiamento(tr("Retorno"), Q_Retorno, Q_RetornoItens, cxGridRetorno, cxGridRetornoDBTableView1,
                                              cxGridRetornoItens, cxGridRetornoItensDBTableView1, btnExpandeRetorno,
                                              btnDocumentoRetorno, btnIncluiRetorno, btnExcluiRetorno),
                      1);
    // The names can be set only now, after both groups exist; before that these members point to
    // nothing usable.
    for (auto [w, nome] : std::initializer_list<std::pair<QObject*, const char*>>{
             {cxGridRemessa, "cxGridRemessa"}, {cxGridRemessaItens, "cxGridRemessaItens"},
             {cxGridRetorno, "cxGridRetorno"}, {cxGridRetornoItens, "cxGridRetornoItens"},
             {btnExpandeRemessa, "btnExpandeRemessa"}, {btnExpandeRetorno, "btnExpandeRetorno"},
             {btnDocumentoRemessa, "btnDocumentoRemessa"}, {btnDocumentoRetorno, "btnDocumentoRetorno"},
             {btnIncluiRemessa, "btnIncluiRemessa"}, {btnExcluiRemessa, "btnExcluiRemessa"},
             {btnIncluiRetorno, "btnIncluiRetorno"}, {btnExcluiRetorno, "btnExcluiRetorno"}})
        w->setObjectName(QString::fromLatin1(nome));

    // Both note grids share these columns and differ only in the document number, the party and
    // the dates. Columns appear in the order in which the lists are joined.
    const QList<GridColumn> inicio{coluna("CODIGO", tr("Mod."), 45), coluna("ESPECIE", tr("Esp."), 45),
                                   coluna("SERIE", tr("Série"), 45)};
    const QList<GridColumn> situacao{coluna("DESCRICAO_SITUACAO", tr("Situação"), 80),
                                     coluna("MODO", tr("Modo"), 120)};
    cxGridRemessaDBTableView1->setColumns(inicio + QList<GridColumn>{coluna("NOTA_SAIDA", tr("Documento"), 80)} +
                                          situacao +
                                          QList<GridColumn>{coluna("SEQUENCIAL_CATEGORIA_PEDIDO", tr("Categoria"), 65),
                                                            coluna("CODIGO_CLIENTE", tr("Destinatário"), 80),
                                                            coluna("RAZAO_SOCIAL", tr("Razão Social"), 200),
                                                            coluna("DATA_EMISSAO", tr("Emissão"), 80)});
    // The return type is the one column of this grid that the user fills in; the others come from
    // the note.
    cxGridRetornoDBTableView1->setColumns(
        inicio + QList<GridColumn>{coluna("NOTA_ENTRADA", tr("Documento"), 80)} + situacao +
        QList<GridColumn>{coluna("SEQUENCIAL_CATEGORIA_ENTRADA", tr("Categoria"), 65),
                          coluna("CODIGO_FORNECEDOR", tr("Remetente"), 80),
                          coluna("RAZAO_SOCIAL", tr("Razão Social"), 200), coluna("DATA_EMISSAO", tr("Emissão"), 80),
                          coluna("DATA_ENTRADA", tr("Entrada"), 80),
                          escolha("TIPO_RETORNO", tr("Tipo Retorno"), 100,
                                  {data::TipoRetorno::Aplicado, data::TipoRetorno::NaoAplicado})});
    const QList<GridColumn> itens{coluna("CODIGO_MATERIAL", tr("Cód. Material"), 80),
                                  coluna("NOME", tr("Descrição"), 240), coluna("QUANTIDADE", tr("Quantidade"), 90),
                                  coluna("UNIDADE_MEDIDA", tr("Und."), 45), coluna("CFOP", tr("CFOP"), 55)};
    cxGridRemessaItensDBTableView1->setColumns(itens);
    cxGridRetornoItensDBTableView1->setColumns(
        itens + QList<GridColumn>{escolha("TIPO_RETORNO_PRODUCAO_EXTERNA", tr("Tipo Custo"), 110,
                                          {data::TipoCusto::MateriaPrima, data::TipoCusto::Servico,
                                           data::TipoCusto::Insumos, data::TipoCusto::Embalagem})});
    for (DataGridView* g : {cxGridRemessa, cxGridRemessaItens, cxGridRetorno, cxGridRetornoItens}) g->applyColumns();

    // The item lines follow the focused note.
    auto segue = [this](Dataset* notas, Dataset* linhas, DataGridView* grade, QToolButton* expande, const char* campo) {
        // Captured by value because the signals arrive long after segue has returned. campo may be
        // kept as a bare pointer since the callers pass string literals.
        auto mostra = [=, this] { mostraItensNota(grade, notas, campo, expande->isChecked()); };
        connect(notas, &Dataset::currentRowChanged, this, mostra);
        connect(notas, &Dataset::resetDone, this, mostra);
        // Hidden rows are marked by row number in the view, so they have to be worked out again
        // whenever the lines are read again.
        connect(linhas, &Dataset::resetDone, this, mostra);
        connect(expande, &QToolButton::toggled, this, mostra);
        // A double click on a note only toggles the button; the button's own signal then shows or
        // hides the lines, so the two cannot disagree.
        connect(notas == Q_Remessa ? cxGridRemessa : cxGridRetorno, &QAbstractItemView::doubleClicked, expande,
                [expande] { expande->toggle(); });
    };
    segue(Q_Remessa, Q_RemessaItens, cxGridRemessaItens, btnExpandeRemessa, "SEQUENCIAL_NOTA_SAIDA");
    segue(Q_Retorno, Q_RetornoItens, cxGridRetornoItens, btnExpandeRetorno, "SEQUENCIAL_NOTA_ENTRADA");

    conectaComando(btnIncluiRemessa, this, [this] { btnIncluiRemessaClick(); });
    conectaComando(btnExcluiRemessa, this, [this] { btnExcluiRemessaClick(); });
    conectaComando(btnDocumentoRemessa, this, [this] { btnDocumentoRemessaClick(); });
    conectaComando(btnIncluiRetorno, this, [this] { btnIncluiRetornoClick(); });
    conectaComando(btnExcluiRetorno, this, [this] { btnExcluiRetornoClick(); });
    conectaComando(btnDocumentoRetorno, this, [this] { btnDocumentoRetornoClick(); });
    // The return grids are registered with the buttons because they hold editable choice columns.
    // The remittance grids are read-only throughout, and the two expand buttons change no data, so
    // they are left out.
    for (QWidget* w : std::initializer_list<QWidget*>{btnIncluiRemessa, btnExcluiRemessa, btnDocumentoRemessa,
                                                      btnIncluiRetorno, btnExcluiRetorno, btnDocumentoRetorno,
                                                      cxGridRetorno, cxGridRetornoItens})
        registraComando(w, ordem::CmdEdicao);
}

// Builds one half of the tab, for remittance or return alike. The widgets go back through the
// reference parameters into the form's members, so those may be used only after this call; the
// group owns the widgets.
QWidget* TF_ProgramacaoOrdemProducaoDetalhe::criaGrupoBeneficiamento(const QString& titulo, Dataset* dsNotas,
                                                                     Dataset* dsItens, DataGridView*& notas,
                                                                     DatasetModel*& modeloNotas, DataGridView*& itens,
                                                                     DatasetModel*& modeloItens, QToolButton*& expande,
                                                                     QToolButton*& documento, QPushButton*& inclui,
                                                                     QPushButton*& exclui) {
    auto* grupo = new QGroupBox(titulo, tb_BeneficiamentoEx);
    auto* h = new QHBoxLayout(grupo);
    auto* grades = new QVBoxLayout;
    notas = new DataGridView(grupo);
    modeloNotas = new DatasetModel(dsNotas, notas);
    notas->setDatasetModel(modeloNotas);
    itens = new DataGridView(grupo);
    modeloItens = new DatasetModel(dsItens, itens);
    itens->setDatasetModel(modeloItens);
    // Starts hidden to agree with the expand button, which starts unchecked.
    itens->setVisible(false);
    grades->addWidget(notas, 2);
    grades->addWidget(itens, 1);
    h->addLayout(grades, 1);
    auto* botoes = new QVBoxLayout;
    inclui = new QPushButton(tr("Inclui Item"), grupo);
    exclui = new QPushButton(tr("Exclui Item"), grupo);
    documento = new QToolButton(grupo);
    documento->setText(tr("Documento..."));
    documento->setToolTip(tr("Pesquisar o documento da linha"));
    expande = new QToolButton(grupo);
    expande->setText(tr("Itens da Nota"));
    expande->setCheckable(true);
    for (QWidget* w : std::initializer_list<QWidget*>{inclui, exclui, documento, expande}) {
        w->setMinimumWidth(100);
        botoes->addWidget(w);
    }
    botoes->addStretch(1);
    h->addLayout(botoes);
    return grupo;
}

// Filters the lines by hiding rows, not by a new query: the dataset holds the lines of all the
// order's notes. With note 501 focused and lines of 501, 501 and 502, rows 0 and 1 are shown and
// row 2 is hidden.
void TF_ProgramacaoOrdemProducaoDetalhe::mostraItensNota(DataGridView* itens, Dataset* notas, const char* campoNota,
                                                         bool expandido) {
    itens->setVisible(expandido);
    DatasetModel* m = itens->datasetModel();
    Dataset* linhas = m ? m->dataset() : nullptr;
    // While collapsed nothing is worked out; expanding fires the toggled signal and brings control
    // here again.
    if (!expandido || !linhas || !linhas->active()) return;
    const QString campo = QString::fromLatin1(campoNota);
    // With no note in the grid, or a new row whose document is not chosen yet, this is null and
    // every line is hidden.
    const QVariant nota = notas->active() && !notas->isEmpty() ? notas->value(campo) : QVariant();
    // r counts dataset records and view rows at once, so the grid must show the lines in the
    // dataset's own order.
    for (int r = 0; r < linhas->recordCount(); ++r)
        itens->setRowHidden(r, nota.isNull() || linhas->valueAt(r, campo) != nota);
}

// ---------------------------------------------------------------- opening

void TF_ProgramacaoOrdemProducaoDetalhe::abreBeneficiamento() {
    // Only the two note queries are opened here; the after-open handler of each opens its item
    // lines.
    const QList<QPair<QString, QVariant>> params{
        {QStringLiteral("id_tabela_pcp"), MainTable->value(QStringLiteral("ID_TABELA_PCP"))},
        {QStringLiteral("codigo_empresa"), MainTable->value(QStringLiteral("CODIGO_EMPRESA"))}};
    abreQuery(Q_Retorno, params);
    abreQuery(Q_Remessa, params);
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaAfterOpen() {
    // The order is taken from the parameter the notes were opened with, so lines and notes always
    // belong to the same order.
    abreQuery(Q_RemessaItens, {{QStringLiteral("id_tabela_pcp"), Q_Remessa->param(QStringLiteral("id_tabela_pcp"))}});
    // Unchecking hides the lines through the toggled signal; if the button was already unchecked,
    // Qt sends none.
    btnExpandeRemessa->setChecked(false);
    aplicaTravaEntidade();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoAfterOpen() {
    abreQuery(Q_RetornoItens, {{QStringLiteral("id_tabela_pcp"), Q_Retorno->param(QStringLiteral("id_tabela_pcp"))}});
    btnExpandeRetorno->setChecked(false);
}

void TF_ProgramacaoOrdemProducaoDetalhe::aplicaTravaEntidade() {
    // A dataset that is not open counts as zero notes.
    const bool trava = beneficiamento::entidadeTravada(Q_Remessa->active() ? Q_Remessa->recordCount() : 0);
    btnEntidadeTerceira->setEnabled(!trava);
    edtEntidadeTerceira->setReadOnly(trava);
    QPalette p = edtEntidadeTerceira->palette();
    // Both colours come from the form's palette and not from the edit's current one, so unlocking
    // brings back the normal background however often the lock has changed.
    p.setColor(QPalette::Base, trava ? palette().color(QPalette::Button) : palette().color(QPalette::Base));
    edtEntidadeTerceira->setPalette(p);
}

// ---------------------------------------------------------------- remittance

void TF_ProgramacaoOrdemProducaoDetalhe::postaPendenteBeneficiamento(Dataset* d, bool voltaEdicao) {
    // Does nothing when no row is being edited, so callers need not ask first. With voltaEdicao
    // the row is opened for editing again after the post, so that the user can go on where he was;
    // a refused post throws before that.
    if (!d->active() || !d->editing()) return;
    d->post();
    if (voltaEdicao) d->edit();
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnIncluiRemessaClick() {
    if (!podeAlterarCabecalho() || !Q_Remessa->active()) return;
    // The header is stored first because the new link takes its order, and the check for a party
    // its code, from MainTable.
    if (cabecalhoEditando()) GravaCabecalho();
    // A pending row refused by its checks ends the command (its message was shown).
    postaPendenteBeneficiamento(Q_Remessa, false);
    // The return row is posted as well but stays in edit, as this command moves on only in the
    // remittance grid.
    postaPendenteBeneficiamento(Q_Retorno, true);
    Q_Remessa->append();  // refused before a row is started when the header has no party
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaNewRecord() {
    novaLigacao(*Q_Remessa, *MainTable, "ID_TABELA_PCP_REM_BENEFI", data::sequencias::TabelaPcpRemBeneficiamento);
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnDocumentoRemessaClick() {
    if (!podeAlterarCabecalho() || !Q_Remessa->active()) return;
    // The search offers only notes of the header's party and company. Closing it without a choice
    // gives null, and the row stays as it was.
    const QVariant escolha = PesquisaGlobal5().Open(
        S(beneficiamento_sql::PesquisaNotasSaida),
        {{QStringLiteral("id_entidade"), MainTable->value(QStringLiteral("ID_ENTIDADE_TERCEIRA"))},
         {QStringLiteral("codigo_empresa"), MainTable->value(QStringLiteral("CODIGO_EMPRESA"))}},
        4, 1, 1, pgWordSearch);
    if (escolha.isNull()) return;
    // A row just appended is already in edit and must stay an insert; only an existing one is
    // switched to editing.
    if (!Q_Remessa->editing()) Q_Remessa->edit();
    Q_Remessa->setValue(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), escolha);
    copiaNota(*Q_Remessa, Q_Remessa->connection().exec(S(beneficiamento_sql::NotaSaida),
                                                        {{QStringLiteral("sequencial_nota_saida"), escolha}}));
    // Posted at once, as there is nothing left to fill in: this runs the check in
    // Q_RemessaBeforePost and then the storing in Q_RemessaAfterPost. Afterwards the row is opened
    // again, so another document can replace this one.
    Q_Remessa->post();
    Q_Remessa->edit();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaBeforePost() {
    Field& nota = Q_Remessa->field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    // The check is told whether the link is new and whether an existing one changed its note. A
    // new row gives true and false; changing note 501 to 502 gives false and true; posting an old
    // row with the same note gives false and false.
    const bool inserindo = Q_Remessa->state() == DatasetState::Insert;
    const beneficiamento::Recusa r = beneficiamento::verificaRemessa(
        Q_Remessa->connection(), Q_Remessa->value(QStringLiteral("ID_TABELA_PCP")), nota.value(), inserindo,
        !inserindo && nota.value() != nota.oldValue());
    if (!r.recusou()) return;
    mostraRecusa(r);
    // The message has been shown already; EAbort stops the post and whatever command asked for it.
    throw EAbort();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RemessaAfterPost() {
    // Storing comes first. Only when it succeeds does the new note count for the lock on the party
    // code and are its lines read.
    gravaOuDesfaz(*Q_Remessa, [this] { beneficiamento::gravaRemessa(*Q_Remessa); });
    aplicaTravaEntidade();
    abreQuery(Q_RemessaItens, {{QStringLiteral("id_tabela_pcp"), MainTable->value(QStringLiteral("ID_TABELA_PCP"))}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiRemessaClick() {
    if (!podeAlterarCabecalho() || !Q_Remessa->active() || Q_Remessa->isEmpty()) return;
    Q_Remessa->deleteRecord();  // stored at once (after-delete)
    // Opening again also reads the item lines anew, so those of the deleted note go. If it was the
    // last note, the lock is worked out with a count of 0.
    Q_Remessa->close();
    Q_Remessa->open();  // the lock rule runs on open
}

// ---------------------------------------------------------------- return

void TF_ProgramacaoOrdemProducaoDetalhe::btnIncluiRetornoClick() {
    if (!podeAlterarCabecalho() || !Q_Retorno->active()) return;
    if (cabecalhoEditando()) GravaCabecalho();
    // Posted before counting, so a remittance that fails its check ends the command here and is
    // not counted as sent.
    postaPendenteBeneficiamento(Q_Remessa, false);
    if (Q_Remessa->recordCount() == 0) {
        Messages::warning(beneficiamento::mensagemSemRemessa());
        return;
    }
    // Left out of edit, unlike in btnIncluiRemessaClick, because the next step starts a new row in
    // this same dataset.
    postaPendenteBeneficiamento(Q_Retorno, false);
    Q_Retorno->append();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoNewRecord() {
    novaLigacao(*Q_Retorno, *MainTable, "ID_TABELA_PCP_RET_BENEFI", data::sequencias::TabelaPcpRetBeneficiamento);
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnDocumentoRetornoClick() {
    if (!podeAlterarCabecalho() || !Q_Retorno->active()) return;
    postaPendenteBeneficiamento(Q_Remessa, true);
    // The sender searched for is the party of the focused remittance, not the one in the header:
    // material comes back from whoever received it. With several remittances the focused row
    // therefore decides which notes are offered.
    const QVariant entidade = Q_Remessa->isEmpty() ? QVariant() : Q_Remessa->value(QStringLiteral("ID_ENTIDADE_CLIENTE"));
    if (vazio(entidade)) {
        Messages::warning(beneficiamento::mensagemSemRemessa());
        return;
    }
    const QVariant escolha = PesquisaGlobal5().Open(
        S(beneficiamento_sql::PesquisaNotasEntrada),
        {{QStringLiteral("id_entidade"), entidade},
         {QStringLiteral("codigo_empresa"), MainTable->value(QStringLiteral("CODIGO_EMPRESA"))}},
        4, 1, 1, pgWordSearch);
    if (escolha.isNull()) return;
    if (!Q_Retorno->editing()) Q_Retorno->edit();
    Q_Retorno->setValue(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), escolha);
    // Not posted here: the return type is still to be chosen.
    copiaNota(*Q_Retorno, Q_Retorno->connection().exec(S(beneficiamento_sql::NotaEntrada),
                                                        {{QStringLiteral("sequencial_nota_entrada"), escolha}}));
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoBeforePost() {
    // Picking the return type in the grid posts the row (postOnCheck), so this check usually runs
    // right after that choice, with both the note and the type in the row.
    const beneficiamento::Recusa r = beneficiamento::verificaRetorno(
        Q_Retorno->value(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")), Q_Retorno->value(QStringLiteral("TIPO_RETORNO")));
    if (!r.recusou()) return;
    mostraRecusa(r);
    throw EAbort();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_RetornoAfterPost() {
    // Taken from the header, because after a deletion the current row of Q_Retorno is another one
    // or none at all.
    const QVariant ordem = MainTable->value(QStringLiteral("ID_TABELA_PCP"));
    gravaOuDesfaz(*Q_Retorno, [&] { beneficiamento::gravaRetorno(*Q_Retorno, ordem); });
    abreQuery(Q_RetornoItens, {{QStringLiteral("id_tabela_pcp"), ordem}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiRetornoClick() {
    if (!podeAlterarCabecalho() || !Q_Retorno->active() || Q_Retorno->isEmpty()) return;
    // No reopening as with the remittance: the lock on the party code depends on remittances
    // alone.
    Q_Retorno->deleteRecord();  // stored at once, then the item lines again
}

}  // namespace pp
