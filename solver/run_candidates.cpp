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

template <class Context>
void ExcludeFromCells(Context& context, CellSpan cells, DigitSet digits) {
    if (digits == 0) return;
    for (int k = 0; k < cells.length; ++k)
        context.Exclude(cells[k], digits);
}

// The mask's digits as a set, straight from the lookup: the same exclusions as
// ApplyMaskToRun right after that lookup, without reading the text back.
template <class Context>
void ExcludeFromRunSilently(Context& context, int x, int y, Direction direction, DigitSet digits) {
    if (digits == 0) return;
    const RunCells run = WalkRun(context.board(), x, y, direction);
    ExcludeFromCells(
        context, {Context::IndexOf(context.board(), *run.first), run.stride, run.length}, digits);
}

// After digit d was placed in the cell: the bookkeeping of the clue cell before it in the
// direction, and the run's cells narrowed (none can hold d any more, nor a digit the new
// mask excludes); a cell with no clue cell before it only takes d from its stretch. True
// when the run broke: sum or open count below zero, or a remaining sum its open cells cannot
// make. `lookup` becomes the entry looked up, if any.
template <class Context>
bool PlaceInRun(Context& context, int index, Direction direction, int digit,
                const Combination*& lookup) {
    const typename Context::Line& line = context.LineThrough(direction, index);
    auto excluded = DigitBit(digit);
    bool broken = false;
    if (line.bookkeeping != Context::kNoLine) {
        const typename Context::Counts counts = context.TakeFromLine(line.bookkeeping, digit);
        broken = counts.remaining < 0 || counts.open < 0;
        // A run completed with its exact sum needs no mask, and a negative sum has none.
        if (counts.remaining > 0) {
            const Combination& entry = CombinationEntry(counts.remaining, counts.open);
            context.NoteLookup(entry);
            lookup = &entry;
            if (!entry.feasible) broken = true;
            excluded = static_cast<DigitSet>(excluded | entry.excluded);
        }
    }
    // Each cell loses the digit and the mask's digits in one step: the same cells end the
    // same as with the digit first and the mask after. The placed cell is among them, with
    // nothing left to lose.
    ExcludeFromCells(context, line.cells, excluded);
    return broken;
}

template <class Context>
void PlaceAt(GameState& state, Context& context, int index, int digit) {
    context.Place(index, digit);
    // Both runs are looked up; the mask is the last lookup's, the flag either run's verdict.
    const Combination* lookup = nullptr;
    const bool acrossBroken = PlaceInRun(context, index, Direction::Across, digit, lookup);
    const bool downBroken = PlaceInRun(context, index, Direction::Down, digit, lookup);
    if (lookup != nullptr) state.CombinationMask = lookup->text;
    state.ContradictionFlag = acrossBroken || downBroken ? 1 : 0;
    --state.UnplacedCount;
    state.ChangeFlag = 1;
}

template <class Context>
void NarrowPendingRun(GameState& state, Context& context, int x, int y, Cell& clue,
                      Direction direction) {
    if (clue.pending(direction) != 1) return;
    LookupCombination(state, clue.remaining(direction), clue.open(direction));
    if (state.ContradictionFlag == 1) state.StatusCode = Status::Contradiction;
    ApplyMaskToRun(state, context, x, y, direction);
    clue.pending(direction) = 0;
}

}  // namespace

template <class Context>
void ApplyMaskToRun(GameState& state, Context& context, int x, int y, Direction direction) {
    ExcludeFromRunSilently(context, x, y, direction, DigitsMarkedInMask(state.CombinationMask));
}

template <class Context>
void NarrowPendingRuns(GameState& state, Context& context) {
    ForEachRunHead(state.board, [&](int x, int y, Cell& clue, Direction direction) {
        NarrowPendingRun(state, context, x, y, clue, direction);
    });
}

template <class Context>
void PlaceDigit(GameState& state, Context& context, int x, int y, int digit) {
    PlaceAt(state, context, state.board.Index(x, y), digit);
}

template <class Context>
void PlaceSingles(GameState& state, Context& context) {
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
        const DigitSet candidates = context.Candidates(index);
        const int count = DigitCount(candidates);
        if (count == 1) PlaceAt(state, context, index, SmallestDigit(candidates));
        if (count == 0 || state.ContradictionFlag == 1) {
            state.StatusCode = Status::Contradiction;
            return;
        }
    }
}

#define TESSARIM_INSTANTIATE(Context)                                        \
    template void ApplyMaskToRun(GameState&, Context&, int, int, Direction); \
    template void NarrowPendingRuns(GameState&, Context&);                   \
    template void PlaceDigit(GameState&, Context&, int, int, int);           \
    template void PlaceSingles(GameState&, Context&);
TESSARIM_INSTANTIATE(SolveContext)
TESSARIM_INSTANTIATE(MediumSolveContext)
TESSARIM_INSTANTIATE(LargeSolveContext)
#undef TESSARIM_INSTANTIATE

}  // namespace tessarim
