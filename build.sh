#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Tessarim and starts the game or runs every test.
#   ./build.sh run [ARGS...]   build and start the game (ARGS go to the game)
#   ./build.sh test            build and run every test
#   ./build.sh test-asan       the same tests under the address and undefined sanitizers
#                              (the long sweeps only in part: see HACKING.md)
#   ./build.sh build [PRESET]  install what is missing and build (default: the default preset)
#   ./build.sh install         install what is missing, and build nothing
# The tests run as many at once as this machine has cores.
set -euo pipefail
cd "$(dirname "$0")"

# Qt Charts' CMake files need Qt OpenGL's, which Debian 12 ships apart from qt6-charts-dev.
# The screen reader's test needs a session bus, the accessibility bus and pyatspi; the build
# compiles the hints' texts from the translation files with python3.
PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n qt6-l10n-tools
  qt6-tools-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core fonts-dejavu-extra
  locales
  xvfb xauth
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  dpkg-dev file desktop-file-utils appstream lintian shared-mime-info libglib2.0-bin
  poppler-utils
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
  python3
)

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

install_packages() {
  local missing=()
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  # On sudo's own command line: sudo resets the environment it was started in.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# The tests also run under the locale of the game's own players, whose system messages are
# Japanese. Listed in /etc/locale.gen, so that a later locale-gen keeps it.
install_locale() {
  locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8' && return
  echo "Generating the ja_JP.UTF-8 locale"
  grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'ja_JP.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen
}

# build PRESET [TARGET...]: every target of the preset, or only those named (and what they need).
build() {
  local preset=$1
  shift
  cmake --preset "$preset" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build --preset "$preset" --target "$@"
  else
    cmake --build --preset "$preset"
  fi
}

run_tests() {
  ctest --preset "$1" -j "$(nproc)"
}

command=${1:-}
[ $# -gt 0 ] && shift
case "$command" in
  run)
    install_packages
    # The game alone: the tests and benchmarks wait for ./build.sh test.
    build default tessarim
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found. To play on a virtual display, run:"
      echo "  xvfb-run -a ./build/app/tessarim"
      exit 1
    fi
    exec ./build/app/tessarim "$@"
    ;;
  test)
    install_packages
    install_locale
    build default
    run_tests default
    ;;
  test-asan)
    install_packages
    install_locale
    build asan
    run_tests asan
    ;;
  build)
    install_packages
    build "${1:-default}"
    ;;
  install)
    install_packages
    install_locale
    ;;
  *)
    echo "usage: $0 run [ARGS...] | test | test-asan | build [PRESET] | install" >&2
    exit 2
    ;;
esac
