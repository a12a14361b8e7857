#pragma once
// Statements of the item dialog: the product, its origin, the searches of
// product, lot, process, sales order and customer order, and what the exits
// of those fields read.

namespace pp::itens_dialogo_sql {

// Q_Produto: :CODIGO_PRODUTO, :CODIGO_EMPRESA.
extern const char* const Produto;
// Q_Valida_Produto: :CODIGO_PRODUTO.
extern const char* const ValidaProduto;
// Q_Layout_Exp_OV: :ID_ORDEM_VENDA, :SEQUENCIAL_PRODUTO.
extern const char* const LayoutExpOV;
// Q_Parametros of the dialog: :CODIGO_EMPRESA.
extern const char* const Parametros;
// Q_Linha of the dialog: :ID_LINHA_PRODUCAO.
extern const char* const Linha;

// Products a production order may make; :UTILIZA_RENDIMENTO, :CODIGO_FAMILIA
// (empty: any), :ID_ORDEM_VENDA (0: any), :CODIGO_PRODUTO (null: every one).
extern const char* const PesquisaProduto;
// The typed code is a product of material 'P' of a sales line of another origin.
extern const char* const ProdutoOrigemInvalida;
extern const char* const OrigemLinhaProduto;
extern const char* const OrdemVendaUnicaDoProduto;
extern const char* const ItemOrdemVenda;
extern const char* const PesquisaPedido;
extern const char* const ItemPedido;
extern const char* const DataAbateLote;
extern const char* const Idiomas;
extern const char* const Layout;
// The technical sheet as a tree (:ID_FICHA_TECNICA): each row's key and its
// parent's key ('' at the top); a component opens its own sheet below it
// unless that sheet is already on its path.
extern const char* const ArvoreFichaTecnica;
extern const char* const PesquisaLayouts;

// Chambers with an active address in the production store (:CODIGO_ALMOXARIFADO)
// of a permitted company.
extern const char* const PesquisaCamaras;
// One active chamber by code (:CODIGO_CAMARA) with an active address in a
// store of a permitted company.
extern const char* const Camara;
// Active addresses of the store in the chamber: :CODIGO_ALMOXARIFADO, :CODIGO_CAMARA.
extern const char* const PesquisaEnderecos;
// One of them by its search code (:BUSCA).
extern const char* const Endereco;
// Lines the user may name as destination, the order's own (:ID_LINHA_PRODUCAO)
// excluded; the session company's first.
extern const char* const LinhasDestino;
// Q_ProcessoDestino: the processes of a line (:ID_LINHA_PRODUCAO) in sequence.
extern const char* const ProcessosDestino;
// The technical sheet's header, processes and unit conversions (:ID_FICHA_TECNICA).
extern const char* const FichaTecnica;
extern const char* const ProcessosFicha;
extern const char* const UnidadesFicha;
// Counter-mark items of a sales order for a product: :ID_ORDEM_VENDA, :CODIGO_PRODUTO.
extern const char* const PesquisaContraMarca;
// The counter-mark text of one of them (:ID_OV_CONTRA_MARCA_ITEM).
extern const char* const TextoContraMarca;

}  // namespace pp::itens_dialogo_sql
