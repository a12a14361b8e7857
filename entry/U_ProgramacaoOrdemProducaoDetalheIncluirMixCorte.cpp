/*
 * Lets the user set a lot, an origin and a slaughter date once and type quantities for a list of
 * cut mixes, then hands them all to the order form's mix list. FormShow loads both client-side
 * lists for the order in Cabecalho; the caller must set Cabecalho, MixCorteOrdem and Lote
 * beforehand, or the handlers that need them return early or find nothing. The exit handlers turn
 * a typed code into a description and, for the lot, into the ID_PARAMETRO_LOTE that the OK button
 * checks. The search buttons write the choice into the field and run the same exit handler, so
 * picked and typed codes follow one path.
 */
#include "entry/U_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/field.h"
#include "core/update_sql.h"
#include "data/tabelas.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/data_bindings.h"
#include "framework/data_grid_view.h"
#include "framework/dataset_model.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "order/rules/lote_ordem_rules.h"
#include "order/rules/mix_corte_rules.h"
#include "order/rules/mix_corte_sql.h"
#include "platform/db_error.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

// The SQL texts are read as UTF-8, so accented characters in them survive the conversion.
QString S(const char* sql) { return QString::fromUtf8(sql); }

// The cells the user types in.
const QColor kAmareloClaro(255, 255, 225);

// 1-based columns and operators of the shared search.
constexpr int kColunaDescricao = 2;
// The origin search opens on column 1 with this operator, the lot search on the description with
// the next one. The numbers belong to the shared search, so they cannot be renumbered here.
constexpr int kOperadorIniciado = 1;
constexpr int kOperadorContendo = 3;

// Both lookups of the dialog are built here with the same width and options, so they stay aligned
// in the grid.
LookupField* campoPesquisa(QWidget* pai, const char* edit, const char* botao, const char* texto) {
    return LookupField::cria(pai, edit, botao, texto, 260, true, 9);
}

}  // namespace

// A free function, so the order form can give its own list the same columns. The model must have
// no columns yet: 0 and 1 below are fixed positions and would otherwise lock the wrong ones.
void configuraGradeMixCorte(DatasetModel* m) {
    // A free function has no tr() of its own. The context text must stay equal to the qualified
    // class name, or the column titles lose their translations.
    auto tr = [](const char* texto) {
        return QCoreApplication::translate("pp::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte", texto);
    };
    m->addColumn(QStringLiteral("ID_MIX_CORTE"), tr("Código"), 70);
    m->addColumn(QStringLiteral("DESCRICAO_MIX_CORTE"), tr("Descrição"), 300);
    const int programado = m->addColumn(QStringLiteral("QUANTIDADE_PROGRAMADA"), tr("Programado"), 110);
    m->setColumnReadOnly(0, true);
    m->setColumnReadOnly(1, true);
    // The index is captured by value because the style function runs long after this function has
    // returned. With an empty model it is 2.
    m->setCellStyle([programado](const CellContext& c, CellStyle& s) {
        if (c.column == programado) s.background = kAmareloClaro;
    });
}

TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte(QWidget* parent)
    : TFilter5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheIncluirMixCorte"));
    setWindowTitle(tr("Itens da Ordem de Produção - Mix Corte"));

    // Both lists are edited on the client only: the update object has no
    // statement and is never applied.
    semGravacao_ = new UpdateSql(this);
    auto novo = [this](const char* nome, const char* sql) {
        auto* d = new Dataset(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setSql(S(sql));
        d->setUpdateObject(semGravacao_);
        return d;
    };
    Q_MixCorte = novo("Q_MixCorte", mix_corte_sql::MixCorteCabecalho);
    Q_MixCorteItens = novo("Q_MixCorteItens", mix_corte_sql::MixCorteItens);
    Q_MixCorteItens->setKeyFields(QStringLiteral("ID_MIX_CORTE"));
    // FormShow closes and reopens the list at every showing, so the format is set after each
    // opening and not once here.
    Q_MixCorteItens->afterOpen += [](Dataset& d) {
        if (Field* f = d.findField(QStringLiteral("QUANTIDADE_PROGRAMADA"))) f->setDisplayFormat(QStringLiteral(",0.000"));
    };

    auto* grade = new QGridLayout(Panel_Client);
    int linha = 0;
    lfLote = campoPesquisa(Panel_Client, "edtLote", "b_lote", "DBText1");
    // The members are shortcuts to widgets inside the LookupField. They have to be filled before
    // the exit handlers and bindings further on use them.
    edtLote = lfLote->edtCodigo, b_lote = lfLote->btnPesquisa, DBText1 = lfLote->lblDescricao;
    grade->addWidget(new QLabel(tr("Lote"), Panel_Client), linha, 0);
    // Only the second widget of a pair advances linha, which keeps the label and its field on one
    // row: lot 0, origin 1, date 2.
    grade->addWidget(lfLote, linha++, 1);
    lfProcedencia = campoPesquisa(Panel_Client, "DBEdit2", "b_procedencia", "DBText2");
    DBEdit2 = lfProcedencia->edtCodigo, b_procedencia = lfProcedencia->btnPesquisa,
    DBText2 = lfProcedencia->lblDescricao;
    grade->addWidget(new QLabel(tr("Procedência"), Panel_Client), linha, 0);
    grade->addWidget(lfProcedencia, linha++, 1);
    AdrockDBDateTimeEdit4 = new QDateEdit(Panel_Client);
    AdrockDBDateTimeEdit4->setObjectName(QStringLiteral("AdrockDBDateTimeEdit4"));
    AdrockDBDateTimeEdit4->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // QDateEdit shows this text in place of its minimum date, which is how the field can look
    // empty.
    AdrockDBDateTimeEdit4->setSpecialValueText(QStringLiteral(" "));
    AdrockDBDateTimeEdit4->setMaximumWidth(120);
    grade->addWidget(new QLabel(tr("Data  Abate"), Panel_Client), linha, 0);
    grade->addWidget(AdrockDBDateTimeEdit4, linha++, 1, Qt::AlignLeft);

    gbMixCorte = new QGroupBox(tr("Mix Corte"), Panel_Client);
    gbMixCorte->setObjectName(QStringLiteral("gbMixCorte"));
    auto* v = new QVBoxLayout(gbMixCorte);
    cxGridMixCorte = new DataGridView(gbMixCorte);
    cxGridMixCorte->setObjectName(QStringLiteral("cxGridMixCorte"));
    cxGridMixCorteDBTableView1 = new DatasetModel(Q_MixCorteItens, cxGridMixCorte);
    configuraGradeMixCorte(cxGridMixCorteDBTableView1);
    cxGridMixCorte->setDatasetModel(cxGridMixCorteDBTableView1);
    v->addWidget(cxGridMixCorte);
    grade->addWidget(gbMixCorte, linha++, 0, 1, 2);
    // The group went into row 3 and linha is now 4, so linha - 1 gives the group the spare height
    // and the grid grows with the window.
    grade->setRowStretch(linha - 1, 1);

    setOnExit(edtLote, [this](QWidget*) { edtLoteExit(); });
    setOnExit(DBEdit2, [this](QWidget*) { DBEdit2Exit(); });
    lfLote->setAcaoPesquisa([this] { b_loteClick(); });
    lfProcedencia->setAcaoPesquisa([this] { b_procedenciaClick(); });
    resize(560, 420);
}

TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::~TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte() = default;

// Without a header the result is a null variant, and FormShow then opens both lists with a null
// order id.
QVariant TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::ordem() const {
    return Cabecalho ? Cabecalho->value(QStringLiteral("ID_TABELA_PCP")) : QVariant();
}

QString TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::codigoOperacao() const {
    return lote_ordem::operacaoLote(Cabecalho ? Cabecalho->value(QStringLiteral("OPERACAO")).toString() : QString());
}

