-- Demo plant: about 300 production orders over the current month and its
-- neighbours, in every state: producing (running, stopped, paused),
-- awaiting approval, ended, consumption ended, closed, cancelled, with
-- partial closures; released and not; generic orders; mother orders.
-- Deterministic: every choice is arithmetic on the order number.

CREATE TEMP TABLE demo_op AS
SELECT n,
       1000 + n AS id,
       (ARRAY[1, 1, 2, 3, 4, 5, 5, 6, 7, 8])[1 + n % 10] AS linha,
       ((n * 37) % 92) - 46 AS d,
       (n / 10) % 10 AS k,
       NULL::bigint AS mae,
       NULL::bigint AS familia
  FROM generate_series(1, 300) n;
ALTER TABLE demo_op ADD COLUMN generica boolean, ADD COLUMN estado text;
UPDATE demo_op o SET generica = (o.n % 23 = 0 AND l.codigo_empresa = 1 AND l.tipo_processo <> 'I'),
       familia = CASE o.linha WHEN 1 THEN 1 + o.n % 2 WHEN 2 THEN 3 WHEN 3 THEN 4 WHEN 4 THEN 5
                              WHEN 5 THEN 6 WHEN 6 THEN 7 WHEN 7 THEN 8 ELSE 6 END
  FROM norda_pcp.linha_producao l WHERE l.id_linha_producao = o.linha;

-- Mother orders: each groups the (up to) three orders of its line nearest
-- to its day, on the same side of today.
INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao,
  data_programacao, id_familia, data_criacao, usuario_criacao)
SELECT m.id, l.codigo_empresa, 'OP Mãe ' || f.descricao, m.linha, current_date + m.dia, m.familia,
       current_date + m.dia - 3, 'PLANEJADOR'
  FROM (VALUES (901, 1, 2, 1), (902, 5, 0, 6), (903, 4, 5, 5), (904, 7, -1, 8), (905, 6, 3, 7)) m(id, linha, dia, familia)
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = m.linha
  JOIN norda_pcp.familia f ON f.id_familia = m.familia;
ALTER SEQUENCE norda_pcp.sq_tabela_pcp_mae RESTART WITH 1000;
UPDATE demo_op o SET d = r.dia, mae = r.mae, familia = r.familia, k = 0
  FROM (SELECT o2.n, m.id_tabela_pcp_mae AS mae, (m.data_programacao::date - current_date) AS dia, m.id_familia AS familia,
               row_number() OVER (PARTITION BY m.id_tabela_pcp_mae
                                  ORDER BY abs(o2.d - (m.data_programacao::date - current_date)), o2.n) AS r
          FROM demo_op o2
          JOIN norda_pcp.tabela_pcp_mae m ON m.id_linha_producao = o2.linha
         WHERE NOT o2.generica
           AND sign(o2.d) = sign(m.data_programacao::date - current_date)) r
 WHERE r.n = o.n AND r.r <= 3;

UPDATE demo_op SET estado = CASE
  WHEN generica THEN (ARRAY['producing', 'ended', 'paused'])[1 + n % 3]
  WHEN d < -3 THEN (ARRAY['producing', 'stopped', 'paused', 'ended', 'ended', 'consumed',
                          'closed', 'closed', 'closed', 'cancelled'])[1 + k]
  WHEN d <= 0 THEN CASE WHEN k = 9 THEN 'approval' WHEN k = 1 THEN 'stopped' ELSE 'producing' END
  ELSE CASE WHEN k IN (4, 9) THEN 'approval' WHEN k = 7 THEN 'cancelled' ELSE 'planned' END
END;

INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  justificativa_reprocesso, data_abertura, data_encerramento, data_fechamento, usuario_fechamento,
  data_finalizacao_consumo, usuario_finalizacao_consumo, finaliza_ordem_automatico, data_programacao, id_familia,
  quantidade, id_linha_producao, id_ordem_venda, lote_abate_etiqueta, turno1, turno2, turno3, turno4,
  ativa_entrada, ativa_saida, id_entidade_terceira, liberado, data_liberado, usuario_liberado,
  id_recepcao_produto, id_tabela_pcp_mae, producao_conjunta)
