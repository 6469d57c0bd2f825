#!/usr/bin/env bash
# Runs vesk wave on 100000 samples, with its CSV and a PNG picture, under
# valgrind's memcheck. Fails on any memory error or definite leak; memory that
# Qt and fontconfig keep reachable until exit is not a leak.
#   fuzz/valgrind_wave.sh [VESK_BINARY]   (default: build/dev/app/vesk, built if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
vesk=${1:-build/dev/app/vesk}
if [ ! -x "$vesk" ]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target vesk
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fuzz/make_largest_inputs.sh "$work"

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=1 \
    --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
    "$vesk" wave "$work/samples.txt" --csv "$work/wave.csv" -o "$work/wave.png"
[ "$(wc -l < "$work/wave.csv")" -eq 100001 ]
echo "valgrind: vesk wave on 100000 samples ran clean"
