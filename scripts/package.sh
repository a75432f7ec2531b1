#!/usr/bin/env bash
# Builds the Debian package from this tree: build/package/brindalia_<version>_<arch>.deb.
# Install it with `apt-get install ./build/package/brindalia_*.deb` (docs/PACKAGING.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package
jobs=$(nproc 2>/dev/null || echo 2)

# Debian's own optimisation and hardening flags, as a build on Debian's machines would use them; no -g,
# since the package ships the program stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS
# Reproducible: every time in the package is the last commit's (the release date outside a git checkout),
# so that two builds of one tree give the same file.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
    date -u -d "$(sed -n 's/^set(BRINDALIA_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt) 12:00" +%s)
fi
export SOURCE_DATE_EPOCH

# CPack strips the program; the compiler's .comment section goes too, as dh_strip would do.
mkdir -p build/package
printf '#!/bin/sh\nexec strip --remove-section=.comment "$@"\n' > build/package/strip
chmod +x build/package/strip
# Debian keeps games' programs in /usr/games (its policy, 11.11); the program finds its data from there too.
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_STRIP="$PWD/build/package/strip" -DBRINDALIA_TESTS=OFF -DBRINDALIA_BENCH=OFF > /dev/null
# Only what the package holds: the program and its compressed docs.
cmake --build build/package -j "$jobs" --target brindalia brindalia_docs
rm -f build/package/brindalia_*.deb
(cd build/package && cpack -G DEB > cpack.log) || { cat build/package/cpack.log; exit 1; }
deb=$(ls build/package/brindalia_*.deb)
echo "package: $deb"
