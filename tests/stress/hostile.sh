#!/usr/bin/env bash
# The hostile-value table: a store, data folder or content planted with what the game itself never writes
# (numbers that would size loops and arrays, huge names, pictures that lie about their size, files grown
# huge or replaced by folders, FIFOs and links, bad command-line values). Each case runs the game headless
# under a time limit and an address-space limit, and must end cleanly: the exit code it expects, a clean
# quit ("Goodbye") when it ran, and nothing written outside its data folder.
#
#   tests/stress/hostile.sh GAME [--short]     (--short: each run lasts 1 s instead of 3)
set -uo pipefail
game=$(realpath "$1")
run_for=3
[[ ${2:-} == --short ]] && run_for=1
time_limit=$((run_for + 20))  # seconds, start-up and shutdown included
memory_limit=600000           # KB of address space (ulimit -v); a sound run takes about 100 MB
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export SDL_AUDIODRIVER=dummy
here=$(cd "$(dirname "$0")/../.." && pwd)
big=2147483647
failed=0

# plant_store "KEY" "SQL VALUES": a row written into $data's store file as another program could.
plant_store() {
  sqlite3 "$data/preferences.sqlite" "PRAGMA journal_mode=WAL;
    CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, svalue TEXT);
    INSERT OR REPLACE INTO prefs VALUES('$1', $2);" > /dev/null
}
# A copy of the shipped content in $res to damage; the art is shared.
copy_content() {
  res=$root/res-$1
  mkdir -p "$res"
  cp -r "$here/content" "$res/content"
  ln -s "$here/assets" "$res/assets"
}
fresh() {
  data=$root/data-$1
  mkdir -p "$data"
  res=""
  planted=""
  after() { true; }
}
# plant_cache ACTION: runs ACTION on each picture the art cache kept in $data. A case that finds none to
# plant over tests nothing: it fails instead of passing.
plant_cache() {
  local f
  planted=0
  for f in "$data"/cache/*.raw; do
    [[ -e $f ]] || continue
    "$@" "$f"
    planted=$((planted + 1))
  done
}
to_fifo() { rm "$1" && mkfifo "$1"; }
to_link_at_part() { rm "$1" && ln -s "$root/outside-cache" "$1.part"; }

# run_case NAME EXPECTED_CODE SCENE [game options...]: runs the game on $data (and $res, if set).
run_case() {
  local name=$1 want=$2 scene=$3; shift 3
  local out="$root/out-$RANDOM" code seconds peak verdict=ok
  BRINDALIA_RESOURCES=$res /usr/bin/time -f "%e %M" -o "$out.time" \
    bash -c "ulimit -v $memory_limit; exec timeout -s KILL $time_limit \"\$@\"" _ \
    "$game" --headless --verbose --data-dir "$data" --scene "$scene" --quit-after "$run_for" "$@" > "$out" 2>&1
  code=$?
  read -r seconds peak < <(tail -n1 "$out.time")
  if [[ $planted == 0 ]]; then verdict="FAILED (planted nothing)"
  elif [[ $code != "$want" ]]; then verdict="FAILED (exit $code, wanted $want)"
  elif [[ $want == 0 ]] && ! grep -q "Goodbye" "$out"; then verdict="FAILED (no clean quit)"
  # What the engine survives but a player would not: a scene left half-built, a behaviour that threw.
  elif grep -qE "could not be built|A behaviour of .* failed|A routine failed|A platform answer failed|runtime error" "$out"; then
    verdict="FAILED (survived an error)"
  elif ! after; then verdict="FAILED (wrote outside its folder)"
  fi
  printf '%-60s %6s s %8s KB  %s\n' "$name" "$seconds" "$peak" "$verdict"
  if [[ $verdict != ok ]]; then
    failed=1
    grep -v "^ALSA" "$out" | tail -n 5
  fi
}
roster() { echo --set conName=1 --set playerb=2 --set playercount=2 --set j1=Ana --set j2=Luis; }

printf '%-60s %8s %11s  %s\n' "case" "time" "peak RSS" "verdict"

fresh top-menu
run_case "roster top slot INT_MAX, menu" 0 1 --set playerb=$big --set j1=Ana
fresh top-game
run_case "roster top slot INT_MAX, fewer names than the count" 0 2 --set conName=1 --set playerb=$big \
  --set playercount=3 --set j1=Ana --set j2=Luis
fresh count
run_case "player count 500000000" 0 2 $(roster) --set playercount=500000000
fresh own-top
run_case "own truths top slot INT_MAX" 0 2 --set Modo=4 --set countVreal=$big --set verdacount=2
fresh own-count
run_case "own dares count 100000000" 0 2 --set Modo=4 --set retocount=100000000 --set countRreal=3
fresh rounds
run_case "rounds and lifetime rounds INT_MAX" 0 2 --set Rondasf=$big --set Rounds=$big
fresh negative
run_case "negative counts" 0 2 --set conName=1 --set playercount=-7 --set playerb=-1 --set countVreal=-5 \
  --set retocount=-9 --set Rondasf=-3
fresh name-100k
run_case "a name of 100 KB" 0 2 $(roster) --set "j2=$(head -c 100000 /dev/zero | tr '\0' 'x')"
fresh name-50m
plant_store j2 "NULL, replace(printf('%.*c', 50000000, 'x'), ' ', 'x')"
run_case "a name of 50 MB in the store" 0 2 --set conName=1 --set playerb=2 --set playercount=2 --set j1=Ana

fresh photo-sparse
truncate -s 3G "$data/Ana.png"
run_case "a photo of 3 GB (sparse)" 0 2 $(roster)
fresh photo-svg
printf '<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="30000" height="30000"/></svg>' \
  > "$data/Ana.png"
run_case "a photo that is an SVG of 30000 x 30000" 0 2 $(roster)
fresh photo-unsized
printf '<svg xmlns="http://www.w3.org/2000/svg"><rect width="30000" height="30000"/></svg>' > "$data/Ana.png"
run_case "a photo that is an SVG declaring no size" 0 2 $(roster)
fresh photo-heavy
{ printf '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512">'
  for _ in $(seq 1 2000); do printf '<path d="M1 1L9 9"/>%.0s' {1..100}; done; printf '</svg>'; } > "$data/Ana.png"
run_case "a photo that is an SVG of 512 x 512 with 200000 paths" 0 2 $(roster)
fresh photo-bmp
{ printf 'BMAAAA<svg'; head -c 300 /dev/zero; } > "$data/Ana.png"
run_case "a photo that is a BMP carrying <svg" 0 2 $(roster)
fresh photo-fifo
mkfifo "$data/Ana.png"
run_case "a photo that is a FIFO" 0 2 $(roster)
fresh photo-link
ln -s /dev/zero "$data/Ana.png"
run_case "a photo that is a link to /dev/zero" 0 2 $(roster)

fresh cache-fifo
run_case "(the art kept for the next case)" 0 1
plant_cache to_fifo
run_case "kept art replaced by FIFOs" 0 1
fresh cache-link
run_case "(the art kept for the next case)" 0 1
echo "keep me" > "$root/outside-cache"
plant_cache to_link_at_part
after() { [[ $(cat "$root/outside-cache") == "keep me" ]]; }
run_case "kept art redrawn past links planted on its temporary files" 0 1

# huge_json FILE KEY: a well-formed JSON file of 300 MB, almost all one text.
huge_json() {
  { printf '{"%s": "https://' "$2"; head -c 300M /dev/zero | tr '\0' x; printf '"}'; } > "$1"
}
fresh config-huge
huge_json "$data/config.json" storePage
run_case "config.json of 300 MB" 0 1
fresh config-folder
mkdir "$data/config.json"
run_case "config.json that is a folder" 0 1
fresh store-link
ln -s "$root/outside-store" "$data/preferences.sqlite"
after() { [[ ! -e $root/outside-store ]]; }
run_case "the store a dangling link out of the folder" 0 1 --set Modo=3
fresh log-link
echo "keep me" > "$root/outside-log"
ln -s "$root/outside-log" "$data/brindalia.log"
after() { [[ $(cat "$root/outside-log") == "keep me" ]]; }
run_case "the log a link out of the folder" 0 1
fresh store-broken
head -c 20000 /dev/urandom > "$data/preferences.sqlite"
run_case "a store file of random bytes" 0 1

fresh deck-folder
copy_content deck-folder
rm "$res/content/decks/en/retosCasualIngle.txt"
mkdir "$res/content/decks/en/retosCasualIngle.txt"
run_case "a deck replaced by a folder" 0 2 --lang en --set Modo=2
fresh labels-huge
copy_content labels-huge
huge_json "$res/content/labels/game.json" game.title
run_case "a label file of 300 MB" 0 2 --lang en

fresh seed
run_case "--seed -1" 2 1 --seed -1
run_case "--seed past 64 bits" 2 1 --seed 18446744073709551616
data=$root/$(printf 'a%.0s' {1..200})/$(printf 'b%.0s' {1..200})/$(printf 'c%.0s' {1..100})
run_case "a data folder too deep for the store" 2 1

exit $failed
