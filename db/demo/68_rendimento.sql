-- Planned against actual yield on the demo plant (codes 88300-88599, line 65):
--   * line 65 "Desossa Traseiro - Rendimento", a deboning line like line 1
--     (without stages or partial closures) with a yield tolerance of 2
--     percentage points;
--   * on it, a deboning order of the family "Bovino Traseiro" (expected
--     72 %) that weighed 1.000 kg of hindquarter in and produced 650 kg of
--     cuts: 65 %, 7 points under, beyond the tolerance, so ending it asks
--     for a reason;
--   * a second order within the tolerance (500 kg in, 355 kg out: 71 %);
--   * a third order without weighings, whose yield reads "—".
CREATE TEMP TABLE tmp_linha_rendimento AS
  SELECT * FROM norda_pcp.linha_producao WHERE id_linha_producao = 1;
UPDATE tmp_linha_rendimento SET id_linha_producao = 65, descricao = 'Desossa Traseiro - Rendimento',
  permite_fechar_op_elaboracao = 0, possui_etapas_producao = 0, utiliza_mix_corte = 0, producao_conjunta = 0,
  tolerancia_rendimento = 2.000;
INSERT INTO norda_pcp.linha_producao SELECT * FROM tmp_linha_rendimento;
DROP TABLE tmp_linha_rendimento;
INSERT INTO norda_pcp.usuario_linha_producao (usuario, id_linha_producao)
SELECT u, 65 FROM unnest(ARRAY['PLANEJADOR', 'SUPERVISOR']) u;
INSERT INTO norda_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia, pesagem_entrada,
  pesagem_saida, agrupar, imprimir_etiqueta, codigo_almoxarifado)
SELECT 65, id_processo, sequencia, pesagem_entrada, pesagem_saida, agrupar, imprimir_etiqueta, codigo_almoxarifado
  FROM norda_pcp.linha_producao_processo WHERE id_linha_producao = 1;

DO $$
DECLARE
  v_fora bigint := nextval('norda_pcp.sq_tabela_pcp');
  v_dentro bigint := nextval('norda_pcp.sq_tabela_pcp');
  v_sem bigint := nextval('norda_pcp.sq_tabela_pcp');
  v_ordem bigint;
  v_mp bigint;
  v_item bigint;
  v_lote bigint := 88300;
  v_pesagem bigint := 88300;
  r record;
BEGIN
  INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
    data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, data_liberado,
    usuario_liberado, ativa_entrada, ativa_saida)
  VALUES
    (v_fora, 1, 'A', 1, 'P', 'Traseiro - rendimento abaixo da tolerância', 'P', current_date - 1 + time '06:00',
     current_date, 1, 1000, 65, 1, current_date - 1 + time '06:30', 'SUPERVISOR', 1, 1),
    (v_dentro, 1, 'A', 2, 'P', 'Traseiro - rendimento dentro da tolerância', 'P', current_date - 1 + time '06:10',
     current_date, 1, 500, 65, 1, current_date - 1 + time '06:40', 'SUPERVISOR', 1, 1),
    (v_sem, 1, 'A', 3, 'P', 'Traseiro - ainda sem pesagens', 'P', current_date - 1 + time '06:20',
     current_date + 1, 1, 400, 65, 0, NULL, NULL, 0, 0);

  -- items (programmed kg) and produced lots (kg) of each order
  FOR r IN SELECT * FROM (VALUES
      (v_fora, 12002, 350.000, ARRAY[110.000, 110.000, 110.000]),
      (v_fora, 12004, 250.000, ARRAY[120.000, 120.000]),
      (v_fora, 12008, 120.000, ARRAY[80.000]),
      (v_dentro, 12002, 180.000, ARRAY[95.000, 90.000]),
      (v_dentro, 12004, 120.000, ARRAY[120.000]),
      (v_dentro, 12008, 60.000, ARRAY[50.000]),
      (v_sem, 12002, 150.000, ARRAY[]::numeric[]),
      (v_sem, 12004, 100.000, ARRAY[]::numeric[])) x(ordem, produto, programado, lotes)
  LOOP
    v_item := nextval('norda_pcp.sq_item_tabela_pcp');
    INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
      id_parametro_lote, quantidade_produzir, situacao, data_producao)
    VALUES (v_item, r.ordem, 1, r.produto, 1, r.programado, 'A', current_date);
    FOR i IN 1 .. coalesce(array_length(r.lotes, 1), 0) LOOP
      INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
        sequencial_produto, id_parametro_lote, data_producao, especie_movimento, cancelado, peso, pecas,
        codigo_almoxarifado)
      VALUES (v_lote, 1, r.ordem, v_item, r.produto, 1, current_date + time '09:00' + i * interval '10 minutes',
        'PRD', 0, r.lotes[i], 1, 101);
      v_lote := v_lote + 1;
    END LOOP;
  END LOOP;
  -- a cancelled box never counts
  INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
    sequencial_produto, id_parametro_lote, data_producao, especie_movimento, cancelado, peso, pecas,
    codigo_almoxarifado)
  SELECT v_lote, 1, v_fora, i.id_item_tabela_pcp, 12002, 1, current_date + time '11:00', 'PRD', 1, 25.000, 1, 101
    FROM norda_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = v_fora AND i.sequencial_produto = 12002;

  -- raw material: hindquarters, weighed at the deboning in 100 kg hooks
  FOR r IN SELECT * FROM (VALUES (v_fora, 1000.000, 10), (v_dentro, 500.000, 5), (v_sem, 400.000, 0))
      x(ordem, quantidade, pesagens)
  LOOP
    v_mp := nextval('norda_pcp.sq_ordem_producao');
    INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia,
      quantidade, sequencial_produto, data, id_parametro_lote, sobra, situacao)
    VALUES (v_mp, r.ordem, 1, 1, r.quantidade, 11001, current_date, 1, 0, 'P');
    FOR i IN 1 .. r.pesagens LOOP
      INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, usuario,
        sequencial_produto, id_parametro_lote, data_movimento, forma_entrada)
      VALUES (v_pesagem, v_mp, i, 100.000, 'OPERADOR', 11001, 1, current_date + time '07:00' + i * interval '5 minutes',
        'A');
      v_pesagem := v_pesagem + 1;
    END LOOP;
  END LOOP;
END $$;
