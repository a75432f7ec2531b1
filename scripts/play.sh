#!/usr/bin/env bash
# Sets up, builds and starts BRINDALIA. Any arguments go to the game (see --help).
# The play preset builds the game alone: no tests or benchmarks, so it needs only what --play installs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --play
cmake --preset play > /dev/null
cmake --build --preset play
exec build/play/app/brindalia "$@"
