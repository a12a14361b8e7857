-- What the order lists show: the display situation of an order and the
-- join of an order with its line, family, sales order, third party and
-- reception, all outer so that an order missing any of them still lists.

-- Display situation of an order in the lists (the client computes the same
-- in data/situacao_exibicao.cpp; a test compares both over a table of cases).
-- p_industrializada = 1 (orders of origin 'I'):
--   ended, not closed                        -> 'Encerrada'
--   ended and closed (closing date and user) -> 'Fechada'
--   'Iniciada' with history 'A', 'E' or 'S'  -> 'Ativa'
--   'Finalizada' with history 'P'            -> 'Desativada'
--   'Iniciada' with any other history        -> 'Programada'
--   otherwise                                -> the server text
-- p_industrializada = 0 (the other orders):
--   'Iniciada' with history other than 'A' or 'E' -> 'Programada'
--   otherwise                                     -> the server text
CREATE FUNCTION norda_pcp.situacao_exibicao(
  p_industrializada numeric, p_data_encerramento timestamp, p_data_fechamento timestamp,
  p_usuario_fechamento varchar, p_situacao_servidor varchar, p_situacao_historico varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
    WHEN coalesce(p_industrializada, 0) <> 1 THEN
      CASE WHEN p_situacao_servidor = 'Iniciada'
                AND coalesce(p_situacao_historico, '-') NOT IN ('A','E') THEN 'Programada'
           ELSE p_situacao_servidor END
    WHEN p_data_encerramento IS NOT NULL THEN
      CASE WHEN p_data_fechamento IS NOT NULL AND coalesce(p_usuario_fechamento, '') <> ''
           THEN 'Fechada' ELSE 'Encerrada' END
    WHEN p_situacao_servidor = 'Iniciada' AND p_situacao_historico IN ('A','E','S') THEN 'Ativa'
    WHEN p_situacao_servidor = 'Finalizada' AND p_situacao_historico = 'P' THEN 'Desativada'
    WHEN p_situacao_servidor = 'Iniciada' THEN 'Programada'
    ELSE p_situacao_servidor
  END
$$;

CREATE VIEW norda_pcp.v_tabela_pcp_lista AS
SELECT t.*,
       CASE WHEN t.origem = 'I' THEN 1 ELSE 0 END AS industrializada,
       l.descricao AS descricao_linha,
       l.tipo_processo,
       l.codigo_empresa AS codigo_empresa_linha,
       l.pesagem,
       l.gera_requisicao_automatica,
       l.codigo_almoxarifado_insumo,
       l.codigo_objeto_custo,
       l.forma_entrada_padrao,
       l.data_producao_igual_program,
       l.valida_data_encerramento_op,
       l.dias_limite_data_abate,
       l.obriga_ordem_recebimento_op,
       f.codigo_familia,
       f.descricao AS descricao_familia,
       f.peso_medio,
       f.rendimento_total,
       ov.descricao AS descricao_ordem_venda,
       et.codigo_entidade AS codigo_entidade_terc,
       et.nome_fantasia,
       er.nome AS nome_fornecedor,
       rp.certificado_sanitario,
       s.d_situacao_tabela_pcp,
       s.situacao_historico,
       norda_pcp.situacao_exibicao(CASE WHEN t.origem = 'I' THEN 1 ELSE 0 END,
         t.data_encerramento, t.data_fechamento, t.usuario_fechamento,
         s.d_situacao_tabela_pcp, s.situacao_historico) AS situacao_tabela_pcp
  FROM norda_pcp.tabela_pcp t
  LEFT JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN norda_pcp.familia f ON f.id_familia = t.id_familia
  LEFT JOIN norda_ven.ordem_venda ov ON ov.id_ordem_venda = t.id_ordem_venda
  LEFT JOIN norda_ven.entidade et ON et.id_entidade = t.id_entidade_terceira
  LEFT JOIN norda_ven.recepcao_produto rp
         ON rp.id_recepcao_produto = t.id_recepcao_produto AND rp.codigo_empresa = t.codigo_empresa
  LEFT JOIN norda_ven.entidade er ON er.id_entidade = rp.id_entidade
  CROSS JOIN LATERAL (
    SELECT pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp) AS d_situacao_tabela_pcp,
           pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp) AS situacao_historico
  ) s;
