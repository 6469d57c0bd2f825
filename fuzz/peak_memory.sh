#!/usr/bin/env bash
# Peak resident memory (kB, /usr/bin/time -f %M) of vesk freq on 1000
# sections and vesk wave on 100000 samples, with and without a picture.
#   fuzz/peak_memory.sh [VESK_BINARY]   (default: that of the release preset)
set -euo pipefail
cd "$(dirname "$0")/.."
source fuzz/largest_inputs.sh release "${1:-}"

measure() {
    /usr/bin/time -o "$work/peak" -f %M "$vesk" "$@" >/dev/null
    printf "%8s kB  vesk %s\n" "$(cat "$work/peak")" "${*//$work\//}"
}
export QT_QPA_PLATFORM=offscreen
measure freq "$work/sections.txt" --csv "$work/freq.csv"
measure freq "$work/sections.txt" --csv "$work/freq.csv" -o "$work/freq.png"
measure wave "$work/samples.txt" --csv "$work/wave.csv"
measure wave "$work/samples.txt" --csv "$work/wave.csv" -o "$work/wave.png"
