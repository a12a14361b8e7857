-- External processing: the texts the order form shows for the fiscal notes
-- it links to an order (emission form, situation of an outgoing and of an
-- incoming note). Pure functions of their argument; none writes.

-- Emission form of a fiscal document (its forma_emissao): "1" normal
-- emission, "2" to "9" the contingency forms, anything else (null included)
-- "Não informada".
CREATE FUNCTION norda_nfe.descricao_forma_emissao(p_forma_emissao varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE trim(p_forma_emissao)
           WHEN '1' THEN 'Normal'
           WHEN '2' THEN 'Contingência FS-IA'
           WHEN '3' THEN 'Contingência SCAN'
           WHEN '4' THEN 'Contingência EPEC'
           WHEN '5' THEN 'Contingência FS-DA'
           WHEN '6' THEN 'Contingência SVC-AN'
           WHEN '7' THEN 'Contingência SVC-RS'
           WHEN '8' THEN 'Contingência SVC-SP'
           WHEN '9' THEN 'Contingência off-line da NFC-e'
           ELSE 'Não informada'
         END
$$;

-- Situation of an outgoing note (norda_mat.nota_saida.situacao).
CREATE FUNCTION norda_pcp.descricao_situacao_nota_saida(p_situacao varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'G' THEN 'Gerada'
           WHEN 'I' THEN 'Autorizada'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'R' THEN 'Denegada'
           ELSE 'Divergente'
         END
$$;

-- Situation of an incoming note (norda_mat.nota_entrada.situacao).
CREATE FUNCTION norda_pcp.descricao_situacao_nota_entrada(p_situacao varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'A' THEN 'Aberta'
           WHEN 'C' THEN 'Cancelada'
           WHEN 'R' THEN 'Denegada'
           WHEN 'D' THEN 'Divergente'
           WHEN 'V' THEN 'Advertencia'
           ELSE 'Fechada'
         END
$$;

-- Return links are looked up by note (is it linked yet?) and by order, item
-- lines by their incoming note (the remittance side has its indexes).
CREATE INDEX tabela_pcp_ret_benef_nota ON norda_pcp.tabela_pcp_ret_beneficiamento (sequencial_nota_entrada);
CREATE INDEX tabela_pcp_ret_benef_ordem ON norda_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp);
CREATE INDEX item_nota_nota_entrada ON norda_nfe.item_nota (sequencial_nota_entrada);
