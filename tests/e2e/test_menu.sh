# The intro leads to the menu; the first start asks for a language; the settings open and close; the
# carousel is swiped and a card is clicked; its deck is played without names and, in a second run, with
# names; each time the menu opens the game scene with the chosen deck.
source tests/e2e/lib.sh
data=$(mktemp -d)

# drag X1 Y1 X2 Y2: a finger drag between two canvas points, in small steps.
drag() {
  local steps=12 i x y px py
  px() { awk -v x="$1" -v s="$SCALE" -v w="$WIDTH" 'BEGIN { printf "%d", (w - 720 * s) / 2 + x * s }'; }
  py() { awk -v y="$1" -v s="$SCALE" -v h="$HEIGHT" 'BEGIN { printf "%d", (h - 1280 * s) / 2 + (1280 - y) * s }'; }
  xdotool mousemove --window "$WID" "$(px "$1")" "$(py "$2")" mousedown 1
  for i in $(seq 1 $steps); do
    x=$(awk -v a="$1" -v b="$3" -v i="$i" -v n="$steps" 'BEGIN { print a + (b - a) * i / n }')
    y=$(awk -v a="$2" -v b="$4" -v i="$i" -v n="$steps" 'BEGIN { print a + (b - a) * i / n }')
    xdotool mousemove --window "$WID" "$(px "$x")" "$(py "$y")"
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 0.15
}
pref() { sqlite3 "$data/preferences.sqlite" "select ivalue from prefs where key = '$1'"; }
expect_log() { grep -q "$1" "$data/brindalia.log" || { echo "not in the log: $1"; tail -n 20 "$data/brindalia.log"; return 1; }; }

stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
}

# Canvas points of the controls (x right, y up on 720 x 1280).
ENGLISH="360 444"; PLAY="360 563"; SETTINGS="662 1218"; SETTINGS_DONE="360 244"
CARD="360 590"; WITH_NAMES="360 510"; WITHOUT_NAMES="360 350"; STAY="225 467"; EXIT="495 467"

start_game "$data" --lang en
sleep 1
shot "$data" menu-intro
sleep 4
shot "$data" menu-language
click $ENGLISH
sleep 0.5
shot "$data" menu-title
click $SETTINGS
sleep 0.6
shot "$data" menu-settings
click $SETTINGS_DONE
sleep 0.3
key Escape
sleep 0.4
shot "$data" menu-exit
click $STAY
sleep 0.4
click $PLAY
sleep 2
shot "$data" menu-carousel
drag 600 590 300 590
sleep 2.5
shot "$data" menu-carousel-swiped
click $CARD
sleep 0.8
shot "$data" menu-deck-sheet
click $WITHOUT_NAMES
sleep 4
expect_log "Abriendo el juego en el modo"
shot "$data" menu-game-nameless
stop_game
[[ $(pref conName) == 0 ]] || { echo "conName is $(pref conName) after playing without names"; exit 1; }
nameless_mode=$(grep -o "Abriendo el juego en el modo [0-9-]*" "$data/brindalia.log" | tail -n1 | awk '{print $NF}')
[[ "$nameless_mode" != 1 ]] || { echo "the swipe did not leave the first card"; exit 1; }
[[ -n "$nameless_mode" ]]

# Another install whose language question was answered and whose roster holds two players, straight into
# the menu (each run its own folder, as the game numbers its screenshots from 1 at every start).
data=$(mktemp -d)
start_game "$data" --scene 1 --set IdiomaIni=1 --set j1=Ana --set j2=Luis --set playerb=2 --set playercount=2
sleep 1
click $PLAY
sleep 2
click $CARD
sleep 0.8
click $WITH_NAMES
sleep 4
[[ $(grep -c "Abriendo el juego en el modo 1" "$data/brindalia.log") -ge 1 ]] || { echo "the first card plays the fun deck"; exit 1; }
shot "$data" menu-game-named
stop_game
[[ $(pref conName) == 1 ]] || { echo "conName is $(pref conName) after playing with names"; exit 1; }

# The back key asks before leaving, and leaving quits cleanly.
data=$(mktemp -d)
start_game "$data" --scene 1 --set IdiomaIni=1
sleep 1
key Escape
sleep 0.4
click $EXIT
expect_exit
grep -q "Goodbye" "$data/brindalia.log"
