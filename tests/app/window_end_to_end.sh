#!/usr/bin/env bash
# End to end in a real X window under Xvfb:
# 1. on a 1280 x 1024 screen: starts vesk, clicks the first button, types the
#    path of a circuit file into the file chooser, checks the pixels of the
#    graph on a screenshot, then ends the program with Escape;
# 2. `vesk FILE` shows the graph of FILE at once, and with the trace of the
#    curve before turned off in the context menu, a save of FILE (sed -i,
#    which renames a new file over it) draws it again without any action;
# 3. on a 1024 x 700 screen the whole window and the whole plot frame show,
#    the picture scaled down.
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

# Each part runs again inside a virtual display of its own size.
if [ -z "${VESK_E2E_PART:-}" ]; then
    for part in chooser follow small; do
        size=1280x1024
        [ "$part" = small ] && size=1024x700
        echo "== $part, screen $size"
        VESK_E2E_PART=$part xvfb-run --auto-servernum --server-args="-screen 0 ${size}x24" "$0" "$@" || exit 1
    done
    echo "PASSED"
    exit 0
fi

export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8  # Qt's own texts (the chooser's title "Open") untranslated
work=$(mktemp -d)
# The settings of this run only: no chooser folder or view from elsewhere.
export XDG_CONFIG_HOME=$work/config
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT

fail() {
    echo "FAILED: $*"
    local shot="${TMPDIR:-/tmp}/vesk_e2e_failure.png"
    import -window root "$shot" 2>/dev/null && echo "screenshot of the failure: $shot"
    exit 1
}

# Waits up to $1 seconds for the visible window whose name matches $2; prints its id.
wait_for_window() {
    local deadline=$((SECONDS + $1)) id
    while [ $SECONDS -lt "$deadline" ]; do
        id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1)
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

shoot() { import -window root "$work/screen.png" || fail "no screenshot"; }

# "R G B" of the screen pixel ($1, $2) of the last screenshot.
pixel() {
    convert "$work/screen.png" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}

# The window's client area on the screen (there is no window manager, so the
# window is exactly its client area): sets win_x, win_y, win_w, win_h.
measure_window() {
    local info
    info=$(xwininfo -id "$1")
    win_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    win_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    win_w=$(awk '/Width:/ {print $2}' <<<"$info")
    win_h=$(awk '/Height:/ {print $2}' <<<"$info")
    echo "window $1 at ($win_x, $win_y), $win_w x $win_h"
}

# The graph area starts at the first white row below the controls, at the
# window's right edge where no control is. Sets area_top (window rows).
find_graph_area() {
    local column=$((win_x + win_w - 3)) y
    area_top=
    for y in $(seq 0 $((win_h - 1))); do
        if [ "$(pixel "$column" $((win_y + y)))" = "255 255 255" ]; then area_top=$y; break; fi
    done
    [ -n "$area_top" ] || fail "no graph area in the window"
    echo "graph area from row $area_top"
}

# Screen position of layout point ($1, $2) as the window draws the picture:
# the largest scale at which 1100 x 830 fits the graph area, centred, each
# coordinate at round(scale * c). Prints "X Y".
screen_point() {
    awk -v aw="$win_w" -v ah=$((win_h - area_top)) -v x="$1" -v y="$2" \
        -v ox="$win_x" -v oy=$((win_y + area_top)) 'BEGIN {
        s = aw / 1100; if (ah / 830 < s) s = ah / 830
        left = int((aw - int(s * 1100 + 0.5)) / 2); top = int((ah - int(s * 830 + 0.5)) / 2)
        printf "%d %d", ox + left + int(s * x + 0.5), oy + top + int(s * y + 0.5)
    }'
}

