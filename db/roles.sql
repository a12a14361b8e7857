SET client_min_messages = warning;
-- Cluster-wide roles of the stand-in host database (idempotent).
--   "NORDA"      owner of every schema (the ERP's schema owner)
--   norda_user   holds the rights; a session enables it with SET ROLE
--   ERP users    login roles with upper-case names; members of norda_user
--                without inheriting, so nothing is reachable before the
--                session enables the role.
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
    EXECUTE format('GRANT norda_user TO %I', r);
  END LOOP;
END $$;

ALTER ROLE "NORDA" PASSWORD :'pw_norda';
ALTER ROLE "PLANEJADOR" PASSWORD :'pw_planejador';
ALTER ROLE "SUPERVISOR" PASSWORD :'pw_supervisor';
ALTER ROLE "OPERADOR" PASSWORD :'pw_operador';
ALTER ROLE "CONSULTA" PASSWORD :'pw_consulta';