SELECT o.id, l.codigo_empresa,
       CASE o.estado WHEN 'paused' THEN 'P' WHEN 'approval' THEN 'W' WHEN 'cancelled' THEN 'X'
                     WHEN 'ended' THEN 'C' WHEN 'consumed' THEN 'C' WHEN 'closed' THEN 'C' ELSE 'A' END,
       row_number() OVER (PARTITION BY o.linha ORDER BY o.n),
       CASE l.tipo_processo WHEN 'D' THEN 'P' ELSE l.tipo_processo END,
       f.descricao || CASE WHEN o.generica THEN ' - genérica' ELSE ' ' || to_char(current_date + o.d, 'DD/MM') END
         || ' (lote ' || o.n || ')',
       x.operacao,
       CASE WHEN x.operacao = 'R' THEN 'Reprocesso de produto com embalagem danificada' END,
       x.prog - interval '5 days' + time '08:00',
       x.encerramento,
       CASE WHEN o.estado = 'closed' THEN x.encerramento + interval '2 days' END,
       CASE WHEN o.estado = 'closed' THEN 'SUPERVISOR' END,
       CASE WHEN o.estado IN ('consumed', 'closed') THEN x.encerramento + interval '1 day' END,
       CASE WHEN o.estado IN ('consumed', 'closed') THEN 'PLANEJADOR' END,
       0,
       CASE WHEN o.generica THEN NULL ELSE x.prog END,
       o.familia, 10 + o.n % 50, o.linha,
       CASE WHEN o.n % 11 = 0 THEN CASE o.linha WHEN 1 THEN 5001 + o.n % 2 WHEN 4 THEN 5005 WHEN 7 THEN 5006 END END,
       CASE WHEN o.linha = 1 AND o.d BETWEEN -4 AND 6 THEN o.n % 2 ELSE 0 END,  -- days with slaughter lots
       CASE WHEN l.utiliza_turno_producao = 1 THEN 1 ELSE 0 END,
       CASE WHEN l.utiliza_turno_producao = 1 THEN o.n % 2 ELSE 0 END,
       0, 0,
       0, 0,
       CASE WHEN o.linha = 6 AND o.n % 13 = 0 THEN 10 END,
       x.liberado,
       CASE WHEN x.liberado = 1 THEN x.prog - interval '1 day' + time '16:00' END,
       CASE WHEN x.liberado = 1 THEN 'SUPERVISOR' END,
       CASE WHEN o.linha = 1 AND o.n % 19 = 0 THEN 1 END,
       o.mae,
       l.producao_conjunta
  FROM demo_op o
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = o.linha
  JOIN norda_pcp.familia f ON f.id_familia = o.familia
  CROSS JOIN LATERAL (
    SELECT (current_date + o.d)::timestamp(0) AS prog,
           CASE WHEN o.estado IN ('ended', 'consumed', 'closed')
                THEN (current_date + CASE WHEN o.generica THEN -10 ELSE o.d END) + interval '1 day' + time '17:00' END
             AS encerramento,
           CASE WHEN o.estado = 'approval' THEN 'R'
                WHEN o.linha = 1 AND o.n % 17 = 0 THEN 'C' ELSE 'P' END AS operacao,
           CASE WHEN o.estado IN ('approval', 'cancelled') THEN 0
                WHEN o.estado = 'planned' THEN CASE WHEN o.n % 3 = 0 THEN 1 ELSE 0 END
                WHEN o.estado = 'producing' AND o.d >= -3 AND o.n % 4 = 0 THEN 0
                ELSE 1 END AS liberado
  ) x;
ALTER SEQUENCE norda_pcp.sq_tabela_pcp RESTART WITH 5000;
-- Lines with reprocessing or reclassification orders offer those operations.
UPDATE norda_pcp.linha_producao l SET operacao_reprocesso = 1
 WHERE EXISTS (SELECT 1 FROM norda_pcp.tabela_pcp t WHERE t.id_linha_producao = l.id_linha_producao AND t.operacao = 'R');
UPDATE norda_pcp.linha_producao l SET operacao_reclassificacao = 1
 WHERE EXISTS (SELECT 1 FROM norda_pcp.tabela_pcp t WHERE t.id_linha_producao = l.id_linha_producao AND t.operacao = 'C');

