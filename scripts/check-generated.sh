#!/usr/bin/env bash
# Tells whether every generated source still matches what its generator makes now: the font tables, the
# page-size table and the clip-art pictures. Exits non-zero and names the stale ones otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
status=0

/usr/bin/python3 "$root/tools/fontmetrics/generate.py" --check >/dev/null || { echo "font tables are stale"; status=1; }
python3 "$root/resources/clipart/generate.py" --check >/dev/null || { echo "clip-art pictures are stale"; status=1; }

build="$root/build/pagesizes"
cmake -S "$root/tools/pagesizes" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
if ! "$build/vn-pagesizes" | clang-format --assume-filename="$root/core/VnPageSizeTable.cpp" \
        | cmp -s - "$root/core/VnPageSizeTable.cpp"; then
    echo "page-size table is stale"
    status=1
fi

[ "$status" -eq 0 ] && echo "generated sources are current"
exit "$status"
