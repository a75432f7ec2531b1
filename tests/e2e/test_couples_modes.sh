# The couples game's two ways of playing, from the menu: "Any couple" in German, chosen on the set-up
# page, four rounds in which the one who takes the dare and the one who answers the truth swap each
# round; then "Women and men" in Russian with a woman who sits out touching (stored in the roster's
# limits), whose pair is never dealt a prompt tagged for contact, in six rounds.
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
last_line() { grep "$1" "$data/brindalia.log" | tail -n1 | sed -E "s/^.*$1//"; }

# Canvas points (x right, y up on 720 x 1280): the menu's couples entry, the panel's tabs, the set-up's
# "Any couple", the lists' two fields, the normal level and play; the round's start, truth and dare.
ENTRY=$(menu_entry couples); LISTS_TAB="156 1082"; SETUP_TAB="564 1082"; ANY_COUPLE="512 934"
FIRST_FIELD="170 856"; SECOND_FIELD="480 856"; NORMAL="320 1004"; PLAY="360 142"
DRAW="360 96"; TRUTH="189 236"; DARE="531 236"

# play_round N: draws a pair and takes a dare, then a truth; sets PAIR_H, PAIR_M, DARE_TEXT, TRUTH_TEXT.
play_round() {
  local before
  before=$(log_lines "Pareja de la ronda")
  click $DRAW
  sleep 11                          # two draws of 15 to 20 game seconds each, four times faster
  (( $(log_lines "Pareja de la ronda") > before )) || { echo "round $1 drew no pair"; return 1; }
  local line
  line=$(grep "Pareja de la ronda $1:" "$data/brindalia.log" | tail -n1)
  [[ $line =~ :\ (.+)\ y\ (.+)$ ]] || { echo "no pair in: $line"; return 1; }
  PAIR_H=${BASH_REMATCH[1]}; PAIR_M=${BASH_REMATCH[2]}
  click $DARE
  sleep 0.6
  DARE_TEXT=$(last_line "Reto: ")
  click $TRUTH
  sleep 0.6
  TRUTH_TEXT=$(last_line "Verdad: ")
}

# ---- Any couple, in German ----
data=$(mktemp -d)
start_game "$data" --scene 1 --lang de --set IdiomaIni=1 --set mayores=1
sleep 1.5
click $ENTRY
sleep 0.8
click $SETUP_TAB
sleep 0.5
click $ANY_COUPLE
sleep 0.5
[[ $(pref tipoPareja) == 1 ]] || { echo "any couple was not stored"; exit 1; }
shot "$data" couples-any-de-setup
click $LISTS_TAB
sleep 0.5
TEAM1=(Lena Mia); TEAM2=(Jonas Paul)
for name in "${TEAM1[@]}"; do type_into $FIRST_FIELD "$name"; done
for name in "${TEAM2[@]}"; do type_into $SECOND_FIELD "$name"; done
shot "$data" couples-any-de-lists
click $NORMAL
click $PLAY
sleep 1.5
for round in 1 2 3 4; do
  play_round $round
  # Round 1 the first team takes the dare and the second answers; round 2 the other way round.
  if (( round % 2 )); then actor=$PAIR_M; other=$PAIR_H; else actor=$PAIR_H; other=$PAIR_M; fi
  [[ $DARE_TEXT == "$actor "* && $DARE_TEXT == *"$other"* ]] ||
    { echo "round $round: the dare is not taken by $actor: $DARE_TEXT"; exit 1; }
  [[ $TRUTH_TEXT == "$other, "* && $TRUTH_TEXT == *"$actor"*"?" ]] ||
    { echo "round $round: the truth is not asked of $other: $TRUTH_TEXT"; exit 1; }
  [[ $TRUTH_TEXT != *"{"* && $DARE_TEXT != *"{"* && $DARE_TEXT != *"  "* ]] ||
    { echo "round $round: a sentence not put together: $DARE_TEXT / $TRUTH_TEXT"; exit 1; }
  shot "$data" "couples-any-de-round-$round"
done
stop_game

# ---- Women and men, in Russian, with a woman who sits out touching ----
data=$(mktemp -d)
# The names are stored as the lists keep them: xdotool drops letters of Cyrillic text it types.
start_game "$data" --scene 1 --lang ru --set IdiomaIni=1 --set "limites=T	Анна
" --set M1=Анна --set countMreal=1 --set mcount=1 --set H1=Иван --set H2=Пётр --set countHreal=2 --set hcount=2
sleep 1.5
click $ENTRY
sleep 0.8
shot "$data" couples-ru-lists
click $NORMAL
click $PLAY
sleep 1.5
for round in 1 2 3 4 5 6; do
  play_round $round
  [[ $PAIR_M == Анна ]] || { echo "round $round: the woman is $PAIR_M"; exit 1; }
  [[ $DARE_TEXT == "Анна "* ]] || { echo "round $round: the woman takes the dare: $DARE_TEXT"; exit 1; }
  [[ $TRUTH_TEXT == "$PAIR_H, "* ]] || { echo "round $round: the man answers the truth: $TRUTH_TEXT"; exit 1; }
  # No entry tagged for contact, put together for this pair, is the one shown.
  python3 - "$DARE_TEXT" "$TRUTH_TEXT" "$PAIR_M" "$PAIR_H" <<'EOF' || exit 1
import sys
dare, truth, woman, man = sys.argv[1:]
for kind, shown, path in (("dare", dare, "content/couples/ru/retosRusoS.txt"),
                          ("truth", truth, "content/couples/ru/verdadesRusoS.txt")):
    found = None
    for line in open(path, encoding="utf-8").read().splitlines():
        touch = line.startswith("[touch] ")
        entry = line[len("[touch] "):] if touch else line
        a, b = (woman, man) if kind == "dare" else (man, woman)
        if "{a}" in entry or "{b}" in entry:
            sentence = entry.replace("{a}", a).replace("{b}", b)
        elif kind == "dare":
            sentence = f"{a} {entry} {b}"
        else:
            sentence = f"{a}, {entry} {b}?"
        if sentence == shown:
            found = touch
    if found is None:
        sys.exit(f"not from the {kind} deck: {shown}")
    if found:
        sys.exit(f"a {kind} tagged for contact was dealt to {woman}: {shown}")
EOF
  [[ $round == 1 ]] && shot "$data" couples-ru-truth
done
grep -q "Pareja de la ronda 6" "$data/brindalia.log"
stop_game
