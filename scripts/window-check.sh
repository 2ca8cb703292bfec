#!/usr/bin/env bash
# Drives the real program in a virtual X display as a teacher would: finds the main window, filters the
# topics, adds a set of the test topic through its dialogs, saves with Ctrl+S and quits. A screenshot of each
# step goes to the output folder; the saved file's header and the settings file are checked at the end.
# Then, at scale factors 1 and 2, the saved assignment is opened again and its pages are used with the mouse:
# click, Shift-click, a drag within the set, the question menu (Shift+F10) and the presentation window
# (Ctrl+F11, Escape); screenshots go to scale1/ and scale2/. Last, it is opened at a stored zoom of 50 and
# of 200 % and its pages must show (zoom50/, zoom200/).
#
# Usage: scripts/window-check.sh PROGRAM OUTPUT_FOLDER
#   PROGRAM        the test build of the program (solvenna-ridoreva-testtopics)
#   OUTPUT_FOLDER  where the screenshots and the saved assignment are kept
# Needs Xvfb, xdotool and imagemagick (scripts/install-deps.sh installs them).
set -euo pipefail

program=$(realpath "$1")
out=$(realpath -m "$2")
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.vn-qv "$out"/*.log "$out"/*.conf "$out"/scale*/* "$out"/zoom*/*

for tool in Xvfb xdotool import python3; do
    command -v "$tool" >/dev/null || { echo "window-check: $tool is missing (scripts/install-deps.sh)"; exit 77; }
done

work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
export LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb
# A sanitized build reports leaks of the system libraries behind the display; only ours count.
printf 'leak:%s\n' libQt6 libdbus libfontconfig libfreetype libglib libgobject libxkbcommon libxcb libX11 libEGL libGL \
    >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# A display number nobody uses.
display=$((90 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 2800x1800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Every wait is for a state (a window, the focus, a file, pixels on the screen) with a generous limit: a
# sanitized build on a busy two-core machine may take many seconds for what takes a fraction of one here.
wait_limit=${VN_WAIT_LIMIT:-60}
fail() {
    # To standard error: a wait inside $(...) fails there too.
    echo "window-check: FAILED: $*" >&2
    import -window root "$out/failure.png" 2>/dev/null || true
    exit 1
}
# wait_until WHAT COMMAND...: runs the command until it succeeds; fails naming WHAT after the limit.
wait_until() {
    local what="$1" deadline=$((SECONDS + wait_limit))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited $wait_limit s for $what"
        sleep 0.1
    done
}
display_up() { xdotool getmouselocation >/dev/null 2>&1; }
wait_until "the virtual display $DISPLAY" display_up

# A still screen: two captures in a row alike, so that a screenshot shows what the last input led to. Only
# the pictures depend on it, and a blinking text cursor may keep the screen changing, so after a few
# seconds the screen is shot as it is.
screen_sum() { import -window root -depth 8 rgb:- 2>/dev/null | md5sum; }
settle() {
    local previous current deadline=$((SECONDS + 5))
    previous=$(screen_sum)
    while [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
        current=$(screen_sum)
        [ "$current" = "$previous" ] && return 0
        previous=$current
    done
}
shot() {
    settle
    import -window root "$out/$1.png"
    echo "window-check: $out/$1.png"
}
# Answers the id of a visible window whose title matches, once there is one.
find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1; }
has_window() { [ -n "$(find_window "$1")" ]; }
wait_window() {
    wait_until "a window named '$1'" has_window "$1"
    find_window "$1"
}
no_window() { ! has_window "$1"; }
# Without a window manager only the input focus can be moved; keys go where the focus is when they are
# sent, so nothing is typed before it arrived.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focus_window() {
    xdotool windowfocus "$2" 2>/dev/null || true
    wait_until "the input focus on $1" has_focus "$2"
}
file_saved() { [ -s "$1" ]; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
program_shown_or_ended() { program_ended || has_window "Solvenna Ridoreva"; }
# start_program LOG COMMAND...: starts the program in the background and waits until it shows a window or
# ends. An X server starved of processor time can turn a connection away; a program that ended on that
# before showing anything is started again, three times at most. Any other early end fails with its log.
start_program() {
    local log="$1" tries=0
    shift
    while :; do
        "$@" >"$log" 2>&1 &
        program_pid=$!
        tries=$((tries + 1))
        wait_until "the program to show a window or end" program_shown_or_ended
        program_ended || return 0
        if grep -q "could not connect to display" "$log" && [ "$tries" -lt 3 ]; then
            echo "window-check: the program could not connect to $DISPLAY; starting it again" >&2
            continue
        fi
        cat "$log" >&2
        fail "the program ended before it showed a window (log: $log)"
    done
}

start_program "$out/program.log" "$program"

main=$(wait_window "Solvenna Ridoreva")
focus_main() { focus_window "the main window" "$main"; }
focus_main
shot 01-started

# The filter field has the focus at start-up.
xdotool type --delay 60 "test topic"
shot 02-filtered

# Down makes the first shown row current, Return adds a set of it: the quantity question opens.
xdotool key Down Return
dialog=$(wait_window "adding one to numbers")
focus_window "the quantity question" "$dialog"
xdotool key ctrl+a
xdotool type --delay 60 "6"
shot 03-options
xdotool key Return
wait_until "the quantity question to close" no_window "adding one to numbers"
shot 04-set-added

saved="$out/worksheet.vn-qv"
focus_main
xdotool key ctrl+s
save=$(wait_window "Save")
focus_window "the save dialog" "$save"
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
shot 05-save-dialog
xdotool key Return
wait_until "the assignment to be saved to $saved" file_saved "$saved"
shot 06-saved

focus_main
xdotool key ctrl+q
deadline=$((SECONDS + wait_limit))
until program_ended; do
    if [ "$SECONDS" -ge "$deadline" ]; then
        shot 07-not-closed
        fail "waited $wait_limit s for the program to close after Ctrl+Q"
    fi
    sleep 0.1
done
wait "$program_pid" || fail "the program ended with an error"
program_pid=""

# The file starts with the four magic numbers, format version 3 and 2, little-endian.
expected=$(python3 -c 'import struct,sys; sys.stdout.write(struct.pack("<6I", 8012006, 3132007, 8152008, 4082010, 3, 2).hex())')
actual=$(head -c 24 "$saved" | od -An -tx1 | tr -d ' \n')
[ "$actual" = "$expected" ] || fail "file header $actual, expected $expected"

settings=$(find "$XDG_CONFIG_HOME" -path '*Vorn Software*' -name '*.conf' | head -1)
[ -n "$settings" ] || { find "$work" -type f >&2; fail "no settings file was written"; }
cp "$settings" "$out/settings.conf"
for key in mwRidoreva mwState dwSplitterRidoreva dwSplitterState recentFiles zoom lastDir; do
    grep -q "^$key=" "$settings" || fail "settings lack $key"
done
grep -q "worksheet.vn-qv" "$settings" || fail "the saved file is not among the recent files"

# The pages on screen. Question offsets from the page's top-left corner, in pixels at 100 % and scale 1,
# for the test topic's six questions in two columns; at scale 2 window and offsets double.
question_x=(0 65 417 65 417 65 417)
question_y=(0 148 148 246 246 345 345)
# The top-left corner of the page on the screen at scale $1: the longest white run of a row below the
# questions, then up its column to the sheet's top edge. The screen comes as raw RGB bytes: ImageMagick's text form of it took half
# a minute of processor time to write and to read.
page_corner() {
    import -window root -crop "$((1400 * $1))x$((900 * $1))+0+0" -depth 8 rgb:- | SCALE=$1 python3 -c '
import os, sys
scale = int(os.environ["SCALE"])
width = 1400 * scale
pixels = sys.stdin.buffer.read()
if len(pixels) != width * 900 * scale * 3:
    sys.exit("the screenshot is not of the size asked for")
def white(x, y):
    i = (y * width + x) * 3
    return x < width and pixels[i:i + 3] == b"\xff\xff\xff"
y = 700 * scale
best = (0, 0); start = None
for x in range(width + 1):
    if white(x, y):
        start = x if start is None else start
    elif start is not None:
        best = max(best, (x - start, start)); start = None
left = best[1] + 5
top = y
while white(left, top - 1):
    top -= 1
    if top == 0:
        sys.exit("the white column reaches the top of the screen")
print(best[1], top)'
}
# Whether the page area (right of the topic panel) holds white paper and ink.
pages_drawn() {
    import -window root -crop 500x500+800+200 -depth 8 rgb:- | python3 -c '
import sys
pixels = sys.stdin.buffer.read()
white = ink = 0
total = len(pixels) // 3
for i in range(0, total * 3, 3):
    r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
    white += r == g == b == 255
    ink += max(r, g, b) < 100
sys.exit(0 if total and white > total // 5 and ink > 20 else 1)'
}

find_page() { read -r page_x page_y < <(page_corner "$1") && [ -n "$page_x" ]; }
count_windows() { xdotool search --onlyvisible --name "Solvenna Ridoreva" 2>/dev/null | wc -l; }
more_windows() { [ "$(count_windows)" -gt "$1" ]; }
no_more_windows() { [ "$(count_windows)" -le "$1" ]; }
for scale in 1 2; do
    shots="$out/scale$scale"
    mkdir -p "$shots"
    settings_dir=$(dirname "$settings")
    rm -f "$settings"
    mkdir -p "$settings_dir"
    # A fresh layout.
    printf '[General]\nzoom=100\n' >"$settings"
    start_program "$shots/program.log" env QT_SCALE_FACTOR="$scale" "$program" "$saved"
    main=$(wait_window "worksheet")
    timeout "$wait_limit" xdotool windowmove --sync "$main" 0 0 2>/dev/null || true
    timeout "$wait_limit" xdotool windowsize --sync "$main" $((1400 * scale)) $((900 * scale)) 2>/dev/null || true
    focus_main
    shot "scale$scale/01-opened"

    # Looked for again until it shows: the window may still be drawing while other tests run.
    page_x=""
    wait_until "a page on the screen at scale $scale" find_page "$scale"
    at() { echo $((page_x + (question_x[$1] + 40) * scale)) $((page_y + (question_y[$1] + 4) * scale)); }
    xdotool mousemove $(at 1) click 1
    shot "scale$scale/02-clicked"
    xdotool keydown shift mousemove $(at 4) click 1 keyup shift
    shot "scale$scale/03-shift-clicked"
    # Question 2 dragged onto question 5 of the same set, in steps past the drag distance.
    read -r from_x from_y < <(at 2)
    read -r to_x to_y < <(at 5)
    xdotool mousemove "$from_x" "$from_y" mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((from_x + (to_x - from_x) * step / 8)) $((from_y + (to_y - from_y) * step / 8))
        sleep 0.05
    done
    shot "scale$scale/04-dragging"
    xdotool mouseup 1
    shot "scale$scale/05-dropped"
    xdotool key shift+F10
    shot "scale$scale/06-question-menu"
    xdotool key Escape
    before=$(count_windows)
    focus_main
    xdotool key ctrl+F11
    wait_until "the presentation window that Ctrl+F11 opens at scale $scale" more_windows "$before"
    presentation=$(xdotool search --onlyvisible --name "Solvenna Ridoreva" 2>/dev/null | grep -vx "$main" | tail -1)
    focus_window "the presentation window" "$presentation"
    shot "scale$scale/07-presentation"
    xdotool key Escape
    wait_until "Escape to close the presentation window at scale $scale" no_more_windows "$before"
    shot "scale$scale/08-presentation-closed"

    # The drag changed the assignment: leave without the save question.
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
done
# A zoom other than 100 % stored by the last run: the pages must be drawn right after the start, not only
# the set list and the page count. The page area (right of the topic panel) must hold white paper and ink.
for zoom in 50 200; do
    shots="$out/zoom$zoom"
    mkdir -p "$shots"
    rm -f "$settings"
    printf '[General]\nzoom=%s\n' "$zoom" >"$settings"
    start_program "$shots/program.log" "$program" "$saved"
    main=$(wait_window "worksheet")
    timeout "$wait_limit" xdotool windowmove --sync "$main" 0 0 2>/dev/null || true
    timeout "$wait_limit" xdotool windowsize --sync "$main" 1400 900 2>/dev/null || true
    focus_main
    shot "zoom$zoom/01-opened"
    wait_until "the pages to be drawn after a start at zoom $zoom" pages_drawn
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
done
echo "window-check: passed"
