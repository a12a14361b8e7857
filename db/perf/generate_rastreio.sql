-- Trace: slaughter lots on the raw material of the orders, boxes made by
-- part of the orders, boxes weighed into later orders, and one slaughter
-- lot (number 990001 of company 1) that 500 orders used: each of them made
-- two boxes from it, every fifth order's second box went into another
-- order, which made a box for a customer order.
-- Keys of this file: 60 000 000 and up.

-- one slaughter lot per company and day before a programming day; numbers
-- repeat every 900 days, as plants number their lots
INSERT INTO norda_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, data_abate, sequencia, quantidade_cabecas)
SELECT 60000000 + row_number() OVER (ORDER BY x.d, x.e), x.e, (x.d - DATE '2000-01-01') % 900 + 1, x.d, 1, 120
  FROM (SELECT DISTINCT codigo_empresa e, data_programacao::date - 1 d FROM norda_pcp.tabela_pcp
         WHERE id_tabela_pcp > 10000000 AND data_programacao IS NOT NULL) x;
UPDATE norda_pcp.ordem_producao op SET id_lote_abate = la.id_lote_abate
  FROM norda_pcp.tabela_pcp t, norda_pec.lote_abate la
 WHERE op.id_ordem_producao > 10000000 AND t.id_tabela_pcp = op.id_tabela_pcp
   AND la.id_lote_abate >= 60000000 AND la.codigo_empresa = t.codigo_empresa
   AND la.data_abate = t.data_programacao::date - 1;

-- every tenth order made three boxes; every third of those went into the
-- next order's raw material
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, data_producao, peso, pecas)
SELECT 60000000 + (t.id_tabela_pcp - 10000000) * 3 + b, t.codigo_empresa, t.id_tabela_pcp, t.id_tabela_pcp * 2,
       i.sequencial_produto, t.data_programacao, 18 + b, 1
  FROM norda_pcp.tabela_pcp t
  JOIN norda_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = t.id_tabela_pcp * 2
  CROSS JOIN generate_series(0, 2) b
 WHERE t.id_tabela_pcp > 10000000 AND t.id_tabela_pcp % 10 = 0 AND t.data_programacao IS NOT NULL;
INSERT INTO norda_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate)
SELECT le.id_lote_entrada, op.id_lote_abate
  FROM norda_pcp.lote_entrada le
  JOIN norda_pcp.ordem_producao op ON op.id_ordem_producao = le.id_tabela_pcp
 WHERE le.id_lote_entrada >= 60000000 AND op.id_lote_abate IS NOT NULL;
INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
  data_movimento, forma_entrada, id_lote_entrada)
SELECT le.id_lote_entrada, le.id_tabela_pcp + 1, 1, le.peso, le.sequencial_produto, le.data_producao, 'A',
       le.id_lote_entrada
  FROM norda_pcp.lote_entrada le
 WHERE le.id_lote_entrada >= 60000000 AND le.id_lote_entrada % 3 = 0
   AND EXISTS (SELECT 1 FROM norda_pcp.ordem_producao op WHERE op.id_ordem_producao = le.id_tabela_pcp + 1);

-- the lot of the benchmark and its customer orders
INSERT INTO norda_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, data_abate, sequencia, quantidade_cabecas)
VALUES (69999999, 1, 990001, current_date - 30, 2, 500);
INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao, data_entrega)
SELECT 60000000 + g, 1, 1001, 'A', current_date - 30, current_date - 20 FROM generate_series(1, 50) g;
CREATE TEMPORARY TABLE rastreio_500 AS
SELECT t.id_tabela_pcp, row_number() OVER (ORDER BY t.id_tabela_pcp) n
  FROM norda_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp > 10000000 AND t.codigo_empresa = 1 AND t.id_tabela_pcp % 10 = 3
 ORDER BY t.id_tabela_pcp LIMIT 500;
INSERT INTO norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate)
SELECT 60000000 + r.n, r.id_tabela_pcp, 69999999 FROM rastreio_500 r;
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, data_producao, peso, pecas, sequencial_pedido)
SELECT 69000000 + r.n * 2 + b, 1, r.id_tabela_pcp, r.id_tabela_pcp * 2, i.sequencial_produto, current_date - 29,
       20, 1, CASE WHEN b = 0 THEN 60000000 + 1 + r.n % 50 END
  FROM rastreio_500 r
  JOIN norda_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = r.id_tabela_pcp * 2
  CROSS JOIN generate_series(0, 1) b;
INSERT INTO norda_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate)
SELECT le.id_lote_entrada, 69999999 FROM norda_pcp.lote_entrada le
 WHERE le.id_lote_entrada BETWEEN 69000000 AND 69999999;
-- every fifth order's second box went into the order after it (ending in 4),
-- which made a box for a customer order
INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
  data_movimento, forma_entrada, id_lote_entrada)
SELECT 69000000 + r.n * 2 + 1, r.id_tabela_pcp + 1, 1, 20, i.sequencial_produto, current_date - 28, 'A',
       69000000 + r.n * 2 + 1
  FROM rastreio_500 r
  JOIN norda_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = r.id_tabela_pcp * 2
 WHERE r.n % 5 = 0;
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, data_producao, peso, pecas, sequencial_pedido)
SELECT 68000000 + r.n, 1, r.id_tabela_pcp + 1, (r.id_tabela_pcp + 1) * 2, i.sequencial_produto, current_date - 27,
       15, 1, 60000000 + 1 + (r.n + 7) % 50
  FROM rastreio_500 r
  JOIN norda_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = (r.id_tabela_pcp + 1) * 2
 WHERE r.n % 5 = 0;
ANALYZE norda_pec.lote_abate;
ANALYZE norda_pcp.ordem_producao;
ANALYZE norda_pcp.ordem_producao_lote;
ANALYZE norda_pcp.lote_entrada;
ANALYZE norda_pcp.lote_entrada_lote_abate;
ANALYZE norda_pec.pesagem_desossa;
ANALYZE norda_ven.pedido;
