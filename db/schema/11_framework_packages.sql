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

-- The user's message for a raw server error text. Errors raised by our own
-- server code (RAISE EXCEPTION, SQLSTATE P0001) come back as their message
-- alone, without the driver's "ERROR:  P0001:" prefix and the CONTEXT and
-- LOCATION lines; any other text is returned as it is.
CREATE FUNCTION pkg_erro.mensagem_erro(p_texto text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  m text[];
BEGIN
  IF p_texto IS NULL THEN
    RETURN NULL;
  END IF;
  m := regexp_match(p_texto, '(?:^|\n)(?:ERROR|ERRO|FATAL):\s+P0001:\s+([^\n]*)');
  IF m IS NOT NULL THEN
    RETURN m[1];
  END IF;
  RETURN p_texto;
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
  RETURN true;
END $$;
GRANT USAGE ON SCHEMA norda TO PUBLIC;
GRANT EXECUTE ON FUNCTION norda.habilita_papel(text) TO PUBLIC;
