-- Input consumption: the searches of ended orders by closing date, and the
-- ledger-account check of the accounting package.

-- Orders and closures are searched by their closing date (one month of all
-- lines must not scan the whole order table).
CREATE INDEX tabela_pcp_data_encerramento ON norda_pcp.tabela_pcp (data_encerramento)
  WHERE data_encerramento IS NOT NULL;
CREATE INDEX tabela_pcp_encerramento_data ON norda_pcp.tabela_pcp_encerramento (data_encerramento);
-- The traced entries of an input are summed per input.
CREATE INDEX entrada_insumos_rastreados_insumo ON norda_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumo);

CREATE SCHEMA pkg_conta_contabil;
GRANT USAGE ON SCHEMA pkg_conta_contabil TO norda_user;

-- Number of child accounts of a ledger account: 0 for an account of the
-- last level (the only level that takes postings), and for an unknown one.
CREATE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM norda_fis.conta_contabil
   WHERE codigo_conta_pai = p_codigo_conta_contabil::bigint
$$;
CREATE INDEX conta_contabil_pai ON norda_fis.conta_contabil (codigo_conta_pai) WHERE codigo_conta_pai IS NOT NULL;
