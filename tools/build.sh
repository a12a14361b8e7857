#!/usr/bin/env bash
# Configures and builds everything (ccache, Ninja) into build/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${PP_BUILD_DIR:-$ROOT/build}
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Moc runs again when the set of headers changed: CMake's re-glob alone
# does not make the autogen step notice a new Q_OBJECT header.
headers=$(cd "$ROOT" && find . -path ./build -prune -o -name '*.h' -print | sort | sha1sum | cut -c1-40)
if [ "$(cat "$BUILD/.headers" 2>/dev/null)" != "$headers" ]; then
  rm -f "$BUILD"/*_autogen/timestamp "$BUILD"/*_autogen/deps "$BUILD"/CMakeFiles/*_autogen.dir/ParseCache.txt
  cmake "$BUILD" >/dev/null
  echo "$headers" > "$BUILD/.headers"
fi
cmake --build "$BUILD" -j "${PP_JOBS:-$(nproc)}" "$@"
