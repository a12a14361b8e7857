-- Framework tables of the host: session hand-over, configuration, audit
-- log, scratch "IN" lists, companies and their permissions, user rights per
-- screen, export layouts, integration console and accounting inconsistencies.

-- Rows private to one database session. Backend pids are reused within
-- minutes, so a row carries its backend pid and a key drawn at random for
-- the session the first time it writes such a row (kept in the session's
-- own setting norda.sessao, which no other session can read). The views
-- show and take only the rows of the calling session; rows of sessions that
-- ended are purged by norda.limpa_sessoes_encerradas (run when a session
-- enables the role). A setting set in a transaction that rolls back goes
-- back with the rows written in it, so key and rows always agree.
CREATE FUNCTION norda.sessao_atual() RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v text := nullif(current_setting('norda.sessao', true), '');
BEGIN
  IF v IS NULL THEN
    v := gen_random_uuid()::text;
    PERFORM set_config('norda.sessao', v, false);
  END IF;
  RETURN v;
END $$;
GRANT EXECUTE ON FUNCTION norda.sessao_atual() TO PUBLIC;

-- The hand-over rows of the host. A row whose name carries PASSWORD is a
-- secret: it is kept in the session's memory (setting norda.segredos) and
-- never written to a table, so no heap page or WAL record holds it; it
-- reads back through the view like any other row and goes with its DELETE.
CREATE TABLE norda.norda_session_dados (
  pid      integer       NOT NULL DEFAULT pg_backend_pid(),
  sessao   text          NOT NULL DEFAULT norda.sessao_atual(),
  name     varchar(60)   NOT NULL,
  c_value  varchar(4000),
  n_value  numeric
);
CREATE INDEX norda_session_dados_pid ON norda.norda_session_dados (pid);
CREATE VIEW norda.norda_session AS
  SELECT name, c_value, n_value FROM norda.norda_session_dados
   WHERE pid = pg_backend_pid() AND sessao = current_setting('norda.sessao', true)
  UNION ALL
  SELECT s.key, s.value ->> 'v', CAST(s.value ->> 'n' AS numeric)
    FROM jsonb_each(CAST(coalesce(nullif(current_setting('norda.segredos', true), ''), '{}') AS jsonb)) s;
REVOKE ALL ON norda.norda_session_dados FROM norda_user;

CREATE FUNCTION norda.norda_session_grava() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  segredos jsonb := CAST(coalesce(nullif(current_setting('norda.segredos', true), ''), '{}') AS jsonb);
BEGIN
  IF TG_OP = 'INSERT' THEN
    IF upper(NEW.name) LIKE '%PASSWORD%' THEN
      PERFORM set_config('norda.segredos',
        CAST(jsonb_set(segredos, ARRAY[NEW.name], jsonb_build_object('v', NEW.c_value, 'n', NEW.n_value)) AS text),
        false);
    ELSE
      INSERT INTO norda.norda_session_dados (name, c_value, n_value) VALUES (NEW.name, NEW.c_value, NEW.n_value);
    END IF;
    RETURN NEW;
  END IF;
  -- DELETE
  IF segredos ? OLD.name THEN
    PERFORM set_config('norda.segredos', CAST(segredos - OLD.name AS text), false);
  ELSE
    DELETE FROM norda.norda_session_dados
     WHERE pid = pg_backend_pid() AND sessao = current_setting('norda.sessao', true)
       AND name = OLD.name
       AND c_value IS NOT DISTINCT FROM OLD.c_value AND n_value IS NOT DISTINCT FROM OLD.n_value;
  END IF;
  RETURN OLD;
END $$;
CREATE TRIGGER norda_session_grava INSTEAD OF INSERT OR DELETE ON norda.norda_session
  FOR EACH ROW EXECUTE FUNCTION norda.norda_session_grava();

CREATE TABLE norda.clausula_in_dados (
  pid       integer NOT NULL DEFAULT pg_backend_pid(),
  sessao    text    NOT NULL DEFAULT norda.sessao_atual(),
  chave     integer NOT NULL,
  numero    numeric,
  data      timestamp(0),
  caracter  varchar(4000)
);
CREATE INDEX clausula_in_dados_pid_chave ON norda.clausula_in_dados (pid, chave);
CREATE VIEW norda.clausula_in AS
  SELECT chave, numero, data, caracter FROM norda.clausula_in_dados
   WHERE pid = pg_backend_pid() AND sessao = current_setting('norda.sessao', true);
REVOKE ALL ON norda.clausula_in_dados FROM norda_user;

-- Sessions that enabled the role in the transaction now open: the deferred
-- trigger revokes their membership in norda_user before it ends (see
-- norda.habilita_papel). Always empty outside such a transaction.
CREATE TABLE norda.papel_habilitado (
  usuario  text NOT NULL
);
REVOKE ALL ON norda.papel_habilitado FROM norda_user;

