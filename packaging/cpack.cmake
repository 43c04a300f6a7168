# The Debian package: `cpack -G DEB` in the build folder. Included from the top level, so that
# CPack sees every install rule.
set(CPACK_PACKAGE_NAME tessarim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessarim developers")
set(CPACK_PACKAGE_CONTACT "${TESSARIM_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TESSARIM_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of cross-sum puzzles")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The print and message texts are Japanese: without a Japanese face they show as boxes. The
# operation sounds are the sound theme's, played through the desktop's sound service.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-ipafont-gothic, fonts-ipafont-mincho, libcanberra-pulse, sound-theme-freedesktop")
# The synopsis is the summary above; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A puzzle is a 9 x 9 field of white and black cells, framed by a clue row and
a clue column. A black cell may carry an across sum for the run of white cells
to its right and a down sum for the run below it. Fill every white cell with a
digit from 1 to 9 so that each run adds up to its sum and holds no digit twice.

Tessarim makes its own puzzles from 15 board shapes and rates them by how hard
its own solver had to work; a puzzle from a newspaper or a book can be entered
by hand. The command-line tool tessarim-cli makes, solves and shows puzzles
without a window.")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/games_folder.cmake)
include(CPack)
