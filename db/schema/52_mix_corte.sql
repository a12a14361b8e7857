-- Cut mixes: what one unit of a mix consists of, and the items and raw
-- material of an order derived from its mix rows.

-- Composition of a cut mix: per unit of the mix's programmed quantity,
-- `fator` of each product to produce (tipo 'P') and of each raw material
-- to consume (tipo 'M'). Mixes and their compositions are kept outside the
-- module; the module only reads them.
CREATE SEQUENCE norda_pcp.sq_mix_corte_item;
CREATE TABLE norda_pcp.mix_corte_item (
  id_mix_corte_item  bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_mix_corte_item'),
  id_mix_corte       bigint NOT NULL REFERENCES norda_pcp.mix_corte ON DELETE CASCADE,
  tipo               varchar(1) NOT NULL CHECK (tipo IN ('P','M')),
  sequencial_produto bigint NOT NULL REFERENCES norda_ven.produto,
  fator              numeric(15,6) NOT NULL CHECK (fator > 0),
  UNIQUE (id_mix_corte, tipo, sequencial_produto)
);

-- Items and raw material derived from a mix row point back at it. No
-- foreign key: the derivation below keeps them in line, and a mix row that
-- is deleted leaves its derived rows for the next derivation to remove
-- (or to refuse when they already have production).
ALTER TABLE norda_pcp.item_tabela_pcp ADD COLUMN id_item_tabela_pcp_mix bigint;
ALTER TABLE norda_pcp.ordem_producao ADD COLUMN id_item_tabela_pcp_mix bigint;
CREATE INDEX item_tabela_pcp_id_mix ON norda_pcp.item_tabela_pcp (id_item_tabela_pcp_mix)
  WHERE id_item_tabela_pcp_mix IS NOT NULL;
CREATE INDEX ordem_producao_id_mix ON norda_pcp.ordem_producao (id_item_tabela_pcp_mix)
  WHERE id_item_tabela_pcp_mix IS NOT NULL;
CREATE INDEX item_tabela_pcp_mix_ordem ON norda_pcp.item_tabela_pcp_mix (id_tabela_pcp);