-- One-row configuration: each flag is a column.
CREATE TABLE norda.config_norda (
  ativa_log_auditoria            smallint,
  utiliza_rendimento             smallint,
  utiliza_wf_producao            varchar(1),
  versao_controle_estoque        smallint,
  estoque_on_line                smallint,
  gerar_consumo_teorico          smallint,
  permite_data_abate_impres_etq  smallint,
  ativa_cad_produto_suprimento   smallint,
  pcp_centralizado               smallint,
  pertence_varias_familias       smallint
);

CREATE SEQUENCE norda.sq_log_norda;
-- Audit log: append-only for the module (see norda.log_norda_usuario).
CREATE TABLE norda.log_norda (
  id_log_norda  bigint PRIMARY KEY DEFAULT nextval('norda.sq_log_norda'),
  usuario       varchar(30)  NOT NULL DEFAULT session_user,
  data          timestamp(0) NOT NULL,
  form          varchar(100),
  action        varchar(100),
  observacao    varchar(4000)
);
CREATE INDEX log_norda_data ON norda.log_norda (data);
REVOKE UPDATE, DELETE, TRUNCATE ON norda.log_norda FROM norda_user;

CREATE TABLE norda_fis.empresa (
  codigo_empresa  integer PRIMARY KEY,
  razao_social    varchar(100) NOT NULL,
  nome_fantasia   varchar(60),
  cnpj            varchar(18),
  uf              varchar(2),
  sif             varchar(10),
  logotipo        bytea
);

-- Companies a database user may work in.
CREATE TABLE norda.permissao_empresa (
  usuario         varchar(30) NOT NULL,
  codigo_empresa  integer     NOT NULL REFERENCES norda_fis.empresa,
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE VIEW norda.empresas_permitidas AS
  SELECT codigo_empresa FROM norda.permissao_empresa
   WHERE usuario = session_user;
-- The host's administration grants companies and rights: the module only
-- reads them, so no user can give itself another company or screen right.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON norda.permissao_empresa FROM norda_user;

-- Rights of a user on a screen (1 = not allowed; no row = allowed).
CREATE TABLE norda.direito_tela (
  usuario    varchar(30) NOT NULL,
  tela       varchar(60) NOT NULL,
  no_insert  smallint,
  no_update  smallint,
  no_delete  smallint,
  PRIMARY KEY (usuario, tela)
);
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON norda.direito_tela FROM norda_user;

CREATE TABLE norda_ven.layout_exp (
  id_layout_exp  bigint PRIMARY KEY,
  descricao      varchar(100),
  ativo          smallint NOT NULL DEFAULT 1
);

-- Integration console.
CREATE TABLE norda_mat.integracao_api (
  id_integracao_api  bigint PRIMARY KEY,
  nome               varchar(100) NOT NULL,
  url                varchar(500),
  usuario            varchar(100),
  senha              varchar(100)
);
CREATE TABLE norda_mat.integracao_recurso (
  id_integracao_recurso  bigint PRIMARY KEY,
  id_integracao_api      bigint NOT NULL REFERENCES norda_mat.integracao_api,
  nome_recurso           varchar(100) NOT NULL,
  stored_procedure       varchar(200),
  frequencia             integer,
  id_job                 bigint,
  ponteiro_integracao    varchar(30),
  ultima_mensagem        varchar(100),
  resolve_automatico     smallint DEFAULT 0
);
CREATE SEQUENCE norda_mat.sq_integracao_log;
CREATE TABLE norda_mat.integracao_log (
  id_integracao_log      bigint PRIMARY KEY,
  id_integracao_recurso  bigint NOT NULL REFERENCES norda_mat.integracao_recurso,
  timestamp_log          timestamp(3),
  identificador          varchar(20),
  chave                  varchar(100),
  situacao               varchar(100),
  json_envio             text,
  json_retorno           text,
  mensagem_retorno       text,
  resolve_integracao     smallint,
  id_resolve_integracao  bigint
);
CREATE INDEX integracao_log_aberto ON norda_mat.integracao_log
  (id_integracao_recurso, identificador, chave) WHERE resolve_integracao = 1;

-- Online accounting: movements awaiting accounting, and the
-- inconsistencies found when their accounting failed.
CREATE TABLE norda_fis.contabilizacao_pendente (
  id_contabilizacao_pendente  bigserial PRIMARY KEY,
  codigo_empresa              integer NOT NULL,
  data                        date    NOT NULL,
  chave                       varchar(60) NOT NULL,
  especie                     varchar(10) NOT NULL,
  documento                   varchar(60),
  codigo_conta_contabil       varchar(30)
);
CREATE TABLE norda_fis.inconsistencia_contabilizacao (
  codigo_empresa  integer,
  data            date,
  chave           varchar(60),
  especie         varchar(10),
  documento       varchar(60),
  descricao_erro  varchar(4000)
);

-- Hash of the password that enables norda_user (see norda.habilita_papel).
CREATE TABLE norda.senha_papel (
  sal   text NOT NULL,
  hash  text NOT NULL
);
REVOKE ALL ON norda.senha_papel FROM norda_user;
