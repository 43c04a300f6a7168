/*
 * Checks a board's clues by arithmetic before trying to solve it. FindPuzzleFault passes each
 * black cell through RunFault in both directions, adding up the sums as it goes, then compares the
 * totals, and runs SolvePuzzle only on a board that got through all of that.
 */
#include "play/puzzle_fault.h"

#include "model/line_walk.h"
#include "solver/solver.h"

namespace tessarim {
namespace {

// The smallest and the largest sum of `length` different digits.
int SmallestSum(int length) {
    return length * (length + 1) / 2;
}
int LargestSum(int length) {
    // Three cells reach 3 * 16 / 2 = 24, that is 9 + 8 + 7. At ten cells the largest is 45 and the
    // smallest 55, so RunFault finds every nonzero sum out of reach.
    return length * (19 - length) / 2;
}

std::optional<PuzzleFault> RunFault(Board& board, int x, int y, Direction direction) {
    const int sum = board.at(x, y).sum(direction);
    const int length = WalkRun(board, x, y, direction).length;
    PuzzleFault fault{PuzzleFault::Kind::MissingSum, x, y, direction, sum, length};
    if (length == 0) {
        if (sum == 0) return std::nullopt;
        fault.kind = PuzzleFault::Kind::SumWithoutRun;
        return fault;
    }
    // The fault was built as MissingSum, so it is returned unchanged.
    if (sum == 0) return fault;
    if (sum < SmallestSum(length) || sum > LargestSum(length)) {
        fault.kind = PuzzleFault::Kind::SumOutOfReach;
        return fault;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PuzzleFault> FindPuzzleFault(const GameState& state) {
    // SolvePuzzle leaves its result in the state it is given, and the caller's must not change.
    GameState scratch = state;
    Board& board = scratch.board;
    bool anyWhite = false;
    int totals[2] = {0, 0};
    for (int x = 0; x <= board.width(); ++x) {
        for (int y = 0; y <= board.height(); ++y) {
            if (!board.at(x, y).isBlack()) {
                anyWhite = true;
                continue;
            }
            for (const Direction direction : {Direction::Across, Direction::Down}) {
                if (auto fault = RunFault(board, x, y, direction)) return fault;
                totals[direction == Direction::Across ? 0 : 1] += board.at(x, y).sum(direction);
            }
        }
    }
    // A default PuzzleFault has the kind NoWhiteCell.
    if (!anyWhite) return PuzzleFault{};
    if (totals[0] != totals[1]) {
        PuzzleFault fault{PuzzleFault::Kind::TotalsDiffer};
        fault.acrossTotal = totals[0];
        fault.downTotal = totals[1];
        return fault;
    }
    SolvePuzzle(scratch);
    switch (scratch.StatusCode) {
        case Status::Solved:
            return std::nullopt;
        case Status::Contradiction:
            return PuzzleFault{PuzzleFault::Kind::NoAnswer};
        default:
            return PuzzleFault{PuzzleFault::Kind::NoSingleAnswer};
    }
}

}  // namespace tessarim