-- Brings the items and raw material of an order into line with its mix rows.
-- For every mix row of the order and every line of its mix's composition
-- there is exactly one derived row, found by (mix row, product):
--   items (tipo 'P'): quantidade_produzir = round(quantity x factor, 3), the
--   mix row's lot parameter and slaughter date, the order's programming date
--   as production date, its company and shifts, situation 'A'; a new item
--   takes the product's label, language, date format, validity, label
--   registration, weight and piece limits and the company's SIF;
--   raw material (tipo 'M'): quantity = round(quantity x factor, 3), the mix
--   row's origin, lot parameter and slaughter date, sobra 0, situation 'P';
--   a new row takes the order's company and shifts.
-- A quantity below 0 counts as 0. Derived rows whose mix row or composition
-- line is gone are deleted, unless the item has production that was not
-- cancelled (NORDA_PCP.LOTE_ENTRADA) or the raw material has weighings
-- (NORDA_PEC.PESAGEM_DESOSSA): then the call fails with the product's code
-- and changes nothing. Cancelled boxes of a deleted item stay, without it.
-- Rows that no mix row derived (id_item_tabela_pcp_mix null) are never
-- touched. A row already in line is not written again, so a second call
-- changes nothing. The order row is locked first; an unknown order or one
-- already ended or closed is refused. Never commits.
CREATE FUNCTION pkg_tabela_pcp.atualizar_produtos_mix(p_id_tabela_pcp numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t norda_pcp.tabela_pcp%ROWTYPE;
  v_sif varchar(10);
  v_produto bigint;
  v_itens bigint[];
  v_materia bigint[];
BEGIN
  SELECT * INTO t FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp::bigint FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
  END IF;
  IF t.data_encerramento IS NOT NULL OR t.data_fechamento IS NOT NULL THEN
    RAISE EXCEPTION 'Operação não permitida! A Ordem de Produção >> % << já está encerrada.', t.id_tabela_pcp;
  END IF;
  SELECT e.sif INTO v_sif FROM norda_fis.empresa e WHERE e.codigo_empresa = t.codigo_empresa;

  -- What is no longer derived: the item or raw material row whose mix row
  -- or composition line is gone.
  SELECT coalesce(array_agg(i.id_item_tabela_pcp), '{}') INTO v_itens
    FROM norda_pcp.item_tabela_pcp i
   WHERE i.id_tabela_pcp = t.id_tabela_pcp AND i.id_item_tabela_pcp_mix IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM norda_pcp.item_tabela_pcp_mix x
                       JOIN norda_pcp.mix_corte_item c ON c.id_mix_corte = x.id_mix_corte AND c.tipo = 'P'
                      WHERE x.id_item_tabela_pcp_mix = i.id_item_tabela_pcp_mix
                        AND x.id_tabela_pcp = t.id_tabela_pcp
                        AND c.sequencial_produto = i.sequencial_produto);
  SELECT coalesce(array_agg(o.id_ordem_producao), '{}') INTO v_materia
    FROM norda_pcp.ordem_producao o
   WHERE o.id_tabela_pcp = t.id_tabela_pcp AND o.id_item_tabela_pcp_mix IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM norda_pcp.item_tabela_pcp_mix x
                       JOIN norda_pcp.mix_corte_item c ON c.id_mix_corte = x.id_mix_corte AND c.tipo = 'M'
                      WHERE x.id_item_tabela_pcp_mix = o.id_item_tabela_pcp_mix
                        AND x.id_tabela_pcp = t.id_tabela_pcp
                        AND c.sequencial_produto = o.sequencial_produto);

  -- Refused when it has production.
  SELECT p.codigo_produto INTO v_produto
    FROM norda_pcp.item_tabela_pcp i
    JOIN norda_ven.produto p ON p.sequencial_produto = i.sequencial_produto
   WHERE i.id_item_tabela_pcp = ANY (v_itens)
     AND EXISTS (SELECT 1 FROM norda_pcp.lote_entrada le
                  WHERE le.id_item_tabela_pcp = i.id_item_tabela_pcp AND coalesce(le.cancelado, 0) = 0)
   ORDER BY p.codigo_produto LIMIT 1;
  IF v_produto IS NULL THEN
    SELECT p.codigo_produto INTO v_produto
      FROM norda_pcp.ordem_producao o
      JOIN norda_ven.produto p ON p.sequencial_produto = o.sequencial_produto
     WHERE o.id_ordem_producao = ANY (v_materia)
       AND EXISTS (SELECT 1 FROM norda_pec.pesagem_desossa pd WHERE pd.id_ordem_producao = o.id_ordem_producao)
     ORDER BY p.codigo_produto LIMIT 1;
  END IF;
  IF v_produto IS NOT NULL THEN
    RAISE EXCEPTION 'Atenção! O produto % da O.P. % já possui produção e não pode ser retirado do Mix Corte.',
      v_produto, t.id_tabela_pcp;
  END IF;

  -- Cancelled boxes of an item that goes keep their order and product.
  UPDATE norda_pcp.lote_entrada SET id_item_tabela_pcp = NULL
   WHERE id_item_tabela_pcp = ANY (v_itens) AND cancelado = 1;
  DELETE FROM norda_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = ANY (v_itens);
  DELETE FROM norda_pcp.ordem_producao WHERE id_ordem_producao = ANY (v_materia);

  -- Items: change what differs, then add what is missing.
  UPDATE norda_pcp.item_tabela_pcp i
     SET quantidade_produzir = d.quantidade, id_parametro_lote = d.id_parametro_lote, data_abate = d.data_abate,
         data_producao = t.data_programacao, codigo_empresa = t.codigo_empresa,
         turno1 = t.turno1, turno2 = t.turno2, turno3 = t.turno3, turno4 = t.turno4, situacao = 'A'
    FROM (SELECT x.id_item_tabela_pcp_mix, c.sequencial_produto, x.id_parametro_lote, x.data_abate::timestamp AS data_abate,
                 round(greatest(coalesce(x.quantidade_programada, 0), 0) * c.fator, 3) AS quantidade
            FROM norda_pcp.item_tabela_pcp_mix x
            JOIN norda_pcp.mix_corte_item c ON c.id_mix_corte = x.id_mix_corte AND c.tipo = 'P'
           WHERE x.id_tabela_pcp = t.id_tabela_pcp) d
   WHERE i.id_tabela_pcp = t.id_tabela_pcp
     AND i.id_item_tabela_pcp_mix = d.id_item_tabela_pcp_mix AND i.sequencial_produto = d.sequencial_produto
     AND (i.quantidade_produzir, i.id_parametro_lote, i.data_abate, i.data_producao, i.codigo_empresa,
          i.turno1, i.turno2, i.turno3, i.turno4, i.situacao)
         IS DISTINCT FROM
         (d.quantidade, d.id_parametro_lote, d.data_abate, t.data_programacao, t.codigo_empresa,
          t.turno1, t.turno2, t.turno3, t.turno4, 'A'::varchar);
  INSERT INTO norda_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, id_parametro_lote,
         sequencial_produto, situacao, data_producao, quantidade_produzir, data_abate, id_item_tabela_pcp_mix,
         turno1, turno2, turno3, turno4, id_idioma, id_layout_exp, id_layout_etq_interna, id_layout_exp_secundario,
         id_layout_etq_interna_sec, id_layout_etiqueta_pallet, formato_data_etiqueta, dias_validade, sif,
         registro_rotulo, limite_minimo_peso, limite_maximo_peso, qtd_minima_pecas, qtd_maxima_pecas,
         fator_rastreabilidade_desossa)
  SELECT nextval('norda_pcp.sq_item_tabela_pcp'), t.id_tabela_pcp, t.codigo_empresa, x.id_parametro_lote,
         c.sequencial_produto, 'A', t.data_programacao,
         round(greatest(coalesce(x.quantidade_programada, 0), 0) * c.fator, 3), x.data_abate,
         x.id_item_tabela_pcp_mix, t.turno1, t.turno2, t.turno3, t.turno4, p.id_idioma_etiqueta,
         p.id_layout_test_padrao, p.id_layout_etq_interna, p.id_layout_test_secundario, p.id_layout_etq_interna_sec,
         p.id_layout_etq_pallet,
         CASE WHEN p.formato_padrao_data IN ('DD/MM/YYYY','DD/MM/YY','MM/DD/YYYY','MM/YYYY','YYYY/MM','YYYY/MM/DD')
              THEN p.formato_padrao_data END,
         p.dias_validade, v_sif, coalesce(rr.registro_rotulo, p.registro_rotulo), p.limite_peso_minimo,
         p.limite_peso_maximo, p.quantidade_minima_pecas, p.quantidade_maxima_pecas, p.fator_rastreabilidade_desossa
    FROM norda_pcp.item_tabela_pcp_mix x
    JOIN norda_pcp.mix_corte_item c ON c.id_mix_corte = x.id_mix_corte AND c.tipo = 'P'
    JOIN norda_ven.produto p ON p.sequencial_produto = c.sequencial_produto
    LEFT JOIN norda_ven.produto_registro_rotulo rr
      ON rr.sequencial_produto = p.sequencial_produto AND rr.codigo_empresa = t.codigo_empresa
   WHERE x.id_tabela_pcp = t.id_tabela_pcp
     AND NOT EXISTS (SELECT 1 FROM norda_pcp.item_tabela_pcp i
                      WHERE i.id_tabela_pcp = t.id_tabela_pcp
                        AND i.id_item_tabela_pcp_mix = x.id_item_tabela_pcp_mix
                        AND i.sequencial_produto = c.sequencial_produto)
   ORDER BY x.id_mix_corte, c.id_mix_corte_item;

  -- Raw material, the same way.
  UPDATE norda_pcp.ordem_producao o
     SET quantidade = d.quantidade, id_procedencia = d.id_procedencia, id_parametro_lote = d.id_parametro_lote,
         data_abate = d.data_abate, sobra = 0, situacao = 'P'
    FROM (SELECT x.id_item_tabela_pcp_mix, c.sequencial_produto, x.id_procedencia, x.id_parametro_lote,
                 x.data_abate::timestamp AS data_abate,
                 round(greatest(coalesce(x.quantidade_programada, 0), 0) * c.fator, 3) AS quantidade
            FROM norda_pcp.item_tabela_pcp_mix x
            JOIN norda_pcp.mix_corte_item c ON c.id_mix_corte = x.id_mix_corte AND c.tipo = 'M'
           WHERE x.id_tabela_pcp = t.id_tabela_pcp) d
   WHERE o.id_tabela_pcp = t.id_tabela_pcp
     AND o.id_item_tabela_pcp_mix = d.id_item_tabela_pcp_mix AND o.sequencial_produto = d.sequencial_produto
     AND (o.quantidade, o.id_procedencia, o.id_parametro_lote, o.data_abate, o.sobra, o.situacao)
         IS DISTINCT FROM
         (d.quantidade, d.id_procedencia, d.id_parametro_lote, d.data_abate, 0::smallint, 'P'::varchar);
  INSERT INTO norda_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia, quantidade,
         situacao, data_abate, sequencial_produto, sobra, id_parametro_lote, id_item_tabela_pcp_mix,
         turno1, turno2, turno3, turno4)
  SELECT nextval('norda_pcp.sq_ordem_producao'), t.id_tabela_pcp, t.codigo_empresa, x.id_procedencia,
         round(greatest(coalesce(x.quantidade_programada, 0), 0) * c.fator, 3), 'P', x.data_abate,
         c.sequencial_produto, 0, x.id_parametro_lote, x.id_item_tabela_pcp_mix,
         t.turno1, t.turno2, t.turno3, t.turno4
    FROM norda_pcp.item_tabela_pcp_mix x
    JOIN norda_pcp.mix_corte_item c ON c.id_mix_corte = x.id_mix_corte AND c.tipo = 'M'
   WHERE x.id_tabela_pcp = t.id_tabela_pcp
     AND NOT EXISTS (SELECT 1 FROM norda_pcp.ordem_producao o
                      WHERE o.id_tabela_pcp = t.id_tabela_pcp
                        AND o.id_item_tabela_pcp_mix = x.id_item_tabela_pcp_mix
                        AND o.sequencial_produto = c.sequencial_produto)
   ORDER BY x.id_mix_corte, c.id_mix_corte_item;
END $$;
