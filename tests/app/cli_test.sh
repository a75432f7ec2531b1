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
out=$("$game" --quit-after -3 2>&1)
[[ $out == *'takes a number of seconds above 0, not "-3"'* && ${#out} -lt 120 ]] || fail "--quit-after -3 says: $out"
expect_code 2 --seed abc
expect_code 2 --seed -1
expect_code 2 --seed 18446744073709551616
expect_code 2 --data-dir "$data/$(printf 'a%.0s' {1..200})/$(printf 'b%.0s' {1..200})/$(printf 'c%.0s' {1..100})"
expect_code 2 --set Modo=many
expect_code 2 --set Modo
expect_code 2 --set Nonsense=1
expect_code 2 --set Rondasf=99999999999
expect_code 2 --set "Rondasf= 5"
expect_code 2 --set "Rondasf=+5"

"$game" --headless --data-dir "$data" --scene 2 --quit-after 1 --screenshot "$data/shot.png" \
  --set Modo=3 --set j1=Ana --set conName=1 > "$data/out.log" 2>&1 || fail "headless run: $(tail -3 "$data/out.log")"
[[ -s "$data/shot.png" ]] || fail "no screenshot"
head -c 8 "$data/shot.png" | od -An -c | grep -q "P   N   G" || fail "the screenshot is not a PNG"
grep -q "Goodbye" "$data/brindalia.log" || fail "no clean quit in the log"
"$game" --headless --data-dir "$data" --scene 3 --quit-after 1 > "$data/out.log" 2>&1 ||
  fail "--scene 3: $(tail -3 "$data/out.log")"
# On a fresh install, values given with --set outlast the menu's first-start values.
fresh=$data/fresh
"$game" --headless --data-dir "$fresh" --scene 1 --quit-after 1 --set Rondasf=5 --set vivrate=0 > /dev/null 2>&1 ||
  fail "headless run on a fresh folder"
stored() { sqlite3 "$fresh/preferences.sqlite" "select ivalue from prefs where key = '$1'"; }
[[ $(stored Rondasf) == 5 && $(stored vivrate) == 0 && $(stored iniCount) == 1 ]] ||
  fail "the first start wrote over --set: Rondasf=$(stored Rondasf) vivrate=$(stored vivrate)"
# Drawn art is kept in the desktop's cache folder, not beside the saved game; what an earlier version
# kept in the data folder goes. With --data-dir everything stays in that folder.
home=$data/home
mkdir -p "$home/.local/share/brindalia/cache"
touch "$home/.local/share/brindalia/cache/0123456789abcdef-64x64.raw"
HOME=$home XDG_DATA_HOME= XDG_CACHE_HOME= "$game" --headless --scene 1 --quit-after 1 > /dev/null 2>&1 ||
  fail "headless run with the default folders"
ls "$home/.cache/brindalia/"*.raw > /dev/null 2>&1 || fail "no drawn art in ~/.cache/brindalia"
[[ ! -e $home/.local/share/brindalia/cache ]] || fail "the old cache in the data folder was left"
[[ -s $home/.local/share/brindalia/preferences.sqlite ]] || fail "the saved game is not in the data folder"
HOME=$home XDG_CACHE_HOME=$data/xdg-cache "$game" --headless --scene 1 --quit-after 1 > /dev/null 2>&1 ||
  fail "headless run with XDG_CACHE_HOME"
ls "$data/xdg-cache/brindalia/"*.raw > /dev/null 2>&1 || fail "XDG_CACHE_HOME is not used"
[[ -n $(ls "$fresh/cache/"*.raw 2>/dev/null) ]] || fail "with --data-dir the cache is not in that folder"

# Without a display, and not asked to run headless, the game says so in one line and ends with 1,
# instead of drawing for ever where nobody sees it.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --data-dir "$data/nodisplay" \
      --quit-after 10 2>&1 >/dev/null | grep -v '^ALSA'); code=$?
code=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --data-dir "$data/nodisplay" \
       --quit-after 10 > /dev/null 2>&1; echo $?)
[[ $code == 1 ]] || fail "without a display the game ended with $code, wanted 1"
# (Lines not the game's own, such as Wayland's complaint about a missing XDG_RUNTIME_DIR, do not count.)
[[ $(printf '%s\n' "$out" | grep -c '^\[') == 1 && $out == *"No display"* ]] || fail "without a display it said: $out"
# On stderr only warnings and errors; the log file keeps every line, and --verbose shows them all.
"$game" --headless --data-dir "$data/quiet" --scene 1 --quit-after 1 2> "$data/quiet.err" > /dev/null ||
  fail "headless run for the stderr level"
grep -q "\] info " "$data/quiet/brindalia.log" || fail "the log file lacks the info lines"
if grep -q "\] info " "$data/quiet.err"; then fail "info lines on stderr: $(grep -m2 '] info ' "$data/quiet.err")"; fi
"$game" --headless --verbose --data-dir "$data/quiet" --scene 1 --quit-after 1 2> "$data/verbose.err" > /dev/null ||
  fail "headless run with --verbose"
grep -q "\] info Goodbye" "$data/verbose.err" || fail "--verbose does not show the info lines"
# ALSA's own complaints (a machine without a sound card) go to the log file, not to stderr.
env -u SDL_AUDIODRIVER "$game" --headless --data-dir "$data/quiet" --scene 1 --quit-after 1 2> "$data/alsa.err" > /dev/null ||
  fail "headless run with the system's sound driver"
if grep -q "^ALSA lib" "$data/alsa.err"; then fail "ALSA's lines on stderr: $(head -2 "$data/alsa.err")"; fi
echo "command line: ok"
