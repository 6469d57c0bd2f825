#!/usr/bin/env bash
# Times `vesk design` of order 15 with its proof (10001 points) as a whole
# process: a Chebyshev low-pass, a Butterworth band-pass, an elliptic
# low-pass and the highest Legendre order (12), each written to a file. The
# aim is at most 50 ms each.
# Usage: bench/time_design_cli.sh [VESK] (default: the release build).
set -euo pipefail
cd "$(dirname "$0")/.."
vesk=${1:-build/release/app/vesk}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hyperfine --warmup 3 --runs 30 --export-markdown "$work/report.md" \
    "$vesk design chebyshev lowpass --order 15 --ripple 0.1 --cutoff 1k --load 75 -o $work/cheb.txt" \
    "$vesk design butterworth bandpass --order 15 --center 10k --bandwidth 2k -o $work/bp.txt" \
    "$vesk design elliptic lowpass --order 15 --ripple 0.5 --attenuation 80 --cutoff 1k --load 20 -o $work/ell.txt" \
    "$vesk design legendre lowpass --order 12 --cutoff 1k -o $work/leg.txt" >/dev/null 2>&1
cat "$work/report.md"
