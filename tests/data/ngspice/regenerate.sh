#!/usr/bin/env bash
# Regenerates the reference AC sweeps of the ladders in this folder with
# ngspice (Debian package ngspice). Each NAME.cir sweeps its ladder, with a
# 1 V AC source at the input and the output open, on a dense linear grid:
# 40 * DENSE + 1 points from f_min to f_max (NAME.txt), widened by MARGIN
# grid steps at each end so that the numeric derivative needs no one-sided
# formula at the ends. NAME.csv keeps every DENSE-th point from f_min, 41
# rows, with the columns:
#   frequency_hz                 the frequency of the point
#   re, im                       v(out); the ladder's A entry is 1 / v(out)
#   phase_rad                    vp(out), the phase of v(out) in (-pi, pi]
#   unwrapped_phase_rad          cph(v(out)), the same made continuous along
#                                the dense grid from its first point
#   group_delay_s                -d(unwrapped phase)/d(2*pi*f), ngspice's
#                                numeric derivative on the dense grid
#                                (degree-4 polynomials: dpolydegree)
#   zin_re, zin_im               v(in) / input current, the input impedance
#   usage: tests/data/ngspice/regenerate.sh
set -euo pipefail
cd "$(dirname "$0")"
dense=1000
margin=10
for netlist in *.cir; do
    name=${netlist%.cir}
    # ngspice -b exits 1 after a .control-only run ("no simulations run" note);
    # the written data decide success.
    rm -f "$name.out"
    ngspice -b "$netlist" >/dev/null 2>&1 || true
    [ -s "$name.out" ] || { echo "ngspice wrote no data for $netlist" >&2; exit 1; }
    rows=$(($(wc -l < "$name.out") - 1))
    [ "$rows" -eq $((40 * dense + 1 + 2 * margin)) ] || { echo "$netlist: $rows points, not the dense grid" >&2; exit 1; }
    # wrdata writes rows "frequency v(out).re v(out).im phase unwrapped delay
    # zin.re zin.im" after a header line (the frequency once: wr_singlescale).
    {
        echo "frequency_hz,re,im,phase_rad,unwrapped_phase_rad,group_delay_s,zin_re,zin_im"
        awk -v dense="$dense" -v margin="$margin" \
            'NR > 1 { r = NR - 2 - margin; if (r >= 0 && r <= 40 * dense && r % dense == 0)
                      printf "%s,%s,%s,%s,%s,%s,%s,%s\n", $1, $2, $3, $4, $5, $6, $7, $8 }' "$name.out"
    } > "$name.csv"
    rm -f "$name.out"
done
