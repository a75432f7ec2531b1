# A group's whole evening in one run, as they would play it: a first start on a German desktop offers
# German and plays in it; the roster takes five names typed one after the other with a single click on
# the field; the like question, due from the rounds played, waits until the roster is closed; the
# settings give a game of five rounds, played to its winner, where every player gets a turn; the own
# deck is written in both of its tabs, which show the same entries, exported and imported back with
# nothing doubled; the Write form shows its ideas; and the promotion of another game shows once in the
# run, never again at the later visits of the menu. The desktop's file dialog is a zenity on PATH that
# answers with the file the test chose.
source tests/e2e/lib.sh

pref() { sqlite3 "$data/preferences.sqlite" "select ivalue from prefs where key = '$1'"; }
text_of() { sqlite3 "$data/preferences.sqlite" "select svalue from prefs where key = '$1'"; }
logged() { grep -c -- "$1" "$data/brindalia.log" || true; }
# wait_log TEXT [SECONDS]: waits for a line of the game's log.
wait_log() {
  for _ in $(seq 1 $(( ${2:-10} * 10 ))); do grep -q -- "$1" "$data/brindalia.log" && return 0; sleep 0.1; done
  echo "not in the log: $1"
  tail -n 20 "$data/brindalia.log"
  return 1
}
# entries KIND COUNT: the own deck's entries of one kind (V truths, R dares), one a line.
entries() { for i in $(seq 1 "$2"); do text_of "$1$i"; done; }
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
}
fail() { echo "$1"; stop_game; exit 1; }

# Canvas points (x right, y up on 720 x 1280). The language question's first choice (the device's own
# language); the menu: the roster's entry, its name field and done control, the settings control, the
# start button, the first deck card and its play with names; the settings: fewer rounds and done; the
# game: spin, truth, dare, done, not done, the standings' way to the menu; the own deck: its two tabs,
# the list's two fields, the quick tab's kind switch and field, export, import, done; the Write form: its
# first field and its save.
DEVICE_LANGUAGE="360 643"
ROSTER_ENTRY=$(menu_entry roster); NAME_FIELD="297 1072"; ROSTER_DONE="360 144"
SETTINGS="662 1218"; FEWER_ROUNDS="364 963"; SETTINGS_DONE="360 177"
PLAY="360 563"; CARD="360 590"; WITH_NAMES="360 510"
SPIN="360 108"; TRUTH="214 440"; DARE="504 440"; DONE="208 345"; NOT_DONE="511 345"; TO_MENU="517 147"
OWN_ENTRY=$(menu_entry own); LIST_TAB="209 1087"; QUICK_TAB="510 1087"
TRUTH_FIELD="297 934"; DARE_FIELD="297 540"; QUICK_DARES="510 986"; QUICK_FIELD="340 885"
EXPORT="125 130"; IMPORT="595 130"; OWN_DONE="360 130"
FORM_ENTRY=$(menu_entry form); FORM_FIELD="360 981"; FORM_SAVE="360 125"

data=$(mktemp -d)
fake=$(mktemp -d)
cat > "$fake/zenity" <<'SH'
#!/bin/sh
echo "$BRINDALIA_E2E_CHOICE"
SH
chmod +x "$fake/zenity"
export PATH="$fake:$PATH" BRINDALIA_E2E_CHOICE="$data/unser-deck.json"
unset XDG_CURRENT_DESKTOP

# Forty rounds played in earlier evenings: the promotion and the like question are both due.
LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 start_game "$data" --scene 1 --set Rounds=40
sleep 1.2
shot "$data" evening-language
click $DEVICE_LANGUAGE
sleep 1
[[ $(pref lengua) == 8 ]] || fail "the language question did not offer German first: lengua=$(pref lengua)"

# The roster: one click on the field, then each name follows the last one's Enter.
players=(Ana Luis Eva Sol Max)
click $ROSTER_ENTRY
sleep 0.6
click $NAME_FIELD
for name in "${players[@]}"; do
  xdotool type --window "$WID" --delay 40 "$name"
  key Return
  sleep 0.3
