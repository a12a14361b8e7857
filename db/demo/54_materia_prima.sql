-- Demo plant: raw material and leftovers of orders on line 1 (deboning,
-- with stages, lots on labels, permitted origins and generation from the
-- sheets) and line 3 (hanging carcasses). Orders take the order sequence and
-- are found again by their descriptions; master data use codes 81000-81999.
--   "MP: itens com ficha" / "MP: item sem ficha": unreleased line-1 orders
--     to generate the raw material from the sheets (the second refuses,
--     naming the product without a sheet).
--   "MP: lotes, terminais e procedências": a raw material row with two
--     attached slaughter lots (one already on a production label), two
--     terminals and two permitted origins.
--   "MP: rastreada": a line-1 order for the traced receipt 81001 (traced
--     items 81001: 100 received, 40 consumed; 81002: used up).
--   "MP: sobras": a line-1 order with two leftover rows.
--   "MP: tendal": a line-3 order with a raw material row.

-- scales with deboning terminals, an origin, cattle and slaughter lots
INSERT INTO norda_pcp.parametro_balanca (id_parametro_balanca, nome_alias, utiliza_terminal_desossa) VALUES
 (81001, 'Terminal Desossa 81001', 1), (81002, 'Terminal Desossa 81002', 1), (81003, 'Balança Expedição 81003', 0);
INSERT INTO norda_pcp.procedencia (id_procedencia, descricao, metodo_custo_mp) VALUES
 (81001, 'Transferência entre Filiais', NULL);
INSERT INTO norda_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_pecuarista, id_propriedade_rural,
  id_linha_producao, id_destino_abate, data_abate)
VALUES (81001, 1, 1, 1, 2, 1, current_date - 1);
INSERT INTO norda_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, data_abate, sequencia,
  id_ordem_compra_gado, id_destino_abate, quantidade_cabecas, rastreado)
VALUES (81001, 1, 81001, current_date - 1, 1, 81001, 1, 20, 1),
       (81002, 1, 81002, current_date - 1, 2, 81001, 2, 18, 1),
       (81003, 1, 81003, current_date - 1, 3, 81001, NULL, 15, 0);

-- the traced receipt: product 1001, two traced items
INSERT INTO norda_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, id_pecuarista, data_recepcao,
  tipo_certificado, certificado_sanitario, tipo_rastreabilidade, utiliza_rastreabilidade_abate)
VALUES (81001, 1, 7, NULL, current_date - 2 + time '09:00', 'CSI', 'CSI-81001', 'P', 1);
INSERT INTO norda_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
  quantidade, peso)
VALUES (81001, 81001, 11001, 10, 150.000);
INSERT INTO norda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, sif,
  tipo_documento, documento, data_producao, data_validade, lote)
VALUES (81001, 81001, 11001, '3333', 'CSI', 'DOC-81001', current_date - 4, current_date + 20, 'L-81001'),
       (81002, 81001, 11001, '3334', NULL, NULL, current_date - 4, current_date + 20, 'L-81002');
-- the orders
INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, lote_abate_etiqueta,
  id_recepcao_produto)
SELECT nextval('norda_pcp.sq_tabela_pcp'), 1, 'A', 95, o.origem, o.descricao, 'P', current_date,
       current_date + o.dia, o.familia, 0, o.linha, 0, o.lote, o.recepcao
  -- one a day in the current week, so that no day of line 1 becomes its busiest
  FROM (VALUES ('MP: itens com ficha', 1, 'P', 1, 1, NULL::bigint, 0),
               ('MP: item sem ficha', 1, 'P', 1, 1, NULL, -1),
               ('MP: lotes, terminais e procedências', 1, 'P', 1, 1, NULL, 3),
               ('MP: rastreada', 1, 'P', 1, 1, NULL, 4),
               ('MP: sobras', 1, 'P', 1, 1, NULL, 5),
               ('MP: tendal', 3, 'T', 4, 0, NULL, 0)) o(descricao, linha, origem, familia, lote, recepcao, dia);

INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
  sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida, id_processo)
SELECT nextval('norda_pcp.sq_item_tabela_pcp'), t.id_tabela_pcp, 1, 1, i.produto, 'A', current_date, i.quantidade, 'P', 3
  FROM norda_pcp.tabela_pcp t
  JOIN (VALUES ('MP: itens com ficha', 12001, 400), ('MP: item sem ficha', 12001, 300),
               ('MP: item sem ficha', 12002, 200), ('MP: lotes, terminais e procedências', 12001, 250),
               ('MP: rastreada', 12001, 60), ('MP: sobras', 12003, 120)) i(descricao, produto, quantidade)
    ON i.descricao = t.descricao;
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
  sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida)
SELECT nextval('norda_pcp.sq_item_tabela_pcp'), t.id_tabela_pcp, 1, 7, 12201, 'A', current_date, 8, 'P'
  FROM norda_pcp.tabela_pcp t WHERE t.descricao = 'MP: tendal';

