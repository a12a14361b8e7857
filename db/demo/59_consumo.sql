-- Input consumption of ended orders, ready to be posted:
--   6901 sausages, ended yesterday: a traced input with its entries, an
--        input still to be typed (no real consumption, store or cost
--        object), one entered by hand and a discarded one;
--   6902 smoked products (joint production, industrialised view): the
--        seasoning of the sheet was not used, its substitute was;
--   6903 offal: inputs posted to an account hidden from finance and to an
--        inactive account of the last level.
INSERT INTO norda_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,
  codigo_conta_pai, possui_centro_custo, codigo_empenho, visivel_financeiro, ativa) VALUES
 (3103, '3.1.03', 'Consumo de Insumos (oculta)', 1, 3000, 0, 1, 0, 1),
 (3104, '3.1.04', 'Consumo de Insumos (inativa)', 1, 3000, 0, 1, 1, 0);

INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_encerramento, data_programacao, id_familia, quantidade, id_linha_producao, liberado,
  data_liberado, usuario_liberado, producao_conjunta)
SELECT o.id, l.codigo_empresa, 'C', 90, CASE l.tipo_processo WHEN 'D' THEN 'P' ELSE l.tipo_processo END,
       o.descricao, 'P', current_date - 6 + time '08:00', current_date - 1 + time '17:00', current_date - 2,
       o.familia, 20, l.id_linha_producao, 1, current_date - 3 + time '16:00', 'SUPERVISOR', l.producao_conjunta
  FROM (VALUES (6901, 4, 5, 'Linguiça Toscana - consumo a digitar'),
               (6902, 6, 7, 'Defumados - condimento substituído'),
               (6903, 2, 3, 'Miúdos - contas a revisar')) o(id, linha, familia, descricao)
  JOIN norda_pcp.linha_producao l ON l.id_linha_producao = o.linha;

INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
  situacao, data_producao, quantidade_produzir, tipo_unidade_medida, quantidade_produzida)
SELECT i.id, i.ordem, 1, i.produto, 'C', current_date - 2, 400, 'P', 380
  FROM (VALUES (69011, 6901, 12301), (69012, 6901, 12302), (69021, 6902, 12501), (69031, 6903, 12101))
       i(id, ordem, produto);
INSERT INTO norda_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
  sequencial_produto, data_producao, peso, pecas, codigo_almoxarifado)
SELECT i.id_item_tabela_pcp * 10, 1, i.id_tabela_pcp, i.id_item_tabela_pcp, i.sequencial_produto,
       current_date - 2 + time '11:00', 20, 12, 101
  FROM norda_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp IN (6901, 6902, 6903);

INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material,
  codigo_unidade_medida, descartar, requisicao, consumo_previsto, consumo_teorico, consumo_real,
  codigo_almoxarifado, codigo_conta_contabil, codigo_objeto_custo, origem, usuario, data_criacao, especie,
  permite_alteracao, sequencial_produto, insumo_rastreado) VALUES
 (690111, 6901, 3004, 'KG', 0, 1, 8, 7.6, 0, 102, 3102, 504, 'A', 'PLANEJADOR', current_date - 6, 'I', 1, 12301, 1),
 (690112, 6901, 3001, 'UN', 0, 1, 20, 19, 0, NULL, 3101, NULL, 'A', 'PLANEJADOR', current_date - 6, 'E', 1, 12301, 0),
 (690113, 6901, 3005, 'KG', 0, 1, 6, 5.7, 5.9, 102, 3102, 504, 'M', 'PLANEJADOR', current_date - 6, 'I', 1, 12301, 0),
 (690114, 6901, 3002, 'M', 1, 1, 240, 228, 3, 102, 3101, 504, 'A', 'PLANEJADOR', current_date - 6, 'E', 1, 12301, 0),
 (690121, 6901, 3004, 'KG', 0, 1, 8, 7.6, 7.8, 102, 3102, 504, 'A', 'PLANEJADOR', current_date - 6, 'I', 1, 12302, 0),
 (690122, 6901, 3001, 'UN', 0, 1, 20, 19, 19, 102, 3101, 504, 'A', 'PLANEJADOR', current_date - 6, 'E', 1, 12302, 0),
 (690211, 6902, 3005, 'KG', 0, 1, 6, 5.7, 0, 102, NULL, NULL, 'A', 'PLANEJADOR', current_date - 6, 'I', 1, 12501, 0),
 (690212, 6902, 3007, 'KG', 0, 1, 0, 0, 5.8, 102, NULL, NULL, 'M', 'PLANEJADOR', current_date - 6, 'I', 1, 12501, 0),
 (690213, 6902, 3001, 'UN', 0, 1, 20, 19, 19, 102, NULL, NULL, 'A', 'PLANEJADOR', current_date - 6, 'E', 1, 12501, 0),
 (690311, 6903, 3001, 'UN', 0, 1, 20, 19, 19, 102, 3103, NULL, 'A', 'PLANEJADOR', current_date - 6, 'E', 1, 12101, 0),
 (690312, 6903, 3002, 'M', 0, 1, 240, 228, 230, 102, 3104, NULL, 'A', 'PLANEJADOR', current_date - 6, 'E', 1, 12101, 0);

-- The salt of 6901 was weighed out from two traced lots.
INSERT INTO norda_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumo, quantidade, lote, data) VALUES
 (690111, 4.25, 'SAL-2401', current_date - 2 + time '09:00'),
 (690111, 3.5, 'SAL-2402', current_date - 2 + time '13:00');
