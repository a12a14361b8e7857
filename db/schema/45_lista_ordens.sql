-- What the order lists show: the display situation of an order (the list's
-- statement, scheduling/rules/lista_ordens_sql.cpp, joins the rest).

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
