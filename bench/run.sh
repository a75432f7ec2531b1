#!/usr/bin/env bash
# The window benchmarks: the real game in a real window under a fresh Xvfb, each figure beside a bare
# SDL program run in the same session as its baseline, printed as one table (game / baseline / ratio /
# goal). Baselines: (a) open a 720 × 1280 window, present one frame, quit; (b) a 60 fps loop that
# presents; (c) that loop drawing 30 textured quads, about 1.66 Mpx a frame.
#   bench/run.sh [BUILD_DIR]      default build/release, configured with -DBRINDALIA_BENCH=ON and built
#                                 when the programs are missing
# Needs Xvfb, xdotool and xdpyinfo (scripts/setup.sh --tests). Takes about four minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game=$build/app/brindalia
bare=$build/bench/brindalia_bare_sdl
launch=$build/bench/brindalia_launch
if [[ ! -x $game || ! -x $bare || ! -x $launch ]]; then
  cmake --preset release -DBRINDALIA_BENCH=ON > /dev/null
  cmake --build --preset release --target brindalia brindalia_bare_sdl brindalia_launch > /dev/null
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
runs=${BENCH_RUNS:-7}

# A screen tall enough that the game opens its window at 720 × 1280, as the baselines do.
display=150
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1600x1440x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=":$display"
for _ in $(seq 1 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print v[int((NR + 1) / 2)] }'; }
# percentile P FILE COLUMN: the P-th percentile of a column of numbers.
percentile() { awk -v c="$3" '{ print $c }' "$2" | sort -n | awk -v p="$1" '{ v[NR] = $1 } END { i = int(NR * p / 100 + 0.999); if (i < 1) i = 1; if (i > NR) i = NR; print v[i] }'; }

# first_frame CMD...: milliseconds from launch to the program's "First frame shown" line (the game logs it on
# stderr with --verbose).
first_frame() { "$launch" --stop-at "First frame shown" -- "$@" | awk '/First frame shown/ { print $1; exit }'; }
# line_at TEXT CMD...: milliseconds from launch to the first line holding TEXT.
line_at() { local text=$1; shift; "$launch" --stop-at "$text" -- "$@" | awk -v t="$text" 'index($0, t) { print $1; exit }'; }

