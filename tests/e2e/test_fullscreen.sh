# F11 fills the screen and F11 again brings the window back, with or without a window manager (Xvfb has
# none): the picture fills the window each time and is the same after the round trip as before it,
# both in the game's own screenshot and in what the X server shows.
source tests/e2e/lib.sh
data=$(mktemp -d)
shotdiff=$(dirname "$GAME")/../tools/shotdiff
[[ -x "$shotdiff" ]] || { echo "no shotdiff beside the game ($shotdiff)"; exit 1; }

# x_shot NAME: the window as the X server shows it.
x_shot() { import -window "$WID" "$E2E_OUT/$1.png"; }
size() { identify -format '%wx%h' "$1"; }
geometry() { xdotool getwindowgeometry "$WID" | awk '/Geometry/ { print $2 }'; }

# Nothing ambient moves and no hint comes up, so that two moments of the menu look alike.
start_game "$data" --scene 1 --set IdiomaIni=1 --set pocoMovimiento=1 --set TutoCompartir=5
sleep 1.5
windowed=$(geometry)
# The menu's large art may still be on its way on a busy machine: the picture before is one that
# holds still for a second.
shot "$data" fullscreen-before
for _ in 1 2 3 4 5; do
  sleep 1
  shot "$data" fullscreen-settled
  "$shotdiff" "$E2E_OUT/fullscreen-before.png" "$E2E_OUT/fullscreen-settled.png" --limit 2 > /dev/null && break
  mv "$E2E_OUT/fullscreen-settled.png" "$E2E_OUT/fullscreen-before.png"
done
rm -f "$E2E_OUT/fullscreen-settled.png"
x_shot fullscreen-before-x

key F11
sleep 1
full=$(geometry)
[[ "$full" != "$windowed" ]] || { echo "F11 left the window at $windowed"; exit 1; }
shot "$data" fullscreen-on
[[ $(size "$E2E_OUT/fullscreen-on.png") == "$full" ]] || { echo "a $(size "$E2E_OUT/fullscreen-on.png") picture in a $full window"; exit 1; }

key F11
sleep 1
[[ $(geometry) == "$windowed" ]] || { echo "the window came back at $(geometry), not $windowed"; exit 1; }
shot "$data" fullscreen-after
x_shot fullscreen-after-x

# The gift's picture may have changed meanwhile: a small share of the pixels.
"$shotdiff" "$E2E_OUT/fullscreen-before.png" "$E2E_OUT/fullscreen-after.png" --limit 2
"$shotdiff" "$E2E_OUT/fullscreen-before-x.png" "$E2E_OUT/fullscreen-after-x.png" --limit 2
kill -TERM "$GAME_PID"
expect_exit
