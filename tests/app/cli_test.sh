#!/usr/bin/env bash
# The command line: bad options and values end with one line and code 2, --help and --version with 0, and a headless
# run with --set and --screenshot starts in the given state, quits cleanly and writes its picture.
set -uo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
fail() { echo "FAIL: $*"; exit 1; }

expect_code() {
  local want=$1; shift
  local out code
  out=$("$game" "$@" 2>&1 >/dev/null | grep -v '^ALSA'); code=$?
  "$game" "$@" > /dev/null 2>&1; code=$?
  [[ $code == "$want" ]] || fail "$* gave $code, wanted $want"
  if [[ $want == 2 ]]; then
    [[ $(printf '%s\n' "$out" | grep -c '^brindalia:') == 1 ]] || fail "$*: wanted one line of error, got: $out"
  fi
}

expect_code 0 --help
"$game" --help | grep -q -- "--set" || fail "--help lists --set"
expect_code 0 --version
[[ $("$game" --version) =~ ^brindalia\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version: $("$game" --version)"
expect_code 2 --bogus
expect_code 2 --scene 7
expect_code 2 --scene x
expect_code 2 --quit-after -1
expect_code 2 --seed abc
expect_code 2 --set Modo=many
expect_code 2 --set Modo
expect_code 2 --set Nonsense=1
expect_code 2 --set Rondasf=99999999999

"$game" --headless --data-dir "$data" --scene 2 --quit-after 1 --screenshot "$data/shot.png" \
  --set Modo=3 --set j1=Ana --set conName=1 > "$data/out.log" 2>&1 || fail "headless run: $(tail -3 "$data/out.log")"
[[ -s "$data/shot.png" ]] || fail "no screenshot"
head -c 8 "$data/shot.png" | od -An -c | grep -q "P   N   G" || fail "the screenshot is not a PNG"
grep -q "Goodbye" "$data/brindalia.log" || fail "no clean quit in the log"
"$game" --headless --data-dir "$data" --scene 3 --quit-after 1 > "$data/out.log" 2>&1 ||
  fail "--scene 3: $(tail -3 "$data/out.log")"
echo "command line: ok"
