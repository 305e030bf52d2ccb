#!/usr/bin/env bash
# Installs what is missing, builds one preset and runs every test headless.
# Usage: scripts/test.sh [preset] [extra ctest arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-default}
shift || true

"$root/scripts/setup.sh"
cd "$root"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
# Both presets of the whole tree need about 10 GB of cache; the default 5 GB evicts half of it.
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
export QT_QPA_PLATFORM=offscreen
# Views that need a real display (the studio's web view) show their fallback.
export NUVRA_TEST_RUN=1
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" "$@"
