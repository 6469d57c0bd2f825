#!/usr/bin/env bash
# Peak resident memory (kB, /usr/bin/time -f %M) of vesk freq on 1000
# sections and vesk wave on 100000 samples, with and without a picture.
#   fuzz/peak_memory.sh [VESK_BINARY]   (default: build/release/app/vesk, built if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
vesk=${1:-build/release/app/vesk}
if [ ! -x "$vesk" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target vesk
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fuzz/make_largest_inputs.sh "$work"

measure() {
    /usr/bin/time -o "$work/peak" -f %M "$vesk" "$@" >/dev/null
    printf "%8s kB  vesk %s\n" "$(cat "$work/peak")" "${*//$work\//}"
}
export QT_QPA_PLATFORM=offscreen
measure freq "$work/sections.txt" --csv "$work/freq.csv"
measure freq "$work/sections.txt" --csv "$work/freq.csv" -o "$work/freq.png"
measure wave "$work/samples.txt" --csv "$work/wave.csv"
measure wave "$work/samples.txt" --csv "$work/wave.csv" -o "$work/wave.png"
