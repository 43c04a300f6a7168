#include "solver/run_candidates.h"

#include "solver/combination_table.h"
#include "solver/solve_context.h"

namespace tessarim {

namespace {

DigitSet DigitsMarkedInMask(const MaskText& mask) {
    unsigned digits = 0;
    for (int d = 1; d <= 9; ++d) {
        digits |= static_cast<unsigned>(mask[static_cast<std::size_t>(d)] == '1') << d;
    }
    return static_cast<DigitSet>(digits);
}

void ExcludeFromCells(SolveContext& context, RunCells run, DigitSet digits) {
    if (digits == 0) return;
    for (int k = 0; k < run.length; ++k)
        context.Exclude(run[k], digits);
}

// The mask's digits as a set, straight from the lookup: the same exclusions as
// ApplyMaskToRun right after that lookup, without reading the text back.
void ExcludeFromRunSilently(SolveContext& context, int x, int y, Direction direction,
                            DigitSet digits) {
    if (digits == 0) return;
    ExcludeFromCells(context, WalkRun(context.board(), x, y, direction), digits);
}

// The run bookkeeping at clue cell (x, y) after digit d was placed in the run, and the
// run's cells narrowed: none can hold d any more, nor a digit the new mask excludes. True
// when the run broke: sum or open count below zero, or a remaining sum its open cells cannot
// make.
bool UpdateRun(GameState& state, SolveContext& context, Cell& clue, Direction direction,
               RunCells run, int digit) {
    clue.remaining(direction) = static_cast<std::int8_t>(clue.remaining(direction) - digit);
    clue.open(direction) = static_cast<std::int8_t>(clue.open(direction) - 1);
    const int remaining = clue.remaining(direction);
    const int open = clue.open(direction);
    bool broken = remaining < 0 || open < 0;
    auto excluded = DigitBit(digit);
    // A run completed with its exact sum needs no mask, and a negative sum has none.
    if (remaining > 0) {
        const Combination& entry = LookupCombination(state, remaining, open);
        context.NoteLookup(entry);
        if (!entry.feasible) broken = true;
        excluded = static_cast<DigitSet>(excluded | entry.excluded);
    }
    // Each cell loses the digit and the mask's digits in one step: the same cells end the
    // same as with the digit first and the mask after.
    ExcludeFromCells(context, run, excluded);
    return broken;
}

// Removes the digit from the cells of the run through (x, y) on both sides of the cell, and
// updates the run at the clue cell found on the near side. A run with no clue cell before
// column (row) 0 has no bookkeeping to update.
bool PlaceInRun(GameState& state, SolveContext& context, int x, int y, Direction direction,
                int digit) {
    // The common case, a cell of a run with a clue cell, from the context's segments.
    const int index = Board::Index(x, y);
    if (const int distance = context.clueDistance(direction, index); distance != 0) {
        const int stride = Stride(direction);
        const int ahead = context.cellsAhead(direction, index);
        Cell* const clue = &state.board.at(x, y) - distance * stride;
        return UpdateRun(state, context, *clue, direction,
                         {clue + stride, stride, distance + ahead}, digit);
    }
    // A stretch that reaches the clue row or column: no clue cell, so no bookkeeping.
    const Stretch stretch = StretchThrough(state.board, x, y, direction);
    for (int k = 0; k < stretch.cells.length; ++k) {
        if (k != stretch.offset) context.Exclude(stretch.cells[k], DigitBit(digit));
    }
    return false;
}

void NarrowPendingRun(GameState& state, SolveContext& context, int x, int y, Cell& clue,
                      Direction direction) {
    if (clue.pending(direction) != 1) return;
    LookupCombination(state, clue.remaining(direction), clue.open(direction));
    if (state.ContradictionFlag == 1) state.StatusCode = Status::Contradiction;
    ApplyMaskToRun(state, context, x, y, direction);
    clue.pending(direction) = 0;
}

}  // namespace

void ApplyMaskToRun(GameState& state, SolveContext& context, int x, int y, Direction direction) {
    ExcludeFromRunSilently(context, x, y, direction, DigitsMarkedInMask(state.CombinationMask));
}

void NarrowPendingRuns(GameState& state, SolveContext& context) {
    ForEachRunHead(state.board, [&](int x, int y, Cell& clue, Direction direction) {
        NarrowPendingRun(state, context, x, y, clue, direction);
    });
}

void PlaceDigit(GameState& state, SolveContext& context, int x, int y, int digit) {
    state.ContradictionFlag = 0;
    Cell& cell = state.board.at(x, y);
    cell.value() = static_cast<std::int8_t>(kDigitBase + digit);
    for (int d = 1; d <= 9; ++d)
        cell.excluded(d) = 1;
    context.Placed(cell);
    // The down run's lookup overwrites the flag, so each run's verdict is kept apart.
    const bool acrossBroken = PlaceInRun(state, context, x, y, Direction::Across, digit);
    const bool downBroken = PlaceInRun(state, context, x, y, Direction::Down, digit);
    state.ContradictionFlag = acrossBroken || downBroken ? 1 : 0;
    --state.UnplacedCount;
    state.ChangeFlag = 1;
}

void PlaceSingles(GameState& state, SolveContext& context) {
    // The scan over the empty field cells, column by column. While ContradictionFlag is 0 an
    // empty cell with two or more candidates passes without effect, so the scan may jump
    // from one cell with at most one candidate to the next; while the flag is 1 the next
    // empty cell of any kind decides.
    for (int index = -1;;) {
        if (state.ContradictionFlag == 1) {
            const int next = context.NextEmpty(index);
            context.NoteEmptyScan(index, next);
            index = next;
        } else {
            index = context.NextThin(index);
        }
        if (index < 0) return;
        Cell& cell = state.board.cells[static_cast<std::size_t>(index)];
        const DigitSet candidates = context.Candidates(cell);
        const int count = DigitCount(candidates);
        if (count == 1) {
            PlaceDigit(state, context, index / kBoardSide, index % kBoardSide,
                       SmallestDigit(candidates));
        }
        if (count == 0 || state.ContradictionFlag == 1) {
            state.StatusCode = Status::Contradiction;
            return;
        }
    }
}

}  // namespace tessarim
