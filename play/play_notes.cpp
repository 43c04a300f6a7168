#include "play/play_notes.h"

#include "solver/combination_table.h"

namespace tessarim {
namespace {

// One run through a cell: its clue and the cells beside the given one.
struct RunView {
    int sum = 0;
    int length = 0;
    DigitSet placed = 0;
    int placedCount = 0;
};

// Walks from (x, y) to the black cell that bounds the run on each side; the clue row and
// column bound it too on a board whose frame is not black (a damaged file's).
template <typename Visit>
RunView WalkRun(const Board& board, int x, int y, Direction direction, Visit&& visit) {
    const int dx = direction == Direction::Across ? 1 : 0;
    const int dy = 1 - dx;
    int cx = x;
    int cy = y;
    while (cx > 0 && cy > 0 && !board.at(cx - dx, cy - dy).isBlack()) {
        cx -= dx;
        cy -= dy;
    }
    RunView run;
    const bool clued = cx > 0 && cy > 0;
    run.sum = clued ? board.at(cx - dx, cy - dy).sum(direction) : 0;
    for (; cx < kBoardSide - 1 && cy < kBoardSide - 1 && !board.at(cx, cy).isBlack();
         cx += dx, cy += dy) {
        ++run.length;
        if (cx == x && cy == y) continue;
        const Cell& cell = board.at(cx, cy);
        if (HoldsPlacedDigit(cell.value())) {
            run.placed |= DigitBit(cell.value() - kDigitBase);
            ++run.placedCount;
        }
        visit(cx, cy);
    }
    return run;
}

RunView ReadRun(const Board& board, int x, int y, Direction direction) {
    return WalkRun(board, x, y, direction, [](int, int) {});
}

DigitSet RunFitsAt(const Board& board, int x, int y, Direction direction) {
    const RunView run = ReadRun(board, x, y, direction);
    if (DigitCount(run.placed) != run.placedCount) return 0;  // a digit twice in the run
    return RunFits(run.sum, run.length, run.placed);
}

}  // namespace

bool Notes::Empty() const {
    for (const DigitSet digits : marks_) {
        if (digits != 0) return false;
    }
    return true;
}

DigitSet RunFits(int sum, int length, DigitSet placed) {
    if (sum < 1 || sum > kMaxSum || length < 1 || length > kMaxRunLength) return 0;
    // The table rules out a run no set of digits fills and bounds the digits any set uses;
    // which of those sets also hold the placed digits needs the sets themselves.
    const Combination& entry =
        CombinationTable[static_cast<std::size_t>(sum)][static_cast<std::size_t>(length)];
    if (!entry.feasible) return 0;
    DigitSet fits = 0;
    for (unsigned set = 2; set <= kAllDigits; set += 2) {
        const auto digits = static_cast<DigitSet>(set);
        if ((digits & placed) != placed || (digits & entry.excluded) != 0) continue;
        if (DigitCount(digits) == length && DigitTotal(digits) == sum) fits |= digits;
    }
    return static_cast<DigitSet>(fits & ~placed);
}

DigitSet FittingDigits(const Board& board, int x, int y) {
    return static_cast<DigitSet>(RunFitsAt(board, x, y, Direction::Across) &
                                 RunFitsAt(board, x, y, Direction::Down));
}

void RemoveAlongRuns(const Board& board, Notes& notes, int x, int y, int digit) {
    const auto remove = [&](int cx, int cy) {
        notes.Set(cx, cy, static_cast<DigitSet>(notes.at(cx, cy) & ~DigitBit(digit)));
    };
    WalkRun(board, x, y, Direction::Across, remove);
    WalkRun(board, x, y, Direction::Down, remove);
}

}  // namespace tessarim
