// Whether a hand-made board is a proper puzzle, checked when play starts on it: the runs one
// by one, then the answer's own solve. The view names the first fault in the panel; play
// starts all the same, as it always has.
#pragma once

#include <optional>

#include "model/game_state.h"

namespace tessarim {

struct PuzzleFault {
    enum class Kind {
        NoWhiteCell,    // nothing to fill in
        MissingSum,     // a run whose clue cell has no sum for it
        SumOutOfReach,  // a sum that the run's cells cannot make with different digits
        SumWithoutRun,  // a sum towards a black cell or the wall
        TotalsDiffer,   // the across sums and the down sums add up to different totals
        NoAnswer,  // the runs contradict each other (the answer's "問題が成立していません")
        NoSingleAnswer,  // more than one answer, or none the solver can reach
    };
    Kind kind = Kind::NoWhiteCell;
    // The clue cell of the run at fault and its direction (the run kinds only).
    int column = 0;
    int row = 0;
    Direction direction = Direction::Across;
    int sum = 0;
    int length = 0;  // the run's cells
    // With TotalsDiffer: every white cell is in one across and one down run, so the sums of
    // a proper puzzle add up to the same total both ways.
    int acrossTotal = 0;
    int downTotal = 0;
    friend bool operator==(const PuzzleFault&, const PuzzleFault&) = default;
};

// The first fault of the board in the scan order (column by column, each clue cell's across
// run before its down run), the runs' own faults before the totals, the totals before the
// solve's; none for a proper puzzle. Reads `state` only: the solve runs on a copy.
std::optional<PuzzleFault> FindPuzzleFault(const GameState& state);

}  // namespace tessarim
