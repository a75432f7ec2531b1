#!/usr/bin/env bash
# Sets up, builds and runs every test: the content check, the unit and scene tests (with a short kill test
# of the store and the hostile-value table), the same tests under the address and undefined-behaviour
# sanitizers, the window tests under Xvfb, the web build in chromium, the Debian package (built, checked by
# lintian, desktop-file-validate and appstreamcli, and its program run), each fuzz target for 30 s, and, in
# the background from the start, scripts/play.sh and the README's install in a fresh Debian 12 root
# (tests/packaging/fresh_root_test.sh). The long runs are in scripts/stress.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/setup.sh --web
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_AUDIODRIVER=dummy

# A fresh Debian 12 root runs scripts/play.sh and the README's install recipe beside everything else
# (mostly downloads and a build of its own); it is waited for at the end. Log: build/fresh-root/check.log.
mkdir -p build/fresh-root
fresh_log=build/fresh-root/check.log
setsid tests/packaging/fresh_root_test.sh build/fresh-root/out > "$fresh_log" 2>&1 &
fresh_pid=$!
trap 'kill -- -"$fresh_pid" 2> /dev/null || true' EXIT

echo "== debug build and tests"
cmake --preset debug > /dev/null
cmake --build --preset debug -j "$jobs"
echo "== every header compiles on its own"
cmake --build --preset debug -j "$jobs" --target header_check
ctest --preset debug -j "$jobs"

echo "== content check"
build/debug/tools/contentlint content
build/debug/tools/contentlint --check-readme content

echo "== sanitizer build and tests"
cmake --preset sanitize > /dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

echo "== window tests"
tests/e2e/run.sh build/debug/app/brindalia
echo "== quitting during each dialog, under the sanitizers"
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" UBSAN_OPTIONS=halt_on_error=1 \
  E2E_OUT=build/e2e-sanitize tests/e2e/run.sh build/sanitize/app/brindalia quit_during

echo "== the web build in a phone-sized chromium"
# BRINDALIA_WEB_DEPS may keep the Emscripten libraries outside the clone, built once for every run.
BRINDALIA_JOBS=$jobs tests/web/run.sh

echo "== the package and its installed program"
scripts/package.sh
tests/packaging/reproducible_test.sh build/package
tests/packaging/installed_test.sh build/package/brindalia_*.deb build/package/app/brindalia \
  build/debug/packaging/checks/brindalia_screencheck

echo "== fuzz targets, 30 s each (the newer readers 20 s)"
for target in deck prizes labels config picture photoname commandline; do
  scripts/fuzz.sh "$target" 30
done
for target in owndeck pushstream couplestore; do
  scripts/fuzz.sh "$target" 20
done
echo "== a fresh Debian 12 root: scripts/play.sh and the README's install recipe (log: $fresh_log)"
fresh=0
wait "$fresh_pid" || fresh=$?
trap - EXIT
if (( fresh == 77 )); then
  echo "!!!!!!!! THE FRESH-ROOT CHECK DID NOT RUN: $(tail -1 "$fresh_log")"
  echo "!!!!!!!! scripts/play.sh on a bare Debian 12 is unchecked."
  [[ ${CI:-} != true ]] || exit 1
elif (( fresh != 0 )); then
  tail -30 "$fresh_log"
  exit 1
else
  tests/packaging/fresh_root_test.sh --check build/fresh-root/out build/debug/packaging/checks/brindalia_screencheck \
    build/debug/app/brindalia
fi
echo "All tests passed."
