#!/usr/bin/env bash
# An install under one prefix, then moved to another: the program reads its data from share/games/brindalia
# beside its own folder (not the tree it was built from), and the prefix holds no share/brindalia, which
# under ~/.local is the player's own folder.
#   tests/packaging/moved_prefix_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset BRINDALIA_RESOURCES
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/first" > "$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
mv "$work/first" "$work/moved"
prefix=$work/moved
[[ -d $prefix/share/games/brindalia/content && -d $prefix/share/games/brindalia/assets ]] || fail "no share/games/brindalia"
[[ ! -e $prefix/share/brindalia ]] || fail "the install wrote share/brindalia, the player's folder under ~/.local"
HOME=$work/home "$prefix/bin/brindalia" --headless --scene 1 --quit-after 1 --data-dir "$work/data" > "$work/out" 2>&1 ||
  fail "the moved program: $(tail -3 "$work/out")"
grep -q "Content and art from $prefix/share/games/brindalia$" "$work/data/brindalia.log" ||
  fail "not the moved data: $(grep 'Content and art' "$work/data/brindalia.log")"
echo "moved prefix: ok"
