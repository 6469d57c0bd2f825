#!/usr/bin/env bash
# Regenerates vesk.png, the 16 x 16 opaque window and desktop icon: a
# low-pass curve in white over grey axes on dark blue. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 16x16 xc:'#1f4e79' \
    -fill none -stroke '#c0c0c0' -strokewidth 1 -draw "line 1,14 14,14" -draw "line 1,1 1,14" \
    -stroke white -draw "polyline 2,4 6,4 8,5 10,8 12,11 14,12" \
    -strip -define png:color-type=6 PNG32:vesk.png
