#!/usr/bin/env bash
# The soak: the game (built with the sanitizers) in a real window under Xvfb, fed random input for N
# minutes: clicks and drags anywhere, typing, Enter, the back key, shakes, screenshots. Its resident memory
# is recorded every 10 s. It fails on any sanitizer finding (address, undefined behaviour, leaks at exit),
# on an exit other than a clean one, or when the memory of one run of the game grows more than
# RSS_BOUND_MB (24) after its first WARMUP_S (90) seconds. Taps skip the exit panel's quit control; a run that ends
# anyway is started again, and counted.
#
#   tests/stress/soak.sh GAME MINUTES [OUT_DIR]
set -uo pipefail
cd "$(dirname "$0")/../.."
export GAME=$(realpath "$1")
minutes=$2
out=$(realpath -m "${3:-build/soak}")
warmup=${WARMUP_S:-90}
bound=${RSS_BOUND_MB:-24}
rm -rf "$out"
mkdir -p "$out/bin"
export E2E_OUT=$out

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 720x1280x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$display"
for _ in $(seq 1 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

data=$out/data
# The desktop's helpers, played by scripts: the browser opens nothing, the chooser cancels or picks one of
# the game's own screenshots.
cat > "$out/bin/xdg-open" <<'SCRIPT'
#!/bin/sh
exit 0
SCRIPT
cat > "$out/bin/zenity" <<SCRIPT
#!/bin/sh
pick=\$(ls "$data"/screenshots/*.png 2>/dev/null | shuf -n 1)
[ -n "\$pick" ] && [ \$((\$(od -An -N1 -tu1 /dev/urandom) % 3)) -ne 0 ] || exit 1
echo "\$pick"
SCRIPT
chmod +x "$out/bin/xdg-open" "$out/bin/zenity"
export PATH="$out/bin:$PATH"
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:log_path=$out/asan:quarantine_size_mb=16"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$out/ubsan"

source tests/e2e/lib.sh
set +e
trap 'kill "$GAME_PID" 2>/dev/null; kill $xvfb 2>/dev/null' EXIT

failed=0
life=0
start_life() {
  life=$((life + 1))
  mkdir -p "$data"
  "$GAME" --data-dir "$data" --software --seed "$life" >> "$data/stdout.log" 2>&1 &
  GAME_PID=$!
  WID=""
  # The sanitizer build on a busy machine can take a while to show its window.
  for _ in $(seq 1 600); do
    WID=$(xdotool search --pid "$GAME_PID" --name '^BRINDALIA$' 2>/dev/null | head -n1 || true)
    [[ -n "$WID" ]] && break
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n "$WID" ]] || { echo "run $life: no game window"; tail -n 20 "$data/stdout.log"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  SCALE=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 720; if (h / 1280 < s) s = h / 1280; print s }')
}
rss() { awk '/VmRSS/ { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null; }
# Ends the run under way: a clean quit, or a failure.
ended() {
  local code=0
  wait "$GAME_PID" || code=$?
  if [[ $code -ne 0 ]]; then
    echo "run $life ended with code $code"
    tail -n 20 "$data/stdout.log"
    failed=1
  fi
}
# The exit panel's "quit" control, which a player of the soak never taps: each run of the game lasts.
quit_spot() { (($1 >= 360 && $1 <= 630 && $2 >= 410 && $2 <= 525)); }
random_action() {
  local r=$((RANDOM % 100)) x=$((RANDOM % 720)) y=$((RANDOM % 1280))
  if quit_spot "$x" "$y"; then return; fi
  if ((r < 58)); then click "$x" "$y"
  elif ((r < 72)); then
    local px py
    px=$(awk -v x="$x" -v s="$SCALE" -v w="$WIDTH" 'BEGIN { printf "%d", (w - 720 * s) / 2 + x * s }')
    py=$(awk -v y="$y" -v s="$SCALE" -v h="$HEIGHT" 'BEGIN { printf "%d", (h - 1280 * s) / 2 + (1280 - y) * s }')
    xdotool mousemove --window "$WID" "$px" "$py" mousedown 1 \
      mousemove_relative --sync -- $((RANDOM % 400 - 200)) $((RANDOM % 400 - 200)) mouseup 1
  elif ((r < 82)); then xdotool type --window "$WID" --delay 20 "$(tr -dc 'A-Za-zñé ' < /dev/urandom | head -c $((1 + RANDOM % 12)))"
  elif ((r < 87)); then key Return
  elif ((r < 90)); then key BackSpace
  elif ((r < 94)); then key Escape
  elif ((r < 98)); then key s
  else key F12
  fi
}

echo "seconds,run,rss_kb" > "$out/rss.csv"
start_life
end=$((SECONDS + minutes * 60))
next_sample=$SECONDS
while ((SECONDS < end)); do
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    ended
    start_life
    continue
  fi
  if ((SECONDS >= next_sample)); then
    echo "$SECONDS,$life,$(rss)" >> "$out/rss.csv"
    next_sample=$((next_sample + 10))
  fi
  random_action 2> /dev/null
  sleep 0.05
done
kill -TERM "$GAME_PID"
for _ in $(seq 1 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
ended

findings=$(cat "$out"/asan.* "$out"/ubsan.* 2>/dev/null | grep -cE "ERROR: |runtime error")
# The growth of each run past its warm-up: the median of its last 10 samples less the median of its first
# 10 after the warm-up (medians, since the memory swings by tens of megabytes as scenes and textures come
# and go); runs too short to have 20 samples after their warm-up are not measured.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : 0) }'; }
growth=0
for run in $(cut -d, -f2 "$out/rss.csv" | tail -n +2 | sort -u); do
  awk -F, -v r="$run" -v warm="$warmup" 'NR > 1 && $2 == r { if (!seen) { first = $1; seen = 1 } if ($1 - first >= warm) print $3 }' \
    "$out/rss.csv" > "$out/run-$run.rss"
  (($(wc -l < "$out/run-$run.rss") >= 20)) || continue
  early=$(head -n 10 "$out/run-$run.rss" | median)
  late=$(tail -n 10 "$out/run-$run.rss" | median)
  g=$(((late - early) / 1024))
  ((g > growth)) && growth=$g
done
samples=$(($(wc -l < "$out/rss.csv") - 1))
first=$(awk -F, 'NR == 2 { print int($3 / 1024) }' "$out/rss.csv")
peak=$(awk -F, 'NR > 1 && $3 > m { m = $3 } END { print int(m / 1024) }' "$out/rss.csv")
echo "soak: $minutes min, $life run(s), $samples RSS samples, first ${first} MB, peak ${peak} MB," \
  "growth after the ${warmup} s warm-up ${growth} MB (bound ${bound} MB), sanitizer findings: $findings"
if ((findings > 0)); then
  cat "$out"/asan.* "$out"/ubsan.* 2>/dev/null | head -n 60
  failed=1
fi
((growth > bound)) && { echo "the memory grew past its bound"; failed=1; }
exit $failed
