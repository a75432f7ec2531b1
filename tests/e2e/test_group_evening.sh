# A group's evening as it starts: a first start on a German desktop offers German and plays in it, the
# roster takes five names typed one after the other with a single click on the field, and the promotion
# of another game and the like question, due from the rounds played, show no more than once in the run
# and never over the roster while names are typed.
source tests/e2e/lib.sh

pref() { sqlite3 "$data/preferences.sqlite" "select ivalue from prefs where key = '$1'"; }
name_in() { sqlite3 "$data/preferences.sqlite" "select svalue from prefs where key = '$1'"; }
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
}

# Canvas points (x right, y up on 720 x 1280): the language question's first choice (the device's own
# language), the roster's entry and name field, its done control.
DEVICE_LANGUAGE="360 643"
ROSTER_ENTRY=$(menu_entry roster); NAME_FIELD="297 1072"; ROSTER_DONE="360 144"

data=$(mktemp -d)
LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 start_game "$data" --scene 1 --set Rounds=40
sleep 1.2
shot "$data" evening-language
click $DEVICE_LANGUAGE
sleep 1.5
[[ $(pref lengua) == 8 ]] || { echo "the language question did not offer German first: lengua=$(pref lengua)"; exit 1; }

click $ROSTER_ENTRY
sleep 0.6
click $NAME_FIELD   # the only click: each name follows the last one's Enter
for name in Ana Luis Eva Sol Max; do
  xdotool type --window "$WID" --delay 40 "$name"
  key Return
  sleep 0.3
done
sleep 0.4
shot "$data" evening-roster
[[ $(pref playercount) == 5 ]] || { echo "the roster holds $(pref playercount) of five names"; exit 1; }
names="$(name_in j1) $(name_in j2) $(name_in j3) $(name_in j4) $(name_in j5)"
[[ $names == "Ana Luis Eva Sol Max" ]] || { echo "the roster holds: $names"; exit 1; }
click $ROSTER_DONE
sleep 1
shot "$data" evening-menu-again
stop_game
# Two visits of the menu (the language chosen builds it again): the promotion came once.
promotions=$(grep -c "Promocion mostrada" "$data/brindalia.log" || true)
[[ $promotions == 1 ]] || { echo "the promotion showed $promotions times"; exit 1; }
