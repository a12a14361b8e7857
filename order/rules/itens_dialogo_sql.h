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

}  // namespace pp::itens_dialogo_sql
