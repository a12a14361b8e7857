SET client_min_messages = warning;
-- Cluster-wide roles of the stand-in host database (idempotent).
--   "NORDA"      owner of every schema (the ERP's schema owner)
--   norda_user   holds the rights; a session enables it with SET ROLE after
--                norda.habilita_papel checked the role password
--   ERP users    login roles with upper-case names, NOINHERIT and with no
--                standing membership in norda_user: habilita_papel grants
--                it inside the caller's transaction and it is revoked again
--                when that transaction ends, so a plain login can never
--                SET ROLE norda_user by itself.
--   "NORDA" holds norda_user WITH ADMIN OPTION: its SECURITY DEFINER
--                routines grant and revoke that membership.
DO $$
DECLARE r text;
BEGIN
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'NORDA') THEN
    CREATE ROLE "NORDA" LOGIN;
  END IF;
  IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'norda_user') THEN
    CREATE ROLE norda_user NOLOGIN;
  END IF;
  FOREACH r IN ARRAY ARRAY['PLANEJADOR', 'SUPERVISOR', 'OPERADOR', 'CONSULTA'] LOOP
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = r) THEN
      EXECUTE format('CREATE ROLE %I LOGIN NOINHERIT', r);
    END IF;
    -- clusters created before the password gate gave a standing membership
    IF EXISTS (SELECT FROM pg_auth_members m
                 JOIN pg_roles g ON g.oid = m.roleid AND g.rolname = 'norda_user'
                 JOIN pg_roles u ON u.oid = m.member AND u.rolname = r) THEN
      EXECUTE format('REVOKE norda_user FROM %I', r);
    END IF;
  END LOOP;
  GRANT norda_user TO "NORDA" WITH ADMIN OPTION;
END $$;

ALTER ROLE "NORDA" PASSWORD :'pw_norda';
ALTER ROLE "PLANEJADOR" PASSWORD :'pw_planejador';
ALTER ROLE "SUPERVISOR" PASSWORD :'pw_supervisor';
ALTER ROLE "OPERADOR" PASSWORD :'pw_operador';
ALTER ROLE "CONSULTA" PASSWORD :'pw_consulta';
