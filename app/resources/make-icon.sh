#!/usr/bin/env bash
# Regenerates vesk.png, the 16 x 16 opaque window icon built into the program,
# from vesk.svg, the one drawing of the icon (the build draws the desktop
# icon's sizes from the same file). Needs rsvg-convert (librsvg2-bin) and
# ImageMagick, which keeps the 32-bit RGBA form of the window icon.
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert --width 16 --height 16 vesk.svg |
    convert - -strip -define png:color-type=6 PNG32:vesk.png
