-- Demo plant: the ERP's webhook system with the production order and
-- reclassification resources (no address here: db/load.sh gives the demo
-- database the stand-in receiver's address and password), what the
-- documents read besides the orders (stock movements of the deboned
-- composition, quartering, requisitions, received cattle), and three
-- deliveries that found the receiver offline.

INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES
 (100, 'CalvetraWebhooks', NULL, NULL, NULL);
INSERT INTO norda_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
  ponteiro_integracao, ultima_mensagem, resolve_automatico) VALUES
 (100, 100, 'OrdemProducao', 'ordem-producao', to_char(current_date - 2, 'DD/MM/YYYY') || ' 17:05:12',
  'Não Houve Integração', 0),
 (101, 100, 'Reclassificacao', 'reclassificacao', NULL, NULL, 0);

-- Each weighing of a family-1 raw material takes its composition children
-- out of the raw-material store.
INSERT INTO norda_mat.movimento_estoque (codigo_empresa, codigo_tipo_movimentacao, codigo_material,
  codigo_almoxarifado, quantidade, peso, data, id_pesagem_desossa)
SELECT t.codigo_empresa, 10, c.codigo_material_filho, 103, 1, round(pd.peso * c.quantidade, 3),
       pd.data_movimento, pd.id_pesagem_desossa
  FROM norda_pec.pesagem_desossa pd
  JOIN norda_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao
  JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp AND t.id_familia = 1
  JOIN norda_ven.produto p ON p.sequencial_produto = pd.sequencial_produto
  JOIN norda_ven.composicao c ON c.codigo_material_pai = p.codigo_material
 ORDER BY pd.id_pesagem_desossa, c.codigo_material_filho;

-- Quartering of the hanging-carcass orders that ran: four carcasses each.
INSERT INTO norda_pcp.quarteio (id_quarteio, id_tabela_pcp, id_lote_entrada, data, estornado)
SELECT t.id_tabela_pcp, t.id_tabela_pcp, NULL, t.data_programacao + time '06:00', 0
  FROM norda_pcp.tabela_pcp t
 WHERE t.id_linha_producao = 3
   AND EXISTS (SELECT 1 FROM norda_pcp.lote_entrada le WHERE le.id_tabela_pcp = t.id_tabela_pcp);
INSERT INTO norda_pec.carcaca_pesagem (id_carcaca_pesagem, id_especie_gado, sequencia, peso_banda_a, peso_banda_b,
  codigo_almoxarifado, data, id_quarteio)
SELECT q.id_quarteio * 10 + n, 1 + n % 2, n, 118 + (q.id_quarteio + n) % 9, 116 + (q.id_quarteio * n) % 7, 103,
       q.data + n * interval '10 minutes', q.id_quarteio
  FROM norda_pcp.quarteio q, generate_series(1, 4) n;

-- Requisitions of salt and seasoning for some ended orders.
INSERT INTO norda_mat.requisicao (id_requisicao, codigo_empresa, id_tabela_pcp, tipo, data, usuario)
SELECT t.id_tabela_pcp, t.codigo_empresa, t.id_tabela_pcp, 'M', t.data_programacao + time '05:30', 'PLANEJADOR'
  FROM norda_pcp.tabela_pcp t
 WHERE t.data_encerramento IS NOT NULL AND t.codigo_empresa = 1 AND t.id_linha_producao IN (1, 2, 3, 5)
   AND t.id_tabela_pcp % 3 = 0;
INSERT INTO norda_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, codigo_almoxarifado,
  quantidade, quantidade_retirada)
SELECT r.id_requisicao * 10 + m.n, r.id_requisicao, m.material, 102, m.qtd, m.qtd - m.n * 0.25
  FROM norda_mat.requisicao r, (VALUES (1, 3004, 5.0), (2, 3005, 3.5)) m(n, material, qtd);

-- Cattle received the day before its slaughter.
INSERT INTO norda_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data)
SELECT id_ordem_compra_gado, id_ordem_compra_gado, data_abate - 1 + time '16:00'
  FROM norda_pec.ordem_compra_gado WHERE data_abate <= current_date;
INSERT INTO norda_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
SELECT i.id_item_ordem_compra_gado, r.id_recebimento_gado, i.id_especie_gado, i.quantidade
  FROM norda_pec.recebimento_gado r
  JOIN norda_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = r.id_ordem_compra_gado;

-- Deliveries of the production order document that found the receiver
-- offline, still open: the closing of a closed order, the closing of an
-- order that is only ended (its closing was rolled back), the reopening of
-- an order that is closed.
CREATE TEMP TABLE demo_tentativa AS
SELECT x.*, nextval('norda_mat.sq_integracao_log') AS id_log
  FROM (
    SELECT 1 AS n, 'INCLUSÃO' AS identificador, 'insert' AS operacao, t.id_tabela_pcp, 3 AS dias
      FROM norda_pcp.tabela_pcp t
     WHERE t.id_linha_producao = 1 AND t.operacao = 'P' AND t.data_fechamento IS NOT NULL
     ORDER BY t.id_tabela_pcp LIMIT 1) x
UNION ALL
SELECT y.*, nextval('norda_mat.sq_integracao_log')
  FROM (
    SELECT 2, 'INCLUSÃO', 'insert', t.id_tabela_pcp, 2
      FROM norda_pcp.tabela_pcp t
     WHERE t.id_linha_producao = 1 AND t.operacao = 'P' AND t.data_encerramento IS NOT NULL
       AND t.data_fechamento IS NULL
     ORDER BY t.id_tabela_pcp LIMIT 1) y
UNION ALL
SELECT z.*, nextval('norda_mat.sq_integracao_log')
  FROM (
    SELECT 3, 'EXCLUSÃO', 'delete', t.id_tabela_pcp, 1
      FROM norda_pcp.tabela_pcp t
     WHERE t.id_linha_producao = 1 AND t.operacao = 'P' AND t.data_fechamento IS NOT NULL
     ORDER BY t.id_tabela_pcp OFFSET 1 LIMIT 1) z;
INSERT INTO norda_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,
  situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao, id_resolve_integracao)
SELECT d.id_log, 100, current_date - d.dias + time '17:05:12', d.identificador, d.id_tabela_pcp::text,
       'Conexão Recusada (Servidor não está online)',
       '{"documento":"OP","operacao":"' || d.operacao || '","id_integracao":' || d.id_tabela_pcp || ',"dados":{}}',
       '{"errorCode":"404","status":"Erro","message":"Conexão recusada pelo servidor"}',
       '{"errorCode":"404","status":"Erro","message":"Conexão recusada pelo servidor"}', 1, NULL
  FROM demo_tentativa d ORDER BY d.n;
DROP TABLE demo_tentativa;
