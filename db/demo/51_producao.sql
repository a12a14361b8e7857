-- Demo plant: production lines of every process type, families, products,
-- technical sheets, lot parameters, sales and customer orders, a reception.

INSERT INTO norda_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, pesagem,
  pesagem_entrada, pesagem_saida, gera_requisicao_automatica, codigo_almoxarifado_insumo, codigo_almoxarifado_producao,
  codigo_objeto_custo, codigo_conta_contabil_consumo, tipo_movimentacao_requisicao, forma_entrada_padrao,
  data_producao_igual_program, valida_data_encerramento_op, dias_limite_data_abate, dias_futuro_data_etiqueta,
  obriga_ordem_recebimento_op, reabertura_producao, permite_fechar_op_elaboracao, utiliza_turno_producao,
  possui_etapas_producao, operacao_producao, operacao_reprocesso, operacao_reclassificacao, rastreado,
  lote_abate_etiqueta, lote_abate_etiqueta_op, lote_abate_etiqueta_op_default, informar_qtde_pecas,
  gera_materia_prima_produto, utiliza_un_medida_insumo_cons, utiliza_mix_corte, editar_modificar_tara,
  controlar_insumo, producao_conjunta, permite_informar_dias_validade, ativar_validacao_procedencia,
  utiliza_producao_encomenda) VALUES
 (1, 1, 'Desossa Bovinos',            'D', 1, 1, 'A', 'A', 1, 102, 101, 501, NULL, 10, 'A', 0, 'M', 3, 5, 0, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1),
 (2, 1, 'Miúdos Bovinos',             'M', 1, 0, 'M', 'M', 0, 102, 101, 502, 3102, 10, 'M', 1, 'I', 2, 3, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
 (3, 1, 'Tendal Carcaças',            'T', 1, 1, 'A', 'M', 0, 102, 101, 503, 3102, 10, 'M', 1, 'N', 5, 0, 1, 3, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
 (4, 1, 'Embutidos',                  'E', 1, 0, 'M', 'A', 1, 102, 101, 504, NULL, 10, 'A', 0, 'M', NULL, 10, 0, 7, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0),
 (5, 1, 'Industrializados Cozidos',   'I', 1, 0, 'A', 'A', 1, 102, 101, 505, NULL, 10, 'A', 1, 'M', NULL, 30, 0, 10, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1),
 (6, 1, 'Industrializados Defumados', 'I', 1, 0, 'A', 'A', 1, 102, 101, 505, NULL, 12, 'A', 0, 'M', NULL, 30, 0, 10, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0),
 (7, 2, 'Desossa Suínos',             'D', 1, 1, 'A', 'A', 0, 202, 201, 601, 4102, 10, 'A', 0, 'M', 3, 5, 0, 5, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
 (8, 2, 'Industrializados Suínos',    'I', 1, 0, 'A', 'A', 0, 202, 201, 602, 4102, 10, 'A', 0, 'M', NULL, 30, 0, 10, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
 (9, 1, 'Desossa Antiga (desativada)','D', 0, 1, 'A', 'A', 0, 102, 101, 501, NULL, 10, 'A', 0, 'M', 3, 5, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
ALTER SEQUENCE norda_pcp.sq_linha_producao RESTART WITH 100;

-- Lines per user: the planner has all, the supervisor the active ones, the
-- operator two, the read-only user none.
INSERT INTO norda_pcp.usuario_linha_producao (usuario, id_linha_producao)
SELECT 'PLANEJADOR', id_linha_producao FROM norda_pcp.linha_producao
UNION ALL SELECT 'SUPERVISOR', id_linha_producao FROM norda_pcp.linha_producao WHERE ativa = 1
UNION ALL SELECT 'OPERADOR', l FROM unnest(ARRAY[1, 5]) l;

INSERT INTO norda_pcp.linha_producao_processo (id_linha_producao, id_processo, sequencia, pesagem_entrada,
  pesagem_saida, agrupar, imprimir_etiqueta, codigo_almoxarifado)
SELECT l, p, s, e, o, 1, CASE WHEN p IN (3, 4, 11) THEN 1 ELSE 0 END, CASE WHEN l IN (7, 8) THEN 201 ELSE 101 END
  FROM (VALUES
   (1, 1, 1, 'A', 'M'), (1, 2, 2, 'M', 'M'), (1, 3, 3, 'M', 'A'), (1, 4, 4, 'M', 'A'),
   (2, 1, 1, 'M', 'M'), (2, 5, 2, 'M', 'M'), (2, 6, 3, 'M', 'M'), (2, 3, 4, 'M', 'A'),
   (3, 1, 1, 'A', 'M'), (3, 12, 2, 'M', 'M'), (3, 6, 3, 'M', 'A'),
   (4, 7, 1, 'M', 'M'), (4, 8, 2, 'M', 'M'), (4, 9, 3, 'M', 'M'), (4, 3, 4, 'M', 'A'),
   (5, 7, 1, 'A', 'M'), (5, 9, 2, 'A', 'A'), (5, 11, 3, 'A', 'M'), (5, 3, 4, 'M', 'A'),
   (6, 7, 1, 'A', 'M'), (6, 10, 2, 'A', 'A'), (6, 3, 3, 'M', 'A'),
   (7, 1, 1, 'A', 'M'), (7, 2, 2, 'M', 'M'), (7, 3, 3, 'M', 'A'),
   (8, 7, 1, 'A', 'M'), (8, 9, 2, 'A', 'A'), (8, 3, 3, 'M', 'A'),
   (9, 2, 1, 'M', 'M')) v(l, p, s, e, o);

INSERT INTO norda_pcp.familia (id_familia, codigo_familia, descricao, tipo_processo, peso_medio, rendimento_total, ativo) VALUES
 (1, 100, 'Bovino Traseiro', 'D', 120.000, 72.000, 1),
 (2, 101, 'Bovino Dianteiro', 'D', 95.000, 68.000, 1),
 (3, 200, 'Miúdos Bovinos', 'M', 12.000, 90.000, 1),
 (4, 300, 'Carcaça Bovina', 'T', 250.000, 100.000, 1),
 (5, 400, 'Linguiças e Salsichas', 'E', 1.000, 95.000, 1),
 (6, 500, 'Presuntaria', 'I', 1.000, 92.000, 1),
 (7, 501, 'Defumados', 'I', 1.000, 85.000, 1),
 (8, 700, 'Suíno Carcaça', 'D', 90.000, 75.000, 1),
 (9, 999, 'Família Inativa', 'D', 100.000, 70.000, 0);
ALTER SEQUENCE norda_pcp.sq_familia RESTART WITH 100;
INSERT INTO norda_pcp.grupo (id_grupo, descricao, id_familia, apuracao_rendimento, rendimento_padrao) VALUES
 (1, 'Cortes Nobres Traseiro', 1, 'P', NULL), (2, 'Aparas Traseiro', 1, 'R', 8.000), (3, 'Ossos Traseiro', 1, 'D', NULL),
 (4, 'Cortes Dianteiro', 2, 'P', NULL), (5, 'Aparas Dianteiro', 2, 'R', 10.000),
 (6, 'Miúdos', 3, 'P', NULL), (7, 'Carcaças e Quartos', 4, 'P', NULL),
 (8, 'Linguiças', 5, NULL, NULL), (9, 'Presuntos', 6, NULL, NULL), (10, 'Defumados', 7, NULL, NULL),
 (11, 'Cortes Suínos', 8, 'P', NULL);
ALTER SEQUENCE norda_pcp.sq_grupo RESTART WITH 100;

-- Materials and their products (product code = material code).
INSERT INTO norda_mat.material (codigo_material, nome, codigo_unidade_medida, tipo_material, id_layout_exp) VALUES
 (1001, 'Traseiro Bovino com Osso', 'KG', 'P', NULL), (1002, 'Dianteiro Bovino com Osso', 'KG', 'P', NULL),
 (1003, 'Carcaça Bovina Resfriada', 'KG', 'P', NULL), (1004, 'Miúdos Bovinos in Natura', 'KG', 'P', NULL),
 (1005, 'Carcaça Suína Resfriada', 'KG', 'P', NULL), (1006, 'Carne Industrial Suína', 'KG', 'P', NULL),
 (2001, 'Picanha Bovina', 'KG', 'P', 1), (2002, 'Alcatra Bovina', 'KG', 'P', 1), (2003, 'Contrafilé Bovino', 'KG', 'P', 2),
 (2004, 'Patinho Bovino', 'KG', 'P', 1), (2005, 'Acém Bovino', 'KG', 'P', 1), (2006, 'Paleta Bovina', 'KG', 'P', 1),
 (2007, 'Músculo Bovino', 'KG', 'P', 1), (2008, 'Aparas Bovinas', 'KG', 'P', 1), (2009, 'Osso Bovino', 'KG', 'P', 1),
 (2101, 'Fígado Bovino', 'KG', 'P', 1), (2102, 'Coração Bovino', 'KG', 'P', 1), (2103, 'Língua Bovina', 'KG', 'P', 1),
 (2201, 'Meia Carcaça Bovina', 'KG', 'P', 1), (2202, 'Quarto Traseiro Bovino', 'KG', 'P', 1), (2203, 'Quarto Dianteiro Bovino', 'KG', 'P', 1),
 (2301, 'Linguiça Toscana', 'KG', 'P', 1), (2302, 'Linguiça Calabresa', 'KG', 'P', 1), (2303, 'Salsicha Hot Dog', 'KG', 'P', 1),
 (2401, 'Presunto Cozido', 'KG', 'P', 1), (2402, 'Apresuntado', 'KG', 'P', 1),
 (2501, 'Bacon Defumado', 'KG', 'P', 1), (2502, 'Costela Suína Defumada', 'KG', 'P', 1),
 (2601, 'Lombo Suíno', 'KG', 'P', 7), (2602, 'Pernil Suíno', 'KG', 'P', 7), (2603, 'Barriga Suína', 'KG', 'P', 7),
 (3001, 'Caixa de Papelão 20kg', 'UN', 'E', NULL), (3002, 'Filme Plástico a Vácuo', 'M', 'E', NULL),
 (3003, 'Etiqueta Adesiva', 'UN', 'E', NULL), (3004, 'Sal Refinado', 'KG', 'I', NULL),
 (3005, 'Condimento Preparado', 'KG', 'I', NULL), (3006, 'Tripa Natural Suína', 'M', 'I', NULL),
 (3007, 'Condimento Antigo (bloqueado)', 'KG', 'I', NULL);
INSERT INTO norda_mat.historico_bloqueio_material (codigo_material, tipo, data, usuario, motivo) VALUES
 (3007, 'B', current_date - 30, 'SUPERVISOR', 'Fornecedor descredenciado');

INSERT INTO norda_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_linha,
  id_grupo, codigo_unidade_medida, codigo_almoxarifado, dias_validade, peso_bruto, peso_liquido, quantidade_caixa_pallet,
  rendimento_padrao, fator_rastreabilidade_desossa, limite_peso_minimo, limite_peso_maximo, quantidade_minima_pecas,
  quantidade_maxima_pecas, forma_movimentacao, movimentacao_producao, enderecar_automaticamente, id_camara,
  formato_padrao_data, id_idioma_etiqueta, id_layout_test_padrao, id_layout_etq_interna, id_layout_etq_pallet,
  embalagem_individual, quantidade_embalagem, embalagem_coletiva, id_embalagem, registro_rotulo,
  calcula_validade_sobre, permite_producao_encomenda, pertence_varias_familias, utiliza_pre_pesagem)
SELECT 10000 + m.codigo_material, m.codigo_material, m.nome, m.codigo_material,
       CASE WHEN m.codigo_material BETWEEN 1001 AND 1002 OR m.codigo_material BETWEEN 2001 AND 2009 THEN
              CASE WHEN m.codigo_material = 2003 THEN 2 ELSE 1 END
            WHEN m.codigo_material = 1004 OR m.codigo_material BETWEEN 2101 AND 2103 THEN 3
            WHEN m.codigo_material = 1003 OR m.codigo_material BETWEEN 2201 AND 2203 THEN 4
            WHEN m.codigo_material BETWEEN 2301 AND 2303 THEN 5
            WHEN m.codigo_material BETWEEN 2401 AND 2502 THEN 6
            WHEN m.codigo_material IN (1005, 1006) OR m.codigo_material BETWEEN 2601 AND 2603 THEN 7
            ELSE 8 END,
       CASE WHEN m.codigo_material IN (2001, 2002, 2003, 2004) THEN 1
            WHEN m.codigo_material IN (2008) THEN 2 WHEN m.codigo_material IN (2009) THEN 3
            WHEN m.codigo_material IN (2005, 2006, 2007) THEN 4
            WHEN m.codigo_material BETWEEN 2101 AND 2103 THEN 6
            WHEN m.codigo_material BETWEEN 2201 AND 2203 THEN 7
            WHEN m.codigo_material BETWEEN 2301 AND 2303 THEN 8
            WHEN m.codigo_material BETWEEN 2401 AND 2402 THEN 9
            WHEN m.codigo_material BETWEEN 2501 AND 2502 THEN 10
            WHEN m.codigo_material BETWEEN 2601 AND 2603 THEN 11 END,
       m.codigo_unidade_medida,
       CASE WHEN m.tipo_material = 'P' THEN 101 ELSE 102 END,
       CASE WHEN m.tipo_material = 'P' THEN 90 + (m.codigo_material % 7) * 30 END,
       CASE WHEN m.tipo_material = 'P' THEN 20.850 END,
       CASE WHEN m.tipo_material = 'P' THEN 20.000 END,
       CASE WHEN m.tipo_material = 'P' THEN 48 END,
       CASE WHEN m.codigo_material BETWEEN 2001 AND 2009 THEN 4 + m.codigo_material % 5 END,
       CASE WHEN m.codigo_material BETWEEN 2001 AND 2009 THEN 1.0 END,
       CASE WHEN m.tipo_material = 'P' THEN 18.000 END,
       CASE WHEN m.tipo_material = 'P' THEN 22.000 END,
       CASE WHEN m.tipo_material = 'P' THEN 1 END, CASE WHEN m.tipo_material = 'P' THEN 40 END,
       CASE WHEN m.codigo_material = 2502 THEN 'L' WHEN m.tipo_material = 'P' THEN 'C' END,
       CASE WHEN m.codigo_material IN (2009, 2103) THEN 'M' WHEN m.tipo_material = 'P' THEN 'A' END,
       0, CASE WHEN m.tipo_material = 'P' THEN 1 END,
       CASE WHEN m.tipo_material = 'P' THEN 'DD/MM/YYYY' END,
       CASE WHEN m.tipo_material = 'P' THEN CASE WHEN m.codigo_material = 2003 THEN 3 ELSE 1 END END,
       m.id_layout_exp, CASE WHEN m.tipo_material = 'P' THEN 3 END, CASE WHEN m.tipo_material = 'P' THEN 4 END,
       CASE WHEN m.tipo_material = 'P' THEN 0.020 END, CASE WHEN m.tipo_material = 'P' THEN 10 END,
       CASE WHEN m.tipo_material = 'P' THEN 0.850 END, CASE WHEN m.tipo_material = 'P' THEN 1 END,
       CASE WHEN m.tipo_material = 'P' THEN 'SIF/DIPOA ' || m.codigo_material END,
       CASE WHEN m.codigo_material BETWEEN 2101 AND 2103 THEN 'A' ELSE 'E' END,
       CASE WHEN m.codigo_material IN (2001, 2003, 2401) THEN 1 ELSE 0 END,
       CASE WHEN m.codigo_material = 2008 THEN 1 ELSE 0 END,
       CASE WHEN m.codigo_material = 2003 THEN 1 ELSE 0 END
  FROM norda_mat.material m;
INSERT INTO norda_ven.produto_pcp (sequencial_produto, id_idioma)
SELECT sequencial_produto, i FROM norda_ven.produto, unnest(ARRAY[1, 2]) i WHERE codigo_material >= 2001 AND codigo_material < 3000;
INSERT INTO norda_ven.produto_registro_rotulo (sequencial_produto, codigo_empresa, registro_rotulo)
SELECT sequencial_produto, 2, 'SIF 4321/' || codigo_produto FROM norda_ven.produto WHERE codigo_material BETWEEN 2601 AND 2603;
INSERT INTO norda_ven.composicao (id_composicao, codigo_material_pai, codigo_material_filho, quantidade) VALUES
 (1, 1001, 2001, 0.05), (2, 1001, 2002, 0.10), (3, 1002, 2005, 0.20);

INSERT INTO norda_pcp.familia_materia_prima (id_familia, codigo_material) VALUES
 (1, 1001), (2, 1002), (3, 1004), (4, 1003), (5, 1006), (6, 2602), (7, 2603), (8, 1005);
INSERT INTO norda_pcp.grupo_materia_prima (id_grupo, codigo_material) VALUES
 (1, 1001), (2, 1001), (3, 1001), (4, 1002), (5, 1002), (6, 1004), (7, 1003), (11, 1005);

-- Technical sheets: packaging for cuts, recipes for sausages and hams.
INSERT INTO norda_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, sequencial_produto, codigo_unidade_medida, fator, id_cor) VALUES
 (1, 'Embalagem de Cortes 20kg', 'C', NULL, 'KG', 1, 2),
 (2, 'Picanha Bovina', 'P', 12001, 'KG', 1, 1),
 (3, 'Linguiça Toscana', 'P', 12301, 'KG', 1, 1),
 (4, 'Presunto Cozido', 'P', 12401, 'KG', 1.1, 4),
 (5, 'Bacon Defumado', 'P', 12501, 'KG', 1, 4);
UPDATE norda_ven.produto p SET id_ficha_tecnica = f.id_ficha_tecnica
  FROM norda_pcp.ficha_tecnica f WHERE f.sequencial_produto = p.sequencial_produto;
INSERT INTO norda_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, id_ficha_tecnica_item_pai, tipo,
  sequencia, descricao, codigo_material, id_ficha_tecnica_componente, quantidade, codigo_unidade_medida, especie,
  permite_alteracao, id_processo) VALUES
 (1, 1, NULL, 'M', 1, NULL, 3001, NULL, 0.05, 'UN', 'E', 0, 3),
 (2, 1, NULL, 'M', 2, NULL, 3002, NULL, 0.60, 'M', 'E', 1, 3),
 (3, 1, NULL, 'M', 3, NULL, 3003, NULL, 0.05, 'UN', 'E', 1, 4),
 (4, 2, NULL, 'M', 1, NULL, 1001, NULL, 1.35, 'KG', 'M', 0, 2),
 (5, 2, NULL, 'C', 2, NULL, NULL, 1, 1, 'KG', NULL, 0, 3),
 (6, 3, NULL, 'G', 1, 'Massa', NULL, NULL, NULL, NULL, NULL, 0, 7),
 (7, 3, 6, 'M', 1, NULL, 1006, NULL, 0.92, 'KG', 'M', 0, 7),
 (8, 3, 6, 'M', 2, NULL, 3004, NULL, 0.02, 'KG', 'I', 1, 7),
 (9, 3, 6, 'M', 3, NULL, 3005, NULL, 0.015, 'KG', 'I', 1, 7),
 (10, 3, NULL, 'M', 2, NULL, 3006, NULL, 0.50, 'M', 'I', 1, 8),
 (11, 3, NULL, 'C', 3, NULL, NULL, 1, 1, 'KG', NULL, 0, 3),
 (12, 4, NULL, 'M', 1, NULL, 2602, NULL, 1.10, 'KG', 'M', 0, 7),
 (13, 4, NULL, 'M', 2, NULL, 3004, NULL, 0.025, 'KG', 'I', 1, 7),
 (14, 4, NULL, 'M', 3, NULL, 3005, NULL, 0.010, 'KG', 'I', 1, 7),
 (15, 4, NULL, 'C', 4, NULL, NULL, 1, 1, 'KG', NULL, 0, 3),
 (16, 5, NULL, 'M', 1, NULL, 2603, NULL, 1.25, 'KG', 'M', 0, 10),
 (17, 5, NULL, 'M', 2, NULL, 3004, NULL, 0.03, 'KG', 'I', 1, 10),
 (18, 5, NULL, 'C', 3, NULL, NULL, 1, 1, 'KG', NULL, 0, 3);
INSERT INTO norda_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item, codigo_material) VALUES (9, 3007);
INSERT INTO norda_pcp.ficha_tecnica_processo (id_ficha_tecnica, id_processo, ordem) VALUES
 (3, 7, 1), (3, 8, 2), (3, 3, 3), (4, 7, 1), (4, 9, 2), (4, 3, 3), (5, 10, 1), (5, 3, 2);
INSERT INTO norda_pcp.ficha_tecnica_unidade (id_ficha_tecnica, codigo_unidade_medida, fator) VALUES
 (3, 'CX', 10), (4, 'CX', 12), (4, 'PC', 3.5);

-- Lot parameters, origins, scales, release permissions, cut mixes.
INSERT INTO norda_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao, sobra_producao, rendimento) VALUES
 (1, 1, 1, 'Produção Desossa', 'P', 'PR', 0, 1), (2, 1, 2, 'Reprocesso', 'P', 'RP', 0, 1),
 (3, 1, 3, 'Reclassificação', 'P', 'RC', 0, 0), (4, 1, 4, 'Sobra de Produção', 'P', 'PR', 1, 1),
 (5, 1, 10, 'Industrializados', 'I', 'PR', 0, 1), (6, 1, 20, 'Miúdos', 'M', 'PR', 0, 1),
 (7, 1, 30, 'Tendal', 'T', 'PR', 0, 1), (8, 1, 40, 'Embutidos', 'E', 'PR', 0, 1),
 (9, 2, 1, 'Produção Suínos', 'P', 'PR', 0, 1), (10, 2, 10, 'Industrializados Suínos', 'I', 'PR', 0, 1);
