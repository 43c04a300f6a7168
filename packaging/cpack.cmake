# The Debian packages: `cpack -G DEB` in the build folder writes two, the game (tessarim) and
# the command-line tool (tessarim-cli), which needs only the C++ runtime. Included from the
# top level, so that CPack sees every install rule.
set(CPACK_PACKAGE_NAME tessarim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessarim developers")
# The maintainer and the changelog that names him are settled when the packages are made.
set(CPACK_TESSARIM_MAINTAINER "${TESSARIM_MAINTAINER}")
set(CPACK_TESSARIM_CHANGELOG "${PROJECT_BINARY_DIR}/packaging/changelog")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake)
if(TESSARIM_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${TESSARIM_HOMEPAGE}")
endif()
# Each package gives its own synopsis, the first line of its description below.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game cli)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE tessarim)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME tessarim)
# The window speaks Japanese under a Japanese or the C locale, and draws Japanese in English
# too (the status line's 難易度＝, the 日本語 entry): without a Japanese face they are boxes.
# Qt's own dialogs speak Japanese from qtbase_ja. The rest is recommended: the printout's
# Mincho face,
# the operation sounds (the sound theme's, through the desktop's sound service) and the tool.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-japanese-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS
    "tessarim-cli, fonts-ipafont-mincho, libcanberra-pulse, sound-theme-freedesktop")
# The first line is the synopsis; CPack indents the others and marks the empty one.
set(CPACK_DEBIAN_GAME_DESCRIPTION
    "game of cross-sum puzzles
A puzzle is a 9 x 9 field of white and black cells, framed by a clue row and
a clue column. A black cell may carry an across sum for the run of white cells
to its right and a down sum for the run below it. Fill every white cell with a
digit from 1 to 9 so that each run adds up to its sum and holds no digit twice.

Tessarim makes its own puzzles from 15 board shapes and rates them by how hard
its own solver had to work; a puzzle from a newspaper or a book can be entered
by hand. The interface is in Japanese or English, following the desktop's
language, and so are the help pages.")

set(CPACK_DEBIAN_CLI_PACKAGE_NAME tessarim-cli)
set(CPACK_DEBIAN_CLI_DESCRIPTION
    "cross-sum puzzles on the command line
tessarim-cli runs the core of the game Tessarim without a window: it makes
puzzles from a seed, solves, shows and rates them, gives the game's hints,
turns a board written as text into a puzzle file, and measures the generator.
Its files are the game's own. With the game installed, it also prints books of
puzzles with their solutions as PDF files.")
# The books' pages are drawn by the game's package.
set(CPACK_DEBIAN_CLI_PACKAGE_SUGGESTS tessarim)

# Debian keeps a game's programs in /usr/games, and strips what a program does not need.
set(CPACK_TESSARIM_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_files.cmake)
include(CPack)
