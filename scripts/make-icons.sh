#!/usr/bin/env bash
# Draws the menu icon at the hicolor theme's usual sizes from the game's own art (assets/app-icon.svg)
# into packaging/icons/. The PNGs are committed, so building and packaging need no SVG renderer; run
# this again after changing the art (it needs rsvg-convert, from librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert > /dev/null || { echo "make-icons: rsvg-convert is missing (apt-get install librsvg2-bin)"; exit 1; }
for size in 16 22 24 32 48 64 128 256 512; do
  dir=packaging/icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio assets/app-icon.svg --output "$dir/brindalia.png"
done
echo "make-icons: packaging/icons/hicolor at 16 to 512 px"
