#!/usr/bin/env bash
# The window benchmarks: the real game in a real window under a fresh Xvfb, each figure beside a bare
# SDL program run in the same session as its baseline, printed as one table (game / baseline / ratio /
# goal). Baselines: (a) open a 720 × 1280 window, present one frame, quit; (b) a 60 fps loop that
# presents; (c) that loop drawing 30 textured quads, about 1.66 Mpx a frame; (d) that loop copying what
# the swiped carousel shows, one to one (a backdrop and the visible parts of three cards).
# Every figure runs the game in a fresh copy of the warm data folder, so that no setting of one figure
# (Reduce motion, say) reaches the next; the starts of the game and of the baseline alternate, each after
# the same pause, so that neither waits for the X server to finish the one before.
#   bench/run.sh [BUILD_DIR]      default build/release, configured with -DBRINDALIA_BENCH=ON and built
#                                 when the programs are missing
# Needs Xvfb, xdotool and xdpyinfo (scripts/setup.sh --tests). Takes six to ten minutes.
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

warm=$work/warm
mkdir -p "$warm"
"$game" --data-dir "$warm" --software --set IdiomaIni=1 --quit-after 3 > /dev/null 2>&1
# fresh: a new copy of the warm data folder, for one figure.
fresh() { local d; d=$(mktemp -d -p "$work"); cp -a "$warm/." "$d/"; echo "$d"; }
gap=0.5
# ms_of TEXT: the milliseconds a launcher line holding TEXT gives, as "TEXT N ms".
ms_of() { awk -v t="$1" 'index($0, t) { for (i = 1; i < NF; ++i) if ($(i + 1) == "ms") { print $i; exit } }'; }

echo "Measuring: start-up (cold and warm) beside the bare start, $runs rounds..." >&2
: > "$work/cold.ms"; : > "$work/warm.ms"; : > "$work/bare.ms"; : > "$work/default.ms"
: > "$work/complete-cold.ms"; : > "$work/complete-warm.ms"; : > "$work/play.ms"
for _ in $(seq 1 "$runs"); do
  first_frame "$game" --verbose --data-dir "$(mktemp -d -p "$work")" --software >> "$work/cold.ms"; sleep $gap
  first_frame "$game" --verbose --data-dir "$(fresh)" --software >> "$work/warm.ms"; sleep $gap
  first_frame "$bare" once >> "$work/bare.ms"; sleep $gap
  first_frame "$game" --verbose --data-dir "$(fresh)" >> "$work/default.ms"; sleep $gap
done
for _ in 1 2 3; do
  line_at "Screen complete" "$game" --verbose --data-dir "$(mktemp -d -p "$work")" --software --scene 1 >> "$work/complete-cold.ms"
  sleep $gap
  line_at "Screen complete" "$game" --verbose --data-dir "$(fresh)" --software --scene 1 >> "$work/complete-warm.ms"
  sleep $gap
  "$launch" --stop-at "Play takes a tap" -- "$game" --verbose --data-dir "$(fresh)" --software | ms_of "Play takes a tap" >> "$work/play.ms"
  sleep $gap
done
cold_ms=$(median < "$work/cold.ms"); warm_ms=$(median < "$work/warm.ms"); bare_ms=$(median < "$work/bare.ms")
default_ms=$(median < "$work/default.ms"); play_ms=$(median < "$work/play.ms")
complete_cold=$(median < "$work/complete-cold.ms"); complete_warm=$(median < "$work/complete-warm.ms")

echo "Measuring: idle CPU..." >&2
idle() {
  start "$@"
  sleep 3
  cpu 10
  stop
}
idle_menu=$(idle "$game" --data-dir "$(fresh)" --software --scene 1)
idle_still=$(idle "$game" --data-dir "$(fresh)" --software --scene 1 --set pocoMovimiento=1)
idle_default=$(idle "$game" --data-dir "$(fresh)" --scene 1)
idle_bare=$(idle "$bare" loop 30)
start "$game" --data-dir "$(fresh)" --software --scene 1
sleep 2
click 360 563
sleep 3
idle_carousel=$(cpu 10)
stop

echo "Measuring: the carousel..." >&2
start "$game" --data-dir "$(fresh)" --software --scene 1 --frame-log "$work/carousel.log"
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
carousel_fps=$(awk -v n="$(wc -l < "$work/carousel.ms")" -v a="$from" -v b="$to" 'BEGIN { printf "%.0f", n / (b - a) }')
start "$bare" cards 16
sleep 3
cards_cpu=$(cpu 10)
stop
start "$bare" quads 16 --frame-log "$work/quads.log"
sleep 3
quads_cpu=$(cpu 10)
stop
frames "$work/quads.log" 3 13 > "$work/quads.ms"

