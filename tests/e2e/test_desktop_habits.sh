# Desktop habits in the roster: the mouse wheel scrolls a long list of players, Ctrl+V pastes a name into
# the name field (cleaned as typed text: no tab, at most 20 characters), Ctrl+A and Ctrl+X cut the field's
# text to the clipboard; a pasted name with an emoji is kept and shows on its seat.
source tests/e2e/lib.sh

name_in() { sqlite3 "$data/preferences.sqlite" "select svalue from prefs where key = '$1'"; }
pref() { sqlite3 "$data/preferences.sqlite" "select ivalue from prefs where key = '$1'"; }
# wheel X Y BUTTON TIMES: turns the wheel (button 4 away from the user, 5 towards) over a canvas point.
wheel() {
  local px py
  px=$(awk -v x="$1" -v s="$SCALE" -v w="$WIDTH" 'BEGIN { printf "%d", (w - 720 * s) / 2 + x * s }')
  py=$(awk -v y="$2" -v s="$SCALE" -v h="$HEIGHT" 'BEGIN { printf "%d", (h - 1280 * s) / 2 + (1280 - y) * s }')
  xdotool mousemove --window "$WID" "$px" "$py"
  sleep 0.1
  xdotool click --repeat "$4" --delay 60 "$3"
  sleep 0.6
}
# differing A B: how many pixels of two screenshots differ.
differing() { compare -metric AE "$E2E_OUT/$1.png" "$E2E_OUT/$2.png" null: 2>&1 | cut -d' ' -f1 || true; }

ROSTER_ENTRY=$(menu_entry roster); NAME_FIELD="297 1072"; LIST="360 700"
args=(--scene 1 --set IdiomaIni=1 --set pocoMovimiento=1)
for i in $(seq 1 14); do args+=(--set "j$i=Player $i"); done
args+=(--set playerb=14 --set playercount=14)

data=$(mktemp -d)
start_game "$data" "${args[@]}"
sleep 1
click $ROSTER_ENTRY
sleep 3
shot "$data" habits-roster-top
wheel $LIST 5 4
shot "$data" habits-roster-wheeled
moved=$(differing habits-roster-top habits-roster-wheeled)
(( moved > 5000 )) || { echo "the wheel did not scroll the roster ($moved pixels changed)"; exit 1; }
wheel $LIST 4 20
shot "$data" habits-roster-back
back=$(differing habits-roster-top habits-roster-back)
(( back < moved / 4 )) || { echo "the wheel did not bring the first rows back ($back pixels differ)"; exit 1; }

printf 'Maximiliano\tAlejandro de la Cruz\n' | xclip -selection clipboard
click $NAME_FIELD
key ctrl+v
sleep 0.3
shot "$data" habits-pasted
key Return
sleep 0.5
[[ $(name_in j15) == "MaximilianoAlejandro" ]] || { echo "pasted: '$(name_in j15)'"; exit 1; }
[[ $(pref playercount) == 15 ]]

# A fresh roster: a typed name selected and cut leaves the field empty and the name on the clipboard.
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
data=$(mktemp -d)
start_game "$data" --scene 1 --set IdiomaIni=1 --set pocoMovimiento=1
sleep 1
click $ROSTER_ENTRY
sleep 1
click $NAME_FIELD
xdotool type --window "$WID" --delay 40 "Temporal"
key ctrl+a
shot "$data" habits-selected
key ctrl+x
sleep 0.3
clip=$(xclip -o -selection clipboard 2>/dev/null || true)
[[ $clip == "Temporal" ]] || { echo "the clipboard holds '$clip'"; exit 1; }
key Return
sleep 0.3
[[ -z $(name_in j1) ]] || { echo "a cut field still added '$(name_in j1)'"; exit 1; }
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true

# An emoji name pasted, kept, and seated in the game.
data=$(mktemp -d)
start_game "$data" --scene 1 --set IdiomaIni=1 --set pocoMovimiento=1
sleep 1
click $ROSTER_ENTRY
sleep 1
printf 'Sol \xf0\x9f\x8c\x9e' | xclip -selection clipboard
click $NAME_FIELD
key ctrl+v
key Return
sleep 0.3
[[ $(name_in j1) == $'Sol \xf0\x9f\x8c\x9e' ]] || { echo "pasted: '$(name_in j1)'"; exit 1; }
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
start_game "$data" --scene 2 --set Modo=1 --set conName=1 --set j2=Ana --set playerb=2 --set playercount=2 \
  --set ReglaCon=2 --set pocoMovimiento=1
sleep 2
shot "$data" habits-emoji-seat
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