-- Items: one to three products of the line.
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote, id_idioma,
  id_layout_exp, sequencial_produto, situacao, data_producao, limite_minimo_peso, limite_maximo_peso,
  percentual_variacao_embalagem, qtd_minima_pecas, qtd_maxima_pecas, quantidade_produzir, tipo_unidade_medida,
  tolerancia, data_etiqueta, formato_data_etiqueta, imprime_validade, imprime_data_producao, data_abate,
  id_ordem_venda, percentual_desossa, imprime_rastreabilidade, sif, registro_rotulo, fator_rastreabilidade_desossa,
  codigo_logistica, imprimir_data_abate_reprocesso, id_layout_etq_interna, prioridade_producao, imprime_etiqueta_pallet,
  quantidade_produzida_pallet, unidade_produzida_pallet, enderecar_automaticamente, id_processo,
  gera_consumo_auto_op_destino, turno1, turno2, turno3, turno4, pallet_distinto, dias_validade, sequencial_pedido,
  quantidade_produzida)
SELECT t.id_tabela_pcp * 10 + i.i, t.id_tabela_pcp, t.codigo_empresa,
       CASE t.id_linha_producao WHEN 1 THEN CASE t.operacao WHEN 'R' THEN 2 WHEN 'C' THEN 3 ELSE 1 END
            WHEN 2 THEN 6 WHEN 3 THEN 7 WHEN 4 THEN 8 WHEN 7 THEN 9 WHEN 8 THEN 10 ELSE 5 END,
       1, p.id_layout_test_padrao, p.sequencial_produto,
       CASE t.situacao WHEN 'C' THEN 'C' WHEN 'P' THEN 'P' ELSE 'A' END,
       t.data_programacao, 18, 22, 5, 1, 40, x.qtd, p_unidade.tipo, 2,
       t.data_programacao, 'DD/MM/YYYY', 1, 1,
       CASE WHEN t.origem IN ('P', 'T', 'M') THEN t.data_programacao - interval '1 day' END,
       t.id_ordem_venda, 0, 1, e.sif, p.registro_rotulo, p.fator_rastreabilidade_desossa,
       0, 0, p.id_layout_etq_interna, 1, 0, NULL, 'C', 0,
       CASE WHEN l.possui_etapas_producao = 1 THEN 3 END,
       0, t.turno1, t.turno2, 0, 0, 0, p.dias_validade,
       CASE WHEN t.liberado = 1 AND t.codigo_empresa = 1 AND t.id_tabela_pcp % 5 = 0 THEN
              CASE p.codigo_produto WHEN 2001 THEN 7003 WHEN 2003 THEN 7003 WHEN 2401 THEN 7004 END END,
       CASE WHEN t.data_encerramento IS NOT NULL THEN round(x.qtd * (0.9 + (t.id_tabela_pcp % 10) / 100.0), 3) END
  FROM norda_pcp.tabela_pcp t
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  JOIN norda_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  CROSS JOIN LATERAL (SELECT CASE t.id_linha_producao
      WHEN 1 THEN ARRAY[2001, 2002, 2003, 2004, 2005, 2006, 2007] WHEN 2 THEN ARRAY[2101, 2102, 2103]
      WHEN 3 THEN ARRAY[2201, 2202, 2203] WHEN 4 THEN ARRAY[2301, 2302, 2303] WHEN 5 THEN ARRAY[2401, 2402]
      WHEN 6 THEN ARRAY[2501, 2502] WHEN 7 THEN ARRAY[2601, 2602, 2603] ELSE ARRAY[2401, 2402] END AS produtos) pl
  CROSS JOIN LATERAL generate_series(1, least(1 + t.id_tabela_pcp % 3, cardinality(pl.produtos))) i(i)
  JOIN norda_ven.produto p ON p.codigo_produto = pl.produtos[1 + (t.id_tabela_pcp + i.i) % cardinality(pl.produtos)]
  CROSS JOIN LATERAL (SELECT (200 + ((t.id_tabela_pcp * i.i * 53) % 40) * 50)::numeric AS qtd) x
  CROSS JOIN LATERAL (SELECT CASE WHEN p.codigo_produto = 2303 THEN 'U' ELSE 'P' END AS tipo) p_unidade;
ALTER SEQUENCE norda_pcp.sq_item_tabela_pcp RESTART WITH 100000;

-- Raw material: one row per order, plus a leftover on some deboning orders.
INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
  placa, data, situacao, usuario, observacao, numero_certificado, data_abate, sif, id_recepcao_produto,
  id_lote_abate, id_linha_producao_abate, sequencial_produto, sobra, ignora_pesagem_conferencia,
  ignora_leitura_etiqueta, id_parametro_lote, id_processo, codigo_unidade_medida, turno1, turno2, turno3, turno4,
  id_recepcao_item_rastreado)
