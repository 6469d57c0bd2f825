#!/usr/bin/env bash
# Regenerates the pictures the README shows (docs/*.png): each view of the
# frequency characteristic of the Butterworth example over a log sweep.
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
"$vesk" freq "$example" -o docs/frequency_characteristic.png
"$vesk" wave "$example" -o docs/waveform_response.png
