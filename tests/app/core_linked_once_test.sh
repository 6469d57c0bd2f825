#!/usr/bin/env bash
# The core is in the process once: the program holds all of it and exports
# it, and the GUI library that the program loads has none of its own.
#
# Usage: core_linked_once_test.sh VESK GUI_LIBRARY
# Exit status 0 passed, 1 failed, 77 skipped (no nm).
set -uo pipefail

vesk=$1
gui=$2
fail() { echo "FAILED: $*"; exit 1; }
if ! command -v nm >/dev/null; then
    echo "SKIPPED: nm is not installed (Debian package binutils)"
    exit 77
fi

exported=$(nm -DC --defined-only "$vesk") || fail "nm $vesk"
in_gui=$(nm -DC --defined-only "$gui") || fail "nm $gui"
# A function of each core library, one the GUI library calls among them.
for function in vesk::ReadCircuitFile vesk::ComputeLadderA vesk::AnalyseFrequency vesk::ReplayPicture \
                vesk::WriteOutputFile; do
    grep -qF " T $function(" <<<"$exported" || fail "the program does not export $function"
    if grep -qF " $function(" <<<"$in_gui"; then fail "the GUI library has a copy of $function"; fi
done
echo "PASSED"
