#!/usr/bin/env bash
# Builds everything, the program and its Qt tests included, with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the whole test
# suite. The vesk processes that the tests start are checked too. Leak reports
# from inside fontconfig and D-Bus (kept by Qt for the whole process) are
# suppressed by fuzz/lsan_qt.supp; nothing else is.
#   fuzz/sanitized_suite.sh [BUILD_DIR]   (default: build/hostile-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/hostile-asan}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESK_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build "$build"
QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan_qt.supp" \
    ctest --test-dir "$build" --output-on-failure --timeout 900
