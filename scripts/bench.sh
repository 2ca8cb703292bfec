#!/usr/bin/env bash
# Builds the benchmarks in a Release configuration and runs them. With arguments they go to the benchmark
# program (for example --benchmark_filter=Writer). Without, it prints the report:
# - the typed corpus (bench/data/typed-corpus.tsv): the engine's time per expression, parse alone and
#   parse -> default mode -> print, and GiNaC's parse and parse -> normal() -> print of the same texts in
#   the same run with the ratios (GiNaC from Debian's libginac-dev, installed here for the comparison only);
# - the slowest 10 typed-math fuzz inputs and the inputs once known to run away, per expression;
# - 1,600 random texts that raise nested sums to powers up to 30, and 1,500 texts such as a teacher might
#   paste (sums of 3-6 terms with quotients over differences, roots, subscripted names): the distribution
#   of their times (p50, p90, p99, the slowest, how many over 50 and 200 ms), the longest printed result
#   and the slowest texts;
# - generating 30 questions of every topic and preset of the catalogue, and of the dearer settings
#   bench/app/GenerationBench.cpp lists, and laying them out on pages: the median per set and per
#   question, and the slowest topic;
# - the actions of a long assignment (609 questions) and of a short one (its first sets, about 20
#   questions) as the main window runs them, and the ratio long / short of each (BigAssignment...), with
#   the longest turn of the work that opening leaves for after the paint;
# - start-up: the program's time from its start to its first window, median of 5, in a virtual X display
#   with a fresh settings folder (Xvfb; processor time and page faults beside the wall time); the time from
#   a close request to the settled window (as a window manager sends it) to the program's end, also on a
#   loaded machine (half the cores busy, a busy disk) after a change answered No at the save question and
#   after paging through the 609-question fixture (each under 200 ms is the aim); then, started
#   with a file, to its pages painted: the fixture's first sets of about 120 questions (written by
#   `vn_bench --write-first-sets`) and the 609-question fixture, and the ratio of the two.
# - memory: the resident memory of a process that pages through the 609-question fixture at 100 % and at
#   200 % and back, median of 5 (each run a process of its own), with the longest paint on the way back.
# With --big-assignment, --startup or --memory only that report is printed.
# VN_BENCH_JOBS sets the build's parallel jobs (default 4).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVN_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vn_bench solvenna-ridoreva vn_startup_probe -j "${VN_BENCH_JOBS:-4}"
bench="$build/bench/vn_bench"
csv() { "$bench" --benchmark_format=csv "$@" 2>/dev/null | grep '^"'; }
bigAssignmentReport() {
    local runs=${VN_BIG_RUNS:-5}
    echo "== A long assignment (609 questions) against a short one (its first sets): ms, median of $runs"
    echo "   (wall time, and in brackets the processor time of the measuring thread)"
    printf '%-22s %20s %20s %14s\n' "action" "609 questions" "short" "ratio"
    # The layout and the count rows have counters the others lack, and the CSV reporter stops at a counter
    # missing from its header: each runs apart. The repetitions of the long and the short document run in a
    # random interleaving, so that the machine's speed drifting during the report moves both alike.
    {
        for filter in '^BigAssignment([^LO]|Open/)' '^BigAssignmentLayOut' '^BigAssignmentOpenToCount'; do
            csv --benchmark_filter="$filter" --benchmark_repetitions="$runs" \
                --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true
        done
    } |
        awk -v actions="$("$bench" --benchmark_list_tests --benchmark_filter='^BigAssignment' 2>/dev/null |
            sed -n 's|^BigAssignment\([^/]*\)/big:1.*|\1|p' | tr '\n' ' ')" \
            'BEGIN { FS = ","; n = split(actions, order, " ") }
             $1 ~ /_median"$/ {
                 gsub(/"/, "", $1); sub(/_median$/, "", $1)
                 split($1, part, "/big:")
                 action = part[1]; sub(/^BigAssignment/, "", action)
                 seen[action] = 1
                 if (part[2] ~ /^1/) { big[action] = $3; bigCpu[action] = $4 }
                 else { small[action] = $3; smallCpu[action] = $4 }
                 # The counter of the count row: the longest turn of work the window runs after the paint.
                 if (action == "OpenToCount" && NF >= 11) longest[part[2] ~ /^1/ ? "big" : "small"] = $11
             }
             END {
                 for (i = 1; i <= n; ++i) {
                     a = order[i]
                     if (!(a in seen)) continue
                     ratio = small[a] > 0 ? big[a] / small[a] : 0
                     cpuRatio = smallCpu[a] > 0 ? bigCpu[a] / smallCpu[a] : 0
                     row = "%-22s %10.1f (%7.1f) %10.1f (%7.1f) %6.2f (%5.2f)\n"
                     printf row, a, big[a], bigCpu[a], small[a], smallCpu[a], ratio, cpuRatio
                 }
                 if ("big" in longest)
                     printf "   (OpenToCount runs in turns, the window answering in between; the longest turn: %.1f / %.1f ms)\n",
                         longest["big"], longest["small"]
             }'
}

