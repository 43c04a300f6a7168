// Puzzle files: the whole game state in a fixed layout.
//
// A classic 9 x 9 game is 1349 characters:
//
//   0..3     GamePhase, SetupMode, SoundMuted, PuzzleReady, one raw byte each
//   4        SelectedValue + 48
//   5..1335  the 1331 board bytes + 48 each, in storage order (cell (x, y) at 5 + 121x + 11y)
//   1336..45 the 10 CombinationMask characters + 48 each
//   1346     StatusCode, raw
//   1347..48 two line feeds (not read, so CR LF endings load too)
//
// A board of any other size is a sized file, version 1: one line of ASCII, then the same
// fields in the same order at the board's size.
//
//   "tessarim-board 1 W H\n"   the name, the version, the field's width and height (2..31),
//                              decimal numbers without leading zeros, one space between
//   4 bytes                    GamePhase, SetupMode, SoundMuted, PuzzleReady, raw
//   1 byte                     SelectedValue + 48
//   (W + 2) * (H + 2) * 11     the board bytes + 48 each, in storage order: cell (x, y) at
//                              11 * (x * (H + 2) + y) from the first
//   10 bytes                   the CombinationMask characters + 48 each
//   1 byte                     StatusCode, raw
//   two line feeds             (not read)
//
// A classic file begins with its phase, a byte from 0 to 3, and a sized one with 't', so the
// first byte tells them apart. The loader takes the classic board from either form; the
// writer writes it classic.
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

// The first line of a sized file, up to its version.
inline constexpr std::string_view kSizedFileTag = "tessarim-board ";
inline constexpr int kSizedFileVersion = 1;
// The most a loader reads of any puzzle file: the largest sized file up to its status byte.
inline constexpr std::size_t kMostPuzzleFileReadSize =
    32 + 5 + static_cast<std::size_t>(kMaxCellCount) * kCellBytes + 11;

// Position of the first byte of cell (x, y) in a classic puzzle file.
constexpr std::size_t CellOffset(int x, int y) {
    return kBoardOffset + static_cast<std::size_t>(ClassicIndex(x, y)) * kCellBytes;
}

// The file image of the game state, exactly as it is written: classic for the classic board,
// sized for every other.
std::string EncodePuzzleFile(const GameState& state);

// How long the puzzle file at the start of `bytes` is, both line feeds included, when its
// header is whole (the classic 1349, or a sized file's length); 0 when it is neither.
std::size_t PuzzleFileLength(std::string_view bytes);

// How much of a source that begins with `bytes` a loader needs: up to the status byte of the
// file those bytes begin, or `limit` while the first line may still say (a ReadLimit).
std::size_t PuzzleFileReadLimit(std::string_view bytes, std::size_t limit);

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

// The visible cells (on the classic board 100) less those whose value is above 0: the empty
// white cells when play starts.
std::int16_t CountEmptyCells(const Board& board);

}  // namespace tessarim