ALTER SEQUENCE norda_pcp.sq_parametro_lote RESTART WITH 100;
INSERT INTO norda_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
SELECT id_parametro_lote, u FROM norda_pcp.parametro_lote, unnest(ARRAY['PLANEJADOR', 'SUPERVISOR', 'OPERADOR']) u;
INSERT INTO norda_pcp.familia_lote (id_familia, id_parametro_lote) VALUES
 (1, 1), (1, 2), (1, 3), (1, 4), (2, 1), (2, 2), (2, 4), (3, 6), (4, 7), (5, 8), (6, 5), (7, 5), (8, 9);
INSERT INTO norda_pcp.procedencia (id_procedencia, descricao, metodo_custo_mp) VALUES
 (1, 'Abate Próprio do Dia', 'AB'), (2, 'Compra de Terceiros', 'NF'), (3, 'Abate do Dia Anterior', 'ANT'),
 (4, 'Estoque Próprio', 'CMP'), (5, 'Valorização Manual', 'MAN');
INSERT INTO norda_pcp.parametro_balanca (id_parametro_balanca, nome_alias, utiliza_terminal_desossa) VALUES
 (1, 'TERMINAL-DESOSSA-01', 1), (2, 'TERMINAL-DESOSSA-02', 1), (3, 'BALANCA-EXPEDICAO', 0);
