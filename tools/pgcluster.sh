#!/usr/bin/env bash
# Private PostgreSQL 15 cluster for running and testing the module.
# Unix socket only, in a folder of its own; as root the server runs as the
# postgres user. Passwords of the demo users are generated at creation and
# kept in the cluster's settings file (mode 600), never in the repository.
#
#   pgcluster.sh start|stop|reset|status|settings
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
PGBIN=${PP_PGBIN:-/usr/lib/postgresql/15/bin}
DIR=${PP_PGDIR:-/tmp/pp-pg-$(printf '%s' "$ROOT" | md5sum | cut -c1-10)}
PORT=${PP_PGPORT:-5432}
DATA="$DIR/data"
SETTINGS="$DIR/settings.ini"

as_owner() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

random_secret() { head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 24; }

init_cluster() {
  mkdir -p "$DIR"
  if [ "$(id -u)" = 0 ]; then chown postgres:postgres "$DIR"; fi
  chmod 700 "$DIR"
  as_owner "$PGBIN/initdb" -D "$DATA" -U postgres -E UTF8 --locale=C.UTF-8 \
      --auth-local=scram-sha-256 --auth-host=reject >"$DIR/initdb.log" 2>&1
  cat > "$DIR/pg_hba.conf.new" <<HBA
# the administrator of the private cluster, over its private socket only
local all postgres trust
# ERP users log in with their passwords
local all all scram-sha-256
HBA
  as_owner cp "$DIR/pg_hba.conf.new" "$DATA/pg_hba.conf"
  rm -f "$DIR/pg_hba.conf.new"
  as_owner tee -a "$DATA/postgresql.conf" >/dev/null <<CONF
listen_addresses = ''
unix_socket_directories = '$DIR'
unix_socket_permissions = 0770
port = $PORT
max_connections = 200
shared_buffers = 256MB
work_mem = 16MB
fsync = off
synchronous_commit = off
full_page_writes = off
lc_messages = 'C'
timezone = 'UTC'
datestyle = 'iso, dmy'
log_min_messages = warning
CONF
  umask 077
  local pw_planner pw_role
  pw_planner=$(random_secret); pw_role=$(random_secret)
  cat > "$SETTINGS.new" <<INI
[cluster]
socket_dir=$DIR
port=$PORT
admin_user=postgres
template=pp_template
demo_database=pp_demo

[passwords]
PLANEJADOR=$pw_planner
SUPERVISOR=$(random_secret)
OPERADOR=$(random_secret)
CONSULTA=$(random_secret)
NORDA=$(random_secret)

[database]
server=$DIR:$PORT/pp_demo
user=PLANEJADOR
password=$pw_planner
role_password=$pw_role
company=1
language=1
INI
  mv "$SETTINGS.new" "$SETTINGS"
  chmod 600 "$SETTINGS"
}

# The stand-in webhook receiver's port and credentials (clusters made before
# the receiver existed get them on their next start). Its port follows the
# checkout, so that several checkouts on one machine do not collide.
ensure_receiver_settings() {
  grep -q '^\[receiver\]' "$SETTINGS" 2>/dev/null && return 0
  umask 077
  local port=$((20000 + 0x$(printf '%s' "$ROOT" | md5sum | cut -c1-4) % 10000))
  printf '\n[receiver]\nport=%s\nuser=erp-webhooks\npassword=%s\n' "$port" "$(random_secret)" >> "$SETTINGS"
  chmod 600 "$SETTINGS"
}

is_running() { [ -f "$DATA/postmaster.pid" ] && as_owner "$PGBIN/pg_ctl" -D "$DATA" status >/dev/null 2>&1; }

start() {
  [ -f "$DATA/PG_VERSION" ] || init_cluster
  ensure_receiver_settings
  if ! is_running; then
    as_owner "$PGBIN/pg_ctl" -D "$DATA" -l "$DIR/server.log" -w -t 60 start >/dev/null
  fi
}

stop() { if is_running; then as_owner "$PGBIN/pg_ctl" -D "$DATA" -m fast -w stop >/dev/null; fi; }

case "${1:-start}" in
  start) start; echo "$SETTINGS" ;;
  stop) stop ;;
  reset) stop; rm -rf "$DIR"; start; echo "$SETTINGS" ;;
  status) if is_running; then echo "running: $DIR"; else echo "stopped: $DIR"; exit 1; fi ;;
  settings) echo "$SETTINGS" ;;
  *) echo "usage: $0 start|stop|reset|status|settings" >&2; exit 2 ;;
esac
