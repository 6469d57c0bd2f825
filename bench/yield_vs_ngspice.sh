#!/usr/bin/env bash
# Times `vesk yield` of 10000 runs on the nine-section Chebyshev low-pass of
# bench/chebyshev7_lowpass.txt (seven reactive sections and the two 50 ohm
# ends) against bench/chebyshev7_lowpass.limits (three limit lines of 4096
# points each), as a whole process, and the same Monte Carlo loop in ngspice's
# control language side by side: per run, `alter` of the seven values by
# 5 %, three `ac` sweeps of 4096 points over the lines' bands and a `meas` of
# each line's worst value (ngspice only measures; vesk also counts the
# passes). Prints both times per run and their ratios, by the wall clock and
# by CPU time.
# Usage: bench/yield_vs_ngspice.sh [VESK] (default: the release build).
# SPICE_RUNS sets ngspice's runs (default 100); ngspice is needed for the
# comparison only (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
vesk=${1:-build/release/app/vesk}
spice_runs=${SPICE_RUNS:-100}
runs=10000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The wall-clock and the CPU seconds (user and system) of a command, its own
# output thrown away: on a shared machine the CPU seconds are the fair measure.
seconds() { /usr/bin/time -o "$work/time" -f "%e %U %S" "$@" >/dev/null 2>&1; awk '{print $1, $2 + $3}' "$work/time"; }

"$vesk" yield bench/chebyshev7_lowpass.txt --spec bench/chebyshev7_lowpass.limits --runs "$runs" \
    --tolerance L=5%,C=5% >"$work/summary.txt"
cat "$work/summary.txt"
read -r vesk_s vesk_cpu <<<"$(seconds "$vesk" yield bench/chebyshev7_lowpass.txt \
    --spec bench/chebyshev7_lowpass.limits --runs "$runs" --tolerance L=5%,C=5%)"
echo "vesk yield, $runs runs: ${vesk_s} s for the whole process, ${vesk_cpu} s of CPU"

if ! command -v ngspice >/dev/null; then
    echo "ngspice is not installed: no comparison"
    exit 0
fi

# The same ladder as a netlist: a 1 V source behind the 50 ohm source
# resistor, the 50 ohm load; the loss is 6.0206 - vdb(out) as the file's
# gain_hosei takes it.
values=$(awk '/^C1|^L1/ {print $2}' bench/chebyshev7_lowpass.txt)
read -r c1 l2 c3 l4 c5 l6 c7 <<<"$(echo $values)"
cat >"$work/ladder.cir" <<NET
* seventh-order Chebyshev low-pass, Monte Carlo yield
V1 in 0 dc 0 ac 1
Rs in n1 50
C1 n1 0 $c1
L2 n1 n2 $l2
C3 n2 0 $c3
L4 n2 n3 $l4
C5 n3 0 $c5
L6 n3 out $l6
C7 out 0 $c7
Rl out 0 50
.control
set noaskquit
let run = 0
while run < $spice_runs
  alter C1 = $c1 * (1 + 0.05 * sunif(0))
  alter L2 = $l2 * (1 + 0.05 * sunif(0))
  alter C3 = $c3 * (1 + 0.05 * sunif(0))
  alter L4 = $l4 * (1 + 0.05 * sunif(0))
  alter C5 = $c5 * (1 + 0.05 * sunif(0))
  alter L6 = $l6 * (1 + 0.05 * sunif(0))
  alter C7 = $c7 * (1 + 0.05 * sunif(0))
  ac lin 4096 1m 1k
  meas ac passband_db MIN vdb(out)
  ac dec 2560 2.5k 100k
  meas ac stopband_db MAX vdb(out)
  ac lin 4096 10 900
  let delay = -deriv(cph(out)) / (2 * pi)
  meas ac delay_max MAX delay
  destroy all
  let run = run + 1
end
quit
.endc
.end
NET
read -r spice_s spice_cpu <<<"$(seconds ngspice -b "$work/ladder.cir")"
grep -q "delay_max" <(ngspice -b "$work/ladder.cir" 2>&1) || { echo "ngspice did not measure"; exit 1; }
echo "ngspice, $spice_runs runs: ${spice_s} s, ${spice_cpu} s of CPU"
per_run() {
    awk -v what="$1" -v v="$2" -v n="$runs" -v s="$3" -v m="$spice_runs" 'BEGIN {
        vr = v / n; sr = s / m
        printf "per run (%s): vesk %.3g ms, ngspice %.3g ms, ratio %.0fx\n", what, vr * 1000, sr * 1000, sr / vr }'
}
per_run "wall clock" "$vesk_s" "$spice_s"
per_run "CPU" "$vesk_cpu" "$spice_cpu"
