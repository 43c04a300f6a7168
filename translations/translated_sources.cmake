# TESSARIM_TRANSLATED_SOURCES: every source file whose texts the window shows, as lupdate
# reads them (headers too, for the classes' contexts), the hints' templates among them.
# Kept in one place for the update target and the check that every text is translated.
file(GLOB_RECURSE TESSARIM_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
     ${PROJECT_SOURCE_DIR}/view/*.cpp ${PROJECT_SOURCE_DIR}/view/*.h
     ${PROJECT_SOURCE_DIR}/play/*.cpp ${PROJECT_SOURCE_DIR}/play/*.h)
list(APPEND TESSARIM_TRANSLATED_SOURCES ${PROJECT_SOURCE_DIR}/hint/hint_templates.h)
list(SORT TESSARIM_TRANSLATED_SOURCES)
# Where lupdate finds the headers the sources include, to name each text's class right.
set(TESSARIM_TRANSLATED_INCLUDES ${PROJECT_SOURCE_DIR})
# Every language but Japanese, the source texts', is a file tessarim_<language>.ts.
file(GLOB TESSARIM_TRANSLATIONS CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/translations/tessarim_*.ts)
list(SORT TESSARIM_TRANSLATIONS)
# lupdate's options, the same for the update and the check: no line numbers, which would
# change with every edit, and no texts the sources no longer have.
set(TESSARIM_LUPDATE_OPTIONS -locations none -no-obsolete)