INSERT INTO norda_pcp.parametro_usuario_liberacao (usuario, tipo_permissao) VALUES
 ('SUPERVISOR', 'A'), ('PLANEJADOR', 'L');
INSERT INTO norda_pcp.mix_corte (id_mix_corte, descricao, codigo_empresa) VALUES
 (1, 'Mix Churrasco', 1), (2, 'Mix Cozinha Industrial', 1), (3, 'Mix Exportação China', 1);

INSERT INTO norda_pcp.parametros (codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica,
  filtrar_ordem_venda_linha, localiza_materia_prima_desossa, dias_limite_prod_retroativa, relaciona_recepcao_com_op,
  exige_produto_materia_prima_op, imprime_lote_abate_testeira, controla_producao_terminal,
  certificado_recepcao_etiqueta, utiliza_producao_encomenda, lote_producao, percentual_variacao_peso,
  informar_layout_reprocesso, exibir_fator_ficha, id_layout_exp, codigo_material) VALUES
 (1, 0, 1, 1, 1, 5, 1, 1, 0, 1, 1, 1, 1, 5.000, 1, 1, 6, 1001),
 (2, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 9, 3.000, 0, 0, NULL, 1005);
INSERT INTO norda_ven.parametro_exportacao (codigo_empresa, distribui_producao_encomendada) VALUES (1, 0), (2, 0);
INSERT INTO norda_cst.base_custo (id_base_custo, id_unidade, id_unidade_abate, criterio_data_op, data_inicial, data_final) VALUES
 (1, 1, NULL, 'E', NULL, NULL), (2, 2, NULL, 'P', NULL, NULL);
