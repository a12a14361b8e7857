#pragma once
// Statements of an order's inputs: the inputs query and its update
// statements, the closures of the combo, the checks of a save, the
// recomputation from the technical sheets, the searches of the input dialog
// and the inputs lacking stock.

namespace pp::insumos_sql {

// :ID_TABELA_PCP, :ID_TABELA_PCP_ENCERRAMENTO (0 = every closure).
extern const char* const Insumos;
extern const char* const InsumosInsert;
extern const char* const InsumosModify;
// "<Todos>" (0) and the order's closures (:ID_TABELA_PCP), by key.
extern const char* const TabelaPcpEncerramento;

// Checks (:ID_TABELA_PCP, :SEQUENCIAL_PRODUTO, :CODIGO_MATERIAL).
extern const char* const ProdutoNaOrdem;
extern const char* const MaterialNaOrdem;
extern const char* const LinhaDaOrdem;          // :ID_TABELA_PCP
extern const char* const ContaContabilInsumo;   // :CODIGO_MATERIAL, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPRESA
extern const char* const PesagensDoMaterial;    // :ID_TABELA_PCP, :CODIGO_MATERIAL
extern const char* const ItensSemFichaTecnica;  // :ID_TABELA_PCP
extern const char* const ExcluiInsumo;          // :ID_TABELA_PCP, :ID_ITEM_TABELA_PCP_INSUMO

// Recomputation.
extern const char* const SituacaoRecalculo;  // :ID_TABELA_PCP
extern const char* const CalcConsumido;      // :ID_TABELA_PCP, :ENCERRANDO
extern const char* const CalcConsumParc;     // :ID_TABELA_PCP, :ENCERRANDO, :ID_TABELA_PCP_ENCERRAMENTO

// Input dialog.
extern const char* const PesquisaProdutosDaOrdem;  // :ID_TABELA_PCP
extern const char* const PesquisaMateriais;        // :ID_TABELA_PCP, :SEQUENCIAL_PRODUTO
extern const char* const ProdutoPorCodigo;         // :CODIGO_PRODUTO
extern const char* const MaterialPorCodigo;        // :CODIGO_MATERIAL

// The session's inputs without stock.
extern const char* const InsumosSemEstoque;

}  // namespace pp::insumos_sql
