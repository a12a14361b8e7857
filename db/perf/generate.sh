#!/usr/bin/env bash
# Loads a large data set for benchmarks into a database of the private
# cluster: N production orders (default 200000) over five years and 40
# lines, with items, raw material and start/stop history, plus what each
# db/perf/generate_*.sql adds.
#   db/perf/generate.sh [N] [DATABASE]
# DATABASE (default pp_perf) is created anew from the template; an existing
# one of that name is dropped first. Prints the time the load took.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
N=${1:-200000}
DB=${2:-pp_perf}
[[ "$N" =~ ^[0-9]+$ ]] && [ "$N" -gt 0 ] || { echo "N must be a positive whole number" >&2; exit 2; }
[[ "$DB" =~ ^[a-z_][a-z0-9_]*$ ]] || { echo "database name: lower-case letters, digits and _" >&2; exit 2; }
"$ROOT/db/load.sh" >/dev/null
SETTINGS=$("$ROOT/tools/pgcluster.sh" settings)
ini() { sed -n "/^\[$1\]/,/^\[/p" "$SETTINGS" | grep -m1 "^$2=" | cut -d= -f2-; }
TEMPLATE=$(ini cluster template)
[ "$DB" != "$TEMPLATE" ] && [ "$DB" != "$(ini cluster demo_database)" ] || { echo "refusing to overwrite $DB" >&2; exit 2; }
export PGHOST=$(ini cluster socket_dir) PGPORT=$(ini cluster port) PGUSER=postgres
PSQL=(psql -X -q -v ON_ERROR_STOP=1)

start=$(date +%s.%N)
"${PSQL[@]}" -d postgres -c "SET client_min_messages = warning" \
  -c "DROP DATABASE IF EXISTS \"$DB\" WITH (FORCE)" \
  -c "CREATE DATABASE \"$DB\" TEMPLATE \"$TEMPLATE\" OWNER \"NORDA\""
"${PSQL[@]}" -d "$DB" -v n="$N" -f "$ROOT/db/perf/generate.sql"
# Each feature's own additions to the data set, in name order.
for extra in "$ROOT"/db/perf/generate_*.sql; do
  [ -e "$extra" ] && "${PSQL[@]}" -d "$DB" -v n="$N" -f "$extra"
done
orders=$("${PSQL[@]}" -d "$DB" -tAc "SELECT count(*) FROM norda_pcp.tabela_pcp WHERE id_tabela_pcp > 10000000")
printf '%s orders loaded into %s in %.1f s\n' "$orders" "$DB" "$(echo "$(date +%s.%N) - $start" | bc)"
