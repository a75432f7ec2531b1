# A named Divertido game in Spanish: a dare for two names its second player from the roster, and a dare
# not done puts a forfeit of the deck on the lose card.
source tests/e2e/lib.sh

SPIN="360 108"
DARE="504 440"
NOT_DONE="512 345"
LOSE_OK="360 390"

# The deck's history says every dare came up already but those for two: the next dare is one of them.
bag=$(perl tests/e2e/fresh_bag.pl content/decks/es/retosCasualEsp.txt pair)
data=$(mktemp -d)
start_game "$data" --lang es --scene 2 --set Modo=1 --set conName=1 --set Rondasf=5 --set ReglaCon=2 \
  --set mayores=1 --set j1=Ana --set j2=Luis --set j3=Eva --set playerb=3 --set playercount=3 \
  --set "bolsaretosCasualEsp=$bag"
sleep 1.5
click $SPIN
sleep 9.2                     # the stop, the chosen player, then the choice
click $DARE
sleep 0.8
shot "$data" es-pair-dare
grep -Eq "En pareja con: (Ana|Luis|Eva)$" "$data/brindalia.log"
click $NOT_DONE
sleep 0.8
shot "$data" es-forfeit
grep -q "Penitencia: " "$data/brindalia.log"
click $LOSE_OK
sleep 0.5
shot "$data" es-forfeit-taken
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
