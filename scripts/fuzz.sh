#!/usr/bin/env bash
# Fuzzes one reader of outside input with libFuzzer (clang, from Debian) for a number of seconds:
#   scripts/fuzz.sh TARGET SECONDS      TARGET: deck prizes labels config picture photoname commandline
#                                                owndeck pushstream couplestore
# The seed corpus comes from content/ (and assets/ for pictures); what the fuzzer learns is kept in
# build/fuzz/corpus/TARGET for the next run. Inputs that once crashed a target are kept as fixtures in
# tests/fuzz/fixtures/TARGET and replayed first. A crash ends the run with its input saved in
# build/fuzz/crashes/TARGET (copy it to the fixtures once it is mended). Prints the run's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?target}
seconds=${2:?seconds}
case $target in deck|prizes|labels|config|picture|photoname|commandline|owndeck|pushstream|couplestore) ;; *) echo "no fuzz target $target"; exit 2 ;; esac
scripts/setup.sh --tests
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz --target "fuzz_$target" > /dev/null

fuzzer=build/fuzz/tests/fuzz/fuzz_$target
seeds=build/fuzz/seeds/$target corpus=build/fuzz/corpus/$target crashes=build/fuzz/crashes/$target
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus" "$crashes"
seed() { printf '%b' "$2" > "$seeds/$1"; }
case $target in
  deck) cp content/decks/en/*.txt content/blocks/es/*.txt "$seeds/" ;;
  prizes) cp content/prizes/*.json "$seeds/" ;;
  labels) cp content/labels/*.json "$seeds/" ;;
  config)
    seed full.json '{"storePage": "https://example.org/store", "policyPage": "https://example.org/policy",\n "reportEndpoint": "https://example.org/form", "reportContactField": "entry.1", "androidShareClass": "a.b.C"}'
    seed bad.json '{"policyPage": "file:///etc/passwd", "polcyPage": 7}' ;;
  picture) cp tests/fuzz/seeds/picture/* assets/emoji/*.svg "$seeds/" ;;
  photoname)
    n=0
    for name in Ana "María José" ScreenShoop ../up .hidden 'a/b\\c' '100%' 'Ana\0Ana ' 'Шура\0Шура' "$(printf 'x%.0s' {1..240})"; do
      seed "name$((n += 1))" "$name"
    done ;;
  owndeck)
    seed deck.json '{"format": "brindalia-own-deck", "version": 1, "truths": ["Who?", "Why?"], "dares": ["Dance"]}'
    seed newer.json '{"format": "brindalia-own-deck", "version": 9, "truths": [], "dares": []}'
    seed odd.json '{"format": "brindalia-own-deck", "version": 1, "truths": ["a\\nb", "  ", 7], "dares": null}' ;;
  pushstream)
    seed stream '\007: keep-alive\n\nevent: token\ndata: tok\n\nid: 4\nevent: message\ndata: {"from": "ops"}\n\n'
    seed crlf '\001data: one\r\ndata:two\r\n\r\nevent\n\n' ;;
  couplestore)
    seed lists 'H1=Juan\nH2=Luis\ncountHreal=2\nhcount=2\nM1=Ana\ncountMreal=1\nmcount=1\nxprefH=1'
    seed hostile 'countHreal=2147483647\nhcount=-2147483648\nM3=\xc3\x28\xff\ncountMreal=3\nmcount=99999999999\nxprefM=-1' ;;
  commandline)
    seed play '--scene\0002\000--set\000Modo=1\000--set\000j1=Ana\000--seed\0007'
    seed data '--data-dir\000/tmp/brindalia\000--lang\000pt_BR\000--headless\000--quit-after\0001.5'
    seed help '--help'
    seed bad '--set\000Rondasf=99999999999\000--seed\000-1' ;;
esac

# Pictures: whole stacks at each allocation, so that the one leak known in SDL_image can be told apart.
unwind=""
[[ $target == picture ]] && unwind=":fast_unwind_on_malloc=0"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1$unwind}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if compgen -G "tests/fuzz/fixtures/$target/*" > /dev/null; then
  "$fuzzer" tests/fuzz/fixtures/"$target"/* > "build/fuzz/$target-fixtures.log" 2>&1 ||
    { tail -n 30 "build/fuzz/$target-fixtures.log"; echo "fuzz $target: a fixture fails again"; exit 1; }
fi
log=build/fuzz/$target.log
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$crashes/" "$corpus" "$seeds" > "$log" 2>&1 || status=$?
execs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
line=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<< "$line")
ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<< "$line")
echo "fuzz $target: ${seconds} s, ${execs:-0} runs, coverage ${cov:-?} edges, ${ft:-?} features, corpus $(ls "$corpus" | wc -l) inputs"
if [[ $status -ne 0 ]]; then
  grep -E "ERROR|SUMMARY|runtime error|deadly signal|Test unit written" "$log" | head -n 20
  echo "fuzz $target: FAILED, see $log"
  exit 1
fi