SELECT t.id_tabela_pcp * 10 + s.sobra, t.id_tabela_pcp, t.codigo_empresa,
       CASE WHEN t.id_recepcao_produto IS NOT NULL THEN 2 ELSE 1 END,
       CASE WHEN s.sobra = 1 THEN 1 ELSE t.quantidade END,
       CASE WHEN t.origem IN ('P', 'T') THEN 'ABC' || lpad((t.id_tabela_pcp % 10000)::text, 4, '0') END,
       t.data_programacao, CASE WHEN t.situacao = 'C' THEN 'C' ELSE 'P' END, 'PLANEJADOR', NULL,
       CASE WHEN t.id_recepcao_produto IS NOT NULL THEN 'CSI-2024-0042' END,
       CASE WHEN t.origem IN ('P', 'T', 'M') THEN t.data_programacao - interval '1 day' END,
       e.sif, t.id_recepcao_produto, NULL, NULL,
       CASE t.id_familia WHEN 1 THEN 11001 WHEN 2 THEN 11002 WHEN 3 THEN 11004 WHEN 4 THEN 11003
                         WHEN 5 THEN 11006 WHEN 7 THEN 12603 WHEN 8 THEN 11005 ELSE 12602 END,
       s.sobra, s.sobra, 0,
       CASE WHEN s.sobra = 1 THEN 4 WHEN t.codigo_empresa = 2 THEN 9 ELSE 1 END,
       CASE WHEN l.possui_etapas_producao = 1 AND s.sobra = 0 THEN
              (SELECT lp.id_processo FROM norda_pcp.linha_producao_processo lp
                WHERE lp.id_linha_producao = l.id_linha_producao ORDER BY lp.sequencia LIMIT 1) END,
       'KG', t.turno1, t.turno2, 0, 0,
       CASE WHEN t.id_recepcao_produto IS NOT NULL THEN 1 END
  FROM norda_pcp.tabela_pcp t
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  JOIN norda_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  CROSS JOIN LATERAL (SELECT 0 AS sobra UNION ALL
                      SELECT 1 WHERE t.id_linha_producao = 1 AND t.id_tabela_pcp % 7 = 0 AND t.situacao = 'C') s;
ALTER SEQUENCE norda_pcp.sq_ordem_producao RESTART WITH 100000;
-- Slaughter lots on the offal orders of the slaughter days.
UPDATE norda_pcp.ordem_producao op SET id_lote_abate = la.id_lote_abate, id_linha_producao_abate = 2
  FROM norda_pcp.tabela_pcp t, norda_pec.lote_abate la
 WHERE t.id_tabela_pcp = op.id_tabela_pcp AND t.id_linha_producao = 2
   AND la.data_abate = op.data_abate::date AND la.numero_lote = 1;
INSERT INTO norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_linha_producao_abate, id_lote_abate)
SELECT op.id_ordem_producao, op.id_ordem_producao, 2, la.id_lote_abate
  FROM norda_pcp.ordem_producao op
  JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp AND t.lote_abate_etiqueta = 1
  JOIN norda_pec.lote_abate la ON la.data_abate = op.data_abate::date AND la.numero_lote = 2
 WHERE op.sobra = 0;
ALTER SEQUENCE norda_pcp.sq_ordem_producao_lote RESTART WITH 100000;
INSERT INTO norda_pcp.ordem_producao_terminal (id_ordem_producao_terminal, id_ordem_producao, id_parametro_balanca)
SELECT op.id_ordem_producao, op.id_ordem_producao, 1 + op.id_tabela_pcp % 2
  FROM norda_pcp.ordem_producao op JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
 WHERE t.id_linha_producao = 1 AND op.sobra = 0;
ALTER SEQUENCE norda_pcp.sq_ordem_producao_terminal RESTART WITH 100000;
INSERT INTO norda_pcp.ordem_producao_procedencia (id_ordem_producao_procedencia, id_ordem_producao, id_destino_abate)
SELECT op.id_ordem_producao * 10 + d, op.id_ordem_producao, d
  FROM norda_pcp.ordem_producao op JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp,
       unnest(ARRAY[1, 2]) d
 WHERE t.id_linha_producao = 1 AND op.sobra = 0;
ALTER SEQUENCE norda_pcp.sq_ordem_producao_procedencia RESTART WITH 10000000;

