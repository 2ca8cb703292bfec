#!/usr/bin/env bash
# Coverage-guided fuzzing of every reader of outside data (fuzz/README.md). Not part of CI.
#     scripts/fuzz.sh [SECONDS] [TARGET...]
# Installs Debian's clang and its fuzzer runtime if missing, builds the targets with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in build/fuzz, runs each for SECONDS (default 600),
# VN_FUZZ_JOBS (default 3) at a time, and prints executions, coverage, slow inputs and findings (crashes,
# sanitizer reports, failed checks, leaks, hangs past VN_FUZZ_TIMEOUT, memory past 2 GB) per target. Inputs
# are left in build/fuzz/findings/TARGET/; copy each that found a fault into fuzz/repro/TARGET/ once fixed.
# Exits non-zero when any target found something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VN_FUZZ_BUILD_DIR:-$root/build/fuzz}"
seconds="${1:-600}"
shift || true
jobs="${VN_FUZZ_JOBS:-3}"
# One input running longer than this many seconds counts as a hang. The sanitizers and the coverage
# counters make the engine many times slower than a release build, where a minute here is seconds for a
# user; inputs over 10 seconds are listed as slow, not counted as findings.
timeout="${VN_FUZZ_TIMEOUT:-60}"
all=(archive document keyed typedmath svgpath svgsource decompress strings numbers usergraph lockfile)
targets=("$@")
if [ "$#" -eq 0 ]; then targets=("${all[@]}"); fi

"$root/scripts/install-deps.sh" clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVN_FUZZ=ON \
    -DVN_SANITIZE=OFF -DVN_BUILD_TESTS=OFF -DVN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target fuzzers

rm -rf "$build/findings" "$build/logs"
mkdir -p "$build/logs"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp"

run_one() {
    local target=$1
    local work="$build/corpus/$target" findings="$build/findings/$target/"
    mkdir -p "$work" "$findings"
    local max_len=4096
    # An assignment's payload with a few questions and their figures runs to tens of kilobytes.
    [ "$target" = document ] && max_len=65536
    local options=(-max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -max_len="$max_len"
        -print_final_stats=1 -artifact_prefix="$findings")
    [ -f "$root/fuzz/dict/$target.dict" ] && options+=(-dict="$root/fuzz/dict/$target.dict")
    # New inputs go into the first folder; the kept seeds and reproducers are only read.
    local folders=("$work" "$root/fuzz/corpus/$target")
    [ -d "$root/fuzz/repro/$target" ] && folders+=("$root/fuzz/repro/$target")
    "$build/fuzz/fuzz_$target" "${options[@]}" "${folders[@]}" >"$build/logs/$target.log" 2>&1 || true
}
export -f run_one
export build root seconds timeout
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

status=0
printf '%-11s %12s %9s %7s %8s %5s  %s\n' target execs execs/s cov ft slow findings
for target in "${targets[@]}"; do
    log="$build/logs/$target.log"
    # The last status line ("#N ... cov: C ft: F ... exec/s: R") holds the figures; a run that ended on a
    # finding prints no final statistics.
    status_line=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    [ -n "$execs" ] || execs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$status_line")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    [ -n "$rate" ] || rate=$(grep -oE 'exec/s: [0-9]+' <<<"$status_line" | cut -d' ' -f2 || true)
    cov=$(grep -oE 'cov: [0-9]+' <<<"$status_line" | cut -d' ' -f2 || true)
    ft=$(grep -oE 'ft: [0-9]+' <<<"$status_line" | cut -d' ' -f2 || true)
    found=$(find "$build/findings/$target" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
        -o -name 'oom-*' \) | wc -l)
    slow=$(find "$build/findings/$target" -type f -name 'slow-unit-*' | wc -l)
    note=""
    if [ "$found" -ne 0 ]; then
        status=1
        note="  see $log"
    elif ! grep -q '^stat::number_of_executed_units' "$log"; then
        status=1
        note="  did not finish: see $log"
    fi
    printf '%-11s %12s %9s %7s %8s %5s  %s%s\n' "$target" "${execs:--}" "${rate:--}" "${cov:--}" "${ft:--}" \
        "$slow" "$found" "$note"
done
exit "$status"
