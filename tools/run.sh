#!/usr/bin/env bash
# Sets everything up and opens the module in the stand-in host on the demo
# plant. Without a display it says so and writes a PNG of the module's
# window instead (build/programacao-producao.png). The stand-in webhook
# receiver runs while the host does. Extra arguments go to
# erp-host (for example --language 3 or --modal).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${PP_BUILD_DIR:-$ROOT/build}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$ROOT/tools/setup.sh"
SETTINGS=$("$ROOT/tools/pgcluster.sh" settings)
# The stand-in webhook receiver the demo database sends to; it keeps the
# documents it accepts in build/webhooks-recebidos and stops with the host.
"$BUILD/erp-webhook-receiver" --settings "$SETTINGS" --dir "$BUILD/webhooks-recebidos" \
  >>"$BUILD/erp-webhook-receiver.log" 2>&1 &
receiver=$!
trap 'kill "$receiver" 2>/dev/null || true' EXIT
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out="$BUILD/programacao-producao.png"
  echo "No display: writing the module's window to $out"
  QT_QPA_PLATFORM=offscreen "$BUILD/erp-host" --settings "$SETTINGS" --screenshot "$out" "$@"
  exit
fi
"$BUILD/erp-host" --settings "$SETTINGS" --open "$@"
