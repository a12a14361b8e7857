// The scheduling list's planned against actual yield: the yield columns of
// the generic and industrialised grids (read with the list's own statement,
// shown as texts so that an order without weighings reads "—") and the
// command that opens the yield listing "Rendimento por Linha".
#include <QStyle>
#include <QToolButton>

#include "core/dataset.h"
#include "core/field.h"
#include "core/messages.h"
#include "framework/comandos.h"
#include "framework/dataset_model.h"
#include "order/rules/rendimento_ordem.h"
#include "platform/result.h"
#include "rendimento/U_RendimentoLinha.h"
#include "scheduling/U_ProgramacaoOrdemProducao.h"

namespace pp {

namespace {

// The texts the grids show, calculated from the list's yield columns.
const char* const kColunas[][2] = {{"RENDIMENTO_MP", "ENTRADA_RENDIMENTO"},
                                   {"RENDIMENTO_PRODUTOS", "SAIDA_RENDIMENTO"},
                                   {"RENDIMENTO_REAL", "RENDIMENTO_PCT"},
                                   {"RENDIMENTO_ESPERADO", "ESPERADO_RENDIMENTO"},
                                   {"RENDIMENTO_VARIACAO", "VARIACAO_RENDIMENTO"}};

// Keeps a null apart from a real zero: a null field gives nullopt, while a stored 0 gives 0.0 and
// is formatted as a weight or percentage of its own.
std::optional<double> numero(const Dataset& d, const char* campo) {
    const QVariant v = d.value(QString::fromLatin1(campo));
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toDouble();
}

// Runs once per row as a handler of onCalcFields. It reads the numeric columns through numero and
// writes the five text fields that the grids show.
void calculaRendimento(Dataset& d) {
    using namespace rendimento_ordem;
    // A null TABELA_MAE converts to 0, so such a row counts as an ordinary order. The origin and
    // the process letter must also qualify.
    const bool aplica = d.value(QStringLiteral("TABELA_MAE")).toLongLong() == 0 &&
                        d.value(QStringLiteral("ORIGEM")).toString() != QLatin1String("I") &&
                        processoComRendimento(d.value(QStringLiteral("TIPO_PROCESSO")).toString());
    // Rows without yield leave before any setValue, so their texts stay unset, unlike an order
    // without weighings, whose null numbers still go through the formatters.
    if (!aplica) return;
    const std::optional<double> entrada = numero(d, "ENTRADA_RENDIMENTO");
    d.setValue(QStringLiteral("RENDIMENTO_MP"), textoPeso(entrada));
    d.setValue(QStringLiteral("RENDIMENTO_PRODUTOS"), textoPeso(numero(d, "SAIDA_RENDIMENTO")));
    d.setValue(QStringLiteral("RENDIMENTO_REAL"), textoPercentual(numero(d, "RENDIMENTO_PCT")));
    d.setValue(QStringLiteral("RENDIMENTO_ESPERADO"), textoPercentual(numero(d, "ESPERADO_RENDIMENTO")));
    d.setValue(QStringLiteral("RENDIMENTO_VARIACAO"), textoVariacao(numero(d, "VARIACAO_RENDIMENTO")));
}

}  // namespace

void TF_ProgramacaoOrdemProducao::criaRendimento() {
    // The fields must exist before a row is calculated, because calculaRendimento sets them by
    // name.
    for (const auto& c : kColunas) MainTable->addCalculatedField(QString::fromLatin1(c[0]), db::FieldType::Text);
    MainTable->onCalcFields += [](Dataset& d) { calculaRendimento(d); };

    // Titles, widths and kColunas are joined by position: index 2 gives "Rend. %", 70 and
    // RENDIMENTO_REAL. A new column needs an entry in all three at the same place, and the loop
    // bound of 5 raised.
    const QString titulos[] = {tr("MP (kg)"), tr("Produtos (kg)"), tr("Rend. %"), tr("Esperado %"), tr("Variação")};
    const int larguras[] = {90, 90, 70, 75, 70};
    const int bandaRendimento = cxGrid2DBBandedTableView1->addBand(tr("Rendimento"));
    for (int i = 0; i < 5; ++i) {
        GridColumn c;
        c.field = QString::fromLatin1(kColunas[i][0]);
        c.title = titulos[i];
        c.width = larguras[i];
        c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        c.readOnly = true;
        cxGrid1DBTableView1->addColumn(c);
        // The band number belongs to the banded view, so it is filled in only after the plain view
        // has received the column.
        c.band = bandaRendimento;
        cxGrid2DBBandedTableView1->addColumn(c);
    }

    btnRendimentoLinha = criaBotao(QStringLiteral("btnRendimentoLinha"), tr("Rendimento por Linha"),
                                   tr("Rendimento planejado e real por linha e dia"), 98,
                                   style()->standardIcon(QStyle::SP_FileDialogContentsView));
    conectaComando(btnRendimentoLinha, this, [this] { btnRendimentoLinhaClick(); });
}

void TF_ProgramacaoOrdemProducao::btnRendimentoLinhaClick() {
    TF_RendimentoLinha tela(this);
    // The search runs before the dialog is shown. The window lives on the stack and is destroyed
    // when exec returns.
    tela.Localiza();
    Messages::exec(&tela);
}

}  // namespace pp
