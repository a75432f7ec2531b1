# Outside services in the real window: minimising and restoring leaves no reminder while the game is back
# and exactly one once it has gone; the report form says so without a network and, with one, its report
# reaches the test's own HTTPS server and is confirmed; a shared dare card lands as a PNG in the pictures
# folder with its challenge on the clipboard.
source tests/e2e/lib.sh

expect_log() { grep -q -- "$2" "$1/brindalia.log" || { echo "not in the log: $2"; tail -n 20 "$1/brindalia.log"; return 1; }; }
expect_pending() {
  [[ $(pending_reminders) == "$1" ]] || { echo "$(pending_reminders) reminders pending $2, wanted $1"; return 1; }
}
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
}

# Minimise and restore through the window manager when one runs. A bare X server has none to iconify a
# window: there the window is unmapped and mapped again, which is what minimising does to an X window.
has_wm() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
hide_window() {
  if has_wm; then xdotool windowminimize "$WID"; else xdotool windowunmap "$WID"; fi
  sleep 0.6
}
show_window() {
  if has_wm; then xdotool windowactivate "$WID"; else xdotool windowmap "$WID"; fi
  sleep 0.6
}

# Canvas points (x right, y up on 720 x 1280): the exit question's quit; the report's entry (the second of
# two), its fields, send and the confirmation's OK; the game's spin, dare and the dare card's share.
EXIT="495 467"
REPORT_ENTRY=$(menu_entry report); CONTACT="360 845"; DESCRIPTION="360 580"; SEND="207 225"; SENT_OK="360 460"
SPIN="360 108"; DARE="504 440"; SHARE_CARD="525 980"

# Reminders.
data=$(mktemp -d)
start_game "$data" --lang en --scene 1 --set IdiomaIni=1
sleep 1.5
expect_pending 0 "at the start"
hide_window
expect_pending 1 "minimised"
show_window
expect_pending 0 "restored"
hide_window
expect_pending 1 "minimised again"
show_window
expect_pending 0 "restored again"
key Escape
sleep 0.4
click $EXIT
expect_exit
expect_pending 1 "once the game has gone"
unit=$(find "$FAKE_SYSTEMD/units" -name 'brindalia-reminder-*.timer')
grep -Eqx -- '--on-active=(432000|518400|604800)s' "$unit" || { echo "not 5, 6 or 7 days ahead:"; cat "$unit"; exit 1; }
grep -qx "It's time to have fun!" "$unit"
grep -qx -- "--icon=.*/assets/app-icon.svg" "$unit"

# The report form, offline: a network namespace of its own with no network in it.
certs=$(mktemp -d)
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout "$certs/key.pem" \
  -out "$certs/cert.pem" -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null
"$(dirname "$GAME")/../tests/brindalia_report_server" "$certs/cert.pem" "$certs/key.pem" "$certs/port" \
  "$certs/record" 1 90 &
server=$!
for _ in $(seq 1 50); do [[ -s "$certs/port" ]] && break; sleep 0.1; done
[[ -s "$certs/port" ]] || { echo "the report server did not start"; exit 1; }
config() {
  printf '{"reportEndpoint": "https://127.0.0.1:%s/form/response", "reportContactField": "entry.1", "reportDescriptionField": "entry.2"}\n' \
    "$(cat "$certs/port")" > "$1/config.json"
}
if [[ $(id -u) == 0 ]]; then offline=(unshare --net); else offline=(unshare --user --map-root-user --net); fi
if "${offline[@]}" true 2>/dev/null; then
  data=$(mktemp -d)
  config "$data"
  GAME_PREFIX="${offline[*]}" start_game "$data" --lang en --scene 1 --set IdiomaIni=1 --set IniCounter=3
  sleep 1.5
  click $REPORT_ENTRY
  sleep 0.8
  shot "$data" services-report-offline
  click $SEND
  sleep 0.5
  expect_log "$data" "Sin conexion: el reporte no se envia"
  stop_game
  [[ ! -s "$certs/record" ]] || { echo "an offline report reached the server"; exit 1; }
else
  echo "no network namespace here: the offline form is left to the scene tests"
fi

# The report form, online, against the local server (whose certificate only this game run trusts).
data=$(mktemp -d)
config "$data"
BRINDALIA_TEST_CA_FILE="$certs/cert.pem" start_game "$data" --lang en --scene 1 --set IdiomaIni=1 --set IniCounter=3
sleep 1.5
click $REPORT_ENTRY
sleep 0.8
click $CONTACT
xdotool type --window "$WID" --delay 30 "ana@example.com"
click $DESCRIPTION
xdotool type --window "$WID" --delay 30 "The bottle"
key Return
xdotool type --window "$WID" --delay 30 "stopped twice"
sleep 0.3
click $SEND
for _ in $(seq 1 50); do grep -q "Reporte enviado" "$data/brindalia.log" && break; sleep 0.1; done
expect_log "$data" "Reporte enviado"
sleep 0.3
shot "$data" services-report-sent
grep -qx "POST /form/response" "$certs/record"
grep -qx "entry.1=ana@example.com" "$certs/record"
grep -qx 'entry.2=The bottle\\nstopped twice' "$certs/record" || { echo "the description arrived as:"; cat "$certs/record"; exit 1; }
click $SENT_OK
stop_game
wait "$server" 2>/dev/null || true

# Sharing a dare card: the picture goes to the pictures folder, the challenge with its link to the clipboard.
home=$(mktemp -d)
data=$(mktemp -d)
HOME="$home" XDG_CONFIG_HOME="$home/.config" start_game "$data" --lang en --scene 2 --set Modo=5 --set conName=0 \
  --set Rondasf=5 --set ReglaSin=2 --set IniCounter=3
sleep 1.5
click $SPIN
sleep 5.6
click $DARE
sleep 0.8
click $SHARE_CARD
for _ in $(seq 1 30); do [[ -n $(find "$home/Pictures/BRINDALIA" -name '*.png' 2>/dev/null) ]] && break; sleep 0.1; done
picture=$(find "$home/Pictures/BRINDALIA" -name 'BRINDALIA-*.png' | head -n1)
[[ -n "$picture" ]] || { echo "no picture in $home/Pictures/BRINDALIA"; tail -n 20 "$data/brindalia.log"; exit 1; }
head -c 8 "$picture" | od -An -c | grep -q "P   N   G" || { echo "$picture is not a PNG"; exit 1; }
cmp -s "$picture" "$data/ScreenShoop.png" || { echo "the kept picture is not the one shared"; exit 1; }
sleep 0.2
shot "$data" services-shared
clip=$(xclip -o -selection clipboard 2>/dev/null || true)
# In the game's language (--lang en): before, Spanish in every language.
[[ "$clip" == "I dare you on BRINDALIA! - https://"* ]] || { echo "the clipboard holds: $clip"; exit 1; }
stop_game
