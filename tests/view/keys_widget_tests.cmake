# The keys, the notes and the edit commands through the real view.
tessarim_add_test(keys_widget_tests
  SOURCES keys_widget_test.cpp ${TESSARIM_QT_TEST_MAIN}
  LIBS tessarim_screen_checks tessarim_assets Qt6::Test)
