#pragma once
// Statements of ending, reactivating, closing and reopening orders, of their
// partial closures, sample labels and yield records. Order numbers arrive
// as numbers of the client and are cast to bigint so that the key indexes
// serve.

namespace pp::encerramento_ordem_sql {

// The order (:ID_TABELA_PCP) with its line's closing parameters.
extern const char* const Ordem;
// The same, locking the order's row until the transaction ends.
extern const char* const OrdemBloqueada;
// The latest closure of an order (:ID_TABELA_PCP); none: no row.
extern const char* const UltimoEncerramento;
// A closure (:ID_TABELA_PCP_ENCERRAMENTO) with the number of closures of
// its order that come after it.
extern const char* const Encerramento;
// The latest production day of orders (:IDS "{1,2}"): production entries
// not cancelled and the deboning weighings of their raw material; null when
// they have neither.
extern const char* const UltimaProducao;

// Ending and reactivating.
// Whether the session user may end orders.
extern const char* const Funcionario;
extern const char* const SituacaoItens;       // :ID_TABELA_PCP, :SITUACAO
extern const char* const FechaHistorico;      // :ID_TABELA_PCP
extern const char* const EncerraCabecalho;    // :ID_TABELA_PCP, :DATA_ENCERRAMENTO
extern const char* const ReativaCabecalho;    // :ID_TABELA_PCP
extern const char* const CalcConsumido;       // :ID_TABELA_PCP
extern const char* const CalcConsumParc;      // :ID_TABELA_PCP, :ID_TABELA_PCP_ENCERRAMENTO
extern const char* const UltimoHistorico;     // :ID_TABELA_PCP: newest input-only or output-only period
extern const char* const AtivaDesativa;       // :ID_TABELA_PCP, :LADO
extern const char* const ExcluiRendimentos;   // :ID_TABELA_PCP
extern const char* const InsereRendimento;    // :ID_TABELA_PCP, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :PESO
// Reclassification: weight consumed (weighings whose entry lot's product is
// measured in KG) and produced (entries of KG products plus the manual
// production of KG items); :ID_TABELA_PCP.
extern const char* const PesosReclassificacao;

// Sample labels of an order (:ID_TABELA_PCP) whose destination samples its
// lots, by separation lot and label sequence.
extern const char* const PreEtiquetasAmostragem;
extern const char* const MarcaAmostra;         // :ID_PRE_ETIQUETA
extern const char* const UltimaEtiquetaLote;   // :ID_PRE_ETIQUETA
extern const char* const LoteSeparacaoSituacao;  // :ID_LOTE_SEPARACAO, :SITUACAO
// The lots of the session's list 11 get :SITUACAO; with :EXCETO not null,
// those whose situation is :EXCETO keep it.
extern const char* const LotesListadosSituacao;

// Closing and reopening.
extern const char* const CriterioDataCusto;  // :CODIGO_EMPRESA
extern const char* const CustoFechado;       // :CODIGO_EMPRESA, :DIA
extern const char* const FecharOrdem;        // :ID_TABELA_PCP, :ID_TABELA_PCP_ENCERRAMENTO
extern const char* const ReabrirOrdem;       // :ID_TABELA_PCP, :ID_TABELA_PCP_ENCERRAMENTO
extern const char* const ContaSemEstoque;
// Deboning weighings of the order's raw material whose product takes part
// in a product composition (:ID_TABELA_PCP).
extern const char* const DesossaComComposicao;

// Partial closures.
extern const char* const EncerramentoNoMes;        // :ID_TABELA_PCP, :INICIO, :FIM
extern const char* const PossuiProducao;           // :ID_TABELA_PCP
extern const char* const PesagemAposData;          // :ID_TABELA_PCP, :DIA
extern const char* const InsereEncerramento;       // :ID_TABELA_PCP, :DATA_ENCERRAMENTO, :TIPO -> new id
extern const char* const VinculaPesagens;          // :ID_TABELA_PCP, :ID_TABELA_PCP_ENCERRAMENTO
extern const char* const CustoIndustrialFechado;   // :CODIGO_EMPRESA, :DIA
extern const char* const ExcluiInsumosCalculados;  // :ID_TABELA_PCP_ENCERRAMENTO
extern const char* const DesvinculaInsumos;        // :ID_TABELA_PCP_ENCERRAMENTO
extern const char* const DesvinculaPesagens;       // :ID_TABELA_PCP_ENCERRAMENTO
extern const char* const ExcluiEncerramento;       // :ID_TABELA_PCP_ENCERRAMENTO

// The closing tab: automatic and manual production, output weighed and
// raw material consumed (:ID_TABELA_PCP; the manual query also
// :CODIGO_FAMILIA and :PESO_SAIDA).
extern const char* const FechamentoAutomatico;
extern const char* const FechamentoManual;
extern const char* const PesadaSaidaDesossa;  // :ID_TABELA_PCP, :CODIGO_FAMILIA
extern const char* const MPConsumida;
// What the manual closing rows write.
extern const char* const UpdFechamentoManual;
// A weighing of the order for the product of a manual row (:ID_TABELA_PCP,
// :CODIGO_PRODUTO).
extern const char* const PesagemProdutoManual;

// Theoretical consumption of a company's day.
extern const char* const ConsumoTeorico;  // :CODIGO_EMPRESA, :DATA_BASE

}  // namespace pp::encerramento_ordem_sql
