#!/usr/bin/env bash
# Sets up, builds and starts BRINDALIA. Any arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --play
cmake --preset release > /dev/null
cmake --build --preset release --target brindalia
exec build/release/app/brindalia "$@"
