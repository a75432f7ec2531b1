#!/usr/bin/env bash
# The package is reproducible: made again from the same build, with every file it holds given a new time
# (as a second build would), it is the same file, byte for byte.
#   tests/packaging/reproducible_test.sh PACKAGE_BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/../.."
deb=$(ls "$build"/brindalia_*.deb)
first=$(sha256sum < "$deb")
saved=$(mktemp)
trap 'rm -f "$saved"' EXIT
cp "$deb" "$saved"
# The same time as scripts/package.sh chose, or the package would differ for that reason alone.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
touch "$build/app/brindalia" "$build"/packaging/*.gz "$build"/packaging/*.xml
(cd "$build" && cpack -G DEB > cpack-again.log 2>&1) || { cat "$build/cpack-again.log"; exit 1; }
second=$(sha256sum < "$deb")
if [[ $first != "$second" ]]; then
  echo "FAIL: the package is not reproducible: ${first%% *} then ${second%% *}"
  diff <(dpkg-deb -c "$saved") <(dpkg-deb -c "$deb") | head -20
  exit 1
fi
echo "reproducible: ${first%% *}"
