#pragma once
// Statements of the release of orders for production (and its undo).

namespace pp::liberacao_ordem_sql {

// What the release of :ID_TABELA_PCP reads of the order: liberado,
// data_liberado, usuario_liberado,
// situacao, data_fechamento, the line's obriga_ordem_recebimento_op and the
// line company's utiliza_producao_encomenda (null flags as 0).
extern const char* const Contexto;
// The same row locked for the release's transaction.
extern const char* const ContextoBloqueado;

// Q_PermissaoUsuario: a row when :USUARIO has a permission of type
// :TIPO_PERMISSAO or 'A'.
extern const char* const PermissaoUsuario;

// A raw-material row of :ID_TABELA_PCP names a product reception (1/0).
extern const char* const PossuiOrdemRecebimento;
// ExigeDataAbate: an item's sales order goes to a slaughter destination
// that requires the slaughter date (1/0).
extern const char* const ExigeDataAbate;
// ValidaDataAbateMaterial: a raw-material row has no slaughter date (1/0).
extern const char* const ValidaDataAbateMaterial;
// Q_ValidaOV_OP: the items whose product belongs to an export sales line,
// with codigo_produto, id_ordem_venda (the item's, else the header's, else
// 0), the line's descricao and produto_exportacao; in item order.
extern const char* const ValidaOvOp;

// The release and its undo on the order row; both return data_liberado
// and usuario_liberado as stored (server time and session user).
extern const char* const Libera;
extern const char* const DesfazLiberacao;
// One history row (:ID_TABELA_PCP, :ESTACAO_TRABALHO, :LIBERADO), its
// number from the sequence :SEQUENCIA, server time and session user.
extern const char* const InsereHistorico;
extern const char* const AtualizaCertificadoRecepcao;
// Customer orders served by the order's items: to 'PR' unless already
// 'PR' or 'FI'; back to 'PL' when nothing was produced for them and they
// are neither 'PL' nor 'FI'.
extern const char* const PedidosEmProducao;
extern const char* const PedidosPlanejados;

}  // namespace pp::liberacao_ordem_sql
