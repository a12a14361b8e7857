-- Copying production orders. Never commits: the caller runs the call in
-- its own transaction, so a failure on any source copies nothing.
--
-- pkg_tabela_pcp.copiar_ordem_producao(source, production date, slaughter
-- date, programming date, target line, label date, copy raw material flag,
-- number of copies):
--   Sources: the given order, or, when it is 0 (or null), every order number
--   in the session's scratch list key 11 (norda.clausula_in). An order that
--   does not exist raises; so does an unknown line or a number of copies
--   below 1.
--   Each source gives p_quantidade new orders on the target line, numbered
--   from sq_tabela_pcp. A copy keeps the header (description, operation and
--   its justification, family, quantity, sales order, shifts, automatic
--   finish, lot on labels, third party, joint production); its company and
--   origin come from the target line ('P' for deboning lines, else the
--   line's process letter), its programming date is the given one and its
--   priority the next of the line. It starts in situation 'A', not
--   released, with no ending, closing, consumption end, mother, history,
--   stop/start flags or reception.
--   Items are copied except products present in more than one item of the
--   source and, for a source of origin 'P', products that do not fit it:
--   material type other than 'P', or, with config_norda.utiliza_rendimento
--   = 1, a product without a group, of a group of another family (unless it
--   belongs to several families), of a sales line whose origin is not one
--   of P, M, E, I, T, or missing from the source's sales order. The given
--   production, slaughter and label dates replace the items' when not null;
--   produced figures, the customer order and the raw material process link
--   are cleared.
--   Raw material (not leftovers) is copied when p_copiar_materia_prima = 1,
--   without its slaughter lots and reception links; the given production
--   and slaughter dates replace its dates when not null.
--   Inputs are copied (not those of products left out) with theoretical and
--   real consumption reset, no requisition and no closure.
CREATE FUNCTION pkg_tabela_pcp.copiar_ordem_producao(
  p_id_ordem_producao numeric, p_data_producao timestamp, p_data_abate timestamp,
  p_data_programacao timestamp, p_id_linha_producao numeric, p_data_etiqueta timestamp,
  p_copiar_materia_prima numeric, p_quantidade numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  l norda_pcp.linha_producao%ROWTYPE;
  t norda_pcp.tabela_pcp%ROWTYPE;
  i norda_pcp.item_tabela_pcp%ROWTYPE;
  r norda_pcp.ordem_producao%ROWTYPE;
  x norda_pcp.item_tabela_pcp_insumo%ROWTYPE;
  v_fontes bigint[];
  v_fonte bigint;
  v_fora bigint[];
  v_rendimento boolean;
  v_nova bigint;
  v_copia integer;
BEGIN
  IF coalesce(p_quantidade, 0) < 1 THEN
    RAISE EXCEPTION 'Quantidade de cópias inválida: %', p_quantidade;
  END IF;
  SELECT * INTO l FROM norda_pcp.linha_producao WHERE id_linha_producao = p_id_linha_producao::bigint;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Linha de produção % não encontrada.', p_id_linha_producao;
  END IF;
  IF coalesce(p_id_ordem_producao, 0) = 0 THEN
    SELECT array_agg(DISTINCT c.numero::bigint ORDER BY c.numero::bigint) INTO v_fontes
      FROM norda.clausula_in c WHERE c.chave = 11 AND c.numero IS NOT NULL;
  ELSE
    v_fontes := ARRAY[p_id_ordem_producao::bigint];
  END IF;
  v_rendimento := coalesce((SELECT utiliza_rendimento FROM norda.config_norda LIMIT 1), 0) = 1;

  FOREACH v_fonte IN ARRAY coalesce(v_fontes, '{}'::bigint[]) LOOP
    SELECT * INTO t FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = v_fonte;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'Ordem de Produção % não encontrada.', v_fonte;
    END IF;

    -- Products left out of the copies.
    SELECT array_agg(DISTINCT f.sequencial_produto) INTO v_fora FROM (
      SELECT it.sequencial_produto
        FROM norda_pcp.item_tabela_pcp it
       WHERE it.id_tabela_pcp = v_fonte
       GROUP BY it.sequencial_produto HAVING count(*) > 1
      UNION ALL
      SELECT it.sequencial_produto
        FROM norda_pcp.item_tabela_pcp it
        LEFT JOIN norda_ven.produto p ON p.sequencial_produto = it.sequencial_produto
        LEFT JOIN norda_mat.material m ON m.codigo_material = p.codigo_material
        LEFT JOIN norda_pcp.grupo g ON g.id_grupo = p.id_grupo
        LEFT JOIN norda_ven.linha vl ON vl.sequencial_linha = p.sequencial_linha
       WHERE it.id_tabela_pcp = v_fonte AND t.origem = 'P'
         AND NOT coalesce(m.tipo_material = 'P'
               AND (NOT v_rendimento
                    OR (g.id_grupo IS NOT NULL
                        AND (g.id_familia = t.id_familia OR coalesce(p.pertence_varias_familias, 0) = 1)
                        AND vl.origem IN ('P', 'M', 'E', 'I', 'T')
                        AND (t.id_ordem_venda IS NULL
                             OR EXISTS (SELECT 1 FROM norda_ven.ordem_venda_item ov
                                         WHERE ov.id_ordem_venda = t.id_ordem_venda
                                           AND ov.sequencial_produto = it.sequencial_produto)))), false)
    ) f;
    v_fora := coalesce(v_fora, '{}'::bigint[]);

    FOR v_copia IN 1 .. p_quantidade::integer LOOP
      v_nova := nextval('norda_pcp.sq_tabela_pcp');
      INSERT INTO norda_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao,
        operacao, justificativa_reprocesso, data_abertura, finaliza_ordem_automatico, data_programacao, id_familia,
        quantidade, id_linha_producao, id_ordem_venda, lote_abate_etiqueta, turno1, turno2, turno3, turno4,
        ativa_entrada, ativa_saida, id_entidade_terceira, liberado, producao_conjunta)
      SELECT v_nova, l.codigo_empresa, 'A',
             coalesce((SELECT max(o.prioridade) FROM norda_pcp.tabela_pcp o
                        WHERE o.id_linha_producao = l.id_linha_producao), 0) + 1,
             CASE l.tipo_processo WHEN 'D' THEN 'P' ELSE l.tipo_processo END,
             t.descricao, t.operacao, t.justificativa_reprocesso, localtimestamp(0), t.finaliza_ordem_automatico,
             p_data_programacao, t.id_familia, t.quantidade, l.id_linha_producao, t.id_ordem_venda,
             t.lote_abate_etiqueta, t.turno1, t.turno2, t.turno3, t.turno4, 0, 0, t.id_entidade_terceira, 0,
             t.producao_conjunta;

      FOR i IN SELECT * FROM norda_pcp.item_tabela_pcp it
                WHERE it.id_tabela_pcp = v_fonte
                  AND NOT EXISTS (SELECT 1 FROM unnest(v_fora) z(p)
                                   WHERE z.p IS NOT DISTINCT FROM it.sequencial_produto)
                ORDER BY it.id_item_tabela_pcp LOOP
        i.id_item_tabela_pcp := nextval('norda_pcp.sq_item_tabela_pcp');
        i.id_tabela_pcp := v_nova;
        i.codigo_empresa := l.codigo_empresa;
        i.situacao := 'A';
        i.data_producao := coalesce(p_data_producao, i.data_producao);
        i.data_abate := coalesce(p_data_abate, i.data_abate);
        i.data_etiqueta := coalesce(p_data_etiqueta, i.data_etiqueta);
        i.quantidade_produzida := NULL;
        i.pecas_produzidas := NULL;
        i.sequencial_pedido := NULL;
        i.id_ordem_producao_processo := NULL;
        INSERT INTO norda_pcp.item_tabela_pcp VALUES (i.*);
      END LOOP;

      IF coalesce(p_copiar_materia_prima, 0) = 1 THEN
        FOR r IN SELECT * FROM norda_pcp.ordem_producao o
                  WHERE o.id_tabela_pcp = v_fonte AND coalesce(o.sobra, 0) = 0
                  ORDER BY o.id_ordem_producao LOOP
          r.id_ordem_producao := nextval('norda_pcp.sq_ordem_producao');
          r.id_tabela_pcp := v_nova;
          r.codigo_empresa := l.codigo_empresa;
          r.situacao := 'P';
          r.usuario := session_user;
          r.data := coalesce(p_data_producao, r.data);
          r.data_abate := coalesce(p_data_abate, r.data_abate);
          r.id_lote_abate := NULL;
          r.id_linha_producao_abate := NULL;
          r.id_recepcao_produto := NULL;
          r.numero_certificado := NULL;
          r.id_recepcao_item_rastreado := NULL;
          INSERT INTO norda_pcp.ordem_producao VALUES (r.*);
        END LOOP;
      END IF;

      FOR x IN SELECT * FROM norda_pcp.item_tabela_pcp_insumo s
                WHERE s.id_tabela_pcp = v_fonte
                  AND (s.sequencial_produto IS NULL OR s.sequencial_produto <> ALL (array_remove(v_fora, NULL)))
                ORDER BY s.id_item_tabela_pcp_insumo LOOP
        x.id_item_tabela_pcp_insumo := nextval('norda_pcp.sq_item_tabela_pcp_insumo');
        x.id_tabela_pcp := v_nova;
        x.consumo_teorico := 0;
        x.consumo_real := 0;
        x.requisicao := 0;
        x.id_tabela_pcp_encerramento := NULL;
        x.usuario := session_user;
        x.data_criacao := localtimestamp(0);
        INSERT INTO norda_pcp.item_tabela_pcp_insumo VALUES (x.*);
      END LOOP;
    END LOOP;
  END LOOP;
END $$;
