-- Demo plant: capacity of the deboning and offal lines, so the planner shows
-- day loads, and one earlier print of the deboning line's week plan.
--   * deboning (line 1): 200 heads Monday to Friday, 100 on Saturday, none
--     on Sunday; a half day three days from today (40 heads: a drop of a
--     larger order there asks first), yesterday's reduced shift (45 heads,
--     already above it) and a stopped day ten days ago (0);
--   * offal (line 2): 600 kg every working day, 300 kg on Saturday.
INSERT INTO norda_pcp.capacidade_linha (codigo_empresa, id_linha_producao, dia_semana, capacidade, unidade)
SELECT 1, 1, d, CASE WHEN d = 6 THEN 100 ELSE 200 END, 'cab' FROM generate_series(1, 6) d;
INSERT INTO norda_pcp.capacidade_linha (codigo_empresa, id_linha_producao, data, capacidade, unidade) VALUES
 (1, 1, current_date + 3, 40, 'cab'),
 (1, 1, current_date - 1, 45, 'cab'),
 (1, 1, current_date - 10, 0, 'cab');
INSERT INTO norda_pcp.capacidade_linha (codigo_empresa, id_linha_producao, dia_semana, capacidade, unidade)
SELECT 1, 2, d, CASE WHEN d = 6 THEN 300 ELSE 600 END, 'kg' FROM generate_series(1, 6) d;

INSERT INTO norda_pcp.impressao_plano_pcp (id_linha_producao, data_hora, usuario, id_historico_alteracao_pcp)
VALUES (1, current_date - 2 + time '17:30', 'PLANEJADOR', NULL);
