-- Week planning: the capacity of each production line per weekday (with
-- exceptions on given dates), the change history of the orders, and when
-- the week plan of a line was last printed.

-- Capacity of a line: one row per weekday (dia_semana 1 = Monday .. 7 =
-- Sunday, data null) and optional rows for a date (data set, dia_semana
-- null) that override the weekday of that date. A date row with no
-- capacity means "no capacity that day". The unit is the one the line
-- counts its orders' quantities in ("kg", "cab", ...).
CREATE SEQUENCE norda_pcp.sq_capacidade_linha;
CREATE TABLE norda_pcp.capacidade_linha (
  id_capacidade_linha  bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_capacidade_linha'),
  codigo_empresa       integer NOT NULL REFERENCES norda_fis.empresa,
  id_linha_producao    bigint  NOT NULL REFERENCES norda_pcp.linha_producao ON DELETE CASCADE,
  dia_semana           smallint CHECK (dia_semana BETWEEN 1 AND 7),
  data                 date,
  capacidade           numeric(15,3) CHECK (capacidade >= 0),
  unidade              varchar(6) NOT NULL DEFAULT 'kg',
  CHECK ((dia_semana IS NULL) <> (data IS NULL)),
  CHECK (data IS NOT NULL OR capacidade IS NOT NULL)
);
CREATE UNIQUE INDEX capacidade_linha_dia_semana ON norda_pcp.capacidade_linha (id_linha_producao, dia_semana)
  WHERE dia_semana IS NOT NULL;
CREATE UNIQUE INDEX capacidade_linha_data ON norda_pcp.capacidade_linha (id_linha_producao, data)
  WHERE data IS NOT NULL;

-- Change history of the orders: one row per order and field changed, with
-- the old and the new value as text, who and when, and the action that
-- changed it ('MOVER' a card moved on the planner, 'DESFAZER' a move
-- undone; saves of the order form add their own). Written in the
-- transaction of the change, so a change rolled back leaves no row.
-- Append-only for the module, and always in the name of the session user.
CREATE SEQUENCE norda_pcp.sq_historico_alteracao_pcp;
CREATE TABLE norda_pcp.historico_alteracao_pcp (
  id_historico_alteracao_pcp  bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_historico_alteracao_pcp'),
  id_tabela_pcp               bigint NOT NULL,
  campo                       varchar(60) NOT NULL,
  valor_anterior              varchar(4000),
  valor_novo                  varchar(4000),
  usuario                     varchar(30) NOT NULL DEFAULT session_user,
  data_hora                   timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  acao                        varchar(20) NOT NULL
);
CREATE INDEX historico_alteracao_pcp_ordem ON norda_pcp.historico_alteracao_pcp (id_tabela_pcp, data_hora);
CREATE INDEX historico_alteracao_pcp_data ON norda_pcp.historico_alteracao_pcp (data_hora);
REVOKE UPDATE, DELETE, TRUNCATE ON norda_pcp.historico_alteracao_pcp FROM norda_user;

CREATE FUNCTION norda_pcp.historico_alteracao_pcp_usuario() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario := coalesce(NEW.usuario, session_user);
  IF current_user = 'norda_user' AND NEW.usuario IS DISTINCT FROM CAST(session_user AS text) THEN
    RAISE EXCEPTION 'O usuário do histórico de alterações deve ser o usuário da sessão (%).', session_user;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER historico_alteracao_pcp_usuario BEFORE INSERT ON norda_pcp.historico_alteracao_pcp
  FOR EACH ROW EXECUTE FUNCTION norda_pcp.historico_alteracao_pcp_usuario();

-- When the week plan of a line was printed, by whom, and the newest history
-- row it listed: the next print lists the orders moved after that row.
CREATE SEQUENCE norda_pcp.sq_impressao_plano_pcp;
CREATE TABLE norda_pcp.impressao_plano_pcp (
  id_impressao_plano_pcp  bigint PRIMARY KEY DEFAULT nextval('norda_pcp.sq_impressao_plano_pcp'),
  id_linha_producao       bigint NOT NULL REFERENCES norda_pcp.linha_producao ON DELETE CASCADE,
  data_hora               timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  usuario                 varchar(30) NOT NULL DEFAULT session_user,
  id_historico_alteracao_pcp bigint
);
CREATE INDEX impressao_plano_pcp_linha ON norda_pcp.impressao_plano_pcp (id_linha_producao, data_hora);
REVOKE UPDATE, DELETE, TRUNCATE ON norda_pcp.impressao_plano_pcp FROM norda_user;
