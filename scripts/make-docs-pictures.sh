#!/usr/bin/env bash
# Regenerates the pictures the README shows (docs/*.png): each view of the
# frequency characteristic of the Butterworth example over a log sweep (the
# return loss of the Chebyshev example), and the Chebyshev example beside its
# values snapped to E24.
set -euo pipefail
cd "$(dirname "$0")/.."
vesk=${1:-build/release/app/vesk}
if [ ! -x "$vesk" ]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target vesk vesk_gui
fi
example=examples/butterworth_lowpass.txt
sweep=(--sweep log --from 10 --to 1e6 --points 2001)
for view in level bode delay impedance; do
    "$vesk" freq "$example" "${sweep[@]}" --view "$view" -o "docs/view_$view.png"
done
# The return loss of the Chebyshev example (Q 50 inductors) between its own
# end resistors.
"$vesk" freq examples/chebyshev_lowpass.txt --sweep log --from 10 --to 1e5 --points 2001 --terminations \
    --view return_loss -o docs/view_return_loss.png
"$vesk" freq "$example" -o docs/frequency_characteristic.png
"$vesk" wave "$example" -o docs/waveform_response.png

# The Chebyshev example (Q 50 inductors) with its L and C snapped to E24,
# beside the ideal design, in a folder of their own so that the legend names
# the files as the README does.
snapped=$(mktemp -d)
trap 'rm -rf "$snapped"' EXIT
"$vesk" snap examples/chebyshev_lowpass.txt --series E24 --kinds L,C -o "$snapped/chebyshev_e24.txt" 2>/dev/null
"$vesk" design chebyshev lowpass --order 5 --ripple 0.5 --cutoff 1k -o "$snapped/chebyshev_design.txt" 2>/dev/null
"$vesk" freq "$snapped/chebyshev_design.txt" --compare "$snapped/chebyshev_e24.txt" --sweep log --from 100 --to 1e4 \
    --view bode -o docs/compare_e24.png
