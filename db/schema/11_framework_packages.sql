-- Server routines of the framework (stand-ins with real behaviour).
-- They never COMMIT: the client owns the transaction.

-- Session settings the ERP expects: ISO dates read as day/month/year.
CREATE FUNCTION norda.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
  PERFORM set_config('intervalstyle', 'postgres', false);
END $$;

-- Current company of the database session.
CREATE FUNCTION pkg_norda.set_empresa(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('norda.empresa', coalesce(p_empresa::text, ''), false);
END $$;

CREATE FUNCTION pkg_norda.get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('norda.empresa', true), '')::numeric
$$;

-- Screen of the session: the host sets it when it opens a program; the
-- rights below answer for the session user on that screen.
CREATE FUNCTION pkg_norda.set_tela(p_tela text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('norda.tela', coalesce(p_tela, ''), false);
END $$;

CREATE FUNCTION pkg_norda.get_tela() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('norda.tela', true), '')
$$;

-- 1 = the user may not insert / change / delete on the session's screen;
-- null (no row) = allowed.
CREATE FUNCTION pkg_norda.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT no_insert FROM norda.direito_tela
   WHERE usuario = session_user AND tela = pkg_norda.get_tela()
$$;
CREATE FUNCTION pkg_norda.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT no_update FROM norda.direito_tela
   WHERE usuario = session_user AND tela = pkg_norda.get_tela()
$$;
CREATE FUNCTION pkg_norda.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT no_delete FROM norda.direito_tela
   WHERE usuario = session_user AND tela = pkg_norda.get_tela()
$$;

