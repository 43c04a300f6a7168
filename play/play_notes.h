// The player's pencil marks: a set of digits for each white cell, kept beside the game state.
// The puzzle file has a fixed layout and holds no notes; they last as long as one game.
#pragma once

#include <array>

#include "model/cell.h"
#include "solver/digit_sets.h"

namespace tessarim {

class Notes {
  public:
    DigitSet at(int x, int y) const { return marks_[Slot(x, y)]; }
    void Set(int x, int y, DigitSet digits) { marks_[Slot(x, y)] = digits; }
    void Toggle(int x, int y, int digit) { marks_[Slot(x, y)] ^= DigitBit(digit); }
    void Clear() { marks_.fill(0); }
    // Every cell's notes by board index, as the hints read them.
    const std::array<DigitSet, kClassicCellCount>& masks() const { return marks_; }
    bool Empty() const;
    friend bool operator==(const Notes&, const Notes&) = default;

  private:
    static std::size_t Slot(int x, int y) { return static_cast<std::size_t>(ClassicIndex(x, y)); }
    std::array<DigitSet, kClassicCellCount> marks_{};
};

// The digits that fit both runs through the empty white cell (x, y): those some combination
// of each run holds beside the digits placed in it (solver/run_combinations). A run without a
// usable clue, or whose placed digits repeat, fits nothing.
DigitSet FittingDigits(const Board& board, int x, int y);

// Takes note `digit` away from every other cell of the two runs through (x, y).
void RemoveAlongRuns(const Board& board, Notes& notes, int x, int y, int digit);

}  // namespace tessarim
