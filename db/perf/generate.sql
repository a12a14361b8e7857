-- Large data set for benchmarks: :n production orders over five years and
-- 40 production lines, each order with two items and its raw material, the
-- industrialised ones with their start/stop history. Runs on a copy of the
-- template (demo registries present); numbers start at 10,000,000.
-- The rows are generated consistent with each other and with the demo
-- registries, so the foreign key triggers are skipped for speed (the
-- administrator's session, before taking the schema owner's role).
SET session_replication_role = replica;
SET ROLE "NORDA";
SET client_min_messages = warning;
BEGIN;

INSERT INTO norda_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, pesagem,
  codigo_almoxarifado_insumo, codigo_almoxarifado_producao, codigo_objeto_custo, valida_data_encerramento_op,
  reabertura_producao, utiliza_turno_producao, possui_etapas_producao, controlar_insumo)
SELECT 1000 + i, 1 + i % 2, 'Linha Perf ' || lpad(i::text, 2, '0') || ' ' || t.tipo, t.tipo, 1,
       CASE WHEN i % 2 = 0 THEN 102 ELSE 202 END, CASE WHEN i % 2 = 0 THEN 101 ELSE 201 END,
       CASE WHEN i % 2 = 0 THEN 501 ELSE 601 END, 'M', 5, 1, 1, 1
  FROM generate_series(1, 40) i
  CROSS JOIN LATERAL (SELECT (ARRAY['D', 'M', 'T', 'E', 'I'])[1 + i % 5] AS tipo) t;
INSERT INTO norda_pcp.usuario_linha_producao (usuario, id_linha_producao)
SELECT u, 1000 + i FROM generate_series(1, 40) i, unnest(ARRAY['PLANEJADOR', 'SUPERVISOR']) u;
INSERT INTO norda_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia, pesagem_entrada, pesagem_saida, agrupar)
SELECT 1000 + i, p, s, 'A', 'A', 1 FROM generate_series(1, 40) i, unnest(ARRAY[7, 9, 3], ARRAY[1, 2, 3]) v(p, s);

-- Orders: spread evenly from four and a half years back to half a year
-- ahead. The past is mostly closed, recent days are producing, the future
-- is planned.
INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_encerramento, data_fechamento, usuario_fechamento, data_finalizacao_consumo,
  usuario_finalizacao_consumo, data_programacao, id_familia, quantidade, id_linha_producao, liberado,
  data_liberado, usuario_liberado, ativa_entrada, ativa_saida, turno1)
SELECT 10000000 + g, 1 + (g % 40 + 1) % 2,
       CASE x.estado WHEN 'X' THEN 'X' WHEN 'F' THEN 'C' WHEN 'E' THEN 'C' ELSE 'A' END,
       g / 40, CASE x.tipo WHEN 'D' THEN 'P' ELSE x.tipo END,
       'OP perf ' || g, 'P', x.prog - interval '3 days',
       CASE WHEN x.estado IN ('F', 'E') THEN x.prog + interval '20 hours' END,
       CASE WHEN x.estado = 'F' THEN x.prog + interval '2 days' END,
       CASE WHEN x.estado = 'F' THEN 'SUPERVISOR' END,
       CASE WHEN x.estado = 'F' THEN x.prog + interval '1 day' END,
       CASE WHEN x.estado = 'F' THEN 'PLANEJADOR' END,
       x.prog,
       CASE x.tipo WHEN 'D' THEN 1 WHEN 'M' THEN 3 WHEN 'T' THEN 4 WHEN 'E' THEN 5 ELSE 6 END,
       10 + g % 50, 1000 + g % 40 + 1,
       CASE WHEN x.estado = 'planned' AND g % 3 <> 0 THEN 0 ELSE 1 END,
       CASE WHEN x.estado = 'planned' AND g % 3 <> 0 THEN NULL ELSE x.prog - interval '1 day' END,
       CASE WHEN x.estado = 'planned' AND g % 3 <> 0 THEN NULL ELSE 'SUPERVISOR' END,
       CASE WHEN x.estado = 'A' AND x.tipo = 'I' THEN 1 ELSE 0 END,
       CASE WHEN x.estado = 'A' AND x.tipo = 'I' THEN 1 ELSE 0 END,
       1
  FROM generate_series(1, :n) g
  CROSS JOIN LATERAL (
    SELECT p.prog, p.tipo,
           CASE WHEN p.prog > current_date THEN 'planned'
                WHEN p.prog > current_date - 7 THEN 'A'
                WHEN g % 20 = 0 THEN 'X'
                WHEN g % 7 = 0 THEN 'E'
                ELSE 'F' END AS estado
      FROM (SELECT (current_date - 1643 + (g::bigint * 1826 / :n)::int)::timestamp(0) AS prog,
                   (ARRAY['D', 'M', 'T', 'E', 'I'])[1 + (g % 40 + 1) % 5] AS tipo) p
  ) x;

