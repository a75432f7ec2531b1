# The own deck: opened from its menu entry, two truths and two dares typed, exported to a file, deleted,
# imported back from the file; then the own deck played with names from its card, and one of its own
# entries drawn (and spoken) in the game. The desktop's file dialog is stood in for by a zenity on PATH
# that answers with the file the test chose.
source tests/e2e/lib.sh

pref() { sqlite3 "$data/preferences.sqlite" "select ivalue from prefs where key = '$1'"; }
text_of() { sqlite3 "$data/preferences.sqlite" "select svalue from prefs where key = '$1'"; }
expect_log() { grep -q "$1" "$data/brindalia.log" || { echo "not in the log: $1"; tail -n 20 "$data/brindalia.log"; return 1; }; }
drag() {
  local px py
  px() { awk -v x="$1" -v s="$SCALE" -v w="$WIDTH" 'BEGIN { printf "%d", (w - 720 * s) / 2 + x * s }'; }
  py() { awk -v y="$1" -v s="$SCALE" -v h="$HEIGHT" 'BEGIN { printf "%d", (h - 1280 * s) / 2 + (1280 - y) * s }'; }
  xdotool mousemove --window "$WID" "$(px "$1")" "$(py "$2")" mousedown 1
  for i in $(seq 1 10); do
    xdotool mousemove --window "$WID" "$(px $(( $1 + ($3 - $1) * i / 10 )))" "$(py "$2")"
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 0.15
}
type_entry() {
  click $1
  xdotool type --window "$WID" --delay 30 "$2"
  key Return
  sleep 0.3
}

# Canvas points (x right, y up on 720 x 1280): the menu's entry of the own deck, the editor's two fields,
# the delete control of each list's first row, export, import and done; the menu's start button, the
# carousel's card, play with names; the game's spin and dare.
OWN_ENTRY=$(menu_entry own); TRUTH_FIELD="297 934"; DARE_FIELD="297 540"
FIRST_TRUTH_DELETE="624 843"; FIRST_DARE_DELETE="624 449"
EXPORT="125 130"; IMPORT="595 130"; DONE="360 130"
PLAY="360 563"; CARD="360 590"; WITH_NAMES="360 510"
SPIN="360 108"; DARE="504 440"

data=$(mktemp -d)
fake=$(mktemp -d)
cat > "$fake/zenity" <<'SH'
#!/bin/sh
echo "$BRINDALIA_E2E_CHOICE"
SH
chmod +x "$fake/zenity"
export PATH="$fake:$PATH" BRINDALIA_E2E_CHOICE="$data/our-deck.json"
unset XDG_CURRENT_DESKTOP

start_game "$data" --scene 1 --lang en --set IdiomaIni=1 --set habla=1 --set ReglaCon=2 \
  --set j1=Ana --set j2=Luis --set playerb=2 --set playercount=2
sleep 1
click $OWN_ENTRY
sleep 0.6
shot "$data" own-editor-empty
type_entry "$TRUTH_FIELD" "Who was your first crush?"
type_entry "$TRUTH_FIELD" "What is your secret talent?"
type_entry "$DARE_FIELD" "Dance like a robot"
type_entry "$DARE_FIELD" "Sing like an opera star"
shot "$data" own-editor-written
[[ $(pref verdacount) == 2 && $(pref retocount) == 2 ]] || { echo "the lists hold $(pref verdacount) and $(pref retocount)"; exit 1; }
[[ "$(text_of R1)" == "Dance like a robot" ]] || { echo "R1 holds: $(text_of R1)"; exit 1; }

click $EXPORT
sleep 1
grep -q '"Sing like an opera star"' "$data/our-deck.json" || { echo "the export holds:"; cat "$data/our-deck.json"; exit 1; }
grep -q '"brindalia-own-deck"' "$data/our-deck.json"
for _ in 1 2; do click $FIRST_TRUTH_DELETE; sleep 0.3; click $FIRST_DARE_DELETE; sleep 0.3; done
shot "$data" own-editor-cleared
[[ $(pref verdacount) == 0 && $(pref retocount) == 0 ]] || { echo "still $(pref verdacount) and $(pref retocount)"; exit 1; }
click $IMPORT
sleep 1
shot "$data" own-editor-imported
expect_log "Own deck imported from $data/our-deck.json: 2 truths, 2 dares"
[[ $(pref verdacount) == 2 && $(pref retocount) == 2 ]] || { echo "imported $(pref verdacount) and $(pref retocount)"; exit 1; }
click $DONE
sleep 0.8

click $PLAY
sleep 2
for _ in 1 2 3 4 5 6 7; do drag 650 590 50; sleep 0.3; done
sleep 2
drag 150 590 470   # the couples card is the last one: back to the own deck's, one before it
sleep 2
shot "$data" own-carousel
click $CARD
sleep 0.8
shot "$data" own-sheet
click $WITH_NAMES
sleep 4
expect_log "Abriendo el juego en el modo 4"
sleep 1.5
for round in 1 2; do
  click $SPIN
  sleep 9.5
  click $DARE
  sleep 0.8
  grep -Eq "Say \[en\]: (Ana|Luis)\.\.\.  Reto\.\. (Dance like a robot|Sing like an opera star)" "$data/brindalia.log" && break
done
shot "$data" own-game-dare
expect_log "Say \[en\]: \(Ana\|Luis\)\.\.\.  Reto\.\. \(Dance like a robot\|Sing like an opera star\)"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