-- Closures: final closures of ended orders on lines that close during
-- production, and month-end partial closures of long-running orders.
INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, data_encerramento,
  usuario_encerramento, data_fechamento, usuario_fechamento, data_finalizacao_consumo, usuario_finalizacao_consumo,
  tipo_encerramento)
SELECT t.id_tabela_pcp * 10 + 1, t.id_tabela_pcp, x.fim_mes + time '18:00', 'PLANEJADOR',
       x.fim_mes + interval '2 days' + time '10:00', 'SUPERVISOR',
       x.fim_mes + interval '1 day' + time '10:00', 'PLANEJADOR', 'E'
  FROM norda_pcp.tabela_pcp t
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao AND l.permite_fechar_op_elaboracao = 1
  CROSS JOIN LATERAL (SELECT (date_trunc('month', current_date) - interval '1 day')::date AS fim_mes) x
 WHERE t.data_programacao::date <= x.fim_mes
   AND (t.data_encerramento IS NULL AND t.situacao = 'A' AND t.data_programacao < current_date - 20
        OR t.data_encerramento > x.fim_mes + 1);
INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, data_encerramento,
  usuario_encerramento, data_fechamento, usuario_fechamento, data_finalizacao_consumo, usuario_finalizacao_consumo,
  tipo_encerramento)
SELECT t.id_tabela_pcp * 10 + 2, t.id_tabela_pcp, t.data_encerramento, 'PLANEJADOR',
       t.data_fechamento, t.usuario_fechamento, t.data_finalizacao_consumo, t.usuario_finalizacao_consumo, 'F'
  FROM norda_pcp.tabela_pcp t
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao AND l.permite_fechar_op_elaboracao = 1
 WHERE t.data_encerramento IS NOT NULL;
ALTER SEQUENCE norda_pcp.sq_tabela_pcp_encerramento RESTART WITH 100000;

-- Inputs of the lines that control them: box and film per item, salt and
-- seasoning for sausages and processed products.
INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material,
  codigo_unidade_medida, descartar, requisicao, consumo_previsto, consumo_teorico, consumo_real,
  codigo_almoxarifado, codigo_conta_contabil, codigo_objeto_custo, origem, usuario, data_criacao, especie,
  permite_alteracao, sequencial_produto, id_tabela_pcp_encerramento)
SELECT i.id_item_tabela_pcp * 10 + m.n, t.id_tabela_pcp, m.material, mt.codigo_unidade_medida,
       CASE WHEN m.n = 3 AND t.id_tabela_pcp % 9 = 0 THEN 1 ELSE 0 END,
       CASE WHEN t.data_encerramento IS NOT NULL THEN 1 ELSE 0 END,
       round(i.quantidade_produzir * m.fator, 5),
       CASE WHEN t.data_encerramento IS NOT NULL THEN round(coalesce(i.quantidade_produzida, 0) * m.fator, 5) ELSE 0 END,
       CASE WHEN t.data_finalizacao_consumo IS NOT NULL THEN round(coalesce(i.quantidade_produzida, 0) * m.fator * 1.02, 5)
            ELSE 0 END,
       l.codigo_almoxarifado_insumo,
       CASE WHEN t.codigo_empresa = 1 THEN CASE WHEN m.especie = 'E' THEN 3101 ELSE 3102 END
            ELSE CASE WHEN m.especie = 'E' THEN 4101 ELSE 4102 END END,
       l.codigo_objeto_custo, CASE WHEN m.n = 4 THEN 'M' ELSE 'A' END, 'PLANEJADOR', t.data_abertura, m.especie,
       CASE WHEN m.material = 3001 THEN 0 ELSE 1 END, i.sequencial_produto,
       (SELECT max(e.id_tabela_pcp_encerramento) FROM norda_pcp.tabela_pcp_encerramento e
         WHERE e.id_tabela_pcp = t.id_tabela_pcp)
  FROM norda_pcp.item_tabela_pcp i
  JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao AND l.controlar_insumo = 1
  JOIN (VALUES (1, 3001, 0.05, 'E', 'DMTEI'), (2, 3002, 0.60, 'E', 'D'), (3, 3004, 0.02, 'I', 'EI'),
               (4, 3005, 0.015, 'I', 'E')) m(n, material, fator, especie, tipos)
    ON strpos(m.tipos, l.tipo_processo) > 0
  JOIN norda_mat.material mt ON mt.codigo_material = m.material;
