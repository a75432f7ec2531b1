#!/usr/bin/env bash
# The web build's first frame against a bare SDL Emscripten program's, in one headless Chromium run, and
# the first visit's size:   bench/web/run.sh [RUNS]     (needs scripts/web.sh's build/web)
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
prefix=$(scripts/web-deps.sh | tail -n 1)
out=build/web-bench
mkdir -p "$out"
emcc -O3 bench/web/bare.c -I"$prefix/include/SDL2" "$prefix/lib/libSDL2.a" -sMINIFY_HTML=0 -o "$out/bare.html"
[[ -d tests/web/node_modules/puppeteer-core ]] || (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node bench/web/firstframe.mjs build/web "$out" "${1:-5}"
