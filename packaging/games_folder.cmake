# Run by CPack before it packs the staged files: Debian keeps the programs of a game in
# /usr/games, while a plain `cmake --install` keeps GNUInstallDirs' bindir.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs "${root}/bin/*")
file(COPY ${programs} DESTINATION "${root}/games" USE_SOURCE_PERMISSIONS)
file(REMOVE_RECURSE "${root}/bin")
