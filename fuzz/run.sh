#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer), replays the inputs that once found a fault, and
# runs every target for SECONDS (default 60). Fails on any crash, leak,
# sanitizer report, time-out or excess memory; the input that caused it is
# left in build/fuzz/artifacts/<target>/.
#   fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_reader fuzz_value_edit fuzz_pipeline fuzz_snap fuzz_limit_file)

build=build/fuzz
CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target "${targets[@]}"
ctest --test-dir "$build" --output-on-failure

for target in "${targets[@]}"; do
    name=${target#fuzz_}
    work="$build/corpus/$name"          # what the fuzzer finds; seeds stay as committed
    artifacts="$build/artifacts/$target/"
    dict=fuzz/$name.dict                # a target's own words, else the circuit file's
    [ -f "$dict" ] || dict=fuzz/circuit.dict
    mkdir -p "$work" "$artifacts"
    echo "== $target for ${seconds}s"
    "$build/$target" "$work" "fuzz/corpus/$name" \
        -dict="$dict" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$artifacts" -print_final_stats=1
done
