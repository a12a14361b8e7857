/*
 * Holds schema-qualified names of host tables and views as compile-time text, so code that builds
 * SQL or a lookup takes the name from here instead of typing it again. Nothing runs and no state
 * is kept: a constant is passed on as plain characters, as the cut mix dialog does when it hands
 * Procedencia to BuscaValor through QString::fromLatin1. The constants are grouped by subject, but
 * the schema inside the string decides where the object lives, and a group can mix schemas. The
 * compiler checks the constant's name only; a wrong string shows up when the database receives the
 * statement.
 */
#pragma once
// Tables and views of the host database that the module reads and writes,
// spelled once. Schemas as the host has them (norda_pcp, norda_ven, ...).

namespace pp::data::tabelas {

// production planning
inline constexpr char TabelaPcp[] = "norda_pcp.tabela_pcp";
// Several strings begin with the whole of "norda_pcp.tabela_pcp", this one among them. A plain
// text replace of the shorter name would also change tabela_pcp_mae, tabela_pcp_encerramento and
// the others, so match the closing quote as well.
inline constexpr char TabelaPcpMae[] = "norda_pcp.tabela_pcp_mae";
// These are arrays, not pointers, so sizeof counts the terminator: 26 here for a text of 25
// characters. Being inline, a constant is one object for the whole program, however many sources
// include the header.
inline constexpr char ItemTabelaPcp[] = "norda_pcp.item_tabela_pcp";
inline constexpr char ItemTabelaPcpInsumo[] = "norda_pcp.item_tabela_pcp_insumo";
inline constexpr char ItemTabelaPcpMix[] = "norda_pcp.item_tabela_pcp_mix";
// Not interchangeable with TabelaPcp, although both names suggest an order. The entry dialogs
// identify the order by ID_TABELA_PCP.
inline constexpr char OrdemProducao[] = "norda_pcp.ordem_producao";
inline constexpr char OrdemProducaoProcedencia[] = "norda_pcp.ordem_producao_procedencia";
inline constexpr char OrdemProducaoLote[] = "norda_pcp.ordem_producao_lote";
inline constexpr char OrdemProducaoTerminal[] = "norda_pcp.ordem_producao_terminal";
inline constexpr char TabelaPcpEncerramento[] = "norda_pcp.tabela_pcp_encerramento";
inline constexpr char TabelaPcpRemBeneficiamento[] = "norda_pcp.tabela_pcp_rem_beneficiamento";
inline constexpr char TabelaPcpRetBeneficiamento[] = "norda_pcp.tabela_pcp_ret_beneficiamento";
inline constexpr char TabelaPcpLiberacao[] = "norda_pcp.tabela_pcp_liberacao";
inline constexpr char TabelaPcpRendimento[] = "norda_pcp.tabela_pcp_rendimento";
// Here tabela_pcp stands at the end of the name, so a search for names starting with tabela_pcp
// misses this table when the order tables are changed together.
inline constexpr char HistoricoHorasTabelaPcp[] = "norda_pcp.historico_horas_tabela_pcp";
inline constexpr char LinhaProducao[] = "norda_pcp.linha_producao";
inline constexpr char UsuarioLinhaProducao[] = "norda_pcp.usuario_linha_producao";
inline constexpr char LinhaProducaoProcesso[] = "norda_pcp.linha_producao_processo";
inline constexpr char Processo[] = "norda_pcp.processo";
inline constexpr char Familia[] = "norda_pcp.familia";
inline constexpr char FamiliaMateriaPrima[] = "norda_pcp.familia_materia_prima";
inline constexpr char FamiliaLote[] = "norda_pcp.familia_lote";
// Short names such as Grupo, Cor, Linha and Horas clash easily with local names. Keep them
// qualified at the point of use, as in data::tabelas::Procedencia, rather than opening the
// namespace.
inline constexpr char Grupo[] = "norda_pcp.grupo";
inline constexpr char GrupoMateriaPrima[] = "norda_pcp.grupo_materia_prima";
// Two schemas have a table called parametros: this one in norda_pcp and ParametrosPecuaria in
// norda_pec. The schema prefix is the only thing in the string that tells them apart, so it must
// not be dropped.
inline constexpr char Parametros[] = "norda_pcp.parametros";
inline constexpr char ParametroLote[] = "norda_pcp.parametro_lote";
inline constexpr char ParametroLoteUsuario[] = "norda_pcp.parametro_lote_usuario";
inline constexpr char ParametroBalanca[] = "norda_pcp.parametro_balanca";
inline constexpr char ParametroUsuarioLiberacao[] = "norda_pcp.parametro_usuario_liberacao";
// The cut mix dialog reads DESCRICAO from this table by ID_PROCEDENCIA. Pointing the constant at
// another table needs both columns there, because the column names are written at the call and not
// here.
inline constexpr char Procedencia[] = "norda_pcp.procedencia";
inline constexpr char LoteEntrada[] = "norda_pcp.lote_entrada";
inline constexpr char LoteEntradaLoteAbate[] = "norda_pcp.lote_entrada_lote_abate";
inline constexpr char NecessidadeBruta[] = "norda_pcp.necessidade_bruta";
inline constexpr char MixCorte[] = "norda_pcp.mix_corte";
inline constexpr char MixCorteItem[] = "norda_pcp.mix_corte_item";
inline constexpr char FichaTecnica[] = "norda_pcp.ficha_tecnica";
inline constexpr char FichaTecnicaItem[] = "norda_pcp.ficha_tecnica_item";
inline constexpr char FichaTecnicaItemSub[] = "norda_pcp.ficha_tecnica_item_sub";
inline constexpr char FichaTecnicaProcesso[] = "norda_pcp.ficha_tecnica_processo";
inline constexpr char FichaTecnicaUnidade[] = "norda_pcp.ficha_tecnica_unidade";
inline constexpr char Quarteio[] = "norda_pcp.quarteio";
inline constexpr char TurnoProducao[] = "norda_pcp.turno_producao";
inline constexpr char Cor[] = "norda_pcp.cor";
inline constexpr char Idioma[] = "norda_pcp.idioma";
inline constexpr char ImpressaoEtiquetaInterna[] = "norda_pcp.impressao_etiqueta_interna";
inline constexpr char EntradaInsumosRastreados[] = "norda_pcp.entrada_insumos_rastreados";
inline constexpr char RecepcaoItemRastreado[] = "norda_pcp.recepcao_item_rastreado";
inline constexpr char TempItemConsumoSemEstoque[] = "norda_pcp.temp_item_consumo_sem_estoque";
inline constexpr char PreEtiqueta[] = "norda_pcp.pre_etiqueta";
inline constexpr char LoteSeparacao[] = "norda_pcp.lote_separacao";

// sales, products and entities
inline constexpr char OrdemVenda[] = "norda_ven.ordem_venda";
// The place of "item" follows the table and not a pattern: ordem_venda_item has it last,
// item_pedido has it first. Copy the name from the database instead of deriving it from the parent
// table.
inline constexpr char OrdemVendaItem[] = "norda_ven.ordem_venda_item";
inline constexpr char OrdemVendaContraMarca[] = "norda_ven.ordem_venda_contra_marca";
inline constexpr char OrdemVendaContraMarcaItem[] = "norda_ven.ordem_venda_contra_marca_item";
inline constexpr char Pedido[] = "norda_ven.pedido";
inline constexpr char ItemPedido[] = "norda_ven.item_pedido";
inline constexpr char ItemPedidoLote[] = "norda_ven.item_pedido_lote";
inline constexpr char Produto[] = "norda_ven.produto";
// Lives in norda_ven beside Produto in spite of its ending; there is no norda_pcp name for it
// here.
inline constexpr char ProdutoPcp[] = "norda_ven.produto_pcp";
inline constexpr char ProdutoRegistroRotulo[] = "norda_ven.produto_registro_rotulo";
inline constexpr char Embalagem[] = "norda_ven.embalagem";
inline constexpr char Entidade[] = "norda_ven.entidade";
inline constexpr char RecepcaoProduto[] = "norda_ven.recepcao_produto";
inline constexpr char ItemRecepcaoProduto[] = "norda_ven.item_recepcao_produto";
inline constexpr char LayoutExp[] = "norda_ven.layout_exp";
inline constexpr char LayoutExpRegistro[] = "norda_ven.layout_exp_registro";
inline constexpr char LayoutExpCampo[] = "norda_ven.layout_exp_campo";
// This is norda_ven.linha. The production line is LinhaProducao in norda_pcp, and putting one for
// the other still compiles.
inline constexpr char Linha[] = "norda_ven.linha";
inline constexpr char Composicao[] = "norda_ven.composicao";
inline constexpr char CategoriaPedido[] = "norda_ven.categoria_pedido";
inline constexpr char ContaCorrenteProduto[] = "norda_ven.conta_corrente_produto";
inline constexpr char ItemDistribuicaoProducao[] = "norda_ven.item_distribuicao_producao";
inline constexpr char ParametroExportacao[] = "norda_ven.parametro_exportacao";
inline constexpr char FormaPagamentoExportacao[] = "norda_ven.forma_pagamento_exportacao";
inline constexpr char Invoice[] = "norda_ven.invoice";

// materials, stock and notes
inline constexpr char Material[] = "norda_mat.material";
inline constexpr char UnidadeMedida[] = "norda_mat.unidade_medida";
inline constexpr char Almoxarifado[] = "norda_mat.almoxarifado";
// Differs from Almoxarifado by a single leading letter but names another object, v_almoxarifado. A
// slip between the two is not caught by the compiler.
inline constexpr char VAlmoxarifado[] = "norda_mat.v_almoxarifado";
inline constexpr char EnderecoAlmoxarifado[] = "norda_mat.endereco_almoxarifado";
inline constexpr char Camara[] = "norda_mat.camara";
inline constexpr char TipoMovimentacao[] = "norda_mat.tipo_movimentacao";
inline constexpr char Requisicao[] = "norda_mat.requisicao";
inline constexpr char ItemRequisicao[] = "norda_mat.item_requisicao";
inline constexpr char NotaEntrada[] = "norda_mat.nota_entrada";
inline constexpr char ItemEntrada[] = "norda_mat.item_entrada";
inline constexpr char NotaSaida[] = "norda_mat.nota_saida";
inline constexpr char CategoriaNotaEntrada[] = "norda_mat.categoria_nota_entrada";
inline constexpr char Fornecedor[] = "norda_mat.fornecedor";
inline constexpr char ParametroMateriais[] = "norda_mat.parametro_materiais";
inline constexpr char MovimentoEstoque[] = "norda_mat.movimento_estoque";
// integration console (webhook systems, resources and the request log)
inline constexpr char IntegracaoApi[] = "norda_mat.integracao_api";
inline constexpr char IntegracaoRecurso[] = "norda_mat.integracao_recurso";
inline constexpr char IntegracaoLog[] = "norda_mat.integracao_log";
inline constexpr char EstoqueMaterial[] = "norda_mat.estoque_material";
inline constexpr char HistoricoBloqueioMaterial[] = "norda_mat.historico_bloqueio_material";
inline constexpr char HistoricoBloqueioEndereco[] = "norda_mat.historico_bloqueio_endereco";
inline constexpr char MotivoBloqueioEndereco[] = "norda_mat.motivo_bloqueio_endereco";

// livestock and deboning
inline constexpr char PesagemDesossa[] = "norda_pec.pesagem_desossa";
inline constexpr char LoteAbate[] = "norda_pec.lote_abate";
inline constexpr char LoteAbateCurral[] = "norda_pec.lote_abate_curral";
inline constexpr char OrdemCompraGado[] = "norda_pec.ordem_compra_gado";
inline constexpr char ItemOrdemCompraGado[] = "norda_pec.item_ordem_compra_gado";
inline constexpr char RecebimentoGado[] = "norda_pec.recebimento_gado";
inline constexpr char ItemRecebimentoGado[] = "norda_pec.item_recebimento_gado";
inline constexpr char CarcacaPesagem[] = "norda_pec.carcaca_pesagem";
inline constexpr char DestinoAbate[] = "norda_pec.destino_abate";
inline constexpr char EspecieGado[] = "norda_pec.especie_gado";
inline constexpr char Pecuarista[] = "norda_pec.pecuarista";
inline constexpr char PropriedadeRural[] = "norda_pec.propriedade_rural";
// The table is plain parametros; the longer constant name is needed because Parametros is already
// defined in this namespace and a second definition would not compile.
inline constexpr char ParametrosPecuaria[] = "norda_pec.parametros";
// week planning: capacity per line and weekday or date, change history of
// the orders, prints of the week plan
inline constexpr char CapacidadeLinha[] = "norda_pcp.capacidade_linha";
// Back in norda_pcp, although the group follows the norda_pec tables. When the planning schema
// changes, this group has to be changed with the first one.
inline constexpr char HistoricoAlteracaoPcp[] = "norda_pcp.historico_alteracao_pcp";
inline constexpr char ImpressaoPlanoPcp[] = "norda_pcp.impressao_plano_pcp";

// companies, accounts, invoices, finance, staff, costs
inline constexpr char Empresa[] = "norda_fis.empresa";
inline constexpr char Filial[] = "norda_fis.filial";
inline constexpr char ContaContabil[] = "norda_fis.conta_contabil";
inline constexpr char ContaContabilObjetoCusto[] = "norda_fis.conta_contabil_objeto_custo";
inline constexpr char Pais[] = "norda_fis.pais";
inline constexpr char ModeloDocumentoEfd[] = "norda_fis.modelo_documento_efd";
inline constexpr char TipoItemEfd[] = "norda_fis.tipo_item_efd";
// From here the group leaves norda_fis and goes through norda_nfe, norda_fin, norda_ger, norda_rh
// and norda_cst. Moving or granting one schema therefore touches only part of the group.
inline constexpr char NotaFiscal[] = "norda_nfe.nota_fiscal";
inline constexpr char ItemNota[] = "norda_nfe.item_nota";
// Customers are under norda_fin, while Fornecedor is under norda_mat and Entidade under norda_ven,
// so a join over them crosses schemas.
inline constexpr char Cliente[] = "norda_fin.cliente";
inline constexpr char OrdemPagamentoItem[] = "norda_fin.ordem_pagamento_item";
inline constexpr char Empenho[] = "norda_ger.empenho";
inline constexpr char ObjetoCusto[] = "norda_ger.objeto_custo";
inline constexpr char ObjetoCustoFuncionario[] = "norda_ger.objeto_custo_funcionario";
inline constexpr char Funcionario[] = "norda_rh.funcionario";
inline constexpr char BaseCusto[] = "norda_cst.base_custo";
// The constant adds Custo to a table called just industrial, and CustoAbate does the same for
// abate. Searching the database for custo_industrial finds nothing under that name.
inline constexpr char CustoIndustrial[] = "norda_cst.industrial";
inline constexpr char CustoAbate[] = "norda_cst.abate";

// shared framework
inline constexpr char ConfigNorda[] = "norda.config_norda";
// The schema here is norda itself, without a suffix. Its name also begins the names of the other
// schemas, so replace it only together with the dot: "norda." does not match "norda_pcp.".
inline constexpr char EmpresasPermitidas[] = "norda.empresas_permitidas";
inline constexpr char PermissaoEmpresa[] = "norda.permissao_empresa";
inline constexpr char Horas[] = "norda.horas";
inline constexpr char DiferencaDataHora[] = "norda.diferenca_data_hora";

}  // namespace pp::data::tabelas
