#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it, passing on an optional document path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVN_BUILD_TESTS=OFF -DVN_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target solvenna-ridoreva
exec "$root/build/release/solvenna-ridoreva" "$@"
