# The printed page and the pages of a puzzle book: Qt's painting alone, so that the book's
# drawing program (tools/book) needs neither widgets nor sounds.
add_library(tessarim_print STATIC
  ${CMAKE_CURRENT_LIST_DIR}/print_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/book_page.cpp
)
target_link_libraries(tessarim_print PUBLIC tessarim_core Qt6::Gui PRIVATE tessarim_warnings)
target_include_directories(tessarim_print PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tessarim_view PUBLIC tessarim_print)
