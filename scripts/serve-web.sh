#!/usr/bin/env bash
# Serves build/web (scripts/web.sh) on http://127.0.0.1:PORT/ for trying the web build in a browser on this
# machine. A phone needs HTTPS (a real host) for the service worker, motion and the clipboard.
#   scripts/serve-web.sh [PORT]    default 8080
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[[ -f $root/build/web/index.html ]] || { echo "serve-web: no build/web yet (scripts/web.sh)"; exit 1; }
exec node "$root/tests/web/serve.mjs" "$root/build/web" "${1:-8080}"
