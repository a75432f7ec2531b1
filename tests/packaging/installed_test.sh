#!/usr/bin/env bash
# The package as a player gets it. Unpacked into a scratch root (not /usr: a moved install), its menu
# entry, metadata and lintian's errors are clean; its program, started from there headless with a fresh
# data folder, names the version the package has, reads the installed content and art, draws the same
# menu as the build tree's program, and writes nothing under the prefix.
#   tests/packaging/installed_test.sh DEB REFERENCE_PROGRAM SCREENCHECK
set -euo pipefail
deb=$(realpath "$1") reference=$(realpath "$2") screencheck=$(realpath "$3")
out=${PACKAGE_TEST_OUT:-$(dirname "$deb")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset BRINDALIA_RESOURCES
fail() { echo "FAIL: $*"; exit 1; }

version=$(dpkg-deb -f "$deb" Version)
[[ $(basename "$deb") == "brindalia_${version}_$(dpkg-deb -f "$deb" Architecture).deb" ]] || fail "file name $(basename "$deb")"

echo "-- lintian"
# Pedantic, and nothing above the informational notes (packaging/lintian-overrides says why for those overridden).
lintian --pedantic --fail-on error,warning,pedantic "$deb" > "$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log"; fail "lintian reports errors, warnings or pedantic notes"; }
echo "lintian: $(grep -c '^E:' "$work/lintian.log") errors, $(grep -c '^W:' "$work/lintian.log") warnings, $(grep -c '^P:' "$work/lintian.log") pedantic"

root=$work/root
dpkg -x "$deb" "$root"
program=$root/usr/games/brindalia
[[ -x $program ]] || fail "no program in /usr/games"

echo "-- menu entry and metadata"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
# Pedantic too; its one pedantic note is the capital in the application id (docs/PACKAGING.md).
appstreamcli validate --pedantic --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
for part in '<screenshot type="default">' '<url type="bugtracker">' 'id="sex-themes">intense<'; do
  grep -q "$part" "$root"/usr/share/metainfo/*.metainfo.xml || fail "the metadata lacks $part"
done
[[ -s $root/usr/share/lintian/overrides/brindalia ]] || fail "no lintian overrides"
grep -q "<release version=\"$version\"" "$root"/usr/share/metainfo/*.metainfo.xml || fail "no release entry for $version"
for size in 16 22 24 32 48 64 128 256 512; do
  [[ -s $root/usr/share/icons/hicolor/${size}x$size/apps/brindalia.png ]] || fail "no ${size}px icon"
done
[[ -s $root/usr/share/icons/hicolor/scalable/apps/brindalia.svg ]] || fail "no scalable icon"
zcat "$root/usr/share/man/man6/brindalia.6.gz" | grep -q "brindalia $version" || fail "the man page names another version"

echo "-- the installed program"
[[ $("$program" --version) == "brindalia $version" ]] || fail "--version says $("$program" --version), the package $version"
snapshot() { (cd "$root" && find . -printf '%p %s %m %T@\n' | sort); }
snapshot > "$work/before"
# A scratch home too: the program must write nowhere but its data folder.
run() {
  local game=$1 name=$2
  mkdir -p "$work/$name-home"
  HOME=$work/$name-home XDG_DATA_HOME= "$game" --headless --scene 1 --quit-after 3 --seed 1 --lang en \
    --data-dir "$work/$name-data" --screenshot "$work/$name.png" > "$work/$name.out" 2>&1 \
    || fail "$name run: $(tail -3 "$work/$name.out")"
}
run "$program" installed
run "$reference" reference
log=$work/installed-data/brindalia.log
grep -q "Content and art from $root/usr/share/games/brindalia$" "$log" || fail "not the installed data: $(grep 'Content and art' "$log")"
grep -q "Goodbye" "$log" || fail "no clean quit"
problems=$(grep -E "\] (warning|error|critical) " "$log" || true)
[[ -z $problems ]] || fail "the log has warnings or errors: $problems"
[[ -z $(ls -A "$work/installed-home") ]] || fail "written into the home folder: $(ls -A "$work/installed-home")"
snapshot > "$work/after"
diff "$work/before" "$work/after" || fail "the run changed files under the prefix"
cp "$work/installed.png" "$out/installed-menu.png"
"$screencheck" "$work/installed.png" "$work/reference.png" || fail "the installed program's menu (see $out/installed-menu.png)"
echo "installed package: ok"
