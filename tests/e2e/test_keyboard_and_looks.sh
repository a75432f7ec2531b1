# A named game played with the keyboard alone, from the menu to the standings: Tab to a control, Enter
# to use it, typing into the roster's field. Then the high-contrast and the larger-text looks in Spanish
# and German, each on the menu, the second page of the settings and a dare.
source tests/e2e/lib.sh

# The control the keyboard is on, as the game logs each move.
keyboard_on() { grep "Keyboard on: " "$1/brindalia.log" | tail -n1 | sed 's/.*Keyboard on: //'; }
# tab_to DATA NAME: Tab until the keyboard is on the named control.
tab_to() {
  for _ in $(seq 1 60); do
    key Tab
    [[ "$(keyboard_on "$1")" == "$2" ]] && return 0
  done
  echo "the keyboard never reached $2 (last on: $(keyboard_on "$1"))"
  return 1
}
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
}

data=$(mktemp -d)
start_game "$data" --scene 1 --lang en --set IdiomaIni=1 --set ReglaCon=2 --set SoundStado=0
sleep 1.5
tab_to "$data" "Boton Jugar"
shot "$data" keyboard-menu
key Return
sleep 1
tab_to "$data" "Carta divertido"
key Return
sleep 0.6
tab_to "$data" "Jugar Con Nombres"
key Return
sleep 1
tab_to "$data" "inputPlayers"
for name in Ana Luis Eva; do
  key Return                 # into the field
  xdotool type --window "$WID" --delay 60 "$name"
  key Return                 # the name goes into the roster
done
sleep 0.3
shot "$data" keyboard-roster
tab_to "$data" "Jugar Jugadores"
key Return
sleep 4.5
grep -q "Abriendo el juego en el modo 1" "$data/brindalia.log"
# Until the game ends: the first menu load sets the rounds to their first value.
for round in $(seq 1 12); do
  grep -q "Termino el juego" "$data/brindalia.log" && break
  tab_to "$data" "Button Girar"
  key Return
  sleep 9.4                  # the spin, then the chosen player, then the choice
  tab_to "$data" "Button Reto"
  key Return
  sleep 0.6
  [[ $round == 1 ]] && shot "$data" keyboard-dare
  tab_to "$data" "Button Cumplido"
  key Return
  sleep 0.6
done
sleep 2
shot "$data" keyboard-standings
grep -q "Termino el juego" "$data/brindalia.log"
grep -q "Parecido en iten" "$data/brindalia.log"  # the standings of a named game
key Escape
stop_game

# Canvas points: the settings' gear, its second page, a dare.
SETTINGS="662 1218"; MORE="360 385"; SPIN="360 108"; DARE="504 440"
for look in altoContraste letraGrande; do
  for lang in es de; do
    data=$(mktemp -d)
    start_game "$data" --scene 1 --lang "$lang" --set IdiomaIni=1 --set "$look=1" --set SoundStado=0
    sleep 3
    shot "$data" "look-$look-$lang-menu"
    click $SETTINGS
    sleep 0.6
    click $MORE
    sleep 0.6
    shot "$data" "look-$look-$lang-settings"
    stop_game
    data=$(mktemp -d)
    start_game "$data" --scene 2 --lang "$lang" --set "$look=1" --set Modo=1 --set conName=1 --set ReglaCon=2 \
      --set j1=Ana --set j2=Luis --set j3=Eva --set playerb=3 --set playercount=3 --set SoundStado=0
    sleep 1.5
    click $SPIN
    sleep 9.4
    click $DARE
    sleep 0.8
    shot "$data" "look-$look-$lang-dare"
    stop_game
  done
done
