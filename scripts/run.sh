#!/usr/bin/env bash
# Installs what is missing, builds vesk and shows the frequency
# characteristic of the shipped example as CSV.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vesk
build/release/app/vesk freq examples/two_section_lowpass.txt --csv -
