-- Schemas of the host database, owned by "NORDA". Packages of the host
-- become schemas of their own (pkg_norda.set_empresa, ...).
CREATE SCHEMA norda;
CREATE SCHEMA norda_pcp;
CREATE SCHEMA norda_ven;
CREATE SCHEMA norda_mat;
CREATE SCHEMA norda_fis;
CREATE SCHEMA norda_pec;
CREATE SCHEMA norda_nfe;
CREATE SCHEMA norda_fin;
CREATE SCHEMA norda_rh;
CREATE SCHEMA norda_cst;
CREATE SCHEMA norda_ger;
CREATE SCHEMA pkg_norda;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_inconsistencia_contabil;

DO $$
DECLARE s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['norda','norda_pcp','norda_ven','norda_mat','norda_fis','norda_pec',
                           'norda_nfe','norda_fin','norda_rh','norda_cst','norda_ger',
                           'pkg_norda','pkg_erro','pkg_inconsistencia_contabil'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO norda_user', s);
  END LOOP;
END $$;

-- Everything "NORDA" creates from here on is usable by the enabled role.
ALTER DEFAULT PRIVILEGES GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO norda_user;
ALTER DEFAULT PRIVILEGES GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO norda_user;
ALTER DEFAULT PRIVILEGES GRANT EXECUTE ON FUNCTIONS TO norda_user;
ALTER DEFAULT PRIVILEGES GRANT EXECUTE ON ROUTINES TO norda_user;
ALTER DEFAULT PRIVILEGES REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;
