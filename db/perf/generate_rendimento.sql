-- Yield data for the benchmarks: every deboning, offal and hanging-carcass
-- order of the generator programmed up to today (not cancelled) gets four
-- weighings of its raw material and two produced lots per item, so that
-- its yield falls between about 64 % and 82 %. Ids far above the
-- generator's own (900,000,000 on), so other features' rows never collide.
SET session_replication_role = replica;
SET ROLE "NORDA";
SET client_min_messages = warning;
BEGIN;

INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, usuario,
  sequencial_produto, id_parametro_lote, data_movimento, forma_entrada)
SELECT 900000000 + t.id_tabela_pcp * 4 + k, t.id_tabela_pcp, k + 1, t.quantidade * 2.5, 'OPERADOR',
       o.sequencial_produto, o.id_parametro_lote, t.data_programacao + time '07:00' + k * interval '10 minutes', 'A'
  FROM norda_pcp.tabela_pcp t
  JOIN norda_pcp.ordem_producao o ON o.id_ordem_producao = t.id_tabela_pcp
  CROSS JOIN generate_series(0, 3) k
 WHERE t.id_tabela_pcp > 10000000 AND t.origem IN ('P', 'M', 'T') AND t.situacao <> 'X'
   AND t.data_programacao <= current_date;

INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, id_parametro_lote, data_producao, especie_movimento, cancelado, peso, pecas,
  codigo_almoxarifado)
SELECT 900000000 + i.id_item_tabela_pcp * 2 + k, t.codigo_empresa, t.id_tabela_pcp, i.id_item_tabela_pcp,
       i.sequencial_produto, i.id_parametro_lote, t.data_programacao + time '09:00' + k * interval '1 hour', 'PRD', 0,
       t.quantidade * (1.6 + (t.id_tabela_pcp % 10) / 20.0), 1,
       CASE WHEN t.codigo_empresa = 1 THEN 101 ELSE 201 END
  FROM norda_pcp.tabela_pcp t
  JOIN norda_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
  CROSS JOIN generate_series(0, 1) k
 WHERE t.id_tabela_pcp > 10000000 AND t.origem IN ('P', 'M', 'T') AND t.situacao <> 'X'
   AND t.data_programacao <= current_date;

COMMIT;
RESET ROLE;
SET session_replication_role = DEFAULT;
ANALYZE norda_pec.pesagem_desossa;
ANALYZE norda_pcp.lote_entrada;
