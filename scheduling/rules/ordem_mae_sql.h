#pragma once
// Statements of the mother-order form: its related orders (with the update
// that releases one), the pick list and the link of a new one, the family
// lookups, and the lists summed over the related orders.

namespace pp::ordem_mae_sql {

// Orders of the mother (:ID_TABELA_PCP_MAE).
extern const char* const OpRelacionadas;
// Releases one related order (the order must still be this mother's).
extern const char* const OpRelacionadasModify;
// Orders that may join the mother: its programming day, family, company and
// line, with no mother yet (:DATA_PROGRAMACAO, :ID_FAMILIA, :CODIGO_EMPRESA,
// :ID_LINHA_PRODUCAO), columns "Código" and "Descrição".
extern const char* const PesquisaOrdensSemMae;
// Links one order (:ID_TABELA_PCP) to the mother under the same conditions
// as the pick list, so an order taken meanwhile stays where it is.
extern const char* const VinculaOrdem;
// Families by code (:CODIGO_FAMILIA) and their search, both limited to
// :TIPO_PROCESSO when it is not null.
extern const char* const FamiliaPorCodigo;
extern const char* const PesquisaFamilias;

// Sums over the related orders (:ID_TABELA_PCP_MAE).
extern const char* const MateriaPrima;  // raw material (:SOBRA 0) or leftovers (:SOBRA 1)
extern const char* const ItensOP;
extern const char* const Insumos;

}  // namespace pp::ordem_mae_sql
