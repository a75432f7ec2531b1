# A named game of three players and five rounds played to the standings by clicks, and a nameless game
# to its end panel.
source tests/e2e/lib.sh

# Canvas points of the controls of the game scene.
SPIN="360 108"
DARE="504 440"
DONE="208 345"

data=$(mktemp -d)
start_game "$data" --scene 2 --set Modo=1 --set conName=1 --set Rondasf=5 --set ReglaCon=2 \
  --set j1=Ana --set j2=Luis --set j3=Eva --set playerb=3 --set playercount=3
sleep 1.5
for round in 1 2 3 4 5; do
  click $SPIN
  if [[ $round == 1 ]]; then sleep 2; shot "$data" game-spin; sleep 3.2; else sleep 5.2; fi
  sleep 4                     # the chosen player is shown, then the choice opens
  [[ $round == 1 ]] && shot "$data" game-choice
  click $DARE
  sleep 0.6
  [[ $round == 1 ]] && shot "$data" game-dare
  click $DONE
  sleep 0.5
done
sleep 2
shot "$data" game-standings
grep -q "Termino el juego" "$data/brindalia.log"
grep -q "Parecido en iten" "$data/brindalia.log"
key Escape
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true

data=$(mktemp -d)
start_game "$data" --scene 2 --set Modo=5 --set conName=0 --set Rondasf=5 --set ReglaSin=2
sleep 1.5
for round in 1 2 3 4 5; do
  click $SPIN
  sleep 5.6                   # without names the choice opens at the stop
  click $DARE
  sleep 0.6
  click $DONE
  sleep 1.5
done
shot "$data" game-nameless-end
grep -q "Termino el juego" "$data/brindalia.log"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