-- Costs of two months back are closed.
INSERT INTO norda_cst.industrial (codigo_empresa, data, data_fechamento, usuario_fechamento)
SELECT e, d::date, current_date - 20, 'SUPERVISOR'
  FROM unnest(ARRAY[1, 2]) e,
       generate_series(date_trunc('month', current_date) - interval '2 months',
                       date_trunc('month', current_date) - interval '1 month' - interval '1 day', interval '1 day') d;
INSERT INTO norda_cst.abate (codigo_empresa, data, data_fechamento, usuario_fechamento)
SELECT codigo_empresa, data, data_fechamento, usuario_fechamento FROM norda_cst.industrial;

-- Sales orders with their items.
INSERT INTO norda_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, descricao, percentual_adiantamento) VALUES
 (1, 'Antecipado 30%', 30.000), (2, 'Carta de Crédito', 0);
INSERT INTO norda_ven.ordem_venda (id_ordem_venda, codigo_empresa, descricao, codigo_cliente, data_emissao,
  id_destino_abate, codigo_pais, referencia_cliente, referencia_planta, pre_pagamento, id_forma_pagamento_exportacao,
  situacao_conclusao_expedicao) VALUES
 (5001, 1, 'OV 5001 - Boa Compra Cortes', 1001, current_date - 40, 1, 1058, 'BC-778', 'VV-01', 'F', NULL, 0),
 (5002, 1, 'OV 5002 - Norte Carnes', 1002, current_date - 25, 1, 1058, 'NC-12', 'VV-02', 'F', NULL, 0),
 (5003, 1, 'OV 5003 - Exportação China', 1003, current_date - 20, 2, 1600, 'BJ-2024-9', 'VV-EXP-03', 'P', 1, 0),
 (5004, 1, 'OV 5004 - Fogo de Chão', 1004, current_date - 60, 1, 1058, 'FC-1', 'VV-04', 'F', NULL, 1),
 (5005, 1, 'OV 5005 - Boa Compra Embutidos', 1001, current_date - 5, 1, 1058, 'BC-801', 'VV-05', 'F', NULL, 0),
 (5006, 2, 'OV 5006 - Suínos Norte Carnes', 1002, current_date - 10, 1, 1058, 'NC-31', 'SA-01', 'F', NULL, 0);
