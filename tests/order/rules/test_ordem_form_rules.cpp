// Rules of the order form that need no widget: tab layout by line and
// header flags, what the order's state allows, the situation after an
// operation change and the family weights.
#include <gtest/gtest.h>

#include "order/rules/ordem_form_rules.h"

namespace pp::ordem {
namespace {

using A = Aba;

// One row of the layout table, filled by position, so the field order has to match the rows below.
// The two trailing flags default to true, and a row spells them out only when it expects something
// hidden, as both hanging carcass rows do.
struct CasoAbas {
    const char* nome;
    EntradaAbas entrada;
    // Compared as a whole list, so it fixes the order of the tabs from left to right as well as
    // which ones appear.
    QList<Aba> visiveis;
    Aba ativa;
    bool paginas = true;
    bool prioridade = true;
};

// Builds the input for calculaLayoutAbas from positional arguments. The last three flags default
// to false, so a short call means no inputs, no joint production and no cut mix: entrada("D", "P",
// "P", 2, false) sets none of them, while a sixth argument of true turns on controlarInsumo.
EntradaAbas entrada(const char* tipo, const char* origem, const char* op, int versao, bool pesagem, bool insumo = false,
                    bool conjunta = false, bool mix = false) {
    EntradaAbas e;
    e.tipoProcessoLinha = QString::fromLatin1(tipo);
    e.origem = QString::fromLatin1(origem);
    e.operacao = QString::fromLatin1(op);
    e.versaoControleEstoque = versao;
    e.pesagem = pesagem;
    e.controlarInsumo = insumo;
    e.producaoConjunta = conjunta;
    e.utilizaMixCorte = mix;
    return e;
}

// Each row gives one input and the four results expected from it. The rows are best read against
// each other: going from the first deboning row to the second turns pesagem and controlarInsumo
// off, which drops MateriaPrima and Insumos.
TEST(OrderFormRules, TabLayoutByLineAndHeaderFlags) {
    // The active tab need not be the first of the list. The unweighed deboning row lists Sobra
    // first but expects ItensProduzir to be active. Joint production swaps Insumos for
    // InsumosConjunto, as in the industrialised row.
    const QList<CasoAbas> casos{
        {"deboning, weighed, inputs",
         entrada("D", "P", "P", 2, true, true),
         {A::MateriaPrima, A::Sobra, A::ItensProduzir, A::Insumos, A::Fechamento},
         A::MateriaPrima},
        {"deboning not weighed: no raw material, items first visible",
         entrada("D", "P", "P", 2, false),
         {A::Sobra, A::ItensProduzir, A::Fechamento},
         A::ItensProduzir},
        {"offal production: schedule first and active, raw material hidden",
         entrada("M", "M", "P", 2, true, true),
         {A::EscalaAbate, A::Sobra, A::ItensProduzir, A::Insumos, A::Fechamento},
         A::EscalaAbate},
        {"offal reprocess: no schedule",
         entrada("M", "M", "R", 2, true),
         {A::MateriaPrima, A::Sobra, A::ItensProduzir, A::Fechamento},
         A::MateriaPrima},
        {"hanging carcass v2: raw material even unweighed, no leftovers, no priority",
         entrada("T", "T", "P", 2, false),
         {A::MateriaPrima, A::ItensProduzir, A::Fechamento},
         A::MateriaPrima,
         true,
         false},
        {"hanging carcass v1: whole page control hidden",
         entrada("T", "T", "P", 1, true),
         {A::MateriaPrima, A::ItensProduzir, A::Fechamento},
         A::MateriaPrima,
         false,
         false},
        {"industrialised: items first",
         entrada("I", "I", "P", 2, true, true, true),
         {A::ItensProduzir, A::Sobra, A::MateriaPrima, A::InsumosConjunto, A::Fechamento},
         A::ItensProduzir},
        {"external processing replaces raw material",
         entrada("B", "B", "P", 2, true, true),
         {A::ItensProduzir, A::Sobra, A::BeneficiamentoEx, A::Insumos, A::Fechamento},
         A::ItensProduzir},
        {"cut mix first, no leftovers",
         entrada("D", "P", "P", 2, true, true, false, true),
         {A::MixCorte, A::MateriaPrima, A::ItensProduzir, A::Insumos, A::Fechamento},
         A::MixCorte},
    };
    // The checks are EXPECT and not ASSERT, so a failing row does not stop the rows after it, and
    // the trace puts the row's name in the failure message.
    for (const CasoAbas& c : casos) {
        SCOPED_TRACE(c.nome);
        const LayoutAbas l = calculaLayoutAbas(c.entrada);
        EXPECT_EQ(l.visiveis, c.visiveis);
        EXPECT_EQ(l.ativa, c.ativa);
        // Independent of the tab list: the v1 carcass row expects the page control hidden while
        // the list still holds three tabs and an active one.
        EXPECT_EQ(l.paginasVisiveis, c.paginas);
        EXPECT_EQ(l.prioridadeVisivel, c.prioridade);
    }
}

TEST(OrderFormRules, LayoutFlagsAndCaptions) {
    // Differs from prod below only in the operation, "C" against "P", so the change of captions
    // can come from nothing else.
    const LayoutAbas reclass = calculaLayoutAbas(entrada("D", "P", "C", 2, true));
    EXPECT_EQ(reclass.legendaMateriaPrima, QStringLiteral("Origem"));
    EXPECT_EQ(reclass.legendaItens, QStringLiteral("Destino"));
    const LayoutAbas prod = calculaLayoutAbas(entrada("D", "P", "P", 2, true));
    // The ampersand is Qt's mnemonic marker and belongs to the caption, so moving it changes the
    // keyboard shortcut and fails this check.
    EXPECT_EQ(prod.legendaMateriaPrima, QStringLiteral("&Matéria-Prima"));
    EXPECT_EQ(prod.legendaItens, QStringLiteral("I&tens a Produzir"));
    EXPECT_FALSE(calculaLayoutAbas(entrada("B", "B", "P", 2, true)).operacaoHabilitada);
    // The last argument is utilizaMixCorte. Without it the same line, origin and operation give no
    // block, which the next check confirms through prod.
    EXPECT_TRUE(calculaLayoutAbas(entrada("D", "P", "P", 2, true, false, false, true)).bloqueioMixCorte);
    EXPECT_FALSE(prod.bloqueioMixCorte);

    // Version 2 and origin "M" are both needed: each of the two checks that follow changes one of
    // them and expects the manual entry to disappear.
    EXPECT_TRUE(materiaPrimaManualVisivel(2, QStringLiteral("M")));
    EXPECT_FALSE(materiaPrimaManualVisivel(1, QStringLiteral("M")));
    EXPECT_FALSE(materiaPrimaManualVisivel(2, QStringLiteral("A")));
}

// One row of the state table, filled by position. The first five fields are copied into
// EstadoOrdem and the remaining ones are what calculaEstado must return for them.
struct CasoEstado {
    const char* situacao;
    bool liberado;
    bool editando;
    const char* operacao;
    bool workflow;
    bool editavel;
    bool pausar;
    bool encerrar;
    const char* legendaPausar;
    const char* legendaEncerrar;
    bool bloqueioReprocesso;
    bool fechamentoManual;
};

// Rows differ in few inputs so that each effect can be traced. With situation "A", leaving edit
// mode turns off pausing and ending but keeps editavel; releasing the order does the reverse,
// making it read-only while both commands stay enabled.
TEST(OrderFormRules, StateRules) {
    const CasoEstado casos[] = {
        {"A", false, true, "P", false, true, true, true, "&Pausar", "&Encerrar Produção", false, true},
        {"A", false, false, "P", false, true, false, false, "&Pausar", "&Encerrar Produção", false, true},
        {"P", false, true, "P", false, true, true, false, "&Reativar Produção", "&Encerrar Produção", false, true},
        {"C", false, true, "P", false, false, false, true, "&Pausar", "&Reativar Produção", false, false},
        {"X", false, true, "P", false, false, false, false, "", "", false, false},
        {"A", true, true, "P", false, false, true, true, "&Pausar", "&Encerrar Produção", false, true},
        {"W", false, true, "R", true, true, false, false, "", "", false, true},
        {"A", false, true, "R", true, true, true, true, "&Pausar", "&Encerrar Produção", true, true},
        {"A", false, true, "R", false, true, true, true, "&Pausar", "&Encerrar Produção", false, true},
    };
    for (const CasoEstado& c : casos) {
        // These rows have no name, so the trace is put together from the five inputs to identify
        // the one that failed.
        SCOPED_TRACE(QStringLiteral("%1 lib=%2 edit=%3 op=%4 wf=%5")
                         .arg(c.situacao)
                         .arg(c.liberado)
                         .arg(c.editando)
                         .arg(c.operacao)
                         .arg(c.workflow)
                         .toStdString());
        EstadoOrdem e;
        e.situacao = QString::fromLatin1(c.situacao);
        e.liberado = c.liberado;
        e.editando = c.editando;
        e.operacao = QString::fromLatin1(c.operacao);
        e.workflow = c.workflow;
        const RegrasEstado r = calculaEstado(e);
        EXPECT_EQ(r.editavel, c.editavel);
        EXPECT_EQ(r.pausarHabilitado, c.pausar);
        EXPECT_EQ(r.encerrarHabilitado, c.encerrar);
        // The captions hold accented letters in UTF-8, so they need fromUtf8; fromLatin1, enough
        // for the plain ASCII codes above, would garble them.
        EXPECT_EQ(r.legendaPausar, QString::fromUtf8(c.legendaPausar));
        EXPECT_EQ(r.legendaEncerrar, QString::fromUtf8(c.legendaEncerrar));
        // In this table the block takes operation "R" together with workflow, and is lifted while
        // the order waits in "W". The same "A" row without workflow expects no block.
        EXPECT_EQ(r.bloqueioReprocesso, c.bloqueioReprocesso);
        // Derived from the operation instead of having a column of its own: the justification
        // shows for a reprocess whatever the situation.
        EXPECT_EQ(r.justificativaVisivel, e.operacao == QLatin1String("R"));
        // Visible does not mean enabled. For "A", "R" and workflow the block is on, so the field
        // is shown but cannot be edited.
        EXPECT_EQ(r.justificativaHabilitada, e.operacao == QLatin1String("R") && !c.bloqueioReprocesso);
        // False just for the "C" and "X" rows. A released order keeps it true even though editavel
        // is false.
        EXPECT_EQ(r.fechamentoManualEditavel, c.fechamentoManual);
    }
}

// The first argument is a bit mask of the rules a command depends on, and one refusing rule is
// enough to disable it. The same EstadoOrdem is changed step by step, so each block relies on the
// values left by the one before.
TEST(OrderFormRules, CommandsNeedEveryRuleToAllowThem) {
    EstadoOrdem e;
    e.situacao = QStringLiteral("A");
    e.operacao = QStringLiteral("R");
    e.workflow = false;
    e.liberado = true;  // released: read-only even though the reprocess rule allows
    const RegrasEstado liberada = calculaEstado(e);
    EXPECT_FALSE(comandoHabilitado(CmdEdicao | CmdReprocesso, liberada, false));

    e.liberado = false;
    const RegrasEstado ativa = calculaEstado(e);
    EXPECT_TRUE(comandoHabilitado(CmdEdicao | CmdReprocesso | CmdMateriaPrima, ativa, false));
    // The last argument blocks a command only if its mask contains CmdMixCorte; the next check
    // passes true as well and is still allowed.
    EXPECT_FALSE(comandoHabilitado(CmdEdicao | CmdMixCorte, ativa, true));
    EXPECT_TRUE(comandoHabilitado(CmdEdicao, ativa, true));

    // Situation "A", operation "R" and workflow together raise the reprocess block, which stops
    // the mask holding CmdReprocesso and leaves plain editing available.
    e.workflow = true;
    EXPECT_FALSE(comandoHabilitado(CmdEdicao | CmdReprocesso, calculaEstado(e), false));
    EXPECT_TRUE(comandoHabilitado(CmdEdicao, calculaEstado(e), false));

    // Workflow is still true from the step above. Setting the operation to "P" keeps the reprocess
    // rule out, so the refusal comes from the ended situation.
    e.situacao = QStringLiteral("C");
    e.operacao = QStringLiteral("P");
    const RegrasEstado encerrada = calculaEstado(e);
    EXPECT_TRUE(encerrada.materiaPrimaBloqueada);
    EXPECT_FALSE(comandoHabilitado(CmdMateriaPrima, encerrada, false));
}

// Two rows start from operation "P" and situation "P": without a change the order stays paused,
// with one it becomes "A". This is why merely opening an order must not be reported as a change.
TEST(OrderFormRules, SituationAfterOperation) {
    struct Caso {
        const char* op;
        const char* situacao;
        // Read by position in the rows: inserting, operation changed, workflow, ended. The last
        // one wins over a change, so {"P", "C", false, true, false, true} stays "C".
        bool inserindo, mudou, workflow, fechada;
        const char* esperado;
    } casos[] = {
        {"P", "A", true, false, false, false, "A"},
        {"R", "A", true, false, true, false, "W"},  // new reprocess under workflow
        {"P", "W", false, true, true, false, "W"},  // back to production keeps awaiting approval
        {"R", "A", true, false, false, false, "A"},
        {"C", "W", false, true, false, false, "A"},
        {"P", "P", false, false, false, false, "P"},  // opening a paused order
        {"P", "X", false, false, false, false, "X"},  // opening a cancelled order
        {"R", "P", false, false, false, false, "P"},
        {"P", "P", false, true, false, false, "A"},  // a real change of operation
        {"P", "C", false, true, false, true, "C"},   // ended orders keep their situation
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.op, c.situacao).toStdString());
        EXPECT_EQ(situacaoAposOperacao(QString::fromLatin1(c.op), QString::fromLatin1(c.situacao), c.inserindo, c.mudou,
                                       c.workflow, c.fechada),
                  QString::fromLatin1(c.esperado));
    }
}

