# The play aids without a window: notes, history, keys, the clipboard's text.
tessarim_add_test(play_aid_tests
  SOURCES play_notes_test.cpp play_session_test.cpp
  LIBS tessarim_play)
tessarim_add_test(assist_tests SOURCES assist_test.cpp LIBS tessarim_play)
tessarim_add_test(kept_game_tests SOURCES kept_game_test.cpp LIBS tessarim_play)
# A board checked at the start of play, typed sums, the cursor, the kept history.
tessarim_add_test(play_addition_tests SOURCES play_additions_test.cpp LIBS tessarim_play)
