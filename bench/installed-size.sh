#!/usr/bin/env bash
# Installed size of the package, beside a baseline measured the same way in the same run:
#   bench/installed-size.sh [DEB]        (without DEB it builds one with scripts/package.sh)
#
# Ours: the .deb unpacked, in bytes as files on disk: the stripped program, its data (content, art,
# sounds), and the rest (menu entry, icons, metadata, man page, docs).
# The baseline: the smallest desktop package of a comparable 2D game built with a general engine that
# Debian 12 has: Mr. Rescue (package mrrescue), a 2D arcade game made with the LÖVE engine, together with
# the engine's own package (love), which it needs to run. Both are fetched with `apt-get download` and
# unpacked the same way. Shared libraries from the system (SDL2, FreeType, libc…) count on neither side;
# each side's own runtime packages are listed after the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=${1:-}
if [[ -z $deb ]]; then
  scripts/package.sh > /dev/null
  deb=$(ls build/package/brindalia_*.deb)
fi
deb=$(realpath "$deb")

bytes() { du -sb --apparent-size "$@" 2>/dev/null | awk '{ s += $1 } END { print s + 0 }'; }
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1e6 }'; }
row() { printf '  %-44s %12s\n' "$1" "$(mb "$2")"; }

dpkg -x "$deb" "$work/ours"
o=$work/ours/usr
program=$(bytes "$o/games/brindalia")
content=$(bytes "$o/share/games/brindalia/content")
art=$(bytes "$o/share/games/brindalia/assets")
ours=$(bytes "$o")
echo "brindalia $(dpkg-deb -f "$deb" Version) ($(basename "$deb"), Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB)"
row "program, stripped" "$program"
row "content (decks, labels, prizes)" "$content"
row "art, sounds and voice clips" "$art"
row "menu entry, icons, metadata, man page, docs" "$((ours - program - content - art))"
row "installed" "$ours"

echo
(cd "$work" && apt-get download mrrescue love > "$work/download.log" 2>&1) || {
  echo "baseline: the packages could not be fetched ($(tail -1 "$work/download.log")); the archive's figures:"
  apt-cache show mrrescue love | grep -E '^(Package|Version|Installed-Size):'
  exit 0
}
for p in mrrescue love; do dpkg -x "$work"/${p}_*.deb "$work/$p"; done
game=$(bytes "$work/mrrescue/usr")
engine=$(bytes "$work/love/usr")
echo "baseline: mrrescue $(dpkg-deb -f "$work"/mrrescue_*.deb Version) on love $(dpkg-deb -f "$work"/love_*.deb Version)"
row "the game (mrrescue: its .love file, launcher, docs)" "$game"
row "the engine runtime (love)" "$engine"
row "installed" "$((game + engine))"

echo
awk -v a="$ours" -v b="$((game + engine))" 'BEGIN { printf "brindalia installs %.0f %% of the baseline.\n", 100 * a / b }'
# What else each side pulls in that the other does not, by the archive's Installed-Size (KiB).
sizes() {
  local total=0 p k
  for p in "$@"; do
    k=$(apt-cache show "$p" 2>/dev/null | awk '/^Installed-Size:/ { print $2; exit }')
    printf ' %s %s KiB,' "$p" "${k:-?}"
    total=$((total + ${k:-0}))
  done
  printf ' together %s\n' "$(mb $((total * 1024)))"
}
echo "Runtime packages each needs directly and the other does not (their own dependencies not counted):"
echo "  brindalia:$(sizes espeak-ng-data libespeak-ng1 libpcaudio0 libsonic0 libcurl4 libsqlite3-0 libspdlog1.10 libfmt9)"
echo "  love:$(sizes libluajit-5.1-2 libopenal1 libmodplug1 libtheora0)"