done
sleep 0.4
shot "$data" evening-roster
[[ $(pref playercount) == 5 ]] || fail "the roster holds $(pref playercount) of five names"
names="$(text_of j1) $(text_of j2) $(text_of j3) $(text_of j4) $(text_of j5)"
[[ $names == "${players[*]}" ]] || fail "the roster holds: $names"
# The like question came due while the names were typed, and waited.
[[ $(logged "Pregunta de me gusta mostrada") == 0 ]] || fail "the like question opened over the roster"
click $ROSTER_DONE
wait_log "Pregunta de me gusta mostrada" 15 || fail "the like question never came once the roster was closed"
sleep 1.5
shot "$data" evening-like
key Escape   # later
sleep 1

# The settings: five rounds; fair turns are on from the start.
click $SETTINGS
sleep 0.8
for _ in 1 2 3 4 5; do click $FEWER_ROUNDS; done
sleep 0.3
shot "$data" evening-settings
[[ $(pref Rondasf) == 5 ]] || fail "the settings hold $(pref Rondasf) rounds"
[[ $(pref turnosAzar) != 1 ]] || fail "fair turns are off"
click $SETTINGS_DONE
sleep 0.6

# A game of five rounds with names. The first player chosen does a dare; the next two do truths; the
# fourth, offered only a dare after two truths in a row, fails it and takes the forfeit; the last does a
# truth: the first is the single winner.
click $PLAY
sleep 2
click $CARD
sleep 0.8
click $WITH_NAMES
wait_log "Abriendo el juego en el modo" 15 || fail "no game opened"
sleep 3
shot "$data" evening-rules
key Escape   # the rules of a named game, read once
sleep 1
choices=(dare truth truth dare truth)
for round in 1 2 3 4 5; do
  click $SPIN
  sleep 9.2                   # the spin, the chosen player shown, then the choice
  [[ $round == 1 ]] && shot "$data" evening-choice
  if [[ ${choices[$((round - 1))]} == dare ]]; then click $DARE; else click $TRUTH; fi
  sleep 0.8
  [[ $round == 1 ]] && shot "$data" evening-dare
  if [[ $round == 4 ]]; then
    click $NOT_DONE
    sleep 0.8
    shot "$data" evening-forfeit
    key Escape                # the forfeit is taken
  else
    click $DONE
  fi
  sleep 0.6
done
wait_log "Termino el juego" 10 || fail "five rounds did not end the game"
sleep 2.5
shot "$data" evening-standings
# Fair turns: each of the five had one turn of the five rounds, as the game's log of the judgements
# says, and the first player is the single winner.
for name in "${players[@]}"; do
  turns=$(logged "Turno de $name: ")
  [[ $turns == 1 ]] || fail "$name had $turns turns of five rounds"
done
[[ $(logged "Turno de [A-Za-z]*: +2, total 2") == 1 && $(logged "Turno de [A-Za-z]*: +1, total 1") == 3 &&
   $(logged "Turno de [A-Za-z]*: -2, total -2") == 1 ]] ||
  fail "the points: $(grep 'Turno de' "$data/brindalia.log")"
grep -q "No Hay empates" "$data/brindalia.log" || fail "no standings"
click $TO_MENU
sleep 2

# The own deck, written in both tabs: two truths and two dares in the list, two truths and a dare quick.
click $OWN_ENTRY
sleep 0.8
click $TRUTH_FIELD
for t in "Wer war dein erster Schwarm?" "Was ist dein geheimes Talent?"; do
  xdotool type --window "$WID" --delay 30 "$t"; key Return; sleep 0.3
done
click $DARE_FIELD
for d in "Tanz wie ein Roboter" "Sing wie ein Opernstar"; do
  xdotool type --window "$WID" --delay 30 "$d"; key Return; sleep 0.3
