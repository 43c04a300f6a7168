#include "play/play_notes.h"

#include "model/line_walk.h"
#include "solver/run_combinations.h"

namespace tessarim {
namespace {

DigitSet Fits(const RunCombinations& run) {
    return run.present ? static_cast<DigitSet>(run.AnyDigits() & ~run.placed) : DigitSet{0};
}

}  // namespace

bool Notes::Empty() const {
    for (const DigitSet digits : marks_) {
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
            const auto index = static_cast<int>(&stretch.cells[k] - board.cells().data());
            const int cx = index / kClassicSide;
            const int cy = index % kClassicSide;
            notes.Set(cx, cy, static_cast<DigitSet>(notes.at(cx, cy) & ~DigitBit(digit)));
        }
    }
}

}  // namespace tessarim
