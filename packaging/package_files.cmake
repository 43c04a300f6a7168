# Run by CPack before it packs the staged files of each package. Debian keeps the programs of
# a game in /usr/games, while a plain `cmake --install` keeps GNUInstallDirs' bindir; and it
# ships programs without the compiler's notes (.comment), as dh_strip leaves them.
file(GLOB roots LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*${CPACK_PACKAGING_INSTALL_PREFIX}")
foreach(root IN LISTS roots)
  file(GLOB programs "${root}/bin/*")
  # The game's private programs (tessarim-book) stay where they are, stripped the same way.
  file(GLOB private "${root}/lib/tessarim/*")
  foreach(program IN LISTS programs private)
    execute_process(COMMAND ${CPACK_TESSARIM_STRIP} --remove-section=.comment
                            --remove-section=.note ${program}
                    RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "cannot strip ${program}")
    endif()
  endforeach()
  if(NOT programs)
    continue()
  endif()
  file(COPY ${programs} DESTINATION "${root}/games" USE_SOURCE_PERMISSIONS)
  file(REMOVE_RECURSE "${root}/bin")
endforeach()

# The changelog of each package, naming the maintainer it is made by, compressed as Debian
# ships it.
file(READ "${CPACK_TESSARIM_CHANGELOG}" changelog)
string(REPLACE "%MAINTAINER%" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" changelog "${changelog}")
file(GLOB packageRoots LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(root IN LISTS packageRoots)
  file(GLOB docs LIST_DIRECTORIES true "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/*")
  foreach(doc IN LISTS docs)
    if(NOT IS_DIRECTORY "${doc}" OR NOT EXISTS "${doc}/copyright")
      continue()
    endif()
    file(WRITE "${doc}/changelog" "${changelog}")
    execute_process(COMMAND gzip -9nf "${doc}/changelog" RESULT_VARIABLE zipped)
    if(NOT zipped EQUAL 0)
      message(FATAL_ERROR "cannot compress ${doc}/changelog")
    endif()
  endforeach()
endforeach()
