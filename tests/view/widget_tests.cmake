# Paint and widget tests: real pixels on the offscreen platform.
find_package(Qt6 6.4 REQUIRED COMPONENTS Test)
set(TESSARIM_QT_TEST_MAIN ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
add_library(tessarim_screen_checks STATIC ${CMAKE_CURRENT_LIST_DIR}/screen_checks.cpp)
target_link_libraries(tessarim_screen_checks PUBLIC tessarim_view GTest::gtest
                      PRIVATE tessarim_warnings)
tessarim_add_test(screen_paint_tests
  SOURCES screen_paint_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets)
tessarim_add_test(view_widget_tests
  SOURCES view_widget_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets Qt6::Test)
tessarim_add_test(file_dialog_tests
  SOURCES file_dialogs_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_view tessarim_assets Qt6::Test)
tessarim_add_test(beeper_tests SOURCES beeper_test.cpp LIBS tessarim_view)
tessarim_add_test(records_view_tests
  SOURCES records_view_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets Qt6::Test)
tessarim_add_test(book_view_tests
  SOURCES book_view_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets Qt6::Test)
tessarim_add_test(kept_lock_tests
  SOURCES kept_lock_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_view tessarim_assets Qt6::Test)
tessarim_add_test(play_window_tests
  SOURCES play_window_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets Qt6::Test)
# The window while a puzzle of another size is being made.
tessarim_add_test(puzzle_wait_view_tests
  SOURCES puzzle_wait_view_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_view tessarim_assets Qt6::Test)
# The view as screen readers see it, and the keys' focus: Tab, Space, Return.
tessarim_add_test(accessibility_tests
  SOURCES accessibility_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets Qt6::Test)
# Every hint text of a long walk, fitted into the panel: a sweep of its own.
tessarim_add_test(hint_panel_tests
  SOURCES hint_panel_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets)
# Boards of every size in the real view, and the repaints of a move held to a full paint.
tessarim_add_test(board_sizes_tests
  SOURCES board_sizes_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets Qt6::Test)
