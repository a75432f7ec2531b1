#!/usr/bin/env bash
# Builds BRINDALIA for the browser into build/web/: index.html, brindalia.js, .wasm, .data, the manifest,
# the service worker and the icons. Any static HTTPS host serves that folder as it is (docs/WEB.md);
# scripts/serve-web.sh serves it on 127.0.0.1 for trying it.
#   scripts/web.sh             the libraries (once, cached: scripts/web-deps.sh) and the game
#   scripts/web.sh --modules   only every module of the game and engine/web (the CI's web target)
# BRINDALIA_WEB_DEPS points the library cache outside the tree (a CI's fresh clone reuses it).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${BRINDALIA_JOBS:-4}
build=$root/build/web-build
out=$root/build/web
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

"$root/scripts/setup.sh" --web
prefix=$("$root/scripts/web-deps.sh" | tail -n 1)

# The sounds travel as Ogg Vorbis: a copy of the assets with each WAV encoded, made again when one changes.
assets=$build/assets
mkdir -p "$assets"
(cd "$root/assets" && find . -type f ! -name '*.wav' -exec cp --parents -u {} "$assets/" \;)
(cd "$root/assets" && find . -name '*.wav') | while read -r wav; do
  ogg=$assets/${wav%.wav}.ogg
  if [[ ! -f $ogg || $root/assets/$wav -nt $ogg ]]; then
    mkdir -p "$(dirname "$ogg")"
    oggenc -Q -q 3 -o "$ogg" "$root/assets/$wav"
  fi
done

emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBRINDALIA_WEB_PREFIX="$prefix" -DBRINDALIA_WEB_ASSETS="$assets" \
  -DCMAKE_CXX_FLAGS="-fexceptions" >"$build.configure.log" || { cat "$build.configure.log"; exit 1; }
if [[ ${1:-} == --modules ]]; then
  cmake --build "$build" -j "$jobs" --target web_modules
  exit 0
fi
# Every module of the desktop builds here too, so that the two never drift apart.
cmake --build "$build" -j "$jobs" --target web_modules brindalia_web

# The site: the program, its page, the manifest, the icons, and a service worker that names this build.
rm -rf "$out"
mkdir -p "$out/icons"
cp "$build/web/brindalia.js" "$build/web/brindalia.wasm" "$build/web/brindalia.data" "$out/"
cp "$build/web/brindalia.html" "$out/index.html"
cp "$root/web/manifest.webmanifest" "$out/"
cp "$root/web/icons/"*.png "$out/icons/"
version=$(cd "$out" && cat index.html brindalia.js brindalia.wasm brindalia.data manifest.webmanifest | sha256sum | cut -c1-16)
files='"./", "index.html", "brindalia.js", "brindalia.wasm", "brindalia.data", "manifest.webmanifest", "icons/icon-192.png", "icons/icon-512.png"'
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$files|" "$root/web/sw.js.in" >"$out/sw.js"
echo "$version" >"$out/version.txt"
echo "web: build/web ($(du -sh "$out" | cut -f1), version $version)"
