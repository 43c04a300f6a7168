#!/usr/bin/env bash
# check_package.sh BUILD_DIR: builds the Debian packages from the build (the game, tessarim,
# and the command-line tool, tessarim-cli) and checks them as the desktop and Debian tools
# would: the file lists, what each depends on, the hardened programs, the desktop entry, the
# AppStream metainfo, lintian (not one tag, informational ones included), and that the MIME
# type claims puzzle files and only them.
# Exits 77 (skipped) when a tool is missing, except where every test must run.
set -euo pipefail
build=$(cd "$1" && pwd)

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps file readelf desktop-file-validate appstreamcli lintian \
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

# The packages are made by a maintainer, as their builder names himself to Debian's tools;
# these are made to be checked and thrown away, under a name of their own when the caller
# gives none (an address of the host name reserved for what is not real).
export DEBFULLNAME="${DEBFULLNAME:-Tessarim package check}"
export DEBEMAIL="${DEBEMAIL:-check@tessarim.invalid}"
(cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
packages=("$work"/out/*.deb)
game=$(printf '%s\n' "${packages[@]}" | grep '/tessarim_[^/]*\.deb$' || true)
cli=$(printf '%s\n' "${packages[@]}" | grep '/tessarim-cli_[^/]*\.deb$' || true)
[ ${#packages[@]} -eq 2 ] && [ -f "$game" ] && [ -f "$cli" ] ||
  { echo "FAIL: expected the packages tessarim and tessarim-cli, got ${packages[*]}"; exit 1; }
echo "packages: $(basename "$game") $(basename "$cli")"

# Every file each package installs, and nothing else.
files_of() {
  dpkg-deb -c "$1" | awk '$NF !~ /\/$/ { sub(/^\./, "", $NF); print $NF }' | sort
}
files_of "$game" >"$work/game.files"
sort >"$work/game.expected" <<'LIST'
/usr/games/tessarim
/usr/lib/tessarim/tessarim-book
/usr/share/applications/tessarim.desktop
/usr/share/doc/tessarim/changelog.gz
/usr/share/doc/tessarim/copyright
/usr/share/doc-base/tessarim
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
/usr/share/man/man6/tessarim.6.gz
/usr/share/metainfo/io.github.tessarim.tessarim.metainfo.xml
/usr/share/mime/packages/tessarim.xml
LIST
diff -u "$work/game.expected" "$work/game.files" || fail "the game's file list (- expected, + packed)"
files_of "$cli" >"$work/cli.files"
sort >"$work/cli.expected" <<'LIST'
/usr/games/tessarim-cli
/usr/share/doc/tessarim-cli/changelog.gz
/usr/share/doc/tessarim-cli/copyright
/usr/share/man/man6/tessarim-cli.6.gz
LIST
diff -u "$work/cli.expected" "$work/cli.files" || fail "the tool's file list (- expected, + packed)"

# The tool needs the C++ runtime and nothing of Qt; the game needs a Japanese face and Qt's
# Japanese texts, and recommends the tool.
field() { dpkg-deb -f "$1" "$2"; }
echo "tessarim-cli Depends: $(field "$cli" Depends)"
echo "tessarim Depends: $(field "$game" Depends)"
echo "tessarim Recommends: $(field "$game" Recommends)"
for dependency in $(field "$cli" Depends | tr -d ' ' | tr ',' ' '); do
  case "${dependency%%(*}" in
    libc6 | libgcc-s1 | libstdc++6) ;;
    *) fail "tessarim-cli depends on $dependency" ;;
  esac
done
field "$game" Depends | grep -q 'fonts-ipafont-gothic | fonts-japanese-gothic' ||
  fail "tessarim does not depend on a Japanese face"
field "$game" Depends | grep -qw 'qt6-translations-l10n' ||
  fail "tessarim does not depend on Qt's translations"
field "$game" Recommends | grep -qw 'tessarim-cli' || fail "tessarim does not recommend the tool"

dpkg-deb -x "$game" "$work/root"
dpkg-deb -x "$cli" "$work/root"
# The programs hardened as Debian builds them: immediate binding behind read-only
# relocations, and no compiler notes.
for program in "$work"/root/usr/games/* "$work"/root/usr/lib/tessarim/*; do
  readelf -d "$program" | grep -q 'BIND_NOW' || fail "$(basename "$program") binds lazily"
  readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "$(basename "$program") has no RELRO"
  ! readelf -SW "$program" | grep -q '\.comment' || fail "$(basename "$program") keeps .comment"
done
share=$work/root/usr/share
desktop-file-validate "$share/applications/tessarim.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml || fail "appstreamcli validate"

# No address that leads nowhere: the maintainer is the builder, and a home page (with the
# screenshot beside it) is named only when the build was given one.
for package in "$game" "$cli"; do
  maintainer=$(field "$package" Maintainer)
  [ "$maintainer" = "$DEBFULLNAME <$DEBEMAIL>" ] ||
    fail "$(basename "$package") is maintained by '$maintainer', not the builder"
  zcat "$work/root/usr/share/doc/$(field "$package" Package)/changelog.gz" |
    grep -qF -- "-- $DEBFULLNAME <$DEBEMAIL>" || fail "the changelog of $(basename "$package")"
done
homepage=$(sed -n 's/^TESSARIM_HOMEPAGE:STRING=//p' "$build/CMakeCache.txt")
metainfo=$(cat "$share"/metainfo/*.metainfo.xml)
for package in "$game" "$cli"; do
  [ "$(field "$package" Homepage)" = "$homepage" ] ||
    fail "$(basename "$package") names the home page '$(field "$package" Homepage)'"
done
if [ -z "$homepage" ]; then
  ! grep -q '<url\|<screenshot' <<<"$metainfo" || fail "the metainfo names an address"
fi
! grep -rqi 'example\.\(org\|com\|net\)' "$work/root" <(field "$game" Description) ||
  fail "a placeholder host is named"
field "$game" Description | grep -q 'Japanese or English' ||
  fail "the game's description does not say it speaks English too"

# Not one lintian tag, informational ones included. It runs as root here (CI) and says so
# on stderr, which is not a finding.
lintian --fail-on error,warning,info --display-info "$game" "$cli" 2>"$work/lintian.err" |
  tee "$work/lintian.out" || fail "lintian reports tags"
[ ! -s "$work/lintian.out" ] || fail "lintian reports tags"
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

# The installed tool finds the game's book drawing where the package puts it.
"$work/root/usr/games/tessarim-cli" book --count 1 --seed 1 -o "$work/book.pdf" 2>"$work/book.err" ||
  { cat "$work/book.err"; fail "tessarim-cli book with the installed tessarim-book"; }

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package checks passed"
