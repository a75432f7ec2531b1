# Helpers for the window tests: start the game in a real window under Xvfb, click on canvas points,
# press keys, ask the game for screenshots.
set -euo pipefail

E2E_OUT=${E2E_OUT:-build/e2e}
mkdir -p "$E2E_OUT"

# The user's service manager, played by scripts first on PATH, so that no window test leaves a real
# reminder on the machine: systemd-run keeps each timer as a file named after its unit (its arguments one
# to a line) and systemctl stops the timers that match a pattern, as the real ones do.
FAKE_SYSTEMD=$(mktemp -d)
mkdir -p "$FAKE_SYSTEMD/bin" "$FAKE_SYSTEMD/units"
cat > "$FAKE_SYSTEMD/bin/systemd-run" <<EOF
#!/bin/sh
for a in "\$@"; do case "\$a" in --unit=*) unit="\${a#--unit=}";; esac; done
printf '%s\n' "\$@" > "$FAKE_SYSTEMD/units/\$unit.timer"
EOF
cat > "$FAKE_SYSTEMD/bin/systemctl" <<EOF
#!/bin/sh
case "\$2" in
  stop) for f in "$FAKE_SYSTEMD/units/"\$3; do [ -e "\$f" ] && rm "\$f"; done ;;
esac
exit 0
EOF
printf '#!/bin/sh\nexit 0\n' > "$FAKE_SYSTEMD/bin/notify-send"
chmod +x "$FAKE_SYSTEMD/bin/"*
export PATH="$FAKE_SYSTEMD/bin:$PATH"

# pending_reminders: how many of the game's reminders the service manager holds.
pending_reminders() { find "$FAKE_SYSTEMD/units" -name 'brindalia-reminder-*.timer' | wc -l; }

# A test that stops early takes its game with it, so that no window is left to take the next test's keys.
trap 'if [[ -n ${GAME_PID:-} ]]; then kill "$GAME_PID" 2>/dev/null || true; fi' EXIT

# start_game DATA_DIR [game options...]: starts the game and waits for its window.
start_game() {
  local data=$1; shift
  mkdir -p "$data"
  # GAME_PREFIX runs the game through another program (a network namespace of its own, say).
  ${GAME_PREFIX:-} "$GAME" --data-dir "$data" --software --seed 7 "$@" > "$data/stdout.log" 2>&1 &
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

# The menu's row of panel entries, in the order scenes/Scenes.cpp registers them: the canvas point of
# entry NAME (the row is 700 units wide, entries at most 168 wide, 10 apart, centred).
MENU_ENTRIES=(roster own form couples report)
menu_entry() {
  local i n=${#MENU_ENTRIES[@]}
  for i in "${!MENU_ENTRIES[@]}"; do [[ ${MENU_ENTRIES[$i]} == "$1" ]] && break; done
  awk -v i="$i" -v n="$n" 'BEGIN { w = (700 - 10 * (n - 1)) / n; if (w > 168) w = 168;
    total = n * w + 10 * (n - 1); printf "%d 1098", 360 - total / 2 + w / 2 + i * (w + 10) }'
}

key() { xdotool key --window "$WID" "$@"; sleep 0.15; }

# shot NAME: the game writes its current frame; it is copied to the output folder as NAME.png.
shots() { { find "$1/screenshots" -name '*.png' 2>/dev/null || true; } | wc -l; }
# A busy machine may not have the window taking keys yet: the key is pressed again, for up to 10 s.
shot() {
  local data=$1 name=$2 before
  before=$(shots "$data")
  for _ in 1 2 3 4; do
    key F12
    for _ in $(seq 1 25); do
      (( $(shots "$data") > before )) && break 2
      sleep 0.1
    done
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