echo "Measuring: the spin with 15 seats..." >&2
start "$game" --data-dir "$(fresh)" --software --scene 2 --frame-log "$work/spin.log" "${named[@]}"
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

# The menu's row of panel entries (roster, own deck, form, couples, report): entry I's canvas point.
entry() { awk -v i="$1" 'BEGIN { w = 132; printf "%d 1098", 360 - 350 + w / 2 + i * (w + 10) }'; }
typed() {
  xdotool mousemove --window "$WID" "$1" $((1280 - $2)) click 1
  sleep 0.2
  xdotool type --window "$WID" --delay 40 "$3"
  xdotool key --window "$WID" Return
  sleep 0.3
}
keep_typing() {
  local end=$(($(date +%s) + ${1%.*}))
  xdotool mousemove --window "$WID" 297 $((1280 - 934)) click 1
  while (($(date +%s) < end)); do
    xdotool type --window "$WID" --delay 120 "who was your first"
    xdotool key --window "$WID" ctrl+a BackSpace
  done
}

echo "Measuring: the couples round and the own-deck editor..." >&2
start "$game" --data-dir "$(fresh)" --software --scene 1 --frame-log "$work/couples.log"
sleep 2
click $(entry 3)
sleep 1
for n in Ana Eva Sol Lia; do typed 170 856 "$n"; done
for n in Juan Luis Pio Max; do typed 480 856 "$n"; done
click 320 1004
click 360 142
sleep 2
click 360 96
couples_drawing=$(cpu 8)
sleep 10
couples_idle=$(cpu 8)
stop
# slow_after_first LOG: the drawn frames over 50 ms but the first (the window's first frame).
slow_after_first() { awk '$3 == 1' "$1" | tail -n +2 | awk '$2 > 50000' | wc -l; }
couples_slow=$(slow_after_first "$work/couples.log")
start "$game" --data-dir "$(fresh)" --software --scene 1
sleep 2
click $(entry 1)
sleep 2
editor_idle=$(cpu 8)
editor_typing=$(cpu 8 keep_typing)
stop

echo "Measuring: a scripted evening (intro, menu, carousel, deck, game, spin)..." >&2
evening=$(fresh)
start "$game" --data-dir "$evening" --software --frame-log "$work/full.log"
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
# The mappings now: heap and other anonymous memory, shared libraries, other files.
awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 } /^Rss:/ { if (name ~ /\.so/) lib += $2; else if (name == "" || name ~ /^\[/) anon += $2; else other += $2 }
     END { printf "%d %d %d\n", anon / 1024, lib / 1024, other / 1024 }' "/proc/$PID/smaps" > "$work/smaps"
stop
read -r mem_anon mem_libs mem_other < "$work/smaps"
mem_line=$(grep "Peak memory of textures" "$evening/brindalia.log" | tail -n1 | sed 's/.*Peak memory of //')
full_slow=$(slow_after_first "$work/full.log")
full_worst=$(awk '$3 == 1 { print $2 / 1000 }' "$work/full.log" | tail -n +2 | sort -n | tail -n1)
start "$bare" loop 8
sleep 5
bare_kb=$(peak_kb)
stop

echo "Measuring: memory over ten openings of the deck sheet, each back to the title menu..." >&2
rss_kb() { awk '/VmRSS/ { print $2 }' "/proc/$PID/status"; }
start "$game" --data-dir "$(fresh)" --software --scene 1
sleep 2
sheet_first=0
for i in $(seq 1 10); do
  click 360 563; sleep 1.2
  click 360 590; sleep 1.2
  xdotool key --window "$WID" Escape; sleep 1
  xdotool key --window "$WID" Escape; sleep 1
  if ((i == 1)); then sheet_first=$(rss_kb); fi
done
sheet_last=$(rss_kb)
stop

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f×", a / b; else print "—" }'; }
holds() { awk -v v="$1" -v g="$2" 'BEGIN { print (v <= g ? "yes" : "no") }'; }
r() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print 0 }'; }
growth=$(((sheet_last - sheet_first) / 1024))

