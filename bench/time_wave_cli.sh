#!/usr/bin/env bash
# Times `vesk wave FILE --csv out.csv` as a whole process on 100000 samples
# through ten sections, and reports its peak memory.
# Usage: bench/time_wave_cli.sh [VESK] (default: the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
vesk=${1:-build/release/app/vesk}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "sampling_period 1"; echo "gain_hosei 0"
    for i in $(seq 0 9); do
        if [ $((i % 2)) -eq 0 ]; then printf 'begin\ntype 4\nL1 0.001\nend\n'; else printf 'begin\ntype 3\nC1 1e-6\nend\n'; fi
    done
    echo "begin_hakei_data"
    awk 'BEGIN { for (n = 0; n < 100000; n++) print (n % 50 < 25 ? "0.75" : "-0.75") }'
    echo "end"
} > "$work/wave.txt"

hyperfine --warmup 3 --runs 20 --export-markdown "$work/report.md" \
    "$vesk wave $work/wave.txt --csv $work/out.csv" >/dev/null
cat "$work/report.md"
/usr/bin/time -f "peak memory: %M KiB" "$vesk" wave "$work/wave.txt" --csv "$work/out.csv"
echo "rows: $(($(wc -l < "$work/out.csv") - 1))"
