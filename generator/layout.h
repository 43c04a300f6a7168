// The black cells of a generated puzzle on any board but the classic one, which keeps its 15
// shapes: drawn from the random source, so that a seed names the layout as it names the digits.
//
// A layout is symmetric under a half turn, as published puzzles are; every white cell lies in
// an across run and a down run of 2 to 9 cells, the white cells are connected, and they are at
// least kLayoutFewestWhitePercent of the field.
#pragma once

#include <cstdint>

#include "model/cell.h"

namespace tessarim {

class RandomSource;

// The share of the field the first draw makes black, in percent, before the runs are mended:
// none on a larger field, whose black cells then all come from cutting the runs longer than
// kLayoutLongestRun at drawn places. Random black cells leave single white cells that turn
// black in turn: 24 made layouts about half black, against a third in published puzzles of
// 12 x 12 to 15 x 15. A small field keeps a few, or it would be one block.
inline constexpr int kLayoutBlackPercent = 0;
inline constexpr int kSmallLayoutBlackPercent = 16;
inline constexpr int kSmallLayoutCells = 49;
// Runs longer than this get a black cell: long runs make a unique puzzle rare. Measured at
// 8 x 8 to 15 x 15 over 10 seeds each, 5 made puzzles two to five times faster than 6; with
// the sized generator at 15 x 15 over 96 seeds, 6 was 60 times slower in the median.
inline constexpr int kLayoutLongestRun = 5;
// A draw whose white cells are fewer than this share of the field is drawn again: published
// puzzles are about a third black, and the generator, which draws a new layout for each
// fill, would otherwise favour the denser draws, which are easier to make unique.
inline constexpr int kLayoutFewestWhitePercent = 60;
// Whole draws before a layout gives up.
inline constexpr int kLayoutAttempts = 500;

// Whether any layout exists for the field: a field two or three cells high (or wide) cannot
// break a run longer than 9 without cutting the white cells in two (a black cell in a line of
// three leaves its neighbours across it a single cell each).
bool LayoutPossible(int width, int height);

// Draws a layout into the cleared board (black frame, white field): true on success, false
// (the field left white) when no draw gave one within kLayoutAttempts.
bool DrawLayout(Board& board, RandomSource& random);

// Whether the board's black cells make a layout as DrawLayout promises, for the tests.
bool IsValidLayout(const Board& board);

}  // namespace tessarim
