-- Ending and closing on the demo plant (codes 84000-84999):
--   * a deboning order of line 1 producing Contrafilé (2003) for sales
--     order 5003, whose destination samples its lots: one separation lot
--     with five pre-labels, the first box already a sample not yet
--     collected, so ending it first asks for the collection;
--   * a released order of line 5 without production, ready to be ended; line
--     5 closes during production, so the order form ends it through its
--     final closure, which closing and reopening then work on (the list
--     closes only closures made there);
--   * a reclassification order of line 1 that consumed 100 kg and produced
--     99,5 kg: it cannot be ended until the rest is classified.
DO $$
DECLARE
  v_amostra bigint := nextval('norda_pcp.sq_tabela_pcp');
  v_industrial bigint := nextval('norda_pcp.sq_tabela_pcp');
  v_reclass bigint := nextval('norda_pcp.sq_tabela_pcp');
  v_item bigint;
  v_mp bigint;
BEGIN
  INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
    data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, id_ordem_venda, liberado,
    data_liberado, usuario_liberado, ativa_entrada, ativa_saida)
  VALUES
    (v_amostra, 1, 'A', 84, 'P', 'Contrafilé China - amostras de lote', 'P', current_date - 1 + time '07:00',
     current_date, 1, 500, 1, 5003, 1, current_date - 1 + time '07:30', 'SUPERVISOR', 0, 0),
    (v_industrial, 1, 'A', 85, 'I', 'Presunto cozido - encerrar e fechar', 'P', current_date - 1 + time '08:00',
     current_date, NULL, 300, 5, NULL, 1, current_date - 1 + time '08:30', 'SUPERVISOR', 0, 0),
    (v_reclass, 1, 'A', 86, 'P', 'Reclassificação picanha - faltam 0,5 kg', 'C', current_date - 1 + time '09:00',
     current_date, 1, 100, 1, NULL, 1, current_date - 1 + time '09:30', 'SUPERVISOR', 0, 0);

  -- the sampled order: one item, one lot of separation, five boxes
  v_item := nextval('norda_pcp.sq_item_tabela_pcp');
  INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
    quantidade_produzir, id_ordem_venda, situacao)
  VALUES (v_item, v_amostra, 1, 12003, 500, 5003, 'A');
  INSERT INTO norda_pcp.lote_separacao (id_lote_separacao, id_destino_abate, peso_limite_lote, situacao)
  VALUES (84001, 2, 120, 'A');
  INSERT INTO norda_pcp.pre_etiqueta (id_pre_etiqueta, id_item_tabela_pcp, id_lote_separacao, sequencia_etiqueta,
    peso_liquido, ultima_etiqueta_lote, amostra, amostra_automatica, data_separacao_amostra, user_separacao_amostra,
    data_coleta_amostra, amostra_setada_enc_op)
  SELECT 84000 + s, v_item, 84001, s, 24.5, CASE WHEN s = 5 THEN 5 END,
         CASE WHEN s = 1 THEN 'S' ELSE 'N' END, CASE WHEN s = 1 THEN 1 ELSE 0 END,
         CASE WHEN s = 1 THEN current_date - 1 + time '10:00' END, CASE WHEN s = 1 THEN 'OPERADOR' END,
         NULL, 0
    FROM generate_series(1, 5) s;

  -- the industrialised order: an item, no production yet
  INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
    quantidade_produzir, situacao)
  VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), v_industrial, 1, 12401, 300, 'A');

  -- the reclassification: 100 kg of a picanha lot consumed, 99,5 kg produced
  v_item := nextval('norda_pcp.sq_item_tabela_pcp');
  INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
    quantidade_produzir, situacao)
  VALUES (v_item, v_reclass, 1, 12008, 100, 'A');
  INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
    sequencial_produto, data_producao, especie_movimento, cancelado, peso, codigo_almoxarifado)
  VALUES (84001, 1, NULL, NULL, 12001, current_date - 2 + time '10:00', 'PRD', 0, 100.000, 101),
         (84002, 1, v_reclass, v_item, 12008, current_date + time '09:00', 'PRD', 0, 99.500, 101);
  v_mp := nextval('norda_pcp.sq_ordem_producao');
  INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, data)
  VALUES (v_mp, v_reclass, 1, 12001, current_date);
  INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
    id_lote_entrada, data_movimento, usuario)
  VALUES (84001, v_mp, 1, 100.000, 12001, 84001, current_date + time '08:00', 'OPERADOR');
END $$;
