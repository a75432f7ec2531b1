# Quitting while each dialog the game opens is up (a player's photo, the own deck's import and export):
# the game ends cleanly, and the dialog goes with it. Two dialogs stand in for the desktop's: one that
# waits for an answer nobody gives, and one that answers just as the game says goodbye, when nothing may
# take the answer any more. scripts/test.sh runs this under the sanitizer build too.
source tests/e2e/lib.sh

ROSTER_ENTRY=$(menu_entry roster); FIRST_PHOTO="209 883"
OWN_ENTRY=$(menu_entry own); EXPORT="125 130"; IMPORT="595 130"
base_path=$PATH

# open_dialog DIALOG: the clicks that open it from the menu.
open_dialog() {
  case $1 in
    photo) click $ROSTER_ENTRY; sleep 1; click $FIRST_PHOTO ;;
    import) click $OWN_ENTRY; sleep 1; click $IMPORT ;;
    export) click $OWN_ENTRY; sleep 1; click $EXPORT ;;
  esac
}

for dialog in photo import export; do
  for kind in waits answers; do
    data=$(mktemp -d)
    bin=$(mktemp -d)
    mkfifo "$bin/answer"
    printf '{"format":"brindalia-own-deck","truths":["Who?"],"dares":["Dance"]}' > "$data/deck.json"
    if [[ $kind == waits ]]; then
      wait_for="read line < '$bin/answer'"
    else
      wait_for="while ! grep -q Goodbye '$data/brindalia.log'; do sleep 0.01; done"
    fi
    cat > "$bin/zenity" <<SCRIPT
#!/bin/sh
echo \$\$ > "$bin/started"
$wait_for
printf '%s\n' "$data/deck.json"
SCRIPT
    chmod +x "$bin/zenity"
    export PATH="$bin:$base_path"
    start_game "$data" --scene 1 --set IdiomaIni=1 --set j1=Ana --set playerb=1 --set playercount=1 \
      --set V1=Who --set countVreal=1 --set verdacount=1
    sleep 1
    open_dialog $dialog
    for _ in $(seq 1 50); do [[ -e "$bin/started" ]] && break; sleep 0.1; done
    [[ -e "$bin/started" ]] || { echo "$dialog: the dialog never opened"; shot "$data" "quit-during-$dialog"; exit 1; }
    kill -TERM "$GAME_PID"
    expect_exit || { echo "$dialog ($kind)"; cat "$data/stdout.log"; exit 1; }
    grep -q "Goodbye" "$data/brindalia.log"
    if grep -q "Sanitizer\|runtime error" "$data/stdout.log"; then
      echo "$dialog ($kind): the sanitizers found a fault on the way out"
      cat "$data/stdout.log"
      exit 1
    fi
    if kill -0 "$(cat "$bin/started")" 2>/dev/null; then
      echo "$dialog ($kind): the dialog outlived the game"
      kill "$(cat "$bin/started")"
      exit 1
    fi
  done
done
echo "every dialog went with the game"
