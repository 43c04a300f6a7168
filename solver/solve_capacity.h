// How much a solve context holds. Every board whose field is at most 9 x 9 fits the classic
// capacity, and is solved by exactly the code and tables the classic board always had; a
// larger board takes the capacity of the largest field, with wider sets and indices. Both are
// the same template, so the rules and their order are written once.
#pragma once

#include <cstdint>

#include "model/cell.h"

namespace tessarim {

struct ClassicCapacity {
    static constexpr int kField = kClassicField;
    static constexpr int kCells = kClassicCellCount;
    // A run takes its clue cell and at least two white cells, and the next run along the
    // line can start at the black cell that ends it: at most three runs in each line of ten
    // cells, so at most 60 runs on any board. One word holds them all, with a bit to spare
    // for the cells outside every run.
    static constexpr int kMaxRuns = 2 * kClassicVisibleSide * 3;
    static constexpr int kRunWords = 1;
    // A clue with a white neighbour heads a line of one cell or more, so in each line of ten
    // cells at most five do, in each direction: 100 on any board. Bookkeeping that no set-up
    // writes (open counts of two or more beside a black cell) may add runs without cells,
    // which take the slots beyond; any beyond the last slot are left out.
    static constexpr int kMaxLines = 128;
    using RunId = std::uint8_t;
    using LineId = std::uint8_t;
    using CellId = std::uint8_t;
    static constexpr RunId kNoRun = 63;
};

// Fields up to 16 x 16, the common published sizes among them: sets of a few words.
struct MediumCapacity {
    static constexpr int kField = 16;
    static constexpr int kCells = (kField + 2) * (kField + 2);
    static constexpr int kMaxRuns = kField * kField;
    static constexpr int kRunWords = (kMaxRuns + 1 + 63) / 64;
    static constexpr int kMaxLines = 2 * kField * kField + 128;
    using RunId = std::uint16_t;
    using LineId = std::uint16_t;
    using CellId = std::uint16_t;
    static constexpr RunId kNoRun = kMaxRuns;
};

struct AnyCapacity {
    static constexpr int kField = kMaxField;
    static constexpr int kCells = kMaxCellCount;
    // Each run holds two white cells of its own at least, so no more runs than white cells.
    static constexpr int kMaxRuns = kMaxField * kMaxField;
    static constexpr int kRunWords = (kMaxRuns + 1 + 63) / 64;
    // At most one line in each direction starts beside each white cell; the slots beyond
    // take the runs without cells, as above.
    static constexpr int kMaxLines = 2 * kMaxField * kMaxField + 128;
    using RunId = std::uint16_t;
    using LineId = std::uint16_t;
    using CellId = std::uint16_t;
    static constexpr RunId kNoRun = kMaxRuns;
};

// Whether a board's field is small enough for the classic capacity.
inline bool FitsClassicCapacity(const Board& board) {
    return board.width() <= kClassicField && board.height() <= kClassicField;
}

inline bool FitsMediumCapacity(const Board& board) {
    return board.width() <= MediumCapacity::kField && board.height() <= MediumCapacity::kField;
}

template <class Capacity>
class BasicSolveContext;
using SolveContext = BasicSolveContext<ClassicCapacity>;
using MediumSolveContext = BasicSolveContext<MediumCapacity>;
using LargeSolveContext = BasicSolveContext<AnyCapacity>;

}  // namespace tessarim
