# Read by CPack when it makes the packages: their maintainer is the one the build was given
# (TESSARIM_MAINTAINER), else the builder as Debian's tools name him, DEBFULLNAME and DEBEMAIL
# (DEBEMAIL may hold the whole "Name <address>"). A package needs one with a real address,
# and the project has none to give: without one, no package is made.
set(maintainer "${CPACK_TESSARIM_MAINTAINER}")
if(NOT maintainer AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  if("$ENV{DEBEMAIL}" MATCHES "<")
    set(maintainer "$ENV{DEBEMAIL}")
  elseif(NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  endif()
endif()
if(NOT maintainer MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR
          "The packages need a maintainer, 'Name <address>': set DEBFULLNAME and DEBEMAIL, "
          "or configure with -DTESSARIM_MAINTAINER='Name <address>'.")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_PACKAGE_CONTACT "${maintainer}")
