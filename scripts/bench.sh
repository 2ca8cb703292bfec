#!/usr/bin/env bash
# Builds the benchmarks in a Release configuration and runs them; arguments go to the benchmark program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVN_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/bench" --target vn_bench
exec "$root/build/bench/bench/vn_bench" "$@"