// Runs its body once: Q_MixCorte is the same object for the life of the dialog, so later showings
// only need the refresh that FormShow does. A second set of bindings would serve the same widgets
// twice.
void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::vincula() {
    if (bindings_) return;
    bindings_ = new DataBindings(Q_MixCorte, this);
    bindings_->bind(edtLote, QStringLiteral("NUMERO_LOTE"));
    bindings_->bind(DBText1, QStringLiteral("DESCRICAO_LOTE"));
    bindings_->bind(DBEdit2, QStringLiteral("ID_PROCEDENCIA"));
    bindings_->bind(DBText2, QStringLiteral("DESCRICAO_PROCEDENCIA"));
    bindings_->bind(AdrockDBDateTimeEdit4, QStringLiteral("DATA_ABATE"));
}

// The exit handlers call this before setValue, so a row that has been posted or left goes back
// into editing.
void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::emEdicao() {
    if (!Q_MixCorte->editing()) Q_MixCorte->edit();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::FormShow() {
    for (Dataset* d : {Q_MixCorte, Q_MixCorteItens}) {
        d->close();
        d->setParam(QStringLiteral("ID_TABELA_PCP"), ordem());
        d->open();
    }
    // With no row at all a blank one is started.
    Q_MixCorte->edit();
    vincula();
    bindings_->refresh();
    edtLote->setFocus();
}

// ---------------------------------------------------------------- lot

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_loteClick() {
    if (!Cabecalho || !Q_MixCorte->active()) return;
    if (isVisible()) edtLote->setFocus();
    const QVariant escolha =
        PesquisaGlobal5().Open(S(lote_ordem::PesquisaLotes),
                               lote_ordem::parametrosPesquisa(Cabecalho->value(QStringLiteral("CODIGO_EMPRESA")),
                                                              codigoOperacao(), false),
                               1, kColunaDescricao, kOperadorContendo, pgWordSearch);
    if (escolha.isNull()) return;
    // The exit handler reads NUMERO_LOTE from the dataset and not from the widget, so the chosen
    // number must be written before it runs. A cancelled search has already returned and changes
    // nothing.
    escreveNoCampo(edtLote, escolha.toString());
    executaSaida(edtLote);
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::edtLoteExit() {
    if (!Cabecalho || !Q_MixCorte->active()) return;
    emEdicao();
    const QVariant numero = Q_MixCorte->value(QStringLiteral("NUMERO_LOTE"));
    // Clearing the lot must clear ID_PARAMETRO_LOTE too. The OK button passes that id to its
    // check, not the number, so a leftover id would stand for the previous lot.
    if (mix_corte::loteVazio(numero)) {
        Q_MixCorte->setValue(QStringLiteral("DESCRICAO_LOTE"), QVariant());
        Q_MixCorte->setValue(QStringLiteral("ID_PARAMETRO_LOTE"), QVariant());
        return;
    }
    // The order form's lot query: a lot of the header's company and
    // operation that is not a leftover lot.
    bool achou = false;
    // Lote belongs to the order form and is reused here, so afterwards it stays open on the lot
    // looked up last. If the caller gave none, the lot counts as not found.
    if (Lote) {
        Lote->close();
        Lote->params() = lote_ordem::parametrosLote(Cabecalho->value(QStringLiteral("CODIGO_EMPRESA")), numero,
                                                    codigoOperacao(), 0);
        Lote->open();
        achou = !Lote->isEmpty();
    }
    if (!achou) {
        Q_MixCorte->setValue(QStringLiteral("DESCRICAO_LOTE"), QVariant());
        Q_MixCorte->setValue(QStringLiteral("ID_PARAMETRO_LOTE"), QVariant());
        Q_MixCorte->setValue(QStringLiteral("NUMERO_LOTE"), QVariant());
        // The three values are cleared first because this call must not come back: the lines below
        // read Lote, which may be null or empty at this point.
        abortaCampo(lote_ordem::mensagemLoteNaoCadastrado(), QString(), MsgIcon::Warning,
                    isVisible() ? edtLote : nullptr);
    }
    Q_MixCorte->setValue(QStringLiteral("DESCRICAO_LOTE"), Lote->value(QStringLiteral("DESCRICAO")));
    Q_MixCorte->setValue(QStringLiteral("ID_PARAMETRO_LOTE"), Lote->value(QStringLiteral("ID_PARAMETRO_LOTE")));
}

// ---------------------------------------------------------------- origin

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_procedenciaClick() {
    if (!Q_MixCorte->active()) return;
    if (isVisible()) DBEdit2->setFocus();
    const QVariant escolha =
        PesquisaGlobal5().Open(S(mix_corte_sql::PesquisaProcedencias), 1, 1, kOperadorIniciado, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(DBEdit2, escolha.toString());
    executaSaida(DBEdit2);
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::DBEdit2Exit() {
    if (!Q_MixCorte->active()) return;
    emEdicao();
    // An unknown origin only shows no description: the database refuses it
    // when the mix row is written.
    const QVariant codigo = Q_MixCorte->value(QStringLiteral("ID_PROCEDENCIA"));
    // A null code skips the lookup and simply clears the description.
    const QVariant descricao =
        codigo.isNull() ? QVariant()
                        : BuscaValor(QString::fromLatin1(data::tabelas::Procedencia), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("ID_PROCEDENCIA"), codigo);
    Q_MixCorte->setValue(QStringLiteral("DESCRICAO_PROCEDENCIA"), descricao);
}

// ---------------------------------------------------------------- OK

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::SpeedButton2Click() {
    // The typed lot and origin are written and checked first.
    retiraFoco(this);
    if (!MixCorteOrdem || !Q_MixCorte->active()) return;
    mix_corte::Cabecalho cabecalho;
    cabecalho.idParametroLote = Q_MixCorte->value(QStringLiteral("ID_PARAMETRO_LOTE"));
    cabecalho.idProcedencia = Q_MixCorte->value(QStringLiteral("ID_PROCEDENCIA"));
    cabecalho.dataAbate = Q_MixCorte->value(QStringLiteral("DATA_ABATE"));
    // The two refusal cases have no break; they rely on abortaCampo leaving the method. The focus
    // target is null while the dialog is hidden.
    switch (mix_corte::verificaCabecalho(cabecalho)) {
        case mix_corte::Recusa::Lote:
            abortaCampo(mix_corte::mensagemInformeLote(), QString(), MsgIcon::Warning, isVisible() ? edtLote : nullptr);
        case mix_corte::Recusa::Procedencia:
            abortaCampo(mix_corte::mensagemInformeProcedencia(), QString(), MsgIcon::Warning,
                        isVisible() ? DBEdit2 : nullptr);
        case mix_corte::Recusa::Nenhuma:
            break;
    }
    // The row still being edited is posted before the rows are read, so the last typed quantity is
    // included. This comes after the header check, so a refusal leaves that row in editing.
    if (Q_MixCorteItens->editing()) Q_MixCorteItens->post();
    QList<mix_corte::LinhaMix> lista;
    // Rows go over in list order, including those without a quantity: three mixes with one
    // quantity typed still give three entries.
    for (int r = 0; r < Q_MixCorteItens->recordCount(); ++r)
        lista.append({Q_MixCorteItens->valueAt(r, QStringLiteral("ID_MIX_CORTE")),
                      Q_MixCorteItens->valueAt(r, QStringLiteral("QUANTIDADE_PROGRAMADA"))});
    // A failure comes back inside the result instead of as an exception, which allows the dialog
    // to be closed before the error is raised again.
    const mix_corte::Resultado r = mix_corte::gravaMixes(*MixCorteOrdem, cabecalho, lista);
    if (r.falha) {
        // What was written before stays; the dialog closes and the error
        // reaches the user.
        reject();
        std::rethrow_exception(r.falha);
    }
    // Reached only when the header passed and no write failed, so the base class's OK handling
    // must stay last.
    TFilter5::SpeedButton2Click();
}

}  // namespace pp
