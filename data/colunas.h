/*
 * Holds column names as compile-time strings, grouped in one namespace per table plus one for the
 * computed columns of the order lists. The grouping lets the same constant name, such as
 * IdTabelaPcp or DataFechamento, exist for several tables. The names carry no table prefix, so a
 * statement that joins these tables has to qualify them itself. A string that doesn't match the
 * database still compiles and fails only when a statement using it runs.
 */
#pragma once
// Columns the module writes or reads by name, per table.

namespace pp::data::colunas {

// norda_pcp.tabela_pcp
namespace tabela_pcp {
// AtualizaSituacaoTabelaPcp in data/comandos_tabela_pcp.h finds its row by this column. Several
// other tables here repeat the name to refer to the order.
inline constexpr char IdTabelaPcp[] = "id_tabela_pcp";
inline constexpr char CodigoEmpresa[] = "codigo_empresa";
// Holds the codes of SituacaoOrdem: 'A', 'C', 'P', 'W' or 'X'. The shared update statement changes
// it only while the closing date and user are both null.
inline constexpr char Situacao[] = "situacao";
inline constexpr char Prioridade[] = "prioridade";
// Holds a code of OrigemOrdem. For a new order origemDaLinha derives it from the line's process
// type: a 'D' line gives 'P', an 'M' line gives 'M'.
inline constexpr char Origem[] = "origem";
inline constexpr char Descricao[] = "descricao";
// Holds one code of OperacaoOrdem: 'P', 'R' or 'C'.
inline constexpr char Operacao[] = "operacao";
inline constexpr char JustificativaReprocesso[] = "justificativa_reprocesso";
inline constexpr char DataAbertura[] = "data_abertura";
// Ending and closing are separate steps: this date belongs to the ending, data_fechamento to the
// closing that follows in the display rules.
inline constexpr char DataEncerramento[] = "data_encerramento";
// Read it together with usuario_fechamento: ordemFechada reports a closed order only when both are
// filled.
inline constexpr char DataFechamento[] = "data_fechamento";
inline constexpr char UsuarioFechamento[] = "usuario_fechamento";
inline constexpr char DataFinalizacaoConsumo[] = "data_finalizacao_consumo";
inline constexpr char UsuarioFinalizacaoConsumo[] = "usuario_finalizacao_consumo";
inline constexpr char FinalizaOrdemAutomatico[] = "finaliza_ordem_automatico";
inline constexpr char DataProgramacao[] = "data_programacao";
inline constexpr char IdFamilia[] = "id_familia";
inline constexpr char Quantidade[] = "quantidade";
inline constexpr char IdLinhaProducao[] = "id_linha_producao";
inline constexpr char IdOrdemVenda[] = "id_ordem_venda";
inline constexpr char LoteAbateEtiqueta[] = "lote_abate_etiqueta";
inline constexpr char Turno1[] = "turno1";
inline constexpr char Turno2[] = "turno2";
inline constexpr char Turno3[] = "turno3";
inline constexpr char Turno4[] = "turno4";
inline constexpr char AtivaEntrada[] = "ativa_entrada";
inline constexpr char AtivaSaida[] = "ativa_saida";
inline constexpr char IdEntidadeTerceira[] = "id_entidade_terceira";
inline constexpr char Liberado[] = "liberado";
inline constexpr char DataLiberado[] = "data_liberado";
inline constexpr char UsuarioLiberado[] = "usuario_liberado";
inline constexpr char IdRecepcaoProduto[] = "id_recepcao_produto";
// Points to the mother order; its table uses the same name for its own key, so qualify it in a
// join.
inline constexpr char IdTabelaPcpMae[] = "id_tabela_pcp_mae";
inline constexpr char ProducaoConjunta[] = "producao_conjunta";
}  // namespace tabela_pcp

// norda_pcp.tabela_pcp_encerramento
namespace tabela_pcp_encerramento {
inline constexpr char IdTabelaPcpEncerramento[] = "id_tabela_pcp_encerramento";
inline constexpr char IdTabelaPcp[] = "id_tabela_pcp";
inline constexpr char DataEncerramento[] = "data_encerramento";
// The order header above lists no user for the ending, only its date; the closing and consumption
// users appear in both tables.
inline constexpr char UsuarioEncerramento[] = "usuario_encerramento";
inline constexpr char DataFechamento[] = "data_fechamento";
inline constexpr char UsuarioFechamento[] = "usuario_fechamento";
inline constexpr char DataFinalizacaoConsumo[] = "data_finalizacao_consumo";
inline constexpr char UsuarioFinalizacaoConsumo[] = "usuario_finalizacao_consumo";
// Holds 'E' or 'F', the codes of the enumeration of the same name. Importing this namespace next
// to pp::data can make the bare name ambiguous, so write it qualified.
inline constexpr char TipoEncerramento[] = "tipo_encerramento";
}  // namespace tabela_pcp_encerramento

// norda_pcp.tabela_pcp_mae
namespace tabela_pcp_mae {
inline constexpr char IdTabelaPcpMae[] = "id_tabela_pcp_mae";
inline constexpr char CodigoEmpresa[] = "codigo_empresa";
inline constexpr char Descricao[] = "descricao";
inline constexpr char IdLinhaProducao[] = "id_linha_producao";
inline constexpr char DataProgramacao[] = "data_programacao";
inline constexpr char IdFamilia[] = "id_familia";
inline constexpr char DataCriacao[] = "data_criacao";
inline constexpr char UsuarioCriacao[] = "usuario_criacao";
}  // namespace tabela_pcp_mae

// norda_pcp.historico_horas_tabela_pcp
namespace historico_horas_tabela_pcp {
inline constexpr char IdHistoricoHorasTabelaPcp[] = "id_historico_horas_tabela_pcp";
inline constexpr char IdTabelaPcp[] = "id_tabela_pcp";
// Uses the codes of SituacaoHistorico, not those of the order: 'A' is input and output on, and 'P'
// is stopped.
inline constexpr char Situacao[] = "situacao";
inline constexpr char DataInicio[] = "data_inicio";
inline constexpr char UsuarioInicio[] = "usuario_inicio";
inline constexpr char DataFim[] = "data_fim";
inline constexpr char UsuarioFim[] = "usuario_fim";
inline constexpr char MotivoParada[] = "motivo_parada";
}  // namespace historico_horas_tabela_pcp

// norda_pcp.linha_producao (what the lists and the order form read)
namespace linha_producao {
// Not the table's full list: the yield tolerance column is named in data/rendimento.h.
inline constexpr char IdLinhaProducao[] = "id_linha_producao";
inline constexpr char CodigoEmpresa[] = "codigo_empresa";
inline constexpr char Descricao[] = "descricao";
// One letter of TipoProcesso. It decides the origin of new orders, and data/rendimento.h picks
// 'D', 'M' and 'T' as the types with a yield.
inline constexpr char TipoProcesso[] = "tipo_processo";
inline constexpr char Ativa[] = "ativa";
inline constexpr char Pesagem[] = "pesagem";
// Decode this and pesagem_saida with modoPesagem rather than deCodigo, because null and unknown
// codes have to read as manual.
inline constexpr char PesagemEntrada[] = "pesagem_entrada";
inline constexpr char PesagemSaida[] = "pesagem_saida";
inline constexpr char GeraRequisicaoAutomatica[] = "gera_requisicao_automatica";
inline constexpr char CodigoAlmoxarifadoInsumo[] = "codigo_almoxarifado_insumo";
inline constexpr char CodigoAlmoxarifadoProducao[] = "codigo_almoxarifado_producao";
inline constexpr char CodigoObjetoCusto[] = "codigo_objeto_custo";
inline constexpr char FormaEntradaPadrao[] = "forma_entrada_padrao";
inline constexpr char DataProducaoIgualProgram[] = "data_producao_igual_program";
inline constexpr char ValidaDataEncerramentoOp[] = "valida_data_encerramento_op";
inline constexpr char DiasLimiteDataAbate[] = "dias_limite_data_abate";
inline constexpr char DiasFuturoDataEtiqueta[] = "dias_futuro_data_etiqueta";
inline constexpr char ObrigaOrdemRecebimentoOp[] = "obriga_ordem_recebimento_op";
inline constexpr char ReaberturaProducao[] = "reabertura_producao";
inline constexpr char PermiteFecharOpElaboracao[] = "permite_fechar_op_elaboracao";
inline constexpr char UtilizaTurnoProducao[] = "utiliza_turno_producao";
inline constexpr char PossuiEtapasProducao[] = "possui_etapas_producao";
// This column and the next two are named after the three values of OperacaoOrdem; the order's own
// operacao holds a single code instead.
inline constexpr char OperacaoProducao[] = "operacao_producao";
inline constexpr char OperacaoReprocesso[] = "operacao_reprocesso";
inline constexpr char OperacaoReclassificacao[] = "operacao_reclassificacao";
inline constexpr char Rastreado[] = "rastreado";
inline constexpr char UtilizaProducaoEncomenda[] = "utiliza_producao_encomenda";
}  // namespace linha_producao

// Columns the order lists compute beside the order's own (view v_tabela_pcp_lista).
namespace lista_ordens {
// Differs from situacao_tabela_pcp below by its prefix alone; they are two separate columns.
inline constexpr char DSituacaoTabelaPcp[] = "d_situacao_tabela_pcp";
// The next constant and this one also exist in pacotes, where they name server routines. Here they
// are plain column names.
inline constexpr char SituacaoHistorico[] = "situacao_historico";
inline constexpr char SituacaoTabelaPcp[] = "situacao_tabela_pcp";
// The suffix keeps the line's description apart from the order's own descricao in the same row;
// the next column does this for codigo_empresa.
inline constexpr char DescricaoLinha[] = "descricao_linha";
inline constexpr char CodigoEmpresaLinha[] = "codigo_empresa_linha";
inline constexpr char CodigoFamilia[] = "codigo_familia";
inline constexpr char DescricaoFamilia[] = "descricao_familia";
inline constexpr char DescricaoOrdemVenda[] = "descricao_ordem_venda";
inline constexpr char CodigoEntidadeTerc[] = "codigo_entidade_terc";
inline constexpr char NomeFantasia[] = "nome_fantasia";
inline constexpr char NomeFornecedor[] = "nome_fornecedor";
inline constexpr char CertificadoSanitario[] = "certificado_sanitario";
}  // namespace lista_ordens

}  // namespace pp::data::colunas
