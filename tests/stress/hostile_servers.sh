#!/usr/bin/env bash
# The real program's push client against a hostile server of the test's own (brindalia_hostile_server):
# for each way of being hostile the menu runs SECONDS under it (--short: 3), and the process's peak
# resident memory must stay under 150 MB, the run must end cleanly with frames drawn, and the log must
# show the bound that held. Prints, per way and for a run without a push server: peak memory, frames,
# the work of a frame (p99) and the gaps between frames (p50 / p99 / max), from the game's own frame log.
# With --window the game runs in its window (DISPLAY must reach an X server, e.g. under xvfb-run), where a
# posted answer wakes the loop; else headless.
#   tests/stress/hostile_servers.sh GAME SERVER [--short | SECONDS] [--window]
set -uo pipefail
game=$1 server=$2 seconds=${3:-60} look=(--headless)
[[ $seconds == --short ]] && seconds=3
[[ ${4:-} == --window ]] && look=(--software)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$work/key.pem" \
  -out "$work/cert.pem" -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 > /dev/null 2>&1 ||
  { echo "openssl could not make the test's certificate"; exit 1; }
export SDL_AUDIODRIVER=dummy BRINDALIA_TEST_CA_FILE=$work/cert.pem
most_kb=$((150 * 1024))
failed=0

# p-th percentile of numbers in microseconds, in milliseconds
percentile() { sort -n | awk -v p="$1" '{a[NR]=$1} END {if (NR == 0) {print "-"; exit} i = int(NR * p / 100); if (i < 1) i = 1; printf "%.1f", a[i] / 1000}'; }

# mode, the log line that shows its bound held ("" for none)
run() {
  local mode=$1 expect=$2 data=$work/$1 spid=
  mkdir -p "$data"
  if [[ $mode != none ]]; then
    "$server" "$mode" "$work/cert.pem" "$work/key.pem" "$data/port" $((seconds + 10)) > "$data/server.out" 2>&1 &
    spid=$!
    for _ in $(seq 200); do [[ -s $data/port ]] && break; sleep 0.05; done
    printf '{"pushEndpoint": "https://127.0.0.1:%s/push"}\n' "$(cat "$data/port")" > "$data/config.json"
  fi
  /usr/bin/time -f "%M" -o "$data/time" timeout $((seconds + 30)) \
    "$game" "${look[@]}" --data-dir "$data" --scene 1 --quit-after "$seconds" --frame-log "$data/frames" > "$data/out" 2>&1
  local rc=$?
  [[ -n $spid ]] && { kill "$spid" 2> /dev/null; wait "$spid" 2> /dev/null; }
  local kb frames work_p99 gaps
  kb=$(tail -1 "$data/time")
  frames=$(wc -l < "$data/frames" 2> /dev/null || echo 0)
  work_p99=$(awk '{print $2}' "$data/frames" 2> /dev/null | percentile 99)
  awk 'NR > 1 {print $1 - p} {p = $1}' "$data/frames" 2> /dev/null > "$data/gaps"
  gaps="$(percentile 50 < "$data/gaps") / $(percentile 99 < "$data/gaps") / $(percentile 100 < "$data/gaps")"
  printf '%-14s peak %4d MB  frames %5d  frame work p99 %6s ms  gaps p50/p99/max %s ms\n' \
    "$mode" $((kb / 1024)) "$frames" "$work_p99" "$gaps"
  local why=
  [[ $rc == 0 ]] || why+=" exit $rc;"
  [[ $kb =~ ^[0-9]+$ && $kb -lt $most_kb ]] || why+=" peak memory $kb KB;"
  [[ $frames -ge 2 ]] || why+=" no frames;"
  [[ -z $expect ]] || grep -qF "$expect" "$data/brindalia.log" || why+=" the log lacks \"$expect\";"
  if [[ -n $why ]]; then
    echo "  FAILED:$why"
    tail -5 "$data/out" | sed 's/^/    /'
    failed=1
  fi
}

run none ""
run endless-line "a line longer than 65536 bytes"
run unclosed-data "an event larger than 262144 bytes"
run flood "Push messages come faster than the game takes them"
run slow ""
run reset "Failure when receiving data from the peer"
run redirect "the game does not follow it"
[[ $failed == 0 ]] && echo "Hostile servers: every bound held." || { echo "Hostile servers: FAILED"; exit 1; }
