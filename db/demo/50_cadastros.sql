-- Demo plant: two companies with their registries. Dates follow the day the
-- database is created, so the planner always shows live weeks.

INSERT INTO norda_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, uf, sif, logotipo) VALUES
 (1, 'Frigorífico Vale Verde S/A', 'Vale Verde', '12.345.678/0001-90', 'GO', '1234',
  decode('iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAUUlEQVR42mP4T2PAMDIsmCYihwtRwQI8phNjBwMlRhNjzcBZQJLpeOxgoJbpuOwYtWDUglELBiwnD4vCjh71AZ1qtNFWxdC3QIPGYNSCgbcAAE+7wCUhCHx6AAAAAElFTkSuQmCC', 'base64')),
 (2, 'Carnes Serra Azul Ltda', 'Serra Azul', '98.765.432/0001-10', 'MT', '4321',
  decode('iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAn0lEQVR42s2W0RGAIAxDM4SDOZ3rql/KIXJt4Hl6/gglEUjbaFm3690nPSWmyo8pHBVgTTDI8URrENgcTSi9TUxBP8fVnx5EvwlGOPoLFQ810GuCLEckWN6yeJi8X4tvVMb2U8eo7AVmhSBDJCmZyZN5PFFkp1IwDX9AwB4Re8msTNlEY0sFW+zYcs02HLZlsk2ftS248fraOrLml7DvBzdFz8mTqp8RAAAAAElFTkSuQmCC', 'base64'));

INSERT INTO norda.permissao_empresa (usuario, codigo_empresa) VALUES
 ('PLANEJADOR', 1), ('PLANEJADOR', 2), ('SUPERVISOR', 1), ('SUPERVISOR', 2),
 ('OPERADOR', 1), ('CONSULTA', 1), ('CONSULTA', 2);

-- Rights on the scheduling screen: the read-only user may not insert,
-- change or delete; the operator may not delete.
INSERT INTO norda.direito_tela (usuario, tela, no_insert, no_update, no_delete) VALUES
 ('CONSULTA', '7173', 1, 1, 1),
 ('OPERADOR', '7173', 0, 0, 1);

INSERT INTO norda.config_norda (ativa_log_auditoria, utiliza_rendimento, utiliza_wf_producao,
  versao_controle_estoque, estoque_on_line, gerar_consumo_teorico, permite_data_abate_impres_etq,
  ativa_cad_produto_suprimento, pcp_centralizado, pertence_varias_familias, utiliza_producao_encomenda)
VALUES (0, 1, '1', 2, 1, 1, 1, 0, 0, 0, 1);

INSERT INTO norda.horas (hora) SELECT generate_series(0, 23);

INSERT INTO norda_fis.pais (codigo_pais, nome, sigla) VALUES
 (1058, 'Brasil', 'BRA'), (1600, 'China', 'CHN'), (2496, 'Estados Unidos', 'USA'), (5860, 'Chile', 'CHL');
INSERT INTO norda_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
 (1, '55', 'Nota Fiscal Eletrônica'), (2, '01', 'Nota Fiscal Modelo 1');
INSERT INTO norda_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES
 (1, '01', 'Matéria-Prima'), (2, '02', 'Embalagem'), (3, '04', 'Produto Acabado');

-- Units, stores, chambers and addresses.
INSERT INTO norda_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
 ('KG', 'Quilograma'), ('UN', 'Unidade'), ('CX', 'Caixa'), ('PC', 'Peça'), ('M', 'Metro'), ('L', 'Litro');
INSERT INTO norda_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES
 (101, 'Produtos Acabados', 1), (102, 'Insumos e Embalagens', 1), (103, 'Matéria-Prima', 1),
 (201, 'Produtos Acabados', 2), (202, 'Insumos e Embalagens', 2), (203, 'Matéria-Prima', 2);
INSERT INTO norda_mat.camara (id_camara, codigo_camara, descricao, numero_camara, codigo_empresa) VALUES
 (1, 1, 'Câmara de Congelados 01', 1, 1), (2, 2, 'Câmara de Resfriados 02', 2, 1),
 (3, 1, 'Câmara de Congelados', 1, 2);
INSERT INTO norda_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, id_camara, busca, descricao)
SELECT c * 100 + n, CASE WHEN c = 3 THEN 201 ELSE 101 END, c,
       'C' || c || '-R' || lpad(n::text, 2, '0'), 'Câmara ' || c || ' Rua ' || n
  FROM generate_series(1, 3) c, generate_series(1, 6) n;
INSERT INTO norda_mat.motivo_bloqueio_endereco (id_motivo_bloqueio_endereco, descricao) VALUES
 (1, 'Manutenção da estrutura'), (2, 'Inventário');
UPDATE norda_mat.endereco_almoxarifado SET situacao = 'B' WHERE id_endereco_almoxarifado = 106;
INSERT INTO norda_mat.historico_bloqueio_endereco
  (id_historico_bloqueio_endereco, id_endereco_almoxarifado, id_motivo_bloqueio_endereco, tipo, data, usuario)
