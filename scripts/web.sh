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

# The fonts as far as the game's texts and the names players type in its eight languages need them: Latin,
# Greek, Cyrillic, punctuation and symbols, and every character of content/. Less than half of DejaVu.
fonts=$build/fonts
mkdir -p "$fonts"
find "$root/content" -type f -exec cat {} + >"$build/all-text.txt"
ranges="U+0020-007E,U+00A0-024F,U+0259,U+02B0-02FF,U+0300-036F,U+0370-03FF,U+0400-052F,U+1E00-1EFF,U+2000-206F,\
U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+2460-24FF,U+2500-25FF,U+2600-27BF,U+FB00-FB06,U+FFFD"
for font in DejaVuSans DejaVuSans-Bold; do
  if [[ ! -f $fonts/$font.ttf || $build/all-text.txt -nt $fonts/$font.ttf ]]; then
    pyftsubset "/usr/share/fonts/truetype/dejavu/$font.ttf" --unicodes="$ranges" --text-file="$build/all-text.txt" \
      --layout-features='*' --output-file="$fonts/$font.ttf" 2>/dev/null
  fi
done

emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBRINDALIA_WEB_PREFIX="$prefix" -DBRINDALIA_WEB_ASSETS="$assets" -DBRINDALIA_WEB_FONTS="$fonts" \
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
