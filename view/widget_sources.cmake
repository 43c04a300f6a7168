# Painting and the view widget.
target_sources(tessarim_view PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/beeper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recent_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/records_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tessarim_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tessarim_view_assist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tessarim_view_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tessarim_view_edit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tessarim_view_play.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tessarim_view_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tessarim_view_book.cpp
  ${CMAKE_CURRENT_LIST_DIR}/book_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tessarim_view_access.cpp
)

# The view pushes a repaint out to the X server at once before the generator blocks.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(TESSARIM_XCB QUIET IMPORTED_TARGET xcb)
endif()
if(TESSARIM_XCB_FOUND)
  target_link_libraries(tessarim_view PRIVATE PkgConfig::TESSARIM_XCB)
  target_compile_definitions(tessarim_view PRIVATE TESSARIM_HAVE_XCB)
endif()

# The operation sounds come from the desktop's sound theme through libcanberra.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TESSARIM_CANBERRA REQUIRED IMPORTED_TARGET libcanberra)
target_link_libraries(tessarim_view PRIVATE PkgConfig::TESSARIM_CANBERRA)
