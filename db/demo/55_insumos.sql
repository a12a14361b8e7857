-- Demo plant: orders to show an order's inputs and manual weighings, all
-- programmed for today.
--   4901 (line 5, closes during production): two closures with inputs on
--        each, and inputs not yet attached of every colour: entered by hand
--        (blue), discarded (grey), from the sheet that may change (green) and
--        that may not (black).
--   4902 (line 6, joint production): sheet inputs without product columns.
--   4903 (line 3, hanging carcasses): six carcass pieces to weigh by hand, two
--        already weighed.

INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, producao_conjunta)
VALUES
 (4901, 1, 'A', 90, 'I', 'Presuntaria - insumos por encerramento', 'P', current_date - 3, current_date, 6, 160, 5, 0, 0),
 (4902, 1, 'A', 90, 'I', 'Defumados - produção conjunta', 'P', current_date - 2, current_date, 7, 300, 6, 0, 1),
 (4903, 1, 'A', 90, 'T', 'Carcaças - pesagem manual', 'P', current_date - 1, current_date, 4, 6, 3, 0, 0);

INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
  sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida)
VALUES
 (49011, 4901, 1, 5, 12401, 'A', current_date, 110, 'P'),
 (49012, 4901, 1, 5, 12402, 'A', current_date, 50, 'P'),
 (49021, 4902, 1, 5, 12501, 'A', current_date, 200, 'P'),
 (49022, 4902, 1, 5, 12502, 'A', current_date, 100, 'P'),
 (49031, 4903, 1, 7, 12201, 'A', current_date, 6, 'P');

INSERT INTO norda_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, data_encerramento,
  usuario_encerramento, tipo_encerramento)
VALUES
 (49011, 4901, current_date - 2 + time '18:00', 'PLANEJADOR', 'E'),
 (49012, 4901, current_date - 1 + time '18:00', 'PLANEJADOR', 'E');

INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material,
  codigo_unidade_medida, descartar, requisicao, consumo_previsto, consumo_teorico, consumo_real, codigo_almoxarifado,
  codigo_conta_contabil, codigo_objeto_custo, origem, usuario, data_criacao, especie, permite_alteracao,
  sequencial_produto, id_tabela_pcp_encerramento)
VALUES
 -- first closure
 (9490101, 4901, 3004, 'KG', 0, 1, 1.25, 1.20, 1.30, 102, 3101, 505, 'A', 'PLANEJADOR', current_date - 2, 'I', 1, 12401, 49011),
 (9490102, 4901, 3005, 'KG', 0, 1, 0.50, 0.48, 0.52, 102, 3101, 505, 'A', 'PLANEJADOR', current_date - 2, 'I', 1, 12401, 49011),
 -- second closure
 (9490103, 4901, 3004, 'KG', 0, 1, 1.25, 1.22, 1.24, 102, 3101, 505, 'A', 'PLANEJADOR', current_date - 1, 'I', 1, 12401, 49012),
 (9490104, 4901, 3001, 'UN', 0, 0, 5.00, 5.00, 5.00, 102, 3101, 505, 'A', 'PLANEJADOR', current_date - 1, 'E', 0, 12401, 49012),
 -- not attached yet: blue, grey, green, black
 (9490105, 4901, 3006, 'M', 0, 0, 0, 0, 0, 102, 3101, 505, 'M', 'PLANEJADOR', current_date, 'I', 1, 12401, NULL),
 (9490106, 4901, 3002, 'M', 1, 0, 60.00, 60.00, 0, 102, 3101, 505, 'A', 'PLANEJADOR', current_date, 'E', 1, 12401, NULL),
 (9490107, 4901, 3003, 'UN', 0, 0, 5.00, 5.00, 0, 102, 3101, 505, 'A', 'PLANEJADOR', current_date, 'E', 1, 12401, NULL),
 (9490108, 4901, 3001, 'UN', 0, 0, 5.00, 5.00, 0, 102, 3101, 505, 'A', 'PLANEJADOR', current_date, 'E', 0, 12401, NULL),
 -- joint production
 (9490201, 4902, 3004, 'KG', 0, 1, 6.00, 6.00, 0, 102, 3101, 505, 'A', 'PLANEJADOR', current_date, 'I', 1, 12501, NULL),
 (9490202, 4902, 3001, 'UN', 0, 0, 10.00, 10.00, 0, 102, 3101, 505, 'A', 'PLANEJADOR', current_date, 'E', 0, 12501, NULL),
 (9490203, 4902, 3005, 'KG', 0, 0, 1.00, 0, 0, 102, 3101, 505, 'M', 'PLANEJADOR', current_date, 'I', 1, NULL, NULL);

INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
  data, situacao, usuario, sequencial_produto, sobra, ignora_pesagem_conferencia, ignora_leitura_etiqueta,
  id_parametro_lote, codigo_unidade_medida)
VALUES (49030, 4903, 1, 1, 6, current_date, 'P', 'PLANEJADOR', 11003, 0, 0, 0, 7, 'KG');

INSERT INTO norda_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, usuario,
  sequencial_produto, id_parametro_lote, data_movimento, forma_entrada)
VALUES
 (490301, 49030, 1, 126.400, 'PLANEJADOR', 11003, 7, current_date + time '07:10', 'M'),
 (490302, 49030, 2, 131.250, 'PLANEJADOR', 11003, 7, current_date + time '07:14', 'M');