startupReport() {
    echo "== Start-up (a fresh settings folder, virtual display), median of 5"
    if ! command -v Xvfb >/dev/null || [ ! -x "$build/bench/vn_startup_probe" ]; then
        echo "(Xvfb or the probe is missing: scripts/install-deps.sh)"
        return
    fi
    local work display xvfb
    work=$(mktemp -d)
    display=$((500 + RANDOM % 400))
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1920x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
    # The shorter file is the long fixture's first sets, made now from the fixture.
    local long="$root/tests/document/data/big-610-questions.vn-qv" short="$work/first-sets-120.vn-qv"
    "$bench" --write-first-sets 120 "$short" >"$work/first-sets.log" 2>&1 || short=""
    local pictures="$build/startup-pictures"
    mkdir -p "$pictures"
    mkdir -p "$work/config" "$work/data" "$work/cache" "$work/runtime" "$work/home"
    chmod 700 "$work/runtime"
    probe() {
        DISPLAY=":$display" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
            XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" QT_QPA_PLATFORM=xcb \
            "$build/bench/vn_startup_probe" "$@"
    }
    # "median of 5: W ms to the window[, P ms to painted pages]": field 4 is W, field 9 is P.
    median() { awk -v field="$1" '$1 == "median" { print $field }'; }
    local program="$build/solvenna-ridoreva" window exitTime shortPainted longPainted shortCount
    shortCount=$(sed -n 's/^wrote \([0-9]*\) questions.*/\1/p' "$work/first-sets.log")
    # The first run reads the program from disk; the measured runs find it in the file cache.
    probe --runs 1 -- "$program" >/dev/null || true
    window=$(probe --runs 5 -- "$program" | tee "$work/window.log" | median 4 || true)
    sed 's/^/   /' "$work/window.log"
    echo "   closed once settled, as the window's close button closes it:"
    exitTime=$(probe --runs 5 --exit -- "$program" | tee "$work/exit.log" | median 9 || true)
    sed 's/^/   /' "$work/exit.log"
    # The same on a machine that is busy as a teacher's running other programs: half the cores spinning and
    # a writer that keeps the disk's queue full, so that any wait for the disk or for a thread shows.
    local loadPids=() exitLoaded exitNo exitPaged
    startLoad() {
        local core
        for core in $(seq $(( $(nproc) / 2 > 1 ? $(nproc) / 2 : 1 ))); do
            (while :; do :; done) &
            loadPids+=($!)
        done
        (while :; do dd if=/dev/zero of="$work/disk.fill" bs=1M count=512 conv=fdatasync status=none; rm -f "$work/disk.fill"; done) &
        loadPids+=($!)
    }
    stopLoad() {
        kill "${loadPids[@]}" 2>/dev/null || true
        wait "${loadPids[@]}" 2>/dev/null || true
        rm -f "$work/disk.fill"
        loadPids=()
    }
    medianExit() { awk '$1 == "median" && $2 == "exit" { print $5 }'; }
    startLoad
    echo "   the same on a loaded machine (half the cores busy, a busy disk):"
    exitLoaded=$(probe --runs 5 --exit -- "$program" | tee "$work/exit-loaded.log" | median 9 || true)
    sed 's/^/   /' "$work/exit-loaded.log"
    if command -v xdotool >/dev/null && [ -n "$short" ]; then
        echo "   loaded, the first sets changed (a question given more space) and the save question answered No:"
        exitNo=$(probe --runs 5 --painted --exit \
            --before-close 'xdotool mousemove --window "$VN_PROBE_WINDOW" 430 218 click 1 sleep 0.3 key plus' \
            --title-has '*' --answer 'xdotool key n' -- "$program" "$short" | tee "$work/exit-no.log" | medianExit || true)
        sed 's/^/   /' "$work/exit-no.log"
        echo "   loaded, the 609-question fixture paged through to its end:"
        exitPaged=$(probe --runs 5 --painted --exit \
            --before-close 'xdotool mousemove --window "$VN_PROBE_WINDOW" 1000 600 click 1 key --repeat 150 --delay 15 Next' \
            -- "$program" "$long" | tee "$work/exit-paged.log" | medianExit || true)
        sed 's/^/   /' "$work/exit-paged.log"
    else
        echo "   (xdotool is missing: scripts/install-deps.sh)"
    fi
    stopLoad
    if [ -n "$short" ]; then
        echo "   with the fixture's first sets, $shortCount questions:"
        shortPainted=$(probe --runs 5 --painted --picture "$pictures/first-sets-120.ppm" -- "$program" "$short" |
            tee "$work/short.log" | median 9 || true)
        sed 's/^/   /' "$work/short.log"
    else
        echo "   (the first sets of the fixture could not be written: $(cat "$work/first-sets.log"))"
    fi
    echo "   with the fixture, 609 questions:"
    longPainted=$(probe --runs 5 --painted --picture "$pictures/big-610-questions.ppm" -- "$program" "$long" |
        tee "$work/long.log" | median 9 || true)
    sed 's/^/   /' "$work/long.log"
    printf '%-46s %10s\n' "to the window (no file)" "${window:-?} ms"
    printf '%-46s %10s\n' "from the window to exit (no file)" "${exitTime:-?} ms"
    printf '%-46s %10s\n' "  loaded" "${exitLoaded:-?} ms"
    printf '%-46s %10s\n' "  loaded, changed, answered No" "${exitNo:-?} ms"
    printf '%-46s %10s\n' "  loaded, the fixture paged through" "${exitPaged:-?} ms"
    printf '%-46s %10s\n' "to painted pages, first sets ($shortCount questions)" "${shortPainted:-?} ms"
    printf '%-46s %10s\n' "to painted pages, the 609-question fixture" "${longPainted:-?} ms"
    if [ -n "${shortPainted:-}" ] && [ -n "${longPainted:-}" ]; then
        printf '%-46s %10.2f\n' "ratio fixture / first sets" \
            "$(awk -v a="$longPainted" -v b="$shortPainted" 'BEGIN { print (b > 0 ? a / b : 0) }')"
    fi
    echo "   (the settled pictures of the last runs: $pictures)"
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}

