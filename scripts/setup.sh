#!/usr/bin/env bash
# Installs the Debian 12 packages BRINDALIA builds, runs and tests with. Skips what is already there.
#   scripts/setup.sh          what building needs
#   scripts/setup.sh --play     also the desktop's file chooser (players' photos), notify-send (reminders)
#                               and the pictures folder's lookup (shared pictures)
#   scripts/setup.sh --package  also what making and checking the Debian package needs
#   scripts/setup.sh --tests    also what the tests need, the package's checks among them
#   scripts/setup.sh --web      also what the browser build needs (scripts/web.sh): Emscripten, the tools
#                               that unpack and prepare Debian's library sources, an Ogg encoder, Chromium
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libx11-dev
  libsqlite3-dev libcurl4-openssl-dev libespeak-ng-dev espeak-ng-data
  nlohmann-json3-dev libspdlog-dev libcli11-dev fonts-dejavu-core fonts-noto-color-emoji ca-certificates
)
# dpkg-shlibdeps (dpkg-dev) and file name the libraries' packages; the rest check what was made.
package_tools=(dpkg-dev file lintian desktop-file-utils appstream)
case "${1:-}" in
  --play) packages+=(zenity xdg-utils libnotify-bin xdg-user-dirs) ;;
  --package) packages+=("${package_tools[@]}") ;;
  # openssl and libssl-dev: the report tests' own HTTPS server; xclip reads the clipboard in the window tests;
  # sqlite3 and time: the store's kill test and the hostile values; clang: the fuzz targets; debootstrap: the
  # fresh Debian root that play.sh is tried in.
  --tests) packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils openssl libssl-dev
                      xdg-user-dirs xclip sqlite3 time clang libclang-rt-14-dev imagemagick debootstrap
                      "${package_tools[@]}") ;;
  # dpkg-dev unpacks apt-get source; tcl makes SQLite's single-file source; vorbis-tools and fonttools make
  # the Ogg sounds and the font subset; nodejs and npm run the browser tests (puppeteer-core) on chromium.
  --web) packages+=(emscripten dpkg-dev tcl vorbis-tools fonttools chromium fonts-dejavu-core)
         # A node of another origin (nodesource) brings its own npm; Debian's would conflict with it.
         command -v npm >/dev/null || packages+=(nodejs npm) ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if (( ${#missing[@]} == 0 )); then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo > /dev/null; then
    echo "setup: these Debian packages are missing: ${missing[*]}" >&2
    echo "setup: there is no sudo here; as root, run:  $(realpath "$0") ${1:-}" >&2
    echo "setup: (or: apt-get install --no-install-recommends ${missing[*]})" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
