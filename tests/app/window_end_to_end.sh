#!/usr/bin/env bash
# End to end in a real X window: starts vesk under Xvfb, clicks the first
# button, types the path of a circuit file into the file chooser, checks the
# pixels of the graph on a screenshot, then ends the program with Escape.
#
# Usage: window_end_to_end.sh VESK_BINARY CIRCUIT_FILE
# Exit status 0 passed, 1 failed, 77 skipped (no Xvfb).
set -uo pipefail

vesk=$1
circuit=$2

for tool in xvfb-run Xvfb; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (Debian package xvfb); the window needs an X server"
        exit 77
    fi
done
for tool in xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed"; exit 1; }
done

# Everything below runs again inside the virtual display.
if [ -z "${VESK_E2E_INSIDE:-}" ]; then
    export VESK_E2E_INSIDE=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8  # Qt's own texts (the chooser's title "Open") untranslated
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

fail() {
    echo "FAILED: $*"
    local shot="${TMPDIR:-/tmp}/vesk_e2e_failure.png"
    import -window root "$shot" 2>/dev/null && echo "screenshot of the failure: $shot"
    exit 1
}

# Waits up to $1 seconds for the visible window named exactly $2; prints its id.
wait_for_window() {
    local deadline=$((SECONDS + $1)) id
    while [ $SECONDS -lt "$deadline" ]; do
        id=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.2
    done
    return 1
}

# Waits up to $1 seconds until no visible window is named exactly $2.
wait_for_no_window() {
    local deadline=$((SECONDS + $1))
    while [ $SECONDS -lt "$deadline" ]; do
        xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# "R G B" of the screen pixel ($1, $2) of the screenshot $3.
pixel() {
    convert "$3" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}

"$vesk" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!

main=$(wait_for_window 60 Vesk) || fail "the main window did not appear"
sleep 1  # let the first paint settle

# The client area's top-left corner on the screen (there is no window manager,
# so the window is exactly its client area).
origin_x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
origin_y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
echo "main window $main at ($origin_x, $origin_y)"

# Click "周波数特性" at the top left.
xdotool mousemove --sync $((origin_x + 30)) $((origin_y + 20)) click 1
chooser=$(wait_for_window 30 Open) || fail "the file chooser did not appear"
xdotool windowfocus --sync "$chooser" 2>/dev/null
sleep 0.5
xdotool type --delay 15 "$circuit"
sleep 0.5
xdotool key Return
if ! wait_for_no_window 10 Open; then
    # The name box's completion popup may have taken the first Return.
    xdotool key Return
    wait_for_no_window 30 Open || fail "the file chooser did not close"
fi
sleep 2  # the command draws, the window repaints

import -window root "$work/screen.png" || fail "no screenshot"
if [ -n "${VESK_E2E_KEEP:-}" ]; then cp "$work/screen.png" "$VESK_E2E_KEEP"; fi  # to look at it
check() {  # check X Y "R G B" WHAT: pixel at layout position (X, Y)
    local got
    got=$(pixel $((origin_x + $1)) $((origin_y + $2)) "$work/screen.png")
    [ "$got" = "$3" ] || fail "$4 at ($1, $2): expected $3, got $got"
    echo "ok: $4 at ($1, $2) is $got"
}
check 550 400 "192 192 192" "vertical grid line at 0.5"
check 1050 600 "192 192 192" "right edge of the grid"
check 900 517 "192 192 192" "horizontal grid line at 40 dB"
check 700 600 "255 255 255" "the white of the graph"

# Points of the curve, right of the buttons: the level of sweep step b is
# drawn at (50 + b, trunc(level * 700 / Y_max + 0.5) + 50), Y_max = 60 here.
# A line leaves out its last pixel, so the very last point is not checked.
csv="$work/levels.csv"
"$vesk" freq "$circuit" --csv "$csv" >/dev/null || fail "vesk freq could not compute the levels"
for b in 400 600 800 990; do
    row=$(awk -F, -v b="$b" 'NR == b + 2 { v = $2 * (700.0 / 60) + 0.5; printf "%d", int(v) + 50 }' "$csv")
    check $((50 + b)) "$row" "0 0 0" "curve at sweep step $b"
done

# Escape ends the program with status 0.
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key Escape
for _ in $(seq 1 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$pid" 2>/dev/null && fail "Escape did not end the program"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status after Escape; stderr: $(cat "$work/err.txt")"
echo "PASSED"
