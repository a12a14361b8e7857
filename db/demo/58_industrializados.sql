-- Industrialised orders of today for production control: on line 5
-- ("Industrializados Cozidos", with shifts) and line 6 ("Industrializados
-- Defumados", without), three released orders that never started, two
-- running with their input on, one not released, one awaiting approval and
-- one ended; on line 5 an order whose item consumes automatically at line 6
-- (smoking), and on line 6 that destination order, its input on today with
-- the product among its raw material.

CREATE TEMP TABLE demo_ind AS
SELECT nextval('norda_pcp.sq_tabela_pcp') AS id, v.linha, v.estado, v.n,
       f.id_familia, f.descricao AS familia
  FROM (VALUES (5, 'nova', 1), (5, 'nova', 2), (5, 'nova', 3), (5, 'rodando', 4), (5, 'rodando', 5),
               (5, 'nao_liberada', 6), (5, 'aprovacao', 7), (5, 'encerrada', 8), (5, 'consome', 9),
               (6, 'nova', 1), (6, 'nova', 2), (6, 'nova', 3), (6, 'rodando', 4), (6, 'rodando', 5),
               (6, 'nao_liberada', 6), (6, 'aprovacao', 7), (6, 'encerrada', 8), (6, 'destino', 9)) v(linha, estado, n)
  JOIN norda_pcp.familia f ON f.id_familia = CASE v.linha WHEN 5 THEN 6 ELSE 7 END
 ORDER BY v.linha, v.n;

INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_encerramento, finaliza_ordem_automatico, data_programacao, id_familia, quantidade,
  id_linha_producao, lote_abate_etiqueta, turno1, turno2, turno3, turno4, ativa_entrada, ativa_saida, liberado,
  data_liberado, usuario_liberado, producao_conjunta)
SELECT d.id, 1,
       CASE d.estado WHEN 'aprovacao' THEN 'W' WHEN 'encerrada' THEN 'C' ELSE 'A' END,
       100 + d.n, 'I',
       d.familia || ' - controle ' || to_char(current_date, 'DD/MM') || ' (' || d.n || ')',
       CASE d.estado WHEN 'aprovacao' THEN 'R' ELSE 'P' END,
       current_date - 2 + time '08:00',
       CASE WHEN d.estado = 'encerrada' THEN current_date + time '14:00' END,
       0, current_date, d.id_familia, 100 + 10 * d.n, d.linha, 0,
       CASE WHEN d.linha = 5 THEN 1 ELSE 0 END, CASE WHEN d.linha = 5 AND d.n % 2 = 0 THEN 1 ELSE 0 END, 0, 0,
       CASE WHEN d.estado IN ('rodando', 'destino') THEN 1 ELSE 0 END, 0,
       CASE WHEN d.estado IN ('nao_liberada', 'aprovacao') THEN 0 ELSE 1 END,
       CASE WHEN d.estado NOT IN ('nao_liberada', 'aprovacao') THEN current_date - 1 + time '16:00' END,
       CASE WHEN d.estado NOT IN ('nao_liberada', 'aprovacao') THEN 'SUPERVISOR' END,
       0
  FROM demo_ind d;

-- One item each, packed (the line's last process); the line-5 order of
-- automatic consumption feeds the smoking of line 6.
INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote, id_idioma,
  sequencial_produto, situacao, data_producao, quantidade_produzir, tipo_unidade_medida, data_etiqueta,
  formato_data_etiqueta, imprime_validade, imprime_data_producao, id_processo, gera_consumo_auto_op_destino,
  id_linha_producao_destino, id_processo_destino, turno1, turno2, turno3, turno4, dias_validade)
SELECT nextval('norda_pcp.sq_item_tabela_pcp'), t.id_tabela_pcp, 1, 5, 1, p.sequencial_produto,
       CASE t.situacao WHEN 'C' THEN 'C' ELSE 'A' END, t.data_programacao, t.quantidade, 'P', t.data_programacao,
       'DD/MM/YYYY', 1, 1, 3,
       CASE WHEN d.estado = 'consome' THEN 1 ELSE 0 END,
       CASE WHEN d.estado = 'consome' THEN 6 END,
       CASE WHEN d.estado = 'consome' THEN 10 END,
       t.turno1, t.turno2, 0, 0, p.dias_validade
  FROM demo_ind d
  JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id
  JOIN norda_ven.produto p ON p.codigo_produto = CASE WHEN d.estado = 'consome' THEN 2401
                                                  WHEN d.linha = 5 THEN 2401 + d.n % 2 ELSE 2501 + d.n % 2 END;

-- Raw material: pork for every order, cut into the line's first process;
-- the destination order smokes the cooked ham of line 5.
INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
  data, situacao, usuario, sif, sequencial_produto, sobra, ignora_pesagem_conferencia, ignora_leitura_etiqueta,
  id_parametro_lote, id_processo, codigo_unidade_medida, turno1, turno2, turno3, turno4)
SELECT nextval('norda_pcp.sq_ordem_producao'), t.id_tabela_pcp, 1, 1, t.quantidade, t.data_programacao,
       CASE t.situacao WHEN 'C' THEN 'C' ELSE 'P' END, 'PLANEJADOR', e.sif, p.sequencial_produto, 0, 0, 0, 1,
       m.processo, 'KG', t.turno1, t.turno2, 0, 0
  FROM demo_ind d
  JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id
  JOIN norda_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  CROSS JOIN LATERAL (VALUES (2602, 7), (2401, 10)) m(produto, processo)
  JOIN norda_ven.produto p ON p.codigo_produto = m.produto
 WHERE (m.produto = 2602) = (d.estado <> 'destino');

-- Start/stop history: the running orders (and the destination) have had
-- their input on since six o'clock; the ended order ran and stopped.
INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, usuario_inicio, data_fim,
  usuario_fim, motivo_parada)
SELECT d.id, 'E', current_date + time '06:00', 'OPERADOR', NULL, NULL, NULL
  FROM demo_ind d WHERE d.estado IN ('rodando', 'destino')
UNION ALL
SELECT d.id, 'A', current_date + time '06:00', 'OPERADOR', current_date + time '14:00', 'OPERADOR', NULL
  FROM demo_ind d WHERE d.estado = 'encerrada'
UNION ALL
SELECT d.id, 'P', current_date + time '14:00', 'OPERADOR', NULL, NULL, 'Produção Finalizada'
  FROM demo_ind d WHERE d.estado = 'encerrada';

INSERT INTO norda_pcp.tabela_pcp_liberacao (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho,
  liberado)
SELECT nextval('norda_pcp.sq_tabela_pcp_liberacao'), t.id_tabela_pcp, t.data_liberado, t.usuario_liberado,
       'PCP-ESTACAO01', 1
  FROM demo_ind d JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = d.id WHERE t.liberado = 1;

DROP TABLE demo_ind;
