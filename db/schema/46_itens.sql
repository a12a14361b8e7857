-- Items of an order: what a sales order has already scheduled, whether its
-- payment condition asks for an advance, and the traceability code printed
-- on labels. None of these commits.

CREATE SCHEMA pkg_ordem_venda;
GRANT USAGE ON SCHEMA pkg_ordem_venda TO norda_user;
CREATE SCHEMA pkg_parametros;
GRANT USAGE ON SCHEMA pkg_parametros TO norda_user;

-- Quantity to produce of the product already scheduled for the sales order:
-- items of orders that are not cancelled whose own sales order, or their
-- order's when the item has none, is p_ordem_venda. A company other than 0
-- counts only that company's items. 0 when nothing is scheduled.
CREATE FUNCTION pkg_ordem_venda.total_alocado(p_ordem_venda numeric, p_sequencial_produto numeric,
                                              p_codigo_empresa numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  -- Two branches, each on its index: the item's own sales order, and the
  -- order's for items without one.
  SELECT coalesce(sum(x.quantidade_produzir), 0)
    FROM (SELECT i.quantidade_produzir
            FROM norda_pcp.item_tabela_pcp i
            JOIN norda_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
           WHERE i.id_ordem_venda = p_ordem_venda::bigint
             AND i.sequencial_produto = p_sequencial_produto::bigint
             AND t.situacao <> 'X'
             AND (coalesce(p_codigo_empresa, 0) = 0 OR i.codigo_empresa = p_codigo_empresa::integer)
          UNION ALL
          SELECT i.quantidade_produzir
            FROM norda_pcp.tabela_pcp t
            JOIN norda_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
           WHERE t.id_ordem_venda = p_ordem_venda::bigint
             AND i.id_ordem_venda IS NULL
             AND i.sequencial_produto = p_sequencial_produto::bigint
             AND t.situacao <> 'X'
             AND (coalesce(p_codigo_empresa, 0) = 0 OR i.codigo_empresa = p_codigo_empresa::integer)) x
$$;
-- The items of a sales order are found by their own sales order and through
-- the orders' (indexed) one.
CREATE INDEX item_tabela_pcp_ordem_venda ON norda_pcp.item_tabela_pcp (id_ordem_venda, sequencial_produto)
  WHERE id_ordem_venda IS NOT NULL;

-- 1 when the sales order's payment condition asks for an advance above 0 %,
-- else 0 (no condition, no sales order).
CREATE FUNCTION pkg_ordem_venda.valida_pre_pagto_faturamento(p_ordem_venda numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM norda_ven.ordem_venda ov
             JOIN norda_ven.forma_pagamento_exportacao f
               ON f.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
            WHERE ov.id_ordem_venda = p_ordem_venda::bigint
              AND coalesce(f.percentual_adiantamento, 0) > 0) THEN 1 ELSE 0 END::numeric
$$;

-- Traceability code: the SIF in 4 digits, the slaughter day as DDMMYY, the
-- slaughter lot in at least 2 digits ("ØØ" without one) and the company in
-- 2 digits. Numbers longer than their width are kept whole, never cut. An
-- empty or non-numeric SIF, or no slaughter date, gives no code.
CREATE FUNCTION pkg_parametros.formata_cod_rastreabilidade(p_codigo_empresa numeric, p_sif text,
                                                           p_data_abate timestamp, p_numero_lote text)
RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN p_data_abate IS NULL OR btrim(coalesce(p_sif, '')) !~ '^[0-9]+$' THEN NULL
           ELSE
             CASE WHEN length(btrim(p_sif)) >= 4 THEN btrim(p_sif) ELSE lpad(btrim(p_sif), 4, '0') END
             || to_char(p_data_abate, 'DDMMYY')
             || CASE WHEN btrim(coalesce(p_numero_lote, '')) = '' THEN 'ØØ'
                     WHEN length(btrim(p_numero_lote)) >= 2 THEN btrim(p_numero_lote)
                     ELSE lpad(btrim(p_numero_lote), 2, '0') END
             || CASE WHEN length(coalesce(p_codigo_empresa, 0)::bigint::text) >= 2
                     THEN coalesce(p_codigo_empresa, 0)::bigint::text
                     ELSE lpad(coalesce(p_codigo_empresa, 0)::bigint::text, 2, '0') END
         END
$$;

