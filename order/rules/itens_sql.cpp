/*
 * Holds the PostgreSQL statements, with named parameters, that load, check and save the items of
 * one production order, the rows of norda_pcp.item_tabela_pcp that share an id_tabela_pcp.
 * ItemTabelaPcp loads the items with their derived columns; the lookups then give the figures a
 * save is checked against, and ItemInsert, ItemModify and ItemDelete write the rows back. Apart
 * from the writes, the statements return facts (a row, a total, a flag) and leave the comparison
 * and the decision to the caller. The lookups cast their parameters so that a null still reaches
 * the server with a definite type. Removing a list of items has its own path with a fixed order:
 * fill the list under chave 99, look for printed labels, delete the manual inputs, then delete the
 * item.
 */
#include "order/rules/itens_sql.h"

namespace pp::itens_sql {

// First half of the item columns, spliced into both the inner select of ItemTabelaPcp and the
// column list of ItemInsert, so a column added here is read and inserted together. The text has no
// comma at either end; whoever splices it supplies the separators. The stored quantidade_produzida
// is left out on purpose of the result's shape: ItemTabelaPcp returns i.* and also computes a
// column of that name from the entry lots, so listing it here would give two columns with one
// name.
#define PP_COLUNAS_ITEM_A                                                                                         \
    "id_parametro_lote, id_idioma, id_layout_exp, sequencial_produto, contra_marca, situacao, data_producao,"   \
    " dias_congelamento, limite_minimo_peso, limite_maximo_peso, tara_embalagem,"                              \
    " percentual_variacao_embalagem, tara_ordem_producao, qtd_minima_pecas, qtd_maxima_pecas,"                  \
    " quantidade_caixas_pa, quantidade_produzir, tipo_unidade_medida, valor_unitario_dolar,"                    \
    " especificacao_produto, inicio_producao, tolerancia, rastreabilidade, data_etiqueta,"                      \
    " formato_data_etiqueta, imprime_validade, imprime_data_producao, id_layout_exp_reprocesso, data_abate,"    \
    " sexo"

// Second half of the item columns. The list is cut in two because ItemInsert puts id_ordem_venda
// between the halves, while ItemTabelaPcp selects that column separately as id_ordem_venda_item.
// Without the rename, i.* would bring a second id_ordem_venda next to the computed one, which
// falls back to the order's sales order. A column added to either half also needs its parameter in
// the matching values macro and its own assignment in ItemModify, which doesn't use these macros.
#define PP_COLUNAS_ITEM_B                                                                                       \
    "percentual_desossa, observacao, imprime_rastreabilidade, sif, registro_rotulo,"                          \
    " fator_rastreabilidade_desossa, codigo_logistica, imprimir_data_abate_reprocesso, id_layout_etq_interna," \
    " prioridade_producao, id_layout_exp_secundario, id_layout_etq_interna_sec, imprime_etiqueta_pallet,"      \
    " quantidade_produzida_pallet, unidade_produzida_pallet, enderecar_automaticamente,"                      \
    " id_endereco_almoxarifado, id_processo, id_layout_etiqueta_pallet, gera_consumo_auto_op_destino,"        \
    " id_linha_producao_destino, id_processo_destino, turno1, turno2, turno3, turno4, pallet_distinto,"        \
    " dias_validade, id_ov_contra_marca_item, sequencial_pedido"

// Parameters for PP_COLUNAS_ITEM_A, matched to it by position and not by name: the 4th parameter,
// SEQUENCIAL_PRODUTO, fills the 4th column, sequencial_produto. Both lists must keep the same
// length and order. A missing entry makes the insert fail, but two swapped entries of compatible
// types would be stored in each other's column without an error.
#define PP_VALORES_ITEM_A                                                                                          \
    ":ID_PARAMETRO_LOTE, :ID_IDIOMA, :ID_LAYOUT_EXP, :SEQUENCIAL_PRODUTO, :CONTRA_MARCA, :SITUACAO,"             \
    " :DATA_PRODUCAO, :DIAS_CONGELAMENTO, :LIMITE_MINIMO_PESO, :LIMITE_MAXIMO_PESO, :TARA_EMBALAGEM,"            \
    " :PERCENTUAL_VARIACAO_EMBALAGEM, :TARA_ORDEM_PRODUCAO, :QTD_MINIMA_PECAS, :QTD_MAXIMA_PECAS,"               \
    " :QUANTIDADE_CAIXAS_PA, :QUANTIDADE_PRODUZIR, :TIPO_UNIDADE_MEDIDA, :VALOR_UNITARIO_DOLAR,"                 \
    " :ESPECIFICACAO_PRODUTO, :INICIO_PRODUCAO, :TOLERANCIA, :RASTREABILIDADE, :DATA_ETIQUETA,"                  \
    " :FORMATO_DATA_ETIQUETA, :IMPRIME_VALIDADE, :IMPRIME_DATA_PRODUCAO, :ID_LAYOUT_EXP_REPROCESSO,"             \
    " :DATA_ABATE, :SEXO"

// Parameters for PP_COLUNAS_ITEM_B, under the same positional rule. The 6th entry is an
// expression: a null FATOR_RASTREABILIDADE_DESOSSA is inserted as 0. This applies to new rows,
// since ItemModify binds the same parameter without the coalesce and stores a null as null.
#define PP_VALORES_ITEM_B                                                                                        \
    ":PERCENTUAL_DESOSSA, :OBSERVACAO, :IMPRIME_RASTREABILIDADE, :SIF,"                                         \
    " :REGISTRO_ROTULO, coalesce(:FATOR_RASTREABILIDADE_DESOSSA, 0), :CODIGO_LOGISTICA,"                        \
    " :IMPRIMIR_DATA_ABATE_REPROCESSO, :ID_LAYOUT_ETQ_INTERNA, :PRIORIDADE_PRODUCAO, :ID_LAYOUT_EXP_SECUNDARIO," \
    " :ID_LAYOUT_ETQ_INTERNA_SEC, :IMPRIME_ETIQUETA_PALLET, :QUANTIDADE_PRODUZIDA_PALLET,"                      \
    " :UNIDADE_PRODUZIDA_PALLET, :ENDERECAR_AUTOMATICAMENTE, :ID_ENDERECO_ALMOXARIFADO, :ID_PROCESSO,"          \
    " :ID_LAYOUT_ETIQUETA_PALLET, :GERA_CONSUMO_AUTO_OP_DESTINO, :ID_LINHA_PRODUCAO_DESTINO,"                   \
    " :ID_PROCESSO_DESTINO, :TURNO1, :TURNO2, :TURNO3, :TURNO4, :PALLET_DISTINTO, :DIAS_VALIDADE,"              \
    " :ID_OV_CONTRA_MARCA_ITEM, :SEQUENCIAL_PEDIDO"

// The sales order of an item is its own, else its order's. The balance
// columns follow the sales order's company: with its distribution of
// production on, what the line's company was given and has scheduled;
// otherwise what the sales order asks and every company scheduled.
const char* const ItemTabelaPcp =
    "select /*PRG# 7173*/ i.*,\n"
    "       coalesce(lpp.sequencia, 0) sequencia_processo,\n"
    "       coalesce(i.id_ordem_venda_item, t.id_ordem_venda) id_ordem_venda,\n"
    "       ov.descricao descricao_ordem_venda,\n"
    "       pl.numero_lote, pl.descricao descricao_lote,\n"
    "       idi.descricao descricao_idioma, lp.descricao descricao_layout,\n"
    "       lr.descricao descricao_layout_reprocesso, li.descricao descricao_layout_interna,\n"
    "       ls.descricao descricao_layout_secundario, lis.descricao desc_layout_etq_interna_sec,\n"
    "       lpa.descricao desc_layout_etq_pallet, lp.ativo, lr.ativo ativo_reprocesso,\n"
    "       p.codigo_produto, p.descricao nome_produto, coalesce(p.rendimento_padrao, 0) rendimento_produto,\n"
    "       p.forma_movimentacao, p.movimentacao_producao,\n"
    "       coalesce(p.permite_producao_encomenda, 0) permite_producao_encomenda,\n"
    "       coalesce(p.calcula_validade_sobre, 'E') calcula_validade_sobre,\n"
    "       case i.situacao when 'A' then 'Ativo' when 'C' then 'Concluído' when 'P' then 'Pausa' end\n"
    "         descricao_situacao,\n"
    "       coalesce(i.data_producao, i.data_etiqueta)::date data_producao_etiqueta,\n"
    "       case i.tipo_unidade_medida when 'U' then 'CX' when 'P' then 'KG' end unidade_medida,\n"
    "       coalesce(sal.total_alocado, 0) total_alocado, coalesce(sal.total_alocar, 0) total_alocar,\n"
    "       coalesce(sal.total_alocar, 0) - coalesce(sal.total_alocado, 0) saldo_contrato,\n"
    "       case when i.tipo_unidade_medida = 'U' then prd.caixas else 0 end quantidade_produzida_u,\n"
    "       case when i.tipo_unidade_medida = 'P' then prd.peso else 0 end quantidade_produzida_p,\n"
    "       case when i.tipo_unidade_medida = 'U' then prd.caixas else 0 end\n"
    "         + case when i.tipo_unidade_medida = 'P' then prd.peso else 0 end quantidade_produzida,\n"
    "       e.busca codigo_endereco, e.descricao descricao_endereco, c.id_camara, c.codigo_camara,\n"
    "       c.descricao descricao_camara,\n"
    "       case when lpp.sequencia is not null then lpp.sequencia || ' - ' end || pr.descricao descricao_processo,\n"
    "       ld.descricao desc_linha_prod_destino, prdst.descricao desc_processo_destino,\n"
    "       (select count(*) from norda_pcp.impressao_etiqueta_interna ei\n"
    "         where ei.id_item_tabela_pcp = i.id_item_tabela_pcp) qtde_etiqueta_interna,\n"
    "       coalesce(p.embalagem_individual, 0) * coalesce(p.quantidade_embalagem, 0)\n"
    "         + coalesce(p.embalagem_coletiva, 0) tara_primaria,\n"
    "       emb.peso tara_secundaria,\n"
    "       coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0) + coalesce(p.tara_vara, 0)\n"
    "         tara_terciaria,\n"
    "       coalesce(da.exige_controle_contra_marca, 0) exige_controle_contra_marca,\n"
    "       cli.razao_social razao_social_cliente\n"
    "  from (select id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, " PP_COLUNAS_ITEM_A ", " PP_COLUNAS_ITEM_B
    ",\n               id_ordem_venda id_ordem_venda_item, pecas_produzidas, id_turno_producao,\n"
    "               id_ordem_producao_processo\n"
    "          from norda_pcp.item_tabela_pcp\n"
    "         where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)) i\n"
    "  join norda_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join norda_pcp.linha_producao_processo lpp\n"
    "         on lpp.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint) and lpp.id_processo = i.id_processo\n"
    "  left join norda_pcp.processo pr on pr.id_processo = i.id_processo\n"
    "  left join norda_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda_item, t.id_ordem_venda)\n"
    "  left join norda_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate\n"
    "  left join norda_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote\n"
    "  left join norda_pcp.idioma idi on idi.id_idioma = i.id_idioma\n"
    "  left join norda_ven.layout_exp lp on lp.id_layout_exp = i.id_layout_exp\n"
    "  left join norda_ven.layout_exp lr on lr.id_layout_exp = i.id_layout_exp_reprocesso\n"
    "  left join norda_ven.layout_exp li on li.id_layout_exp = i.id_layout_etq_interna\n"
    "  left join norda_ven.layout_exp ls on ls.id_layout_exp = i.id_layout_exp_secundario\n"
    "  left join norda_ven.layout_exp lis on lis.id_layout_exp = i.id_layout_etq_interna_sec\n"
    "  left join norda_ven.layout_exp lpa on lpa.id_layout_exp = i.id_layout_etiqueta_pallet\n"
    "  left join norda_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = i.id_endereco_almoxarifado\n"
    "  left join norda_mat.camara c on c.id_camara = coalesce(e.id_camara, p.id_camara)\n"
    "  left join norda_pcp.linha_producao ld on ld.id_linha_producao = i.id_linha_producao_destino\n"
    "  left join norda_pcp.processo prdst on prdst.id_processo = i.id_processo_destino\n"
    "  left join norda_ven.embalagem emb on emb.id_embalagem = p.id_embalagem\n"
    "  left join norda_ven.pedido ped on ped.sequencial_pedido = i.sequencial_pedido\n"
    "  left join norda_fin.cliente cli on cli.codigo_cliente = ped.codigo_cliente\n"
    "  left join lateral (\n"
    "       select count(le.id_lote_entrada) caixas, coalesce(sum(le.peso), 0) peso\n"
    "         from norda_pcp.lote_entrada le\n"
    "        where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1\n"
    "          and CAST(:TIPO_ORDEM AS varchar(1)) is distinct from 'G') prd on true\n"
    "  left join lateral (\n"
    "       select pkg_ordem_venda.total_alocado(ov.id_ordem_venda, i.sequencial_produto,\n"
    "                case when coalesce(pe.distribui_producao_encomendada, 0) = 1 then lin.codigo_empresa\n"
    "                     else 0 end) total_alocado,\n"
    "              case when coalesce(pe.distribui_producao_encomendada, 0) = 1 then\n"
    "                (select sum(d.quantidade) from norda_ven.item_distribuicao_producao d\n"
    "                  where d.id_ordem_venda = ov.id_ordem_venda and d.codigo_empresa = lin.codigo_empresa\n"
    "                    and d.sequencial_produto = i.sequencial_produto)\n"
    "              else\n"
    "                (select sum(oi.quantidade) from norda_ven.ordem_venda_item oi\n"
    "                  where oi.id_ordem_venda = ov.id_ordem_venda and oi.sequencial_produto = i.sequencial_produto)\n"
    "              end total_alocar\n"
    "         from norda_pcp.linha_producao lin\n"
    "         left join norda_ven.parametro_exportacao pe on pe.codigo_empresa = ov.codigo_empresa\n"
    "        where lin.id_linha_producao = t.id_linha_producao and ov.id_ordem_venda is not null\n"
    "          and (CAST(:CODIGO_EMPRESA AS integer) = 0 or ov.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer))\n"
    "       ) sal on true\n"
    " order by coalesce(lpp.sequencia, 0), i.id_item_tabela_pcp";

// Builds the insert as key columns, half A, id_ordem_venda, half B, with the values in the same
// sequence; moving id_ordem_venda on one side alone would shift what follows it. The statement
// returns nothing, so the caller must already hold the new id and bind it as ID_ITEM_TABELA_PCP.
// The sales order is bound here as ID_ORDEM_VENDA, whereas ItemModify takes it from
// ID_ORDEM_VENDA_ITEM. The columns pecas_produzidas, id_turno_producao and
// id_ordem_producao_processo are loaded by ItemTabelaPcp but written by neither statement.
const char* const ItemInsert =
    "insert into norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, " PP_COLUNAS_ITEM_A
    ", id_ordem_venda, " PP_COLUNAS_ITEM_B ")\n values (:ID_ITEM_TABELA_PCP, :ID_TABELA_PCP, :CODIGO_EMPRESA, " PP_VALORES_ITEM_A
    ", :ID_ORDEM_VENDA, " PP_VALORES_ITEM_B ")";

// The item's own sales order (ID_ORDEM_VENDA_ITEM) is what the row holds;
// the save copies the sales order shown into it.
const char* const ItemModify =
    "update norda_pcp.item_tabela_pcp set\n"
    "  id_parametro_lote = :ID_PARAMETRO_LOTE, id_idioma = :ID_IDIOMA, id_layout_exp = :ID_LAYOUT_EXP,\n"
    "  sequencial_produto = :SEQUENCIAL_PRODUTO, contra_marca = :CONTRA_MARCA, situacao = :SITUACAO,\n"
    "  data_producao = :DATA_PRODUCAO, dias_congelamento = :DIAS_CONGELAMENTO,\n"
    "  limite_minimo_peso = :LIMITE_MINIMO_PESO, limite_maximo_peso = :LIMITE_MAXIMO_PESO,\n"
    "  tara_embalagem = :TARA_EMBALAGEM, percentual_variacao_embalagem = :PERCENTUAL_VARIACAO_EMBALAGEM,\n"
    "  tara_ordem_producao = :TARA_ORDEM_PRODUCAO, qtd_minima_pecas = :QTD_MINIMA_PECAS,\n"
    "  qtd_maxima_pecas = :QTD_MAXIMA_PECAS, quantidade_caixas_pa = :QUANTIDADE_CAIXAS_PA,\n"
    "  quantidade_produzir = :QUANTIDADE_PRODUZIR, tipo_unidade_medida = :TIPO_UNIDADE_MEDIDA,\n"
    "  valor_unitario_dolar = :VALOR_UNITARIO_DOLAR, especificacao_produto = :ESPECIFICACAO_PRODUTO,\n"
    "  inicio_producao = :INICIO_PRODUCAO, tolerancia = :TOLERANCIA, rastreabilidade = :RASTREABILIDADE,\n"
    "  data_etiqueta = :DATA_ETIQUETA, formato_data_etiqueta = :FORMATO_DATA_ETIQUETA,\n"
    "  imprime_validade = :IMPRIME_VALIDADE, imprime_data_producao = :IMPRIME_DATA_PRODUCAO,\n"
    "  id_layout_exp_reprocesso = :ID_LAYOUT_EXP_REPROCESSO, data_abate = :DATA_ABATE, sexo = :SEXO,\n"
    "  id_ordem_venda = :ID_ORDEM_VENDA_ITEM, percentual_desossa = :PERCENTUAL_DESOSSA, observacao = :OBSERVACAO,\n"
    "  imprime_rastreabilidade = :IMPRIME_RASTREABILIDADE, sif = :SIF, registro_rotulo = :REGISTRO_ROTULO,\n"
    "  fator_rastreabilidade_desossa = :FATOR_RASTREABILIDADE_DESOSSA, codigo_logistica = :CODIGO_LOGISTICA,\n"
    "  imprimir_data_abate_reprocesso = :IMPRIMIR_DATA_ABATE_REPROCESSO,\n"
    "  id_layout_etq_interna = :ID_LAYOUT_ETQ_INTERNA, prioridade_producao = :PRIORIDADE_PRODUCAO,\n"
    "  id_layout_exp_secundario = :ID_LAYOUT_EXP_SECUNDARIO, id_layout_etq_interna_sec = :ID_LAYOUT_ETQ_INTERNA_SEC,\n"
    "  imprime_etiqueta_pallet = :IMPRIME_ETIQUETA_PALLET,\n"
    "  quantidade_produzida_pallet = :QUANTIDADE_PRODUZIDA_PALLET,\n"
    "  unidade_produzida_pallet = :UNIDADE_PRODUZIDA_PALLET,\n"
    "  enderecar_automaticamente = :ENDERECAR_AUTOMATICAMENTE,\n"
    "  id_endereco_almoxarifado = :ID_ENDERECO_ALMOXARIFADO, id_processo = :ID_PROCESSO,\n"
    "  id_layout_etiqueta_pallet = :ID_LAYOUT_ETIQUETA_PALLET,\n"
    "  gera_consumo_auto_op_destino = :GERA_CONSUMO_AUTO_OP_DESTINO,\n"
    "  id_linha_producao_destino = :ID_LINHA_PRODUCAO_DESTINO, id_processo_destino = :ID_PROCESSO_DESTINO,\n"
    "  turno1 = :TURNO1, turno2 = :TURNO2, turno3 = :TURNO3, turno4 = :TURNO4,\n"
    "  pallet_distinto = :PALLET_DISTINTO, dias_validade = :DIAS_VALIDADE,\n"
    "  id_ov_contra_marca_item = :ID_OV_CONTRA_MARCA_ITEM, sequencial_pedido = :SEQUENCIAL_PEDIDO\n"
    " where id_item_tabela_pcp = :OLD_ID_ITEM_TABELA_PCP";

// Finds the row by its OLD_ key, as ItemModify does, so it depends on the key value the row had
// when it was loaded. It checks nothing else about the row; ExcluiItem is the variant that also
// requires the item to belong to a given order.
const char* const ItemDelete = "delete from norda_pcp.item_tabela_pcp where id_item_tabela_pcp = :OLD_ID_ITEM_TABELA_PCP";

// Lists the order's stored items, highest id first, with the codes and descriptions needed to name
// an item in a message. The left joins keep an item whose lot, language, process, layout or
// product is not filled in, so those gaps arrive as nulls instead of the item dropping out of the
// list. The fator_rastreabilidade_desossa here is the product's, not the one stored on the item.
const char* const VerificaItem =
    "select /*PRG# 7173*/ i.id_item_tabela_pcp, pl.numero_lote, i.id_parametro_lote, i.id_idioma, i.id_layout_exp,\n"
    "       p.codigo_produto, i.sequencial_produto, i.id_processo, pr.descricao descricao_processo,\n"
    "       pl.descricao descricao_lote, idi.descricao descricao_idioma, p.descricao nome_produto,\n"
    "       lp.descricao descricao_layout, p.fator_rastreabilidade_desossa,\n"
    "       i.id_layout_etq_interna, i.id_layout_exp_secundario, i.id_layout_etiqueta_pallet\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  left join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  left join norda_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote\n"
    "  left join norda_pcp.idioma idi on idi.id_idioma = i.id_idioma\n"
    "  left join norda_pcp.processo pr on pr.id_processo = i.id_processo\n"
    "  left join norda_ven.layout_exp lp on lp.id_layout_exp = i.id_layout_exp\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by i.id_item_tabela_pcp desc";

// Returns a row when at least one payment condition of the sales order needs attention: the
// package function gives 0, pre_pagamento is 'F', or it is 'P' and a linked payment item has tipo
// 'A'. A null pre_pagamento counts as 'P'. For example, with a null pre_pagamento and a function
// result of 1, an 'A' payment item yields a row, while an order with no payment items has a null
// tipo and yields none. Payment items are found through the order itself or through its invoices,
// and distinct merges items of one payment that look alike.
const char* const ValidaFormaPgtoOvDestino =
    "select distinct * from (\n"
    "  select coalesce(ov.pre_pagamento, 'P') pre_pagamento, opi.id_ordem_pagamento, opi.tipo,\n"
    "         pkg_ordem_venda.valida_pre_pagto_faturamento(ov.id_ordem_venda) valida_pre_pagto_faturamento\n"
    "    from norda_ven.ordem_venda ov\n"
    "    left join norda_fin.ordem_pagamento_item opi\n"
    "           on opi.id_ordem_venda = ov.id_ordem_venda\n"
    "           or opi.id_invoice in (select inv.id_invoice from norda_ven.invoice inv\n"
    "                                  where inv.id_ordem_venda = ov.id_ordem_venda)\n"
    "   where ov.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)) x\n"
    " where x.valida_pre_pagto_faturamento = 0 or x.pre_pagamento = 'F'\n"
    "    or (x.pre_pagamento = 'P' and x.tipo = 'A')";

// Check 21's quantity: what was produced of an item marked 'f', else what it
// is to produce.
const char* const ValidaValorAdiantamento =
    "select x.*, round(x.valor_total * x.percentual_adiantamento / 100, 2) total_item_adiantamento,\n"
    "       round(sum(x.valor_total) over () * x.percentual_adiantamento / 100, 2) total_adiantamento,\n"
    "       to_char(round(sum(x.valor_total) over () * x.percentual_adiantamento / 100, 2), '9G999G990D99')\n"
    "         total_mascara,\n"
    "       to_char(round(x.valor_total * x.percentual_adiantamento / 100, 2), '9G999G990D99') total_item_masc\n"
    "  from (select p.codigo_produto,\n"
    "               case when i.situacao = 'f' then coalesce(i.quantidade_produzida, 0)\n"
    "                    else coalesce(i.quantidade_produzir, 0) end * coalesce(oi.valor_unitario, 0) valor_total,\n"
    "               coalesce(f.percentual_adiantamento, 0) percentual_adiantamento\n"
    "          from norda_ven.ordem_venda_item oi\n"
    "          join norda_ven.ordem_venda ov on ov.id_ordem_venda = oi.id_ordem_venda\n"
    "          join norda_ven.produto p on p.sequencial_produto = oi.sequencial_produto\n"
    "          join norda_pcp.item_tabela_pcp i\n"
    "            on i.id_ordem_venda = oi.id_ordem_venda and i.sequencial_produto = oi.sequencial_produto\n"
    "          left join norda_ven.forma_pagamento_exportacao f\n"
    "                 on f.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao\n"
    "         where oi.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)\n"
    "           and oi.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)) x\n"
    " order by x.codigo_produto";

// Advance payments, tipo 'A', linked straight to the sales order; items reached only through an
// invoice are not counted, unlike in ValidaFormaPgtoOvDestino. The window sum repeats the total on
// each row: items of 300 and 200 give two rows, both with 500 in total_valor_vinculado. With no
// advance there is no row at all, so the caller has to take an empty result as nothing paid. The
// masked text uses the server's locale for its separators and is for display; compare the numeric
// column, as with the totals of ValidaValorAdiantamento.
const char* const ValidaValorAdPago =
    "select opi.id_ordem_pagamento_item, opi.valor_vinculado,\n"
    "       sum(opi.valor_vinculado) over () total_valor_vinculado,\n"
    "       to_char(sum(opi.valor_vinculado) over (), '9G999G990D99') total_mascara\n"
    "  from norda_fin.ordem_pagamento_item opi\n"
    " where opi.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint) and opi.tipo = 'A'";

// Settings of one production line together with the sif of its company. Null flags become 0, but
// dias_futuro_data_etiqueta and sif stay null when unset, so the caller can tell an unset number
// of days from zero. The join to empresa is an inner one: a line whose company has no row there
// gives an empty result, just like an unknown line.
const char* const LinhaDaOrdem =
    "select l.codigo_empresa, coalesce(l.lote_abate_etiqueta, 0) lote_abate_etiqueta,\n"
    "       coalesce(l.possui_etapas_producao, 0) possui_etapas_producao,\n"
    "       coalesce(l.informar_qtde_pecas, 0) informar_qtde_pecas, l.dias_futuro_data_etiqueta,\n"
    "       e.sif, coalesce(l.utiliza_producao_encomenda, 0) utiliza_producao_encomenda\n"
    "  from norda_pcp.linha_producao l\n"
    "  join norda_fis.empresa e on e.codigo_empresa = l.codigo_empresa\n"
    " where l.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint)";

// Looks for another item of the same order and product that already has this priority; the same
// priority on a different product is no clash. The item's own id is excluded so that saving it
// unchanged doesn't report itself. ID_ITEM_TABELA_PCP must not be null, because a comparison with
// null is never true and no repetition would be found. A null priority likewise matches nothing.
const char* const PrioridadeRepetida =
    "select p.codigo_produto\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "   and i.prioridade_producao = CAST(:PRIORIDADE_PRODUCAO AS integer)\n"
    "   and i.id_item_tabela_pcp <> CAST(:ID_ITEM_TABELA_PCP AS bigint)\n"
    " limit 1";

// Gives the next free priority at the end, not the highest one in use: other items with 1, 2 and 5
// give 6, and a product with no other item gives 1, since max over nothing is null and becomes 0.
// Gaps are not reused. The edited item is left out, so the item holding 5 would get 3 when the
// others hold 1 and 2. A null id is read as 0, which lets the query serve an item that has no id
// yet.
const char* const MaiorPrioridade =
    "select coalesce(max(prioridade_producao), 0) + 1\n"
    "  from norda_pcp.item_tabela_pcp\n"
    " where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "   and id_item_tabela_pcp <> coalesce(CAST(:ID_ITEM_TABELA_PCP AS bigint), 0)";

// Two conditions have to hold: the address is in situacao 'B' now, and its history has a block
// entry, whose latest reason is returned. History alone would not do, because old 'B' entries stay
// there and the filter on h.tipo hides later entries of other kinds. An empty result means the
// address is not blocked or has no block entry on record; a row with a null descricao means
// blocked without a known reason.
const char* const EnderecoBloqueado =
    "select h.tipo, m.descricao\n"
    "  from norda_mat.endereco_almoxarifado e\n"
    "  join norda_mat.historico_bloqueio_endereco h on h.id_endereco_almoxarifado = e.id_endereco_almoxarifado\n"
    "  left join norda_mat.motivo_bloqueio_endereco m on m.id_motivo_bloqueio_endereco = h.id_motivo_bloqueio_endereco\n"
    " where e.id_endereco_almoxarifado = CAST(:ID_ENDERECO_ALMOXARIFADO AS bigint)\n"
    "   and e.situacao = 'B' and h.tipo = 'B'\n"
    " order by h.data desc\n"
    " limit 1";

// Accepts a language in either of two places: a produto_pcp row for the product, or the product's
// own label language. The limit applies to the whole union, so the result is one row or none even
// when both places match, and the caller only needs to test whether a row came back. A null
// language matches neither branch.
const char* const IdiomaDoProduto =
    "select 1 from norda_ven.produto_pcp\n"
    " where sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint) and id_idioma = CAST(:ID_IDIOMA AS bigint)\n"
    "union all\n"
    "select 1 from norda_ven.produto\n"
    " where sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "   and id_idioma_etiqueta = CAST(:ID_IDIOMA AS bigint)\n"
    " limit 1";

// Tells which company owns the sales order and whether that company distributes its production,
// the same test ItemTabelaPcp makes for its balance columns. A company without a
// parametro_exportacao row counts as not distributing, because the left join leaves a null that
// becomes 0. The 0 or 1 has the form TotaisOrdemVenda expects in DISTRIBUI. No row means the sales
// order doesn't exist.
const char* const EmpresaOrdemVenda =
    "select ov.codigo_empresa, coalesce(pe.distribui_producao_encomendada, 0) distribui\n"
    "  from norda_ven.ordem_venda ov\n"
    "  left join norda_ven.parametro_exportacao pe on pe.codigo_empresa = ov.codigo_empresa\n"
    " where ov.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)";

// The having clause separates "no distribution" from "distributed a total of zero". An aggregate
// without group by would return one row with a null sum even when nothing matched; with the
// clause, no matching rows give an empty result. Two shares of 400 and 200 for the company give
// one row with 600.
const char* const Distribuicao =
    "select sum(quantidade) from norda_ven.item_distribuicao_producao\n"
    " where id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)\n"
    "   and codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "   and sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "having count(*) > 0";

// Compares the quantity agreed for a mark item with what other production items already plan
// against it. With a quantidade of 500 and other items planning 200 and 150, soma is 350 and 150
// is left for the item being saved. There is no filter on the order, so items of other production
// orders count as well. The item's own stored quantity is excluded, as the caller holds the newer
// value; the id must not be null, or soma would come out as 0.
const char* const ContraMarca =
    "select cmi.quantidade, oi.id_ordem_venda, oi.sequencial_produto,\n"
    "       (select coalesce(sum(i.quantidade_produzir), 0) from norda_pcp.item_tabela_pcp i\n"
    "         where i.id_ov_contra_marca_item = cmi.id_ov_contra_marca_item\n"
    "           and i.id_item_tabela_pcp <> CAST(:ID_ITEM_TABELA_PCP AS bigint)) soma\n"
    "  from norda_ven.ordem_venda_contra_marca_item cmi\n"
    "  join norda_ven.ordem_venda_item oi on oi.id_ordem_venda_item = cmi.id_ordem_venda_item\n"
    " where cmi.id_ov_contra_marca_item = CAST(:ID_OV_CONTRA_MARCA_ITEM AS bigint)";

// Recomputes the two totals behind saldo_contrato for one sales order and product, without
// reloading the items. DISTRIBUI picks the source of total_alocar: with 1000 ordered and 600
// distributed to the company, 1 gives 600 and 0 gives 1000. The company goes to total_alocado
// exactly as bound, whereas ItemTabelaPcp passes 0 when there is no distribution, so the caller
// must bind 0 in that case to get the same figure. There is no from clause, hence one row comes
// back even for an unknown sales order, with total_alocar at 0.
const char* const TotaisOrdemVenda =
    "select pkg_ordem_venda.total_alocado(CAST(:ID_ORDEM_VENDA AS bigint), CAST(:SEQUENCIAL_PRODUTO AS bigint),\n"
    "                                     CAST(:CODIGO_EMPRESA AS integer)) total_alocado,\n"
    "       case when CAST(:DISTRIBUI AS integer) = 1 then\n"
    "         (select coalesce(sum(d.quantidade), 0) from norda_ven.item_distribuicao_producao d\n"
    "           where d.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)\n"
    "             and d.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)\n"
    "             and d.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint))\n"
    "       else\n"
    "         (select coalesce(sum(oi.quantidade), 0) from norda_ven.ordem_venda_item oi\n"
    "           where oi.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)\n"
    "             and oi.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint))\n"
    "       end total_alocar";

// A product by code: whether its material is blocked, how it moves, its
// yield and whether its sales line is an export line.
const char* const Produto =
    "select p.sequencial_produto, p.codigo_produto, p.descricao, p.forma_movimentacao, p.movimentacao_producao,\n"
    "       coalesce(p.rendimento_padrao, 0) rendimento_padrao, coalesce(l.produto_exportacao, 0) produto_exportacao,\n"
    "       coalesce((select h.tipo = 'B' from norda_mat.historico_bloqueio_material h\n"
    "                  where h.codigo_material = p.codigo_material\n"
    "                  order by h.data desc, h.id_historico_bloqueio_material desc limit 1), false) bloqueado,\n"
    "       p.id_ficha_tecnica\n"
    "  from norda_ven.produto p\n"
    "  left join norda_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
    " where p.codigo_produto = CAST(:CODIGO_PRODUTO AS bigint)";

// Answers two questions in one row: whether shipping of the sales order is concluded (null counts
// as 0, as in PesquisaOrdemVendaDoProduto) and whether the order has the product among its items.
// Because the product test is an exists in the select list and not a join, an order without the
// product still gives a row with tem_produto false; an empty result means the order itself was not
// found.
const char* const ProdutoNaOrdemVenda =
    "select coalesce(ov.situacao_conclusao_expedicao, 0) situacao_conclusao_expedicao,\n"
    "       exists (select 1 from norda_ven.ordem_venda_item oi where oi.id_ordem_venda = ov.id_ordem_venda\n"
    "                  and oi.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)) tem_produto\n"
    "  from norda_ven.ordem_venda ov\n"
    " where ov.id_ordem_venda = CAST(:ID_ORDEM_VENDA AS bigint)";

// The order's raw material slaughter lot: earliest slaughter date, then the
// lowest lot.
const char* const LoteAbateDaOrdem =
    "select l.numero_lote::text\n"
    "  from norda_pcp.ordem_producao op\n"
    "  join norda_pec.lote_abate l on l.id_lote_abate = op.id_lote_abate\n"
    " where op.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by coalesce(op.data_abate, l.data_abate), l.numero_lote\n"
    " limit 1";

// Leaves the format of the code to the database function, so the result follows its rules. The
// casts give the bound values the argument types by which the server picks the function, even when
// one of them is null. NUMERO_LOTE is text, which is the type LoteAbateDaOrdem returns.
const char* const Rastreabilidade =
    "select pkg_parametros.formata_cod_rastreabilidade(CAST(:CODIGO_EMPRESA AS numeric), CAST(:SIF AS text),\n"
    "         CAST(:DATA_ABATE AS timestamp), CAST(:NUMERO_LOTE AS text)) rastreabilidade";

// Keeps two cases apart: a layout whose ativo is null or 0 gives a row with 0, while an id that
// doesn't exist, or a null id, gives no row.
const char* const LayoutAtivo =
    "select coalesce(ativo, 0) from norda_ven.layout_exp where id_layout_exp = CAST(:ID_LAYOUT_EXP AS bigint)";

// An earlier process of the same group on the line weighs its output
// automatically.
const char* const SaidaAutomaticaAnterior =
    "select exists (select 1 from norda_pcp.linha_producao_processo lp\n"
    "                 join norda_pcp.linha_producao_processo a\n"
    "                   on a.id_linha_producao = lp.id_linha_producao and a.sequencia < lp.sequencia\n"
    "                  and a.agrupar is not distinct from lp.agrupar and a.pesagem_saida = 'A'\n"
    "                where lp.id_processo = CAST(:ID_PROCESSO AS bigint)\n"
    "                  and lp.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint))";

// Counts the especie 'M' items in the technical sheet of the product. The count comes back as one
// row in all cases, and 0 covers both a sheet with no such item and a product with no sheet, since
// a null id_ficha_tecnica joins to nothing.
const char* const MateriaPrimaNaFicha =
    "select count(*) from norda_pcp.ficha_tecnica_item fi\n"
    "  join norda_ven.produto p on p.id_ficha_tecnica = fi.id_ficha_tecnica\n"
    " where p.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint) and fi.especie = 'M'";

// The entry side of the weighing setup whose exit side SaidaAutomaticaAnterior looks at. A process
// that isn't set up on the line gives no row, whereas one that is set up without a value gives a
// row holding null; the two shouldn't be read as the same answer.
const char* const PesagemEntradaDestino =
    "select pesagem_entrada from norda_pcp.linha_producao_processo\n"
    " where id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS bigint) and id_processo = CAST(:ID_PROCESSO AS bigint)";

// Fetches what a customer order asks of a product made to order. Three things must hold: the order
// is in situacao 'A', the product is on it, and that order item is marked produto_encomenda; a
// null mark counts as not marked. At most one item is returned. The customer is a left join, so a
// missing customer leaves razao_social null and doesn't hide the quantity.
const char* const PedidoEncomenda =
    "select i.quantidade, i.tipo_unidade, c.razao_social\n"
    "  from norda_ven.pedido p\n"
    "  join norda_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido\n"
    "  left join norda_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"
    " where p.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS bigint) and p.situacao = 'A'\n"
    "   and coalesce(i.produto_encomenda, 0) = 1\n"
    "   and i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    " limit 1";

// Adds up what other items already plan for the same customer order and product, over every
// production order and not just the current one. Set against the quantity from PedidoEncomenda it
// gives what is left: 100 asked, with 40 and 25 planned elsewhere, sums to 65 and leaves 35. The
// edited item is excluded so its old quantity isn't counted beside the new one, and a null id is
// read as 0 so an item without an id can be checked too.
const char* const QuantidadeProduzirEncomenda =
    "SELECT coalesce(SUM(coalesce(it.quantidade_produzir, 0)), 0) AS quantidade_produzir\n"
    "  FROM norda_pcp.item_tabela_pcp it\n"
    " WHERE it.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)\n"
    "   AND it.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS bigint)\n"
    "   AND it.id_item_tabela_pcp <> coalesce(CAST(:ID_ITEM_TABELA_PCP AS bigint), 0)";

// Produced of a product over the order's items (the sales-order edit rule).
const char* const ProduzidoDoProduto =
    "select coalesce(sum(case when i.tipo_unidade_medida = 'U' then 1 else coalesce(le.peso, 0) end), 0)\n"
    "  from norda_pcp.item_tabela_pcp i\n"
    "  join norda_pcp.lote_entrada le on le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1\n"
    " where i.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    "   and i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint)";