VALUES (1, 106, 1, 'B', current_date - 3, 'SUPERVISOR');
INSERT INTO norda_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, operacao, classificacao, contabilizar) VALUES
 (10, 'Requisição para Produção', 'S', 'R', 1), (11, 'Entrada de Produção', 'E', 'P', 0),
 (12, 'Requisição sem Contabilização', 'S', 'R', 0);
INSERT INTO norda_mat.parametro_materiais (codigo_empresa, utiliza_normativa_brc) VALUES (1, 1), (2, 0);

-- Ledger accounts and cost objects.
INSERT INTO norda_ger.empenho (codigo_empenho, descricao) VALUES (1, 'Custos de Produção');
INSERT INTO norda_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa,
  codigo_conta_pai, possui_centro_custo, codigo_empenho) VALUES
 (3000, '3', 'Custos', 1, NULL, 0, NULL),
 (3101, '3.1.01', 'Consumo de Embalagens', 1, 3000, 1, 1),
 (3102, '3.1.02', 'Consumo de Insumos', 1, 3000, 1, 1),
 (4101, '3.1.01', 'Consumo de Embalagens', 2, NULL, 0, 1),
 (4102, '3.1.02', 'Consumo de Insumos', 2, NULL, 0, 1);
INSERT INTO norda_ger.objeto_custo (codigo_objeto_custo, descricao, codigo_empresa, ativo) VALUES
 (501, 'Desossa', 1, 1), (502, 'Miúdos', 1, 1), (503, 'Tendal', 1, 1), (504, 'Embutidos', 1, 1),
 (505, 'Industrializados', 1, 1), (506, 'Objeto Inativo', 1, 0),
 (601, 'Desossa Suínos', 2, 1), (602, 'Industrializados', 2, 1);
INSERT INTO norda_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
SELECT c, o FROM unnest(ARRAY[3101, 3102]) c, unnest(ARRAY[501, 502, 503, 504, 505]) o;

-- Employees: who may end production orders.
INSERT INTO norda_rh.funcionario (id_funcionario, nome, username, codigo_empresa, encerrar_ordem_producao) VALUES
 (1, 'Paulo Planejador', 'PLANEJADOR', 1, 1),
 (2, 'Sandra Supervisora', 'SUPERVISOR', 1, 1),
 (3, 'Otávio Operador', 'OPERADOR', 1, 0),
 (4, 'Carla Consulta', 'CONSULTA', 1, 0);
INSERT INTO norda_ger.objeto_custo_funcionario (codigo_objeto_custo, id_funcionario)
SELECT o, f FROM unnest(ARRAY[501, 502, 503, 504, 505, 506, 601, 602]) o, unnest(ARRAY[1, 2]) f;

-- Entities: customers, suppliers, ranchers and an outside processor.
INSERT INTO norda_ven.entidade (id_entidade, codigo_entidade, nome, nome_fantasia, cnpj_cpf, codigo_pais) VALUES
 (1, 1001, 'Supermercados Boa Compra Ltda', 'Boa Compra', '11.111.111/0001-11', 1058),
 (2, 1002, 'Distribuidora Norte Carnes S/A', 'Norte Carnes', '22.222.222/0001-22', 1058),
 (3, 1003, 'Beijing Meat Import Co.', 'Beijing Meat', NULL, 1600),
 (4, 1004, 'Restaurante Fogo de Chão Ltda', 'Fogo de Chão', '44.444.444/0001-44', 1058),
 (5, 2001, 'Embalagens Paraná Ltda', 'Embalagens PR', '55.555.555/0001-55', 1058),
 (6, 2002, 'Condimentos Aroma S/A', 'Aroma', '66.666.666/0001-66', 1058),
 (7, 2003, 'Frigorífico Parceiro Ltda', 'Parceiro', '77.777.777/0001-77', 1058),
 (8, 3001, 'João Batista Pereira', 'Fazenda Boa Vista', '123.456.789-00', 1058),
 (9, 3002, 'Maria das Dores Silva', 'Fazenda Santa Rita', '987.654.321-00', 1058),
 (10, 4001, 'Defumadora Terceirizada Ltda', 'Defumadora Terceira', '88.888.888/0001-88', 1058);
INSERT INTO norda_fin.cliente (codigo_cliente, id_entidade, razao_social)
SELECT codigo_entidade, id_entidade, nome FROM norda_ven.entidade WHERE id_entidade IN (1, 2, 3, 4, 10);
INSERT INTO norda_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, sif, orgao_sanitario)
SELECT codigo_entidade, id_entidade, nome,
       CASE id_entidade WHEN 7 THEN '2222' END, CASE id_entidade WHEN 7 THEN 'SIF' END
  FROM norda_ven.entidade WHERE id_entidade IN (5, 6, 7, 8, 9, 10);
INSERT INTO norda_pec.pecuarista (id_pecuarista, id_entidade) VALUES (1, 8), (2, 9);
INSERT INTO norda_pec.propriedade_rural (id_propriedade_rural, id_pecuarista, nome, municipio) VALUES
 (1, 1, 'Fazenda Boa Vista', 'Rio Verde'), (2, 2, 'Fazenda Santa Rita', 'Jataí');