cat <<EOF
Machine: $(nproc) cores of $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo), $(awk '/MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo), no GPU, Xvfb $(xdpyinfo | awk '/dimensions/ { print $2; exit }'); load average $(cut -d' ' -f1-3 /proc/loadavg)

| what | game | baseline | ratio | goal | holds |
|---|---|---|---|---|---|
| first frame shown, cold start (empty data folder), software | $cold_ms ms | (a) $bare_ms ms | $(ratio "$cold_ms" "$bare_ms") | ≤ 1.2× | $(holds "$(r "$cold_ms" "$bare_ms")" 1.2) |
| first frame shown, warm start, software | $warm_ms ms | (a) $bare_ms ms | $(ratio "$warm_ms" "$bare_ms") | ≤ 1.2× | $(holds "$(r "$warm_ms" "$bare_ms")" 1.2) |
| first frame shown, warm start, default renderer | $default_ms ms | (a) $bare_ms ms | $(ratio "$default_ms" "$bare_ms") | as --software | $(holds "$(r "$default_ms" "$warm_ms")" 1.2) |
| menu complete (last large art shown), first start against warm | $complete_cold ms | warm $complete_warm ms | $(ratio "$complete_cold" "$complete_warm") | ≤ 3× | $(holds "$(r "$complete_cold" "$complete_warm")" 3) |
| Play takes a tap, counted from the first frame, warm start | $play_ms ms | the intro's 4000 ms | $(ratio "$play_ms" 4000) | within a frame (17 ms) | $(holds "$play_ms" 4017) |
| idle title menu CPU, ambient animation on | $idle_menu % | (b) $idle_bare % | $(ratio "$idle_menu" "$idle_bare") | ≤ 1.2× | $(holds "$(r "$idle_menu" "$idle_bare")" 1.2) |
| idle carousel view CPU (sparkles) | $idle_carousel % | (b) $idle_bare % | $(ratio "$idle_carousel" "$idle_bare") | ≤ 1.2× | $(holds "$(r "$idle_carousel" "$idle_bare")" 1.2) |
| still menu CPU (the Reduce motion setting) | $idle_still % | (b) $idle_bare % | $(ratio "$idle_still" "$idle_bare") | ≤ 0.3× | $(holds "$(r "$idle_still" "$idle_bare")" 0.3) |
| idle menu CPU, default renderer | $idle_default % | --software $idle_menu % | $(ratio "$idle_default" "$idle_menu") | as --software | $(holds "$(r "$idle_default" "$idle_menu")" 1.2) |
| carousel swiped for 10 s, CPU ($carousel_fps frames/s) | $carousel_cpu % | (d) $cards_cpu % | $(ratio "$carousel_cpu" "$cards_cpu") | ≤ 1.2× | $(holds "$(r "$carousel_cpu" "$cards_cpu")" 1.2) |
| the same against 30 quads | $carousel_cpu % | (c) $quads_cpu % | $(ratio "$carousel_cpu" "$quads_cpu") | — | — |
| frames over 50 ms while the carousel moves (worst) | $carousel_slow ($carousel_worst ms) | 0 | — | 0 | $(holds "$carousel_slow" 0) |
| spin with 15 seats, frame work p50 / p99 / max | $spin_p50 / $spin_p99 / $spin_max ms | (c) $quads_p50 / $quads_p99 ms | $(ratio "$spin_p99" "$quads_p99") at p99 | ≤ 1× | $(holds "$(r "$spin_p99" "$quads_p99")" 1) |
| frames over 50 ms in the spin | $spin_slow | 0 | — | 0 | $(holds "$spin_slow" 0) |
| couples round while a pair is drawn, CPU | $couples_drawing % | (c) $quads_cpu % | $(ratio "$couples_drawing" "$quads_cpu") | ≤ 1.2× | $(holds "$(r "$couples_drawing" "$quads_cpu")" 1.2) |
| couples round idle, CPU | $couples_idle % | (b) $idle_bare % | $(ratio "$couples_idle" "$idle_bare") | ≤ 1.2× | $(holds "$(r "$couples_idle" "$idle_bare")" 1.2) |
| own-deck editor idle / typing, CPU | $editor_idle / $editor_typing % | (b) $idle_bare % | $(ratio "$editor_idle" "$idle_bare") / $(ratio "$editor_typing" "$idle_bare") | ≤ 1.2× | $(holds "$(r "$editor_typing" "$idle_bare")" 1.2) |
| frames over 50 ms: scripted evening (worst) / couples round | $full_slow ($full_worst ms) / $couples_slow | 0 | — | 0 | $(holds "$((full_slow + couples_slow))" 0) |
| peak memory of the scripted evening, software | $((full_kb / 1024)) MB | (b) $((bare_kb / 1024)) MB | $(ratio "$full_kb" "$bare_kb") | ≤ 60 MB | $(holds "$((full_kb / 1024))" 60) |
| — at its end: heap and anonymous / shared libraries / other files; the game's own peaks | $mem_anon / $mem_libs / $mem_other MB; $mem_line | — | — | — | — |
| resident memory after the first and the tenth deck sheet, each back to the title menu | $((sheet_first / 1024)) → $((sheet_last / 1024)) MB | — | — | growth ≤ 1 MB | $(holds "$growth" 1) |
EOF
