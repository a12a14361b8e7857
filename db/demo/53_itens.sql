-- Demo plant: orders to show the items of an order, programmed for today.
--   "Desossa - itens" (line 1, not released, slaughter lot on labels): raw
--        material on today's slaughter lot 1; items of Picanha (2001, whose
--        sheet now has a component with an empty sheet) without a sales
--        order, of Contrafilé (2003) on sales order 5003 (counter-mark
--        BJM-A1), and of Alcatra (2002) with a printed internal label.
--   "Desossa Suínos - distribuição" (line 7, company 2): company 2 distributes
--        the production of its sales orders; 5006 gives it 3,000 kg of Lombo
--        (2601), 1,000 already scheduled here.
--   "Reprocesso - itens" (line 1): a reprocessing order in 'A' with one item.
-- Picanha's sheet (2) lists processes and a unit conversion.
-- Master data codes of this file: 82000-82999.

-- A component whose sheet has no items, in Picanha's sheet.
INSERT INTO norda_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, sequencial_produto, codigo_unidade_medida, fator, id_cor)
VALUES (82001, 'Componente sem itens', 'C', NULL, 'KG', 1, 3);
INSERT INTO norda_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai, tipo,
  sequencia, descricao, codigo_material, id_ficha_tecnica_componente, quantidade, codigo_unidade_medida, especie,
  permite_alteracao, id_processo)
VALUES (82001, 2, NULL, 'C', 3, NULL, NULL, 82001, 1, 'KG', NULL, 0, 4);

-- Picanha's sheet also lists its processes and the box it is packed in.
INSERT INTO norda_pcp.ficha_tecnica_processo (id_ficha_tecnica, id_processo, ordem) VALUES (2, 3, 1), (2, 4, 2);
INSERT INTO norda_pcp.ficha_tecnica_unidade (id_ficha_tecnica, codigo_unidade_medida, fator) VALUES (2, 'CX', 1234.5);

-- Company 2 distributes the production of its sales orders.
UPDATE norda_ven.parametro_exportacao SET distribui_producao_encomendada = 1 WHERE codigo_empresa = 2;
INSERT INTO norda_ven.item_distribuicao_producao (id_item_distribuicao_producao, id_ordem_venda, codigo_empresa,
  sequencial_produto, quantidade)
VALUES (82001, 5006, 2, 12601, 3000), (82002, 5006, 2, 12602, 2000);

DO $$
DECLARE
  ordem bigint;
  mp bigint;
  item bigint;
