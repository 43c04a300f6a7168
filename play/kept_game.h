// The game kept between sessions: the puzzle file holds the game, and beside it a small
// settings file holds what the file has no room for (the notes, the star level). The view
// writes and reads the files; what is kept, and in which form, is decided here.
#pragma once

#include <string>
#include <string_view>

#include "model/game_state.h"
#include "play/play_notes.h"

namespace tessarim {

// Whether the game is worth keeping. An Auto set-up with no puzzle made or loaded yet holds
// nothing to come back to: keeping it would replace the game of an earlier session when the
// window is only opened and closed.
bool WorthKeeping(const GameState& state);

// The notes as one line of text: for every field cell with notes, column by column, its
// column and row digits, a colon and the marks as a number (bit d for digit d), the entries
// separated by spaces: "23:18 45:2".
std::string NotesText(const Notes& notes);

// The notes of NotesText's form, read as untrusted as the puzzle file: an entry that is not
// two digits 1..9, a colon and a number, or that names a cell not empty on `board`, is left
// out; marks beyond the digits 1..9 are dropped.
Notes ReadNotesText(std::string_view text, const Board& board);

}  // namespace tessarim
