#!/usr/bin/env bash
# The libraries the program loads before its first frame leave out those opened at their first use:
# libcurl (with its TLS, Kerberos, LDAP and SSH) and espeak-ng.
#   tests/packaging/start_libraries_test.sh GAME
set -euo pipefail
loaded=$(LD_TRACE_LOADED_OBJECTS=1 "$1")
[[ $loaded == *libSDL2-2.0* ]] || { echo "FAIL: no list of loaded libraries"; exit 1; }
for late in libcurl libespeak-ng; do
  if grep -q "$late" <<< "$loaded"; then echo "FAIL: $late is loaded at the start"; exit 1; fi
done
echo "libraries loaded at the start: $(wc -l <<< "$loaded")"
