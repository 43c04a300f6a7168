// The game kept between sessions, as one file: the puzzle file's 1349 characters, then what
// a puzzle file has no room for (the notes, the star level, ...) as "key=value" lines. One
// replacing write keeps all of it, so a crash leaves one game or the other, never the board
// of one with the notes of another.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "model/game_state.h"
#include "model/result.h"
#include "play/play_notes.h"

namespace tessarim {

// The aids beside the kept game, by key. Values are one line of text; the keys are the
// program's own.
using KeptAids = std::map<std::string, std::string>;

// The kept file's bytes.
std::string EncodeKeptGame(const GameState& state, const KeptAids& aids);

// Checks the puzzle part as a puzzle file is checked and only then takes it over; the aids
// are read as untrusted as the file: a line that is not "key=value" is left out.
Result DecodeKeptGame(std::string_view bytes, GameState& state, KeptAids& aids);

// Reads the kept file: a regular file only (a FIFO or a device there is refused at once,
// never waited for), bounded in size.
Result ReadKeptGame(const std::filesystem::path& path, GameState& state, KeptAids& aids);

// Whether the game is worth keeping over whatever was kept before: an empty set-up (Auto
// with no puzzle yet, Manual with a board that has no clue and no black cell of its own) is
// no game to come back to, and keeping it would throw the earlier one away.
bool WorthKeeping(const GameState& state);

// The notes as the aids keep them: "xy:digits" for each cell with notes (x and y 1 to 9,
// digits as the DigitSet's number), separated by spaces.
std::string NotesText(const Notes& notes);
// The same read back onto `board`: entries that do not parse, name a cell outside the field,
// or a cell that is not empty on the board are left out.
Notes NotesFromText(std::string_view text, const Board& board);

}  // namespace tessarim
