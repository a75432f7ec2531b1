#!/usr/bin/env bash
# Runs every window test (tests/e2e/test_*.sh), or those whose names hold FILTER, against the given game
# binary under a fresh Xvfb:  tests/e2e/run.sh GAME [FILTER]
set -euo pipefail
cd "$(dirname "$0")/../.."
export GAME=$(realpath "$1")
export E2E_OUT=${E2E_OUT:-$PWD/build/e2e}
rm -rf "$E2E_OUT"
mkdir -p "$E2E_OUT"

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 720x1280x24 -nolisten tcp > "$E2E_OUT/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$display"
for _ in $(seq 1 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

failed=0
filter=${2:-}
for t in tests/e2e/test_*.sh; do
  name=$(basename "$t" .sh)
  [[ -z $filter || $name == *"$filter"* ]] || continue
  if bash "$t" > "$E2E_OUT/$name.log" 2>&1; then
    echo "window test $name: ok"
  else
    echo "window test $name: FAILED"
    tail -n 30 "$E2E_OUT/$name.log"
    failed=1
  fi
done
exit $failed
