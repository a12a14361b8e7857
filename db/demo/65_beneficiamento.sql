-- External processing: a line of type "B" whose order sends material to the
-- smokehouse (party 4001) and gets it back, with the fiscal notes around it
-- that the order form's searches must offer or leave out.
--   outgoing: 86001 authorized, processing category, not linked (offered);
--             86002 only generated ("G"); 86003 of a category without
--             processing; 86004 of company 2 (none of them offered)
--   incoming: 86001 closed, not linked, two of its three item lines without
--             a cost type (offered); 86002 linked to another order; 86003
--             still open (neither offered)

INSERT INTO norda_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  codigo_almoxarifado_insumo, codigo_almoxarifado_producao, codigo_objeto_custo, forma_entrada_padrao,
  operacao_producao) VALUES
 (40, 1, 'Terceiros - Beneficiamento Externo', 'B', 1, 102, 101, 505, 'A', 1);
INSERT INTO norda_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES
 ('PLANEJADOR', 40), ('SUPERVISOR', 40);

-- Customer orders the outgoing notes come from.
INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
  situacao, situacao_producao, data_emissao, data_entrega) VALUES
 (86001, 1, 4001, 1, 'A', NULL, current_date - 4, current_date - 3),
 (86002, 2, 4001, 2, 'A', NULL, current_date - 4, current_date - 3);

INSERT INTO norda_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, id_modelo_documento_efd, forma_emissao, chave_acesso) VALUES
 (86001, 1, 1, '5', '52240112345678000190550010000860011000860011'),
 (86002, 1, 2, '1', NULL);

INSERT INTO norda_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, situacao,
  sequencial_pedido, sequencial_categoria_pedido, codigo_cliente, id_nota_fiscal, data_emissao, data_saida) VALUES
 (86001, 1, 86001, 'NFE', '1', 'I', 7010, 2, 4001, 86001, current_date - 3, current_date - 3),
 (86002, 1, 86002, 'NFE', '1', 'G', 7010, 2, 4001, NULL, current_date - 2, NULL),
 (86003, 1, 86003, 'NFE', '1', 'I', 86001, 1, 4001, NULL, current_date - 2, current_date - 2),
 (86004, 2, 86004, 'NFE', '1', 'I', 86002, 2, 4001, NULL, current_date - 2, current_date - 2);

INSERT INTO norda_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie, situacao,
  sequencial_categoria_entrada, codigo_fornecedor, id_nota_fiscal, id_modelo_documento_efd, data_emissao, data_entrada) VALUES
 (86001, 1, 86101, 'NFE', '1', 'F', 2, 4001, 86002, NULL, current_date - 1, current_date),
 (86002, 1, 86102, 'NFE', '1', 'F', 2, 4001, NULL, 1, current_date - 2, current_date - 1),
 (86003, 1, 86103, 'NFE', '1', 'A', 2, 4001, NULL, 1, current_date, NULL);

INSERT INTO norda_nfe.item_nota (id_item_nota, sequencial_nota_saida, sequencial_nota_entrada, codigo_material,
  quantidade, unidade_medida, cfop, tipo_retorno_producao_externa) VALUES
 (86001, 86001, NULL, 2603, 310.5, 'KG', '5901', NULL),
 (86002, 86001, NULL, 3005, 12, 'KG', '5901', NULL),
 (86011, NULL, 86001, 2501, 290, 'KG', '1902', NULL),
 (86012, NULL, 86001, 3005, 11.25, 'KG', '1902', 'SV'),
 (86013, NULL, 86001, 2502, 8, 'KG', '1902', NULL),
 (86021, NULL, 86002, 2501, 100, 'KG', '1902', 'MP'),
 (86031, NULL, 86003, 2501, 50, 'KG', '1902', NULL);

-- The order of the "B" line: the existing remittance and return move to it.
INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_programacao, quantidade, id_linha_producao, id_entidade_terceira, liberado,
  lote_abate_etiqueta, turno1, turno2, turno3, turno4, ativa_entrada, ativa_saida, producao_conjunta)
SELECT nextval('norda_pcp.sq_tabela_pcp'), 1, 'A', 1, 'B', 'Defumação terceirizada de bacon', 'P',
       current_date - 15 + time '08:00', current_date, 500, 40, e.id_entidade, 0, 0, 0, 0, 0, 0, 0, 0, 0
  FROM norda_ven.entidade e WHERE e.codigo_entidade = 4001;
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
  quantidade_produzir, situacao, tara_ordem_producao)
SELECT nextval('norda_pcp.sq_item_tabela_pcp'), t.id_tabela_pcp, 1, p.sequencial_produto, p.q, 'A', p.tara
  FROM norda_pcp.tabela_pcp t
 CROSS JOIN (VALUES (12501, 400, 0.850), (12502, 100, NULL)) p(sequencial_produto, q, tara)
 WHERE t.id_linha_producao = 40;
UPDATE norda_pcp.tabela_pcp_rem_beneficiamento
   SET id_tabela_pcp = (SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 40)
 WHERE id_tabela_pcp_rem_benefi = 1;
UPDATE norda_pcp.tabela_pcp_ret_beneficiamento
   SET id_tabela_pcp = (SELECT id_tabela_pcp FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 40)
 WHERE id_tabela_pcp_ret_benefi = 1;

-- Incoming note 86002 belongs to another order of the same party.
INSERT INTO norda_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp_ret_benefi, id_tabela_pcp, sequencial_nota_entrada,
  tipo_retorno, usuario, data_criacao)
SELECT nextval('norda_pcp.sq_tabela_pcp_ret_benef'), min(id_tabela_pcp), 86002, 'I', 'PLANEJADOR', current_date - 1
  FROM norda_pcp.tabela_pcp WHERE id_linha_producao = 6 AND id_entidade_terceira IS NOT NULL;
