#pragma once
// Server routines the module calls. Packages are schemas of their own:
// NORDA_PCP.PKG_TABELA_PCP.X is pkg_tabela_pcp.x.

namespace pp::data::pacotes {

// production control history of an order
inline constexpr char SituacaoTabelaPcp[] = "pkg_historico_horas_tabela_pcp.situacao_tabela_pcp";
inline constexpr char SituacaoHistorico[] = "pkg_historico_horas_tabela_pcp.situacao_historico";
inline constexpr char TerminoProducao[] = "pkg_historico_horas_tabela_pcp.termino_producao";
inline constexpr char AtivaDesativa[] = "pkg_historico_horas_tabela_pcp.ativa_desativa";

// orders
inline constexpr char FecharOrdemProducao[] = "pkg_tabela_pcp.fechar_ordem_producao";
inline constexpr char ReabrirOrdemProducao[] = "pkg_tabela_pcp.reabrir_ordem_producao";
inline constexpr char OpAbertas[] = "pkg_tabela_pcp.op_abertas";
inline constexpr char CopiarOrdemProducao[] = "pkg_tabela_pcp.copiar_ordem_producao";
inline constexpr char GeraItemEncomenda[] = "pkg_tabela_pcp.gera_item_encomenda";
inline constexpr char AtualizarCertificadoRecepcao[] = "pkg_tabela_pcp.atualizar_certificado_recepcao";
inline constexpr char AtualizarProdutosMix[] = "pkg_tabela_pcp.atualizar_produtos_mix";
inline constexpr char CalcFichaTecnicaConsumido[] = "pkg_tabela_pcp.calc_ficha_tecnica_consumido";
inline constexpr char CalcFichaTecnicaConsumParc[] = "pkg_tabela_pcp.calc_ficha_tecnica_consum_parc";
inline constexpr char CalcFichaTecnicaMatPrima[] = "pkg_tabela_pcp.calc_ficha_tecnica_mat_prima";
inline constexpr char ContaContabilInsumo[] = "pkg_tabela_pcp.conta_contabil_insumo";
inline constexpr char FormataCodRastreabilidade[] = "pkg_parametros.formata_cod_rastreabilidade";
inline constexpr char ConsumoTeorico[] = "pkg_ficha_tecnica.consumo_teorico";

// accounting: number of child accounts (0 = last level)
inline constexpr char PossuiFilhos[] = "pkg_conta_contabil.possui_filhos";

// sales orders and livestock
inline constexpr char TotalAlocado[] = "pkg_ordem_venda.total_alocado";
inline constexpr char ValidaPrePagtoFaturamento[] = "pkg_ordem_venda.valida_pre_pagto_faturamento";

// display situation of an order in the lists (the SQL twin of situacaoExibicao)
inline constexpr char SituacaoExibicao[] = "norda_pcp.situacao_exibicao";

}  // namespace pp::data::pacotes
