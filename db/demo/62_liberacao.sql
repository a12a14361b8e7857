-- Release of orders and production for customer orders.
--
-- Customer orders (83001-83005) of company 1, which produces for customer
-- orders:
--   83001 "PL": items of two families left to programme (Bovino Traseiro,
--         product 2001, and Presuntaria, product 2401); 83002 "PL": another
--         Bovino Traseiro item (2003). Orders of those families programmed
--         in the coming days wait for them on line 1 and line 5 (the line-1
--         orders each on a day of their own, next week).
--   83003 "PL": served by an order of line 5 that is not released yet.
--   83004 "PR": served by a released order of line 5, complete.
--   83005 "PR": served by a released order of line 5, a quarter produced.
-- On line 1, not released: an order with an export product (2003) and no
-- sales order, and an order for sales order 83001, whose destination
-- requires the slaughter date, with raw material lacking it.

INSERT INTO norda_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, codigo_cliente, data_emissao,
  id_destino_abate, codigo_pais, referencia_cliente, referencia_planta, pre_pagamento, situacao_conclusao_expedicao)
VALUES (83001, 1, 'OV 83001 - Estados Unidos', 1003, current_date - 3, 3, 2496, 'US-83', 'VV-83', 'F', 0);
INSERT INTO norda_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade,
  valor_unitario, tipo_unidade) VALUES (83001, 83001, 12001, 3000, 71.00, 'P');

INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
  situacao, situacao_producao, data_emissao, data_entrega) VALUES
 (83001, 1, 1001, 1, 'A', 'PL', current_date - 1, current_date + 6),
 (83002, 1, 1002, 1, 'A', 'PL', current_date - 1, current_date + 8),
 (83003, 1, 1004, 1, 'A', 'PL', current_date - 2, current_date + 5),
 (83004, 1, 1001, 1, 'A', 'PR', current_date - 6, current_date + 1),
 (83005, 1, 1002, 1, 'A', 'PR', current_date - 5, current_date + 2);
INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  tipo_unidade, produto_encomenda) VALUES
 (83001, 83001, 12001, 400, 'P', 1), (83002, 83001, 12401, 250, 'P', 1), (83003, 83002, 12003, 300, 'P', 1),
 (83004, 83003, 12401, 180, 'P', 1), (83005, 83004, 12401, 100, 'P', 1), (83006, 83005, 12401, 200, 'P', 1);

CREATE TEMP TABLE demo_lib AS
SELECT nextval('norda_pcp.sq_tabela_pcp') AS id, v.*
  FROM (VALUES ('alvo_traseiro', 1, 1, 5, false), ('alvo_presunto', 5, 6, 1, false),
               ('serve_pl', 5, 6, 1, false), ('completa', 5, 6, 0, true), ('incompleta', 5, 6, 0, true),
               ('exportacao', 1, 1, 6, false), ('data_abate', 1, 1, 7, false)) v(papel, linha, familia, dias, liberado)
 ORDER BY v.papel;

INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_programacao, id_familia, quantidade, id_linha_producao, liberado, data_liberado, usuario_liberado)
SELECT d.id, 1, 'A', 300 + row_number() OVER (ORDER BY d.id), CASE d.linha WHEN 1 THEN 'P' ELSE 'I' END,
       'Encomendas - ' || d.papel, 'P', current_date + d.dias, d.familia, 100, d.linha,
       CASE WHEN d.liberado THEN 1 ELSE 0 END,
       CASE WHEN d.liberado THEN current_date - 1 + time '10:00' END,
       CASE WHEN d.liberado THEN 'SUPERVISOR' END
  FROM demo_lib d;
INSERT INTO norda_pcp.tabela_pcp_liberacao (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho,
  liberado)
SELECT nextval('norda_pcp.sq_tabela_pcp_liberacao'), d.id, current_date - 1 + time '10:00', 'SUPERVISOR', 'PCP01', 1
  FROM demo_lib d WHERE d.liberado;

-- One item each (the targets of programming have one of their family).
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
  situacao, quantidade_produzir, tipo_unidade_medida, sequencial_pedido, quantidade_produzida, id_ordem_venda,
  id_idioma, formato_data_etiqueta, imprime_validade, imprime_data_producao, imprime_rastreabilidade,
  prioridade_producao)
SELECT nextval('norda_pcp.sq_item_tabela_pcp'), d.id, 1,
       CASE d.papel WHEN 'alvo_traseiro' THEN 12002 WHEN 'exportacao' THEN 12003 WHEN 'data_abate' THEN 12001
                    ELSE 12401 END,
       'A',
       CASE d.papel WHEN 'serve_pl' THEN 180 WHEN 'completa' THEN 100 WHEN 'incompleta' THEN 200 ELSE 100 END,
       'P',
       CASE d.papel WHEN 'serve_pl' THEN 83003 WHEN 'completa' THEN 83004 WHEN 'incompleta' THEN 83005 END,
       CASE d.papel WHEN 'completa' THEN 100 WHEN 'incompleta' THEN 50 END,
       CASE d.papel WHEN 'data_abate' THEN 83001 END,
       1, 'DD/MM/YYYY', 1, 1, 1, 1
  FROM demo_lib d;

-- Raw material of the line-1 orders; the slaughter date is missing on the
-- order whose destination requires it.
INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, quantidade, data,
  situacao, sequencial_produto, data_abate)
SELECT nextval('norda_pcp.sq_ordem_producao'), d.id, 1, 1000, current_date + d.dias, 'P', 11001,
       CASE WHEN d.papel = 'data_abate' THEN NULL ELSE current_date - 1 END
  FROM demo_lib d WHERE d.linha = 1;

DROP TABLE demo_lib;
