-- Production control of an order: its start/stop history and the texts the
-- lists show for it. None of these routines commits. Keys arrive as
-- numeric (the client handles numbers as floating point) and are compared
-- as bigint so that the indexes serve.
CREATE SCHEMA pkg_historico_horas_tabela_pcp;
GRANT USAGE ON SCHEMA pkg_historico_horas_tabela_pcp TO norda_user;

-- State letter of the order's latest history period ('A' input and output
-- on, 'E' input only, 'S' output only, 'P' stopped); null without history.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT h.situacao FROM norda_pcp.historico_horas_tabela_pcp h
   WHERE h.id_tabela_pcp = p_id_tabela_pcp::bigint
   ORDER BY h.id_historico_horas_tabela_pcp DESC LIMIT 1
$$;

-- Situation text of an order (at most 30 characters), first rule that fits:
--   no such order                         -> null
--   closing date and closing user set     -> 'Fechada'
--   production ended (ending date set)    -> 'Encerrada'
--   situation 'X' / 'W' / 'C' / 'P'       -> 'Cancelada' / 'Ag.Aprovação' / 'Concluída' / 'Pausa'
--   latest history period is a stop 'P'   -> 'Finalizada'
--   otherwise (no history, or running)    -> 'Iniciada'
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric)
RETURNS varchar LANGUAGE plpgsql STABLE AS $$
DECLARE
  t norda_pcp.tabela_pcp%ROWTYPE;
  texto varchar;
BEGIN
  SELECT * INTO t FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp::bigint;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  texto := CASE
    WHEN t.data_fechamento IS NOT NULL AND t.usuario_fechamento IS NOT NULL THEN 'Fechada'
    WHEN t.data_encerramento IS NOT NULL THEN 'Encerrada'
    WHEN t.situacao = 'X' THEN 'Cancelada'
    WHEN t.situacao = 'W' THEN 'Ag.Aprovação'
    WHEN t.situacao = 'C' THEN 'Concluída'
    WHEN t.situacao = 'P' THEN 'Pausa'
    WHEN pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp) = 'P' THEN 'Finalizada'
    ELSE 'Iniciada'
  END;
  RETURN substr(texto, 1, 30);
END $$;

-- When the order's production last stopped: null while a period with input
-- or output on is open, or when the order never ran; otherwise the latest
-- end of its periods.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.termino_producao(p_id_tabela_pcp numeric)
RETURNS timestamp(0) LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN bool_or(h.data_fim IS NULL AND h.situacao <> 'P') THEN NULL
              ELSE max(h.data_fim) END
    FROM norda_pcp.historico_horas_tabela_pcp h
   WHERE h.id_tabela_pcp = p_id_tabela_pcp::bigint
$$;

-- Switches production input or output of an order on or off.
--   p_lado 'E' flips the input, 'S' flips the output, 'A' switches both on,
--   'P' switches both off; anything else is refused.
-- The open history period is closed (end date and user) when the state
-- changes, and a new period opens with the new state: 'A', 'E', 'S', or 'P'
-- (stopped) carrying the stop reason when everything went off. Nothing is
-- written when the state does not change. TABELA_PCP.ATIVA_ENTRADA and
-- ATIVA_SAIDA follow the new state.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.ativa_desativa(
  p_id_tabela_pcp numeric, p_motivo_parada varchar, p_lado varchar)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_aberto norda_pcp.historico_horas_tabela_pcp%ROWTYPE;
  v_entrada boolean := false;
  v_saida boolean := false;
  v_novo varchar(1);
  v_agora timestamp(0) := localtimestamp(0);
BEGIN
  IF p_lado IS NULL OR p_lado NOT IN ('E','S','A','P') THEN
    RAISE EXCEPTION 'Lado inválido para ativar/desativar a Ordem de Produção: %', coalesce(p_lado, '(nulo)');
  END IF;
  PERFORM 1 FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp::bigint FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
  END IF;

  SELECT * INTO v_aberto FROM norda_pcp.historico_horas_tabela_pcp
   WHERE id_tabela_pcp = p_id_tabela_pcp::bigint AND data_fim IS NULL;
  IF FOUND THEN
    v_entrada := v_aberto.situacao IN ('A','E');
    v_saida := v_aberto.situacao IN ('A','S');
  END IF;

  CASE p_lado
    WHEN 'E' THEN v_entrada := NOT v_entrada;
    WHEN 'S' THEN v_saida := NOT v_saida;
    WHEN 'A' THEN v_entrada := true; v_saida := true;
    ELSE v_entrada := false; v_saida := false;
  END CASE;
  v_novo := CASE WHEN v_entrada AND v_saida THEN 'A'
                 WHEN v_entrada THEN 'E'
                 WHEN v_saida THEN 'S'
                 ELSE 'P' END;

  IF v_aberto.id_historico_horas_tabela_pcp IS NULL AND v_novo = 'P' THEN
    NULL;  -- never ran: nothing to stop
  ELSIF v_aberto.situacao IS DISTINCT FROM v_novo THEN
    IF v_aberto.id_historico_horas_tabela_pcp IS NOT NULL THEN
      UPDATE norda_pcp.historico_horas_tabela_pcp
         SET data_fim = greatest(v_agora, data_inicio), usuario_fim = session_user
       WHERE id_historico_horas_tabela_pcp = v_aberto.id_historico_horas_tabela_pcp;
    END IF;
    INSERT INTO norda_pcp.historico_horas_tabela_pcp
           (id_tabela_pcp, situacao, data_inicio, usuario_inicio, motivo_parada)
    VALUES (p_id_tabela_pcp, v_novo, v_agora, session_user,
            CASE WHEN v_novo = 'P' THEN p_motivo_parada END);
  END IF;

  UPDATE norda_pcp.tabela_pcp
     SET ativa_entrada = CASE WHEN v_entrada THEN 1 ELSE 0 END,
         ativa_saida = CASE WHEN v_saida THEN 1 ELSE 0 END
   WHERE id_tabela_pcp = p_id_tabela_pcp::bigint;
END $$;
