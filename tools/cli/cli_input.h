// What the tool's commands read: a puzzle file for solve, show and hint, a board's text for import,
// each from a path or from standard input ("-"), read once.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/file_io.h"
#include "model/game_state.h"
#include "model/result.h"

namespace tessarim::cli {

// A board's text is under 1 KB; anything past this is not one.
inline constexpr std::size_t kTextLimit = 64 * 1024;

// Reads at most `limit` bytes: standard input for "-", otherwise the named file through
// ReadFileBounded (no waiting for a FIFO's writer, no directory or device).
Result ReadSource(std::string_view source, std::size_t limit, ReadBytes& out);

// Loads a puzzle file into `state` as the game does. `storedReady` is the file's own
// PuzzleReady, which the load replaces by Ready. On failure `state` is unchanged but for its
// StatusCode.
Result LoadPuzzleSource(std::string_view source, GameState& state, Readiness& storedReady);

// Why `read`, from `source`, is no puzzle file: the decoder's message, or, for a board in text
// form, the command that reads one.
Result PuzzleLoadFailure(std::string_view source, const ReadBytes& read, const Result& decoded);

// Parses a board's text; a text longer than kTextLimit is refused without reading it all.
Result LoadBoardSource(std::string_view source, Board& board);

}  // namespace tessarim::cli
