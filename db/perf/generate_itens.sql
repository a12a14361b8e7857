-- Large data set, items of the orders: sales orders and customer orders on
-- the generated items, a million production weighings, and an order with
-- 50 items (description 'OP perf 50 itens') on a deboning line with
-- processes, whose items carry sales orders, customer orders and 1,000
-- weighings each. Runs after generate.sql with the same settings.
SET session_replication_role = replica;
SET ROLE "NORDA";
SET client_min_messages = warning;
BEGIN;

-- The order with 50 items: line 1005 (deboning, company 2, processes 7, 9, 3).
INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, turno1)
VALUES (19000001, 2, 'A', 1, 'P', 'OP perf 50 itens', 'P', current_date - 1, current_date, 1, 20000, 1005, 0, 1);
INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
  data, situacao, usuario, data_abate, sequencial_produto, sobra, id_parametro_lote, id_processo, codigo_unidade_medida)
VALUES (19000001, 19000001, 2, 1, 20000, current_date, 'P', 'PLANEJADOR', current_date - 1, 12602, 0, 9, 7, 'KG');
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote, id_idioma,
  sequencial_produto, situacao, data_producao, qtd_minima_pecas, qtd_maxima_pecas, quantidade_produzir,
  tipo_unidade_medida, formato_data_etiqueta, imprime_validade, imprime_data_producao, imprime_rastreabilidade,
  prioridade_producao, id_processo, limite_minimo_peso, limite_maximo_peso, percentual_variacao_embalagem, tolerancia,
  percentual_desossa, imprimir_data_abate_reprocesso, gera_consumo_auto_op_destino, imprime_etiqueta_pallet,
  enderecar_automaticamente, pallet_distinto, unidade_produzida_pallet, turno1)
SELECT 38000000 + k, 19000001, 2, 9, 1, 10000 + (ARRAY[2001, 2002, 2003, 2004, 2005, 2006, 2007])[1 + k % 7], 'A',
       current_date, 1, 40, 100000 + k * 10, 'P', 'DD/MM/YYYY', 1, 1, 0, 1 + k / 7,
       (ARRAY[7, 9, 3])[1 + k % 3], 18, 22, 0, 0, 0, 0, 0, 0, 0, 0, 'C', 1
  FROM generate_series(1, 50) k;
-- each in its product's label language
UPDATE norda_pcp.item_tabela_pcp i SET id_idioma = p.id_idioma_etiqueta
  FROM norda_ven.produto p
 WHERE i.id_tabela_pcp = 19000001 AND p.sequencial_produto = i.sequencial_produto AND p.id_idioma_etiqueta IS NOT NULL;

-- Sales orders: every tenth generated item and 20 of the 50 carry one.
INSERT INTO norda_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, codigo_cliente, data_emissao,
  pre_pagamento, situacao_conclusao_expedicao)
SELECT 10000000 + k, 1 + k % 2, 'OV perf ' || k, NULL, current_date - (k % 1500), 'F', 0
  FROM generate_series(1, 2000) k;
UPDATE norda_pcp.item_tabela_pcp SET id_ordem_venda = 10000001 + (id_item_tabela_pcp / 10) % 2000
 WHERE id_tabela_pcp > 10000000 AND id_tabela_pcp < 19000000 AND id_item_tabela_pcp % 10 = 0;
UPDATE norda_pcp.item_tabela_pcp SET id_ordem_venda = 10000001 + id_item_tabela_pcp % 20
 WHERE id_tabela_pcp = 19000001 AND id_item_tabela_pcp % 5 IN (1, 3);
INSERT INTO norda_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade,
  valor_unitario, tipo_unidade)
SELECT 10000000 + row_number() OVER (), id_ordem_venda, sequencial_produto, round(sum(quantidade_produzir) * 1.2, 3),
       12.5, 'P'
  FROM norda_pcp.item_tabela_pcp
 WHERE id_ordem_venda IS NOT NULL AND id_tabela_pcp > 10000000
 GROUP BY id_ordem_venda, sequencial_produto;

-- Customer orders: every tenth generated item (another tenth) and 10 of the 50.
INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, situacao, situacao_producao, data_emissao, data_entrega)
SELECT 10000000 + k, 1 + k % 2, 'A', 'PL', current_date - (k % 1500), current_date - (k % 1500) + 10
  FROM generate_series(1, 2000) k;
UPDATE norda_pcp.item_tabela_pcp SET sequencial_pedido = 10000001 + (id_item_tabela_pcp / 10) % 2000
 WHERE id_tabela_pcp > 10000000 AND id_tabela_pcp < 19000000 AND id_item_tabela_pcp % 10 = 5;
UPDATE norda_pcp.item_tabela_pcp SET sequencial_pedido = 10000001 + id_item_tabela_pcp % 10
 WHERE id_tabela_pcp = 19000001 AND id_item_tabela_pcp % 5 = 2;
INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  tipo_unidade, produto_encomenda)
SELECT 10000000 + row_number() OVER (), sequencial_pedido, sequencial_produto, round(sum(quantidade_produzir) * 1.5, 3),
       'P', 1
  FROM norda_pcp.item_tabela_pcp
 WHERE sequencial_pedido IS NOT NULL AND id_tabela_pcp > 10000000
 GROUP BY sequencial_pedido, sequencial_produto;

-- A million production weighings: 1,000 on each of the 50 items, the rest
-- on the items of the generated orders already produced.
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, id_parametro_lote, data_producao, producao, peso, pecas)
SELECT 10000000 + g, 2, 19000001, 38000001 + g % 50, 10000 + (ARRAY[2001, 2002, 2003, 2004, 2005, 2006, 2007])[1 + (1 + g % 50) % 7],
       9, current_date + time '06:00' + (g % 600) * interval '1 minute', 1, 18 + (g % 40) * 0.1, 1
  FROM generate_series(0, 49999) g;
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, id_parametro_lote, data_producao, producao, peso, pecas)
SELECT 11000000 + g, i.codigo_empresa, i.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto, i.id_parametro_lote,
       i.data_producao + time '07:00', CASE WHEN g % 25 = 0 THEN 0 ELSE 1 END, 15 + (g % 50) * 0.2, 1
  FROM generate_series(0, 949999) g
  JOIN norda_pcp.item_tabela_pcp i
    ON i.id_item_tabela_pcp = (10000001 + (g::bigint * 7919) % (SELECT count(*) FROM norda_pcp.tabela_pcp
                                                                 WHERE id_tabela_pcp BETWEEN 10000001 AND 18999999
                                                                   AND data_programacao < current_date - 7)) * 2
                              + g % 2;

COMMIT;
RESET ROLE;
SET session_replication_role = DEFAULT;
ANALYZE norda_pcp.item_tabela_pcp;
ANALYZE norda_pcp.lote_entrada;
ANALYZE norda_ven.ordem_venda;
ANALYZE norda_ven.ordem_venda_item;
ANALYZE norda_ven.pedido;
ANALYZE norda_ven.item_pedido;
ANALYZE norda_pcp.tabela_pcp;
