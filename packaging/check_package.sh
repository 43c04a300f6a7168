#!/usr/bin/env bash
# check_package.sh BUILD_DIR: builds the Debian package from the build and checks it as the
# desktop and Debian tools would: the file list, the desktop entry, the AppStream metainfo,
# lintian (no errors), and that the MIME type claims puzzle files and only them.
# Exits 77 (skipped) when a tool is missing, except where every test must run.
set -euo pipefail
build=$(cd "$1" && pwd)

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli lintian \
  update-mime-database gio; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "missing: ${missing[*]} (./build.sh installs them)"
  [ "${TESSARIM_REQUIRE_ALL:-}" = 1 ] && exit 1
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

(cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
packages=("$work"/out/*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "FAIL: expected one package, got ${packages[*]}"; exit 1; }
deb=${packages[0]}
echo "package: $(basename "$deb")"

# Every file the package installs, and nothing else.
dpkg-deb -c "$deb" | awk '$NF !~ /\/$/ { sub(/^\./, "", $NF); print $NF }' | sort >"$work/files"
sort >"$work/expected" <<'LIST'
/usr/games/tessarim
/usr/games/tessarim-cli
/usr/share/applications/tessarim.desktop
/usr/share/doc/tessarim/changelog.gz
/usr/share/doc/tessarim/copyright
/usr/share/doc/tessarim/html/en/example-puzzle.png
/usr/share/doc/tessarim/html/en/example-solved.png
/usr/share/doc/tessarim/html/en/hint.png
/usr/share/doc/tessarim/html/en/index.html
/usr/share/doc/tessarim/html/en/playing.png
/usr/share/doc/tessarim/html/en/setup-auto.png
/usr/share/doc/tessarim/html/en/setup-manual.png
/usr/share/doc/tessarim/html/ja/example-puzzle.png
/usr/share/doc/tessarim/html/ja/example-solved.png
/usr/share/doc/tessarim/html/ja/hint.png
/usr/share/doc/tessarim/html/ja/index.html
/usr/share/doc/tessarim/html/ja/playing.png
/usr/share/doc/tessarim/html/ja/setup-auto.png
/usr/share/doc/tessarim/html/ja/setup-manual.png
/usr/share/icons/hicolor/32x32/apps/tessarim.png
/usr/share/icons/hicolor/32x32/mimetypes/application-x-tessarim-puzzle.png
/usr/share/icons/hicolor/scalable/apps/tessarim.svg
/usr/share/icons/hicolor/scalable/mimetypes/application-x-tessarim-puzzle.svg
/usr/share/man/man6/tessarim-cli.6.gz
/usr/share/man/man6/tessarim.6.gz
/usr/share/metainfo/io.github.tessarim.tessarim.metainfo.xml
/usr/share/mime/packages/tessarim.xml
LIST
diff -u "$work/expected" "$work/files" || fail "the package's file list (- expected, + packed)"

dpkg-deb -x "$deb" "$work/root"
share=$work/root/usr/share
desktop-file-validate "$share/applications/tessarim.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "appstreamcli validate"

# lintian runs as root here (CI); it says so on stderr, which is not a finding.
lintian --fail-on error --info "$deb" 2>"$work/lintian.err" | tee "$work/lintian.out" ||
  fail "lintian reports errors"
grep -v 'running with root privileges' "$work/lintian.err" || true

# The MIME type, as a desktop reads it: a puzzle file is one by its contents under any name;
# another file ending in .sum is not.
XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
"$work/root/usr/games/tessarim-cli" new --seed 1 -o "$work/puzzle.sum" >/dev/null
cp "$work/puzzle.sum" "$work/puzzle.sm2"
cp "$work/puzzle.sum" "$work/saved-game"
printf 'd41d8cd98f00b204e9800998ecf8427e  empty\n' >"$work/MD5.sum"
printf 'golang.org/x/text v0.3.0 h1:olpwvP2KacW1ZWvsR7uQhoyTYvKAupfQrRGBFM352Gk=\n' \
  >"$work/go.sum"
type_of() {
  XDG_DATA_HOME="$work/nothing" XDG_DATA_DIRS="$share:/usr/share" \
    gio info -a standard::content-type "$1" | sed -n 's/.*standard::content-type: //p'
}
for name in puzzle.sum puzzle.sm2 saved-game MD5.sum go.sum; do
  type=$(type_of "$work/$name")
  echo "MIME type of $name: $type"
  case "$name" in
    puzzle.* | saved-game) [ "$type" = application/x-tessarim-puzzle ] || fail "$name is $type" ;;
    *) [ "$type" != application/x-tessarim-puzzle ] || fail "$name is taken for a puzzle" ;;
  esac
done

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed"
