#pragma once
// Statements of production control: the input and output state of orders,
// the checks made before switching them, the item links of automatic
// consumption, and the shift flags of the order header.

namespace pp::controle_producao_sql {

// Production control of orders (:IDS, a list "{1,2}" of order numbers;
// :ID_LINHA_PRODUCAO, the line whose process sequence orders the items):
// situation, release, ending, origin, flags, display situation, input and
// output state ('A' awaiting approval, 'I' on, 'F' off), programming day,
// the process of the items that comes last on the line, whether an item
// consumes automatically at a destination, and the production times.
extern const char* const ControleProducao;

// Other orders of origin 'P' on :ID_LINHA_PRODUCAO whose input is running
// with raw material of the same product and raw-material day as an order's
// (:ID_TABELA_PCP): number, description, raw material.
extern const char* const VerificaOpAtiva;

// The process after :ID_PROCESSO in the sequence of :ID_LINHA_PRODUCAO,
// with its input weighing mode.
extern const char* const BuscaProximoProcesso;
// Raw material at :ID_PROCESSO of the orders of :ID_LINHA_PRODUCAO
// programmed on or after :DATA_PROGRAMACAO whose input is running: order
// and product.
extern const char* const BuscaMateriaPrimaProcesso;
// Products an order (:ID_TABELA_PCP) produces at :ID_PROCESSO.
extern const char* const BuscaItensProduzir;

// Orders of :ID_LINHA_PRODUCAO still open before an order (:P_ID_TABELA_PCP,
// :P_ID_LINHA_PRODUCAO): a text, empty when none.
extern const char* const OpAbertas;

// Destinations where an order's (:ID_TABELA_PCP) items consume
// automatically: line and process with their descriptions.
extern const char* const DestinosConsumoAutomatico;
// Orders of :ID_LINHA_PRODUCAO with input running and raw material at
// :ID_PROCESSO dated :DATA_PROGRAMACAO: number and programming day.
extern const char* const VerificaOpDestino;
// Products of an order's items consuming at a destination (:ID_TABELA_PCP,
// :ID_LINHA_PRODUCAO, :ID_PROCESSO) that are not raw material of the
// destination order (:ID_DESTINO): code and description.
extern const char* const ProdutosForaDoDestino;
// Links those items to the destination order's raw material of the same
// product.
extern const char* const VinculaItensDestino;

// Switches input ('E') or output ('S') of an order (:ID_TABELA_PCP) with a
// stop reason (:MOTIVO).
extern const char* const AtivaDesativa;

// Shift flag n of the header of a not-ended order (:VALOR, :ID_TABELA_PCP).
extern const char* const TurnoCabecalho[4];

}  // namespace pp::controle_producao_sql
