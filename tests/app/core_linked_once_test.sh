#!/usr/bin/env bash
# The core is in the process once: the program holds all of it and exports
# it, and the GUI libraries that the program loads have none of their own.
#
# Usage: core_linked_once_test.sh VESK GUI_LIBRARY...
# Exit status 0 passed, 1 failed, 77 skipped (no nm).
set -uo pipefail

vesk=$1
shift
fail() { echo "FAILED: $*"; exit 1; }
if ! command -v nm >/dev/null; then
    echo "SKIPPED: nm is not installed (Debian package binutils)"
    exit 77
fi

exported=$(nm -DC --defined-only "$vesk") || fail "nm $vesk"
# A function of each core library, one the GUI libraries call among them.
for function in vesk::ReadCircuitFile vesk::ComputeLadderA vesk::AnalyseFrequency vesk::ReplayPicture \
                vesk::WriteOutputFile; do
    grep -qF " T $function(" <<<"$exported" || fail "the program does not export $function"
    for gui in "$@"; do
        in_gui=$(nm -DC --defined-only "$gui") || fail "nm $gui"
        if grep -qF " $function(" <<<"$in_gui"; then fail "$(basename "$gui") has a copy of $function"; fi
    done
done
echo "PASSED"
