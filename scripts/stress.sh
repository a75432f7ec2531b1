#!/usr/bin/env bash
# The long proofs, not part of the test command:
#   (a) the kill test: 1,000 kills of a writer at random moments of write bursts, then the store's
#       integrity and every acknowledged write checked; and the same harness on a deliberately naive
#       store (the whole file rewritten in place at every write), which it must catch losing data;
#   (b) the hostile-value table, every case under a time limit and an address-space limit;
#   (c) a random-input soak of MINUTES (10 unless given) in a real window under Xvfb, with the sanitizer
#       build, recording the memory every 10 s;
#   (d) the hostile-value table generated from the stored keys, in its long form (every case drawn, each
#       scene played in frames of 1/60 s), under the sanitizers;
#   (e) the real program's push client against each hostile push server (a line without end, data never
#       closed, a flood, a slow-loris, resets, a redirect) for HOSTILE_SECONDS each (60 unless set), in
#       its window under Xvfb: peak memory under 150 MB, the bound in its log, the frames' figures;
#   (f) every fuzz target for FUZZ_SECONDS each (600 unless set).
#   scripts/stress.sh [MINUTES]        STRESS_JOBS: build jobs (all cores unless set)
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
scripts/setup.sh --tests
jobs=${STRESS_JOBS:-$(nproc 2>/dev/null || echo 2)}
hostile_seconds=${HOSTILE_SECONDS:-60}
fuzz_seconds=${FUZZ_SECONDS:-600}
export SDL_AUDIODRIVER=dummy
cmake --preset release > /dev/null
cmake --build --preset release -j "$jobs" --target brindalia brindalia_storekill brindalia_hostile_server
cmake --preset sanitize > /dev/null
cmake --build --preset sanitize -j "$jobs" --target brindalia brindalia_tests

echo "== (a) kill test"
build/release/tests/brindalia_storekill --store sqlite --kills 1000
build/release/tests/brindalia_storekill --store naive --kills 1000
echo "== (b) hostile values"
tests/stress/hostile.sh build/release/app/brindalia
echo "== (c) soak, $minutes minutes"
tests/stress/soak.sh build/sanitize/app/brindalia "$minutes" build/soak
echo "== (d) the generated hostile-value table, long form, under the sanitizers"
BRINDALIA_HOSTILE_LONG=1 ctest --preset sanitize -j "$jobs" -R 'Keys/GeneratedHostile' --timeout 900
echo "== (e) hostile push servers, $hostile_seconds s each, in a window"
xvfb-run -a -s "-screen 0 720x1280x24" tests/stress/hostile_servers.sh build/release/app/brindalia \
  build/release/tests/brindalia_hostile_server "$hostile_seconds" --window
echo "== (f) the fuzz targets, $fuzz_seconds s each"
for target in deck prizes labels config picture photoname commandline owndeck pushstream couplestore; do
  scripts/fuzz.sh "$target" "$fuzz_seconds"
done
echo "Stress passed."