INSERT INTO norda_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade,
  valor_unitario, tipo_unidade, layout_testeira, layout_interna) VALUES
 (1, 5001, 12001, 5000, 69.90, 'P', NULL, NULL), (2, 5001, 12002, 8000, 45.50, 'P', NULL, NULL),
 (3, 5002, 12005, 12000, 28.00, 'P', NULL, NULL), (4, 5002, 12006, 6000, 26.50, 'P', NULL, NULL),
 (5, 5003, 12003, 24000, 8.20, 'P', 2, 3), (6, 5003, 12101, 10000, 3.10, 'P', 2, NULL),
 (7, 5004, 12001, 800, 72.00, 'P', NULL, NULL),
 (8, 5005, 12301, 3000, 18.90, 'P', NULL, NULL), (9, 5005, 12303, 2500, 12.40, 'U', NULL, NULL),
 (10, 5006, 12601, 4000, 22.00, 'P', 7, NULL), (11, 5006, 12602, 6000, 17.50, 'P', 7, NULL);
INSERT INTO norda_ven.ordem_venda_contra_marca (id_ordem_venda_contra_marca, id_ordem_venda, contra_marca) VALUES
 (1, 5003, 'BJM-A1'), (2, 5003, 'BJM-A2');
INSERT INTO norda_ven.ordem_venda_contra_marca_item (id_ov_contra_marca_item, id_ordem_venda_contra_marca, id_ordem_venda_item, quantidade) VALUES
 (1, 1, 5, 12000), (2, 2, 5, 12000);
