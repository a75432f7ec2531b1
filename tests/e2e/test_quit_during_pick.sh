# Quitting while the photo chooser is open: the game ends cleanly at once, and the chooser goes with it.
source tests/e2e/lib.sh

bin=$(mktemp -d)
mkfifo "$bin/answer"
# A chooser that waits for its answer until it is told one (or ended).
cat > "$bin/zenity" <<SCRIPT
#!/bin/sh
: > "$bin/started"
read line < "$bin/answer"
printf '%s\n' "\$line"
SCRIPT
chmod +x "$bin/zenity"
export PATH="$bin:$PATH"

ROSTER_ENTRY=$(menu_entry roster); FIRST_PHOTO="209 883"
data=$(mktemp -d)
start_game "$data" --scene 1 --set IdiomaIni=1 --set j1=Ana --set playerb=1 --set playercount=1
sleep 1
click $ROSTER_ENTRY
sleep 1
click $FIRST_PHOTO
for _ in $(seq 1 50); do [[ -e "$bin/started" ]] && break; sleep 0.1; done
[[ -e "$bin/started" ]] || { echo "the chooser never opened"; shot "$data" quit-during-pick; exit 1; }
kill -TERM "$GAME_PID"
expect_exit
grep -q "Goodbye" "$data/brindalia.log"
# Nobody is left to read the answer: opening the pipe to write waits for a reader that never comes.
if timeout 1 sh -c "echo late.png > '$bin/answer'"; then
  echo "the chooser outlived the game"
  exit 1
fi
