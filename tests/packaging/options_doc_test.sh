#!/usr/bin/env bash
# Every option the program's --help lists is in the man page and in the README's table, and neither
# documents one the program does not have.
#   tests/packaging/options_doc_test.sh GAME SOURCE_DIR
set -euo pipefail
game=$1 src=$2
fail() { echo "FAIL: $*"; exit 1; }
help=$("$game" --help | grep -oE '^ +(-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort -u)
[[ -n $help ]] || fail "no options in --help"
man=$(grep -oE '^\.B[IR]? \\-\\-[a-z\\-]+' "$src/packaging/brindalia.6.in" | sed 's/^\.B[IR]* //; s/\\//g' | sort -u)
readme=$(grep -oE '^\| `--[a-z-]+' "$src/README.md" | grep -oE -- '--[a-z-]+' | sort -u)
for doc in man readme; do
  missing=$(comm -23 <(echo "$help") <(echo "${!doc}"))
  extra=$(comm -13 <(echo "$help") <(echo "${!doc}"))
  [[ -z $missing ]] || fail "the $doc lacks: $missing"
  [[ -z $extra ]] || fail "the $doc documents what the program lacks: $extra"
done
echo "options documented: $(echo "$help" | wc -l)"
