#pragma once
// Statements of the history of an order: the values the history follows
// and the rows the order form's "Histórico" tab lists.

namespace pp::historico_ordem_sql {

// The followed values of the orders in :IDS (a bigint[] text): id_tabela_pcp,
// data_programacao, id_linha_producao, quantidade, situacao, liberado,
// data_encerramento, data_fechamento, and of the order's latest closure
// encerramento_parcial (its date) and fechamento_parcial (its closing).
extern const char* const Acompanhados;

// The orders the current transaction made with a number above :LIMITE
// (the greatest number before it began to make them), by number.
extern const char* const CriadasNaTransacao;
// The greatest order number stored.
extern const char* const MaiorNumero;

// The history of :ID_TABELA_PCP, newest first: data_hora, usuario, campo,
// valor_anterior, valor_novo, acao, motivo. The change history, the release
// history (a release the change history already holds is listed once) and
// the production periods of the order (campo PRODUCAO: each start with the
// period before it, and the end of the last one when it ended).
extern const char* const DaOrdem;

}  // namespace pp::historico_ordem_sql
