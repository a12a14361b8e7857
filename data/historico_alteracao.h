#pragma once
// The change history of the orders (norda_pcp.historico_alteracao_pcp): its
// columns and the actions that write it.

namespace pp::data::historico_alteracao {

// columns
inline constexpr char IdTabelaPcp[] = "id_tabela_pcp";
inline constexpr char Campo[] = "campo";
inline constexpr char ValorAnterior[] = "valor_anterior";
inline constexpr char ValorNovo[] = "valor_novo";
inline constexpr char Usuario[] = "usuario";
inline constexpr char DataHora[] = "data_hora";
inline constexpr char Acao[] = "acao";

// actions
inline constexpr char AcaoMover[] = "MOVER";        // a card moved on the planner
inline constexpr char AcaoDesfazer[] = "DESFAZER";  // a move undone

}  // namespace pp::data::historico_alteracao
