-- Release of orders and production for customer orders: the server
-- routines the release and the customer-order tab call. Neither commits:
-- the client runs each call inside its own transaction.

-- pkg_tabela_pcp.atualizar_certificado_recepcao(order):
--   The raw material rows of the order that name a product reception and
--   have no sanitary certificate take the reception's certificate
--   (recepcao_produto.certificado_sanitario). Rows that already have one,
--   rows without a reception and receptions without a certificate are left
--   alone. An order without such rows changes nothing.
CREATE FUNCTION pkg_tabela_pcp.atualizar_certificado_recepcao(p_id_tabela_pcp numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE norda_pcp.ordem_producao o
     SET numero_certificado = r.certificado_sanitario
    FROM norda_ven.recepcao_produto r
   WHERE o.id_tabela_pcp = p_id_tabela_pcp::bigint
     AND r.id_recepcao_produto = o.id_recepcao_produto
     AND nullif(trim(o.numero_certificado), '') IS NULL
     AND nullif(trim(r.certificado_sanitario), '') IS NOT NULL;
END;
$$;

-- pkg_tabela_pcp.gera_item_encomenda(order, customer-order item as text):
--   Adds one item to the order for the customer-order item
--   (norda_ven.item_pedido): its product and customer order; the quantity
--   still to programme (ordered minus the quantity_produzir of every item
--   of any order already made for that customer order and product); its
--   unit ('U' units, else 'P' weight). The lot parameter, language, label
--   layouts and label printing settings come from the order's first item;
--   without items, from the product's own label settings. Weight limits,
--   pieces, shelf life and storage come from the product; the item starts
--   active ('A'), with the order's shifts, priority one above the highest
--   of the order's items of that product.
--   Raises when the order or the customer-order item does not exist, when
--   the text is not a number, and when nothing is left to programme.
CREATE FUNCTION pkg_tabela_pcp.gera_item_encomenda(p_id_tabela_pcp_origem numeric,
                                                  p_sequencial_item_pedido varchar)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t  norda_pcp.tabela_pcp%ROWTYPE;
  ip norda_ven.item_pedido%ROWTYPE;
  p  norda_ven.produto%ROWTYPE;
  f  norda_pcp.item_tabela_pcp%ROWTYPE;
  v_item bigint;
  v_programado numeric;
  v_saldo numeric;
  v_prioridade integer;
BEGIN
  IF trim(coalesce(p_sequencial_item_pedido, '')) !~ '^[0-9]+$' THEN
    RAISE EXCEPTION 'Item de pedido inválido: %', p_sequencial_item_pedido;
  END IF;
  v_item := trim(p_sequencial_item_pedido)::bigint;
  SELECT * INTO t FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp_origem::bigint FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de produção % não encontrada.', p_id_tabela_pcp_origem;
  END IF;
  SELECT * INTO ip FROM norda_ven.item_pedido WHERE sequencial_item_pedido = v_item;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item de pedido % não encontrado.', v_item;
  END IF;
  SELECT * INTO p FROM norda_ven.produto WHERE sequencial_produto = ip.sequencial_produto;

  SELECT coalesce(sum(i.quantidade_produzir), 0) INTO v_programado
    FROM norda_pcp.item_tabela_pcp i
   WHERE i.sequencial_pedido = ip.sequencial_pedido
     AND i.sequencial_produto = ip.sequencial_produto;
  v_saldo := ip.quantidade - v_programado;
  IF v_saldo <= 0 THEN
    RAISE EXCEPTION 'Item % do pedido % já está totalmente programado.', v_item, ip.sequencial_pedido;
  END IF;

  SELECT * INTO f FROM norda_pcp.item_tabela_pcp
   WHERE id_tabela_pcp = t.id_tabela_pcp ORDER BY id_item_tabela_pcp LIMIT 1;
  SELECT coalesce(max(prioridade_producao), 0) + 1 INTO v_prioridade
    FROM norda_pcp.item_tabela_pcp
   WHERE id_tabela_pcp = t.id_tabela_pcp AND sequencial_produto = ip.sequencial_produto;

  INSERT INTO norda_pcp.item_tabela_pcp (
    id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, sequencial_pedido,
    situacao, quantidade_produzir, tipo_unidade_medida,
    id_parametro_lote, id_idioma, id_layout_exp, id_layout_exp_secundario, id_layout_etq_interna,
    id_layout_etq_interna_sec, id_layout_etiqueta_pallet, formato_data_etiqueta,
    imprime_validade, imprime_data_producao, imprime_rastreabilidade, imprime_etiqueta_pallet, sif,
    limite_minimo_peso, limite_maximo_peso, qtd_minima_pecas, qtd_maxima_pecas, dias_validade,
    fator_rastreabilidade_desossa, registro_rotulo, enderecar_automaticamente, id_endereco_almoxarifado,
    percentual_variacao_embalagem, tolerancia, percentual_desossa, pallet_distinto,
    imprimir_data_abate_reprocesso, gera_consumo_auto_op_destino, unidade_produzida_pallet,
    prioridade_producao, data_producao, turno1, turno2, turno3, turno4)
  VALUES (
    nextval('norda_pcp.sq_item_tabela_pcp'), t.id_tabela_pcp, t.codigo_empresa, ip.sequencial_produto,
    ip.sequencial_pedido, 'A', v_saldo, CASE WHEN ip.tipo_unidade = 'U' THEN 'U' ELSE 'P' END,
    f.id_parametro_lote, coalesce(f.id_idioma, p.id_idioma_etiqueta),
    coalesce(f.id_layout_exp, p.id_layout_test_padrao),
    CASE WHEN f.id_item_tabela_pcp IS NULL THEN p.id_layout_test_secundario ELSE f.id_layout_exp_secundario END,
    coalesce(f.id_layout_etq_interna, p.id_layout_etq_interna),
    CASE WHEN f.id_item_tabela_pcp IS NULL THEN p.id_layout_etq_interna_sec ELSE f.id_layout_etq_interna_sec END,
    coalesce(f.id_layout_etiqueta_pallet, p.id_layout_etq_pallet),
    coalesce(f.formato_data_etiqueta, 'DD/MM/YYYY'),
    coalesce(f.imprime_validade, 1), coalesce(f.imprime_data_producao, 1), coalesce(f.imprime_rastreabilidade, 1),
    coalesce(f.imprime_etiqueta_pallet, 0), f.sif,
    coalesce(p.limite_peso_minimo, 0), coalesce(p.limite_peso_maximo, 0),
    coalesce(p.quantidade_minima_pecas, 1), coalesce(p.quantidade_maxima_pecas, 1), p.dias_validade,
    p.fator_rastreabilidade_desossa, p.registro_rotulo, coalesce(p.enderecar_automaticamente, 0),
    p.id_endereco_almoxarifado, 0, 0, 0, 0, 0, 0, 'C',
    v_prioridade, f.data_producao,
    coalesce(t.turno1, 0), coalesce(t.turno2, 0), coalesce(t.turno3, 0), coalesce(t.turno4, 0));
END;
$$;
