-- Demo plant: programming by cut mix.
--   * line 30, a deboning line of company 1 programmed by cut mix, with its
--     processes, for the planner and the supervisor;
--   * what one unit of each of the three registered mixes produces and
--     consumes;
--   * on that line: an order programmed with two mixes (items and raw
--     material derived from them), an order without mixes, and an ended
--     order with mixes.

INSERT INTO norda_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, pesagem,
  pesagem_entrada, pesagem_saida, codigo_almoxarifado_insumo, codigo_almoxarifado_producao, codigo_objeto_custo,
  tipo_movimentacao_requisicao, forma_entrada_padrao, valida_data_encerramento_op, dias_limite_data_abate,
  dias_futuro_data_etiqueta, reabertura_producao, operacao_producao, operacao_reprocesso, utiliza_mix_corte)
VALUES (30, 1, 'Desossa Mix Corte', 'D', 1, 1, 'A', 'A', 102, 101, 501, 10, 'A', 'M', 3, 5, 5, 1, 1, 1);

INSERT INTO norda_pcp.usuario_linha_producao (usuario, id_linha_producao)
VALUES ('PLANEJADOR', 30), ('SUPERVISOR', 30);

INSERT INTO norda_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia, pesagem_entrada,
  pesagem_saida, agrupar, imprimir_etiqueta, codigo_almoxarifado)
VALUES (30, 1, 1, 'A', 'M', 1, 0, 101), (30, 2, 2, 'M', 'M', 1, 0, 101), (30, 3, 3, 'M', 'A', 1, 1, 101);

-- Per unit of mix: products to produce ('P') and raw material to consume ('M').
INSERT INTO norda_pcp.mix_corte_item (id_mix_corte, tipo, sequencial_produto, fator) VALUES
 (1, 'P', 12001, 0.10), (1, 'P', 12002, 0.15), (1, 'P', 12003, 0.20), (1, 'M', 11001, 1.00),
 (2, 'P', 12005, 0.30), (2, 'P', 12006, 0.25), (2, 'P', 12008, 0.10), (2, 'M', 11002, 1.00),
 (3, 'P', 12007, 0.20), (3, 'P', 12009, 0.15), (3, 'M', 11001, 0.60), (3, 'M', 11002, 0.50);

DO $$
DECLARE
  v_op bigint;
  r record;
BEGIN
  FOR r IN SELECT * FROM (VALUES
      (1, 'Mix Corte programado', current_date + 1, false, ARRAY[1, 2], ARRAY[500, 300]),
      (2, 'Mix Corte a programar', current_date + 2, false, ARRAY[]::integer[], ARRAY[]::integer[]),
      (3, 'Mix Corte encerrado', current_date - 3, true, ARRAY[1, 3], ARRAY[200, 150])
    ) v(n, descricao, dia, encerrada, mixes, quantidades) LOOP
    v_op := nextval('norda_pcp.sq_tabela_pcp');
    INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,
      operacao, data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado)
    VALUES (v_op, 1, 'A', r.n, 'P', r.descricao, 'P', r.dia - 1 + time '08:00', r.dia, 1, 0, 30, 0);
    INSERT INTO norda_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte, id_procedencia,
      id_parametro_lote, data_abate, quantidade_programada)
    SELECT nextval('norda_pcp.sq_item_tabela_pcp_mix'), v_op, m.mix, 1, 1, r.dia - 1, m.quantidade
      FROM unnest(r.mixes, r.quantidades) m(mix, quantidade);
    PERFORM pkg_tabela_pcp.atualizar_produtos_mix(v_op);
    IF r.encerrada THEN
      UPDATE norda_pcp.tabela_pcp SET situacao = 'C', data_encerramento = r.dia + time '17:00'
       WHERE id_tabela_pcp = v_op;
    END IF;
  END LOOP;
END $$;
