-- Closing and reopening orders for costing, and the open-orders check of
-- production control. None of these routines commits. Keys arrive as
-- numeric and are compared as bigint so that the indexes serve.
CREATE SCHEMA pkg_tabela_pcp;
GRANT USAGE ON SCHEMA pkg_tabela_pcp TO norda_user;

-- Closes an order for costing.
--   p_id_tabela_pcp_encerramento 0 or null: the order itself; it must be
--   ended and not yet closed. Otherwise that closure row of the order; it
--   must not be closed yet, and a final closure ('F') closes the order too.
-- The closing date is the server's date and time, the user the session's.
-- The consumed inputs are checked against the stores' stock: the session's
-- list NORDA_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE is emptied and then holds one
-- row per material and store whose real consumption (requisitioned inputs,
-- not discarded, of the order; of the given closure only, when one is given)
-- exceeds the stock in NORDA_MAT.ESTOQUE_MATERIAL (none = 0). The closing
-- itself is done either way: the caller reads the list and rolls back.
CREATE FUNCTION pkg_tabela_pcp.fechar_ordem_producao(
  p_id_tabela_pcp numeric, p_id_tabela_pcp_encerramento numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t norda_pcp.tabela_pcp%ROWTYPE;
  e norda_pcp.tabela_pcp_encerramento%ROWTYPE;
  v_agora timestamp(0) := localtimestamp(0);
BEGIN
  DELETE FROM norda_pcp.temp_item_consumo_sem_estoque;
  INSERT INTO norda_pcp.temp_item_consumo_sem_estoque
         (codigo_material, descricao, qtde, qtde_estoque, codigo_almoxarifado, codigo_unidade_medida)
  SELECT c.codigo_material, m.nome, c.qtde, coalesce(est.quantidade, 0), c.codigo_almoxarifado, m.codigo_unidade_medida
    FROM (SELECT i.codigo_material, i.codigo_almoxarifado, sum(i.consumo_real) AS qtde
            FROM norda_pcp.item_tabela_pcp_insumo i
           WHERE i.id_tabela_pcp = p_id_tabela_pcp::bigint
             AND i.requisicao = 1 AND coalesce(i.descartar, 0) = 0 AND i.consumo_real > 0
             AND (coalesce(p_id_tabela_pcp_encerramento, 0) = 0
                  OR i.id_tabela_pcp_encerramento = p_id_tabela_pcp_encerramento::bigint)
           GROUP BY i.codigo_material, i.codigo_almoxarifado) c
    JOIN norda_mat.material m ON m.codigo_material = c.codigo_material
    LEFT JOIN norda_mat.estoque_material est
      ON est.codigo_material = c.codigo_material AND est.codigo_almoxarifado = c.codigo_almoxarifado
   WHERE c.qtde > coalesce(est.quantidade, 0);
  SELECT * INTO t FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp::bigint FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
  END IF;

  IF coalesce(p_id_tabela_pcp_encerramento, 0) = 0 THEN
    IF t.data_fechamento IS NOT NULL AND t.usuario_fechamento IS NOT NULL THEN
      RAISE EXCEPTION 'Operação não permitida! A Ordem de Produção >> % << ja está fechada. Por favor, verifique!', t.id_tabela_pcp;
    END IF;
    IF t.data_encerramento IS NULL THEN
      RAISE EXCEPTION 'É Necessário Encerrar a Ordem de Produção!';
    END IF;
    UPDATE norda_pcp.tabela_pcp SET data_fechamento = v_agora, usuario_fechamento = session_user
     WHERE id_tabela_pcp = t.id_tabela_pcp;
    RETURN;
  END IF;

  SELECT * INTO e FROM norda_pcp.tabela_pcp_encerramento
   WHERE id_tabela_pcp_encerramento = p_id_tabela_pcp_encerramento::bigint
     AND id_tabela_pcp = t.id_tabela_pcp FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Encerramento % não encontrado para a Ordem de Produção %.',
      p_id_tabela_pcp_encerramento, t.id_tabela_pcp;
  END IF;
  IF e.data_fechamento IS NOT NULL THEN
    RAISE EXCEPTION 'Operação não permitida! A Ordem de Produção >> % << ja está fechada. Por favor, verifique!', t.id_tabela_pcp;
  END IF;
  UPDATE norda_pcp.tabela_pcp_encerramento SET data_fechamento = v_agora, usuario_fechamento = session_user
   WHERE id_tabela_pcp_encerramento = e.id_tabela_pcp_encerramento;
  IF e.tipo_encerramento = 'F' THEN
    UPDATE norda_pcp.tabela_pcp SET data_fechamento = v_agora, usuario_fechamento = session_user
     WHERE id_tabela_pcp = t.id_tabela_pcp;
  END IF;
END $$;

-- Reopens a closed order: clears the closing date and user of the order
-- (p_id_tabela_pcp_encerramento 0 or null) or of the given closure row,
-- which must be closed; reopening a final closure ('F') reopens the order
-- too.
CREATE FUNCTION pkg_tabela_pcp.reabrir_ordem_producao(
  p_id_tabela_pcp numeric, p_id_tabela_pcp_encerramento numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t norda_pcp.tabela_pcp%ROWTYPE;
  e norda_pcp.tabela_pcp_encerramento%ROWTYPE;
BEGIN
  SELECT * INTO t FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp::bigint FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
  END IF;

  IF coalesce(p_id_tabela_pcp_encerramento, 0) = 0 THEN
    IF t.data_fechamento IS NULL THEN
      RAISE EXCEPTION 'A Ordem de Produção >> % << não está fechada.', t.id_tabela_pcp;
    END IF;
    UPDATE norda_pcp.tabela_pcp SET data_fechamento = NULL, usuario_fechamento = NULL
     WHERE id_tabela_pcp = t.id_tabela_pcp;
    RETURN;
  END IF;

  SELECT * INTO e FROM norda_pcp.tabela_pcp_encerramento
   WHERE id_tabela_pcp_encerramento = p_id_tabela_pcp_encerramento::bigint
     AND id_tabela_pcp = t.id_tabela_pcp FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Encerramento % não encontrado para a Ordem de Produção %.',
      p_id_tabela_pcp_encerramento, t.id_tabela_pcp;
  END IF;
  IF e.data_fechamento IS NULL THEN
    RAISE EXCEPTION 'A Ordem de Produção >> % << não está fechada.', t.id_tabela_pcp;
  END IF;
  UPDATE norda_pcp.tabela_pcp_encerramento SET data_fechamento = NULL, usuario_fechamento = NULL
   WHERE id_tabela_pcp_encerramento = e.id_tabela_pcp_encerramento;
  IF e.tipo_encerramento = 'F' THEN
    UPDATE norda_pcp.tabela_pcp SET data_fechamento = NULL, usuario_fechamento = NULL
     WHERE id_tabela_pcp = t.id_tabela_pcp;
  END IF;
END $$;

-- Orders of the line still open before this one, as the text
-- "n1, n2, ..." (null when none). An order is still open when it is not
-- cancelled, not ended and its production output is still on; it comes
-- before this one when its programming date (opening date for generic
-- orders) is earlier, or the same with a smaller number. p_id_linha_producao
-- 0 or null means the order's own line. Output may be switched on for an
-- order only when no earlier order of its line still produces.
CREATE FUNCTION pkg_tabela_pcp.op_abertas(p_id_tabela_pcp numeric, p_id_linha_producao numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(o.id_tabela_pcp::text, ', '
                    ORDER BY coalesce(o.data_programacao, o.data_abertura), o.id_tabela_pcp)
    FROM norda_pcp.tabela_pcp t
    JOIN norda_pcp.tabela_pcp o
      ON o.id_linha_producao = coalesce(nullif(p_id_linha_producao, 0)::bigint, t.id_linha_producao)
     AND o.id_tabela_pcp <> t.id_tabela_pcp
     AND (coalesce(o.data_programacao, o.data_abertura), o.id_tabela_pcp)
         < (coalesce(t.data_programacao, t.data_abertura), t.id_tabela_pcp)
   WHERE t.id_tabela_pcp = p_id_tabela_pcp::bigint
     AND o.situacao <> 'X'
     AND o.data_encerramento IS NULL
     AND o.ativa_saida = 1
$$;