check() {  # check X Y "R G B" WHAT: the pixel where layout point (X, Y) is shown
    local at got
    at=$(screen_point "$1" "$2")
    got=$(pixel ${at% *} ${at#* })
    [ "$got" = "$3" ] || fail "$4 at layout ($1, $2), screen ($at): expected $3, got $got"
    echo "ok: $4 at ($1, $2) is $got"
}

# The curve at sweep steps right of the buttons: the level of step b is drawn
# at (50 + b, trunc(level * 700 / Y_max + 0.5) + 50), Y_max = 60 here. A line
# leaves out its last pixel, so the very last point is not checked.
check_curve() {
    local csv="$work/levels.csv" b row
    "$vesk" freq "$1" --csv "$csv" >/dev/null || fail "vesk freq could not compute the levels"
    for b in 400 600 800 990; do
        row=$(awk -F, -v b="$b" 'NR == b + 2 { v = $2 * (700.0 / 60) + 0.5; printf "%d", int(v) + 50 }' "$csv")
        check $((50 + b)) "$row" "0 0 0" "curve at sweep step $b"
    done
}

check_grid() {
    check 550 400 "192 192 192" "vertical grid line at 0.5"
    check 1050 600 "192 192 192" "right edge of the grid"
    check 900 517 "192 192 192" "horizontal grid line at 40 dB"
    check 700 600 "255 255 255" "the white of the graph"
}

end_with_escape() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key Escape
    for _ in $(seq 1 150); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "Escape did not end the program"
    wait "$pid"
    local status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status after Escape; stderr: $(cat "$work/err.txt")"
}

case $VESK_E2E_PART in
chooser)
    "$vesk" >"$work/out.txt" 2>"$work/err.txt" &
    pid=$!
    main=$(wait_for_window 60 '^Vesk$') || fail "the main window did not appear"
    sleep 1  # let the first paint settle
    measure_window "$main"
    # Click "周波数特性" at the top left.
    xdotool mousemove --sync $((win_x + 30)) $((win_y + 20)) click 1
    chooser=$(wait_for_window 30 '^Open$') || fail "the file chooser did not appear"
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
    shoot
    if [ -n "${VESK_E2E_KEEP:-}" ]; then cp "$work/screen.png" "$VESK_E2E_KEEP"; fi  # to look at it
    find_graph_area
    [ "$((win_h - area_top))" -eq 830 ] && [ "$win_w" -ge 1100 ] || fail "the designed window shows the picture 1:1"
    check_grid
    check_curve "$circuit"
    end_with_escape "$main"
    ;;
follow)
    cp "$circuit" "$work/followed.txt"
    "$vesk" "$work/followed.txt" >"$work/out.txt" 2>"$work/err.txt" &
    pid=$!
    main=$(wait_for_window 60 '^followed.txt — Vesk$') || fail "the window did not name its file"
    sleep 1
    measure_window "$main"
    shoot
    find_graph_area
    check_grid
    check_curve "$work/followed.txt"
    # Each save is to show the file's own graph: the context menu turns the
    # faint trace of the curve before off.
    xdotool mousemove $((win_x + win_w / 2)) $((win_y + win_h / 2)) click 3
    sleep 0.5
    xdotool key t
    sleep 0.5
    # An editor's save: sed -i writes a new file and renames it over the old one.
    sed -i 's/^f_max 20000/f_max 40000/' "$work/followed.txt"
    sleep 1.5
    shoot
    check_curve "$work/followed.txt"
    # And a save in place.
    sed 's/^f_max 40000/f_max 30000/' "$work/followed.txt" >"$work/edited.txt"
    cat "$work/edited.txt" >"$work/followed.txt"
    sleep 1.5
    shoot
    check_curve "$work/followed.txt"
    end_with_escape "$main"
    ;;
small)
    "$vesk" "$circuit" >"$work/out.txt" 2>"$work/err.txt" &
    pid=$!
    main=$(wait_for_window 60 ' — Vesk$') || fail "the main window did not appear"
    sleep 1.5
    measure_window "$main"
    [ "$win_x" -ge 0 ] && [ "$win_y" -ge 0 ] && [ $((win_x + win_w)) -le 1024 ] && [ $((win_y + win_h)) -le 700 ] ||
        fail "the window does not fit the 1024 x 700 screen"
    shoot
    if [ -n "${VESK_E2E_KEEP_SMALL:-}" ]; then cp "$work/screen.png" "$VESK_E2E_KEEP_SMALL"; fi
    find_graph_area
    # The corners of the plot frame (the top-left one may carry the curve),
    # each inside the screen.
    for corner in "1050 50" "50 750" "1050 300"; do
        at=$(screen_point $corner)
        [ "${at% *}" -lt 1024 ] && [ "${at#* }" -lt 700 ] || fail "layout ($corner) is off the screen at ($at)"
        check $corner "192 192 192" "plot frame"
    done
    end_with_escape "$main"
    ;;
esac
