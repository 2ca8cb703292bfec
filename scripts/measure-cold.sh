#!/usr/bin/env bash
# Measures the cold case of the test command: a clean build folder, no compiler cache, and only the
# given cores (default 0,1, as on the smallest CI machine): a plain number N takes the first N cores, a
# list or range ("2,3", "4-7") names them as taskset does. Prints the wall time of build plus tests, then
# the summed time of the build steps and the slowest of them (from ninja's log).
#
# `measure-cold.sh --steps [build folder]` prints only the step summary of an existing build folder. The
# summed step time hardly depends on how many jobs ran, so it compares two build configurations without a
# cold run of each on a quiet machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Sums the steps of the last build recorded in <build>/.ninja_log: a step that made several outputs counts
# once, and a rebuilt output counts with its latest run only.
step_summary() {
    local log="$1/.ninja_log"
    if [ ! -f "$log" ]; then
        echo "no ninja log in $1"
        return 1
    fi
    local steps
    steps=$(mktemp)
    awk -F'\t' -v steps="$steps" '
        /^#/ { next }
        { latest[$4] = $1 "\t" $2 "\t" $5 }
        END {
            for (output in latest) {
                split(latest[output], f, "\t")
                key = f[3] "\t" f[1] "\t" f[2]
                if (key in seen) continue
                seen[key] = 1
                ms = f[2] - f[1]
                total += ms
                kind = "other"
                if (output ~ /\.gch$/) kind = "precompiled headers"
                else if (output ~ /\.o$/) kind = "compiles"
                else if (output !~ /\.(a|stamp|cpp|h|qm|rcc)$/ && output !~ /autogen/) kind = "links"
                sum[kind] += ms
                count[kind]++
                print ms "\t" output > steps
            }
            printf "summed step time: %.0f s in %d steps\n", total / 1000, length(seen)
            for (kind in sum) printf "  %-20s %7.0f s in %d steps\n", kind, sum[kind] / 1000, count[kind]
        }' "$log"
    echo "slowest steps:"
    sort -rn "$steps" | head -n 15 | awk -F'\t' '{ printf "  %6.1f s  %s\n", $1 / 1000, $2 }'
    rm -f "$steps"
}

if [ "${1:-}" = "--steps" ]; then
    step_summary "${2:-$root/build/test}"
    exit 0
fi

cores=${1:-0,1}
if [[ "$cores" =~ ^[0-9]+$ ]]; then
    if [ "$cores" -lt 1 ]; then
        echo "measure-cold: no cores in '$cores'" >&2
        exit 2
    fi
    cores="0-$((cores - 1))"
fi
build="$root/build/cold"
"$root/scripts/install-deps.sh"
rm -rf "$build"
start=$(date +%s)
status=0
VN_BUILD_DIR="$build" CCACHE_DISABLE=1 taskset -c "$cores" "$root/scripts/test.sh" || status=$?
echo "cold build and tests on cores $cores: $(($(date +%s) - start)) s"
step_summary "$build" || true
exit "$status"
