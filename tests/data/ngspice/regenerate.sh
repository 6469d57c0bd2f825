#!/usr/bin/env bash
# Regenerates the reference AC sweeps of the ladders in this folder with
# ngspice (Debian package ngspice): for each NAME.cir it writes NAME.csv with
# the columns frequency_hz, re, im of v(out) for a 1 V AC source at the input.
# The ladder's A entry is 1 / v(out): the output is open.
#   usage: tests/data/ngspice/regenerate.sh
set -euo pipefail
cd "$(dirname "$0")"
for netlist in *.cir; do
    name=${netlist%.cir}
    # ngspice -b exits 1 after a .control-only run ("no simulations run" note);
    # the written data decide success.
    rm -f "$name.out"
    ngspice -b "$netlist" >/dev/null 2>&1 || true
    [ -s "$name.out" ] || { echo "ngspice wrote no data for $netlist" >&2; exit 1; }
    # wrdata writes "frequency re im" rows (the frequency once: wr_singlescale).
    { echo "frequency_hz,re,im"; awk 'NR > 1 { printf "%s,%s,%s\n", $1, $2, $3 }' "$name.out"; } > "$name.csv"
    rm -f "$name.out"
done
