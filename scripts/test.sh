#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (with sanitizers), runs every test and checks
# that the generated sources are current. VN_BUILD_DIR chooses another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VN_BUILD_DIR:-$root/build/test}"
jobs=$(nproc)

"$root/scripts/install-deps.sh"

start=$(date +%s)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVN_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"
built=$(date +%s)

status=0
(cd "$build" && ctest -j "$jobs" --output-on-failure) || status=$?
"$root/scripts/check-generated.sh" || status=1
done_at=$(date +%s)

echo "build wall time: $((built - start)) s"
echo "test wall time: $((done_at - built)) s"
command -v ccache >/dev/null && ccache --show-stats 2>/dev/null | grep -iE 'hits|misses' | head -n 3 || true
exit "$status"
