#!/usr/bin/env bash
# skip_reasons_test.sh SOURCE_DIR: the skipped tests of a CTest log are listed with the reasons
# their programs gave, and the tests that ran are not.
set -euo pipefail
source_dir=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cat >"$log" <<'LOG'
1/3 Testing: PuzzleFile.SaveIntoAFullDeviceKeepsTheOldFile
[ RUN      ] PuzzleFile.SaveIntoAFullDeviceKeepsTheOldFile
/src/tests/model/puzzle_file_test.cpp:327: Skipped
cannot mount a small file system here (it takes root)
[  SKIPPED ] PuzzleFile.SaveIntoAFullDeviceKeepsTheOldFile (12 ms)
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] PuzzleFile.SaveIntoAFullDeviceKeepsTheOldFile
2/3 Testing: Cli.ImportShowSolve
[ RUN      ] Cli.ImportShowSolve
[       OK ] Cli.ImportShowSolve (25 ms)
3/3 Testing: Artwork.Faces
[ RUN      ] Artwork.Faces
/src/tests/app/sprite_sheet_test.cpp:241: Skipped
IPA Gothic is not installed
(the artwork is drawn with it)
[  SKIPPED ] Artwork.Faces (1 ms)
LOG
expected='Skipped PuzzleFile.SaveIntoAFullDeviceKeepsTheOldFile: cannot mount a small file system here (it takes root)
Skipped Artwork.Faces: IPA Gothic is not installed (the artwork is drawn with it)'
got=$(bash "$source_dir/tests/scripts/skip_reasons.sh" "$log")
if [ "$got" != "$expected" ]; then
  printf 'FAIL: listed\n%s\nexpected\n%s\n' "$got" "$expected"
  exit 1
fi
[ -z "$(bash "$source_dir/tests/scripts/skip_reasons.sh" /nonexistent/LastTest.log)" ] ||
  { echo "FAIL: a missing log lists something"; exit 1; }
# While CTest is still running (as when it runs the script), the run's log is LOG.tmp and LOG
# the last run's.
mv "$log" "$log.tmp"
printf '[ RUN      ] Old.Run
/x.cpp:1: Skipped
old
[  SKIPPED ] Old.Run (1 ms)
' >"$log"
got=$(bash "$source_dir/tests/scripts/skip_reasons.sh" "$log")
rm -f "$log.tmp"
[ "$got" = "$expected" ] || { printf 'FAIL: read the last run: %s
' "$got"; exit 1; }
echo "skips listed with their reasons"
