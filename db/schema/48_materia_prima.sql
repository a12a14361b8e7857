-- Raw material of an order generated from the technical sheets of its
-- items, and one link per raw material row and slaughter lot, terminal or
-- permitted origin. The routine never commits; keys arrive as numeric and
-- are compared as bigint.

ALTER TABLE norda_pcp.ordem_producao_lote
  ADD CONSTRAINT ordem_producao_lote_unico UNIQUE (id_ordem_producao, id_lote_abate);
ALTER TABLE norda_pcp.ordem_producao_terminal
  ADD CONSTRAINT ordem_producao_terminal_unico UNIQUE (id_ordem_producao, id_parametro_balanca);
ALTER TABLE norda_pcp.ordem_producao_procedencia
  ADD CONSTRAINT ordem_producao_procedencia_unico UNIQUE (id_ordem_producao, id_destino_abate);

-- Each item's sheet is the sales-order item's (the item's sales order and
-- product), else the product's. Sheet items of type and species 'M' (raw
-- material) count at any depth: a component item brings in the items of its
-- sheet multiplied by the component's quantity, and a sheet already on the
-- path is skipped (a cycle ends). Each gives quantity to produce x item
-- quantity / sheet factor (an empty or zero factor counts as 1), summed per
-- product of the material (the lowest product code when the material has
-- several). The order's raw material row of that product (not a leftover)
-- takes the quantity; without one a row is inserted ('P', the header's
-- programming date, company and reception, the session user). Nothing is
-- deleted. Returns the number of products written.
CREATE FUNCTION pkg_tabela_pcp.calc_ficha_tecnica_mat_prima(p_id_tabela_pcp numeric)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
  r record;
  n integer := 0;
  v_id bigint;
BEGIN
  FOR r IN
    WITH RECURSIVE itens AS (
      SELECT coalesce(i.quantidade_produzir, 0) AS programado,
             coalesce(ov.id_ficha_tecnica, p.id_ficha_tecnica) AS id_ficha_tecnica
        FROM norda_pcp.item_tabela_pcp i
        JOIN norda_ven.produto p ON p.sequencial_produto = i.sequencial_produto
        LEFT JOIN LATERAL (SELECT v.id_ficha_tecnica FROM norda_ven.ordem_venda_item v
                            WHERE v.id_ordem_venda = i.id_ordem_venda AND v.sequencial_produto = i.sequencial_produto
                              AND v.id_ficha_tecnica IS NOT NULL
                            ORDER BY v.id_ordem_venda_item LIMIT 1) ov ON true
       WHERE i.id_tabela_pcp = p_id_tabela_pcp::bigint
    ), arvore AS (
      SELECT it.programado, fi.tipo, fi.codigo_material, fi.especie, fi.id_ficha_tecnica_componente,
             coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1) AS fator,
             ARRAY[f.id_ficha_tecnica] AS caminho
        FROM itens it
        JOIN norda_pcp.ficha_tecnica f ON f.id_ficha_tecnica = it.id_ficha_tecnica
        JOIN norda_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
      UNION ALL
      SELECT a.programado, fi.tipo, fi.codigo_material, fi.especie, fi.id_ficha_tecnica_componente,
             a.fator * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1),
             a.caminho || f.id_ficha_tecnica
        FROM arvore a
        JOIN norda_pcp.ficha_tecnica f ON f.id_ficha_tecnica = a.id_ficha_tecnica_componente
        JOIN norda_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
       WHERE a.tipo = 'C' AND NOT f.id_ficha_tecnica = ANY (a.caminho)
    ), materiais AS (
      SELECT a.codigo_material, sum(a.programado * a.fator) AS quantidade
        FROM arvore a
       WHERE a.tipo = 'M' AND a.especie = 'M' AND a.codigo_material IS NOT NULL
       GROUP BY a.codigo_material
    )
    SELECT pr.sequencial_produto, pr.codigo_unidade_medida, round(m.quantidade, 3) AS quantidade
      FROM materiais m
      JOIN LATERAL (SELECT p.sequencial_produto, p.codigo_unidade_medida FROM norda_ven.produto p
                     WHERE p.codigo_material = m.codigo_material
                     ORDER BY p.codigo_produto LIMIT 1) pr ON true
  LOOP
    SELECT o.id_ordem_producao INTO v_id
      FROM norda_pcp.ordem_producao o
     WHERE o.id_tabela_pcp = p_id_tabela_pcp::bigint AND o.sequencial_produto = r.sequencial_produto
       AND coalesce(o.sobra, 0) = 0
     ORDER BY o.id_ordem_producao LIMIT 1;
    IF FOUND THEN
      UPDATE norda_pcp.ordem_producao SET quantidade = r.quantidade WHERE id_ordem_producao = v_id;
    ELSE
      INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, quantidade, data,
        situacao, usuario, id_recepcao_produto, sequencial_produto, sobra, ignora_pesagem_conferencia,
        ignora_leitura_etiqueta, codigo_unidade_medida)
      SELECT nextval('norda_pcp.sq_ordem_producao'), t.id_tabela_pcp, t.codigo_empresa, r.quantidade,
             t.data_programacao, 'P', trim(session_user), t.id_recepcao_produto, r.sequencial_produto, 0, 0, 0,
             r.codigo_unidade_medida
        FROM norda_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp::bigint;
    END IF;
    n := n + 1;
  END LOOP;
  RETURN n;
END $$;
