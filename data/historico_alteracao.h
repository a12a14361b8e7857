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
inline constexpr char Motivo[] = "motivo";  // reason the user gave; null when none was asked

// actions
inline constexpr char AcaoMover[] = "MOVER";        // a card moved on the planner
inline constexpr char AcaoDesfazer[] = "DESFAZER";  // a move undone
inline constexpr char AcaoGravacao[] = "GRAVACAO";                  // the order form's header saved
inline constexpr char AcaoCopia[] = "COPIA";                        // an order made as a copy of another
inline constexpr char AcaoOrdemMae[] = "ORDEM_MAE";                 // orders joined under a mother order
inline constexpr char AcaoLiberacao[] = "LIBERACAO";                // released to production
inline constexpr char AcaoEstornoLiberacao[] = "ESTORNO_LIBERACAO";  // release undone
inline constexpr char AcaoEncerramento[] = "ENCERRAMENTO";          // ended
inline constexpr char AcaoReativacao[] = "REATIVACAO";              // an ending undone
inline constexpr char AcaoFechamento[] = "FECHAMENTO";              // closed for costing
inline constexpr char AcaoReabertura[] = "REABERTURA";              // a closing undone
inline constexpr char AcaoEncerramentoParcial[] = "ENCERRAMENTO_PARCIAL";  // a partial closure added
// the production periods of an order (read from its start/stop history, never written here)
inline constexpr char AcaoControleProducao[] = "CONTROLE_PRODUCAO";
inline constexpr char AcaoExclusaoEncerramento[] = "EXCLUSAO_ENC_PARCIAL";  // a partial closure deleted

}  // namespace pp::data::historico_alteracao
