#!/usr/bin/env bash
# The web build in Debian's chromium as a phone (tests/web/play.test.mjs): builds build/web (scripts/web.sh,
# the libraries from its cache), fetches puppeteer-core from npm once, and writes the screenshots beside
# the window tests' (build/e2e/web-*.png).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web.sh
if [[ ! -d tests/web/node_modules/puppeteer-core || tests/web/package-lock.json -nt tests/web/node_modules ]]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error && touch node_modules)
fi
out=${E2E_OUT:-$PWD/build/e2e}
node tests/web/play.test.mjs build/web "$out"
