# The couples game from the menu: four women and four men typed into the couple lists, three rounds at
# the normal level and three at the daring one, each pair drawn from those lists and each truth or dare
# taken from the level's French decks in French form; back to the menu after each.
source tests/e2e/lib.sh

pref() { sqlite3 "$data/preferences.sqlite" "select ivalue from prefs where key = '$1'"; }
type_into() {
  click $1 $2
  xdotool type --window "$WID" --delay 40 "$3"
  key Return
  sleep 0.3
}
log_lines() { grep -c "$1" "$data/brindalia.log" || true; }
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
}
# from_deck FILE SENTENCE A B: the sentence carries an entry of the deck between its names, or is an
# entry with places with A and B put in them (its tags taken off).
from_deck() {
  local entry placed
  while IFS= read -r entry; do
    entry=${entry#\[touch\] }; entry=${entry#\[drink\] }
    placed=${entry//\{a\}/$3}; placed=${placed//\{b\}/$4}
    [[ -n $entry && ( $2 == *", $entry "* || $2 == *" $entry "* || $2 == "$placed" ) ]] && return 0
  done < "content/couples/fr/$1"
  echo "not from $1: $2"
  return 1
}

# Canvas points (x right, y up on 720 x 1280): the menu's couples entry; the panel's women's and men's
# fields, its level choices and its play control; the round's start, truth, dare and back controls.
ENTRY=$(menu_entry couples); WOMAN_FIELD="170 856"; MAN_FIELD="480 856"
NORMAL="320 1004"; DARING="550 1004"; PLAY="360 142"
DRAW="360 96"; TRUTH="189 236"; DARE="531 236"; BACK="70 1210"; ADULTS_YES="360 491"

WOMEN=(Ana Eva Sol Lia); MEN=(Juan Luis Pio Max)
NBSP=$'\xc2\xa0'  # French sets it before "?"

# play_rounds LEVEL DARES TRUTHS: three rounds, a truth or a dare each, checked against the level's decks.
play_rounds() {
  local level=$1 dares=$2 truths=$3 round line sentence before
  for round in 1 2 3; do
    before=$(log_lines "Pareja de la ronda")
    click $DRAW
    sleep 11                          # two draws of 15 to 20 game seconds each, four times faster
    (( $(log_lines "Pareja de la ronda") > before )) || { echo "round $round drew no pair"; return 1; }
    line=$(grep "Pareja de la ronda $round:" "$data/brindalia.log" | tail -n1)
    [[ $line =~ :\ ([A-Za-z]+)\ y\ ([A-Za-z]+)$ ]] || { echo "no pair in: $line"; return 1; }
    [[ " ${MEN[*]} " == *" ${BASH_REMATCH[1]} "* && " ${WOMEN[*]} " == *" ${BASH_REMATCH[2]} "* ]] ||
      { echo "a pair from outside the lists: $line"; return 1; }
    if (( round % 2 )); then click $TRUTH; else click $DARE; fi
    sleep 0.6
    [[ $round == 1 ]] && shot "$data" "couples-$level-truth"
    [[ $round == 2 ]] && shot "$data" "couples-$level-dare"
    sentence=$(grep -E "(Verdad|Reto): " "$data/brindalia.log" | tail -n1 | sed -E 's/^.*(Verdad|Reto): /\1: /')
    if (( round % 2 )); then
      [[ $sentence == "Verdad: "*"${BASH_REMATCH[1]}, "*"${BASH_REMATCH[2]}${NBSP}?" && $sentence != *"¿"* ]] ||
        { echo "not a French truth for the pair: $sentence"; return 1; }
      from_deck "$truths" "${sentence#Verdad: }" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    else
      [[ $sentence == "Reto: ${BASH_REMATCH[2]} "*"${BASH_REMATCH[1]}"* ]] ||
        { echo "not a dare for the pair: $sentence"; return 1; }
      from_deck "$dares" "${sentence#Reto: }" "${BASH_REMATCH[2]}" "${BASH_REMATCH[1]}"
    fi
  done
}

data=$(mktemp -d)
start_game "$data" --scene 1 --lang fr --set IdiomaIni=1
sleep 1.5
click $ENTRY
sleep 0.8
shot "$data" couples-lists-empty
for name in "${WOMEN[@]}"; do type_into $WOMAN_FIELD "$name"; done
for name in "${MEN[@]}"; do type_into $MAN_FIELD "$name"; done
shot "$data" couples-lists
[[ $(pref countMreal) == 4 && $(pref mcount) == 4 && $(pref countHreal) == 4 && $(pref hcount) == 4 ]] ||
  { echo "the lists hold $(pref mcount) women and $(pref hcount) men"; exit 1; }

click $NORMAL
click $PLAY
sleep 1.5
[[ $(pref ModParejas) == 0 ]] || { echo "the normal level was not stored"; exit 1; }
shot "$data" couples-round
play_rounds normal retosFrancesS.txt verdadesFrancesS.txt
grep -q "Pareja de la ronda 3" "$data/brindalia.log"
menus=$(log_lines " Habla es : ")
click $BACK
sleep 1.5
(( $(log_lines " Habla es : ") > menus )) || { echo "the back control did not reach the menu"; exit 1; }

click $ENTRY
sleep 0.8
click $DARING
sleep 0.8
shot "$data" couples-adults-question  # asked once, before the daring level
click $ADULTS_YES
sleep 0.5
click $PLAY
sleep 1.5
[[ $(pref ModParejas) == 1 ]] || { echo "the daring level was not stored"; exit 1; }
play_rounds daring retosFrancesD.txt verdadesFrancesD.txt
[[ $(pref Rounds) == 6 ]] || { echo "six rounds counted $(pref Rounds)"; exit 1; }
menus=$(log_lines " Habla es : ")
click $BACK
sleep 1.5
(( $(log_lines " Habla es : ") > menus )) || { echo "the back control did not reach the menu"; exit 1; }
shot "$data" couples-back-in-menu
stop_game
