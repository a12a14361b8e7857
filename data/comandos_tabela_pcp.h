#pragma once
// Fixed statements on the order header that more than one screen runs.

namespace pp::data::comandos {

// Situation-only update of the production control view: keyed on the old
// order number, it never touches a closed order (closing date and user set),
// so it then reports no row changed.
inline constexpr char AtualizaSituacaoTabelaPcp[] =
    "UPDATE norda_pcp.tabela_pcp SET situacao = :SITUACAO"
    " WHERE id_tabela_pcp = :OLD_ID_TABELA_PCP"
    " AND data_fechamento IS NULL AND usuario_fechamento IS NULL";

}  // namespace pp::data::comandos
