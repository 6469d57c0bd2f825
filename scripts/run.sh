#!/usr/bin/env bash
# Installs what is missing, builds vesk and opens its window. On a machine
# without a display it renders both graphs of the shipped example instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vesk
vesk=build/release/app/vesk
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$vesk"
fi
example=examples/square_wave_lowpass.txt
mkdir -p build/pictures
"$vesk" freq "$example" -o build/pictures/frequency_characteristic.png
"$vesk" wave "$example" -o build/pictures/waveform_response.png
echo "No display: rendered the graphs of $example to"
echo "  $PWD/build/pictures/frequency_characteristic.png"
echo "  $PWD/build/pictures/waveform_response.png"
