# Printing tests. Their own main makes the application object first; it takes the place of
# gtest_main's, which the linker then leaves out of its static library.
tessarim_add_test(print_tests SOURCES print_test.cpp print_sizes_test.cpp print_test_main.cpp LIBS tessarim_view Qt6::Test)
