/*
 * Pins down how enum values are stored and shown: codigo gives the short code, deCodigo reads it
 * back and texto gives the wording for the screen. A template helper proves the round trip for one
 * enum at a time, and a table then fixes chosen codes and texts literally. The last test covers
 * the conversions that follow rules of their own: weighing mode, unit text and the origin derived
 * from a process type.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "data/codigos.h"

using namespace pp::data;

namespace {
// Every value of a list reads back from its code, and codes are distinct.
template <class E>
void voltaDoCodigo(std::initializer_list<E> valores) {
    // Codes need to be distinct only within one enum, so the list starts empty on each call. The
    // same letter may serve several enums: "C" is both SituacaoOrdem::Concluida and
    // OperacaoOrdem::Reclassificacao.
    QStringList vistos;
    for (E v : valores) {
        const QString c = codigo(v);
        // An empty code could not be told from a missing one, which has to read back as no value.
        EXPECT_FALSE(c.isEmpty());
        EXPECT_FALSE(vistos.contains(c)) << c.toStdString();
        vistos << c;
        // This is an ASSERT because the next line dereferences the optional, which is undefined
        // when it is empty. It leaves only this helper, so the caller goes on with the next enum.
        ASSERT_TRUE(deCodigo<E>(c).has_value()) << c.toStdString();
        EXPECT_EQ(*deCodigo<E>(c), v) << c.toStdString();
    }
    // Unknown text gives an empty optional, not a default value, so callers can tell bad data from
    // a real state.
    EXPECT_FALSE(deCodigo<E>(QStringLiteral("?")).has_value());
    EXPECT_FALSE(deCodigo<E>(QString()).has_value());
}
}  // namespace

TEST(CodigosTest, EveryListRoundTripsItsCodes) {
    // The enum type is deduced from the braces, so one call cannot mix enums. Nothing here
    // discovers enumerators: a new one is tested only after it is added to its list.
    voltaDoCodigo({SituacaoOrdem::Ativa, SituacaoOrdem::Concluida, SituacaoOrdem::Pausa,
                   SituacaoOrdem::AguardandoAprovacao, SituacaoOrdem::Cancelada});
    voltaDoCodigo({OrigemOrdem::Producao, OrigemOrdem::Miudos, OrigemOrdem::Tendal, OrigemOrdem::Embutidos,
                   OrigemOrdem::Industrializado, OrigemOrdem::BeneficiamentoExterno});
    voltaDoCodigo({OperacaoOrdem::Producao, OperacaoOrdem::Reprocesso, OperacaoOrdem::Reclassificacao});
    voltaDoCodigo({TipoProcesso::Desossa, TipoProcesso::Miudos, TipoProcesso::Tendal, TipoProcesso::Embutidos,
                   TipoProcesso::Industrializado, TipoProcesso::BeneficiamentoExterno});
    voltaDoCodigo({TipoEncerramento::EmElaboracao, TipoEncerramento::Finalizada});
    voltaDoCodigo({SituacaoItem::Ativa, SituacaoItem::Concluida, SituacaoItem::Pausa});
    voltaDoCodigo({TipoUnidadeMedida::Unidade, TipoUnidadeMedida::Peso});
    voltaDoCodigo({Sexo::Macho, Sexo::Femea});
    voltaDoCodigo({UnidadePallet::CaixasProduzidas, UnidadePallet::QuilosProduzidos});
    voltaDoCodigo({FormatoDataEtiqueta::DiaMesAno, FormatoDataEtiqueta::DiaMesAnoCurto, FormatoDataEtiqueta::MesDiaAno,
                   FormatoDataEtiqueta::MesAno, FormatoDataEtiqueta::AnoMes, FormatoDataEtiqueta::AnoMesDia});
    voltaDoCodigo(
        {SituacaoProducaoPedido::Planejado, SituacaoProducaoPedido::EmProducao, SituacaoProducaoPedido::Finalizado});
    voltaDoCodigo({SituacaoLoteSeparacao::Aberto, SituacaoLoteSeparacao::Finalizado, SituacaoLoteSeparacao::Pendente});
    voltaDoCodigo(
        {SituacaoHistorico::Ativa, SituacaoHistorico::Entrada, SituacaoHistorico::Saida, SituacaoHistorico::Parada});
    voltaDoCodigo({TipoCusto::MateriaPrima, TipoCusto::Servico, TipoCusto::Insumos, TipoCusto::Embalagem});
    voltaDoCodigo({TipoRetorno::Aplicado, TipoRetorno::NaoAplicado});
    voltaDoCodigo({EspecieInsumo::Embalagem, EspecieInsumo::Insumo});
}

TEST(CodigosTest, StoredCodesAndTextsAreTheSystemsOwn) {
    // The first two fields hold what the functions returned when the table was built, the last two
    // what they should have returned.
    struct Caso {
        QString codigo, texto, codigoEsperado, textoEsperado;
    };
    // The round trip would still pass if two codes were swapped, but stored rows would then change
    // meaning; the literals here catch that. Texts are not derived from codes:
    // OrigemOrdem::Industrializado and TipoProcesso::Industrializado share "I", yet the first has
    // an empty text. Rows with an empty literal in the second place check the code alone.
    const Caso casos[] = {
        {codigo(SituacaoOrdem::AguardandoAprovacao), texto(SituacaoOrdem::AguardandoAprovacao), "W", "Ag.Aprovação"},
        {codigo(SituacaoOrdem::Concluida), texto(SituacaoOrdem::Concluida), "C", "Concluída"},
        {codigo(SituacaoOrdem::Cancelada), texto(SituacaoOrdem::Cancelada), "X", "Cancelada"},
        {codigo(OrigemOrdem::Miudos), texto(OrigemOrdem::Miudos), "M", "Miúdos"},
        {codigo(OrigemOrdem::Industrializado), texto(OrigemOrdem::Industrializado), "I", ""},
        {codigo(OperacaoOrdem::Reclassificacao), texto(OperacaoOrdem::Reclassificacao), "C", "Reclassificação"},
        {codigo(TipoProcesso::Desossa), texto(TipoProcesso::Desossa), "D", "Desossa"},
        {codigo(TipoProcesso::Industrializado), texto(TipoProcesso::Industrializado), "I", "Industrializado"},
        {codigo(TipoEncerramento::EmElaboracao), texto(TipoEncerramento::EmElaboracao), "E", "Produção em Elaboração"},
        {codigo(TipoEncerramento::Finalizada), texto(TipoEncerramento::Finalizada), "F", "Produção Finalizada"},
        {codigo(TipoUnidadeMedida::Peso), texto(TipoUnidadeMedida::Peso), "P", "KG"},
        {codigo(TipoUnidadeMedida::Unidade), texto(TipoUnidadeMedida::Unidade), "U", "CX"},
        {codigo(Sexo::Femea), texto(Sexo::Femea), "F", "Fêmea"},
        {codigo(UnidadePallet::QuilosProduzidos), texto(UnidadePallet::QuilosProduzidos), "K", "Quilos Produzidos"},
        {codigo(SituacaoProducaoPedido::Finalizado), "", "FI", ""},
        {codigo(Amostra::Sim), "", "S", ""},
        {codigo(TipoCusto::Servico), texto(TipoCusto::Servico), "SV", "Serviço"},
        {codigo(TipoRetorno::NaoAplicado), texto(TipoRetorno::NaoAplicado), "I", "Não Aplicado"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.codigo, c.codigoEsperado);
        // The expected code is printed because a text mismatch alone would not show which row
        // failed.
        EXPECT_EQ(c.texto, c.textoEsperado) << c.codigoEsperado.toStdString();
    }
}

TEST(CodigosTest, WeighingModeUnitTextAndOriginOfALine) {
    EXPECT_EQ(modoPesagem("A"), ModoPesagem::Automatica);
    EXPECT_EQ(modoPesagem("M"), ModoPesagem::Manual);
    // Unlike deCodigo, this conversion has a fallback: a null string and a lower-case "a" both
    // give Manual, so the comparison is case-sensitive.
    EXPECT_EQ(modoPesagem(QString()), ModoPesagem::Manual);
    EXPECT_EQ(modoPesagem("a"), ModoPesagem::Manual);
    EXPECT_EQ(texto(ModoPesagem::Automatica), QString::fromUtf8("Automática"));
    EXPECT_EQ(texto(ModoPesagem::Manual), "Manual");

    EXPECT_EQ(textoUnidade(TipoUnidadeMedida::Unidade), "CX");
    // The flag changes only the counted unit, from CX to UN; weight stays KG with it.
    EXPECT_EQ(textoUnidade(TipoUnidadeMedida::Unidade, true), "UN");
    EXPECT_EQ(textoUnidade(TipoUnidadeMedida::Peso, true), "KG");

    // Desossa has no origin of the same name and maps to Producao.
    EXPECT_EQ(origemDaLinha(TipoProcesso::Desossa), OrigemOrdem::Producao);
    // Comparing through codigo checks the letter that gets stored, not just the enum value.
    EXPECT_EQ(codigo(origemDaLinha(TipoProcesso::Miudos)), "M");
    EXPECT_EQ(codigo(origemDaLinha(TipoProcesso::Industrializado)), "I");
}
