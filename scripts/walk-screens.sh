#!/usr/bin/env bash
# The screen walker's whole matrix: every screen in every look (plain, high contrast, larger text, both)
# and all eight languages, the couples game's screens included. It builds the debug tests when needed
# and prints each breach; the pictures are in build/debug/screenshots/walk-*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -x build/debug/tests/brindalia_tests ]]; then
  cmake --preset debug >/dev/null
  cmake --build --preset debug -j "$(nproc)" --target brindalia_tests
fi
export SDL_AUDIODRIVER=dummy BRINDALIA_WALK=all
exec build/debug/tests/brindalia_tests --gtest_filter='*ScreenWalk*' --gtest_also_run_disabled_tests "$@"
