-- Demo plant: orders to copy and mother orders to build.
--   * deboning orders of tomorrow: one with a product on two items, one
--     whose every product is outside its yield family, one with some;
--   * a mother on the offal line two days ahead, a day with slaughter lots
--     of its family, with two orders (raw material and items), and one more
--     order of that line, day and family without a mother;
--   * an order of the first deboning mother's line, day and family without
--     a mother;
--   * customer orders 7003 and 7004 in production, with produced boxes.

-- Offal comes from the slaughtered cattle.
INSERT INTO norda_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (3, 1003) ON CONFLICT DO NOTHING;

DO $$
DECLARE
  v_op bigint;
  v_mae bigint;
  v_prioridade integer;
  r record;
BEGIN
  -- Orders to copy.
  FOR r IN SELECT * FROM (VALUES
      ('Desossa com produto repetido', ARRAY[12001, 12001, 12002]),
      ('Desossa fora da família de rendimento', ARRAY[12005, 12006]),
      ('Desossa parcialmente fora da família', ARRAY[12001, 12004, 12005])) v(descricao, produtos) LOOP
    v_op := nextval('norda_pcp.sq_tabela_pcp');
    SELECT coalesce(max(prioridade), 0) + 1 INTO v_prioridade FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 1;
    INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,
      operacao, data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado)
    VALUES (v_op, 1, 'A', v_prioridade, 'P', r.descricao, 'P', current_date - 1 + time '09:00', current_date + 1, 1,
            40, 1, 0);
    INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
      sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida, data_etiqueta, data_abate,
      id_processo)
    SELECT nextval('norda_pcp.sq_item_tabela_pcp'), v_op, 1, 1, p, 'A', current_date + 1, 500, 'P', current_date + 1,
           current_date, 3
      FROM unnest(r.produtos) p;
    INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
      data, situacao, usuario, data_abate, sequencial_produto, sobra, id_parametro_lote, codigo_unidade_medida)
    VALUES (nextval('norda_pcp.sq_ordem_producao'), v_op, 1, 1, 40, current_date + 1, 'P', 'PLANEJADOR', current_date,
            11001, 0, 1, 'KG');
  END LOOP;

  -- The offal mother and its orders.
  v_mae := nextval('norda_pcp.sq_tabela_pcp_mae');
  INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao,
    data_programacao, id_familia, data_criacao, usuario_criacao)
  VALUES (v_mae, 1, 'OP Mãe Miúdos do abate', 2, current_date + 2, 3, current_date - 1 + time '10:00', 'PLANEJADOR');
  FOR r IN SELECT * FROM (VALUES (1, 100, 12101), (2, 50, 12102), (3, 80, 12103)) v(n, quantidade, produto) LOOP
    v_op := nextval('norda_pcp.sq_tabela_pcp');
    SELECT coalesce(max(prioridade), 0) + 1 INTO v_prioridade FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 2;
    INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,
      operacao, data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, id_tabela_pcp_mae)
    VALUES (v_op, 1, 'A', v_prioridade, 'M', 'Miúdos do abate ' || r.n, 'P', current_date - 1 + time '09:00',
            current_date + 2, 3, r.quantidade, 2, 0, CASE WHEN r.n < 3 THEN v_mae END);
    INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
      sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida)
    VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), v_op, 1, 6, r.produto, 'A', current_date + 2, r.quantidade * 0.9, 'P');
    INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
      data, situacao, usuario, data_abate, sequencial_produto, sobra, id_parametro_lote, codigo_unidade_medida)
    VALUES (nextval('norda_pcp.sq_ordem_producao'), v_op, 1, 1, r.quantidade, current_date + 2, 'P', 'PLANEJADOR',
            current_date + 1, 11004, 0, 6, 'KG');
  END LOOP;

  -- An order that may still join the first deboning mother.
  SELECT * INTO r FROM norda_pcp.tabela_pcp_mae WHERE id_tabela_pcp_mae = 901;
  IF FOUND THEN
    v_op := nextval('norda_pcp.sq_tabela_pcp');
    SELECT coalesce(max(prioridade), 0) + 1 INTO v_prioridade FROM norda_pcp.tabela_pcp
     WHERE id_linha_producao = r.id_linha_producao;
    INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,
      operacao, data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado)
    VALUES (v_op, r.codigo_empresa, 'A', v_prioridade, 'P', 'Desossa sem OP Mãe', 'P', current_date - 1 + time '09:00',
            r.data_programacao, r.id_familia, 30, r.id_linha_producao, 0);
    INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
      sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida)
    VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), v_op, r.codigo_empresa, 1, 12001, 'A', r.data_programacao, 300, 'P');
  END IF;

  -- Customer orders in production: released orders of today serving them,
  -- with produced boxes.
  FOR r IN SELECT * FROM (VALUES (7003, 1, 12003, 400, 'P'), (7004, 5, 12401, 200, 'P')) v(pedido, linha, produto, qtd, un)
  LOOP
    v_op := nextval('norda_pcp.sq_tabela_pcp');
    SELECT coalesce(max(prioridade), 0) + 1 INTO v_prioridade FROM norda_pcp.tabela_pcp WHERE id_linha_producao = r.linha;
    INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,
      operacao, data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, data_liberado,
      usuario_liberado)
    VALUES (v_op, 1, 'A', v_prioridade, CASE r.linha WHEN 1 THEN 'P' ELSE 'I' END, 'Produção da encomenda ' || r.pedido,
            'P', current_date - 2 + time '09:00', current_date, CASE r.linha WHEN 1 THEN 1 ELSE 6 END, 20, r.linha, 1,
            current_date - 1 + time '16:00', 'SUPERVISOR');
    INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
      sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida, sequencial_pedido)
    VALUES (nextval('norda_pcp.sq_item_tabela_pcp'), v_op, 1, CASE r.linha WHEN 1 THEN 1 ELSE 5 END, r.produto, 'A',
            current_date, r.qtd, r.un, r.pedido);
    INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
      sequencial_produto, data_producao, peso, pecas, codigo_almoxarifado, sequencial_pedido)
    SELECT nextval('norda_pcp.sq_lote_entrada'), 1, v_op, currval('norda_pcp.sq_item_tabela_pcp'), r.produto,
           current_date + time '10:00' + b * interval '1 hour', 20.0, 12, 101, r.pedido
      FROM generate_series(1, 3) b;
  END LOOP;
  UPDATE norda_ven.pedido SET situacao_producao = 'PR' WHERE sequencial_pedido IN (7003, 7004);
END $$;
