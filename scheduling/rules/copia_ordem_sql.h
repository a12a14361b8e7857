#pragma once
// Statements of the order copy: the source order, the orders and lines the
// user may copy from and to, the products the copy leaves out, and the call
// of the server routine that copies.

namespace pp::copia_ordem_sql {

// The source order (:ID_TABELA_PCP) with its family code and TOTAL, the
// number of its items; empty for an order of a line the user may not use.
extern const char* const OrdemOrigem;
// Search of source orders ("Código", "Descrição", "Data Abertura", "Ordem
// Venda") among the orders of the user's lines.
extern const char* const PesquisaOrdens;
// How many orders of the scratch list key 11 are unknown or of a line the
// user may not use.
extern const char* const OrdensInvalidasDaLista;
// The numbers of the scratch list key 11, joined by ",".
extern const char* const NumerosDaLista;
// The target line (:ID_LINHA_PRODUCAO) if active, of a permitted company and
// linked to the user: description, process type, slaughter-date limit and
// the production-date-follows-programming flag.
extern const char* const LinhaDestino;
// Products in more than one item of a source (:ID_TABELA_PCP, or the
// orders of list key 11 when it is 0).
extern const char* const ProdutosRepetidos;
// Products of a deboning source (:ID_TABELA_PCP) that do not fit its yield
// family (:UTILIZA_RENDIMENTO = 1 checks group, family, sales line origin
// and sales order), with how many items each.
extern const char* const ProdutosForaDaFamilia;
// The copy itself.
extern const char* const CopiarOrdemProducao;

}  // namespace pp::copia_ordem_sql
