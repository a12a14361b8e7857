#!/usr/bin/env bash
# Sets everything up and runs the whole test suite.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${PP_BUILD_DIR:-$ROOT/build}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$ROOT/tools/setup.sh"
cd "$BUILD"
# The Debian package from the objects just built (nothing is compiled again),
# and what it holds.
cpack -G DEB >/dev/null
echo "package: $(ls package/*.deb)"
dpkg-deb -c package/*.deb | awk '{print "  " $6}' | grep -v '/db/.*/.' || true
ctest --output-on-failure -j "${PP_TEST_JOBS:-$(nproc)}" "$@"