-- Two items per order, from the products of the line's process.
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote, id_idioma,
  sequencial_produto, situacao, data_producao, qtd_minima_pecas, qtd_maxima_pecas, quantidade_produzir,
  tipo_unidade_medida, formato_data_etiqueta, imprime_validade, imprime_data_producao, prioridade_producao, id_processo,
  quantidade_produzida)
SELECT t.id_tabela_pcp * 2 + i, t.id_tabela_pcp, t.codigo_empresa, CASE WHEN t.codigo_empresa = 1 THEN 1 ELSE 9 END, 1,
       10000 + p.produtos[1 + (t.id_tabela_pcp + i) % cardinality(p.produtos)],
       CASE t.situacao WHEN 'C' THEN 'C' ELSE 'A' END, t.data_programacao, 1, 40,
       200 + (t.id_tabela_pcp % 37) * 25, 'P', 'DD/MM/YYYY', 1, 1, 1 + i, 3,
       CASE WHEN t.data_encerramento IS NOT NULL THEN 190 + (t.id_tabela_pcp % 37) * 25 END
  FROM norda_pcp.tabela_pcp t
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  CROSS JOIN LATERAL (SELECT CASE l.tipo_processo
      WHEN 'D' THEN ARRAY[2001, 2002, 2003, 2004, 2005, 2006, 2007] WHEN 'M' THEN ARRAY[2101, 2102, 2103]
      WHEN 'T' THEN ARRAY[2201, 2202, 2203] WHEN 'E' THEN ARRAY[2301, 2302, 2303]
      ELSE ARRAY[2401, 2402, 2501, 2502] END AS produtos) p
  CROSS JOIN generate_series(0, 1) i
 WHERE t.id_tabela_pcp > 10000000;

-- Raw material: one row per order.
INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
  data, situacao, usuario, data_abate, sequencial_produto, sobra, id_parametro_lote, id_processo, codigo_unidade_medida)
SELECT t.id_tabela_pcp, t.id_tabela_pcp, t.codigo_empresa, 1, t.quantidade, t.data_programacao,
       CASE WHEN t.situacao = 'C' THEN 'C' ELSE 'P' END, 'PLANEJADOR',
       CASE WHEN t.origem IN ('P', 'M', 'T') THEN t.data_programacao - interval '1 day' END,
       CASE t.id_familia WHEN 1 THEN 11001 WHEN 3 THEN 11004 WHEN 4 THEN 11003 WHEN 5 THEN 11006 ELSE 12602 END,
       0, CASE WHEN t.codigo_empresa = 1 THEN 1 ELSE 9 END, 7, 'KG'
  FROM norda_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp > 10000000;

-- Start/stop history of the industrialised orders that ran.
INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, usuario_inicio, data_fim, usuario_fim)
SELECT t.id_tabela_pcp, CASE WHEN t.data_encerramento IS NULL THEN 'A' ELSE 'P' END,
       t.data_programacao + time '06:00', 'OPERADOR', t.data_encerramento,
       CASE WHEN t.data_encerramento IS NOT NULL THEN 'OPERADOR' END
  FROM norda_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp > 10000000 AND t.origem = 'I' AND t.situacao <> 'X' AND t.data_programacao <= current_date
   AND (t.data_encerramento IS NOT NULL OR t.ativa_saida = 1);

COMMIT;
RESET ROLE;
SET session_replication_role = DEFAULT;
ANALYZE;
