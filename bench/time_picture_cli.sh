#!/usr/bin/env bash
# Times `vesk wave FILE -o out.png` and `vesk freq FILE -o out.png` as whole
# processes at their largest sizes (100000 samples; 1000 sections), with no
# display. Usage: bench/time_picture_cli.sh [VESK] (default: the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
vesk=$(realpath "${1:-build/release/app/vesk}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "sampling_period 1"; echo "gain_hosei 0"
    printf 'begin\ntype 4\nL1 0.001\nend\nbegin\ntype 3\nC1 1e-6\nend\n'
    echo "begin_hakei_data"
    awk 'BEGIN { for (n = 0; n < 100000; n++) print (n % 50 < 25 ? "0.75" : "-0.75") }'
    echo "end"
} > "$work/wave.txt"
{
    echo "f_min 10"; echo "f_max 20000"; echo "Y_max 60"; echo "Y_memori 10"
    for i in $(seq 0 999); do
        printf 'begin\ntype %d\nR 50\nL1 0.001\nC1 1e-6\nend\n' $((i % 8 + 1))
    done
} > "$work/ladder.txt"

env -u DISPLAY -u QT_QPA_PLATFORM hyperfine --warmup 2 --runs 15 --export-markdown "$work/report.md" \
    "$vesk wave $work/wave.txt -o $work/wave.png" \
    "$vesk freq $work/ladder.txt -o $work/freq.png" >/dev/null
cat "$work/report.md"
env -u DISPLAY -u QT_QPA_PLATFORM /usr/bin/time -f "wave -o png: peak memory %M KiB" \
    "$vesk" wave "$work/wave.txt" -o "$work/wave.png"
