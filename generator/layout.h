// The black cells of a generated puzzle on any board but the classic one, which keeps its 15
// shapes: drawn from the random source, so that a seed names the layout as it names the digits.
//
// A layout is symmetric under a half turn, as published puzzles are; every white cell lies in
// an across run and a down run of 2 to 9 cells, and the white cells are connected.
#pragma once

#include <cstdint>

#include "model/cell.h"

namespace tessarim {

class RandomSource;

// The share of the field the first draw makes black, in percent, before the runs are mended.
#ifndef TESSARIM_BLACK
inline constexpr int kLayoutBlackPercent = 10;
#else
inline constexpr int kLayoutBlackPercent = TESSARIM_BLACK;
#endif
// Runs longer than this get a black cell: long runs make a unique puzzle rare.
#ifndef TESSARIM_LONGEST
inline constexpr int kLayoutLongestRun = 6;
#else
inline constexpr int kLayoutLongestRun = TESSARIM_LONGEST;
#endif
// Whole draws before a layout gives up.
inline constexpr int kLayoutAttempts = 50;

// Whether any layout exists for the field: a field two cells high (or wide) cannot break a run
// longer than 9 without cutting the white cells in two.
bool LayoutPossible(int width, int height);

// Draws a layout into the cleared board (black frame, white field): true on success, false
// (the field left white) when no draw gave one within kLayoutAttempts.
bool DrawLayout(Board& board, RandomSource& random);

// Whether the board's black cells make a layout as DrawLayout promises, for the tests.
bool IsValidLayout(const Board& board);

}  // namespace tessarim