// The value is returned as stored. A company with no limit set gives null and a company with no
// parameters gives no row; neither is turned into 0, so the caller can still tell both from an
// actual limit of zero.
const char* const DiasLimiteProdRetroativa =
    "select dias_limite_prod_retroativa from norda_pcp.parametros where codigo_empresa = CAST(:CODIGO_EMPRESA AS integer)";

// Search for sales orders the product can be tied to: shipping not concluded, and the product
// among the order's items. A company of 0 or null searches every company. The aliases are quoted
// because they are the column names the caller sees, and unquoted names would lose their capital
// letters. The exists test keeps an order to one row even when the product appears in it several
// times.
const char* const PesquisaOrdemVendaDoProduto =
    "select c.id_ordem_venda \"Código\", c.descricao \"Descrição\"\n"
    "  from norda_ven.ordem_venda c\n"
    " where coalesce(c.situacao_conclusao_expedicao, 0) = 0\n"
    "   and (coalesce(CAST(:CODIGO_EMPRESA AS integer), 0) = 0 or c.codigo_empresa = CAST(:CODIGO_EMPRESA AS integer))\n"
    "   and exists (select 1 from norda_ven.ordem_venda_item i where i.id_ordem_venda = c.id_ordem_venda\n"
    "                  and i.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS bigint))";

