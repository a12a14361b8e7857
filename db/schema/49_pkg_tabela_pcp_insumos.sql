-- Inputs of an order computed from the technical sheets of its items, and
-- the ledger account of an input. None of these routines commits; keys
-- arrive as numeric and are compared as bigint.

-- The inputs the sheets ask for, one row per material and product.
-- Each item's sheet is the sales-order item's (the item's sales order and
-- product), else the product's. Every item of species 'E' (packaging) or
-- 'I' (input) with a material counts, at any depth: items under a group
-- belong to the same sheet; a component item brings in the items of its
-- sheet multiplied by the component's quantity (a sheet already on the path
-- is skipped, so a cycle ends). Planned = quantity to produce x item
-- quantity / sheet factor (an empty or zero factor counts as 1), through
-- every level; theoretical = the same from the produced quantity when
-- p_encerrando = 1, else the planned one.
CREATE FUNCTION pkg_tabela_pcp.insumos_ficha_tecnica(p_id_tabela_pcp numeric, p_encerrando numeric)
RETURNS TABLE (codigo_material bigint, sequencial_produto bigint, especie varchar, permite_alteracao smallint,
               codigo_unidade_medida varchar, consumo_previsto numeric, consumo_teorico numeric)
LANGUAGE sql STABLE AS $$
  WITH RECURSIVE itens AS (
    SELECT i.sequencial_produto, coalesce(i.quantidade_produzir, 0) AS programado,
           coalesce(i.quantidade_produzida, 0) AS produzido,
           coalesce(ov.id_ficha_tecnica, p.id_ficha_tecnica) AS id_ficha_tecnica
      FROM norda_pcp.item_tabela_pcp i
      JOIN norda_ven.produto p ON p.sequencial_produto = i.sequencial_produto
      LEFT JOIN LATERAL (SELECT v.id_ficha_tecnica FROM norda_ven.ordem_venda_item v
                          WHERE v.id_ordem_venda = i.id_ordem_venda AND v.sequencial_produto = i.sequencial_produto
                            AND v.id_ficha_tecnica IS NOT NULL
                          ORDER BY v.id_ordem_venda_item LIMIT 1) ov ON true
     WHERE i.id_tabela_pcp = p_id_tabela_pcp::bigint
  ), arvore AS (
    SELECT it.sequencial_produto, it.programado, it.produzido, fi.tipo, fi.codigo_material, fi.especie,
           fi.permite_alteracao, fi.codigo_unidade_medida, fi.id_ficha_tecnica_componente,
           coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1) AS fator,
           ARRAY[f.id_ficha_tecnica] AS caminho
      FROM itens it
      JOIN norda_pcp.ficha_tecnica f ON f.id_ficha_tecnica = it.id_ficha_tecnica
      JOIN norda_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
    UNION ALL
    SELECT a.sequencial_produto, a.programado, a.produzido, fi.tipo, fi.codigo_material, fi.especie,
           fi.permite_alteracao, fi.codigo_unidade_medida, fi.id_ficha_tecnica_componente,
           a.fator * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1),
           a.caminho || f.id_ficha_tecnica
      FROM arvore a
      JOIN norda_pcp.ficha_tecnica f ON f.id_ficha_tecnica = a.id_ficha_tecnica_componente
      JOIN norda_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
     WHERE a.tipo = 'C' AND NOT f.id_ficha_tecnica = ANY (a.caminho)
  )
  SELECT a.codigo_material, a.sequencial_produto, min(a.especie)::varchar, max(coalesce(a.permite_alteracao, 0))::smallint,
         coalesce(min(a.codigo_unidade_medida), min(m.codigo_unidade_medida))::varchar,
         round(sum(a.programado * a.fator), 5),
         round(sum(CASE WHEN p_encerrando = 1 THEN a.produzido ELSE a.programado END * a.fator), 5)
    FROM arvore a
    JOIN norda_mat.material m ON m.codigo_material = a.codigo_material
   WHERE a.tipo = 'M' AND a.especie IN ('E', 'I')
   GROUP BY a.codigo_material, a.sequencial_produto
$$;

-- Lowest active ledger account of the company linked to the cost object;
-- 0 when there is none. (The material is part of the call as the host has
-- it; the stand-in does not look at it.)
CREATE FUNCTION pkg_tabela_pcp.conta_contabil_insumo(p_codigo_material numeric, p_codigo_objeto_custo numeric,
                                                     p_codigo_empresa numeric)
RETURNS bigint LANGUAGE sql STABLE AS $$
  SELECT coalesce(min(c.codigo_conta_contabil), 0)
    FROM norda_fis.conta_contabil c
    JOIN norda_fis.conta_contabil_objeto_custo co ON co.codigo_conta_contabil = c.codigo_conta_contabil
   WHERE co.codigo_objeto_custo = p_codigo_objeto_custo::bigint
     AND c.codigo_empresa = p_codigo_empresa::integer
     AND c.ativa = 1
$$;