# Runs a program in the background: PID and WID (its window) are set.
start() {
  "$@" > "$work/out-$(basename "$1").log" 2>&1 &
  PID=$!
  WID=
  for _ in $(seq 1 100); do
    WID=$(xdotool search --pid "$PID" 2>/dev/null | tail -n1 || true)
    [[ -n "$WID" ]] && break
    sleep 0.1
  done
}
stop() { kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; }
ticks() { awk '{ print $14 + $15 }' "/proc/$PID/stat"; }
peak_kb() { awk '/VmHWM/ { print $2 }' "/proc/$PID/status"; }
# cpu SECONDS [DRIVER]: percent of one core the running program uses over that time while DRIVER runs.
cpu() {
  local a b t0 t1
  a=$(ticks)
  t0=$(date +%s.%N)
  if [[ $# -gt 1 ]]; then "$2" "$1"; else sleep "$1"; fi
  b=$(ticks)
  t1=$(date +%s.%N)
  awk -v a="$a" -v b="$b" -v t0="$t0" -v t1="$t1" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", 100 * (b - a) / hz / (t1 - t0) }'
}
# Canvas points (x right, y up on 720 × 1280) to the window's pixels, as the game maps them.
click() { xdotool mousemove --window "$WID" "$1" $((1280 - $2)) click 1; sleep 0.15; }
drag() {
  local i steps=10
  xdotool mousemove --window "$WID" "$1" $((1280 - $2)) mousedown 1
  for i in $(seq 1 $steps); do
    xdotool mousemove --window "$WID" $(($1 + ($3 - $1) * i / steps)) $((1280 - $2))
    sleep 0.015
  done
  xdotool mouseup 1
}
# Swipes the carousel one way and back, over and over, for the given seconds.
swipe() {
  local end
  end=$(awk -v s="$1" -v n="$(date +%s.%N)" 'BEGIN { printf "%.2f", n + s }')
  while awk -v e="$end" -v n="$(date +%s.%N)" 'BEGIN { exit !(n < e) }'; do
    drag 560 590 220 590
    sleep 0.6
    drag 220 590 560 590
    sleep 0.6
  done
}
# frames LOG FROM_S TO_S: the drawn frames of a frame log between two moments (seconds since start).
frames() { awk -v a="$2" -v b="$3" '$3 == 1 && $1 >= a * 1e6 && $1 <= b * 1e6 { print $2 / 1000 }' "$1"; }
ms_since_start() { awk -v s="$1" -v n="$(date +%s.%N)" 'BEGIN { printf "%.2f", n - s }'; }

players=()
for i in $(seq 1 15); do players+=(--set "j$i=Player $i"); done
named=(--set conName=1 --set playerb=15 --set playercount=15 --set ReglaCon=2 --set Rondasf=50 "${players[@]}")

echo "Measuring: start-up (cold and warm), $runs runs each..." >&2
warm=$work/warm
mkdir -p "$warm"
"$game" --data-dir "$warm" --software --set IdiomaIni=1 --quit-after 3 > /dev/null 2>&1
cold_ms=$(for _ in $(seq 1 "$runs"); do first_frame "$game" --verbose --data-dir "$(mktemp -d -p "$work")" --software; done | median)
warm_ms=$(for _ in $(seq 1 "$runs"); do first_frame "$game" --verbose --data-dir "$warm" --software; done | median)
bare_ms=$(for _ in $(seq 1 "$runs"); do first_frame "$bare" once; done | median)
# The game's own count from its first frame: the intro lasts 4 s by design, then the menu's first frame.
play_ms=$(for _ in 1 2 3; do "$launch" --stop-at "Play takes a tap" -- "$game" --verbose --data-dir "$warm" --software |
  awk '/Play takes a tap/ { for (i = 1; i < NF; ++i) if ($(i + 1) == "ms") { print $i; exit } }'; done | median)
default_ms=$(for _ in $(seq 1 "$runs"); do first_frame "$game" --verbose --data-dir "$warm"; done | median)

echo "Measuring: idle CPU..." >&2
idle() {
  start "$@"
  sleep 3
  cpu 10
  stop
}
idle_menu=$(idle "$game" --data-dir "$warm" --software --scene 1)
idle_still=$(idle "$game" --data-dir "$warm" --software --scene 1 --set pocoMovimiento=1)
idle_default=$(idle "$game" --data-dir "$warm" --scene 1)
idle_gl=$(idle "$game" --data-dir "$warm" --scene 1 --renderer opengl)
idle_bare=$(idle "$bare" loop 30)

echo "Measuring: the carousel..." >&2
start "$game" --data-dir "$warm" --software --scene 1 --frame-log "$work/carousel.log"
t0=$(date +%s.%N)
sleep 2
click 360 563
sleep 2
from=$(ms_since_start "$t0")
carousel_cpu=$(cpu 10 swipe)
to=$(ms_since_start "$t0")
stop
frames "$work/carousel.log" "$from" "$to" > "$work/carousel.ms"
carousel_slow=$(awk '$1 > 50' "$work/carousel.ms" | wc -l)
carousel_worst=$(sort -n "$work/carousel.ms" | tail -n1)
start "$bare" quads 16 --frame-log "$work/quads.log"
sleep 3
quads_cpu=$(cpu 10)
stop
frames "$work/quads.log" 3 13 > "$work/quads.ms"

echo "Measuring: the spin with 15 seats..." >&2
start "$game" --data-dir "$warm" --software --scene 2 --frame-log "$work/spin.log" "${named[@]}"
t0=$(date +%s.%N)
sleep 2.5
xdotool key --window "$WID" s
from=$(ms_since_start "$t0")
sleep 5
to=$(ms_since_start "$t0")
stop
frames "$work/spin.log" "$from" "$to" > "$work/spin.ms"
spin_p50=$(percentile 50 "$work/spin.ms" 1)
spin_p99=$(percentile 99 "$work/spin.ms" 1)
spin_max=$(sort -n "$work/spin.ms" | tail -n1)
spin_slow=$(awk '$1 > 50' "$work/spin.ms" | wc -l)
quads_p50=$(percentile 50 "$work/quads.ms" 1)
quads_p99=$(percentile 99 "$work/quads.ms" 1)

echo "Measuring: a full run (intro, menu, carousel, deck, game, spin)..." >&2
start "$game" --data-dir "$warm" --software --frame-log "$work/full.log"
sleep 5.5
click 360 563
sleep 2
drag 600 590 300 590
sleep 1.5
click 360 590
sleep 0.8
click 360 350
sleep 4
xdotool key --window "$WID" s
sleep 6
full_kb=$(peak_kb)
stop
full_slow=$(awk '$3 == 1 && $2 > 50000' "$work/full.log" | tail -n +2 | wc -l)
full_worst=$(awk '$3 == 1 { print $2 / 1000 }' "$work/full.log" | tail -n +2 | sort -n | tail -n1)
start "$bare" loop 8
sleep 5
bare_kb=$(peak_kb)
stop
start "$game" --data-dir "$warm" --scene 1 --renderer opengl
sleep 5
gl_kb=$(peak_kb)
stop

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f×", a / b; else print "—" }'; }
holds() { awk -v v="$1" -v g="$2" 'BEGIN { print (v <= g ? "yes" : "no") }'; }
r() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print 0 }'; }

cat <<EOF
Machine: $(nproc) cores of $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo), $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo), no GPU, Xvfb $(xdpyinfo | awk '/dimensions/ { print $2; exit }'); load average $(cut -d' ' -f1-3 /proc/loadavg)

