#!/usr/bin/env bash
# Builds the benchmarks (bench/*.cpp) and runs each against the private
# cluster; bench.sh NAME... runs only those.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${PP_BUILD_DIR:-$ROOT/build}
"$ROOT/tools/pgcluster.sh" start >/dev/null
export PP_SETTINGS=$("$ROOT/tools/pgcluster.sh" settings)
if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for src in "$ROOT"/bench/*.cpp; do names+=("$(basename "$src" .cpp)"); done
fi
"$ROOT/tools/build.sh" --target "${names[@]}"
status=0
for name in "${names[@]}"; do
  echo "== $name"
  "$BUILD/$name" || status=$?
done
exit $status
