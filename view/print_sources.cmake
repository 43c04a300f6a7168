# The printed page.
target_sources(tessarim_view PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/print_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/book_page.cpp
)
