#!/usr/bin/env bash
# The headless commands load no Qt library and neither GUI library: the
# dynamic loader's own record of the files it loads, for each command; a
# picture, which does load them, shows that the record is seen.
#
# Usage: headless_without_qt_test.sh VESK EXAMPLE
# Exit status 0 passed, 1 failed.
set -uo pipefail

vesk=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

# Runs `vesk ARGUMENT...` and leaves the names of the libraries it loaded,
# one a line, in $work/libraries.
record_libraries() {
    LD_DEBUG=files LD_DEBUG_OUTPUT=$work/loader env -u DISPLAY -u WAYLAND_DISPLAY "$vesk" "$@" \
        >/dev/null 2>&1 || fail "vesk $*"
    sed -n 's/.*file=\([^ ]*\).*/\1/p' "$work"/loader.* | sort -u >"$work/libraries"
    rm -f "$work"/loader.*
}

for arguments in "--help" "--version" "check $example" "freq $example --csv $work/out.csv" \
                 "freq $example --touchstone $work/out.s2p" "wave $example --csv $work/out.csv"; do
    # shellcheck disable=SC2086
    record_libraries $arguments
    if grep -E 'libQt|libvesk_' "$work/libraries"; then fail "vesk $arguments loads the libraries above"; fi
done
record_libraries freq "$example" -o "$work/out.png"
for library in libQt6Gui libvesk_export; do
    grep -q "$library" "$work/libraries" || fail "vesk freq -o out.png seems not to load $library: the check sees nothing"
done
echo "PASSED"