-- Brings the sheet rows (ORIGEM 'A') of an order in line with its sheets:
-- those of one closure (p_id_encerramento) or, with null, those attached to
-- none. A row of the same material and product is updated (planned and
-- theoretical consumption; the user's discard and requisition flags, the
-- species and the real consumption stay), a new one is inserted with the
-- sheet's species and change permission and the line's warehouse, cost
-- object and ledger account (the line's consumption account, else
-- conta_contabil_insumo; none = empty), and a sheet row the sheets no longer
-- ask for is deleted. Rows entered by hand ('M') are never touched.
CREATE FUNCTION pkg_tabela_pcp.aplica_insumos_ficha_tecnica(p_id_tabela_pcp numeric, p_encerrando numeric,
                                                            p_id_encerramento numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t  norda_pcp.tabela_pcp%ROWTYPE;
  l  norda_pcp.linha_producao%ROWTYPE;
  v_enc bigint := p_id_encerramento::bigint;
BEGIN
  SELECT * INTO t FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp::bigint;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
  END IF;
  SELECT * INTO l FROM norda_pcp.linha_producao WHERE id_linha_producao = t.id_linha_producao;

  DELETE FROM norda_pcp.item_tabela_pcp_insumo i
   WHERE i.id_tabela_pcp = t.id_tabela_pcp AND i.origem = 'A'
     AND i.id_tabela_pcp_encerramento IS NOT DISTINCT FROM v_enc
     AND NOT EXISTS (SELECT 1 FROM pkg_tabela_pcp.insumos_ficha_tecnica(t.id_tabela_pcp, coalesce(p_encerrando, 0)) c
                      WHERE c.codigo_material = i.codigo_material
                        AND coalesce(c.sequencial_produto, 0) = coalesce(i.sequencial_produto, 0));

  UPDATE norda_pcp.item_tabela_pcp_insumo i
     SET consumo_previsto = c.consumo_previsto, consumo_teorico = c.consumo_teorico
    FROM pkg_tabela_pcp.insumos_ficha_tecnica(t.id_tabela_pcp, coalesce(p_encerrando, 0)) c
   WHERE i.id_tabela_pcp = t.id_tabela_pcp AND i.origem = 'A'
     AND i.id_tabela_pcp_encerramento IS NOT DISTINCT FROM v_enc
     AND c.codigo_material = i.codigo_material
     AND coalesce(c.sequencial_produto, 0) = coalesce(i.sequencial_produto, 0)
     AND (i.consumo_previsto IS DISTINCT FROM c.consumo_previsto
          OR i.consumo_teorico IS DISTINCT FROM c.consumo_teorico);

  INSERT INTO norda_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material,
    codigo_unidade_medida, descartar, requisicao, consumo_previsto, consumo_teorico, consumo_real,
    codigo_almoxarifado, codigo_conta_contabil, codigo_objeto_custo, origem, usuario, data_criacao, especie,
    permite_alteracao, sequencial_produto, id_tabela_pcp_encerramento)
  SELECT nextval('norda_pcp.sq_item_tabela_pcp_insumo'), t.id_tabela_pcp, c.codigo_material,
         c.codigo_unidade_medida, 0, 0, c.consumo_previsto, c.consumo_teorico, 0,
         l.codigo_almoxarifado_insumo,
         nullif(coalesce(l.codigo_conta_contabil_consumo,
                         pkg_tabela_pcp.conta_contabil_insumo(c.codigo_material, l.codigo_objeto_custo,
                                                              l.codigo_empresa)), 0),
         l.codigo_objeto_custo, 'A', session_user, localtimestamp(0), c.especie, c.permite_alteracao,
         c.sequencial_produto, v_enc
    FROM pkg_tabela_pcp.insumos_ficha_tecnica(t.id_tabela_pcp, coalesce(p_encerrando, 0)) c
   WHERE NOT EXISTS (SELECT 1 FROM norda_pcp.item_tabela_pcp_insumo i
                      WHERE i.id_tabela_pcp = t.id_tabela_pcp AND i.origem = 'A'
                        AND i.id_tabela_pcp_encerramento IS NOT DISTINCT FROM v_enc
                        AND i.codigo_material = c.codigo_material
                        AND coalesce(i.sequencial_produto, 0) = coalesce(c.sequencial_produto, 0))
   ORDER BY c.sequencial_produto, c.codigo_material;
END $$;

-- The order's inputs not attached to a closure, from its sheets.
CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_consumido(p_id_tabela_pcp numeric, p_encerrando numeric DEFAULT 0)
RETURNS void LANGUAGE sql AS $$
  SELECT pkg_tabela_pcp.aplica_insumos_ficha_tecnica(p_id_tabela_pcp, p_encerrando, NULL)
$$;

-- The same into the rows of one closure of the order.
CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(p_id_tabela_pcp numeric, p_encerrando numeric,
                                                              p_id_encerramento numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM norda_pcp.tabela_pcp_encerramento
                  WHERE id_tabela_pcp_encerramento = p_id_encerramento::bigint
                    AND id_tabela_pcp = p_id_tabela_pcp::bigint) THEN
    RAISE EXCEPTION 'Encerramento % não encontrado para a Ordem de Produção %.', p_id_encerramento, p_id_tabela_pcp;
  END IF;
  PERFORM pkg_tabela_pcp.aplica_insumos_ficha_tecnica(p_id_tabela_pcp, p_encerrando, p_id_encerramento);
END $$;
