#!/usr/bin/env bash
# A new user's first steps on a bare Debian 12, in a root of its own: a minimal bookworm
# (debootstrap --variant=minbase), this tree copied in (git ls-files) to a user's home. The user runs
# scripts/play.sh without sudo (it must name what root runs), root runs that, then the user's
# scripts/play.sh builds the game and starts it headless, its screenshot kept; then the user runs the
# README's install recipe, as written there, and starts the installed, stripped program.
#   tests/packaging/fresh_root_test.sh OUT              run it; OUT gets the screenshots and figures.txt
#   tests/packaging/fresh_root_test.sh --check OUT SCREENCHECK REFERENCE_PROGRAM
#                                                       both screenshots are the reference program's menu
# Exit 77 when it cannot run here (not root, no debootstrap, chroot or unshare, no archive).
#
# The bare root is kept as a tarball and made again when older than a week: in $BRINDALIA_ROOT_CACHE,
# else /var/cache/brindalia-root (outside the tree, so a CI machine keeps it across fresh clones), else
# build/fresh-root/cache. The archive is the first bookworm source of the host's apt.
set -euo pipefail
cd "$(dirname "$0")/../.."
tree=$PWD
args=(--headless --scene 1 --quit-after 3 --seed 1 --lang en)

if [[ ${1:-} == --check ]]; then
  out=$(realpath "$2") screencheck=$(realpath "$3") reference=$(realpath "$4")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  SDL_AUDIODRIVER=dummy HOME=$work XDG_DATA_HOME= "$reference" "${args[@]}" --data-dir "$work/data" \
    --screenshot "$work/reference.png" > "$work/reference.out" 2>&1 || { cat "$work/reference.out"; exit 1; }
  for shot in play-menu installed-menu; do
    "$screencheck" "$out/$shot.png" "$work/reference.png" || { echo "FAIL: $out/$shot.png is not the menu"; exit 1; }
  done
  cat "$out/figures.txt"
  exit 0
fi

