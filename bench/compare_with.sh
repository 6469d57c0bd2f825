#!/usr/bin/env bash
# Compares this tree's vesk with the vesk of another revision on the largest
# inputs (1000 sections; 100000 samples): hyperfine runs both in turn in one
# call per command and prints the ratio new/old of the mean times, the peak
# memory of each, and whether the outputs are byte-identical.
# Usage: bench/compare_with.sh REV [NEW_VESK]
#   REV       a git revision, built once into build/compare-REV (release)
#   NEW_VESK  the binary to compare (default: the release build of this tree)
# RUNS sets the runs per command (default 15). ALTERNATE=1 runs old and new
# in turn instead of hyperfine's one batch after the other, and reports
# medians: steadier on a machine shared with others.
set -euo pipefail
cd "$(dirname "$0")/.."
rev=${1:?usage: bench/compare_with.sh REV [NEW_VESK]}
new=${2:-build/release/app/vesk}
commit=$(git rev-parse --short "$rev")
old_tree=build/compare-$commit
old=${OLD_VESK:-$old_tree/build/app/vesk}  # OLD_VESK: an old binary built already
if [ ! -x "$old" ]; then
    rm -rf "$old_tree"
    git worktree add --force --detach "$old_tree" "$commit" >/dev/null
    cmake -S "$old_tree" -B "$old_tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$old_tree/build" --target vesk vesk_gui >/dev/null
fi
if [ ! -x "$new" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target vesk vesk_gui >/dev/null
fi

source fuzz/largest_inputs.sh release "$new"
commands=(
    "wave $work/samples.txt --csv OUT.csv"
    "freq $work/sections.txt --csv OUT.csv"
    "wave $work/samples.txt -o OUT.png"
    "freq $work/sections.txt -o OUT.png"
)
printf '%-48s %8s %8s %7s %10s %10s %s\n' command "old ms" "new ms" ratio "old KiB" "new KiB" output
for command in "${commands[@]}"; do
    old_command=${command//OUT/$work/old}
    new_command=${command//OUT/$work/new}
    if [ -n "${ALTERNATE:-}" ]; then
        # Old and new run in turn, so that a noisy spell hits both alike;
        # medians of the whole-process times.
        read -r old_ms new_ms < <(python3 -c '
import statistics, subprocess, sys, time
runs, commands = int(sys.argv[1]), [c.split() for c in sys.argv[2:]]
times = [[] for _ in commands]
for run in range(runs + 3):
    for command, series in zip(commands, times):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        if run >= 3:
            series.append((time.perf_counter() - start) * 1000)
print(" ".join("%.1f" % statistics.median(series) for series in times))' \
            "${RUNS:-15}" "$old $old_command" "$new $new_command")
    else
        hyperfine --warmup 3 --runs "${RUNS:-15}" --export-json "$work/times.json" \
            "$old $old_command" "$new $new_command" >/dev/null
        read -r old_ms new_ms < <(python3 -c '
import json, sys
results = json.load(open(sys.argv[1]))["results"]
print(" ".join("%.1f" % (r["mean"] * 1000) for r in results))' "$work/times.json")
    fi
    old_kib=$( { /usr/bin/time -f %M "$old" $old_command >/dev/null; } 2>&1 | tail -1)
    new_kib=$( { /usr/bin/time -f %M "$new" $new_command >/dev/null; } 2>&1 | tail -1)
    extension=${command##*.}
    if cmp -s "$work/old.$extension" "$work/new.$extension"; then same=identical
    elif [ "$extension" = png ]; then
        differing=$(compare -metric AE "$work/old.png" "$work/new.png" null: 2>&1 || true)
        if [ "$differing" = 0 ]; then same="same pixels"; else same="$differing pixels differ"; fi
    else same=DIFFERENT; fi
    printf '%-48s %8s %8s %7.2f %10s %10s %s\n' "${command//$work\//}" "$old_ms" "$new_ms" \
        "$(python3 -c "print($new_ms / $old_ms)")" "$old_kib" "$new_kib" "$same"
done
