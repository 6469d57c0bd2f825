#!/usr/bin/env bash
# The program and each GUI library carry the part of the core they use, kept
# private: none exports a core function (another copy could bind to it) or
# needs one from the process that loads it.
#
# Usage: core_kept_private_test.sh VESK GUI_LIBRARY...
# Exit status 0 passed, 1 failed, 77 skipped (no nm).
set -uo pipefail

vesk=$1
shift
fail() { echo "FAILED: $*"; exit 1; }
if ! command -v nm >/dev/null; then
    echo "SKIPPED: nm is not installed (Debian package binutils)"
    exit 77
fi

# A function of each part of the core, and one of the command line's.
functions=(vesk::ReadCircuitFile vesk::ComputeLadderA vesk::AnalyseFrequency vesk::ReplayPicture
           vesk::WriteOutputFile)
# Each function is somewhere, so that a name changed does not leave the test
# looking for nothing.
held=$(nm -C --defined-only "$vesk" "$@") || fail "nm"
for function in "${functions[@]}"; do
    grep -qF " $function(" <<<"$held" || fail "neither the program nor a GUI library holds $function"
done
for binary in "$vesk" "$@"; do
    dynamic=$(nm -DC "$binary") || fail "nm -D $binary"
    for function in "${functions[@]}"; do
        if grep -F " $function(" <<<"$dynamic"; then
            fail "$(basename "$binary") exports or needs $function"
        fi
    done
done
echo "PASSED"
