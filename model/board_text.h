// A plain text form of a board, for fixtures, the command-line tool and importing puzzles.
//
// Ten lines for rows 0..9, each of ten space-separated tokens for columns 0..9:
//   #      a black cell without sums
//   D\A    a black cell with down sum D and across sum A; either may be left out (\16, 23\)
//   .      an empty white cell
//   1..9   a white cell holding that digit
// The wall (row and column 10) is implied. Only the cell values and the sums are carried.
#pragma once

#include <string>
#include <string_view>

#include "model/cell.h"
#include "model/result.h"

namespace tessarim {

std::string FormatBoard(const Board& board);

// Builds a board from the text form: black frame, the given cells, every other byte 0. A
// byte-order mark before the first line is skipped. On failure the board is left as it was
// and the message names the line and token of the first fault.
Result ParseBoard(std::string_view text, Board& board);

}  // namespace tessarim
