# The roster: opened from its menu entry, three names typed and kept, then a deck played with names
# seats them; on a fresh install, playing with names opens the roster on the way, and its play control
# starts the chosen deck with the names typed there.
source tests/e2e/lib.sh

pref() { sqlite3 "$data/preferences.sqlite" "select ivalue from prefs where key = '$1'"; }
name_in() { sqlite3 "$data/preferences.sqlite" "select svalue from prefs where key = '$1'"; }
# seated NAME: the game scene looked for NAME's photo while seating the players (the roster's own
# lookups name no path).
seated() {
  grep -q "No se encontro la imagen del player: $1 $data/$1.png" "$data/brindalia.log" && return 0
  echo "$1 was not seated"
  tail -n 20 "$data/brindalia.log"
  return 1
}
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
}
type_name() {
  click $NAME_FIELD
  xdotool type --window "$WID" --delay 40 "$1"
  key Return
  sleep 0.3
}

# Canvas points (x right, y up on 720 x 1280): the menu's start button, the first deck card, its play with
# names; the roster's entry (the first of two), its name field, its play and done controls (one spot).
PLAY="360 563"; CARD="360 590"; WITH_NAMES="360 510"
ROSTER_ENTRY=$(menu_entry roster); NAME_FIELD="297 1072"; ROSTER_PLAY="360 144"

data=$(mktemp -d)
start_game "$data" --scene 1 --set IdiomaIni=1
sleep 1
click $ROSTER_ENTRY
sleep 0.6
shot "$data" roster-empty
for name in Ana Luis Eva; do type_name "$name"; done
sleep 0.5
shot "$data" roster-names
[[ $(pref playercount) == 3 && $(pref playerb) == 3 ]] || { echo "the roster holds $(pref playercount)"; exit 1; }
names="$(name_in j1) $(name_in j2) $(name_in j3)"
[[ $names == "Ana Luis Eva" ]] || { echo "the roster holds: $names"; exit 1; }
click $ROSTER_PLAY            # done: back to the menu
sleep 0.6
click $PLAY
sleep 2
click $CARD
sleep 0.8
click $WITH_NAMES
sleep 4
grep -q "Abriendo el juego en el modo 1" "$data/brindalia.log" || { echo "no game opened"; exit 1; }
for name in Ana Luis Eva; do seated "$name"; done
shot "$data" roster-game-seated
stop_game
[[ $(pref conName) == 1 ]]

# A fresh install: named play goes through the roster.
data=$(mktemp -d)
start_game "$data" --scene 1 --set IdiomaIni=1
sleep 1
click $PLAY
sleep 2
click $CARD
sleep 0.8
click $WITH_NAMES
sleep 0.8
shot "$data" roster-from-sheet
! grep -q "Abriendo el juego" "$data/brindalia.log" || { echo "the game opened without players"; exit 1; }
for name in Sol Max Noa; do type_name "$name"; done
shot "$data" roster-from-sheet-names
click $ROSTER_PLAY
sleep 4
grep -q "Abriendo el juego en el modo 1" "$data/brindalia.log" || { echo "the roster's play opened no game"; exit 1; }
for name in Sol Max Noa; do seated "$name"; done
stop_game
[[ $(pref conName) == 1 && $(pref playercount) == 3 ]]