// First step when a list of items is to be removed. The list lives in table rows under chave 99
// and not in the statement, so ids left from an earlier use would be checked along with the new
// ones unless this runs first.
const char* const LimpaListaExclusao = "delete from norda.clausula_in where chave = 99";
// Adds one id to the list, so it runs once for each item after LimpaListaExclusao. The column is
// numeric and EtiquetasInternasDaLista casts it back to bigint. An id added twice does no harm
// there, because the list is read through in.
const char* const InsereListaExclusao = "insert into norda.clausula_in (chave, numero) values (99, CAST(:ID AS numeric))";

// One answer for the whole list: true as soon as a single listed item has an internal label print
// recorded, without saying which item it is. It reads what InsereListaExclusao stored, so it has
// to run after the list is filled; an empty list gives false.
const char* const EtiquetasInternasDaLista =
    "select exists (select 1 from norda_pcp.impressao_etiqueta_interna e\n"
    "                where e.id_item_tabela_pcp in (select c.numero::bigint from norda.clausula_in c\n"
    "                                                where c.chave = 99))";

// Removes the inputs with origem 'M' that were entered for the item's product, but only when no
// other item of the order has that product, since inputs are kept by product and not by item. With
// items 10 and 11 both on one product, removing 10 keeps the inputs and removing 11 afterwards
// deletes them. It must run before ExcluiItem: the product is read from the item's own row, and
// once that row is gone the subquery is null and nothing is deleted.
const char* const ExcluiInsumosManuaisDoItem =
    "delete from norda_pcp.item_tabela_pcp_insumo x\n"
    " where x.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint) and x.origem = 'M'\n"
    "   and x.sequencial_produto = (select i.sequencial_produto from norda_pcp.item_tabela_pcp i\n"
    "                                where i.id_item_tabela_pcp = CAST(:ID_ITEM_TABELA_PCP AS bigint))\n"
    "   and not exists (select 1 from norda_pcp.item_tabela_pcp o\n"
    "                    where o.id_tabela_pcp = x.id_tabela_pcp and o.sequencial_produto = x.sequencial_produto\n"
    "                      and o.id_item_tabela_pcp <> CAST(:ID_ITEM_TABELA_PCP AS bigint))";

