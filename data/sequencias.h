/*
 * Names the database sequences that supply keys for new rows, one constant each. The schema is
 * part of every string, unlike in the column constants, so callers must not add one.
 */
#pragma once
// Sequences that number new rows (read with ProximoSequencial).

namespace pp::data::sequencias {

inline constexpr char TabelaPcp[] = "norda_pcp.sq_tabela_pcp";
inline constexpr char TabelaPcpMae[] = "norda_pcp.sq_tabela_pcp_mae";
inline constexpr char ItemTabelaPcp[] = "norda_pcp.sq_item_tabela_pcp";
inline constexpr char ItemTabelaPcpInsumo[] = "norda_pcp.sq_item_tabela_pcp_insumo";
inline constexpr char ItemTabelaPcpMix[] = "norda_pcp.sq_item_tabela_pcp_mix";
inline constexpr char OrdemProducao[] = "norda_pcp.sq_ordem_producao";
inline constexpr char OrdemProducaoProcedencia[] = "norda_pcp.sq_ordem_producao_procedencia";
inline constexpr char OrdemProducaoLote[] = "norda_pcp.sq_ordem_producao_lote";
inline constexpr char OrdemProducaoTerminal[] = "norda_pcp.sq_ordem_producao_terminal";
inline constexpr char TabelaPcpEncerramento[] = "norda_pcp.sq_tabela_pcp_encerramento";
// The sequence name is shorter than the constant, "rem_benef" here and "ret_benef" below, so it
// can't be worked out from the table's name.
inline constexpr char TabelaPcpRemBeneficiamento[] = "norda_pcp.sq_tabela_pcp_rem_benef";
inline constexpr char TabelaPcpRetBeneficiamento[] = "norda_pcp.sq_tabela_pcp_ret_benef";
inline constexpr char TabelaPcpLiberacao[] = "norda_pcp.sq_tabela_pcp_liberacao";
inline constexpr char TabelaPcpRendimento[] = "norda_pcp.sq_tabela_pcp_rendimento";
// Not every sequence is in norda_pcp: this one is in norda_pec and the next two are in norda_mat.
inline constexpr char PesagemDesossa[] = "norda_pec.sq_pesagem_desossa";
inline constexpr char IntegracaoLog[] = "norda_mat.sq_integracao_log";
inline constexpr char MovimentoEstoque[] = "norda_mat.sq_movimento_estoque";
inline constexpr char CapacidadeLinha[] = "norda_pcp.sq_capacidade_linha";
// Numbers the change history rows whose columns and actions data/historico_alteracao.h lists.
inline constexpr char HistoricoAlteracaoPcp[] = "norda_pcp.sq_historico_alteracao_pcp";
inline constexpr char ImpressaoPlanoPcp[] = "norda_pcp.sq_impressao_plano_pcp";

}  // namespace pp::data::sequencias
