#!/usr/bin/env bash
# build_script_test.sh SOURCE_DIR: ./build.sh run builds the game and what it needs, not the
# tests and benchmarks; ./build.sh build and test build everything, install nothing. Runs build.sh from a copy,
# with cmake and dpkg-query standing in, which write down what they were asked.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir/build.sh" "$work/"
mkdir "$work/bin"
cat >"$work/bin/cmake" <<'SHIM'
#!/usr/bin/env bash
echo "cmake $*" >>"$CALLS"
SHIM
cat >"$work/bin/dpkg-query" <<'SHIM'
#!/usr/bin/env bash
printf 'install ok installed'
SHIM
cat >"$work/bin/ctest" <<'SHIM'
#!/usr/bin/env bash
echo "ctest $*" >>"$CALLS"
SHIM
cat >"$work/bin/locale" <<'SHIM'
#!/usr/bin/env bash
echo ja_JP.utf8
SHIM
chmod +x "$work"/bin/*
failures=0
builds() {  # builds COMMAND: the cmake --build lines that ./build.sh COMMAND ran
  : >"$work/calls"
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY CALLS="$work/calls" PATH="$work/bin:$PATH" \
    bash ./build.sh "$1" >/dev/null 2>&1) || true
  grep -- '--build' "$work/calls" || true
}
expect() {  # expect COMMAND LINE: ./build.sh COMMAND builds with exactly that cmake line
  local got
  got=$(builds "$1")
  if [ "$got" != "$2" ]; then
    echo "FAIL: ./build.sh $1 ran '$got', not '$2'"
    failures=$((failures + 1))
  fi
}
expect run "cmake --build --preset default --target tessarim"
expect build "cmake --build --preset default"
expect test "cmake --build --preset default"
expect install ""
[ $failures -eq 0 ] && echo "build.sh builds what each command needs"
exit $((failures > 0))
