#!/usr/bin/env bash
# The full pass of the rank sweep (tests/topics/common/ChoiceRankSweepTest.cpp): every class and option
# record the catalogue walks, 800 questions a record, in a Release build of the topic tests (build/release).
# Not part of CI, which draws fewer questions a record; run it before work on the choices is called done.
#     scripts/rank-sweep.sh [SEED_BASE...]
# Each seed base (default: 1 and 2, none of them CI's 0) runs the six parts, VN_RANK_SWEEP_JOBS (default 3)
# at a time, and prints every record whose answer leans to a rank beyond the limit (a chance below that of
# a normal count beyond 5 standard deviations on its side; a fair catalogue trips one record at a base in
# about 0.3 % of bases), known failures among them. VN_RANK_SWEEP_QUESTIONS sets the questions a record
# draws. Exits non-zero when a record leans that no known-failure row names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VN_RANK_SWEEP_BUILD_DIR:-$root/build/release}"
jobs="${VN_RANK_SWEEP_JOBS:-3}"
bases=("$@")
if [ "$#" -eq 0 ]; then bases=(1 2); fi

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVN_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "${VN_BENCH_JOBS:-4}" --target topics_tests

export QT_QPA_PLATFORM=offscreen
export VN_RANK_SWEEP_QUESTIONS="${VN_RANK_SWEEP_QUESTIONS:-800}"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
for base in "${bases[@]}"; do
    start=$(date +%s)
    printf '%s\n' First Second Third Fourth Fifth Last |
        xargs -P "$jobs" -I{} sh -c 'VN_CATALOGUE_SEED_BASE="$1" "$2" --gtest_brief=1 \
            --gtest_filter="ChoiceRankSweep.*$3Sixth" >"$4/$1-$3.log" 2>&1 || true' _ "$base" \
            "$build/tests/topics_tests" {} "$logs"
    echo "== seed base $base, $VN_RANK_SWEEP_QUESTIONS questions a record: $(($(date +%s) - start)) s"
    cat "$logs/$base"-*.log | grep -h '^rank sweep records' || true
    leans=$(cat "$logs/$base"-*.log | grep -h ': the answer is the ' | sed 's/^rank sweep known failure /known: /' |
        sort || true)
    if [ -n "$leans" ]; then
        echo "$leans"
    else
        echo "no record leans"
    fi
    # A part that stopped without its verdict (a crash, a failed assertion) is a failure too.
    if grep -L 'PASSED\|FAILED' "$logs/$base"-*.log | grep -q .; then
        echo "a part ended without a verdict:"
        grep -L 'PASSED\|FAILED' "$logs/$base"-*.log | xargs tail -n 20
        status=1
    fi
    if grep -q '^\[  FAILED  \]' "$logs/$base"-*.log; then status=1; fi
done
exit "$status"
