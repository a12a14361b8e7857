#pragma once
// Code lists stored in the production order tables, as typed values with
// their stored code and their display text.
//   codigo(x)        the stored code ("A", "PR", ...)
//   texto(x)         the Portuguese display text
//   deCodigo<E>(s)   the value of a stored code; empty for an unknown code
#include <QString>
#include <QVariant>
#include <optional>

namespace pp::data {

// A numeric code as typed in a field: digits only (blanks around ignored),
// else no code (null).
QVariant codigoDigitado(const QVariant& texto);
// A field value that holds nothing: null, or blanks only.
bool vazio(const QVariant& valor);

// TABELA_PCP.SITUACAO
enum class SituacaoOrdem { Ativa, Concluida, Pausa, AguardandoAprovacao, Cancelada };
// TABELA_PCP.ORIGEM; industrialised orders have no origin text, nor have
// the orders of external processing lines ('B').
enum class OrigemOrdem { Producao, Miudos, Tendal, Embutidos, Industrializado, BeneficiamentoExterno };
// TABELA_PCP.OPERACAO
enum class OperacaoOrdem { Producao, Reprocesso, Reclassificacao };
// LINHA_PRODUCAO.TIPO_PROCESSO ('B' external processing lines carry no text)
enum class TipoProcesso { Desossa, Miudos, Tendal, Embutidos, Industrializado, BeneficiamentoExterno };
// LINHA_PRODUCAO.PESAGEM_ENTRADA / PESAGEM_SAIDA: 'A' automatic, anything else manual
enum class ModoPesagem { Automatica, Manual };
// TABELA_PCP_ENCERRAMENTO.TIPO_ENCERRAMENTO
enum class TipoEncerramento { EmElaboracao, Finalizada };
// ITEM_TABELA_PCP.SITUACAO
enum class SituacaoItem { Ativa, Concluida, Pausa };
// ITEM_TABELA_PCP.TIPO_UNIDADE_MEDIDA: 'U' boxes or units, 'P' kilograms
enum class TipoUnidadeMedida { Unidade, Peso };
// ITEM_TABELA_PCP.SEXO
enum class Sexo { Macho, Femea };
// ITEM_TABELA_PCP.UNIDADE_PRODUZIDA_PALLET
enum class UnidadePallet { CaixasProduzidas, QuilosProduzidos };
// ITEM_TABELA_PCP.FORMATO_DATA_ETIQUETA (the text is the format itself)
enum class FormatoDataEtiqueta { DiaMesAno, DiaMesAnoCurto, MesDiaAno, MesAno, AnoMes, AnoMesDia };
// PEDIDO.SITUACAO_PRODUCAO
enum class SituacaoProducaoPedido { Planejado, EmProducao, Finalizado };
// LOTE_SEPARACAO.SITUACAO: open, finished, samples pending
enum class SituacaoLoteSeparacao { Aberto, Finalizado, Pendente };
// PRE_ETIQUETA.AMOSTRA: 'S' the label is a sample
enum class Amostra { Sim };
// HISTORICO_HORAS_TABELA_PCP.SITUACAO: input and output on, input only,
// output only, stopped
enum class SituacaoHistorico { Ativa, Entrada, Saida, Parada };
// Input or output state of an order in production control
enum class EstadoControle { AguardandoAprovacao, Iniciada, Finalizada };
// TABELA_PCP_RET_BENEFICIAMENTO.TIPO_RETORNO
enum class TipoRetorno { Aplicado, NaoAplicado };
// ITEM_NOTA.TIPO_RETORNO_PRODUCAO_EXTERNA
enum class TipoCusto { MateriaPrima, Servico, Insumos, Embalagem };
// ITEM_TABELA_PCP_INSUMO.ESPECIE
enum class EspecieInsumo { Embalagem, Insumo };

#define PP_CODIGO_DECL(E)    \
    QString codigo(E valor); \
    QString texto(E valor);

PP_CODIGO_DECL(SituacaoOrdem)
PP_CODIGO_DECL(OrigemOrdem)
PP_CODIGO_DECL(OperacaoOrdem)
PP_CODIGO_DECL(TipoProcesso)
PP_CODIGO_DECL(ModoPesagem)
PP_CODIGO_DECL(TipoEncerramento)
PP_CODIGO_DECL(SituacaoItem)
PP_CODIGO_DECL(TipoUnidadeMedida)
PP_CODIGO_DECL(Sexo)
PP_CODIGO_DECL(UnidadePallet)
PP_CODIGO_DECL(FormatoDataEtiqueta)
PP_CODIGO_DECL(SituacaoProducaoPedido)
PP_CODIGO_DECL(SituacaoLoteSeparacao)
PP_CODIGO_DECL(Amostra)
PP_CODIGO_DECL(SituacaoHistorico)
PP_CODIGO_DECL(EstadoControle)
PP_CODIGO_DECL(TipoRetorno)
PP_CODIGO_DECL(TipoCusto)
PP_CODIGO_DECL(EspecieInsumo)
#undef PP_CODIGO_DECL

// Defined for every enumeration above.
template <class E>
std::optional<E> deCodigo(const QString& codigo);

// The stored code `armazenado` stands for `valor`.
template <class E>
bool ehCodigo(const QString& armazenado, E valor) {
    return armazenado == codigo(valor);
}

// Weighing mode of a stored code: 'A' automatic, anything else (null too)
// manual, as the line set-up shows it.
ModoPesagem modoPesagem(const QString& codigo);
// Unit text of an item: "KG" for weight; "CX" for units, or "UN" where
// the screen names units instead of boxes.
QString textoUnidade(TipoUnidadeMedida tipo, bool unidadeComoUn = false);
// Origin of a new order on a line: 'P' for deboning lines, else the
// line's own process letter.
OrigemOrdem origemDaLinha(TipoProcesso tipo);

}  // namespace pp::data