// The item goes only if it also belongs to the order given, so an id from another order deletes
// nothing and raises no error; the count of affected rows is the sign of it.
// ExcluiInsumosManuaisDoItem still needs this row and comes first.
const char* const ExcluiItem =
    "delete from norda_pcp.item_tabela_pcp\n"
    " where id_item_tabela_pcp = CAST(:ID_ITEM_TABELA_PCP AS bigint)\n"
    "   and id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)";

// Clears the stored total, not the lots it relates to. The quantity ItemTabelaPcp returns is
// computed from the entry lots and doesn't change, while ValidaValorAdiantamento reads this column
// for items in situacao 'f' and takes the null as 0.
const char* const LimpaQuantidadeProduzida =
    "update norda_pcp.item_tabela_pcp set quantidade_produzida = null\n"
    " where id_item_tabela_pcp = CAST(:ID_ITEM_TABELA_PCP AS bigint)";

// Writes one audit row for a changed label registration, with the field name and the action fixed
// in the text. It doesn't compare the two values, so the caller must run it only when they differ.
// The form and the note are cut to 50 and 2000 characters, while the old and new values go in
// whole. The user is the one who opened the session, and the time is that of the transaction's
// start, to the second, so rows written in one transaction share it.
const char* const AuditoriaRegistroRotulo =
    "insert into norda.log_norda (usuario, data, form, action, observacao, campo, valor_anterior, valor_atual)\n"
    "values (session_user, localtimestamp(0), left(CAST(:FORM AS text), 50), 'UPDATE',\n"
    "        left(CAST(:OBSERVACAO AS text), 2000), 'REGISTRO_ROTULO', CAST(:VALOR_ANTERIOR AS text),\n"
    "        CAST(:VALOR_ATUAL AS text))";

// Returns one boolean row whatever the order holds, so the caller reads the value and doesn't test
// for an empty result. It looks at the same ordem_producao rows that LotesAbateDaMateriaPrima
// lists one by one.
const char* const OrdemTemMateriaPrima =
    "select exists (select 1 from norda_pcp.ordem_producao where id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint))";

// Raw material rows of the order, with whether each has a slaughter lot.
const char* const LotesAbateDaMateriaPrima =
    "select op.id_ordem_producao, p.codigo_produto, p.descricao,\n"
    "       exists (select 1 from norda_pcp.ordem_producao_lote l\n"
    "                where l.id_ordem_producao = op.id_ordem_producao) tem_lote\n"
    "  from norda_pcp.ordem_producao op\n"
    "  left join norda_ven.produto p on p.sequencial_produto = op.sequencial_produto\n"
    " where op.id_tabela_pcp = CAST(:ID_TABELA_PCP AS bigint)\n"
    " order by op.id_ordem_producao";

}  // namespace pp::itens_sql
