#!/usr/bin/env bash
# Builds the stand-in host database in the private cluster:
#   roles (cluster-wide), the template database pp_template from db/schema
#   and db/demo, and the demo database pp_demo copied from the template.
# Skips the work when db/ has not changed since the last load, unless
# --force is given. Tests create their databases from pp_template.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SETTINGS=$("$ROOT/tools/pgcluster.sh" start)
ini() { sed -n "/^\[$1\]/,/^\[/p" "$SETTINGS" | grep -m1 "^$2=" | cut -d= -f2-; }
SOCK=$(ini cluster socket_dir); PORT=$(ini cluster port)
TEMPLATE=$(ini cluster template); DEMO=$(ini cluster demo_database)
export PGHOST="$SOCK" PGPORT="$PORT" PGUSER=postgres
PSQL=(psql -X -q -v ON_ERROR_STOP=1)

# The demo plant's dates are relative to the day it is built: a new day
# builds it again, so the planner always shows live weeks.
hash=$( (cd "$ROOT/db" && find . -type f \( -name '*.sql' -o -name '*.sh' -o -name '*.png' \) -print0 | sort -z | xargs -0 sha1sum; date +%F) | sha1sum | cut -c1-40)
marker="$SOCK/template.hash"
if [ "${1:-}" != "--force" ] && [ -f "$marker" ] && [ "$(cat "$marker")" = "$hash" ] \
   && "${PSQL[@]}" -d postgres -tAc "select 1 from pg_database where datname='$DEMO'" | grep -q 1; then
  echo "database up to date ($DEMO)"; exit 0
fi

# Passwords reach psql on its standard input as \set lines, never on a
# command line (which every user of the machine can read).
psql_var() {
  local v=${2//\\/\\\\}
  v=${v//\'/\'\'}
  printf "\\set %s '%s'\n" "$1" "$v"
}

start=$(date +%s.%N)
{
  psql_var pw_planejador "$(ini passwords PLANEJADOR)"
  psql_var pw_supervisor "$(ini passwords SUPERVISOR)"
  psql_var pw_operador "$(ini passwords OPERADOR)"
  psql_var pw_consulta "$(ini passwords CONSULTA)"
  psql_var pw_norda "$(ini passwords NORDA)"
  echo "\\ir $ROOT/db/roles.sql"
} | "${PSQL[@]}" -d postgres -f -

for db in "$DEMO" "$TEMPLATE"; do
  "${PSQL[@]}" -d postgres -c "UPDATE pg_database SET datistemplate = false WHERE datname = '$db'" \
     -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)"
done
"${PSQL[@]}" -d postgres -c "CREATE DATABASE \"$TEMPLATE\" OWNER \"NORDA\""

# Schema and demo files run in name order, as the owner of the schemas.
# The role password's hash goes in through a psql variable set on the
# standard input, not through a file or the command line.
{
  psql_var pw_role "$(ini database role_password)"
  echo 'SET ROLE "NORDA";'
  echo "SET client_min_messages = warning;"
  for f in "$ROOT"/db/schema/*.sql; do echo "\\ir $f"; done
  echo 'RESET ROLE;'
  echo "SELECT norda.define_senha_papel(:'pw_role') \\gset"
  echo 'SET ROLE "NORDA";'
  for f in "$ROOT"/db/demo/*.sql; do [ -e "$f" ] && echo "\\ir $f"; done
  echo 'RESET ROLE;'
  echo 'ANALYZE;'
} | "${PSQL[@]}" -d "$TEMPLATE" -v demo_dir="$ROOT/db/demo" -f -

"${PSQL[@]}" -d postgres -c "UPDATE pg_database SET datistemplate = true WHERE datname = '$TEMPLATE'" \
   -c "CREATE DATABASE \"$DEMO\" TEMPLATE \"$TEMPLATE\" OWNER \"NORDA\""
# The demo database (not the template: tests see the webhook system without
# an address) sends to the stand-in receiver that tools/run.sh starts; its
# password goes in through a psql variable, not a file.
echo "UPDATE norda_mat.integracao_api SET url = :'url', usuario = :'usuario', senha = :'senha'
       WHERE upper(nome) = 'CALVETRAWEBHOOKS';" |
  "${PSQL[@]}" -d "$DEMO" -v url="http://127.0.0.1:$(ini receiver port)/" -v usuario="$(ini receiver user)" \
    -v senha="$(ini receiver password)" -f -
echo "$hash" > "$marker"
printf 'database loaded in %.1f s (%s, %s)\n' "$(echo "$(date +%s.%N) - $start" | bc)" "$TEMPLATE" "$DEMO"