out=$(mkdir -p "$1" && realpath "$1")
rm -f "$out"/*.png "$out/figures.txt"
cannot() { echo "CANNOT RUN: $*"; exit 77; }
[[ $(id -u) -eq 0 ]] || cannot "the fresh-root check needs root (debootstrap, chroot, mounts)"
for tool in debootstrap chroot unshare tar git; do
  command -v "$tool" > /dev/null || PATH=$PATH:/usr/sbin:/sbin command -v "$tool" > /dev/null \
    || cannot "no $tool (scripts/setup.sh --tests installs debootstrap)"
done
export PATH=$PATH:/usr/sbin:/sbin

# The host's own Debian archive: deb822 sources first, then the one-line form.
mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    awk 'BEGIN { RS = "" }
         { uri = ""; suites = ""; n = split($0, line, "\n")
           for (i = 1; i <= n; i++) {
             if (line[i] ~ /^URIs:/) { split(line[i], word, /[ \t]+/); uri = word[2] }
             if (line[i] ~ /^Suites:/) suites = line[i] " "
           }
           if (uri != "" && suites ~ /[ \t]bookworm[ \t]/) print uri }' "$f"
  done
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    awk '$1 == "deb" && $0 ~ / bookworm / { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) { print $i; exit } }'
}
archive=$(mirror | grep -v -- -security | head -1 || true)
archive=${archive:-http://deb.debian.org/debian}

arch=$(dpkg --print-architecture)
name=bookworm-minbase-$arch.tar
cache=
for dir in ${BRINDALIA_ROOT_CACHE:-} /var/cache/brindalia-root "$tree/build/fresh-root/cache"; do
  if [[ -n $(find "$dir/$name" -mtime -7 2>/dev/null) ]]; then cache=$dir/$name; break; fi
done
if [[ -z $cache ]]; then
  for dir in ${BRINDALIA_ROOT_CACHE:-} /var/cache/brindalia-root "$tree/build/fresh-root/cache"; do
    if mkdir -p "$dir" 2>/dev/null && [[ -w $dir ]]; then cache=$dir/$name; break; fi
  done
  echo "-- making a minimal bookworm root from $archive into $cache"
  made=$(mktemp -d "$(dirname "$cache")/root.XXXXXX")
  start=$SECONDS
  debootstrap --variant=minbase bookworm "$made" "$archive" > "$out/debootstrap.log" 2>&1 \
    || { rm -rf --one-file-system "$made"; tail -5 "$out/debootstrap.log"; cannot "debootstrap from $archive failed (no archive?)"; }
  tar -C "$made" -cf "$cache.tmp" . && mv "$cache.tmp" "$cache"
  rm -rf --one-file-system "$made"
  echo "debootstrap: $(( (SECONDS - start) ))s"
fi

root=$tree/build/fresh-root/root
rm -rf --one-file-system "$root"
mkdir -p "$root"
tar -C "$root" -xf "$cache"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# A chroot has no service manager: packages must not try to start services.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d" && chmod 755 "$root/usr/sbin/policy-rc.d"
chroot "$root" useradd -m -s /bin/bash player
home=$root/home/player
git ls-files -z --cached | tar -C "$tree" --null --ignore-failed-read -T - -cf - | tar -C "$home" --one-top-level=brindalia -xf -
chroot "$root" chown -R player:player /home/player/brindalia

# Each step runs in a mount namespace of its own: /proc, /dev and /sys vanish with it.
inside() {
  unshare --mount --propagation private bash -c '
    root=$1; shift
    mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" && mount -t sysfs sys "$root/sys"
    exec chroot "$@"' _ "$root" "$@"
}
as_user() {
  inside --userspec=player:player "$root" env -i HOME=/home/player USER=player LOGNAME=player SHELL=/bin/bash \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    bash -c "cd ~/brindalia && $1"
}
packages() { chroot "$root" dpkg-query -W -f '${db:Status-Abbrev}\n' | grep -c '^ii'; }
fail() { echo "FAIL: $*"; exit 1; }
minutes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 60 }'; }

echo "-- the user's scripts/play.sh without sudo"
if as_user "scripts/play.sh --version" > "$out/nosudo.log" 2>&1; then fail "play.sh ran without the packages"; fi
grep -q "as root, run:  /home/player/brindalia/scripts/setup.sh --play" "$out/nosudo.log" \
  || fail "setup.sh did not say what root runs: $(tail -3 "$out/nosudo.log")"

echo "-- root runs scripts/setup.sh --play"
before=$(packages) start=$SECONDS
if ! inside "$root" /home/player/brindalia/scripts/setup.sh --play > "$out/setup.log" 2>&1; then
  tail -20 "$out/setup.log"
  if grep -qE "Temporary failure resolving|Could not resolve|Failed to fetch|Unable to connect" "$out/setup.log"; then
    cannot "the archive $archive cannot be reached from the fresh root"
  fi
  fail "setup.sh --play"
fi
setup_time=$(( SECONDS - start )) installed=$(( $(packages) - before ))

echo "-- the user's scripts/play.sh"
start=$SECONDS
as_user "scripts/play.sh ${args[*]} --screenshot ~/menu.png" > "$out/play.log" 2>&1 || { tail -20 "$out/play.log"; fail "play.sh"; }
play_time=$(( SECONDS - start ))
cp "$home/menu.png" "$out/play-menu.png"

echo "-- the README's install recipe"
# The indented block after the paragraph that ends "the prefix can be moved:".
recipe=$(awk '/the prefix can be moved:$/ { on = 1; next } on && /^    / { sub(/^    /, ""); print; seen = 1; next }
              on && seen && !/^$/ { exit }' README.md)
[[ -n $recipe ]] || fail "no install recipe found in README.md"
# Its first line is root's (setup.sh), already done; the rest is the user's.
user_recipe=$(grep -v '^scripts/setup.sh' <<< "$recipe")
# From a clean build folder, as a user who starts with the README would.
rm -rf "$home/brindalia/build"
start=$SECONDS
as_user "set -e; $user_recipe" > "$out/install.log" 2>&1 || { tail -20 "$out/install.log"; fail "the README's install recipe"; }
install_time=$(( SECONDS - start ))
program=$home/.local/games/brindalia
[[ -x $program ]] || program=$home/.local/bin/brindalia
[[ -x $program ]] || fail "no installed program in ~/.local"
if chroot "$root" readelf -S "${program#"$root"}" | grep -q '\.symtab'; then fail "the installed program is not stripped"; fi
# A first start again (a data folder of its own), so that its menu is the same picture.
as_user "XDG_DATA_HOME=~/second ${program#"$root"} ${args[*]} --screenshot ~/installed.png" > "$out/installed.log" 2>&1 \
  || { tail -20 "$out/installed.log"; fail "the installed program"; }
cp "$home/installed.png" "$out/installed-menu.png"
grep -q "Content and art from /home/player/.local/share/games/brindalia$" "$home/second/brindalia/brindalia.log" \
  || fail "the installed program read $(grep -m1 'Content and art' "$home/second/brindalia/brindalia.log")"
ls "$home/.cache/brindalia/"*.raw > /dev/null 2>&1 || fail "no drawn art in ~/.cache/brindalia"
[[ ! -e $home/.local/share/brindalia/cache ]] || fail "drawn art in the data folder"

cat > "$out/figures.txt" <<EOF
fresh root ($archive, $name): $before packages after debootstrap
setup.sh --play: $installed packages installed, $(minutes "$setup_time") min
play.sh (configure, build, 3 s headless run): $(minutes "$play_time") min
README install recipe: $(minutes "$install_time") min
EOF
cat "$out/figures.txt"
rm -rf --one-file-system "$root"
