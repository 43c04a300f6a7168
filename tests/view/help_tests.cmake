# The help dialog and its pages, from the program's resources.
tessarim_add_test(help_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_dialog_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_view tessarim_help tessarim_assets Qt6::Test)
