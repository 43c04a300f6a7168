#include "solver/pair_and_bounds.h"

#include <algorithm>
#include <array>

namespace tessarim {

namespace {

// Scratch tables filled before they are read; left uninitialised on purpose, since clearing
// them showed up as the largest cost of these passes.
struct PairEntry {
    DigitSet digits;
    int position;
};

struct BoundsEntry {
    int position;
    int smallest;
    int largest;
};

}  // namespace

void PairRulePass(GameState& state, SolveContext& context) {
    ForEachUnsettledRun(
        context, RunPass::PairRule,
        [](const Cell& clue, Direction direction) { return clue.open(direction) > 2; },
        [&](Cell&, Direction, RunCells run) { return PairRuleOn(state, context, run); });
}

bool ApplyPairRule(GameState& state, SolveContext& context, int x, int y, Direction direction) {
    return PairRuleOn(state, context, WalkRun(state.board, x, y, direction));
}

bool PairRuleOn(GameState& state, SolveContext& context, RunCells run) {
    std::array<PairEntry, kLastIndex> entries;
    int count = 0;
    // A placed cell has no candidates left, so only open cells can have two.
    for (int k = 0; k < run.length; ++k) {
        const DigitSet candidates = context.Candidates(run[k]);
        if (DigitCount(candidates) == 2)
            entries[static_cast<std::size_t>(count++)] = {candidates, k};
    }
    for (int i = 0; i < count; ++i) {
        const PairEntry& first = entries[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < count; ++j) {
            const PairEntry& second = entries[static_cast<std::size_t>(j)];
            if (second.digits != first.digits) continue;
            bool changed = false;
            for (int k = 0; k < run.length; ++k) {
                if (k == first.position || k == second.position) continue;
                changed |= context.Exclude(run[k], first.digits);
            }
            if (changed) state.ChangeFlag = 1;
            return changed;
        }
    }
    return false;
}

void SumBoundsPass(GameState& state, SolveContext& context) {
    ForEachUnsettledRun(
        context, RunPass::SumBounds,
        [](const Cell& clue, Direction direction) {
            const int open = clue.open(direction);
            return open >= 2 && open <= 7;
        },
        [&](Cell& clue, Direction direction, RunCells run) {
            return SumBoundsOn(state, context, clue.remaining(direction), run);
        });
}

bool ApplySumBounds(GameState& state, SolveContext& context, int x, int y, Direction direction) {
    return SumBoundsOn(state, context, state.board.at(x, y).remaining(direction),
                       WalkRun(state.board, x, y, direction));
}

bool SumBoundsOn(GameState& state, SolveContext& context, int remaining, RunCells run) {
    std::array<BoundsEntry, kLastIndex> entries;
    int count = 0;
    int smallestTotal = 0;
    int largestTotal = 0;
    int widest = 0;
    for (int k = 0; k < run.length; ++k) {
        const DigitSet candidates = context.Candidates(run[k]);
        if (candidates == 0) {
            if (run[k].value() != 0) continue;  // placed
            // An open cell without candidates has no smallest or largest digit to lend the
            // others. The run is left exactly as it is: the state is already a
            // contradiction, which PlaceSingles reports at the end of this sweep, and bounds
            // computed around the hole would only add exclusions that mean nothing.
            return false;
        }
        const BoundsEntry entry{k, SmallestDigit(candidates), LargestDigit(candidates)};
        entries[static_cast<std::size_t>(count++)] = entry;
        smallestTotal += entry.smallest;
        largestTotal += entry.largest;
        widest = std::max(widest, entry.largest - entry.smallest);
    }
    // A cell loses digits only when its span exceeds the room between the remaining sum and
    // one of the totals.
    if (widest <= remaining - smallestTotal && widest <= largestTotal - remaining) return false;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const BoundsEntry& entry = entries[static_cast<std::size_t>(i)];
        Cell& cell = run[entry.position];
        // Other cells count with their own smallest or largest digit, shared or not.
        const int upper = remaining - (smallestTotal - entry.smallest);
        if (entry.largest > upper) changed |= context.Exclude(cell, DigitsAbove(upper));
        const int lower = remaining - (largestTotal - entry.largest);
        if (entry.smallest < lower) changed |= context.Exclude(cell, DigitsBelow(lower));
    }
    if (changed) state.ChangeFlag = 1;
    return changed;
}

void PairRulePass(GameState& state) {
    SolveContext context(state.board);
    PairRulePass(state, context);
}

void ApplyPairRule(GameState& state, int x, int y, Direction direction) {
    SolveContext context(state.board);
    ApplyPairRule(state, context, x, y, direction);
}

void SumBoundsPass(GameState& state) {
    SolveContext context(state.board);
    SumBoundsPass(state, context);
}

void ApplySumBounds(GameState& state, int x, int y, Direction direction) {
    SolveContext context(state.board);
    ApplySumBounds(state, context, x, y, direction);
}

}  // namespace tessarim
