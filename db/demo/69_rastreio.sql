-- Demo plant: the trace ("Rastrear"). Master data use codes 88600-88899;
-- orders take the order sequence and are found again by their descriptions.
--   Slaughter lot 88601 (yesterday, 30 heads of rancher 1, Fazenda Boa
--   Vista) is the raw material of "Rastreio: desossa dianteiro" (its own
--   row, with reception 88601 and an origin) and of "Rastreio: desossa
--   traseiro" (an attached lot): the search box finds both from "88601".
--   The dianteiro order made six boxes 88601-88606 of product lot
--   "RAST-88601", four for customer order 88601 and one booked on an item of
--   customer order 88602; the traseiro order made boxes 88611-88612 for
--   customer order 88603. "Rastreio: embutidos" (line 4) weighed box 88606
--   into its raw material and made box 88621 for customer order 88604.
--   The two deboning orders are children of mother order 88601.

INSERT INTO norda_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_pecuarista, id_propriedade_rural,
  id_linha_producao, id_destino_abate, data_abate)
VALUES (88601, 1, 1, 1, 2, 1, current_date - 1);
INSERT INTO norda_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, data_abate, sequencia,
  id_ordem_compra_gado, id_destino_abate, quantidade_cabecas, rastreado)
VALUES (88601, 1, 88601, current_date - 1, 1, 88601, 1, 30, 1);
INSERT INTO norda_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, id_pecuarista, data_recepcao,
  tipo_certificado, certificado_sanitario)
VALUES (88601, 1, 8, 1, current_date - 2 + time '07:30', 'GTA', 'GTA-88601');
INSERT INTO norda_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao,
  data_programacao, id_familia, data_criacao, usuario_criacao)
VALUES (88601, 1, 'OP Mãe Rastreio lote 88601', 1, current_date, 1, current_date - 3, 'PLANEJADOR');

INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, id_tabela_pcp_mae)
SELECT nextval('norda_pcp.sq_tabela_pcp'), 1, 'A', 90, o.origem, o.descricao, 'P', current_date - 3,
       current_date + o.dia, o.familia, 0, o.linha, 1, o.mae
  FROM (VALUES ('Rastreio: desossa dianteiro', 1, 'P', 1, 0, 88601),
               ('Rastreio: desossa traseiro', 1, 'P', 1, 0, 88601),
               ('Rastreio: embutidos', 4, 'E', 5, 0, NULL::bigint)) o(descricao, linha, origem, familia, dia, mae);

-- raw material: the lot on the dianteiro row, attached to the traseiro row
INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
  data, situacao, usuario, data_abate, id_lote_abate, id_recepcao_produto, sequencial_produto, id_processo,
  codigo_unidade_medida)
SELECT o.id, t.id_tabela_pcp, 1, o.procedencia, o.quantidade, current_date - 1, 'P', 'PLANEJADOR',
       CASE WHEN o.lote IS NOT NULL OR o.id = 88602 THEN current_date - 1 END, o.lote, o.recepcao, o.produto, 7, 'KG'
  FROM (VALUES (88601, 'Rastreio: desossa dianteiro', 88601::bigint, 88601::bigint, 81001::bigint, 11001, 30),
               (88602, 'Rastreio: desossa traseiro', NULL, NULL, NULL, 11001, 20),
               (88603, 'Rastreio: embutidos', NULL, NULL, NULL, 12001, 1))
       o(id, descricao, lote, recepcao, procedencia, produto, quantidade)
  JOIN norda_pcp.tabela_pcp t ON t.descricao = o.descricao;
INSERT INTO norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_linha_producao_abate,
  id_lote_abate)
VALUES (88601, 88602, 2, 88601);
INSERT INTO norda_pcp.ordem_producao_procedencia (id_ordem_producao_procedencia, id_ordem_producao, id_destino_abate)
VALUES (88601, 88601, 1);

-- customer orders
INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, situacao_producao,
  data_emissao, data_entrega)
VALUES (88601, 1, 1001, 'A', 'PR', current_date - 5, current_date + 2),
       (88602, 1, 1002, 'A', NULL, current_date - 4, current_date + 3),
       (88603, 1, 1004, 'A', 'PR', current_date - 4, current_date + 4),
       (88604, 1, 1001, 'A', NULL, current_date - 3, current_date + 5);
INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
  tipo_unidade, produto_encomenda)
VALUES (88601, 88601, 12001, 80, 'P', 1), (88602, 88602, 12001, 20, 'P', 0), (88603, 88603, 12002, 40, 'P', 1),
       (88604, 88604, 12301, 10, 'P', 0);

-- items with their product lots
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
  sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida, id_processo, data_abate, sif,
  rastreabilidade, sequencial_pedido)
SELECT i.id, t.id_tabela_pcp, 1, 1, i.produto, 'A', current_date - 1, i.quantidade, 'P', 3,
       CASE WHEN i.rastreabilidade IS NOT NULL THEN current_date - 1 END, '1234', i.rastreabilidade, i.pedido
  FROM (VALUES (88601, 'Rastreio: desossa dianteiro', 12001, 120, 'RAST-88601', NULL::bigint),
               (88602, 'Rastreio: desossa traseiro', 12002, 40, 'RAST-88602', 88603),
               (88603, 'Rastreio: embutidos', 12301, 10, NULL, 88604))
       i(id, descricao, produto, quantidade, rastreabilidade, pedido)
  JOIN norda_pcp.tabela_pcp t ON t.descricao = i.descricao;

-- the boxes and the lot on their labels
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, id_parametro_lote, data_producao, peso, pecas, codigo_almoxarifado, sequencial_pedido)
SELECT b.id, 1, i.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto, 1, current_date - 1 + time '10:00',
       b.peso, 1, 101, b.pedido
  FROM (VALUES (88601, 88601, 20.150, 88601::bigint), (88602, 88601, 19.800, 88601), (88603, 88601, 20.400, 88601),
               (88604, 88601, 21.050, 88601), (88605, 88601, 19.950, NULL), (88606, 88601, 20.300, NULL),
               (88611, 88602, 18.700, 88603), (88612, 88602, 18.950, 88603),
               (88621, 88603, 5.000, 88604)) b(id, item, peso, pedido)
  JOIN norda_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = b.item;
INSERT INTO norda_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate)
SELECT id_lote_entrada, 88601 FROM norda_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 88601 AND 88612;
INSERT INTO norda_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada)
VALUES (88601, 88602, 88605);

-- the sausage order weighed the dianteiro's last box
INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, usuario,
  sequencial_produto, id_parametro_lote, data_movimento, forma_entrada, id_lote_entrada, etiqueta_rastreabilidade)
VALUES (88601, 88603, 1, 20.300, 'OPERADOR', 12001, 1, current_date + time '08:00', 'A', 88606, 'ETQ-88606');
