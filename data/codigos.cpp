/*
 * Translates between enumeration values, their stored codes and their display texts. Each
 * enumeration has one constant table, and an overload of tabela, chosen by the type of a dummy
 * argument, leads the generic lookups to it. codigo and texto search by value through entrada,
 * while deCodigo searches by code; macros stamp these functions out per enumeration. A new
 * enumeration needs its table and a line in both macro lists here, besides its declarations in the
 * header. The functions at the end cover what a plain lookup can't: fallbacks, a choice of text
 * and raw field input.
 */
#include "data/codigos.h"

#include <iterator>

namespace pp::data {
namespace {

template <class E>
struct Entrada {
    E valor;
    // Read as Latin-1 in both directions, so keep it ASCII; texto is read as UTF-8 and may hold
    // accents.
    const char* codigo;
    const char* texto;
};

// One table per list: stored code and display text.
constexpr Entrada<SituacaoOrdem> kSituacaoOrdem[] = {{SituacaoOrdem::Ativa, "A", "Ativa"},
                                                     {SituacaoOrdem::Concluida, "C", "Concluída"},
                                                     {SituacaoOrdem::Pausa, "P", "Pausa"},
                                                     {SituacaoOrdem::AguardandoAprovacao, "W", "Ag.Aprovação"},
                                                     {SituacaoOrdem::Cancelada, "X", "Cancelada"}};
// Same letters as kTipoProcesso except for the first row: 'P' here, 'D' there. Convert a process
// type with origemDaLinha, not by passing its code on.
constexpr Entrada<OrigemOrdem> kOrigemOrdem[] = {
    {OrigemOrdem::Producao, "P", "Produção"}, {OrigemOrdem::Miudos, "M", "Miúdos"},
    {OrigemOrdem::Tendal, "T", "Tendal"},     {OrigemOrdem::Embutidos, "E", "Embutidos"},
    {OrigemOrdem::Industrializado, "I", ""},  {OrigemOrdem::BeneficiamentoExterno, "B", ""}};
constexpr Entrada<OperacaoOrdem> kOperacaoOrdem[] = {{OperacaoOrdem::Producao, "P", "Produção"},
                                                     {OperacaoOrdem::Reprocesso, "R", "Reprocesso"},
                                                     {OperacaoOrdem::Reclassificacao, "C", "Reclassificação"}};
constexpr Entrada<TipoProcesso> kTipoProcesso[] = {{TipoProcesso::Desossa, "D", "Desossa"},
                                                   {TipoProcesso::Miudos, "M", "Miúdos"},
                                                   {TipoProcesso::Tendal, "T", "Tendal"},
                                                   {TipoProcesso::Embutidos, "E", "Embutidos"},
                                                   {TipoProcesso::Industrializado, "I", "Industrializado"},
                                                   {TipoProcesso::BeneficiamentoExterno, "B", ""}};
constexpr Entrada<ModoPesagem> kModoPesagem[] = {{ModoPesagem::Automatica, "A", "Automática"},
                                                 {ModoPesagem::Manual, "M", "Manual"}};
constexpr Entrada<TipoEncerramento> kTipoEncerramento[] = {
    {TipoEncerramento::EmElaboracao, "E", "Produção em Elaboração"},
    {TipoEncerramento::Finalizada, "F", "Produção Finalizada"}};
// Shares 'A', 'C' and 'P' with kSituacaoOrdem but has no 'W' or 'X', so those order codes give no
// value when read as an item situation.
constexpr Entrada<SituacaoItem> kSituacaoItem[] = {{SituacaoItem::Ativa, "A", "Ativa"},
                                                   {SituacaoItem::Concluida, "C", "Concluída"},
                                                   {SituacaoItem::Pausa, "P", "Pausa"}};
// The text is a unit, not the name of the value: 'U' shows as "CX" and 'P' as "KG". textoUnidade
// can replace the first with "UN".
constexpr Entrada<TipoUnidadeMedida> kTipoUnidadeMedida[] = {{TipoUnidadeMedida::Unidade, "U", "CX"},
                                                             {TipoUnidadeMedida::Peso, "P", "KG"}};
constexpr Entrada<Sexo> kSexo[] = {{Sexo::Macho, "M", "Macho"}, {Sexo::Femea, "F", "Fêmea"}};
constexpr Entrada<UnidadePallet> kUnidadePallet[] = {{UnidadePallet::CaixasProduzidas, "C", "Caixas Produzidas"},
                                                     {UnidadePallet::QuilosProduzidos, "K", "Quilos Produzidos"}};
constexpr Entrada<FormatoDataEtiqueta> kFormatoDataEtiqueta[] = {
    {FormatoDataEtiqueta::DiaMesAno, "DD/MM/YYYY", "DD/MM/YYYY"},
    {FormatoDataEtiqueta::DiaMesAnoCurto, "DD/MM/YY", "DD/MM/YY"},
    {FormatoDataEtiqueta::MesDiaAno, "MM/DD/YYYY", "MM/DD/YYYY"},
    {FormatoDataEtiqueta::MesAno, "MM/YYYY", "MM/YYYY"},
    {FormatoDataEtiqueta::AnoMes, "YYYY/MM", "YYYY/MM"},
    {FormatoDataEtiqueta::AnoMesDia, "YYYY/MM/DD", "YYYY/MM/DD"}};
constexpr Entrada<SituacaoProducaoPedido> kSituacaoProducaoPedido[] = {
    {SituacaoProducaoPedido::Planejado, "PL", "a Programar"},
    {SituacaoProducaoPedido::EmProducao, "PR", "Em Produção"},
    {SituacaoProducaoPedido::Finalizado, "FI", "Liberado para Expedição"}};
// The pending state is stored as 'I'; "P" finds nothing in this list.
constexpr Entrada<SituacaoLoteSeparacao> kSituacaoLoteSeparacao[] = {
    {SituacaoLoteSeparacao::Aberto, "A", "Aberto"},
    {SituacaoLoteSeparacao::Finalizado, "F", "Finalizado"},
    {SituacaoLoteSeparacao::Pendente, "I", "Amostras Pendentes"}};
// With a single row, any code but "S" makes deCodigo return no value; a label that is no sample
// has no enumerator of its own.
constexpr Entrada<Amostra> kAmostra[] = {{Amostra::Sim, "S", "Amostra"}};
// 'A' means both sides are running, 'E' or 'S' just one. The display rules in
// data/situacao_exibicao.cpp compare against these codes.
constexpr Entrada<SituacaoHistorico> kSituacaoHistorico[] = {{SituacaoHistorico::Ativa, "A", "Entrada e Saída"},
                                                             {SituacaoHistorico::Entrada, "E", "Entrada"},
                                                             {SituacaoHistorico::Saida, "S", "Saída"},
                                                             {SituacaoHistorico::Parada, "P", "Parada"}};
// Here 'A' is awaiting approval, which an order stores as 'W', while 'A' in an order means active.
// Never compare the two lists' codes directly.
constexpr Entrada<EstadoControle> kEstadoControle[] = {{EstadoControle::AguardandoAprovacao, "A", "Ag.Aprovação"},
                                                       {EstadoControle::Iniciada, "I", "Iniciada"},
                                                       {EstadoControle::Finalizada, "F", "Finalizada"}};
constexpr Entrada<TipoRetorno> kTipoRetorno[] = {{TipoRetorno::Aplicado, "A", "Aplicado"},
                                                 {TipoRetorno::NaoAplicado, "I", "Não Aplicado"}};
constexpr Entrada<TipoCusto> kTipoCusto[] = {{TipoCusto::MateriaPrima, "MP", "Matéria-Prima"},
                                             {TipoCusto::Servico, "SV", "Serviço"},
                                             {TipoCusto::Insumos, "IS", "Insumos"},
                                             {TipoCusto::Embalagem, "EB", "Embalagem"}};
constexpr Entrada<EspecieInsumo> kEspecieInsumo[] = {{EspecieInsumo::Embalagem, "E", "Embalagem"},
                                                     {EspecieInsumo::Insumo, "I", "Insumo"}};

// The argument serves only to pick the overload. Returning a reference to the array keeps its
// length, which the range-based loops below need.
#define PP_TABELA(E, T) \
    constexpr const auto& tabela(E) { return T; }
// These lines must stay above entrada and deCodigo: argument-dependent lookup doesn't search the
// unnamed namespace, so an overload declared after the templates wouldn't be found.
PP_TABELA(SituacaoOrdem, kSituacaoOrdem)
PP_TABELA(OrigemOrdem, kOrigemOrdem)
PP_TABELA(OperacaoOrdem, kOperacaoOrdem)
PP_TABELA(TipoProcesso, kTipoProcesso)
PP_TABELA(ModoPesagem, kModoPesagem)
PP_TABELA(TipoEncerramento, kTipoEncerramento)
PP_TABELA(SituacaoItem, kSituacaoItem)
PP_TABELA(TipoUnidadeMedida, kTipoUnidadeMedida)
PP_TABELA(Sexo, kSexo)
PP_TABELA(UnidadePallet, kUnidadePallet)
PP_TABELA(FormatoDataEtiqueta, kFormatoDataEtiqueta)
PP_TABELA(SituacaoProducaoPedido, kSituacaoProducaoPedido)
PP_TABELA(SituacaoLoteSeparacao, kSituacaoLoteSeparacao)
PP_TABELA(Amostra, kAmostra)
PP_TABELA(SituacaoHistorico, kSituacaoHistorico)
PP_TABELA(EstadoControle, kEstadoControle)
PP_TABELA(TipoRetorno, kTipoRetorno)
PP_TABELA(TipoCusto, kTipoCusto)
PP_TABELA(EspecieInsumo, kEspecieInsumo)
#undef PP_TABELA

template <class E>
const Entrada<E>& entrada(E valor) {
    // Linear search over a handful of rows; the returned reference stays valid because the tables
    // have static storage.
    for (const auto& e : tabela(E{}))
        if (e.valor == valor) return e;
    // Add the row together with any new enumerator: a new OperacaoOrdem value without one would
    // come out as the first row, "P".
    return std::begin(tabela(E{}))[0];  // unreachable: every value has its row
}

}  // namespace

// The match is exact, with no trimming or case folding: for SituacaoOrdem, "A" gives Ativa, while
// "a" and "A " give nothing.
template <class E>
std::optional<E> deCodigo(const QString& codigo) {
    for (const auto& e : tabela(E{}))
        if (codigo == QLatin1String(e.codigo)) return e.valor;
    return std::nullopt;
}

// The explicit instantiation is what lets other source files link deCodigo<E>, since the header
// only declares the template.
#define PP_CODIGO_DEF(E)                                                           \
    QString codigo(E valor) { return QString::fromLatin1(entrada(valor).codigo); } \
    QString texto(E valor) { return QString::fromUtf8(entrada(valor).texto); }     \
    template std::optional<E> deCodigo<E>(const QString&);

PP_CODIGO_DEF(SituacaoOrdem)
PP_CODIGO_DEF(OrigemOrdem)
PP_CODIGO_DEF(OperacaoOrdem)
PP_CODIGO_DEF(TipoProcesso)
PP_CODIGO_DEF(ModoPesagem)
PP_CODIGO_DEF(TipoEncerramento)
PP_CODIGO_DEF(SituacaoItem)
PP_CODIGO_DEF(TipoUnidadeMedida)
PP_CODIGO_DEF(Sexo)
PP_CODIGO_DEF(UnidadePallet)
PP_CODIGO_DEF(FormatoDataEtiqueta)
PP_CODIGO_DEF(SituacaoProducaoPedido)
PP_CODIGO_DEF(SituacaoLoteSeparacao)
PP_CODIGO_DEF(Amostra)
PP_CODIGO_DEF(SituacaoHistorico)
PP_CODIGO_DEF(EstadoControle)
PP_CODIGO_DEF(TipoRetorno)
PP_CODIGO_DEF(TipoCusto)
PP_CODIGO_DEF(EspecieInsumo)
#undef PP_CODIGO_DEF

ModoPesagem modoPesagem(const QString& codigo) {
    // Doesn't go through deCodigo, which gives no value for an unknown code; callers here always
    // get a mode.
    return codigo == QLatin1String("A") ? ModoPesagem::Automatica : ModoPesagem::Manual;
}

QString textoUnidade(TipoUnidadeMedida tipo, bool unidadeComoUn) {
    // The flag matters for units only: Unidade with true gives "UN", but Peso with true still
    // gives "KG".
    if (tipo == TipoUnidadeMedida::Unidade && unidadeComoUn) return QStringLiteral("UN");
    return texto(tipo);
}

OrigemOrdem origemDaLinha(TipoProcesso tipo) {
    // There is no default case, so a compiler that checks switch coverage can point out a process
    // type added without its origin.
    switch (tipo) {
        case TipoProcesso::Desossa:
            return OrigemOrdem::Producao;
        case TipoProcesso::Miudos:
            return OrigemOrdem::Miudos;
        case TipoProcesso::Tendal:
            return OrigemOrdem::Tendal;
        case TipoProcesso::Embutidos:
            return OrigemOrdem::Embutidos;
        case TipoProcesso::Industrializado:
            return OrigemOrdem::Industrializado;
        case TipoProcesso::BeneficiamentoExterno:
            return OrigemOrdem::BeneficiamentoExterno;
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return OrigemOrdem::Producao;
}

// Zero is a value, not a blank: it converts to "0", so the result is false.
bool vazio(const QVariant& valor) { return valor.isNull() || valor.toString().trimmed().isEmpty(); }

QVariant codigoDigitado(const QVariant& texto) {
    bool ok = false;
    // " 42 " gives 42 and "007" gives 7; "4a", "4.2", blank text and numbers beyond 64 bits leave
    // ok false and give null.
    const long long n = texto.toString().trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

}  // namespace pp::data
