-- Trace of orders and lots: the indexes the trace walks by (slaughter lots,
-- boxes, traceability codes, traced receptions, the raw material rows an item
-- is consumed by and the boxes booked on customer orders).

-- slaughter lots typed in the search box, and the orders that used them
CREATE INDEX lote_abate_empresa_numero ON norda_pec.lote_abate (codigo_empresa, numero_lote);
CREATE INDEX ordem_producao_lote_abate ON norda_pcp.ordem_producao (id_lote_abate) WHERE id_lote_abate IS NOT NULL;
CREATE INDEX ordem_producao_lote_lote_abate ON norda_pcp.ordem_producao_lote (id_lote_abate);
CREATE INDEX lote_entrada_lote_abate_lote ON norda_pcp.lote_entrada_lote_abate (id_lote_abate);
-- product lots (traceability codes of the items and traced receptions) and labels
CREATE INDEX item_tabela_pcp_rastreabilidade ON norda_pcp.item_tabela_pcp (rastreabilidade)
  WHERE rastreabilidade IS NOT NULL;
CREATE INDEX pesagem_desossa_etiqueta ON norda_pec.pesagem_desossa (etiqueta_rastreabilidade)
  WHERE etiqueta_rastreabilidade IS NOT NULL;
CREATE INDEX recepcao_item_rastreado_lote ON norda_pcp.recepcao_item_rastreado (lote) WHERE lote IS NOT NULL;
CREATE INDEX ordem_producao_item_rastreado ON norda_pcp.ordem_producao (id_recepcao_item_rastreado)
  WHERE id_recepcao_item_rastreado IS NOT NULL;
CREATE INDEX lote_entrada_rastreio_origem ON norda_pcp.lote_entrada (id_rastreio_origem)
  WHERE id_rastreio_origem IS NOT NULL;
-- consumption by other orders and the customer orders a box went to
CREATE INDEX item_tabela_pcp_op_processo ON norda_pcp.item_tabela_pcp (id_ordem_producao_processo)
  WHERE id_ordem_producao_processo IS NOT NULL;
CREATE INDEX item_pedido_lote_lote ON norda_ven.item_pedido_lote (id_lote_entrada);