BEGIN
  -- Deboning order with items.
  ordem := nextval('norda_pcp.sq_tabela_pcp');
  INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
    data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, lote_abate_etiqueta, turno1)
  VALUES (ordem, 1, 'A', 80, 'P', 'Desossa - itens', 'P', current_date - 1, current_date, 1, 2300, 1, 0, 1, 1);
  mp := nextval('norda_pcp.sq_ordem_producao');
  INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
    data, situacao, usuario, data_abate, sif, id_lote_abate, sequencial_produto, sobra, id_parametro_lote, id_processo,
    codigo_unidade_medida, turno1)
  VALUES (mp, ordem, 1, 1, 2400, current_date, 'P', 'PLANEJADOR', current_date, '1234', 101, 11001, 0, 1, 1, 'KG', 1);
  INSERT INTO norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_linha_producao_abate, id_lote_abate)
  VALUES (nextval('norda_pcp.sq_ordem_producao_lote'), mp, 2, 101);
  INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote, id_idioma,
    id_layout_exp, sequencial_produto, situacao, data_producao, limite_minimo_peso, limite_maximo_peso,
    qtd_minima_pecas, qtd_maxima_pecas, quantidade_produzir, tipo_unidade_medida, formato_data_etiqueta,
    imprime_validade, imprime_data_producao, imprime_rastreabilidade, sif, registro_rotulo, prioridade_producao,
    id_processo, id_ordem_venda, id_ov_contra_marca_item, data_abate, rastreabilidade, turno1, percentual_variacao_embalagem,
    tolerancia, percentual_desossa, imprimir_data_abate_reprocesso, gera_consumo_auto_op_destino, imprime_etiqueta_pallet,
    enderecar_automaticamente, pallet_distinto, unidade_produzida_pallet, fator_rastreabilidade_desossa)
  VALUES
   (nextval('norda_pcp.sq_item_tabela_pcp'), ordem, 1, 1, 1, 1, 12001, 'A', current_date, 18, 22, 1, 1, 500, 'P',
    'DD/MM/YYYY', 1, 1, 1, '1234', 'SIF/DIPOA 2001', 1, 3, NULL, NULL, current_date,
    pkg_parametros.formata_cod_rastreabilidade(1, '1234', current_date, '1'), 1, 0, 0, 0, 0, 0, 0, 0, 0, 'C', 1),
   (nextval('norda_pcp.sq_item_tabela_pcp'), ordem, 1, 1, 3, 2, 12003, 'A', current_date, 18, 22, 1, 1, 800, 'P',
    'DD/MM/YYYY', 1, 1, 1, '1234', 'SIF/DIPOA 2003', 1, 3, 5003, 1, current_date,
    pkg_parametros.formata_cod_rastreabilidade(1, '1234', current_date, '1'), 1, 0, 0, 0, 0, 0, 0, 0, 0, 'C', 1);
  item := nextval('norda_pcp.sq_item_tabela_pcp');
  INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote, id_idioma,
    id_layout_exp, id_layout_etq_interna, sequencial_produto, situacao, data_producao, limite_minimo_peso,
    limite_maximo_peso, qtd_minima_pecas, qtd_maxima_pecas, quantidade_produzir, tipo_unidade_medida,
    formato_data_etiqueta, imprime_validade, imprime_data_producao, imprime_rastreabilidade, sif, registro_rotulo,
    prioridade_producao, id_processo, turno1, percentual_variacao_embalagem, tolerancia, percentual_desossa,
    imprimir_data_abate_reprocesso, gera_consumo_auto_op_destino, imprime_etiqueta_pallet, enderecar_automaticamente,
    pallet_distinto, unidade_produzida_pallet, fator_rastreabilidade_desossa)
  VALUES (item, ordem, 1, 1, 1, 1, 3, 12002, 'A', current_date, 18, 22, 1, 1, 600, 'P', 'DD/MM/YYYY', 1, 1, 1, '1234',
    'SIF/DIPOA 2002', 1, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 'C', 1);
  INSERT INTO norda_pcp.impressao_etiqueta_interna (id_impressao_etiqueta_interna, id_item_tabela_pcp, data, usuario)
  VALUES (82001, item, localtimestamp(0) - interval '1 hour', 'OPERADOR');

  -- Pork deboning of company 2 on a sales order whose production is distributed.
  ordem := nextval('norda_pcp.sq_tabela_pcp');
  INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
    data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado)
  VALUES (ordem, 2, 'A', 80, 'P', 'Desossa Suínos - distribuição', 'P', current_date - 1, current_date, 8, 1000, 7, 0);
  INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote, id_idioma,
    id_layout_exp, sequencial_produto, situacao, data_producao, limite_minimo_peso, limite_maximo_peso,
    qtd_minima_pecas, qtd_maxima_pecas, quantidade_produzir, tipo_unidade_medida, formato_data_etiqueta,
    imprime_validade, imprime_data_producao, imprime_rastreabilidade, sif, registro_rotulo, prioridade_producao,
    id_ordem_venda, percentual_variacao_embalagem, tolerancia, percentual_desossa, imprimir_data_abate_reprocesso,
    gera_consumo_auto_op_destino, imprime_etiqueta_pallet, enderecar_automaticamente, pallet_distinto,
    unidade_produzida_pallet)
  VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), ordem, 2, 9, 1, 7, 12601, 'A', current_date, 18, 22, 1, 1, 1000, 'P',
    'DD/MM/YYYY', 1, 1, 1, NULL, 'SIF 4321/2601', 1, 5006, 0, 0, 0, 0, 0, 0, 0, 0, 'C');

  -- Reprocessing order in 'A'.
  ordem := nextval('norda_pcp.sq_tabela_pcp');
  INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
    justificativa_reprocesso, data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado)
  VALUES (ordem, 1, 'A', 81, 'P', 'Reprocesso - itens', 'R', 'Cortes devolvidos com embalagem danificada',
    current_date - 1, current_date, 1, 200, 1, 0);
  INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote, id_idioma,
    id_layout_exp, sequencial_produto, situacao, data_producao, limite_minimo_peso, limite_maximo_peso,
    qtd_minima_pecas, qtd_maxima_pecas, quantidade_produzir, tipo_unidade_medida, formato_data_etiqueta,
    imprime_validade, imprime_data_producao, imprime_rastreabilidade, prioridade_producao, id_processo,
    percentual_variacao_embalagem, tolerancia, percentual_desossa, imprimir_data_abate_reprocesso,
    gera_consumo_auto_op_destino, imprime_etiqueta_pallet, enderecar_automaticamente, pallet_distinto,
    unidade_produzida_pallet)
  VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), ordem, 1, 2, 1, 1, 12001, 'A', current_date, 18, 22, 1, 1, 200, 'P',
    'DD/MM/YYYY', 1, 1, 1, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 'C');
END $$;
