-- Planned against actual yield of deboning, offal and hanging-carcass
-- orders: the tolerance of each production line, and the indexes the yield
-- figures of the list and of the yield listing read through.

-- Variance of the actual yield from the expected one (in percentage points,
-- either way) that a line accepts when an order is ended. Empty: the line
-- has no tolerance and ending asks nothing about the yield.
ALTER TABLE norda_pcp.linha_producao
  ADD COLUMN tolerancia_rendimento numeric(7,3) CHECK (tolerancia_rendimento >= 0);

-- Produced lots of an order that count as output (not cancelled, not
-- leftovers): the yield sums them per order and per item.
CREATE INDEX lote_entrada_rendimento ON norda_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp)
  INCLUDE (peso) WHERE cancelado = 0 AND especie_movimento = 'PRD' AND coalesce(sobra, 0) = 0;
