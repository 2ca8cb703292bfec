#!/usr/bin/env bash
# Measures the cold case of the test command: a clean build folder, no compiler cache, and only the
# given cores (default 0,1, as on the smallest CI machine). Prints the wall time of build plus tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cores=${1:-0,1}
build="$root/build/cold"
"$root/scripts/install-deps.sh"
rm -rf "$build"
start=$(date +%s)
status=0
VN_BUILD_DIR="$build" CCACHE_DISABLE=1 taskset -c "$cores" "$root/scripts/test.sh" || status=$?
echo "cold build and tests on cores $cores: $(($(date +%s) - start)) s"
exit "$status"