ALTER SEQUENCE norda_pcp.sq_item_tabela_pcp_insumo RESTART WITH 10000000;

-- Start/stop history of the orders in production control, and the
-- input/output flags that follow it.
INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, usuario_inicio,
  data_fim, usuario_fim, motivo_parada)
SELECT h.id_tabela_pcp, h.situacao, h.inicio, 'OPERADOR', h.fim, CASE WHEN h.fim IS NOT NULL THEN 'OPERADOR' END, h.motivo
  FROM (
    -- running: one open period, input and output, input only or output only
    SELECT t.id_tabela_pcp, (ARRAY['A', 'E', 'S'])[1 + t.id_tabela_pcp % 3] AS situacao,
           t.data_programacao + time '06:00' AS inicio, NULL::timestamp AS fim, NULL AS motivo, 1 AS ordem
      FROM norda_pcp.tabela_pcp t JOIN demo_op o ON o.id = t.id_tabela_pcp
     WHERE o.estado = 'producing' AND t.liberado = 1 AND t.data_programacao <= current_date
    UNION ALL
    -- stopped: a closed period followed by an open stop with its reason
    SELECT t.id_tabela_pcp, 'A', t.data_programacao + time '06:00', t.data_programacao + time '14:00', NULL, 1
      FROM norda_pcp.tabela_pcp t JOIN demo_op o ON o.id = t.id_tabela_pcp WHERE o.estado = 'stopped'
    UNION ALL
    SELECT t.id_tabela_pcp, 'P', t.data_programacao + time '14:00', NULL,
           (ARRAY['Parada para Intervalo (Almoço)', 'Parada para Manutenção', 'Parada de Controle'])[1 + t.id_tabela_pcp % 3], 2
      FROM norda_pcp.tabela_pcp t JOIN demo_op o ON o.id = t.id_tabela_pcp WHERE o.estado = 'stopped'
    UNION ALL
    -- ended: the running period was closed as a stop when production ended
    SELECT t.id_tabela_pcp, 'P', t.data_programacao + time '06:00', t.data_encerramento, NULL, 1
      FROM norda_pcp.tabela_pcp t
     WHERE t.data_encerramento IS NOT NULL AND t.data_programacao IS NOT NULL
  ) h
 ORDER BY h.id_tabela_pcp, h.ordem;
UPDATE norda_pcp.tabela_pcp t SET ativa_entrada = CASE WHEN h.situacao IN ('A', 'E') THEN 1 ELSE 0 END,
                                  ativa_saida = CASE WHEN h.situacao IN ('A', 'S') THEN 1 ELSE 0 END
  FROM norda_pcp.historico_horas_tabela_pcp h
 WHERE h.id_tabela_pcp = t.id_tabela_pcp AND h.data_fim IS NULL;

-- Produced boxes of the items that produced something.
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, id_parametro_lote, data_producao, especie_movimento, producao, cancelado, peso, pecas,
  codigo_almoxarifado, sequencial_pedido)
SELECT i.id_item_tabela_pcp * 10 + b, i.codigo_empresa, i.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto,
       i.id_parametro_lote, t.data_programacao + time '10:00' + b * interval '1 hour', 'PRD', 1,
       CASE WHEN b = 3 THEN 1 ELSE 0 END, 19.5 + (i.id_item_tabela_pcp % 20) / 10.0, 12,
       CASE WHEN t.codigo_empresa = 2 THEN 201 ELSE 101 END, i.sequencial_pedido
  FROM norda_pcp.item_tabela_pcp i
  JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN demo_op o ON o.id = t.id_tabela_pcp
  CROSS JOIN generate_series(1, 3) b
 WHERE t.data_programacao IS NOT NULL
   AND (t.data_encerramento IS NOT NULL OR (o.estado IN ('producing', 'stopped') AND t.liberado = 1 AND o.d < 0));
ALTER SEQUENCE norda_pcp.sq_lote_entrada RESTART WITH 100000000;

-- Deboning weighings of the deboning orders that ran.
INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_especie_gado, numero, peso, usuario,
  sequencial_produto, id_parametro_lote, data_movimento, forma_entrada, banda, tara_gancheira, tara_carretilha,
  id_tabela_pcp_encerramento)
