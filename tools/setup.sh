#!/usr/bin/env bash
# Everything both README commands need: packages, build, private database
# cluster, template and demo databases.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/tools/install-deps.sh"
"$ROOT/tools/build.sh"
"$ROOT/db/load.sh"
