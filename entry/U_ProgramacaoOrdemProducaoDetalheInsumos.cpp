/*
 * Edits one input row of a production order: the product it is for and the material consumed. The
 * fields are bound to MainTable, and each exit handler reads the code from that row, checks it
 * against the order in Cabecalho and fills in the dependent columns. The product comes first,
 * because its SEQUENCIAL_PRODUTO narrows the material search and is part of the check for a
 * repeated material. Both save buttons go through salva, which brings up a fresh row when a save
 * is aborted and the row is no longer being edited.
 */
#include "entry/U_ProgramacaoOrdemProducaoDetalheInsumos.h"

#include <QFormLayout>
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
#include "order/rules/insumos_rules.h"
#include "order/rules/insumos_sql.h"
#include "platform/connection.h"
#include "platform/db_error.h"
#include "platform/result.h"

namespace pp {

namespace {

QString S(const char* sql) { return QString::fromUtf8(sql); }

LookupField* campoPesquisa(QWidget* pai, const char* edit, const char* botao, const char* texto) {
    return LookupField::cria(pai, edit, botao, texto, 260);
}

}  // namespace

TF_ProgramacaoOrdemProducaoDetalheInsumos::TF_ProgramacaoOrdemProducaoDetalheInsumos(QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheInsumos"));
    setWindowTitle(tr("Programação Ordem Produção Detalhe Insumos"));
    auto* form = new QFormLayout(Panel_Client);
    lfProduto = campoPesquisa(Panel_Client, "edtCodigoProduto", "btnProduto", "txtProduto");
    edtCodigoProduto = lfProduto->edtCodigo, btnProduto = lfProduto->btnPesquisa, txtProduto = lfProduto->lblDescricao;
    form->addRow(tr("Produto"), lfProduto);
    lfMaterial = campoPesquisa(Panel_Client, "edtCodigoMaterial", "btnMaterial", "txtMaterial");
    edtCodigoMaterial = lfMaterial->edtCodigo, btnMaterial = lfMaterial->btnPesquisa,
    txtMaterial = lfMaterial->lblDescricao;
    form->addRow(tr("Material"), lfMaterial);
    FirstTabField = edtCodigoProduto;

    setOnExit(edtCodigoProduto, [this](QWidget*) { edtCodigoProdutoExit(); });
    setOnExit(edtCodigoMaterial, [this](QWidget*) { edtCodigoMaterialExit(); });
    lfProduto->setAcaoPesquisa([this] { btnProdutoClick(); });
    lfMaterial->setAcaoPesquisa([this] { btnMaterialClick(); });
}

TF_ProgramacaoOrdemProducaoDetalheInsumos::~TF_ProgramacaoOrdemProducaoDetalheInsumos() = default;

long long TF_ProgramacaoOrdemProducaoDetalheInsumos::ordem() const {
    // Gives 0 when there is no header and also when the id is null, since a null variant converts
    // to 0.
    return Cabecalho ? Cabecalho->value(QStringLiteral("ID_TABELA_PCP")).toLongLong() : 0;
}

bool TF_ProgramacaoOrdemProducaoDetalheInsumos::producaoConjunta() const {
    // Only the value 1 counts; a null flag or a missing header means the product field stays open.
    return Cabecalho && Cabecalho->value(QStringLiteral("PRODUCAO_CONJUNTA")).toLongLong() == 1;
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::vincula() {
    // MainTable can be another dataset at the next showing, so the bindings are kept only while
    // they point at the current one. Otherwise the old set is deleted before the new one is made,
    // so two datasets never share the widgets.
    if (bindings_ && bindings_->dataset() == MainTable) return;
    delete bindings_;
    bindings_ = nullptr;
    if (!MainTable) return;
    bindings_ = new DataBindings(MainTable, this);
    bindings_->bind(edtCodigoProduto, QStringLiteral("CODIGO_PRODUTO"));
    bindings_->bind(txtProduto, QStringLiteral("PRODUTO"));
    bindings_->bind(edtCodigoMaterial, QStringLiteral("CODIGO_MATERIAL"));
    bindings_->bind(txtMaterial, QStringLiteral("MATERIAL"));
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::FormShow() {
    // Binding comes before the base class's FormShow, so the fields already show the current row
    // when that runs.
    vincula();
    if (bindings_) bindings_->refresh();
    TF_DetailGrid5::FormShow();
    // Joint production: the input's product comes from the current row.
    lfProduto->setEnabled(!producaoConjunta());
    // A preset product is written only to a row in editing. The exit handler then fills its id and
    // name as if it had been typed, and the focus moves to the material only if that check did not
    // abort.
    if (!codigo_produto.isEmpty() && MainTable && MainTable->editing()) {
        MainTable->setValue(QStringLiteral("CODIGO_PRODUTO"), codigo_produto);
        edtCodigoProdutoExit();
        if (edtCodigoMaterial->isVisible() && edtCodigoMaterial->isEnabled()) edtCodigoMaterial->setFocus();
    }
}

// Returns 0 for text that is not a number, for a missing table and for an unknown code. " 12 " is
// trimmed and looked up as 12, while "12a" returns 0 without a query.
long long TF_ProgramacaoOrdemProducaoDetalheInsumos::retornaSequencialProduto(const QString& codigo) {
    bool ok = false;
    const long long n = codigo.trimmed().toLongLong(&ok);
    if (!ok || !MainTable) return 0;
    const db::Result r = MainTable->connection().exec(S(insumos_sql::ProdutoPorCodigo),
                                                      {{QStringLiteral("CODIGO_PRODUTO"), n}});
    return r.rowCount() > 0 ? r.value(0, 0).toLongLong() : 0;
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::btnProdutoClick() {
    // The enabled test matters in joint production, where FormShow disables the field and the
    // product must not be changed through the search either.
    if (!MainTable || !lfProduto->isEnabled()) return;
    edtCodigoProduto->setFocus();
    const QVariant escolha = PesquisaGlobal5().Open(S(insumos_sql::PesquisaProdutosDaOrdem),
                                                    {{QStringLiteral("ID_TABELA_PCP"), ordem()}}, 1, 2, 3,
                                                    pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtCodigoProduto, escolha.toString());
    executaSaida(edtCodigoProduto);
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::edtCodigoProdutoExit() {
    if (!MainTable || !MainTable->editing()) return;
    const QString codigo = MainTable->value(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed();
    if (codigo.isEmpty()) {
        MainTable->setValue(QStringLiteral("PRODUTO"), QVariant());
        MainTable->setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), QVariant());
        return;
    }
    const long long sequencial = retornaSequencialProduto(codigo);
    // An unknown code is stored as null, so 0 never reaches the row as an id. The check below
    // still receives the 0.
    MainTable->setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial == 0 ? QVariant() : QVariant(sequencial));
    if (!insumos::verificaProdutoExisteFicha(MainTable->connection(), sequencial, ordem()))
        abortaCampo(tr("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\"."), QString(),
                    MsgIcon::Information, edtCodigoProduto);
    // The same query as in retornaSequencialProduto, read this time for its second column, the
    // name. Changing the column order of the query affects both places.
    const db::Result r = MainTable->connection().exec(S(insumos_sql::ProdutoPorCodigo),
                                                      {{QStringLiteral("CODIGO_PRODUTO"), codigo.toLongLong()}});
    MainTable->setValue(QStringLiteral("PRODUTO"), r.rowCount() > 0 ? r.value(0, 1) : QVariant());
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::btnMaterialClick() {
    if (!MainTable || !lfMaterial->isEnabled()) return;
    edtCodigoMaterial->setFocus();
    const QVariant sequencial = MainTable->value(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // With no product yet, the id converts to 0 and is passed as null, so the query sees a missing
    // product instead of id 0.
    const QVariant escolha = PesquisaGlobal5().Open(
        S(insumos_sql::PesquisaMateriais),
        {{QStringLiteral("ID_TABELA_PCP"), ordem()},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial.toLongLong() == 0 ? QVariant() : sequencial}},
        1, 2, 3, pgWordSearch);
    if (escolha.isNull()) return;
    escreveNoCampo(edtCodigoMaterial, escolha.toString());
    executaSaida(edtCodigoMaterial);
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::edtCodigoMaterialExit() {
    if (!MainTable || !MainTable->editing()) return;
    const QVariant codigo = MainTable->value(QStringLiteral("CODIGO_MATERIAL"));
    // A code of 0 is treated like an empty field: the description is cleared and no check runs.
    if (codigo.isNull() || codigo.toLongLong() == 0) {
        MainTable->setValue(QStringLiteral("MATERIAL"), QVariant());
        return;
    }
    db::Connection& con = MainTable->connection();
    // The sense is the reverse of the product check: there false aborts because the product is not
    // in the order, here true aborts because the material is already listed for the product.
    if (insumos::verificaMaterialExisteFicha(con, MainTable->value(QStringLiteral("SEQUENCIAL_PRODUTO")), ordem(),
                                             codigo))
        abortaCampo(tr("ATENÇÃO! Material já relacionado como insumo para o produto ") +
                        MainTable->value(QStringLiteral("CODIGO_PRODUTO")).toString() + QStringLiteral("-") +
                        MainTable->value(QStringLiteral("PRODUTO")).toString(),
                    QString(), MsgIcon::Information, edtCodigoMaterial);
    const db::Result r = con.exec(S(insumos_sql::MaterialPorCodigo), {{QStringLiteral("CODIGO_MATERIAL"), codigo}});
    // The row count is tested first so that the blocked flag in the third column is read only from
    // an existing row. Both cases give the user the same message.
    if (r.rowCount() == 0 || r.value(0, 2).toBool()) {
        MainTable->setValue(QStringLiteral("MATERIAL"), QVariant());
        abortaCampo(tr("Material não cadastrado ou bloqueado!"), QString(), MsgIcon::Warning, edtCodigoMaterial);
    }
    MainTable->setValue(QStringLiteral("MATERIAL"), r.value(0, 0));
    // The unit follows the material: an accepted code overwrites whatever unit the row had.
    MainTable->setValue(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), r.value(0, 1));
}

// Any name other than CODIGO_PRODUTO, compared without regard to case, leads to the material
// field. A hidden or disabled field is left alone, so in joint production a product error moves no
// focus.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::focaCampo(const QString& campo) {
    QWidget* w = campo.compare(QLatin1String("CODIGO_PRODUTO"), Qt::CaseInsensitive) == 0 ? edtCodigoProduto
                                                                                          : edtCodigoMaterial;
    if (w->isVisible() && w->isEnabled()) w->setFocus();
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::B_GravaClick() { salva([this] { TF_DetailGrid5::B_GravaClick(); }); }

void TF_ProgramacaoOrdemProducaoDetalheInsumos::B_NovoClick() { salva([this] { TF_DetailGrid5::B_NovoClick(); }); }

// Only EAbort is handled; other errors pass straight through. If the row is still in editing after
// the abort, nothing is reset and the user goes on correcting it.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::salva(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const EAbort&) {
        // A save rule that dropped the row: the user starts again on a new one.
        if (MainTable && !MainTable->editing() && isVisible()) {
            // Novo has to come before FormShow, because FormShow applies the preset product only
            // to a row in editing.
            Novo();
            FormShow();
        }
        // The abort is passed on so that the caller does not take the save as done.
        throw;
    }
}

}  // namespace pp