memoryReport() {
    local runs=${VN_MEMORY_RUNS:-5}
    echo "== Paging through the fixture (609 questions) and back: resident MB, median of $runs processes"
    printf '%-8s %12s %12s %12s %24s\n' "zoom" "opened" "paged down" "paged back" "longest paint back, ms"
    local zoom run
    for zoom in 100 200; do
        for run in $(seq "$runs"); do
            "$bench" --benchmark_filter="^PagingResidentMemory/zoom:$zoom/" 2>/dev/null | grep '^PagingResidentMemory'
        done |
            awk -v zoom="$zoom" '
                # The console reporter writes 1960 as 1.96k.
                function number(text) {
                    if (text ~ /k$/) return text * 1000
                    if (text ~ /M$/) return text * 1000000
                    return text + 0
                }
                function median(values, n,   i, j, t) {
                    for (i = 2; i <= n; ++i)
                        for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
                            t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
                        }
                    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
                }
                {
                    ++n
                    for (i = 1; i <= NF; ++i) {
                        split($i, pair, "=")
                        if (pair[1] == "openedMB") opened[n] = number(pair[2])
                        if (pair[1] == "pagedMB") paged[n] = number(pair[2])
                        if (pair[1] == "backMB") back[n] = number(pair[2])
                        if (pair[1] == "longestPaintBackMs") longest[n] = number(pair[2])
                    }
                }
                END {
                    if (n == 0) { printf "%-8s (the benchmark did not run)\n", zoom " %"; exit }
                    printf "%-8s %12.0f %12.0f %12.0f %24.1f\n", zoom " %", median(opened, n), median(paged, n),
                        median(back, n), median(longest, n)
                }'
    done
}

if [ "${1:-}" = "--memory" ]; then
    memoryReport
    exit 0
fi
if [ "${1:-}" = "--startup" ]; then
    startupReport
    exit 0
fi
if [ "${1:-}" = "--big-assignment" ]; then
    bigAssignmentReport
    exit 0
