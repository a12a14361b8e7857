-- Theoretical consumption of a day. Does not commit; keys arrive as numeric.
CREATE SCHEMA IF NOT EXISTS pkg_ficha_tecnica;
GRANT USAGE ON SCHEMA pkg_ficha_tecnica TO norda_user;

-- Recomputes, from the technical sheets, the theoretical consumption of the
-- inputs of the company's orders programmed on p_data_base that are not
-- closed for costing (reclassification orders compute none). Orders whose
-- line closes during production compute into their latest closure, when
-- they have one; orders ended compute from what they produced.
CREATE FUNCTION pkg_ficha_tecnica.consumo_teorico(p_codigo_empresa numeric, p_data_base date)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  FOR r IN
    SELECT t.id_tabela_pcp, coalesce(l.permite_fechar_op_elaboracao, 0) AS parcial,
           CASE WHEN t.data_encerramento IS NULL THEN 0 ELSE 1 END AS encerrando,
           (SELECT max(e.id_tabela_pcp_encerramento) FROM norda_pcp.tabela_pcp_encerramento e
             WHERE e.id_tabela_pcp = t.id_tabela_pcp) AS ultimo
      FROM norda_pcp.tabela_pcp t
      LEFT JOIN norda_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
     WHERE t.codigo_empresa = p_codigo_empresa::integer
       AND t.data_programacao >= p_data_base AND t.data_programacao < p_data_base + 1
       AND t.data_fechamento IS NULL AND t.situacao <> 'X' AND t.operacao <> 'C'
     ORDER BY t.id_tabela_pcp
  LOOP
    IF r.parcial = 1 THEN
      IF r.ultimo IS NOT NULL THEN
        PERFORM pkg_tabela_pcp.aplica_insumos_ficha_tecnica(r.id_tabela_pcp, r.encerrando, r.ultimo);
      END IF;
    ELSE
      PERFORM pkg_tabela_pcp.aplica_insumos_ficha_tecnica(r.id_tabela_pcp, r.encerrando, NULL);
    END IF;
  END LOOP;
END $$;
GRANT EXECUTE ON FUNCTION pkg_ficha_tecnica.consumo_teorico(numeric, date) TO norda_user;