done
shot "$data" evening-own-list
[[ $(pref verdacount) == 2 && $(pref retocount) == 2 ]] || fail "the list holds $(pref verdacount) and $(pref retocount)"
click $QUICK_TAB
sleep 0.8
click $QUICK_FIELD
for t in "Was hast du zuletzt gesucht?" "Wen hier rufst du nachts an?"; do
  xdotool type --window "$WID" --delay 30 "$t"; key Return; sleep 0.3
done
click $QUICK_DARES
sleep 0.3
click $QUICK_FIELD
xdotool type --window "$WID" --delay 30 "Mach zehn Kniebeugen"; key Return; sleep 0.3
shot "$data" evening-own-quick
[[ $(pref verdacount) == 4 && $(pref retocount) == 3 ]] || fail "both tabs hold $(pref verdacount) and $(pref retocount)"
click $LIST_TAB
sleep 0.8
shot "$data" evening-own-list-again
truths=$(entries V 4); dares=$(entries R 3)
expected_truths=$'Wer war dein erster Schwarm?\nWas ist dein geheimes Talent?\nWas hast du zuletzt gesucht?\nWen hier rufst du nachts an?'
expected_dares=$'Tanz wie ein Roboter\nSing wie ein Opernstar\nMach zehn Kniebeugen'
[[ $truths == "$expected_truths" ]] || fail "the truths after both tabs: $truths"
[[ $dares == "$expected_dares" ]] || fail "the dares after both tabs: $dares"

# Exported, then imported back from the same file: nothing comes in twice.
click $EXPORT
wait_log "Own deck saved to $data/unser-deck.json" || fail "no export"
for e in "Wer war dein erster Schwarm?" "Wen hier rufst du nachts an?" "Mach zehn Kniebeugen"; do
  grep -qF "\"$e\"" "$data/unser-deck.json" || { cat "$data/unser-deck.json"; fail "the export lacks $e"; }
done
sleep 1
click $IMPORT
wait_log "The own deck $data/unser-deck.json was not imported" || fail "the import took something"
sleep 0.5
shot "$data" evening-own-imported
[[ $(pref verdacount) == 4 && $(pref retocount) == 3 ]] || fail "after the import: $(pref verdacount) and $(pref retocount)"
[[ $(entries V 4) == "$expected_truths" && $(entries R 3) == "$expected_dares" ]] || fail "the import changed the deck"
click $OWN_DONE
sleep 1

# The Write form: its ideas show on both pages; a dare and a truth of the group's own are saved.
click $FORM_ENTRY
sleep 2
shot "$data" evening-form-dares
click $FORM_FIELD
xdotool type --window "$WID" --delay 30 "Bell wie ein Hund"
click $FORM_SAVE
sleep 1.5
shot "$data" evening-form-truths
click $FORM_FIELD
xdotool type --window "$WID" --delay 30 "Was war dein peinlichster Moment?"
click $FORM_SAVE
wait_log "Formulario guardado" 10 || fail "the form did not go back to the menu"
sleep 2
shot "$data" evening-menu-last
dares_now=$(entries R "$(pref retocount)"); truths_now=$(entries V "$(pref verdacount)")
grep -qx "Bell wie ein Hund" <<< "$dares_now" || fail "the form's dare is not in the deck"
grep -qx "Was war dein peinlichster Moment?" <<< "$truths_now" || fail "the form's truth is not in the deck"
[[ -z $(sort <<< "$dares_now" | uniq -d) && -z $(sort <<< "$truths_now" | uniq -d) ]] || fail "entries doubled"
stop_game

# Many visits of the menu (the language, the game, the own deck, the form): the promotion came once,
# the like question once.
promotions=$(logged "Promocion mostrada")
[[ $promotions == 1 ]] || { echo "the promotion showed $promotions times"; exit 1; }
likes=$(logged "Pregunta de me gusta mostrada")
[[ $likes == 1 ]] || { echo "the like question showed $likes times"; exit 1; }
menus=$(logged "Numero total de rondas")
(( menus >= 4 )) || { echo "the menu was visited $menus times"; exit 1; }