INSERT INTO norda_ven.invoice (id_invoice, id_ordem_venda, numero) VALUES (1, 5003, 'INV-2024-0091');
INSERT INTO norda_fin.ordem_pagamento_item (id_ordem_pagamento_item, id_ordem_pagamento, id_ordem_venda, id_invoice, tipo, valor_vinculado) VALUES
 (1, 900, 5003, NULL, 'A', 50000.00);

-- Customer orders made to order.
INSERT INTO norda_ven.categoria_pedido (sequencial_categoria_pedido, descricao, beneficiamento_externo, id_modelo_documento_efd) VALUES
 (1, 'Venda Mercado Interno', 0, 1), (2, 'Remessa para Beneficiamento', 1, 1);
INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
  situacao, situacao_producao, data_emissao, data_entrega) VALUES
 (7001, 1, 1001, 1, 'A', 'PL', current_date - 2, current_date + 10),
 (7002, 1, 1004, 1, 'A', 'PL', current_date - 1, current_date + 7),
 (7003, 1, 1002, 1, 'A', 'PR', current_date - 12, current_date + 2),
 (7004, 1, 1001, 1, 'A', 'PR', current_date - 9, current_date + 1),
 (7005, 1, 1004, 1, 'A', 'FI', current_date - 30, current_date - 15),
 (7006, 1, 1001, 1, 'C', 'PL', current_date - 50, current_date - 40),
 (7010, 1, 4001, 2, 'A', NULL, current_date - 15, current_date - 14);
INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, tipo_unidade, produto_encomenda) VALUES
 (1, 7001, 12001, 300, 'P', 1), (2, 7001, 12003, 500, 'P', 1), (3, 7002, 12401, 120, 'P', 1),
 (4, 7003, 12001, 250, 'P', 1), (5, 7003, 12003, 400, 'P', 1), (6, 7004, 12401, 200, 'P', 1),
 (7, 7005, 12001, 150, 'P', 1), (8, 7006, 12001, 100, 'P', 1), (9, 7001, 12005, 1000, 'P', 0),
 (10, 7010, 12501, 500, 'P', 0);

-- Notes, a product reception from a partner plant and its traced item.
INSERT INTO norda_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, id_modelo_documento_efd, forma_emissao, chave_acesso) VALUES
 (1, 1, 1, '1', '52240112345678000190550010000012341000012345'),
 (2, 1, 1, '1', '52240112345678000190550010000054321000054321');
INSERT INTO norda_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd) VALUES
 (1, 'Compra de Matéria-Prima', 1), (2, 'Retorno de Beneficiamento', 1);
INSERT INTO norda_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, situacao,
  sequencial_categoria_entrada, codigo_fornecedor, id_nota_fiscal, id_modelo_documento_efd, data_emissao, data_entrada) VALUES
 (1, 1, 12345, 'NFE', '1', 'F', 1, 2003, 1, 1, current_date - 4, current_date - 3),
 (2, 1, 555, 'NFE', '1', 'F', 2, 4001, NULL, 1, current_date - 6, current_date - 5);