INSERT INTO norda_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, prioridade, codigo_pais,
  data_abate, utiliza_coleta_lote, coleta_primeira_caixa_lote, coleta_ultima_caixa_lote,
  coleta_aleatoria_caixa_lote, qtde_caixa_coleta_lote, exige_controle_contra_marca, controle_lote_por_op,
  qtde_maxima_kg_lote) VALUES
 (1, 'MI', 'Mercado Interno', 'P', 1, 1058, 0, 0, 0, 0, 0, NULL, 0, 0, NULL),
 (2, 'CHN', 'China', 'P', 2, 1600, 1, 1, 1, 1, 1, 2, 1, 1, 24000),
 (3, 'USA', 'Estados Unidos', 'P', 3, 2496, 1, 0, 0, 0, 0, NULL, 0, 0, NULL),
 (4, 'UE', 'União Europeia', 'P', 4, NULL, 1, 1, 1, 0, 0, NULL, 0, 0, NULL);
INSERT INTO norda_pec.parametros (codigo_empresa, habilitado_ue, hora_inicio_abate, cabecas_hora) VALUES
 (1, 1, '06:00', 80), (2, 0, '07:00', 120);

-- Sales lines, languages, colours, packaging and label layouts.
INSERT INTO norda_ven.linha (sequencial_linha, codigo_linha, descricao, origem, produto_exportacao) VALUES
 (1, 10, 'Cortes Bovinos', 'P', 0), (2, 11, 'Cortes Bovinos Exportação', 'P', 1),
 (3, 20, 'Miúdos Bovinos', 'M', 0), (4, 30, 'Carcaças e Quartos', 'T', 0),
 (5, 40, 'Embutidos', 'E', 0), (6, 50, 'Industrializados', 'I', 0),
 (7, 60, 'Cortes Suínos', 'P', 0), (8, 90, 'Materiais e Insumos', NULL, 0);
INSERT INTO norda_pcp.idioma (id_idioma, descricao) VALUES (1, 'Português'), (2, 'Inglês'), (3, 'Chinês'), (4, 'Espanhol');
INSERT INTO norda_pcp.cor (id_cor, descricao) VALUES (1, 'Vermelho'), (2, 'Azul'), (3, 'Verde'), (4, 'Amarelo');
INSERT INTO norda_ven.embalagem (id_embalagem, descricao, peso) VALUES
 (1, 'Caixa Papelão 20kg', 0.850), (2, 'Caixa Papelão 10kg', 0.500), (3, 'Bandeja Isopor', 0.030);
INSERT INTO norda_ven.layout_exp (id_layout_exp, descricao, ativo, codigo_empresa, prefixo, extensao, tipo, sql) VALUES
 (1, 'Etiqueta Testeira Padrão', 1, 1, 'TST', 'txt', 'E', NULL),
 (2, 'Etiqueta Testeira Exportação', 1, 1, 'EXP', 'txt', 'E', NULL),
 (3, 'Etiqueta Interna', 1, 1, 'INT', 'txt', 'E', NULL),
 (4, 'Etiqueta Pallet', 1, 1, 'PLT', 'txt', 'E', NULL),
 (5, 'Etiqueta Antiga (inativa)', 0, 1, 'OLD', 'txt', 'E', NULL),
 (6, 'Etiqueta de Identificação', 1, 1, 'IDT', 'txt', 'I',
  'SELECT p.codigo_produto, p.descricao, p.peso_liquido, p.dias_validade FROM norda_ven.produto p WHERE p.codigo_produto = :codigo_produto'),
 (7, 'Etiqueta Testeira Padrão', 1, 2, 'TST', 'txt', 'E', NULL);
INSERT INTO norda_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, descricao) VALUES
 (1, 6, 1, 'Cabeçalho'), (2, 6, 2, 'Produto');
INSERT INTO norda_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome) VALUES
 (1, 1, 1, 'F', NULL, 5, 'PROD:', 'Rótulo'),
 (2, 1, 2, 'V', NULL, 10, 'CODIGO_PRODUTO', 'Código'),
 (3, 2, 1, 'V', NULL, 40, 'DESCRICAO', 'Descrição'),
 (4, 2, 2, 'V', '999G990D000', 12, 'PESO_LIQUIDO', 'Peso');

-- Processes and shifts.
INSERT INTO norda_pcp.processo (id_processo, descricao) VALUES
 (1, 'Recepção'), (2, 'Desossa'), (3, 'Embalagem Primária'), (4, 'Embalagem Secundária'),
 (5, 'Limpeza de Miúdos'), (6, 'Resfriamento'), (7, 'Moagem e Mistura'), (8, 'Embutimento'),
 (9, 'Cozimento'), (10, 'Defumação'), (11, 'Fatiamento'), (12, 'Quarteio');
INSERT INTO norda_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) VALUES
 (1, 'Manhã', '05:00', '13:00'), (2, 'Tarde', '13:00', '21:00'), (3, 'Noite', '21:00', '05:00');
