/*
 * Takes in weighings one after another: the operator gives a lot and a product, types the weight
 * and presses Enter, which saves the row and starts the next. The values live in MainTable and the
 * controls are bound to it, so the exit handlers read the typed code from the dataset and write
 * descriptions and the number back there. Cabecalho, set from outside, supplies the order, company
 * and family for the lookups. FormShow has to run first, because it binds the controls and reads
 * the setting that familia() depends on.
 */
#include "entry/U_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "core/dataset.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/data_bindings.h"
#include "framework/exception_guard.h"
#include "framework/field_exit.h"
#include "framework/lookup_field.h"
#include "order/rules/materia_prima_manual_rules.h"
#include "order/rules/materia_prima_manual_sql.h"
#include "platform/connection.h"
#include "session/U_NORDA.h"

namespace pp {

namespace {

QString S(const char* sql) { return QString::fromUtf8(sql); }

LookupField* campoPesquisa(QWidget* pai, const char* edit, const char* botao, const char* texto) {
    return LookupField::cria(pai, edit, botao, texto, 260);
}

// A code made only of spaces counts as blank, just like an empty or null field.
bool vazio(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

// Builds the controls without data; binding waits for vincula(), since MainTable need not be set
// yet. Leaving a code field and pressing its search button have separate handlers, but both lead
// to the same check of the code.
TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(
    QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual"));
    setWindowTitle(tr("Matéria-Prima"));
    auto* form = new QFormLayout(Panel_Client);
    txtOrdemProducao = new QLabel(Panel_Client);
    txtOrdemProducao->setObjectName(QStringLiteral("txtOrdemProducao"));
    form->addRow(tr("OP"), txtOrdemProducao);
    lfLote = campoPesquisa(Panel_Client, "edtLote", "btnLote", "txtLote");
    // These pointers are shortcuts to the lookup field's own parts, so they must not be deleted
    // separately.
    edtLote = lfLote->edtCodigo, btnLote = lfLote->btnPesquisa, txtLote = lfLote->lblDescricao;
    form->addRow(tr("Lote"), lfLote);
    lfProduto = campoPesquisa(Panel_Client, "edtProduto", "btnProduto", "txtProduto");
    edtProduto = lfProduto->edtCodigo, btnProduto = lfProduto->btnPesquisa, txtProduto = lfProduto->lblDescricao;
    form->addRow(tr("Produto"), lfProduto);
    edtNumero = new QLineEdit(Panel_Client);
    edtNumero->setObjectName(QStringLiteral("edtNumero"));
    edtNumero->setReadOnly(true);
    // Without focus the number is passed over by Tab, so the cursor goes from the product straight
    // to the weight.
    edtNumero->setFocusPolicy(Qt::NoFocus);
    edtNumero->setMaximumWidth(90);
    form->addRow(tr("Número(Sequencia)"), edtNumero);
    edtPeso = new QLineEdit(Panel_Client);
    edtPeso->setObjectName(QStringLiteral("edtPeso"));
    edtPeso->setMaximumWidth(120);
    form->addRow(tr("Peso"), edtPeso);

    setOnExit(edtLote, [this](QWidget* w) { edtLoteExit(w); });
    setOnExit(edtProduto, [this](QWidget* w) { edtProdutoExit(w); });
    lfLote->setAcaoPesquisa([this] { btnLoteClick(); });
    lfProduto->setAcaoPesquisa([this] { btnProdutoClick(); });
}

TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::~TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual() = default;

// Key of the order in the header. Without a header it gives 0, so callers need no null check of
// their own.
long long TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::ordem() const {
    return Cabecalho ? Cabecalho->value(QStringLiteral("ID_TABELA_PCP")).toLongLong() : 0;
}

// Gives the lookups their family value, or a null variant when the setting is not 1 or there is no
// header. utiliza_rendimento starts at 0, so until FormShow has read the setting this is null even
// if the header has a family.
QVariant TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::familia() const {
    if (utiliza_rendimento != 1 || !Cabecalho) return QVariant();
    return Cabecalho->value(QStringLiteral("ID_FAMILIA"));
}

// Showing the form again with the same dataset keeps the existing bindings; another dataset drops
// them first, so no control stays tied to the old one. With no MainTable, bindings_ ends up null,
// which is why FormShow tests it before refreshing.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::vincula() {
    if (bindings_ && bindings_->dataset() == MainTable) return;
    delete bindings_;
    bindings_ = nullptr;
    if (!MainTable) return;
    bindings_ = new DataBindings(MainTable, this);
    bindings_->bind(edtLote, QStringLiteral("NUMERO_LOTE"));
    bindings_->bind(txtLote, QStringLiteral("DESCRICAO_LOTE"));
    bindings_->bind(edtProduto, QStringLiteral("CODIGO_PRODUTO"));
    bindings_->bind(txtProduto, QStringLiteral("DESCRICAO_PRODUTO"));
    bindings_->bind(edtNumero, QStringLiteral("NUMERO"));
    bindings_->bind(edtPeso, QStringLiteral("PESO"));
    bindings_->bind(txtOrdemProducao, QStringLiteral("ID_TABELA_PCP"));
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::FormShow() {
    vincula();
    if (bindings_) bindings_->refresh();
    // A row that already has a product starts at the weight; otherwise entry starts at the lot.
    const bool temProduto = MainTable && !vazio(MainTable->value(QStringLiteral("CODIGO_PRODUTO")).toString());
    FirstTabField = temProduto ? edtPeso : edtLote;
    TF_DetailGrid5::FormShow();
    // A null setting becomes 0 through coalesce, which leaves families out of the lookups. It is
    // read on every show, so a changed setting counts from the next opening.
    utiliza_rendimento = static_cast<int>(LeConfiguracao(QStringLiteral("coalesce(utiliza_rendimento, 0)")).toLongLong());
    desabilitaEdicao();
}

// Applies the state MainTable has at the time of the call; it does not follow later state changes
// by itself.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::desabilitaEdicao() {
    const bool novo = MainTable && MainTable->state() == DatasetState::Insert;
    for (LookupField* c : {lfLote, lfProduto}) {
        c->edtCodigo->setReadOnly(!novo);
        c->btnPesquisa->setEnabled(novo);
        QPalette p = c->edtCodigo->palette();
        // Both colours come from the form's palette, not the edit's: the edit's Base may already
        // have been replaced by the button colour, and the normal one could not be recovered from
        // it.
        p.setColor(QPalette::Base, novo ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
        c->edtCodigo->setPalette(p);
    }
    edtNumero->setReadOnly(true);
}

// After a choice the field's exit is run by hand, so a picked lot is checked like a typed one.
// Closing the search without a choice leaves the row as it was.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnLoteClick() {
    if (!MainTable || MainTable->state() != DatasetState::Insert || !Cabecalho) return;
    if (isVisible() && edtLote->isEnabled()) edtLote->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(
        S(materia_prima_manual_sql::PesquisaLotes),
        {{QStringLiteral("CODIGO_EMPRESA"), Cabecalho->value(QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("ID_FAMILIA"), familia()}},
        1, 2, 1, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtLote, escolha.toString());
    executaSaida(edtLote);
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtLoteExit(QWidget*) {
    // An existing weighing keeps its lot and product.
    if (!MainTable || MainTable->state() != DatasetState::Insert || !Cabecalho) return;
    const QVariant lote = MainTable->value(QStringLiteral("NUMERO_LOTE"));
    // A blank lot raises no message here, so the user can leave the field; only the description is
    // cleared. FormKeyPress tests for the lot again before it starts a save.
    if (vazio(lote.toString())) {
        MainTable->setValue(QStringLiteral("DESCRICAO_LOTE"), QVariant());
        return;
    }
    const materia_prima_manual::Lote l = materia_prima_manual::verificaLote(
        MainTable->connection(), lote, Cabecalho->value(QStringLiteral("CODIGO_EMPRESA")), familia(),
        Cabecalho->value(QStringLiteral("DESCRICAO_FAMILIA")).toString());
    if (l.recusado()) {
        // The description is cleared before the message appears, so a refused lot does not stand
        // beside the text of an earlier one.
        MainTable->setValue(QStringLiteral("DESCRICAO_LOTE"), QVariant());
        abortaCampo(l.recusa, QString(), l.icone, isVisible() ? edtLote : nullptr);
    }
    vLoteAnterior = lote;
    MainTable->setValue(QStringLiteral("DESCRICAO_LOTE"), l.descricao);
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnProdutoClick() {
    if (!MainTable || MainTable->state() != DatasetState::Insert || !Cabecalho) return;
    if (isVisible() && edtProduto->isEnabled()) edtProduto->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(S(materia_prima_manual_sql::PesquisaProdutos),
                                                    {{QStringLiteral("ID_TABELA_PCP"), ordem()},
                                                     {QStringLiteral("ID_FAMILIA"), familia()}},
                                                    1, 2, 3, pgWordSearch);
    if (!escolha.isNull()) escreveNoCampo(edtProduto, escolha.toString());
    // The product is read also when the search was closed without a choice.
    leProduto();
}

// Keeps a blank or "0" code away from the check, so closing the search on a row with no product
// yet brings up no error.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::leProduto() {
    const QString codigo = MainTable->value(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return;
    edtProdutoExit(nullptr);
}

// Looks for the order's raw material row that matches the product, then fills the description and
// the next number and moves on to the weight. The sender is not used, which lets leProduto pass
// null.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtProdutoExit(QWidget*) {
    if (!MainTable || MainTable->state() != DatasetState::Insert) return;
    const QVariant codigo = MainTable->value(QStringLiteral("CODIGO_PRODUTO"));
    const QString texto = codigo.toString().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("0")) return;
    const std::optional<materia_prima_manual::MateriaPrima> mp =
        materia_prima_manual::materiaPrimaDoProduto(MainTable->connection(), ordem(), codigo, familia());
    if (!mp) {
        MainTable->setValue(QStringLiteral("DESCRICAO_PRODUTO"), QVariant());
        // The number goes too, because it was counted for the raw material row of an earlier
        // product.
        MainTable->setValue(QStringLiteral("NUMERO"), QVariant());
        Messages::error(materia_prima_manual::mensagemProdutoNaoMateriaPrima(), QStringLiteral("Atenção"));
        if (isVisible() && edtProduto->isEnabled()) edtProduto->setFocus();
        return;
    }
    MainTable->setValue(QStringLiteral("DESCRICAO_PRODUTO"), mp->descricao);
    {
        // The raw material row the piece hangs on, and its next number.
        if (MateriaPrima && MateriaPrima->active() && MateriaPrima->findField(QStringLiteral("ID_ORDEM_PRODUCAO")))
            MateriaPrima->locate(QStringLiteral("ID_ORDEM_PRODUCAO"), mp->idOrdemProducao);
        numero_carcaca = materia_prima_manual::proximoNumero(MainTable->connection(), mp->idOrdemProducao);
        MainTable->setValue(QStringLiteral("NUMERO"), numero_carcaca);
    }
    vProdutoAnterior = codigo;
    // With the focus on the weight, the next Enter reaches the save branch of FormKeyPress.
    if (isVisible() && edtPeso->isEnabled()) edtPeso->setFocus();
}

// Handles Enter on the weight as "save and next"; other keys, and Enter while something is still
// missing, go to the base form.
bool TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::FormKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && QApplication::focusWidget() == edtPeso && MainTable && MainTable->editing()) {
        // The weight as the field reads it (the session's notation); a text
        // that is no number only moves on.
        bool numero = true;
        // Enter arrives while the edit still has the focus, so its text is put into PESO before
        // the value is read. If that fails, PESO may still hold an earlier weight, and the flag
        // keeps that one from being saved in its place.
        try {
            gravaTextoPendente(edtPeso);
        } catch (...) {
            numero = false;
        }
        const QVariant v = MainTable->value(QStringLiteral("PESO"));
        // Lot and product must both be filled and the weight above zero: 12.5 goes on to the save,
        // while 0, a negative or a null weight falls through to the base handler.
        const bool preenchidos = !vazio(MainTable->value(QStringLiteral("NUMERO_LOTE")).toString()) &&
                                 !vazio(MainTable->value(QStringLiteral("CODIGO_PRODUTO")).toString());
        if (numero && preenchidos && !v.isNull() && v.toDouble() > 0) {
            // Saves this piece and starts the next one.
            guarded([this] { B_NovoClick(); });
            return true;
        }
    }
    return TF_DetailGrid5::FormKeyPress(event);
}

}  // namespace pp
