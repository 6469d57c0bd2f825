#!/usr/bin/env bash
# Times `vesk freq FILE --csv out.csv` as a whole process on a ladder of 1000
# sections, and reports its peak memory. Usage: bench/time_freq_cli.sh [VESK]
# (default: the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
vesk=${1:-build/release/app/vesk}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "f_min 10"; echo "f_max 20000"; echo "Y_max 60"; echo "Y_memori 10"
    for i in $(seq 0 999); do
        printf 'begin\ntype %d\nR 50\nL1 0.001\nC1 1e-6\nend\n' $((i % 8 + 1))
    done
} > "$work/ladder.txt"

hyperfine --warmup 3 --runs 20 --export-markdown "$work/report.md" \
    "$vesk freq $work/ladder.txt --csv $work/out.csv" >/dev/null
cat "$work/report.md"
/usr/bin/time -f "peak memory: %M KiB" "$vesk" freq "$work/ladder.txt" --csv "$work/out.csv"
