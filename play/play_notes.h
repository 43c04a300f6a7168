// The player's pencil marks: a set of digits for each white cell, kept beside the game state.
// The puzzle file has a fixed layout and holds no notes; they last as long as one game.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/cell.h"
#include "solver/digit_sets.h"

namespace tessarim {

// Kept by board index (Board::Index) at the board's own size: the classic board's in the
// object, as the hints read them, another size's in one allocation that a copy into notes of
// the same size reuses.
class Notes {
  public:
    Notes() = default;  // the classic board's, all empty
    explicit Notes(const Board& board) { Fit(board); }

    // Empty notes at the size of `board` (kept as they are when the size is already that).
    void Fit(const Board& board);
    int width() const { return width_; }  // of the board's field
    int height() const { return height_; }
    bool Fits(const Board& board) const {
        return width_ == board.width() && height_ == board.height();
    }

    // A cell off the board they were made for has no notes, and takes none.
    DigitSet at(int x, int y) const { return Holds(x, y) ? Data()[Slot(x, y)] : DigitSet{0}; }
    void Set(int x, int y, DigitSet digits) {
        if (Holds(x, y)) Data()[Slot(x, y)] = digits;
    }
    void Toggle(int x, int y, int digit) {
        if (Holds(x, y)) Data()[Slot(x, y)] ^= DigitBit(digit);
    }
    void Clear();
    // Every cell's notes by board index.
    std::span<const DigitSet> cells() const {
        return {Data(), static_cast<std::size_t>((width_ + 2) * (height_ + 2))};
    }
    std::span<DigitSet> cells() {
        return {Data(), static_cast<std::size_t>((width_ + 2) * (height_ + 2))};
    }
    // The classic board's notes by board index, as the hints read them (all empty at another
    // size).
    const std::array<DigitSet, kClassicCellCount>& masks() const { return inline_; }
    bool Empty() const;
    friend bool operator==(const Notes& a, const Notes& b);

  private:
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ + 2 && y < height_ + 2; }
    std::size_t Slot(int x, int y) const { return static_cast<std::size_t>(x * (height_ + 2) + y); }
    bool Inline() const { return width_ == kClassicField && height_ == kClassicField; }
    DigitSet* Data() { return Inline() ? inline_.data() : heap_.data(); }
    const DigitSet* Data() const { return Inline() ? inline_.data() : heap_.data(); }

    int width_ = kClassicField;
    int height_ = kClassicField;
    std::array<DigitSet, kClassicCellCount> inline_{};
    std::vector<DigitSet> heap_;
};

// The digits that fit both runs through the empty white cell (x, y): those some combination
// of each run holds beside the digits placed in it (solver/run_combinations). A run without a
// usable clue, or whose placed digits repeat, fits nothing.
DigitSet FittingDigits(const Board& board, int x, int y);

// Takes note `digit` away from every other cell of the two runs through (x, y).
void RemoveAlongRuns(const Board& board, Notes& notes, int x, int y, int digit);

}  // namespace tessarim
