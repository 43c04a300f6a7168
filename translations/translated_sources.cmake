# TESSARIM_TRANSLATED_SOURCES: every source file whose texts the window shows, as lupdate
# reads them (headers too, for the classes' contexts). Kept in one place for the update
# target and the check that every text is translated.
file(GLOB_RECURSE TESSARIM_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
     ${PROJECT_SOURCE_DIR}/view/*.cpp ${PROJECT_SOURCE_DIR}/view/*.h
     ${PROJECT_SOURCE_DIR}/play/*.cpp ${PROJECT_SOURCE_DIR}/play/*.h)
list(SORT TESSARIM_TRANSLATED_SOURCES)
# Where lupdate finds the headers the sources include, to name each text's class right.
set(TESSARIM_TRANSLATED_INCLUDES ${PROJECT_SOURCE_DIR})
set(TESSARIM_TRANSLATIONS ${PROJECT_SOURCE_DIR}/translations/tessarim_en.ts)
# lupdate's options, the same for the update and the check: no line numbers, which would
# change with every edit, and no texts the sources no longer have.
set(TESSARIM_LUPDATE_OPTIONS -locations none -no-obsolete)
