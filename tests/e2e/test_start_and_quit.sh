# The game starts in a window, shows the intro, reaches the menu and quits on the back key.
source tests/e2e/lib.sh
data=$(mktemp -d)
start_game "$data"
sleep 1
shot "$data" intro
sleep 4
shot "$data" menu
key Escape
expect_exit
grep -q "Goodbye" "$data/brindalia.log"
