-- History of an order on the demo plant: a deboning order of line 1
-- ("Histórico - desossa encerrada") created by the planner five days ago,
-- moved twice on the planner (once undone), its quantity changed in the
-- order form, released (the release history holds the same release), run
-- in production control with a stop, ended with a reason, closed for
-- costing and reopened. Its "Histórico" tab lists all of it, newest first.

CREATE TEMP TABLE demo_hist AS SELECT nextval('norda_pcp.sq_tabela_pcp') AS id;

INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, operacao,
  data_abertura, data_programacao, id_familia, quantidade, id_linha_producao, liberado, data_liberado,
  usuario_liberado, data_encerramento)
SELECT h.id, 1, 'C', 390, 'P', 'Histórico - desossa encerrada', 'P', current_date - 5 + time '08:10',
       current_date - 3, 1, 120, 1, 1, current_date - 4 + time '09:00', 'SUPERVISOR', current_date - 2
  FROM demo_hist h;

INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
  situacao, quantidade_produzir, tipo_unidade_medida, id_idioma, formato_data_etiqueta, imprime_validade,
  imprime_data_producao, imprime_rastreabilidade, prioridade_producao)
SELECT nextval('norda_pcp.sq_item_tabela_pcp'), h.id, 1, 12002, 'C', 120, 'P', 1, 'DD/MM/YYYY', 1, 1, 1, 1
  FROM demo_hist h;

INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, quantidade, data,
  situacao, sequencial_produto, data_abate)
SELECT nextval('norda_pcp.sq_ordem_producao'), h.id, 1, 1000, current_date - 3, 'P', 11001, current_date - 4
  FROM demo_hist h;

INSERT INTO norda_pcp.tabela_pcp_liberacao (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho,
  liberado)
SELECT nextval('norda_pcp.sq_tabela_pcp_liberacao'), h.id, current_date - 4 + time '09:00', 'SUPERVISOR', 'PCP01', 1
  FROM demo_hist h;

-- production control: running, a stop for maintenance, running again until
-- the ending stopped it
INSERT INTO norda_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, usuario_inicio, data_fim,
  usuario_fim, motivo_parada)
SELECT h.id, v.situacao, current_date - 3 + v.inicio, 'OPERADOR', current_date - 3 + v.fim, v.usuario_fim, v.motivo
  FROM demo_hist h,
       (VALUES ('A', time '06:00', interval '10 hours', 'OPERADOR', NULL),
               ('P', time '10:00', interval '10 hours 40 minutes', 'OPERADOR', 'Manutenção da serra'),
               ('A', time '10:40', interval '1 day 8 hours 15 minutes', 'SUPERVISOR', NULL)) v(situacao, inicio, fim,
                                                                                       usuario_fim, motivo);

INSERT INTO norda_pcp.historico_alteracao_pcp (id_tabela_pcp, campo, valor_anterior, valor_novo, usuario, data_hora,
  acao, motivo)
SELECT h.id, v.campo, v.anterior, v.novo, v.usuario, v.quando, v.acao, v.motivo
  FROM demo_hist h,
       (VALUES
        (1, 'DATA_PROGRAMACAO', NULL, to_char(current_date - 1, 'YYYY-MM-DD') || ' 00:00:00', 'PLANEJADOR',
            current_date - 5 + time '08:10', 'GRAVACAO', NULL),
        (2, 'ID_LINHA_PRODUCAO', NULL, '1', 'PLANEJADOR', current_date - 5 + time '08:10', 'GRAVACAO', NULL),
        (3, 'QUANTIDADE', NULL, '100', 'PLANEJADOR', current_date - 5 + time '08:10', 'GRAVACAO', NULL),
        (4, 'SITUACAO', NULL, 'A', 'PLANEJADOR', current_date - 5 + time '08:10', 'GRAVACAO', NULL),
        (5, 'DATA_PROGRAMACAO', to_char(current_date - 1, 'YYYY-MM-DD') || ' 00:00:00',
            to_char(current_date - 2, 'YYYY-MM-DD') || ' 00:00:00', 'PLANEJADOR', current_date - 5 + time '14:02',
            'MOVER', NULL),
        (6, 'DATA_PROGRAMACAO', to_char(current_date - 2, 'YYYY-MM-DD') || ' 00:00:00',
            to_char(current_date - 1, 'YYYY-MM-DD') || ' 00:00:00', 'PLANEJADOR', current_date - 5 + time '14:03',
            'DESFAZER', NULL),
        (7, 'DATA_PROGRAMACAO', to_char(current_date - 1, 'YYYY-MM-DD') || ' 00:00:00',
            to_char(current_date - 3, 'YYYY-MM-DD') || ' 00:00:00', 'PLANEJADOR', current_date - 4 + time '08:30',
            'MOVER', NULL),
        (8, 'QUANTIDADE', '100', '120', 'PLANEJADOR', current_date - 4 + time '08:45', 'GRAVACAO', NULL),
        (9, 'LIBERADO', '0', '1', 'SUPERVISOR', current_date - 4 + time '09:00', 'LIBERACAO', NULL),
        (10, 'SITUACAO', 'A', 'C', 'SUPERVISOR', current_date - 2 + time '18:15', 'ENCERRAMENTO',
             'Rendimento abaixo do esperado: carcaças com excesso de gordura'),
        (11, 'DATA_ENCERRAMENTO', NULL, to_char(current_date - 2, 'YYYY-MM-DD') || ' 00:00:00', 'SUPERVISOR',
             current_date - 2 + time '18:15', 'ENCERRAMENTO',
             'Rendimento abaixo do esperado: carcaças com excesso de gordura'),
        (12, 'DATA_FECHAMENTO', NULL, to_char(current_date - 1, 'YYYY-MM-DD') || ' 09:30:00', 'SUPERVISOR',
             current_date - 1 + time '09:30', 'FECHAMENTO', NULL),
        (13, 'DATA_FECHAMENTO', to_char(current_date - 1, 'YYYY-MM-DD') || ' 09:30:00', NULL, 'SUPERVISOR',
             current_date - 1 + time '11:05', 'REABERTURA', NULL))
       v(n, campo, anterior, novo, usuario, quando, acao, motivo)
 ORDER BY v.n;

DROP TABLE demo_hist;
