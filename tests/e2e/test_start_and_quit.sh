# The game starts in a window, shows the intro, reaches the menu, and quits cleanly when its window is
# closed (the system's quit request), keeping its log.
source tests/e2e/lib.sh
data=$(mktemp -d)
start_game "$data"
sleep 1
shot "$data" intro
sleep 4
shot "$data" menu
kill -TERM "$GAME_PID"
expect_exit
grep -q "Goodbye" "$data/brindalia.log"