SELECT op.id_ordem_producao * 10 + w, op.id_ordem_producao, 1, w, 55 + (op.id_ordem_producao % 17) + w, 'OPERADOR',
       op.sequencial_produto, op.id_parametro_lote, t.data_programacao + time '07:00' + w * interval '20 minutes',
       CASE WHEN w = 4 THEN 'M' ELSE 'A' END, CASE WHEN w % 2 = 0 THEN 'A' ELSE 'B' END, 1.2, 0.8,
       (SELECT max(e.id_tabela_pcp_encerramento) FROM norda_pcp.tabela_pcp_encerramento e
         WHERE e.id_tabela_pcp = t.id_tabela_pcp)
  FROM norda_pcp.ordem_producao op
  JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp AND t.origem = 'P'
  JOIN demo_op o ON o.id = t.id_tabela_pcp
  CROSS JOIN generate_series(1, 4) w
 WHERE op.sobra = 0 AND t.data_programacao IS NOT NULL
   AND (t.data_encerramento IS NOT NULL OR (o.estado IN ('producing', 'stopped') AND t.liberado = 1 AND o.d < 0));
ALTER SEQUENCE norda_pec.sq_pesagem_desossa RESTART WITH 100000000;

-- Release history, gross requirements, yields of closed deboning orders.
INSERT INTO norda_pcp.tabela_pcp_liberacao (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho, liberado)
SELECT id_tabela_pcp, id_tabela_pcp, data_liberado, usuario_liberado, 'PCP-ESTACAO01', 1
  FROM norda_pcp.tabela_pcp WHERE liberado = 1;
ALTER SEQUENCE norda_pcp.sq_tabela_pcp_liberacao RESTART WITH 100000;
INSERT INTO norda_pcp.necessidade_bruta (id_necessidade_bruta, id_tabela_pcp, codigo_material, quantidade, processado)
SELECT id_tabela_pcp, id_tabela_pcp, 3001, quantidade * 5, CASE WHEN data_programacao <= current_date THEN 1 ELSE 0 END
  FROM norda_pcp.tabela_pcp WHERE liberado = 1 AND id_tabela_pcp % 2 = 0;
INSERT INTO norda_pcp.tabela_pcp_rendimento (id_tabela_pcp_rendimento, id_tabela_pcp, sequencial_produto, quantidade, peso)
SELECT i.id_item_tabela_pcp, i.id_tabela_pcp, i.sequencial_produto, 10, i.quantidade_produzida
  FROM norda_pcp.item_tabela_pcp i JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
 WHERE t.origem = 'P' AND t.data_encerramento IS NOT NULL;
ALTER SEQUENCE norda_pcp.sq_tabela_pcp_rendimento RESTART WITH 100000;

-- External processing of a smoked order: remittance and return notes.
INSERT INTO norda_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp_rem_benefi, id_tabela_pcp, sequencial_nota_saida, usuario, data_criacao)
SELECT 1, id_tabela_pcp, 1, 'PLANEJADOR', current_date - 14 FROM norda_pcp.tabela_pcp
 WHERE id_entidade_terceira IS NOT NULL ORDER BY id_tabela_pcp LIMIT 1;
INSERT INTO norda_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp_ret_benefi, id_tabela_pcp, sequencial_nota_entrada, tipo_retorno, usuario, data_criacao)
SELECT 1, id_tabela_pcp, 2, 'A', 'PLANEJADOR', current_date - 5 FROM norda_pcp.tabela_pcp_rem_beneficiamento;
ALTER SEQUENCE norda_pcp.sq_tabela_pcp_rem_benef RESTART WITH 100;
ALTER SEQUENCE norda_pcp.sq_tabela_pcp_ret_benef RESTART WITH 100;

-- Customer orders served by released orders are in production.
UPDATE norda_ven.pedido p SET situacao_producao = 'PR'
 WHERE p.situacao_producao = 'PL'
   AND EXISTS (SELECT 1 FROM norda_pcp.item_tabela_pcp i JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
                WHERE i.sequencial_pedido = p.sequencial_pedido AND t.liberado = 1);


-- Stock of packaging and inputs: plenty, except the seasoning of the first
-- company, so that closing some sausage orders finds inputs without stock.
INSERT INTO norda_mat.estoque_material (codigo_almoxarifado, codigo_material, quantidade)
SELECT a, m, CASE WHEN a = 102 AND m = 3005 THEN 20 ELSE 100000 END
  FROM unnest(ARRAY[102, 202]) a, unnest(ARRAY[3001, 3002, 3003, 3004, 3005, 3006]) m;

DROP TABLE demo_op;
