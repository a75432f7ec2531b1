# Helpers for the window tests: start the game in a real window under Xvfb, click on canvas points,
# press keys, ask the game for screenshots.
set -euo pipefail

E2E_OUT=${E2E_OUT:-build/e2e}
mkdir -p "$E2E_OUT"

# start_game DATA_DIR [game options...]: starts the game and waits for its window.
start_game() {
  local data=$1; shift
  mkdir -p "$data"
  "$GAME" --data-dir "$data" --software --seed 7 "$@" > "$data/stdout.log" 2>&1 &
  GAME_PID=$!
  for _ in $(seq 1 100); do
    WID=$(xdotool search --name '^BRINDALIA$' 2>/dev/null | head -n1 || true)
    [[ -n "$WID" ]] && break
    sleep 0.1
  done
  [[ -n "$WID" ]] || { echo "no game window"; cat "$data/stdout.log"; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  SCALE=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 720; if (h / 1280 < s) s = h / 1280; print s }')
}

# click X Y: a click at a canvas point (x right, y up, 720 x 1280).
click() {
  local px py
  px=$(awk -v x="$1" -v s="$SCALE" -v w="$WIDTH" 'BEGIN { printf "%d", (w - 720 * s) / 2 + x * s }')
  py=$(awk -v y="$2" -v s="$SCALE" -v h="$HEIGHT" 'BEGIN { printf "%d", (h - 1280 * s) / 2 + (1280 - y) * s }')
  xdotool mousemove --window "$WID" "$px" "$py" click 1
  sleep 0.15
}

key() { xdotool key --window "$WID" "$@"; sleep 0.15; }

# shot NAME: the game writes its current frame; it is copied to the output folder as NAME.png.
shots() { { find "$1/screenshots" -name '*.png' 2>/dev/null || true; } | wc -l; }
shot() {
  local data=$1 name=$2 before
  before=$(shots "$data")
  key F12
  for _ in $(seq 1 50); do
    (( $(shots "$data") > before )) && break
    sleep 0.1
  done
  (( $(shots "$data") > before )) || { echo "no screenshot for $name"; return 1; }
  cp "$data/screenshots/shot-$((before + 1)).png" "$E2E_OUT/$name.png"
}

# expect_exit: waits for the game to quit and checks that it quit cleanly.
expect_exit() {
  local code=0
  for _ in $(seq 1 50); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then
    echo "the game did not quit"
    kill "$GAME_PID"
    return 1
  fi
  wait "$GAME_PID" || code=$?
  [[ $code -eq 0 ]] || { echo "the game quit with $code"; return 1; }
}