INSERT INTO norda_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, valor_unitario) VALUES
 (1, 1, 1001, 4800, 21.50), (2, 2, 2501, 480, 0);
INSERT INTO norda_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, situacao,
  sequencial_pedido, sequencial_categoria_pedido, codigo_cliente, id_nota_fiscal, data_emissao, data_saida) VALUES
 (1, 1, 54321, 'NFE', '1', 'I', 7010, 2, 4001, 2, current_date - 14, current_date - 14);
INSERT INTO norda_nfe.item_nota (id_item_nota, sequencial_nota_saida, sequencial_nota_entrada, codigo_material,
  quantidade, unidade_medida, cfop, tipo_retorno_producao_externa) VALUES
 (1, 1, NULL, 2603, 520, 'KG', '5901', NULL),
 (2, NULL, 2, 2501, 480, 'KG', '1902', 'MP'),
 (3, NULL, 2, 3005, 4, 'KG', '1902', NULL);
INSERT INTO norda_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, id_pecuarista, data_recepcao,
  sequencial_nota_entrada, tipo_certificado, certificado_sanitario, tipo_rastreabilidade, utiliza_rastreabilidade_abate) VALUES
 (1, 1, 7, NULL, current_date - 3 + time '08:30', 1, 'CSI', 'CSI-2024-0042', 'P', 1),
 (2, 1, 8, 1, current_date - 1 + time '07:10', NULL, NULL, NULL, NULL, 0);
ALTER SEQUENCE norda_ven.sq_recepcao_produto RESTART WITH 100;
INSERT INTO norda_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso) VALUES
 (1, 1, 11001, 40, 4800.000);
INSERT INTO norda_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, sif,
  tipo_documento, documento, data_producao, data_validade, lote) VALUES
 (1, 1, 11001, '2222', 'CSI', 'CSI-2024-0042', current_date - 5, current_date + 25, 'L-0042');

-- Cattle purchases and slaughter lots around today.
INSERT INTO norda_pec.especie_gado (id_especie_gado, descricao, sequencial_produto, codigo_material_recebimento) VALUES
 (1, 'Boi', 11003, 1003), (2, 'Vaca', 11003, 1003), (3, 'Suíno', 11005, 1005);
INSERT INTO norda_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_pecuarista, id_propriedade_rural,
  id_linha_producao, id_destino_abate, data_abate)
SELECT d + 10, 1, 1 + abs(d) % 2, 1 + abs(d) % 2, 2, 1 + abs(d) % 3, current_date + d FROM generate_series(-5, 5) d;
INSERT INTO norda_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade)
SELECT id_ordem_compra_gado, id_ordem_compra_gado, 1 + id_ordem_compra_gado % 2, 40 + id_ordem_compra_gado * 2
  FROM norda_pec.ordem_compra_gado;
INSERT INTO norda_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, data_abate, sequencia, id_ordem_compra_gado,
  id_destino_abate, quantidade_cabecas, rastreado)
SELECT o.id_ordem_compra_gado * 10 + n, 1, n, o.data_abate, n, o.id_ordem_compra_gado, o.id_destino_abate, 20 + n * 3, n % 2
  FROM norda_pec.ordem_compra_gado o, generate_series(1, 2) n;
ALTER SEQUENCE norda_pec.sq_lote_abate RESTART WITH 1000;
INSERT INTO norda_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, curral, quantidade)
SELECT id_lote_abate, id_lote_abate, 'C' || lpad((id_lote_abate % 12 + 1)::text, 2, '0'), quantidade_cabecas
  FROM norda_pec.lote_abate;