fi
if (($#)); then
    exec "$bench" "$@"
fi

# name, a tab (names may hold spaces), then microseconds per item from the items_per_second column.
perItem='BEGIN { FS = "," } { gsub(/"/, "", $1); if ($7 > 0) printf "%s\t%.2f\n", $1, 1e6 / $7 }'

echo "== Typed corpus: $(wc -l <"$root/bench/data/typed-corpus.tsv") expressions, microseconds per expression"
engine=$(csv --benchmark_filter='^TypedCorpus' --benchmark_min_time=2 | awk "$perItem")
engineParse=$(awk '$1 == "TypedCorpusParse" { print $2 }' <<<"$engine")
engineFull=$(awk '$1 == "TypedCorpusDefaultMode" { print $2 }' <<<"$engine")
peer=""
if "$root/scripts/install-deps.sh" libginac-dev >/dev/null 2>&1; then
    peerBin="$build/ginac_corpus"
    if [ ! -x "$peerBin" ] || [ "$root/bench/peer/ginac_corpus.cc" -nt "$peerBin" ]; then
        g++ -O2 -std=c++17 -o "$peerBin" "$root/bench/peer/ginac_corpus.cc" -lginac -lcln
    fi
    peer=$("$peerBin" "$root/bench/data/typed-corpus.tsv" 7)
fi
if [ -n "$peer" ]; then
    peerParse=$(awk '$1 == "peer_parse_us" { print $2 }' <<<"$peer")
    peerFull=$(awk '$1 == "peer_full_us" { print $2 }' <<<"$peer")
    echo "$(awk '$1 == "peer_expressions" { print "GiNaC read", $2, $3, $4 }' <<<"$peer") (the rest are left out of its times)"
    printf '%-40s %10s %10s %8s\n' "" "engine" "GiNaC" "ratio"
    printf '%-40s %10.2f %10.2f %8.2f\n' "parse" "$engineParse" "$peerParse" \
        "$(awk -v a="$engineParse" -v b="$peerParse" 'BEGIN { print a / b }')"
    printf '%-40s %10.2f %10.2f %8.2f\n' "parse, default mode / normal(), print" "$engineFull" "$peerFull" \
        "$(awk -v a="$engineFull" -v b="$peerFull" 'BEGIN { print a / b }')"
else
    echo "(libginac-dev could not be installed: no comparison)"
    printf '%-40s %10s\n' "" "engine"
    printf '%-40s %10.2f\n' "parse" "$engineParse" "parse, default mode, print" "$engineFull"
fi

echo
echo "== Typed math: the slowest 10 fuzz inputs, and the inputs once known to run away (ms per expression)"
csv --benchmark_filter='^TypedFuzz/' --benchmark_min_time=0.2 | awk "$perItem" | sort -t$'\t' -k2 -g -r |
    head -n 10 | awk -F'\t' '{ printf "%-60s %10.3f\n", $1, $2 / 1000 }'
csv --benchmark_filter='^TypedRunaway/' --benchmark_min_time=0.2 | awk "$perItem" |
    awk -F'\t' '{ printf "%-60s %10.3f\n", $1, $2 / 1000 }'

echo
echo "== Typed math raised to powers up to 30: random texts of up to 300 characters, ms of processor time"
VN_RAISED_REPORT=1 "$bench" --benchmark_filter='^TypedRaisedTexts' 2>&1 >/dev/null | sed -n 's/^raised: //p'
echo "== Typed math as a teacher might paste it: sums of 3-6 terms with quotients, roots and powers up to 30,"
echo "   up to 300 characters, ms of processor time"
VN_RAISED_REPORT=1 "$bench" --benchmark_filter='^TypedPastedTexts' 2>&1 >/dev/null | sed -n 's/^pasted: //p'

echo
echo "== Generating 30 questions and laying them out on pages (median of 5)"
printf '%-46s %12s %12s %14s\n' "topic or preset" "ms per set" "(processor)" "ms per question"
# Short rounds: every set also pays, untimed, for emptying the document before it.
csv --benchmark_filter='^GenerateSet/' --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true |
    awk 'BEGIN { FS = "," } $1 ~ /_median"$/ {
             gsub(/"/, "", $1); sub(/^GenerateSet\//, "", $1); sub(/_median$/, "", $1)
             perQuestion = $7 > 0 ? 1000 / $7 : 0
             printf "%-46s %12.1f %12.1f %14.2f\n", $1, $3, $4, perQuestion
             if ($4 > slowest) { slowest = $4; name = $1 }
         }
         END { if (name != "") printf "slowest: %s, %.1f ms of processor time per set\n", name, slowest }'

echo
bigAssignmentReport

echo
startupReport

echo
memoryReport