-- The user's message for a raw server error text (the driver's verbose
-- text: "ERROR:  SQLSTATE: message" with DETAIL, CONTEXT and LOCATION
-- lines). Errors raised by our own server code (RAISE EXCEPTION, SQLSTATE
-- P0001) come back as their message alone. Integrity, range, lock,
-- conflict and connection errors become a sentence for the user; any other
-- error comes back as its message line, without the server's source
-- location. A text that is not a server error is returned as it is.
CREATE FUNCTION pkg_erro.mensagem_erro(p_texto text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  m text[];
  estado text;
  mensagem text;
  nome text[];
BEGIN
  IF p_texto IS NULL THEN
    RETURN NULL;
  END IF;
  m := regexp_match(p_texto, '(?:^|\n)(?:ERROR|ERRO|FATAL|PANIC):\s+([0-9A-Z]{5}):\s+([^\n]*)');
  IF m IS NULL THEN
    RETURN p_texto;
  END IF;
  estado := m[1];
  mensagem := m[2];
  IF estado = 'P0001' THEN
    RETURN mensagem;
  ELSIF estado = '23503' THEN
    nome := regexp_match(mensagem, 'on table "([^"]+)"$');
    IF mensagem LIKE 'update or delete on table%' THEN
      RETURN 'Registro não pode ser excluído ou alterado: existem registros vinculados a ele'
             || coalesce(' (' || nome[1] || ')', '') || '.';
    END IF;
    RETURN 'Registro relacionado não cadastrado no sistema.';
  ELSIF estado = '23505' THEN
    RETURN 'Registro já cadastrado no sistema.';
  ELSIF estado = '23514' THEN
    RETURN 'Valor não permitido para este registro.';
  ELSIF estado = '23502' THEN
    nome := regexp_match(mensagem, 'column "([^"]+)"');
    RETURN 'Campo obrigatório não informado' || coalesce(': ' || upper(nome[1]), '') || '.';
  ELSIF estado = '22003' THEN
    RETURN 'Valor fora do limite permitido.';
  ELSIF estado IN ('22P02', '22007', '22008', '22023') THEN
    RETURN 'Valor inválido.';
  ELSIF estado = '55P03' THEN
    RETURN 'Registro em uso por outro usuário. Tente novamente.';
  ELSIF estado IN ('40P01', '40001') THEN
    RETURN 'Operação cancelada por conflito com outro usuário. Tente novamente.';
  ELSIF estado = '57014' THEN
    RETURN 'Operação cancelada: o tempo de espera se esgotou.';
  ELSIF estado LIKE '08%' OR estado IN ('57P01', '57P02', '57P03') THEN
    RETURN 'Conexão com o banco de dados perdida. Feche o módulo e entre novamente.';
  ELSIF estado = '42501' THEN
    RETURN 'Usuário sem permissão para esta operação.';
  END IF;
  RETURN mensagem;
END $$;

-- Online accounting: a movement whose accounting cannot be made (no ledger
-- account) stops the operation with an error whose text carries CTB_ONLINE.
CREATE FUNCTION pkg_inconsistencia_contabil.contabiliza_online() RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  n integer;
BEGIN
  SELECT count(*) INTO n FROM norda_fis.contabilizacao_pendente
   WHERE codigo_conta_contabil IS NULL
     AND codigo_empresa = coalesce(pkg_norda.get_empresa(), codigo_empresa);
  IF n > 0 THEN
    RAISE EXCEPTION 'CTB_ONLINE: % movimento(s) sem contabilização', n;
  END IF;
END $$;

-- Records the inconsistencies of the failed online accounting: one row per
-- pending movement of the session's company that has no ledger account.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO norda_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento,
         'Conta contábil não informada para a espécie ' || p.especie
    FROM norda_fis.contabilizacao_pendente p
   WHERE p.codigo_conta_contabil IS NULL
     AND p.codigo_empresa = coalesce(pkg_norda.get_empresa(), p.codigo_empresa);
END $$;

-- Clears the inconsistencies recorded for the session's company.
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM norda_fis.inconsistencia_contabilizacao
   WHERE codigo_empresa = coalesce(pkg_norda.get_empresa(), codigo_empresa);
END $$;

-- The role password. PostgreSQL enables a role by membership only, so the
-- password that the ERP's SET ROLE ... IDENTIFIED BY carried is checked
-- here, against a salted hash, before the session runs SET ROLE norda_user.
CREATE FUNCTION norda.define_senha_papel(p_senha text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_sal text := md5(random()::text || clock_timestamp()::text);
BEGIN
  DELETE FROM norda.senha_papel;
  INSERT INTO norda.senha_papel (sal, hash)
  VALUES (v_sal, encode(sha256(convert_to(v_sal || p_senha, 'UTF8')), 'hex'));
END $$;
REVOKE EXECUTE ON FUNCTION norda.define_senha_papel(text) FROM norda_user, PUBLIC;

-- Rows of per-session tables (every table of the host's schemas with the
-- columns pid and sessao) whose session ended: its backend is gone, or its
-- pid now belongs to another session (the calling one, whose key differs).
CREATE FUNCTION norda.limpa_sessoes_encerradas() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  t record;
BEGIN
  FOR t IN
    SELECT n.nspname, c.relname
      FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
     WHERE c.relkind = 'r' AND n.nspname LIKE 'norda%'
       AND EXISTS (SELECT FROM pg_attribute a WHERE a.attrelid = c.oid AND a.attname = 'pid' AND NOT a.attisdropped)
       AND EXISTS (SELECT FROM pg_attribute a WHERE a.attrelid = c.oid AND a.attname = 'sessao' AND NOT a.attisdropped)
  LOOP
    EXECUTE format('DELETE FROM %I.%I d WHERE NOT EXISTS (SELECT FROM pg_stat_activity a WHERE a.pid = d.pid)'
                   ' OR (d.pid = pg_backend_pid() AND d.sessao IS DISTINCT FROM current_setting(''norda.sessao'', true))',
                   t.nspname, t.relname);
  END LOOP;
END $$;
REVOKE EXECUTE ON FUNCTION norda.limpa_sessoes_encerradas() FROM norda_user, PUBLIC;

-- Enables the rights role for the calling session once the password is
-- right. No login holds a standing membership in norda_user: this routine
-- (owned by "NORDA", which holds the role WITH ADMIN OPTION) grants it
-- inside the caller's transaction, so that the SET ROLE norda_user that
-- follows in the same transaction succeeds, and a deferred trigger revokes
-- it before that transaction ends, whether it commits or not (a rollback
-- takes the grant away by itself). The enabled role stays with the session.
-- Callers run it and SET ROLE in one short transaction: another session of
-- the same user enabling at the same moment waits for it.
CREATE FUNCTION norda.habilita_papel(p_senha text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  ok boolean;
BEGIN
  SELECT encode(sha256(convert_to(s.sal || coalesce(p_senha, ''), 'UTF8')), 'hex') = s.hash
    INTO ok FROM norda.senha_papel s LIMIT 1;
  IF NOT coalesce(ok, false) THEN
    RAISE EXCEPTION 'Senha do papel NORDA_USER inválida';
  END IF;
  PERFORM norda.limpa_sessoes_encerradas();
  IF NOT pg_has_role(session_user, 'norda_user', 'MEMBER') THEN
    EXECUTE format('GRANT norda_user TO %I', session_user);
    INSERT INTO norda.papel_habilitado (usuario) VALUES (session_user);
  END IF;
  RETURN true;
END $$;
GRANT USAGE ON SCHEMA norda TO PUBLIC;
GRANT EXECUTE ON FUNCTION norda.habilita_papel(text) TO PUBLIC;

CREATE FUNCTION norda.revoga_papel() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
BEGIN
  IF pg_has_role(NEW.usuario, 'norda_user', 'MEMBER') THEN
    EXECUTE format('REVOKE norda_user FROM %I', NEW.usuario);
  END IF;
  DELETE FROM norda.papel_habilitado WHERE usuario = NEW.usuario;
  RETURN NULL;
END $$;
REVOKE EXECUTE ON FUNCTION norda.revoga_papel() FROM norda_user, PUBLIC;
CREATE CONSTRAINT TRIGGER papel_habilitado_revoga AFTER INSERT ON norda.papel_habilitado
  DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION norda.revoga_papel();

-- The audit log is written by the module as the session user only.
CREATE FUNCTION norda.log_norda_usuario() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.usuario := coalesce(NEW.usuario, session_user);
  IF current_user = 'norda_user' AND NEW.usuario IS DISTINCT FROM CAST(session_user AS text) THEN
    RAISE EXCEPTION 'O usuário do log de auditoria deve ser o usuário da sessão (%).', session_user;
  END IF;
  RETURN NEW;
END $$;
GRANT EXECUTE ON FUNCTION norda.log_norda_usuario() TO PUBLIC;
CREATE TRIGGER log_norda_usuario BEFORE INSERT ON norda.log_norda
  FOR EACH ROW EXECUTE FUNCTION norda.log_norda_usuario();
