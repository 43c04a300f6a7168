#!/usr/bin/env bash
# skip_reasons.sh LOG: the tests a CTest run skipped, each with the reason its program gave,
# from CTest's log of the run (Testing/Temporary/LastTest.log). CTest runs it after the tests
# (CTestCustom.cmake), since its own summary names a skipped test but not why; it is then
# still writing the log under LOG.tmp, which it renames once it is done.
set -euo pipefail
log=$1
[ -f "$log.tmp" ] && log=$log.tmp
[ -f "$log" ] || exit 0
awk '
  / Skipped$/ && /:[0-9]+: / { reason = ""; inSkip = 1; next }
  inSkip && /^\[  SKIPPED \] / {
    name = $4
    sub(/^ +/, "", reason)
    printf "Skipped %s: %s\n", name, reason
    inSkip = 0
    next
  }
  inSkip { reason = reason " " $0 }
' "$log"