-- raw material rows
INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
  placa, data, situacao, usuario, data_abate, sif, sequencial_produto, sobra, ignora_pesagem_conferencia,
  ignora_leitura_etiqueta, id_parametro_lote, id_processo, codigo_unidade_medida, id_recepcao_produto,
  id_recepcao_item_rastreado, turno1, turno2, turno3, turno4)
SELECT nextval('norda_pcp.sq_ordem_producao'), t.id_tabela_pcp, 1, m.procedencia, m.quantidade, m.placa,
       t.data_programacao, 'P', 'PLANEJADOR', current_date - 1, m.sif, m.produto, m.sobra, m.sobra, 0,
       CASE WHEN m.sobra = 1 THEN 4 ELSE 1 END, CASE WHEN m.sobra = 0 AND t.id_linha_producao = 1 THEN 1 END,
       'KG', m.recepcao, m.rastreado, 0, 0, 0, 0
  FROM norda_pcp.tabela_pcp t
  JOIN (VALUES ('MP: lotes, terminais e procedências', 11001, 20, 1, 0, 'ABC1234', '1234', NULL::bigint, NULL::bigint),
               ('MP: rastreada', 11001, 40, 2, 0, NULL, '2222', 81001, 81001),
               ('MP: sobras', 11003, 30, 1, 0, 'ABC5678', '1234', NULL, NULL),
               ('MP: sobras', 11002, 4, 4, 1, NULL, '1234', NULL, NULL),
               ('MP: sobras', 11004, 2, 4, 1, NULL, '1234', NULL, NULL),
               ('MP: tendal', 11003, 8, 1, 0, 'DEF9012', '1234', NULL, NULL))
       m(descricao, produto, quantidade, procedencia, sobra, placa, sif, recepcao, rastreado)
    ON m.descricao = t.descricao;

INSERT INTO norda_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_linha_producao_abate,
  id_lote_abate)
SELECT nextval('norda_pcp.sq_ordem_producao_lote'), o.id_ordem_producao, 2, l.id
  FROM norda_pcp.ordem_producao o JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp,
       unnest(ARRAY[81001, 81002]) l(id)
 WHERE t.descricao = 'MP: lotes, terminais e procedências';
INSERT INTO norda_pcp.ordem_producao_terminal (id_ordem_producao_terminal, id_ordem_producao, id_parametro_balanca)
SELECT nextval('norda_pcp.sq_ordem_producao_terminal'), o.id_ordem_producao, b.id
  FROM norda_pcp.ordem_producao o JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp,
       unnest(ARRAY[81001, 81002]) b(id)
 WHERE t.descricao = 'MP: lotes, terminais e procedências';
INSERT INTO norda_pcp.ordem_producao_procedencia (id_ordem_producao_procedencia, id_ordem_producao, id_destino_abate)
SELECT nextval('norda_pcp.sq_ordem_producao_procedencia'), o.id_ordem_producao, d.id
  FROM norda_pcp.ordem_producao o JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp,
       unnest(ARRAY[1, 3]) d(id)
 WHERE t.descricao = 'MP: lotes, terminais e procedências';

-- a production label made with slaughter lot 81001: that lot cannot be detached
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, id_parametro_lote, data_producao, producao, cancelado, peso, pecas)
SELECT 81000001, 1, t.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto, 1, localtimestamp(0), 1, 0, 20.5, 1
  FROM norda_pcp.tabela_pcp t JOIN norda_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
 WHERE t.descricao = 'MP: lotes, terminais e procedências';
INSERT INTO norda_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate) VALUES (81000001, 81001);

-- received (with the receipt item) and consumed (by an order, no return lot)
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, sequencial_produto, data_producao,
  producao, cancelado, peso, id_rastreio_origem, id_item_recepcao_produto)
SELECT v.id, 1, CASE WHEN v.consumo THEN t.id_tabela_pcp END, 11001, localtimestamp(0) - interval '1 day', 0, 0,
       v.peso, v.rastreado, CASE WHEN NOT v.consumo THEN 81001 END
  FROM norda_pcp.tabela_pcp t,
       (VALUES (81000002, 100.000, 81001, false), (81000003, 40.000, 81001, true),
               (81000004, 50.000, 81002, false), (81000005, 50.000, 81002, true)) v(id, peso, rastreado, consumo)
 WHERE t.descricao = 'MP: rastreada';

-- the header quantity shows the raw material as the form would
UPDATE norda_pcp.tabela_pcp t SET quantidade = coalesce((SELECT sum(o.quantidade) FROM norda_pcp.ordem_producao o
                                                          WHERE o.id_tabela_pcp = t.id_tabela_pcp AND o.sobra = 0), 0)
 WHERE t.descricao LIKE 'MP: %';
