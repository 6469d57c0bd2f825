#!/usr/bin/env bash
# Runs vesk wave on 100000 samples, with its CSV and a PNG picture, under
# valgrind's memcheck. Fails on any memory error or definite leak; memory that
# Qt and fontconfig keep reachable until exit is not a leak.
#   fuzz/valgrind_wave.sh [VESK_BINARY]   (default: that of the dev preset)
set -euo pipefail
cd "$(dirname "$0")/.."
source fuzz/largest_inputs.sh dev "${1:-}"

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --error-exitcode=1 \
    --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
    "$vesk" wave "$work/samples.txt" --csv "$work/wave.csv" -o "$work/wave.png"
[ "$(wc -l < "$work/wave.csv")" -eq 100001 ]
echo "valgrind: vesk wave on 100000 samples ran clean"
