-- Stock movements written by the weighings (outgoing movements of the
-- composition children of a weighed product, among others), and the indexes
-- the production order and reclassification documents read by.

CREATE SEQUENCE norda_mat.sq_movimento_estoque;
CREATE TABLE norda_mat.movimento_estoque (
  id_movimento_estoque     bigint PRIMARY KEY DEFAULT nextval('norda_mat.sq_movimento_estoque'),
  codigo_empresa           integer NOT NULL REFERENCES norda_fis.empresa,
  codigo_tipo_movimentacao bigint NOT NULL REFERENCES norda_mat.tipo_movimentacao,
  codigo_material          bigint NOT NULL REFERENCES norda_mat.material,
  codigo_almoxarifado      bigint REFERENCES norda_mat.almoxarifado,
  quantidade               numeric(18,5),
  peso                     numeric(15,3),
  data                     timestamp(0) NOT NULL,
  id_pesagem_desossa       bigint REFERENCES norda_pec.pesagem_desossa ON DELETE CASCADE
);
CREATE INDEX movimento_estoque_pesagem ON norda_mat.movimento_estoque (id_pesagem_desossa)
  WHERE id_pesagem_desossa IS NOT NULL;
CREATE INDEX movimento_estoque_material_data ON norda_mat.movimento_estoque (codigo_material, data);

-- Weighings of leftover lots, quartering and carcasses of an order,
-- requisitions, shipments for outside processing, traced inputs, pens and
-- receptions of a slaughter: the documents reach each from the order.
CREATE INDEX pesagem_desossa_lote_entrada ON norda_pec.pesagem_desossa (id_lote_entrada)
  WHERE id_lote_entrada IS NOT NULL;
CREATE INDEX quarteio_ordem ON norda_pcp.quarteio (id_tabela_pcp);
CREATE INDEX quarteio_lote_entrada ON norda_pcp.quarteio (id_lote_entrada) WHERE id_lote_entrada IS NOT NULL;
CREATE INDEX carcaca_pesagem_quarteio ON norda_pec.carcaca_pesagem (id_quarteio);
CREATE INDEX requisicao_ordem ON norda_mat.requisicao (id_tabela_pcp);
CREATE INDEX item_requisicao_requisicao ON norda_mat.item_requisicao (id_requisicao);
CREATE INDEX tabela_pcp_rem_beneficiamento_ordem ON norda_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp);
CREATE INDEX item_nota_saida ON norda_nfe.item_nota (sequencial_nota_saida);
-- (the traced entries are indexed by input in 44_consumo_insumos.sql)
CREATE INDEX lote_abate_curral_lote ON norda_pec.lote_abate_curral (id_lote_abate);
CREATE INDEX lote_abate_empresa_data ON norda_pec.lote_abate (codigo_empresa, data_abate);
CREATE INDEX recebimento_gado_compra ON norda_pec.recebimento_gado (id_ordem_compra_gado);
CREATE INDEX item_recebimento_gado_recebimento ON norda_pec.item_recebimento_gado (id_recebimento_gado);
CREATE INDEX composicao_pai ON norda_ven.composicao (codigo_material_pai);
CREATE INDEX grupo_familia ON norda_pcp.grupo (id_familia);
CREATE INDEX integracao_log_abertos ON norda_mat.integracao_log (id_integracao_log) WHERE resolve_integracao = 1;
