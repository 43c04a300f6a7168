// The digit sets a run can still be filled with, given the digits already in it: what a
// cross-sum player works out first, and what the hints explain their steps with.
#pragma once

#include <array>
#include <string>

#include "model/cell.h"
#include "solver/digit_sets.h"

namespace tessarim {

// The most sets one (sum, length) entry has: 12, for instance (20, 4) and (25, 5).
inline constexpr int kMaxDigitSets = 12;

// One run through a cell, described as the player sees it: its clue and its cells.
struct RunCombinations {
    // False when the cell lies in no run of a clue from 3 to 45 in this direction (a black
    // cell, a cell before a missing or unusable clue); every other field is then meaningless.
    bool present = false;
    Direction direction = Direction::Across;
    int clueX = 0;
    int clueY = 0;
    int sum = 0;     // the clue
    int length = 0;  // all the run's cells, filled or not
    // The digits the run's cells hold (21..29 on the board). A digit held twice is in
    // `placed` once and sets `repeated`; no set then fits.
    DigitSet placed = 0;
    int placedCount = 0;
    bool repeated = false;
    // The sets of `length` distinct digits adding up to `sum` that contain every placed
    // digit, in the order the player reads them: 127 before 136 before 145.
    int setCount = 0;
    std::array<DigitSet, kMaxDigitSets> sets{};

    // Every digit of some set, and those of every set (the placed digits included).
    DigitSet AnyDigits() const;
    DigitSet RequiredDigits() const;
};

// The across and the down run through one cell.
struct CellCombinations {
    RunCombinations across;
    RunCombinations down;
};

// The run that leaves clue cell (clueX, clueY) in `direction`, read from the board's clues and
// the digits on it; never reads the solver's bookkeeping.
RunCombinations CombinationsOfRun(const Board& board, int clueX, int clueY, Direction direction);

// The sets of a run of `length` cells adding up to `sum` that hold every digit of `placed`,
// as CombinationsOfRun gives them for a run with those digits in it (present whenever the
// sum is 1 to 45 and the length 1 to 9; no clue cell).
RunCombinations CombinationsOfSum(int sum, int length, DigitSet placed);

// The two runs through white cell (x, y) of the field (x, y in 1..9). Both are absent for a
// black cell or a cell outside the field.
CellCombinations CombinationsAt(const Board& board, int x, int y);

// Compact text, one set per combination with its digits in order, the across run first:
// "→ 23/3: 689   ↓ 10/3: 127 136 145 235". A run with no set left shows "-"; an absent run
// is left out, so a cell in no run gives "".
std::string CombinationsText(const CellCombinations& combinations);
std::string CombinationsText(const RunCombinations& run);

// The clue cell at the head of the run through white cell (x, y) in `direction`: the first
// black cell met walking left (across) or up (down). False when the walk leaves the board.
bool ClueCellOf(const Board& board, int x, int y, Direction direction, int& clueX, int& clueY);

}  // namespace tessarim
