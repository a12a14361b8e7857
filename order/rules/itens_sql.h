#pragma once
// Statements of an order's items: the items query and its update object,
// the newest item, the pre-payment queries and what the save, delete and
// balance rules read.

namespace pp::itens_sql {

// Q_ItemTabelaPCP: :ID_TABELA_PCP, :ID_LINHA_PRODUCAO, :TIPO_ORDEM, :CODIGO_EMPRESA.
extern const char* const ItemTabelaPcp;
extern const char* const ItemInsert;
extern const char* const ItemModify;
extern const char* const ItemDelete;
// Q_Verifica_Item: the order's items, newest first.
extern const char* const VerificaItem;

// Pre-payment of a sales order (:ID_ORDEM_VENDA; the second also :SEQUENCIAL_PRODUTO).
extern const char* const ValidaFormaPgtoOvDestino;
extern const char* const ValidaValorAdiantamento;
extern const char* const ValidaValorAdPago;

extern const char* const LinhaDaOrdem;
extern const char* const PrioridadeRepetida;
extern const char* const MaiorPrioridade;
extern const char* const EnderecoBloqueado;
extern const char* const IdiomaDoProduto;
extern const char* const EmpresaOrdemVenda;
extern const char* const Distribuicao;
extern const char* const ContraMarca;
extern const char* const TotaisOrdemVenda;
extern const char* const Produto;
extern const char* const ProdutoNaOrdemVenda;
extern const char* const LoteAbateDaOrdem;
extern const char* const Rastreabilidade;
extern const char* const LayoutAtivo;
extern const char* const SaidaAutomaticaAnterior;
extern const char* const MateriaPrimaNaFicha;
extern const char* const PesagemEntradaDestino;
extern const char* const PedidoEncomenda;
extern const char* const QuantidadeProduzirEncomenda;
extern const char* const ProduzidoDoProduto;
extern const char* const DiasLimiteProdRetroativa;
// Searches: sales orders of a product not yet expedited (:SEQUENCIAL_PRODUTO,
// :CODIGO_EMPRESA 0 for any company).
extern const char* const PesquisaOrdemVendaDoProduto;

// Delete and save.
// Key list 99 of the session's scratch "IN" list: the items to delete.
extern const char* const LimpaListaExclusao;
extern const char* const InsereListaExclusao;
extern const char* const EtiquetasInternasDaLista;
extern const char* const ExcluiInsumosManuaisDoItem;
extern const char* const ExcluiItem;
extern const char* const LimpaQuantidadeProduzida;
extern const char* const AuditoriaRegistroRotulo;
extern const char* const OrdemTemMateriaPrima;
extern const char* const LotesAbateDaMateriaPrima;

}  // namespace pp::itens_sql
