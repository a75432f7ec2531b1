#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, FreeType, SDL2_ttf, SDL2_image, SDL2_mixer, SQLite) for
# Emscripten from Debian's own sources, once, into a cache. Emscripten's ports cannot be used: they download,
# and Debian freezes their cache.
#   scripts/web-deps.sh            builds what is missing into $BRINDALIA_WEB_DEPS (default build/web-deps)
# The cache is keyed by the source packages' versions; a CI run points BRINDALIA_WEB_DEPS outside its clone
# to reuse it. Prints the install prefix on its last line.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps=${BRINDALIA_WEB_DEPS:-$root/build/web-deps}
jobs=${BRINDALIA_JOBS:-4}
mkdir -p "$deps"
deps=$(cd "$deps" && pwd)
src=$deps/src
prefix=$deps/prefix
work=$deps/build
mkdir -p "$src" "$work" "$prefix"

# Debian 3.1.6's node does not search Debian's node modules; emcc needs acorn from there at -O1 and above.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

source_packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3)

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi

# apt-get source needs a deb-src twin of the archive's entries; add it once when it is missing.
ensure_deb_src() {
  if apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
    return
  fi
  local list=/etc/apt/sources.list.d/debian.sources
  if [[ -f $list ]] && ! grep -q '^Types:.*deb-src' "$list"; then
    echo "Adding deb-src to $list"
    "${sudo[@]}" sed -i 's/^Types: deb$/Types: deb deb-src/' "$list"
  elif [[ ! -f $list ]]; then
    echo "deb-src http://deb.debian.org/debian bookworm main" | "${sudo[@]}" tee /etc/apt/sources.list.d/brindalia-src.list >/dev/null
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
}

# The unpacked source folder of one package, fetched when missing.
source_dir() {
  local pkg=$1
  local dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" -print -quit)
  if [[ -z $dir ]]; then
    (cd "$src" && apt-get source -q "$pkg" >&2)
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$pkg-[0-9]*" -print -quit)
  fi
  [[ -n $dir ]] || { echo "no source for $pkg" >&2; exit 1; }
  echo "$dir"
}

cmake_lib() {
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log"
  cmake --build "$work/$name" -j "$jobs" >"$work/$name.build.log"
  cmake --install "$work/$name" >"$work/$name.install.log"
}

# A library is built again only when its source package's version changes.
stamp_ok() { [[ -f $prefix/.stamp-$1 && $(cat "$prefix/.stamp-$1") == "$2" ]]; }
stamp() { echo "$2" >"$prefix/.stamp-$1"; }

build_sdl2() {
  cmake_lib sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}
build_freetype() {
  cmake_lib freetype "$1" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}
build_ttf() {
  cmake_lib sdl2_ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}
build_image() {
  cmake_lib sdl2_image "$1" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF
}
build_mixer() {
  cmake_lib sdl2_mixer "$1" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF
}
# Debian's SQLite source has no amalgamation: the host's configure makes it, emcc compiles it.
build_sqlite() {
  local dir=$1 b=$work/sqlite
  mkdir -p "$b"
  if [[ ! -f $b/sqlite3.c ]]; then
    (cd "$b" && "$dir/configure" --disable-tcl >"$b/configure.log" 2>&1 && make sqlite3.c >"$b/make.log" 2>&1)
  fi
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  mkdir -p "$prefix/lib" "$prefix/include"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
}

ensure_deb_src
declare -A builder=(
  [libsdl2]=build_sdl2 [freetype]=build_freetype [libsdl2-ttf]=build_ttf
  [libsdl2-image]=build_image [libsdl2-mixer]=build_mixer [sqlite3]=build_sqlite
)
for pkg in "${source_packages[@]}"; do
  dir=$(source_dir "$pkg")
  version=$(basename "$dir")
  if stamp_ok "$pkg" "$version"; then
    continue
  fi
  echo "Building $version for the web" >&2
  "${builder[$pkg]}" "$dir"
  stamp "$pkg" "$version"
done
echo "$prefix"