| what | game | baseline | ratio | goal | holds |
|---|---|---|---|---|---|
| first frame shown, cold start (empty data folder), software | $cold_ms ms | (a) $bare_ms ms | $(ratio "$cold_ms" "$bare_ms") | ≤ 1.5× | $(holds "$(r "$cold_ms" "$bare_ms")" 1.5) |
| first frame shown, warm start, software | $warm_ms ms | (a) $bare_ms ms | $(ratio "$warm_ms" "$bare_ms") | ≤ 1.5× | $(holds "$(r "$warm_ms" "$bare_ms")" 1.5) |
| first frame shown, warm start, default renderer | $default_ms ms | (a) $bare_ms ms | $(ratio "$default_ms" "$bare_ms") | as --software | $(holds "$(r "$default_ms" "$warm_ms")" 1.2) |
| Play takes a tap, counted from the first frame, warm start | $play_ms ms | the intro's 4000 ms | $(ratio "$play_ms" 4000) | within a frame (17 ms) | $(holds "$play_ms" 4017) |
| idle menu CPU, software | $idle_menu % | (b) $idle_bare % | $(ratio "$idle_menu" "$idle_bare") | ≤ 3× | $(holds "$(r "$idle_menu" "$idle_bare")" 3) |
| idle menu CPU, nothing animating (the Reduce motion setting) | $idle_still % | (b) $idle_bare % | $(ratio "$idle_still" "$idle_bare") | ≤ 0.5× | $(holds "$(r "$idle_still" "$idle_bare")" 0.5) |
| idle menu CPU, default renderer | $idle_default % | --software $idle_menu % | $(ratio "$idle_default" "$idle_menu") | as --software | $(holds "$(r "$idle_default" "$idle_menu")" 1.2) |
| idle menu CPU, emulated GL (--renderer opengl, llvmpipe) | $idle_gl % | (b) $idle_bare % | $(ratio "$idle_gl" "$idle_bare") | (not the default) | — |
| carousel swiped for 10 s, CPU, software | $carousel_cpu % | (c) $quads_cpu % | $(ratio "$carousel_cpu" "$quads_cpu") | ≤ 1.2× | $(holds "$(r "$carousel_cpu" "$quads_cpu")" 1.2) |
| frames over 50 ms while the carousel moves (worst) | $carousel_slow ($carousel_worst ms) | 0 | — | 0 | $(holds "$carousel_slow" 0) |
| spin with 15 seats, frame work p50 / p99 / max | $spin_p50 / $spin_p99 / $spin_max ms | (c) $quads_p50 / $quads_p99 ms | $(ratio "$spin_p99" "$quads_p99") at p99 | p99 ≤ (c) p99 | $(holds "$(r "$spin_p99" "$quads_p99")" 1) |
| frames over 50 ms in the spin | $spin_slow | 0 | — | 0 | $(holds "$spin_slow" 0) |
| frames over 50 ms in a full run with its scene changes (worst, first frame aside) | $full_slow ($full_worst ms) | 0 | — | 0 | $(holds "$full_slow" 0) |
| peak memory of a full run, software | $((full_kb / 1024)) MB | (b) $((bare_kb / 1024)) MB | $(ratio "$full_kb" "$bare_kb") | ≤ 60 MB | $(holds "$((full_kb / 1024))" 60) |
| peak memory of the menu, emulated GL | $((gl_kb / 1024)) MB | — | — | (not the default) | — |
EOF