TEST(OrderFormRules, OperationsOfferedAndColours) {
    // Each flag admits one operation, and the result keeps the fixed order P, R, C. With the first
    // flag false the list simply starts at "R".
    EXPECT_EQ(operacoesOferecidas(true, true, true), (QStringList{"P", "R", "C"}));
    EXPECT_EQ(operacoesOferecidas(false, true, true), (QStringList{"R", "C"}));
    EXPECT_TRUE(operacoesOferecidas(false, false, false).isEmpty());
    EXPECT_EQ(coresSituacao(QStringLiteral("Ativa")).fundo, QColor(Qt::yellow));
    EXPECT_EQ(coresSituacao(QStringLiteral("Ativa")).texto, QColor(Qt::black));
    // Compares the two backgrounds with each other and not with a given colour, so the shade may
    // change as long as both situations keep sharing it.
    EXPECT_EQ(coresSituacao(QStringLiteral("Fechada")).fundo, coresSituacao(QStringLiteral("Encerrada")).fundo);
    EXPECT_EQ(coresSituacao(QStringLiteral("Programada")).fundo, coresSituacao(QStringLiteral("Desativada")).fundo);
    // A situation without colours of its own is reported through definida, which a caller can test
    // before using fundo or texto.
    EXPECT_FALSE(coresSituacao(QStringLiteral("Iniciada")).definida);
}

// Total weight is quantity times average weight, and net weight is the total times the yield in
// percent: 10 * 120 = 1200 and 1200 * 72 / 100 = 864. A quantity of zero gives zero for both.
TEST(OrderFormRules, FamilyWeights) {
    struct Caso {
        double q, pm, rend, total, liquido;
    } casos[] = {{10, 120, 72, 1200, 864}, {0, 95, 68, 0, 0}, {3, 12.5, 90, 37.5, 33.75}};
    for (const Caso& c : casos) {
        const Pesos p = pesosFamilia(c.q, c.pm, c.rend);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, because the percentage step may
        // not be exact in binary.
        EXPECT_DOUBLE_EQ(p.pesoTotal, c.total);
        EXPECT_DOUBLE_EQ(p.pesoLiquido, c.liquido);
    }
}

}  // namespace
}  // namespace pp::ordem
