-- History of an order: the reason a user gave for a change (asked by the
-- ending when the variance of a line's yield is beyond its tolerance, for
-- instance) is kept with the change's rows; null when none was asked.
ALTER TABLE norda_pcp.historico_alteracao_pcp ADD COLUMN motivo varchar(4000);
