// The order form's "Rendimento" tab: raw material in, products out per
// item, the yield against the expected one, the variance and the loss of a
// deboning, offal or hanging-carcass order, read from its weighings and
// produced lots when the tab is opened. The figures come from
// order/rules/rendimento_ordem.
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/dataset.h"
#include "core/display_format.h"
#include "order/U_ProgramacaoOrdemProducaoDetalhe.h"
#include "order/rules/rendimento_ordem.h"

namespace pp {

namespace {

// The flags leave out ItemIsEditable, so the cell can be selected but not changed. Numbers are
// aligned to the right to keep their decimals in line.
QTableWidgetItem* celula(const QString& texto, bool numero) {
    auto* c = new QTableWidgetItem(texto);
    c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (numero) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

}  // namespace

// Builds the tab with empty value labels and no rows; abreRendimento fills both.
void TF_ProgramacaoOrdemProducaoDetalhe::criaAbaRendimento() {
    tbRendimento = novaPagina("tbRendimento", tr("Rendimento"));
    auto* resumo = new QWidget(tbRendimento);
    auto* grade = new QGridLayout(resumo);
    grade->setContentsMargins(0, 0, 0, 0);
    // Each logical column takes two grid columns, caption then value: coluna 1 puts the caption in
    // grid column 2 and the value in 3. The value label is returned so that it can be kept in a
    // member.
    auto valor = [&](const char* nome, const QString& legenda, int linha, int coluna) {
        auto* l = new QLabel(legenda, resumo);
        auto* v = new QLabel(resumo);
        v->setObjectName(QString::fromLatin1(nome));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(110);
        grade->addWidget(l, linha, coluna * 2);
        grade->addWidget(v, linha, coluna * 2 + 1);
        return v;
    };
    lblRendimentoEntrada = valor("lblRendimentoEntrada", tr("Matéria-Prima (kg)"), 0, 0);
    lblRendimentoSaida = valor("lblRendimentoSaida", tr("Produtos (kg)"), 1, 0);
    lblRendimentoPerda = valor("lblRendimentoPerda", tr("Perda (kg)"), 2, 0);
    lblRendimentoPercentual = valor("lblRendimentoPercentual", tr("Rendimento"), 0, 1);
    lblRendimentoEsperado = valor("lblRendimentoEsperado", tr("Esperado"), 1, 1);
    lblRendimentoVariacao = valor("lblRendimentoVariacao", tr("Variação"), 2, 1);
    lblRendimentoTolerancia = valor("lblRendimentoTolerancia", tr("Tolerância da Linha"), 0, 2);
    // The three pairs use grid columns 0 to 5. Column 6 stays empty and takes the spare width,
    // which keeps the pairs together on the left.
    grade->setColumnStretch(6, 1);
    tbRendimento->layout()->addWidget(resumo);

    // The column order is fixed by position: the header labels here and the setItem indexes in
    // abreRendimento must change together.
    grdRendimentoItens = new QTableWidget(0, 7, tbRendimento);
    grdRendimentoItens->setObjectName(QStringLiteral("grdRendimentoItens"));
    grdRendimentoItens->setHorizontalHeaderLabels({tr("Código"), tr("Descrição"), tr("Programado"),
                                                   tr("Produzido (kg)"), tr("Rendimento %"), tr("Esperado %"),
                                                   tr("Variação")});
    grdRendimentoItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRendimentoItens->verticalHeader()->setVisible(false);
    grdRendimentoItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tbRendimento->layout()->addWidget(grdRendimentoItens);
}

// Prefers the process type of the loaded production line and falls back to the header's own field
// when no line row is there. It only shows or hides the tab and calculates nothing.
void TF_ProgramacaoOrdemProducaoDetalhe::aplicaAbaRendimento() {
    const QString tipo = Q_Linha->active() && !Q_Linha->isEmpty()
                             ? Q_Linha->value(QStringLiteral("TIPO_PROCESSO")).toString()
                             : texto(QStringLiteral("TIPO_PROCESSO"));
    PageControl1->setTabVisible(PageControl1->indexOf(tbRendimento), rendimento_ordem::processoComRendimento(tipo));
}

// Fills the labels and the table from one result. With no stored order the result keeps its
// default state and runs through the same code, so figures of the order shown before do not
// remain.
void TF_ProgramacaoOrdemProducaoDetalhe::abreRendimento() {
    using namespace rendimento_ordem;
    rendimento_ordem::Rendimento r;
    // The order of the tests matters: the field is read only once the dataset is known to be open
    // and to have a row. A new order whose id is still null is not calculated.
    if (MainTable && MainTable->active() && !MainTable->isEmpty() &&
        !MainTable->field(QStringLiteral("ID_TABELA_PCP")).isNull())
        r = calcula(MainTable->connection(), MainTable->value(QStringLiteral("ID_TABELA_PCP")).toDouble());
    const bool aplica = r.aplicavel;
    lblRendimentoEntrada->setText(textoPeso(r.entrada));
    // The output is replaced by the text for a missing value when the calculation does not apply,
    // so that no number suggests a measured output. The item rows below do the same.
    lblRendimentoSaida->setText(aplica ? textoPeso(r.saida) : textoPeso(std::nullopt));
    lblRendimentoPerda->setText(textoPeso(r.perda()));
    lblRendimentoPercentual->setText(textoPercentual(r.rendimento()));
    lblRendimentoEsperado->setText(textoPercentual(r.esperado));
    lblRendimentoVariacao->setText(textoVariacao(r.variacao()));
    lblRendimentoTolerancia->setText(r.tolerancia ? formatNumber(*r.tolerancia, QStringLiteral(",0.00"))
                                                  : textoPercentual(std::nullopt));
    // The empty style is needed as well: without it the red of an earlier order would stay on a
    // variance within tolerance.
    lblRendimentoVariacao->setStyleSheet(r.excedeTolerancia() ? QStringLiteral("color: red; font-weight: bold;")
                                                              : QString());

    // Going through zero rows drops the old cells before the new rows are made.
    grdRendimentoItens->setRowCount(0);
    grdRendimentoItens->setRowCount(static_cast<int>(r.itens.size()));
    for (int i = 0; i < r.itens.size(); ++i) {
        const rendimento_ordem::Item& it = r.itens[i];
        grdRendimentoItens->setItem(i, 0, celula(it.codigo, false));
        grdRendimentoItens->setItem(i, 1, celula(it.descricao, false));
        grdRendimentoItens->setItem(i, 2, celula(formatNumber(it.programado, QStringLiteral(",0.000")), true));
        grdRendimentoItens->setItem(i, 3, celula(aplica ? textoPeso(it.saida) : textoPeso(std::nullopt), true));
        grdRendimentoItens->setItem(i, 4, celula(textoPercentual(it.rendimento), true));
        grdRendimentoItens->setItem(i, 5, celula(textoPercentual(it.esperado), true));
        grdRendimentoItens->setItem(i, 6, celula(textoVariacao(it.variacao()), true));
    }
}

}  // namespace pp
