/*
 * Sizes, clears and compares the pencil marks, finds the digits that still fit a cell, and strikes
 * a digit from the notes along both its runs. Board and notes share one index order, so a cell's
 * place in the board also finds its notes.
 */
#include "play/play_notes.h"

#include <algorithm>

#include "model/line_walk.h"
#include "solver/run_combinations.h"

namespace tessarim {
namespace {

DigitSet Fits(const RunCombinations& run) {
    // With 1, 2 and 4 in the combinations and 1 placed, 2 and 4 remain; an absent run leaves
    // FittingDigits nothing.
    return run.present ? static_cast<DigitSet>(run.AnyDigits() & ~run.placed) : DigitSet{0};
}

}  // namespace

void Notes::Fit(const Board& board) {
    if (Fits(board)) return;
    width_ = board.width();
    height_ = board.height();
    // Inline() tests the new width and height, so both are set first.
    if (!Inline()) heap_.assign(static_cast<std::size_t>(board.cellCount()), 0);
    Clear();
}

void Notes::Clear() {
    // Zeroed at every size, since masks() returns this array regardless.
    inline_.fill(0);
    if (!Inline()) std::fill(heap_.begin(), heap_.end(), DigitSet{0});
}

bool operator==(const Notes& a, const Notes& b) {
    const std::span<const DigitSet> x = a.cells(), y = b.cells();
    // Sizes are compared first because std::equal gets no end for y and could read past it.
    return a.width_ == b.width_ && a.height_ == b.height_ &&
           std::equal(x.begin(), x.end(), y.begin());
}

bool Notes::Empty() const {
    for (const DigitSet digits : cells()) {
        if (digits != 0) return false;
    }
    return true;
}

DigitSet FittingDigits(const Board& board, int x, int y) {
    const CellCombinations runs = CombinationsAt(board, x, y);
    return static_cast<DigitSet>(Fits(runs.across) & Fits(runs.down));
}

void RemoveAlongRuns(const Board& board, Notes& notes, int x, int y, int digit) {
    for (const Direction direction : {Direction::Across, Direction::Down}) {
        // The walk only reads; it takes a mutable board because the solver's passes write
        // through it.
        const Stretch stretch = StretchThrough(const_cast<Board&>(board), x, y, direction);
        for (int k = 0; k < stretch.cells.length; ++k) {
            if (k == stretch.offset) continue;
            // The cell's address within the board's array gives its index, whichever way the run
            // goes.
            const auto index = static_cast<int>(&stretch.cells[k] - board.cells().data());
            const int cx = board.XOf(index);
            const int cy = board.YOf(index);
            notes.Set(cx, cy, static_cast<DigitSet>(notes.at(cx, cy) & ~DigitBit(digit)));
        }
    }
}

}  // namespace tessarim
