// Puzzle files: the whole game state in a fixed layout of 1349 characters.
//
//   0..3     GamePhase, SetupMode, SoundMuted, PuzzleReady, one raw byte each
//   4        SelectedValue + 48
//   5..1335  the 1331 board bytes + 48 each, in storage order (cell (x, y) at 5 + 121x + 11y)
//   1336..45 the 10 CombinationMask characters + 48 each
//   1346     StatusCode, raw
//   1347..48 two line feeds (not read, so CR LF endings load too)
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/file_io.h"
#include "model/game_state.h"
#include "model/result.h"

namespace tessarim {

inline constexpr std::size_t kPuzzleFileSize = 1349;
inline constexpr std::size_t kPuzzleFileReadSize = 1347;  // everything up to the status byte
inline constexpr std::size_t kBoardOffset = 5;
inline constexpr std::size_t kClassicBoardBytes = kClassicCellCount * kCellBytes;  // 1331
inline constexpr std::size_t kMaskOffset = kBoardOffset + kClassicBoardBytes;
inline constexpr std::size_t kStatusOffset = kMaskOffset + 10;

// Position of the first byte of cell (x, y) in a puzzle file.
constexpr std::size_t CellOffset(int x, int y) {
    return kBoardOffset + static_cast<std::size_t>(ClassicIndex(x, y)) * kCellBytes;
}

// The file image of the game state, exactly as it is written.
std::string EncodePuzzleFile(const GameState& state);

// Checks the image completely and only then takes it over; a bad image changes nothing but
// StatusCode, which becomes Unreadable. On success PuzzleReady is Ready and EmptyCount is
// counted as at the start of play.
Result DecodePuzzleFile(std::string_view image, GameState& state);

// The same, and on success `storedReady` is what the file itself says of PuzzleReady (the
// state's becomes Ready), for a copy that keeps the file as it was.
Result DecodePuzzleFile(std::string_view image, GameState& state, Readiness& storedReady);

// Saves through WriteFileReplacing: a failed save leaves any old file as it was and no
// temporary file behind; a link stays a link.
Result WritePuzzleFile(const GameState& state, const std::filesystem::path& path);

// The same, with a check made after the new file is written and synced and before it
// replaces the target: when it returns false the save stops there, as if interrupted, and
// cleans up. Lets tests reach the last moment a save can fail.
Result WritePuzzleFile(const GameState& state, const std::filesystem::path& path,
                       bool (*proceedToRename)());

// Reads the file through ReadFileBounded (so a FIFO or a device cannot hang or flood the
// game) and decodes it as DecodePuzzleFile does; a file that cannot be read changes nothing
// but StatusCode.
Result ReadPuzzleFile(GameState& state, const std::filesystem::path& path);

// 100 minus the cells of the visible 10 x 10 whose value is above 0: the empty white cells
// when play starts.
std::int16_t CountEmptyCells(const Board& board);

}  // namespace tessarim
